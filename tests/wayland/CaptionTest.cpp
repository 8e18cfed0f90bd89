// The window where the toolkit would draw the title bar (native Wayland
// without server-side decorations: weston, GNOME): it draws its own, with a
// minimize button and a close box and no maximize button, above the client
// area, which keeps its size and everything in it its place.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include "app/CaptionBar.h"
#include "app/Window.h"

class CaptionTest : public QObject {
    Q_OBJECT

  private slots:
    void ownTitleBarWithoutMaximize();
};

void CaptionTest::ownTitleBarWithoutMaximize() {
    QVERIFY(QGuiApplication::platformName().startsWith("wayland"));
    QTemporaryDir dir;
    Window window(dir.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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

    QSignalSpy finished(&window, &Window::finished);
    bar->findChild<QToolButton*>("CaptionClose")->click();
    QTRY_COMPARE(finished.count(), 1);
}

QTEST_MAIN(CaptionTest)
#include "CaptionTest.moc"
