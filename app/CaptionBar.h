// The window's own title bar, for the desktops where the toolkit would draw
// one (native Wayland without server-side decorations, as under GNOME or
// weston): the toolkit's always has a maximize button, and this window's
// size is fixed. It has the icon, the title, a minimize button and a close
// box, and moves the window when dragged.
#pragma once

#include <QWidget>

class QWindow;

class CaptionBar : public QWidget {
    Q_OBJECT

  public:
    // Its height at the window's own size; it is laid out as the window is.
    static constexpr int Height = 26;
    // Over the whole width of the window's client area at its own size.
    CaptionBar(QWidget* window, int actualWidth);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Whether the toolkit draws the title bar of this shown window itself.
bool ToolkitDrawsTitleBar(const QWindow* window);

// Shows `window` again without the toolkit's title bar, once its own is on
// it: the bar's buttons are its own now, and a frameless window with any of
// their hints would get its frame back.
void ShowFrameless(QWidget* window);
