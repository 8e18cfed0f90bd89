// The window under the desktop's themes, read from its pixels: every text,
// on every row (the current line's in the theme's highlight colours among
// them), in the total field, on the sign of what a key did and on every key,
// stands at least 4.5 : 1 against what it is drawn on; a light theme keeps
// the calculator's own colours, and a theme changed while the window is open
// repaints it.
//
// Run with PENNYROW_DESKTOP_THEME set (under an X server, with the desktop's
// own theme: KDE's kdeglobals, a GTK theme), the same checks read the palette
// the desktop gave the program instead of one from the table.
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Theme.h"
#include "app/Window.h"
#include "tests/window/WindowFixture.h"

namespace {

// A palette from the roles a theme sets, on Fusion's light palette.
QPalette paletteOf(const QMap<QPalette::ColorRole, QColor>& roles) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = fusion->standardPalette();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        p.setColor(it.key(), it.value());
    return p;
}

QPalette lightPalette() {
    return paletteOf({});
}

// KDE's Breeze Dark as Qt reads it from kdeglobals (Plasma 5.27).
QPalette breezeDark() {
    return paletteOf({{QPalette::Window, "#2a2e32"},
                      {QPalette::WindowText, "#fcfcfc"},
                      {QPalette::Base, "#1b1e20"},
                      {QPalette::AlternateBase, "#232629"},
                      {QPalette::Text, "#fcfcfc"},
                      {QPalette::Button, "#31363b"},
                      {QPalette::ButtonText, "#fcfcfc"},
                      {QPalette::Highlight, "#3daee9"},
                      {QPalette::HighlightedText, "#fcfcfc"}});
}

// qt6ct's "darker" colour scheme.
QPalette qt6ctDarker() {
    return paletteOf({{QPalette::Window, "#222020"},
                      {QPalette::WindowText, "#ffffff"},
                      {QPalette::Base, "#3d3d3d"},
                      {QPalette::AlternateBase, "#5c5b5a"},
                      {QPalette::Text, "#ffffff"},
                      {QPalette::Button, "#424245"},
                      {QPalette::ButtonText, "#ffffff"},
                      {QPalette::Highlight, "#12608a"},
                      {QPalette::HighlightedText, "#f9f9f9"}});
}

// The Adwaita-Dark style's own palette (adwaita-qt), as GNOME users get it.
QPalette adwaitaDark() {
    return paletteOf({{QPalette::Window, "#353535"},
                      {QPalette::WindowText, "#eeeeec"},
                      {QPalette::Base, "#2d2d2d"},
                      {QPalette::Text, "#eeeeec"},
                      {QPalette::Button, "#373737"},
                      {QPalette::ButtonText, "#eeeeec"},
                      {QPalette::Highlight, "#15539e"}});
}

QPalette pairOf(QColor back, QColor text, QColor highlight) {
    return paletteOf({{QPalette::Window, back},
                      {QPalette::WindowText, text},
                      {QPalette::Base, back},
                      {QPalette::Text, text},
                      {QPalette::Button, back},
                      {QPalette::ButtonText, text},
                      {QPalette::Highlight, highlight},
                      {QPalette::HighlightedText, back}});
}

// What one control's text measures against its background in the grab.
struct Reading {
    double contrast = 0;
    QColor back;
    QColor ink;
};

// The background is the colour most pixels inside the rectangle have; the
// text's colour is the pixel farthest from it, which a stem of the bold
// glyphs covers whole. The guide lines' dots are left out: they are no text.
Reading measure(const QImage& image, QRect rect, qreal ratio, const QColor& guide) {
    const QRect device(qRound(rect.x() * ratio), qRound(rect.y() * ratio),
                       qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    QHash<QRgb, int> counts;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            ++counts[image.pixel(x, y)];
    Reading r;
    int most = 0;
    // Of two colours as common, the lower value, so that the reading does
    // not hang on the order the hash keeps them in, which changes each run.
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it.value() > most || (it.value() == most && it.key() < r.back.rgb())) {
            most = it.value();
            r.back = QColor::fromRgb(it.key());
        }
    }
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const QColor c = QColor::fromRgb(it.key());
        if (c == guide)
            continue;
        const double contrast = ContrastRatio(c, r.back);
        if (contrast > r.contrast) {
            r.contrast = contrast;
            r.ink = c;
        }
    }
    return r;
}

} // namespace

