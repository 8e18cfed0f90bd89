// The toolkit's floor for the start-up benchmark: a bare Qt Widgets window of
// the calculator's size with its 16 labels and 26 buttons at the same places,
// and nothing else: no fonts chosen, no palette, no state file, no filter.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

struct Place {
    const char* caption;
    QRect rect;
};

const Place Buttons[] = {
    {"Clr", {16, 144, 33, 25}},  {"Rec", {16, 176, 33, 25}},  {"Sd", {16, 208, 33, 27}},
    {"Tax", {16, 240, 33, 25}},  {"7", {64, 144, 33, 25}},    {"8", {104, 144, 33, 25}},
    {"9", {144, 144, 33, 25}},   {"4", {64, 176, 33, 26}},    {"5", {104, 176, 33, 25}},
    {"6", {144, 176, 33, 25}},   {"1", {64, 208, 33, 25}},    {"2", {104, 208, 33, 25}},
    {"3", {144, 208, 33, 25}},   {"0", {72, 240, 57, 25}},    {".", {144, 240, 33, 25}},
    {"Ins", {192, 144, 33, 26}}, {"Lt", {192, 176, 33, 25}},  {"*", {192, 208, 33, 25}},
    {"+", {192, 240, 33, 25}},   {"Del", {232, 144, 33, 25}}, {"Rt", {232, 176, 33, 25}},
    {"/", {232, 208, 33, 25}},   {"-", {232, 240, 33, 25}},   {"End", {280, 144, 33, 25}},
    {"Up", {280, 176, 33, 25}},  {"Dn", {280, 208, 33, 57}},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pennyrow floor"));
    window.setGeometry(72, 91, 329, 273);
    window.setFixedSize(329, 273);

    for (int r = 0; r < 7; ++r) {
        for (const QRect& rect : {QRect(8, 8 + 16 * r, 177, 17), QRect(184, 8 + 16 * r, 137, 17)}) {
            auto* label = new QLabel(&window);
            label->setGeometry(rect);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
    }
    for (const QRect& rect : {QRect(8, 120, 177, 17), QRect(184, 120, 137, 17)}) {
        auto* label = new QLabel(&window);
        label->setGeometry(rect);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    for (const Place& place : Buttons)
        (new QPushButton(QString::fromLatin1(place.caption), &window))->setGeometry(place.rect);

    window.show();
    return app.exec();
}
