// The window at the sizes the user chooses with Ctrl+plus, Ctrl+minus and
// Ctrl+0, and at the one the desktop's text scaling asks for: every control
// at its own rectangle times the size, its font at its pixel size times it,
// and the text still in its character cells with the guide lines between
// them, drawn anew at each step (the device pixel ratio stays what it was).
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "app/Window.h"
#include "app/Zoom.h"
#include "tests/window/Ink.h"
#include "tests/window/WindowFixture.h"

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// A control as the window lays it out at its own size.
struct Actual {
    QRect rect;
    int fontPixels = 0;
    int frame = 0;
};

QRect deviceRect(QRect rect, qreal ratio) {
    return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                 qRound(rect.height() * ratio));
}

} // namespace

class ZoomTest : public QObject, private WindowFixture {
    Q_OBJECT

  private:
    QMap<QString, Actual> actual_;
    qreal ratio_ = 1;

    QImage grabbed() const { return window_->grab().toImage(); }
    QColor guideColour() const {
        return child("Line1")->palette().color(QPalette::Active, QPalette::Highlight);
    }

  private slots:
    void init();
    void cleanup();
    void keysStepTheSize();
    void theNextStartHasTheSizeChosen();
    void controlsScale_data();
    void controlsScale();
    void guidesBetweenDigitGroups_data();
    void guidesBetweenDigitGroups();
    void noTextClipped_data();
    void noTextClipped();
    void widestAnswerFitsWithItsGroups_data();
    void widestAnswerFitsWithItsGroups();
    void desktopZoom_data();
    void desktopZoom();
    void gnomeTextScaleIsRead();
};

void ZoomTest::init() {
    QVERIFY(openWindow());
    // The design's own picture, unless a test draws the digit groups.
    setDigitGroups(false);
    ratio_ = window_->devicePixelRatio();
    actual_.clear();
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        if (w->isWindow() || w->objectName().isEmpty())
            continue;
        const auto* frame = qobject_cast<QFrame*>(w);
        actual_[w->objectName()] = {w->geometry(), QFontInfo(w->font()).pixelSize(),
                                    frame != nullptr ? frame->lineWidth() : 0};
    }
}

void ZoomTest::cleanup() {
    closeWindow();
}

// Each chord steps once, through every step and no further; Ctrl+0 is the
// window's own 329 x 273 again, from anywhere.
void ZoomTest::keysStepTheSize() {
    const int ctrl = Qt::ControlModifier;
    struct Step {
        Qt::Key key;
        int modifiers;
        int percent;
    };
    const Step steps[] = {
        {Qt::Key_Equal, ctrl, 125},
        {Qt::Key_Plus, ctrl, 150},
        {Qt::Key_Plus, ctrl | Qt::ShiftModifier, 175}, // "+" as Shift and "=" types it
        {Qt::Key_Plus, ctrl | Qt::KeypadModifier, 200},
        {Qt::Key_Equal, ctrl, 250},
        {Qt::Key_Equal, ctrl, 300},
        {Qt::Key_Plus, ctrl, 300},
        {Qt::Key_Minus, ctrl, 250},
        {Qt::Key_Minus, ctrl | Qt::KeypadModifier, 200},
        {Qt::Key_0, ctrl, 100},
        {Qt::Key_Minus, ctrl, 100},
    };
    for (const Step& step : steps) {
        QTest::keyClick(sink(), step.key, Qt::KeyboardModifiers(step.modifiers));
        QCOMPARE(window_->zoom(), step.percent);
        const double factor = step.percent / 100.0;
        const QSize size = window_->size();
        QVERIFY2(
            qAbs(size.width() - 329 * factor) <= 1 && qAbs(size.height() - 273 * factor) <= 1,
            qPrintable(
                QString("%1 %: %2x%3").arg(step.percent).arg(size.width()).arg(size.height())));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        // The choice is kept for the next start.
        QCOMPARE(Preferences(window_->preferences().file()).value(Preference::WindowSize),
                 step.percent);
    }
    QCOMPARE(window_->size(), QSize(329, 273));
    // The size keys are no typing.
    QCOMPARE(window_->state().CurLen, 0);
}

