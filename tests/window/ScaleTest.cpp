// The window at a device pixel ratio of 1 and of 2 (QT_SCALE_FACTOR, set by
// the test command, or QT_SCREEN_SCALE_FACTORS): every control at its rectangle times the ratio,
// the text in the same character cells, and the guide lines on the same cell boundaries, in the
// device pixels of the grabbed window.
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/Window.h"
#include "tests/window/WindowFixture.h"

namespace {

// The device-pixel columns that hold dark ink inside a rectangle of the
// grabbed window, given in window coordinates; the guide lines' dots drawn
// over the text are not ink.
std::pair<int, int> inkColumns(const QImage& image, QRect rect, qreal ratio, QColor guide) {
    const QRect device(qRound(rect.x() * ratio), qRound(rect.y() * ratio),
                       qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    int first = 1 << 20, last = -1;
    for (int y = device.top() + qRound(ratio); y < device.bottom() - qRound(ratio); ++y) {
        for (int x = device.left() + qRound(ratio); x < device.right() - qRound(ratio); ++x) {
            if (qGray(image.pixel(x, y)) < 128 && image.pixelColor(x, y) != guide) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class ScaleTest : public QObject, private WindowFixture {
    Q_OBJECT

  private:
    qreal ratio_ = 1;

    QImage grabbed() const { return window_->grab().toImage(); }

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowIsOnePicture();
    void controlsScale_data();
    void controlsScale();
    void textKeepsItsCells_data();
    void textKeepsItsCells();
    void guideLinesOnCellBoundaries_data();
    void guideLinesOnCellBoundaries();
};

void ScaleTest::initTestCase() {
    QVERIFY(startRun());
}

void ScaleTest::init() {
    QVERIFY(openWindow());
    ratio_ = window_->devicePixelRatio();
    // Set through either the whole program's factor or the screen's own.
    const qreal wanted = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble() *
                         qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS", "1").toDouble();
    QCOMPARE(ratio_, wanted);
}

void ScaleTest::cleanup() {
    closeWindow();
}

void ScaleTest::windowIsOnePicture() {
    const QImage image = grabbed();
    QCOMPARE(image.size(), QSize(qRound(329 * ratio_), qRound(273 * ratio_)));
    QCOMPARE(window_->size(), QSize(329, 273));
    QCOMPARE(window_->windowHandle()->devicePixelRatio(), ratio_);
}

void ScaleTest::controlsScale_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("EqaWin0") << "EqaWin0" << QRect(8, 8, 177, 17);
    QTest::newRow("AnsWin6") << "AnsWin6" << QRect(184, 104, 137, 17);
    QTest::newRow("TotalWin") << "TotalWin" << QRect(184, 120, 137, 17);
    QTest::newRow("BtnAc") << "BtnAc" << QRect(16, 144, 33, 25);
    QTest::newRow("BtnNum48") << "BtnNum48" << QRect(72, 240, 57, 25);
    QTest::newRow("BtnDown") << "BtnDown" << QRect(280, 208, 33, 57);
    QTest::newRow("Line1") << "Line1" << QRect(247, 8, 1, 129);
}

// A control covers its rectangle times the ratio in device pixels: its own
// grab is that big, and it lands there in the window's.
void ScaleTest::controlsScale() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QWidget* w = window_->findChild<QWidget*>(name);
    QVERIFY(w != nullptr);
    QCOMPARE(w->geometry(), rect);
    const QImage own = w->grab().toImage();
    QCOMPARE(own.size(), QSize(qRound(rect.width() * ratio_), qRound(rect.height() * ratio_)));
    QCOMPARE(own.devicePixelRatio(), ratio_);
    const QPoint screenOffset = w->mapToGlobal(QPoint(0, 0)) - window_->mapToGlobal(QPoint(0, 0));
    QCOMPARE(screenOffset, rect.topLeft());
}

void ScaleTest::textKeepsItsCells_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cellLeft"); // in window coordinates
    QTest::newRow("answer units digit") << "AnsWin0"
                                        << "8" << 312;
    QTest::newRow("whole amount units digit") << "AnsWin1"
                                              << "8   " << 288;
    QTest::newRow("hundreds right of Line2") << "AnsWin2"
                                             << "8     " << 272;
    QTest::newRow("thousands left of Line2") << "AnsWin3"
                                             << "8      " << 264;
    QTest::newRow("hundred-thousands right of Line1") << "AnsWin4"
                                                      << "8        " << 248;
    QTest::newRow("millions left of Line1") << "AnsWin5"
                                            << "8         " << 240;
    QTest::newRow("total units digit") << "TotalWin"
                                       << "8   " << 288;
    QTest::newRow("expression first cell") << "EqaWin0"
                                           << "8" << 9;
    QTest::newRow("expression 21st cell") << "EqaWin6" << QString(20, ' ') + "8" << 169;
}

// The fonts are sized in pixels, which scale with the window: a character
// cell is 8 pixels at ratio 1 and 16 device pixels at ratio 2.
void ScaleTest::textKeepsItsCells() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, cellLeft);
    QLabel* label = labelNamed(name);
    QVERIFY(label != nullptr);
    label->setText(text);
    const QColor guide = window_->findChild<QWidget*>("Line1")->palette().color(
        QPalette::Active, QPalette::Highlight);
    const auto [first, last] = inkColumns(grabbed(), label->geometry(), ratio_, guide);
    const int left = qRound(cellLeft * ratio_);
    const int right = qRound((cellLeft + 8) * ratio_);
    QVERIFY2(
        first >= left && last < right,
        qPrintable(
            QString("ink at %1..%2, cell %3..%4").arg(first).arg(last).arg(left).arg(right - 1)));
}

void ScaleTest::guideLinesOnCellBoundaries_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("x");
    QTest::newRow("Line1") << "Line1" << 247;
    QTest::newRow("Line2") << "Line2" << 271;
}

// The dots stand in the guide's own column, ratio pixels wide, and nowhere
// beside it, across the seven rows and the total field.
void ScaleTest::guideLinesOnCellBoundaries() {
    QFETCH(QString, line);
    QFETCH(int, x);
    const QImage image = grabbed();
    const QColor dot =
        window_->findChild<QWidget*>(line)->palette().color(QPalette::Active, QPalette::Highlight);
    auto dotsInColumn = [&](int column) {
        int dots = 0;
        for (int y = qRound(8 * ratio_); y < qRound(137 * ratio_); ++y)
            dots += image.pixelColor(column, y) == dot ? 1 : 0;
        return dots;
    };
    const int inside = qRound(x * ratio_);
    const int width = qRound(ratio_);
    for (int c = inside; c < inside + width; ++c)
        QVERIFY2(dotsInColumn(c) >= qRound(60 * ratio_), qPrintable(QString::number(c)));
    QCOMPARE(dotsInColumn(inside - 1), 0);
    QCOMPARE(dotsInColumn(inside + width), 0);
}

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