class ThemeTest : public QObject, private WindowFixture {
    Q_OBJECT

  private:
    // The window with text wherever text goes; with `sign`, the sign of a
    // key over the total field as well.
    void open(bool sign = false);
    // Every text of the window against its background: logs the least
    // contrast of the rows, the total field and the keys, and returns the
    // texts under 4.5 : 1.
    QString checkContrast();
    // Whether every key has the one palette: the style keeps the faces it
    // drew in its cache by their palette's key, and keys with a palette of
    // their own each would each have their face drawn anew.
    bool keysShareOnePalette() const;

  private slots:
    void cleanup();
    void contrastRatioIsTheGuidelines_data();
    void contrastRatioIsTheGuidelines();
    void everyTextReadable_data();
    void everyTextReadable();
    void lightThemeKeepsItsColours();
    void darkThemeIsTheSameDesignInDarkTints();
    void highContrastThemeKeepsItsOwnColours();
    void themeChangeRepaintsTheOpenWindow();
    void desktopTheme();
};

void ThemeTest::cleanup() {
    closeWindow();
}

void ThemeTest::open(bool sign) {
    QVERIFY(openWindow());
    // C copies the total, which the sign over the total field says.
    if (sign) {
        QTest::keyClick(sink(), Qt::Key_C, Qt::NoModifier);
        QVERIFY(child("Sign")->isVisible());
    }
    // Every row full, the total and its caption: text wherever text goes.
    for (int r = 0; r < 7; ++r) {
        window_->findChild<QLabel*>("EqaWin" + QString::number(r))->setText(" (12345+678)*9/4-0.5");
        window_->findChild<QLabel*>("AnsWin" + QString::number(r))->setText("12345678.50");
    }
    window_->findChild<QLabel*>("TotalWin")->setText("86419749.50");
}

QString ThemeTest::checkContrast() {
    // The sign stands over the total field: the field is read without it,
    // and the sign over it.
    QWidget* signShown = child("Sign");
    const bool withSign = signShown->isVisible();
    signShown->hide();
    const QImage image = window_->grab().toImage();
    signShown->setVisible(withSign);
    const QImage signImage = window_->grab().toImage();
    const qreal ratio = window_->devicePixelRatio();
    const QColor guide = window_->findChild<QWidget*>("Line1")->palette().color(
        QPalette::Active, QPalette::Highlight);
    double rows = 21, current = 21, total = 21, sign = 21, keys = 21;
    QStringList unreadable;
    auto check = [&](QWidget* w, QRect inside, double& group) {
        const Reading r = measure(w == signShown ? signImage : image, inside, ratio, guide);
        group = qMin(group, r.contrast);
        if (r.contrast < MinTextContrast)
            unreadable << QString("%1: %2 on %3 is %4 : 1")
                              .arg(w->objectName(), r.ink.name(), r.back.name())
                              .arg(r.contrast, 0, 'f', 2);
    };
    // Inside the labels' one-pixel border, and inside the frame a style
    // draws around a key's face. The current line is line 1, on row 0.
    for (QLabel* label : window_->findChildren<QLabel*>())
        check(label, label->geometry().adjusted(1, 1, -1, -1),
              label->objectName().startsWith("Total")    ? total
              : label->objectName().endsWith(QChar('0')) ? current
                                                         : rows);
    if (withSign)
        check(signShown, signShown->geometry().adjusted(1, 1, -1, -1), sign);
    for (QPushButton* key : window_->findChildren<QPushButton*>())
        check(key, key->geometry().adjusted(3, 3, -3, -3), keys);
    const QString line = QString("rows %1, current row %2, total %3, sign %4, keys %5")
                             .arg(rows, 0, 'f', 2)
                             .arg(current, 0, 'f', 2)
                             .arg(total, 0, 'f', 2)
                             .arg(sign, 0, 'f', 2)
                             .arg(keys, 0, 'f', 2);
    qInfo("%-16s %s",
          QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction(),
          qPrintable(line));
    return unreadable.join("; ");
}

