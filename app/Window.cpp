#include "app/Window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "app/Accessible.h"
#include "app/Readings.h"

namespace {

const QColor WindowBack(0xC0, 0xFF, 0xFF);
const QColor PaleYellow(0xFF, 0xFF, 0xE0);

// The layout is measured in the cells of Courier New; Liberation Mono has the
// same advances, so it stands in where Courier New is not installed. The font
// takes the first of these that is installed when it is first used; listing
// every family on the system to choose one would cost the start-up dearly.
const QStringList CellFamilies{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
const QStringList CourierFamilies{QStringLiteral("Courier"), QStringLiteral("Courier New"),
                                  QStringLiteral("Liberation Mono")};

// Full hinting rounds every advance to whole pixels (8 for the 13-pixel bold
// face), which is what puts the guide lines on the cell boundaries of the
// answers; unhinted advances drift by more than a pixel over nine cells.
QFont pixelFont(const QStringList& families, int pixels, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A tape row cell or the total field: a MouseUp with any button reaches the
// dispatcher, and the label never takes the focus.
class TapeLabel : public QLabel {
  public:
    TapeLabel(QWidget* parent, std::function<void()> onMouseUp)
        : QLabel(parent), onMouseUp_(std::move(onMouseUp)) {}

    // A line with a note shows a small mark in the top right corner of its
    // expression cell, as a spreadsheet marks a cell with a comment.
    void setNoteMark(bool marked) {
        if (marked == marked_)
            return;
        marked_ = marked;
        update();
    }
    bool noteMark() const { return marked_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        onMouseUp_();
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!marked_)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::WindowText));
        const int right = width() - 2; // inside the one-pixel border
        const QPoint corner[] = {
            {right - NoteMarkSize + 1, 1}, {right + 1, 1}, {right + 1, NoteMarkSize + 1}};
        painter.drawPolygon(corner, 3);
    }

  private:
    // The mark's legs in pixels: it stays clear of the 21st character cell's
    // glyphs, which never reach the top two pixels of the row.
    static constexpr int NoteMarkSize = 5;

    std::function<void()> onMouseUp_;
    bool marked_ = false;
};

// A dotted guide over the answer column that marks a digit group; clicks go
// through it to the label underneath.
class GuideLine : public QWidget {
  public:
    GuideLine(QWidget* parent, const char* name, int x) : QWidget(parent) {
        setObjectName(QString::fromLatin1(name));
        setGeometry(x, 8, 1, 129);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        for (int y = 0; y < height(); y += 2)
            painter.fillRect(0, y, 1, 1, colour);
    }
};

enum class KeyFont { Window, Small, Courier };

struct KeySpec {
    const char* name;
    const char* caption;
    Button button;
    int index;
    QRect rect;
    KeyFont font;
};

const KeySpec Keypad[] = {
    {"BtnAc", "Clr", Button::BtnAc, 0, {16, 144, 33, 25}, KeyFont::Small},
    {"BtnRec", "Rec", Button::BtnRec, 0, {16, 176, 33, 25}, KeyFont::Small},
    {"BtnCk", "Sd", Button::BtnCk, 0, {16, 208, 33, 27}, KeyFont::Window},
    {"BtnTax", "Tax", Button::BtnTax, 0, {16, 240, 33, 25}, KeyFont::Small},
    {"BtnNum55", "7", Button::BtnNum, 55, {64, 144, 33, 25}, KeyFont::Window},
    {"BtnNum56", "8", Button::BtnNum, 56, {104, 144, 33, 25}, KeyFont::Window},
    {"BtnNum57", "9", Button::BtnNum, 57, {144, 144, 33, 25}, KeyFont::Window},
    {"BtnNum52", "4", Button::BtnNum, 52, {64, 176, 33, 26}, KeyFont::Window},
    {"BtnNum53", "5", Button::BtnNum, 53, {104, 176, 33, 25}, KeyFont::Window},
    {"BtnNum54", "6", Button::BtnNum, 54, {144, 176, 33, 25}, KeyFont::Window},
    {"BtnNum49", "1", Button::BtnNum, 49, {64, 208, 33, 25}, KeyFont::Window},
    {"BtnNum50", "2", Button::BtnNum, 50, {104, 208, 33, 25}, KeyFont::Window},
    {"BtnNum51", "3", Button::BtnNum, 51, {144, 208, 33, 25}, KeyFont::Window},
    {"BtnNum48", "0", Button::BtnNum, 48, {72, 240, 57, 25}, KeyFont::Window},
    {"BtnNum46", ".", Button::BtnNum, 46, {144, 240, 33, 25}, KeyFont::Window},
    {"BtnIns", "Ins", Button::BtnIns, 0, {192, 144, 33, 26}, KeyFont::Small},
    {"BtnLeft", "Lt", Button::BtnLeft, 0, {192, 176, 33, 25}, KeyFont::Window},
    {"BtnOp42", "*", Button::BtnOp, 42, {192, 208, 33, 25}, KeyFont::Courier},
    {"BtnOp43", "+", Button::BtnOp, 43, {192, 240, 33, 25}, KeyFont::Window},
    {"BtnDel", "Del", Button::BtnDel, 0, {232, 144, 33, 25}, KeyFont::Small},
    {"BtnRight", "Rt", Button::BtnRight, 0, {232, 176, 33, 25}, KeyFont::Window},
    {"BtnOp47", "/", Button::BtnOp, 47, {232, 208, 33, 25}, KeyFont::Courier},
    {"BtnOp45", "-", Button::BtnOp, 45, {232, 240, 33, 25}, KeyFont::Window},
    {"BtnHome", "End", Button::BtnHome, 0, {280, 144, 33, 25}, KeyFont::Small},
    {"BtnUp", "Up", Button::BtnUp, 0, {280, 176, 33, 25}, KeyFont::Window},
    {"BtnDown", "Dn", Button::BtnDown, 0, {280, 208, 33, 57}, KeyFont::Window},
};

