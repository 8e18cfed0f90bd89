// The window at device pixel ratios 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR, set by the test
// command, or QT_SCREEN_SCALE_FACTORS, or the compositor's own scale on native Wayland): every
// control at its rectangle times the ratio, the text in the same character cells and never
// clipped, and the guide lines between the glyphs, in the device pixels of the grabbed window.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/TapeWidgets.h"
#include "app/Window.h"
#include "tests/window/Ink.h"
#include "tests/window/WindowFixture.h"

class ScaleTest : public QObject, private WindowFixture {
    Q_OBJECT

  private:
    qreal ratio_ = 1;

    QImage grabbed() const { return window_->grab().toImage(); }

  private slots:
    void init();
    void cleanup();
    void windowIsOnePicture();
    void controlsScale_data();
    void controlsScale();
    void textKeepsItsCells_data();
    void textKeepsItsCells();
    void guideLinesOnCellBoundaries_data();
    void guideLinesOnCellBoundaries();
    void noTextClipped_data();
    void noTextClipped();
};

void ScaleTest::init() {
    QVERIFY(openWindow());
    // The design's own picture, unless a test draws the digit groups.
    setDigitGroups(false);
    ratio_ = window_->devicePixelRatio();
    // Set through either the whole program's factor or the screen's own; a
    // compositor's scale is what the test command says it gives.
    const qreal wanted = qEnvironmentVariableIsSet("PENNYROW_EXPECTED_RATIO")
                             ? qEnvironmentVariable("PENNYROW_EXPECTED_RATIO").toDouble()
                             : qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble() *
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
    const auto [first, last] =
        inkColumns(grabbed(), label->geometry(), ratio_, inkOf(label, guide));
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
    QTest::addColumn<bool>("groups");
    QTest::addColumn<QString>("answer"); // in every row
    QTest::newRow("Line1") << "Line1" << 247 << false << QString(16, '8');
    QTest::newRow("Line2") << "Line2" << 271 << false << QString(16, '8');
    // With digit groups drawn, each guide stands in a gap of the widest
    // amount there is.
    QTest::newRow("Line1 with digit groups") << "Line1" << 245 << true << "-888888888888.88";
    QTest::newRow("Line2 with digit groups") << "Line2" << 271 << true << "-888888888888.88";
}

// The dots stand in one or two device columns where the guide's own column
// lands, down the seven rows and the total field, and in between the glyphs
// of a full answer: no ink of the digits on either side reaches them.
void ScaleTest::guideLinesOnCellBoundaries() {
    QFETCH(QString, line);
    QFETCH(int, x);
    QFETCH(bool, groups);
    QFETCH(QString, answer);
    setDigitGroups(groups);
    for (int r = 0; r < 7; ++r)
        window_->findChild<QLabel*>("AnsWin" + QString::number(r))->setText(answer);
    const QImage image = grabbed();
    const QColor dot =
        window_->findChild<QWidget*>(line)->palette().color(QPalette::Active, QPalette::Highlight);
    const int top = qRound(8 * ratio_), bottom = qRound(137 * ratio_);
    // The columns with dots down the whole height, near where the guide's
    // column lands; none beside them has a dot at all.
    QList<int> columns;
    const int inside = static_cast<int>(x * ratio_);
    for (int c = inside - 3; c <= inside + 3 + qCeil(ratio_); ++c) {
        int dots = 0;
        for (int y = top; y < bottom; ++y)
            dots += image.pixelColor(c, y) == dot ? 1 : 0;
        if (dots >= 60)
            columns << c;
        else
            QCOMPARE(dots, 0);
    }
    QVERIFY2(!columns.isEmpty() && columns.size() <= qCeil(ratio_) &&
                 columns.first() >= inside - 1 && columns.last() <= inside + qCeil(ratio_),
             qPrintable(QString("dots in %1").arg([&] {
                 QStringList l;
                 for (int c : columns)
                     l << QString::number(c);
                 return l.join(",");
             }())));
    // Inside every row, away from the borders, the guide's columns hold dots
    // and background only.
    for (int r = 0; r < 7; ++r) {
        const Ink row = inkOf(window_->findChild<QLabel*>("AnsWin" + QString::number(r)), dot);
        for (int y = qRound((9 + 16 * r) * ratio_) + 1; y < qRound((24 + 16 * r) * ratio_) - 1;
             ++y) {
            for (int c : columns) {
                const QColor pixel = image.pixelColor(c, y);
                QVERIFY2(pixel == dot || row.background(pixel.rgb()),
                         qPrintable(QString("ink at %1,%2 in row %3").arg(c).arg(y).arg(r)));
            }
        }
    }
}