// The window opens at the size chosen last, laid out as the keys lay it out.
void ZoomTest::theNextStartHasTheSizeChosen() {
    QTest::keyClick(sink(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(sink(), Qt::Key_Plus, Qt::ControlModifier);
    const QRect key = child("BtnDown")->geometry();
    window_.reset();
    window_ = std::make_unique<Window>(dir_->path());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->zoom(), 150);
    QCOMPARE(child("BtnDown")->geometry(), key);
    QTest::keyClick(sink(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window_->size(), QSize(329, 273));
}

void ZoomTest::controlsScale_data() {
    QTest::addColumn<int>("percent");
    for (int step : ZoomSteps)
        QTest::addRow("%d %%", step) << step;
}

// Every edge of every control lands where its own edge lands times the size
// (rounded, so within a pixel); the fonts and the cells' frames grow alike.
void ZoomTest::controlsScale() {
    QFETCH(int, percent);
    window_->setZoom(percent);
    const double factor = percent / 100.0;
    for (auto it = actual_.begin(); it != actual_.end(); ++it) {
        const QString& name = it.key();
        // The guides go where the answers' cells are (below).
        if (name == "Line1" || name == "Line2")
            continue;
        const QRect now = child(name)->geometry();
        const QRect was = it->rect;
        const int edges[][2] = {{now.left(), was.left()},
                                {now.top(), was.top()},
                                {now.left() + now.width(), was.left() + was.width()},
                                {now.top() + now.height(), was.top() + was.height()}};
        for (const auto& edge : edges)
            QVERIFY2(
                qAbs(edge[0] - edge[1] * factor) <= 1,
                qPrintable(QString("%1 at %2 %: %3 x %4 %5")
                               .arg(name)
                               .arg(percent)
                               .arg(QString::number(now.x()) + "," + QString::number(now.y()),
                                    QString::number(now.width()), QString::number(now.height()))));
        const int pixels = QFontInfo(child(name)->font()).pixelSize();
        QVERIFY2(qAbs(pixels - it->fontPixels * factor) <= 1,
                 qPrintable(name + ": font " + QString::number(pixels)));
        if (it->frame > 0) {
            const int frame = qobject_cast<QFrame*>(child(name))->lineWidth();
            QVERIFY2(frame >= 1 && qAbs(frame - it->frame * factor) < 1,
                     qPrintable(name + ": frame " + QString::number(frame)));
        }
    }
}

void ZoomTest::guidesBetweenDigitGroups_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cells"); // the guide's cells from the answers' right end
    QTest::addColumn<bool>("groups");
    for (int step : ZoomSteps) {
        for (bool groups : {false, true}) {
            const char* drawn = groups ? "with digit groups" : "cells alone";
            QTest::addRow("%d %% Line1, %s", step, drawn) << step << "Line1" << 9 << groups;
            QTest::addRow("%d %% Line2, %s", step, drawn) << step << "Line2" << 6 << groups;
        }
    }
}

// A digit in the guide's own cell stands right of it, one a cell further
// left stands left of it; over full answers on every row the guide's dots
// stand whole, in their own colour, with no ink of the digits in between.
// With the digit groups drawn apart the digits are amounts' (a text that is
// no amount is drawn as it is), and the guide stands in a gap.
void ZoomTest::guidesBetweenDigitGroups() {
    QFETCH(int, percent);
    QFETCH(QString, line);
    QFETCH(int, cells);
    QFETCH(bool, groups);
    setDigitGroups(groups);
    window_->setZoom(percent);
    const QColor dot = guideColour();
    const QRect guide = deviceRect(child(line)->geometry(), ratio_);
    // The leftmost digit in the guide's own cell, then in the cell left of it.
    const QString inOwnCell =
        groups ? QString(cells - 3, '8') + ".00" : "8" + QString(cells - 1, ' ');
    const QString leftOfIt = groups ? QString(cells - 2, '8') + ".00" : "8" + QString(cells, ' ');
    // Row 3, away from the current line's highlight, and row 0 on it.
    for (const char* name : {"AnsWin3", "AnsWin0"}) {
        QLabel* answer = labelNamed(name);
        const Ink ink = inkOf(answer, dot);
        const int frame = answer->lineWidth();
        answer->setText(inOwnCell);
        const auto inside = inkColumns(grabbed(), answer->geometry(), ratio_, ink, frame);
        QVERIFY2(inside.first > guide.right(), qPrintable(QString("%1: ink from %2, guide to %3")
                                                              .arg(name)
                                                              .arg(inside.first)
                                                              .arg(guide.right())));
        answer->setText(leftOfIt);
        const auto outside = inkColumns(grabbed(), answer->geometry(), ratio_, ink, frame);
        const int leftDigitEnd = groups ? outside.first : outside.second;
        QVERIFY2(leftDigitEnd < guide.left(), qPrintable(QString("%1: ink to %2, guide from %3")
                                                             .arg(name)
                                                             .arg(leftDigitEnd)
                                                             .arg(guide.left())));
    }
    for (int r = 0; r < 7; ++r)
        labelNamed("AnsWin" + QString::number(r))
            ->setText(groups ? "-888888888888.88" : QString(16, '8'));
    const QImage image = grabbed();
    for (int r = 0; r < 7; ++r) {
        int dots = 0;
        QLabel* answer = labelNamed("AnsWin" + QString::number(r));
        const Ink ink = inkOf(answer, dot);
        const int frame = qCeil(answer->lineWidth() * ratio_);
        const QRect cell = deviceRect(answer->geometry(), ratio_).adjusted(0, frame, 0, -frame);
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = guide.left(); x <= guide.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                dots += QColor(pixel) == dot ? 1 : 0;
                QVERIFY2(QColor(pixel) == dot || ink.background(pixel),
                         qPrintable(QString("ink at %1,%2 in row %3").arg(x).arg(y).arg(r)));
            }
        }
        // Dots and gaps take turns down the guide, over every row.
        QVERIFY2(dots * 4 >= cell.height(),
                 qPrintable(QString("%1 dots in row %2").arg(dots).arg(r)));
    }
}

