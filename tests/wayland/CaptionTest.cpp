// The window where the toolkit would draw the title bar (native Wayland
// without server-side decorations: weston, GNOME): it draws its own, with a
// minimize button and a close box and no maximize button, above the client
// area, which keeps its size and everything in it its place.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include "app/CaptionBar.h"
#include "app/Window.h"
#include "tests/window/WindowFixture.h"

class CaptionTest : public QObject, private WindowFixture {
    Q_OBJECT

  private slots:
    void cleanup() { closeWindow(); }
    void ownTitleBarWithoutMaximize();
};

void CaptionTest::ownTitleBarWithoutMaximize() {
    QVERIFY(QGuiApplication::platformName().startsWith("wayland"));
    QVERIFY(openWindow());
    Window& window = *window_;
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<CaptionBar*>() != nullptr, 10000);
    // The toolkit's title bar goes once the window opens again without it.
    QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->frameMargins(), QMargins(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(window.windowHandle()->isExposed(), 10000);

    auto* bar = window.findChild<CaptionBar*>();
    QCOMPARE(bar->geometry(), QRect(0, 0, 329, CaptionBar::Height));
    QStringList buttons;
    for (auto* button : bar->findChildren<QToolButton*>())
        buttons << button->accessibleName();
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Close", "Minimize"}));
    QCOMPARE(window.size(), QSize(329, 273 + CaptionBar::Height));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.findChild<QLabel*>("EqaWin0")->geometry(),
             QRect(8, 8 + CaptionBar::Height, 177, 17));
    QCOMPARE(window.findChild<QWidget*>("BtnDown")->geometry(),
             QRect(280, 208 + CaptionBar::Height, 33, 57));
    // The keyboard stays with the calculator.
    QCOMPARE(window.focusWidget(), window.focusSinkWidget());

    // At twice its size the title bar grows with the rest, its close box at
    // its right end.
    window.setZoom(200);
    QCOMPARE(bar->geometry(), QRect(0, 0, 658, 2 * CaptionBar::Height));
    QCOMPARE(window.size(), QSize(658, 2 * (273 + CaptionBar::Height)));
    QCOMPARE(window.findChild<QLabel*>("EqaWin0")->geometry(),
             QRect(16, 2 * (8 + CaptionBar::Height), 354, 34));
    const QRect close = bar->findChild<QToolButton*>("CaptionClose")->geometry();
    QVERIFY2(close.right() < 658 && close.right() >= 658 - 2 * 8,
             qPrintable(QString::number(close.right())));
    window.setZoom(100);
    QCOMPARE(bar->geometry(), QRect(0, 0, 329, CaptionBar::Height));

    QSignalSpy finished(&window, &Window::finished);
    bar->findChild<QToolButton*>("CaptionClose")->click();
    QTRY_COMPARE(finished.count(), 1);
}

QTEST_MAIN(CaptionTest)
#include "CaptionTest.moc"