// The key's virtual-key number: the navigation keys, the letters and digits
// (for the chords), Enter, Esc, Backspace and the function keys; 0 for any
// other key.
int virtualKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
        return Vk::PageUp;
    case Qt::Key_PageDown:
        return Vk::PageDown;
    case Qt::Key_End:
        return Vk::End;
    case Qt::Key_Home:
        return Vk::Home;
    case Qt::Key_Left:
        return Vk::Left;
    case Qt::Key_Up:
        return Vk::Up;
    case Qt::Key_Right:
        return Vk::Right;
    case Qt::Key_Down:
        return Vk::Down;
    case Qt::Key_Insert:
        return Vk::Insert;
    case Qt::Key_Delete:
        return Vk::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Vk::Enter;
    case Qt::Key_Escape:
        return Vk::Escape;
    case Qt::Key_Backspace:
        return Vk::Backspace;
    default:
        break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return Vk::LetterA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return Vk::Digit0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return Vk::F1 + (key - Qt::Key_F1);
    return 0;
}

// The navigation keys type nothing, though the desktop hands Delete a DEL
// character.
bool typesNothing(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

int modifierBits(Qt::KeyboardModifiers held) {
    int bits = Mod::None;
    if (held & Qt::ShiftModifier)
        bits |= Mod::Shift;
    if (held & Qt::ControlModifier)
        bits |= Mod::Ctrl;
    if (held & Qt::AltModifier)
        bits |= Mod::Alt;
    return bits;
}

// The character a key typed, or 0. A letter or digit held with Ctrl or Alt
// is a chord, not typing.
int typedChar(int key, const QString& text, int modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return Chr::Enter;
    if (key == Qt::Key_Backspace)
        return Chr::Backspace;
    if (typesNothing(key) || text.isEmpty() || (modifiers & (Mod::Ctrl | Mod::Alt)) != 0)
        return 0;
    const char16_t c = text.front().unicode();
    return c < 32 || c == 127 ? 0 : c;
}

} // namespace

QImage WindowIconImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb green = qRgb(0x00, 0x80, 0x00);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    for (int y = 6; y <= 25; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, green);
    for (int y = 9; y <= 22; ++y)
        for (int x = 14; x <= 17; ++x)
            image.setPixel(x, y, white);
    for (int y = 14; y <= 17; ++y)
        for (int x = 9; x <= 22; ++x)
            image.setPixel(x, y, white);
    return image;
}