void ZoomTest::noTextClipped_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    for (int step : ZoomSteps) {
        QTest::addRow("%d %% all 21 cells", step) << step << "EqaWin3"
                                                  << " (1234+567)*8/9-0.05=";
        QTest::addRow("%d %% current line", step) << step << "EqaWin0"
                                                  << " (1234+567)*8/9-0.05=";
        QTest::addRow("%d %% answer", step) << step << "AnsWin5"
                                            << "-123456789012.50";
        QTest::addRow("%d %% total", step) << step << "TotalWin"
                                           << "-123456789012.50";
        QTest::addRow("%d %% caption", step) << step << "TotalWin0"
                                             << "Subtotal      ";
        QTest::addRow("%d %% key Del", step) << step << "BtnDel"
                                             << "Del";
        QTest::addRow("%d %% key 0", step) << step << "BtnNum48"
                                           << "0";
    }
}

// A text's ink in the window is as wide and as tall as the same text drawn
// alone in the control's font, where nothing can clip it: it is drawn in
// the font at its size, and fits.
void ZoomTest::noTextClipped() {
    QFETCH(int, percent);
    QFETCH(QString, name);
    QFETCH(QString, text);
    window_->setZoom(percent);
    QWidget* w = child(name);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else
        QCOMPARE(qobject_cast<QPushButton*>(w)->text(), text);
    const int inset = qobject_cast<QLabel*>(w) != nullptr ? qobject_cast<QLabel*>(w)->lineWidth()
                                                          : qCeil(3 * percent / 100.0);
    const QRect inside = deviceRect(w->geometry().adjusted(inset, inset, -inset, -inset), ratio_)
                             .adjusted(1, 1, -1, -1);
    const QRect shown = inkBox(grabbed(), inside, inkOf(w, guideColour()));

    QImage alone(qCeil(1200 * ratio_), qCeil(160 * ratio_), QImage::Format_RGB32);
    alone.setDevicePixelRatio(ratio_);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(w->font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, 100), text);
    }
    const QRect free = inkBox(alone, alone.rect(), Ink{Qt::white, Qt::black, guideColour()});
    QVERIFY(free.isValid());
    QVERIFY2(qAbs(shown.width() - free.width()) <= 1 && qAbs(shown.height() - free.height()) <= 1,
             qPrintable(QString("ink %1x%2 in the window, %3x%4 alone")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(free.width())
                            .arg(free.height())));
}