void ScaleTest::noTextClipped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gaps"); // drawn between digit groups; -1 for none drawn
    QTest::newRow("expression, all 21 cells") << "EqaWin0"
                                              << " (1234+567)*8/9-0.05=" << -1;
    QTest::newRow("answer") << "AnsWin3"
                            << "-123456789012.50" << -1;
    QTest::newRow("total") << "TotalWin"
                           << "-123456789012.50" << -1;
    // The widest amount with its three gaps still fits its cell.
    QTest::newRow("answer with digit groups") << "AnsWin3"
                                              << "-999999999999.99" << 3;
    QTest::newRow("total with digit groups") << "TotalWin"
                                             << "-999999999999.99" << 3;
    QTest::newRow("a whole amount with digit groups") << "AnsWin0"
                                                      << "1234567   " << 2;
    QTest::newRow("caption") << "TotalWin0"
                             << "Subtotal      " << -1;
    QTest::newRow("key Clr") << "BtnAc"
                             << "Clr" << -1;
    QTest::newRow("key Del") << "BtnDel"
                             << "Del" << -1;
    QTest::newRow("key 0") << "BtnNum48"
                           << "0" << -1;
}

// A text's ink in the window is as wide and as tall as the same text drawn
// alone, at the same ratio, where nothing can clip it; an amount drawn in
// its digit groups is wider by its gaps, each of which may round to a device
// pixel more or less.
void ScaleTest::noTextClipped() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, gaps);
    setDigitGroups(gaps >= 0);
    QWidget* w = window_->findChild<QWidget*>(name);
    QVERIFY(w != nullptr);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else
        QCOMPARE(qobject_cast<QPushButton*>(w)->text(), text);
    // Inside the border or the key's frame; the guide lines are no ink.
    const int inset = qobject_cast<QLabel*>(w) != nullptr ? 1 : 3;
    const QColor guide = window_->findChild<QWidget*>("Line1")->palette().color(
        QPalette::Active, QPalette::Highlight);
    // The border takes a device pixel more where it falls between two.
    const QRect g = w->geometry().adjusted(inset, inset, -inset, -inset);
    const int edge = qCeil(ratio_) - qFloor(ratio_);
    const QRect inside = QRect(qRound(g.x() * ratio_), qRound(g.y() * ratio_),
                               qRound(g.width() * ratio_), qRound(g.height() * ratio_))
                             .adjusted(edge, edge, -edge, -edge);
    const QRect shown = inkBox(grabbed(), inside, inkOf(w, guide));

    QImage alone(qCeil(400 * ratio_), qCeil(60 * ratio_), QImage::Format_RGB32);
    alone.setDevicePixelRatio(ratio_);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(w->font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, 40), text);
    }
    const QRect free = inkBox(alone, alone.rect(), Ink{Qt::white, Qt::black, guide});
    QVERIFY(free.isValid());
    const int spread = qMax(0, gaps);
    const int gapped = qRound(spread * DigitGroupGap * ratio_);
    QVERIFY2(qAbs(shown.width() - free.width() - gapped) <= 1 + spread &&
                 qAbs(shown.height() - free.height()) <= 1,
             qPrintable(QString("ink %1x%2 in the window, %3x%4 alone")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(free.width())
                            .arg(free.height())));
}

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