Window::Window(const QString& programDir, const Operations& ops)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      platform_(*this, programDir), state_(platform_), ops_(ops) {
    InstallAccessibleFactory();
    setObjectName(QStringLiteral("Pennyrow"));
    setWindowTitle(QStringLiteral("Pennyrow"));
    setWindowIcon(QIcon(QPixmap::fromImage(WindowIconImage())));

    // The odd rows and the keys take the desktop's own window colour, so it
    // is read before the window's background replaces it in the palette.
    QPalette pal = palette();
    const QColor base = pal.color(QPalette::Base);
    pal.setColor(QPalette::Window, WindowBack);
    pal.setColor(QPalette::Button, base);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(pixelFont(CellFamilies, 16, false));

    setGeometry(72, 91, 329, 273);
    setFixedSize(329, 273);

    buildLabels();
    buildKeypad();
    // The guide lines only mark digit groups for the eye.
    HideFromAssistiveTechnology(new GuideLine(this, "Line1", 247));
    HideFromAssistiveTechnology(new GuideLine(this, "Line2", 271));

    // The scroll bar only holds the focus, so that no key ever has it; all of
    // it but one column lies outside the window.
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll"));
    vScroll_->setGeometry(328, 264, 8, 18);
    vScroll_->setFocus();
    vScroll_->setAccessibleName(QStringLiteral("Current line"));
    vScroll_->setAccessibleDescription(
        QStringLiteral("Type an expression; Enter stores it and adds it to the total"));
    updateAccessibleTexts(CurrentLineReading(state_));

    qApp->installEventFilter(this);
}

Window::~Window() {
    qApp->removeEventFilter(this);
}

void Window::buildLabels() {
    const QColor base = palette().color(QPalette::Button);
    const QFont answerFont = pixelFont(CellFamilies, 13, true);

    auto make = [this](const char* name, int row, QRect rect, QColor back, Qt::Alignment align,
                       const QFont& font, Label which) {
        auto* label = new TapeLabel(this, [this, which, row] {
            dispatch([this, which, row] { OnMouseUp(state_, which, row, ops_); });
        });
        label->setObjectName(row < 0 ? QString::fromLatin1(name)
                                     : QString::fromLatin1(name) + QString::number(row));
        label->setGeometry(rect);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setMargin(0);
        label->setIndent(0);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(align | Qt::AlignVCenter);
        label->setFont(font);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, back);
        label->setPalette(pal);
        label->setAutoFillBackground(true);
        return label;
    };

    for (int r = 0; r < ViewRows; ++r) {
        const QColor back = r % 2 == 0 ? PaleYellow : base;
        eqaWin_[r] = make("EqaWin", r, QRect(8, 8 + 16 * r, 177, 17), back, Qt::AlignLeft,
                          answerFont, Label::EqaWin);
        ansWin_[r] = make("AnsWin", r, QRect(184, 8 + 16 * r, 137, 17), back, Qt::AlignRight,
                          answerFont, Label::AnsWin);
        // The expression label reads the whole row, amount included.
        HideFromAssistiveTechnology(ansWin_[r]);
    }
    totalWin0_ = make("TotalWin0", -1, QRect(8, 120, 177, 17), WindowBack, Qt::AlignRight,
                      pixelFont(CellFamilies, 16, true), Label::TotalWin0);
    totalWin0_->setText(QString::fromStdString(CaptionTotal));
    // The total field says which total it shows.
    HideFromAssistiveTechnology(totalWin0_);
    totalWin_ = make("TotalWin", -1, QRect(184, 120, 137, 17), WindowBack, Qt::AlignRight,
                     answerFont, Label::TotalWin);
}

void Window::buildKeypad() {
    const QFont small = pixelFont(CellFamilies, 12, false);
    const QFont courier = pixelFont(CourierFamilies, 16, false);

    for (const KeySpec& key : Keypad) {
        auto* button = new QPushButton(QString::fromLatin1(key.caption), this);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setGeometry(key.rect);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        const KeyWords words = KeyWordsFor(button->objectName(), false);
        button->setAccessibleName(words.name);
        button->setAccessibleDescription(words.description);
        if (key.font == KeyFont::Small)
            button->setFont(small);
        else if (key.font == KeyFont::Courier)
            button->setFont(courier);
        const Button which = key.button;
        const int index = key.index;
        connect(button, &QPushButton::clicked, this, [this, which, index] {
            dispatch([this, which, index] { OnClick(state_, which, index, ops_); });
        });
    }
}

QLabel* Window::label(Label which, int row) const {
    switch (which) {
    case Label::EqaWin:
        return row >= 0 && row < ViewRows ? eqaWin_[row] : nullptr;
    case Label::AnsWin:
        return row >= 0 && row < ViewRows ? ansWin_[row] : nullptr;
    case Label::TotalWin:
        return totalWin_;
    case Label::TotalWin0:
        return totalWin0_;
    }
    return nullptr;
}

