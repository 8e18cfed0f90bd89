// The toolkit's floor for the benchmark: what any Qt Widgets program pays to
// show the calculator's window with a loaded tape, to sound once, and to
// take a line. It reads the same tape file, shows its first seven lines,
// the total and the keypad in the calculator's own fonts, colours and
// places, plays one wave file through libpulse at the X key, and for a
// digit and Enter makes the label changes the calculator makes when a line
// is typed at the end of the tape and stored (the current row, then the
// seven rows scrolled and the total), and does nothing else. Like the
// window, it loads its sound library only for that first sound.
//
//   bench-floor TAPEFILE WAVEFILE
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <dlfcn.h>
#include <vector>

#include "app/PixelFont.h"

namespace {

struct Place {
    const char* caption;
    QRect rect;
    int font; // 0 the window's, 1 small, 2 Courier
};

const Place Buttons[] = {
    {"Clr", {16, 144, 33, 25}, 1},  {"Rec", {16, 176, 33, 25}, 1},  {"Sd", {16, 208, 33, 27}, 0},
    {"Tax", {16, 240, 33, 25}, 1},  {"7", {64, 144, 33, 25}, 0},    {"8", {104, 144, 33, 25}, 0},
    {"9", {144, 144, 33, 25}, 0},   {"4", {64, 176, 33, 26}, 0},    {"5", {104, 176, 33, 25}, 0},
    {"6", {144, 176, 33, 25}, 0},   {"1", {64, 208, 33, 25}, 0},    {"2", {104, 208, 33, 25}, 0},
    {"3", {144, 208, 33, 25}, 0},   {"0", {72, 240, 57, 25}, 0},    {".", {144, 240, 33, 25}, 0},
    {"Ins", {192, 144, 33, 26}, 1}, {"Lt", {192, 176, 33, 25}, 0},  {"*", {192, 208, 33, 25}, 2},
    {"+", {192, 240, 33, 25}, 0},   {"Del", {232, 144, 33, 25}, 1}, {"Rt", {232, 176, 33, 25}, 0},
    {"/", {232, 208, 33, 25}, 2},   {"-", {232, 240, 33, 25}, 0},   {"End", {280, 144, 33, 25}, 1},
    {"Up", {280, 176, 33, 25}, 0},  {"Dn", {280, 208, 33, 57}, 0},
};

// The wave, through the sound module beside the program.
void play(const QByteArray& path) {
    const QByteArray module =
        QCoreApplication::applicationDirPath().toLocal8Bit() + "/bench-floor-sound.so";
    void* handle = dlopen(module.constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return;
    if (auto* floorPlay = reinterpret_cast<void (*)(const char*)>(dlsym(handle, "FloorPlay")))
        floorPlay(path.constData());
}

// The two dotted guides over the answer column.
class Guide : public QWidget {
  public:
    Guide(QWidget* parent, int x) : QWidget(parent) { setGeometry(x, 8, 1, 129); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        for (int y = 0; y < height(); y += 2)
            painter.fillRect(0, y, 1, 1, colour);
    }
};

class FloorWindow : public QWidget {
  public:
    explicit FloorWindow(QByteArray wave) : wave_(std::move(wave)) {}

    // The rows' labels and the total's, and the tape's lines.
    std::vector<QLabel*> expressions, amounts;
    QLabel* total = nullptr;
    QStringList lines;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_X) {
            if (!played_)
                play(wave_);
            played_ = true;
            return;
        }
        if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
            typed_ += event->text();
            expressions.back()->setText(QLatin1Char(' ') + typed_ + QStringLiteral("=="));
            return;
        }
        if (event->key() != Qt::Key_Return || typed_.isEmpty())
            return;
        // The line stored at the end, the view scrolled by one, the new
        // line below it, and the total.
        lines << typed_;
        sum_ += typed_.toLongLong();
        typed_.clear();
        const qsizetype rows = static_cast<qsizetype>(expressions.size());
        for (qsizetype r = 0; r + 1 < rows; ++r) {
            const qsizetype at = lines.size() - (rows - 1) + r;
            const QString line = at >= 0 && at < lines.size() ? lines[at] : QString();
            expressions[static_cast<std::size_t>(r)]->setText(QLatin1Char(' ') + line);
            amounts[static_cast<std::size_t>(r)]->setText(line + QStringLiteral("   "));
        }
        expressions.back()->setText(QStringLiteral(" =="));
        amounts.back()->setText(QStringLiteral("                "));
        total->setText(QString::number(sum_) + QStringLiteral("   "));
    }

  private:
    QByteArray wave_;
    bool played_ = false;
    QString typed_;
    long long sum_ = 0;
};