bool ThemeTest::keysShareOnePalette() const {
    QSet<qint64> palettes;
    for (QPushButton* key : window_->findChildren<QPushButton*>())
        palettes.insert(key->palette().cacheKey());
    return palettes.size() == 1;
}

void ThemeTest::contrastRatioIsTheGuidelines_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor("#c0ffff") << QColor("#c0ffff") << 1.0;
    // The grey that just misses AA on white, and the one that just makes it.
    QTest::newRow("#777 on white") << QColor("#777777") << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
    QTest::newRow("either order") << QColor(Qt::white) << QColor("#767676") << 4.54;
}

void ThemeTest::contrastRatioIsTheGuidelines() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.005,
             qPrintable(QString::number(ContrastRatio(a, b))));
}

void ThemeTest::everyTextReadable_data() {
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<int>("kind");
    QTest::newRow("light") << lightPalette() << static_cast<int>(ThemeKind::Light);
    QTest::newRow("Breeze Dark") << breezeDark() << static_cast<int>(ThemeKind::Dark);
    QTest::newRow("qt6ct darker") << qt6ctDarker() << static_cast<int>(ThemeKind::Dark);
    QTest::newRow("Adwaita-Dark") << adwaitaDark() << static_cast<int>(ThemeKind::Dark);
    QTest::newRow("black on white")
        << pairOf(Qt::white, Qt::black, "#000080") << static_cast<int>(ThemeKind::HighContrast);
    QTest::newRow("white on black")
        << pairOf(Qt::black, Qt::white, "#00ffff") << static_cast<int>(ThemeKind::HighContrast);
    QTest::newRow("yellow on black")
        << pairOf(Qt::black, Qt::yellow, "#00ff00") << static_cast<int>(ThemeKind::HighContrast);
    // A dark theme whose text is a dim grey: the window's tints darken
    // nothing of the theme, so the text is moved instead.
    QTest::newRow("dim grey on dark")
        << pairOf("#303030", "#8a8a8a", "#2a82da") << static_cast<int>(ThemeKind::Dark);
}

void ThemeTest::everyTextReadable() {
    QFETCH(QPalette, theme);
    QFETCH(int, kind);
    QCOMPARE(static_cast<int>(KindOf(theme)), kind);
    QApplication::setPalette(theme);
    open(true);
    const QString unreadable = checkContrast();
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
    QVERIFY(keysShareOnePalette());
}

// The calculator's own colours, pixel for pixel, under a light theme, and
// the current line's row in the theme's highlight, deepened so that its
// text reads.
void ThemeTest::lightThemeKeepsItsColours() {
    QApplication::setPalette(lightPalette());
    open();
    const QImage image = window_->grab().toImage();
    QCOMPARE(image.pixelColor(4, 4).name(), QString("#c0ffff"));    // the window
    QCOMPARE(image.pixelColor(180, 42).name(), QString("#ffffe0")); // row 2
    QCOMPARE(image.pixelColor(180, 26).name(), QString("#ffffff")); // row 1: the base colour
    const QColor highlight = lightPalette().color(QPalette::Highlight);
    const QColor current = image.pixelColor(180, 10); // row 0, line 1
    QVERIFY2(qAbs(current.hslHue() - highlight.hslHue()) <= 3 &&
                 current.lightness() <= highlight.lightness() &&
                 ContrastRatio(current, lightPalette().color(QPalette::HighlightedText)) >= 4.5,
             qPrintable(current.name()));
    QCOMPARE(image.pixelColor(190, 122).name(), QString("#c0ffff")); // the total field
    QCOMPARE(image.pixelColor(8, 8).name(), QString("#000000"));     // a border
    QCOMPARE(window_->findChild<QWidget*>("Line1")->palette().color(QPalette::Highlight),
             lightPalette().color(QPalette::Highlight));
}