void ZoomTest::widestAnswerFitsWithItsGroups_data() {
    controlsScale_data();
}

// The widest amount a line can have, with its three gaps, stays inside the
// answer's border at every size: wider than without the gaps, its sign
// still clear of the border, which would be drawn over it were it too wide.
void ZoomTest::widestAnswerFitsWithItsGroups() {
    QFETCH(int, percent);
    window_->setZoom(percent);
    QLabel* answer = labelNamed("AnsWin5");
    answer->setText("-999999999999.99");
    const int frame = qCeil(answer->lineWidth() * ratio_);
    const QRect cell = deviceRect(answer->geometry(), ratio_);
    const QRect inside = cell.adjusted(frame, frame, -frame, -frame);
    const Ink ink = inkOf(answer, guideColour());
    const QRect alone = inkBox(grabbed(), inside, ink);
    setDigitGroups(true);
    const QRect grouped = inkBox(grabbed(), inside, ink);
    QVERIFY2(grouped.width() > alone.width() && grouped.left() > inside.left(),
             qPrintable(QString("ink %1..%2 grouped, %3 wide alone; inside %4..%5")
                            .arg(grouped.left())
                            .arg(grouped.right())
                            .arg(alone.width())
                            .arg(inside.left())
                            .arg(inside.right())));
}

void ZoomTest::desktopZoom_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<std::optional<double>>("gnome");
    QTest::addColumn<int>("percent");
    const std::optional<double> none;
    QTest::newRow("96 dpi") << 96.0 << none << 100;
    QTest::newRow("120 dpi") << 120.0 << none << 125;
    QTest::newRow("144 dpi") << 144.0 << none << 150;
    QTest::newRow("Large Text") << 96.0 << std::optional<double>(1.25) << 125;
    QTest::newRow("text scaling 1.5") << 96.0 << std::optional<double>(1.5) << 150;
    QTest::newRow("both, nearest step") << 120.0 << std::optional<double>(1.25) << 150;
    QTest::newRow("between two steps") << 96.0 << std::optional<double>(2.2) << 200;
    QTest::newRow("smaller stays at 100") << 72.0 << std::optional<double>(0.8) << 100;
    QTest::newRow("larger stops at 300") << 96.0 << std::optional<double>(4.0) << 300;
    QTest::newRow("no resolution") << 0.0 << none << 100;
}

void ZoomTest::desktopZoom() {
    QFETCH(double, dpi);
    QFETCH(std::optional<double>, gnome);
    QFETCH(int, percent);
    QCOMPARE(DesktopZoom(dpi, gnome), percent);
}

// GNOME's setting as gsettings reads it, from a settings file of the test's
// own; read only where the desktop says it is GNOME.
void ZoomTest::gnomeTextScaleIsRead() {
    if (QStandardPaths::findExecutable("gsettings").isEmpty())
        QSKIP("gsettings is not installed (scripts/deps.sh --tests installs it)");
    QProcess schema;
    schema.start("gsettings", {"list-keys", "org.gnome.desktop.interface"});
    if (!schema.waitForFinished(10000) || schema.exitCode() != 0)
        QSKIP("GNOME's settings schemas are not installed (scripts/deps.sh --tests installs them)");
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QVERIFY(QDir(config.path()).mkpath("glib-2.0/settings"));
    QFile keyfile(config.path() + "/glib-2.0/settings/keyfile");
    QVERIFY(keyfile.open(QIODevice::WriteOnly));
    keyfile.write("[org/gnome/desktop/interface]\ntext-scaling-factor=1.5\n");
    keyfile.close();
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    const std::optional<double> onGnome = GnomeTextScale();
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    const std::optional<double> onKde = GnomeTextScale();
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("GSETTINGS_BACKEND");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(onGnome, std::optional<double>(1.5));
    QCOMPARE(onKde, std::nullopt);
}

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