// The tape file's lines: tax, setting, last index, then each line's
// expression and value, then the total.
QStringList readTape(const QString& path) {
    QFile file(path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        lines << QString::fromLatin1(line).trimmed();
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QStringList tape = readTape(QString::fromLocal8Bit(argv[1]));
    const QFont answerFont = PixelFont(CellFamilies, 13, true);

    FloorWindow window(argv[2]);
    std::vector<QLabel*> labels;
    window.setWindowTitle(QStringLiteral("Pennyrow floor"));
    QPalette pal = window.palette();
    const QColor base = pal.color(QPalette::Base);
    pal.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
    pal.setColor(QPalette::Button, base);
    // The whole program's palette: one set on the window would be resolved
    // anew for each key, and the style would draw each key's face anew.
    QApplication::setPalette(pal);
    window.setAutoFillBackground(true);
    window.setFont(PixelFont(CellFamilies, 16, false));
    window.setGeometry(72, 91, 329, 273);
    window.setFixedSize(329, 273);

    auto label = [&](QRect rect, const QString& text, QColor back, Qt::Alignment align,
                     const QFont& font) {
        auto* l = new QLabel(text, &window);
        labels.push_back(l);
        l->setGeometry(rect);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFont(font);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, back);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    };
    for (int r = 0; r < 7; ++r) {
        const QColor back = r % 2 == 0 ? QColor(0xFF, 0xFF, 0xE0) : base;
        const int at = 3 + 2 * r;
        const QString expression = at < tape.size() ? tape[at] : QString();
        const QString value = at + 1 < tape.size() ? tape[at + 1] : QString();
        label(QRect(8, 8 + 16 * r, 177, 17),
              QLatin1Char(' ') + expression + (r == 0 ? QStringLiteral("==") : QString()), back,
              Qt::AlignLeft, answerFont);
        label(QRect(184, 8 + 16 * r, 137, 17), value + QStringLiteral("   "), back, Qt::AlignRight,
              answerFont);
    }
    const QColor windowBack(0xC0, 0xFF, 0xFF);
    label(QRect(8, 120, 177, 17), QStringLiteral("Total         "), windowBack, Qt::AlignRight,
          PixelFont(CellFamilies, 16, true));
    label(QRect(184, 120, 137, 17), (tape.size() > 2 ? tape[tape.size() - 2] : QString()) + "   ",
          windowBack, Qt::AlignRight, answerFont);

    for (std::size_t r = 0; r < 7; ++r) {
        window.expressions.push_back(labels[2 * r]);
        window.amounts.push_back(labels[2 * r + 1]);
    }
    window.total = labels.back();
    for (qsizetype at = 3; at + 1 < tape.size() - 1; at += 2)
        window.lines << tape[at];

    new Guide(&window, 247);
    new Guide(&window, 271);

    const QFont small = PixelFont(CellFamilies, 12, false);
    const QFont courier = PixelFont(CourierFamilies, 16, false);
    for (const Place& place : Buttons) {
        auto* button = new QPushButton(QString::fromLatin1(place.caption), &window);
        button->setGeometry(place.rect);
        button->setFocusPolicy(Qt::NoFocus);
        if (place.font == 1)
            button->setFont(small);
        else if (place.font == 2)
            button->setFont(courier);
    }

    window.show();
    return app.exec();
}