// Cyan window and total, warm even rows, the theme's base on the odd ones,
// the theme's light text, and borders that are seen but softer than it.
void ThemeTest::darkThemeIsTheSameDesignInDarkTints() {
    const QPalette theme = breezeDark();
    QApplication::setPalette(theme);
    open();
    const QImage image = window_->grab().toImage();
    const QColor window = image.pixelColor(4, 4);
    const QColor even = image.pixelColor(180, 42);
    const QColor odd = image.pixelColor(180, 26);
    const QColor border = image.pixelColor(8, 8);
    QVERIFY2(window.lightness() < 80 && window.hslHue() == 180, qPrintable(window.name()));
    QVERIFY2(even.lightness() < 80 && even.hslHue() > 40 && even.hslHue() < 70,
             qPrintable(even.name()));
    QCOMPARE(odd, theme.color(QPalette::Base));
    QCOMPARE(image.pixelColor(190, 122), window);
    QCOMPARE(window_->findChild<QLabel*>("AnsWin0")->palette().color(QPalette::WindowText),
             theme.color(QPalette::WindowText));
    QVERIFY2(ContrastRatio(border, window) >= 3 && border.lightness() < 200,
             qPrintable(border.name()));
}

void ThemeTest::highContrastThemeKeepsItsOwnColours() {
    const QPalette theme = pairOf(Qt::black, Qt::white, "#00ffff");
    QApplication::setPalette(theme);
    open();
    const QImage image = window_->grab().toImage();
    QCOMPARE(image.pixelColor(4, 4).name(), QString("#000000"));
    QCOMPARE(image.pixelColor(180, 42).name(), QString("#000000"));
    QCOMPARE(image.pixelColor(180, 26).name(), QString("#000000"));
    QCOMPARE(image.pixelColor(180, 10).name(), QString("#00ffff")); // the current line's row
    QCOMPARE(image.pixelColor(8, 8).name(), QString("#ffffff"));
    QCOMPARE(window_->findChild<QWidget*>("Line1")->palette().color(QPalette::Highlight).name(),
             QString("#00ffff"));
}

// A theme switched while the window is open (qt6ct and KDE do it live)
// repaints every part of it, and back again.
void ThemeTest::themeChangeRepaintsTheOpenWindow() {
    QApplication::setPalette(lightPalette());
    open(true);
    QCOMPARE(window_->grab().toImage().pixelColor(180, 42).name(), QString("#ffffe0"));
    QApplication::setPalette(breezeDark());
    const QImage dark = window_->grab().toImage();
    QVERIFY(dark.pixelColor(180, 42).lightness() < 80); // row 2
    QVERIFY(dark.pixelColor(4, 4).lightness() < 80);    // the window
    const QString unreadable = checkContrast();
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
    QVERIFY(keysShareOnePalette());
    QApplication::setPalette(lightPalette());
    const QImage image = window_->grab().toImage();
    QCOMPARE(image.pixelColor(180, 42).name(), QString("#ffffe0"));
    QCOMPARE(image.pixelColor(4, 4).name(), QString("#c0ffff"));
}

// The palette the desktop itself gave the program, when the test command
// starts this test alone under one; PENNYROW_DESKTOP_THEME says whether
// that theme is "dark" or "light", so that a theme Qt failed to read cannot
// pass unseen.
void ThemeTest::desktopTheme() {
    const QByteArray expected = qgetenv("PENNYROW_DESKTOP_THEME");
    if (expected.isEmpty())
        QSKIP("run alone under a desktop's theme by the test command");
    const ThemeKind kind = KindOf(QApplication::palette());
    QCOMPARE(kind, expected == "dark" ? ThemeKind::Dark : ThemeKind::Light);
    open(true);
    const QString unreadable = checkContrast();
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
    QVERIFY(keysShareOnePalette());
}

QTEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