QWidget* Window::focusSinkWidget() const {
    return vScroll_;
}

// What the tape was before it loaded is nothing to announce: the focus just
// reads the current line.
void Window::load() {
    dispatch([this] { OnLoad(state_, ops_); }, false);
    updateAccessibleTexts(CurrentLineReading(state_));
}

void Window::markRowNote(int row, const QString& note) {
    if (row < 0 || row >= ViewRows)
        return;
    static_cast<TapeLabel*>(eqaWin_[row])->setNoteMark(!note.isEmpty());
    eqaWin_[row]->setToolTip(note);
    ansWin_[row]->setToolTip(note);
}

bool Window::rowNoteMarked(int row) const {
    return row >= 0 && row < ViewRows && static_cast<TapeLabel*>(eqaWin_[row])->noteMark();
}

void Window::bringToFront() {
    if (closing_)
        return;
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

template <class Call> void Window::dispatch(Call&& call, bool announce) {
    if (closing_)
        return;
    const Readings before = TakeReadings(state_);
    const int refusals = refusals_;
    ++depth_;
    call();
    --depth_;
    if (!closing_ && announce)
        updateAccessibleTexts(Announcement(before, state_, refusals_ != refusals));
    if (depth_ == 0 && closing_)
        emit finished();
}

namespace {

// Names are set only when they change, so that no change event goes out for
// a control that still reads the same.
void setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

// Backspace and Delete take characters out of the edit line, and the text
// loses just those: a screen reader then says what went, as in any text
// field. Every other change replaces the whole text, which it reads anew.
void Window::sendTextChange(const QString& old, const QString& now) {
    qsizetype head = 0;
    while (head < now.size() && head < old.size() && old[head] == now[head])
        ++head;
    const qsizetype removed = old.size() - now.size();
    if (removed > 0 && QStringView(old).mid(head + removed) == QStringView(now).mid(head)) {
        QAccessibleTextRemoveEvent event(vScroll_, static_cast<int>(head), old.mid(head, removed));
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleTextUpdateEvent event(vScroll_, 0, old, now);
    QAccessible::updateAccessibility(&event);
}

void Window::updateAccessibleTexts(const std::string& announcement) {
    for (int r = 0; r < ViewRows; ++r)
        setName(eqaWin_[r], QString::fromStdString(RowReading(state_, r)));
    setName(totalWin_, QString::fromStdString(TotalReading(state_)));
    if (auto* speak = findChild<QPushButton*>(QStringLiteral("BtnCk"))) {
        const KeyWords words = KeyWordsFor(speak->objectName(), state_.SubMode != 0);
        setName(speak, words.name);
        if (speak->accessibleDescription() != words.description)
            speak->setAccessibleDescription(words.description);
    }
    if (announcement.empty())
        return;
    const QString old = spokenLine_;
    spokenLine_ = QString::fromStdString(announcement);
    const std::string line = CurrentLineReading(state_);
    spokenCaret_ = static_cast<int>(announcement.size() - line.size()) + CurrentLineCaret(state_);
    if (!QAccessible::isActive())
        return;
    sendTextChange(old, spokenLine_);
    QAccessibleTextCursorEvent caret(vScroll_, spokenCaret_);
    QAccessible::updateAccessibility(&caret);
}

// Every key meant for this window comes here before any control sees it, and
// none goes further: the keys and the scroll bar never act on a key.
bool Window::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        keyPressed(key->key(), key->text(), key->modifiers());
    }
    return true;
}

void Window::keyPressed(int key, const QString& text, Qt::KeyboardModifiers held) {
    const int code = virtualKey(key);
    const int modifiers = modifierBits(held);
    const int c = typedChar(key, text, modifiers);
    if (code == 0 && c == 0)
        return;
    dispatch([this, code, modifiers, c] { OnKeyStroke(state_, code, modifiers, c, ops_); });
}

// Nothing is saved on close. A readback that is pumping events when the
// window goes is asked to stop and draws nothing more; the program ends once
// it has returned.
void Window::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closing_)
        return;
    closing_ = true;
    if (state_.Speaking != FlagClear)
        state_.StopSpeech = FlagSet;
    if (depth_ == 0)
        emit finished();
}
