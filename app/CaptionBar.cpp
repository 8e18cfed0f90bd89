/*
 * Draws a title bar inside the window and lets it minimize, close and move the window as a
 * desktop's bar would. The buttons call the window's own slots, and a drag is handed to the window
 * system. A caller first asks ToolkitDrawsTitleBar() about the shown window, puts a CaptionBar on
 * it, and then calls ShowFrameless() to drop the toolkit's bar.
 */
#include "app/CaptionBar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int ButtonSize = 20;

// The bar owns the button as its parent. An icon alone says nothing to a screen reader, so the
// words serve as both accessible name and tooltip.
QToolButton* captionButton(QWidget* bar, const char* name, QStyle::StandardPixmap icon,
                           const QString& words) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(bar->style()->standardIcon(icon, nullptr, bar));
    button->setAutoRaise(true);
    // The keyboard stays with the calculator.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(words);
    button->setToolTip(words);
    return button;
}

} // namespace

CaptionBar::CaptionBar(QWidget* window, int actualWidth) : QWidget(window) {
    setObjectName(QStringLiteral("CaptionBar"));
    setGeometry(0, 0, actualWidth, Height);
    // With a height of 26 and buttons of 20 the gap is 3; in a bar 300 wide, close sits at x 277
    // and minimize at 255.
    const int top = (Height - ButtonSize) / 2;
    QToolButton* close = captionButton(this, "CaptionClose", QStyle::SP_TitleBarCloseButton,
                                       QCoreApplication::translate("CaptionBar", "Close"));
    close->setGeometry(actualWidth - ButtonSize - top, top, ButtonSize, ButtonSize);
    connect(close, &QToolButton::clicked, window, &QWidget::close);
    QToolButton* minimize = captionButton(this, "CaptionMinimize", QStyle::SP_TitleBarMinButton,
                                          QCoreApplication::translate("CaptionBar", "Minimize"));
    minimize->setGeometry(close->x() - ButtonSize - 2, top, ButtonSize, ButtonSize);
    connect(minimize, &QToolButton::clicked, window, &QWidget::showMinimized);
}

// In the desktop's own colours, not the calculator's: it is the desktop's
// part of the window. Its icon, title and line grow with the window's size.
void CaptionBar::paintEvent(QPaintEvent*) {
    // At a height of 39 the scale is 1.5: the line is 2 thick, and the icon 24 wide with a margin
    // of 7.
    const double scale = static_cast<double>(height()) / Height;
    const QPalette theme = QApplication::palette();
    QPainter painter(this);
    painter.fillRect(rect(), theme.color(QPalette::Window));
    const int line = qMax(1, qRound(scale));
    painter.fillRect(0, height() - line, width(), line, theme.color(QPalette::Mid));
    const QIcon icon = window()->windowIcon();
    const int side = qRound(16 * scale), margin = (height() - side) / 2;
    icon.paint(&painter, QRect(margin, margin, side, side));
    painter.setPen(theme.color(QPalette::WindowText));
    QFont font = QApplication::font();
    font.setBold(true);
    // A font set in pixels reports a point size of -1, which must not be scaled; it keeps its
    // size.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, window()->windowTitle());
}

// The window system does the moving, since a Wayland client cannot place its own window. Accepting
// the press, whatever the button, keeps it from the window beneath.
void CaptionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr)
        window()->windowHandle()->startSystemMove();
    event->accept();
}

// The margins are known only once the window is shown. On other platforms they may be the window
// manager's frame, hence the test of the name.
bool ToolkitDrawsTitleBar(const QWindow* window) {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           window->frameMargins().top() > 0;
}

// The window must have been created already, as its handle is used unchecked. Changing the flags
// hides it, so it has to be shown again at the end.
void ShowFrameless(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The toolkit keeps the title bar of a window that is only hidden: the
    // window is made anew.
    window->windowHandle()->destroy();
    window->show();
}
