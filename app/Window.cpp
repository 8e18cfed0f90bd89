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
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <utility>

#include "app/Accessible.h"
#include "app/CaptionBar.h"
#include "app/Theme.h"
#include "host/Readings.h"

namespace {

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

} // namespace

// A tape row cell or the total field: a MouseUp with any button reaches the
// dispatcher, and the label never takes the focus. Its border is drawn in a
// colour of its own, which in a dark theme is softer than the text.
class TapeLabel : public QLabel {
  public:
    TapeLabel(QWidget* parent, std::function<void()> onMouseUp)
        : QLabel(parent), onMouseUp_(std::move(onMouseUp)) {}

    void setBorder(const QColor& colour) {
        border_ = colour;
        update();
    }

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
    // A style may draw a plain box in any colour it likes, or none at all:
    // the border is drawn over whatever it drew.
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QPen(border_, 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (!marked_)
            return;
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
    QColor border_;
    bool marked_ = false;
};

namespace {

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

    setAutoFillBackground(true);
    setFont(pixelFont(CellFamilies, 16, false));

    setGeometry(72, 91, 329, 273);
    setFixedSize(329, 273);

    buildLabels();
    buildKeypad();
    // The guide lines only mark digit groups for the eye.
    guides_ = {new GuideLine(this, "Line1", 247), new GuideLine(this, "Line2", 271)};
    for (QWidget* guide : guides_)
        HideFromAssistiveTechnology(guide);
    applyTheme();

    // The scroll bar only holds the focus, so that no key ever has it; all of
    // it but one column lies outside the window.
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll"));
    vScroll_->setGeometry(328, 264, 8, 18);
    vScroll_->setFocus();
    vScroll_->setAccessibleName(QStringLiteral("Current line"));
    vScroll_->setAccessibleDescription(
        QStringLiteral("Type an expression; Enter stores it and adds it to the total"));
    notice_ = new SpokenNotice(this);
    tell(TakeReadings(state_, ""), {}, {Heard::Told, Act::Load});

    qApp->installEventFilter(this);
}

Window::~Window() {
    runIdleTask();
    qApp->removeEventFilter(this);
}

static QEvent::Type IdleEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The toolkit posts a repaint below the normal priority, and events of one
// priority are taken in the order posted: an event posted at that priority
// after the change has asked for its repaint is taken once the window has
// drawn it. (A zero timer would run before the repaint, and the Enter would
// reach the screen only after the file was written.)
void Window::whenIdle(std::function<void()> task) {
    const bool waiting = static_cast<bool>(idleTask_);
    idleTask_ = std::move(task);
    if (!waiting)
        QCoreApplication::postEvent(this, new QEvent(IdleEvent()), Qt::LowEventPriority);
}

void Window::customEvent(QEvent* event) {
    if (event->type() == IdleEvent()) {
        runIdleTask();
        return;
    }
    QWidget::customEvent(event);
}

void Window::runIdleTask() {
    if (auto task = std::exchange(idleTask_, nullptr))
        task();
}

void Window::buildLabels() {
    const QFont answerFont = pixelFont(CellFamilies, 13, true);

    auto make = [this](const char* name, int row, QRect rect, Qt::Alignment align,
                       const QFont& font, Label which) {
        auto* label = new TapeLabel(this, [this, which, row] {
            dispatch([this, which, row] { OnMouseUp(state_, which, row, ops_); }, Input{});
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
        label->setAutoFillBackground(true);
        return label;
    };

    for (int r = 0; r < ViewRows; ++r) {
        eqaWin_[r] = make("EqaWin", r, QRect(8, 8 + 16 * r, 177, 17), Qt::AlignLeft, answerFont,
                          Label::EqaWin);
        ansWin_[r] = make("AnsWin", r, QRect(184, 8 + 16 * r, 137, 17), Qt::AlignRight, answerFont,
                          Label::AnsWin);
        // The expression label reads the whole row, amount included.
        HideFromAssistiveTechnology(ansWin_[r]);
    }
    totalWin0_ = make("TotalWin0", -1, QRect(8, 120, 177, 17), Qt::AlignRight,
                      pixelFont(CellFamilies, 16, true), Label::TotalWin0);
    totalWin0_->setText(QString::fromStdString(CaptionTotal));
    // The total field says which total it shows.
    HideFromAssistiveTechnology(totalWin0_);
    totalWin_ =
        make("TotalWin", -1, QRect(184, 120, 137, 17), Qt::AlignRight, answerFont, Label::TotalWin);
}

// The colours follow the desktop's theme, read from the application's
// palette each time, since the window's own palette holds the colours it
// chose the last time.
void Window::applyTheme() {
    const TapeColours c = ColoursFor(QApplication::palette());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c.window);
    pal.setColor(QPalette::WindowText, c.text);
    pal.setColor(QPalette::Button, c.key);
    pal.setColor(QPalette::ButtonText, c.keyText);
    setPalette(pal);

    auto paint = [&c](TapeLabel* label, const QColor& back, const QColor& text) {
        QPalette labelPal = label->palette();
        labelPal.setColor(QPalette::Window, back);
        labelPal.setColor(QPalette::WindowText, text);
        label->setPalette(labelPal);
        label->setBorder(c.border);
    };
    for (int r = 0; r < ViewRows; ++r) {
        const QColor back = r % 2 == 0 ? c.evenRow : c.oddRow;
        paint(eqaWin_[r], back, c.rowText);
        paint(ansWin_[r], back, c.rowText);
    }
    paint(totalWin0_, c.window, c.text);
    paint(totalWin_, c.window, c.text);
    if (caption_ != nullptr)
        caption_->update();
    for (QWidget* guide : guides_) {
        QPalette guidePal = guide->palette();
        guidePal.setColor(QPalette::Highlight, c.guide);
        guide->setPalette(guidePal);
    }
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
            dispatch([this, which, index] { OnClick(state_, which, index, ops_); },
                     clickInput(which));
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

QRect Window::spokenRect() const {
    const int row = CurrentRow(state_);
    if (row < 0 || row >= ViewRows)
        return QRect(vScroll_->mapToGlobal(QPoint(0, 0)), vScroll_->size());
    const QRect cells = eqaWin_[row]->geometry().united(ansWin_[row]->geometry());
    return QRect(mapToGlobal(cells.topLeft()), cells.size());
}

// What the tape was before it loaded is nothing to announce: the focus just
// reads the current line.
void Window::load() {
    dispatch([this] { OnLoad(state_, ops_); }, {Heard::Told, Act::Load});
}

Window::Input Window::keyInput(int code, int modifiers, int c) {
    // A chord is a command of its own, which no text field has.
    if ((modifiers & (Mod::Ctrl | Mod::Alt)) != 0)
        return {};
    switch (code) {
    case Vk::PageUp:
    case Vk::PageDown:
    case Vk::Up:
    case Vk::Down:
        return {Heard::LineMove};
    case Vk::Left:
    case Vk::Right:
        return {Heard::CharMove};
    case Vk::Delete:
    case Vk::Backspace:
        return {Heard::Erase};
    case Vk::Enter:
        return {Heard::Stored};
    case Vk::Escape:
        return {Heard::Told, Act::Clear};
    case Vk::Home:
    case Vk::End:
        return {Heard::Told, Act::Go};
    default:
        break;
    }
    if (c == 'S' || c == 's')
        return {Heard::Told, Act::Readback};
    if (IsLineCharacter(c) || IsOperatorKey(c) || c == ',' || c == '%')
        return {Heard::Typing};
    return {};
}

Window::Input Window::clickInput(Button button) {
    switch (button) {
    case Button::BtnAc:
        return {Heard::Told, Act::Clear};
    case Button::BtnCk:
        return {Heard::Told, Act::Readback};
    case Button::BtnHome:
        return {Heard::Told, Act::Go};
    default:
        return {};
    }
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

template <class Call> void Window::dispatch(Call&& call, Input input) {
    if (closing_)
        return;
    // What a box left to say is old news once the user does something else.
    if (!replaying_)
        pending_.clear();
    const Readings before = TakeReadings(state_, spokenLine_.toStdString());
    // A readback pumps events, so inputs nest; each keeps what happened to it.
    const Happened outer = std::exchange(happened_, Happened{});
    ++depth_;
    call();
    --depth_;
    const Happened happened = std::exchange(happened_, outer);
    if (!closing_)
        tell(before, happened, input);
    if (depth_ == 0 && closing_)
        emit finished();
    else if (depth_ == 0)
        replayKeysAfterAnswer();
}

void Window::replayKeysAfterAnswer() {
    replaying_ = true;
    while (!keysAfterAnswer_.empty() && !closing_) {
        const TypedKey key = keysAfterAnswer_.front();
        keysAfterAnswer_.erase(keysAfterAnswer_.begin());
        keyPressed(key.key, key.text, key.held);
    }
    replaying_ = false;
}

namespace {

// Names are set only when they change, so that no change event goes out for
// a control that still reads the same.
void setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// A text change as characters taken out at one place and others put in at
// one place, no earlier.
struct TextChange {
    qsizetype at = 0;
    QString removed;
    qsizetype insertAt = 0;
    QString inserted;
};

// The one span in which two texts differ.
TextChange spanChange(const QString& old, const QString& now) {
    qsizetype head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    return {head, old.mid(head, old.size() - head - tail), head,
            now.mid(head, now.size() - head - tail)};
}

// Backspace and Delete as a text field reports them: the characters erased
// go, and nothing else does, though words may come in after them (those that
// say a stored line is being edited). A screen reader says every text taken
// out after these keys, so any other change would be heard as erased.
std::optional<TextChange> erasure(const QString& old, const QString& now) {
    qsizetype head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    for (qsizetype n = 1; head + n <= old.size(); ++n) {
        const TextChange after = spanChange(old.left(head) + old.mid(head + n), now);
        if (after.removed.isEmpty())
            return TextChange{head, old.mid(head, n), after.at, after.inserted};
    }
    return std::nullopt;
}

void sendRemoval(QObject* object, qsizetype at, const QString& text) {
    QAccessibleTextRemoveEvent event(object, static_cast<int>(at), text);
    QAccessible::updateAccessibility(&event);
}

void sendInsertion(QObject* object, qsizetype at, const QString& text) {
    QAccessibleTextInsertEvent event(object, static_cast<int>(at), text);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// The change a screen reader takes for no key's doing: what differs, without
// the rest of the text around it.
void Window::sendChange(const QString& old, const QString& now) {
    const TextChange change = spanChange(old, now);
    if (!change.removed.isEmpty())
        sendRemoval(vScroll_, change.at, change.removed);
    if (!change.inserted.isEmpty())
        sendInsertion(vScroll_, change.insertAt, change.inserted);
}

void Window::sendCaret() {
    QAccessibleTextCursorEvent caret(vScroll_, spokenCaret_);
    QAccessible::updateAccessibility(&caret);
    sentCaret_ = spokenCaret_;
}

// After the events already queued, so that the screen reader has read the
// focus before the notice.
void Window::sayPendingSoon() {
    if (pending_.isEmpty())
        return;
    QTimer::singleShot(0, this, [this] {
        if (!pending_.isEmpty())
            notice_->say(std::exchange(pending_, QString()) + QStringLiteral(". ") + spokenLine_);
    });
}

void Window::updateNames(bool stillEditing) {
    for (int r = 0; r < ViewRows; ++r)
        setName(eqaWin_[r], QString::fromStdString(RowReading(state_, r, stillEditing)));
    setName(totalWin_, QString::fromStdString(TotalReading(state_)));
    if (auto* speak = findChild<QPushButton*>(QStringLiteral("BtnCk"))) {
        const KeyWords words = KeyWordsFor(speak->objectName(), state_.SubMode != 0);
        setName(speak, words.name);
        if (speak->accessibleDescription() != words.description)
            speak->setAccessibleDescription(words.description);
    }
}

void Window::tell(const Readings& before, Happened happened, Input input) {
    happened.cleared = input.act == Act::Clear && TapeCleared(before, state_);
    // Backspace back to the stored text keeps the words that say the line is
    // being edited, so that the text loses only the character erased.
    const bool stillEditing = input.heard == Heard::Erase && markedLine_ == state_.CurLine &&
                              SameStoredLine(before, state_);
    const std::string current = CurrentLineReading(state_, stillEditing);
    markedLine_ = EditingStoredLine(state_) || stillEditing ? state_.CurLine : -1;
    updateNames(stillEditing);

    std::string words;
    if (input.act != Act::Load)
        words = Announcement(before, state_, HappenedWords(happened), current);
    // Home and End say where they went, even when it is where the user was.
    if (words.empty() && input.act == Act::Go)
        words = current;

    const QString old = spokenLine_;
    spokenLine_ = QString::fromStdString(current);
    spokenCaret_ = CurrentLineCaret(state_);
    if (!QAccessible::isActive())
        return;
    const QString said = QString::fromStdString(words);
    const bool caretMoved = spokenCaret_ != sentCaret_;

    if (happened.boxShown) {
        // The box had the keyboard; the screen reader reads the focus anew
        // when the window has it back, and what happened is told after that.
        // A change sent now would be read as typed by the key that answered
        // the box. The current line is said as it stands then; when nothing
        // else happened, the screen reader's own reading of the focus is all.
        pending_ = said.left(said.size() - spokenLine_.size());
        if (pending_.endsWith(QStringLiteral(". ")))
            pending_.chop(2);
        if (isActiveWindow())
            sayPendingSoon();
        return;
    }
    if (said.isEmpty()) {
        if (caretMoved)
            sendCaret();
        return;
    }

    // Words before the current line: the line left, the total, a refusal.
    const bool prefixed = said.size() != spokenLine_.size();
    const std::optional<TextChange> erased =
        input.heard == Heard::Erase ? erasure(old, spokenLine_) : std::nullopt;
    bool byItself = false;
    switch (input.heard) {
    case Heard::Typing:
    case Heard::CharMove:
        byItself = !prefixed;
        break;
    case Heard::Stored:
        byItself = true;
        break;
    case Heard::LineMove:
        // A screen reader ignores a caret that stays where it was.
        byItself = !prefixed && caretMoved;
        break;
    case Heard::Erase:
        byItself = !prefixed && erased.has_value();
        break;
    case Heard::Told:
        // The readback is heard in its own voice.
        if (input.act == Act::Readback && !happened.refused) {
            sendChange(old, spokenLine_);
            return;
        }
        break;
    }
    if (!byItself) {
        // Told without a caret move, which a screen reader would read over
        // the notice.
        sendChange(old, spokenLine_);
        notice_->say(said);
        return;
    }
    if (erased) {
        sendRemoval(vScroll_, erased->at, erased->removed);
        if (!erased->inserted.isEmpty())
            sendInsertion(vScroll_, erased->insertAt, erased->inserted);
    } else {
        // The whole text is replaced, which a screen reader reads after Enter.
        // What comes before the current line goes again at once: it has been
        // heard, and the focus goes on reading the current line alone.
        QAccessibleTextUpdateEvent update(vScroll_, 0, old, said);
        QAccessible::updateAccessibility(&update);
        if (prefixed)
            sendRemoval(vScroll_, 0, said.left(said.size() - spokenLine_.size()));
    }
    sendCaret();
}

// The window's own title bar above the client area, which keeps its size and
// everything in it its place: the toolkit's title bar goes, and the window
// opens again without it.
void Window::useOwnCaption() {
    if (caption_ != nullptr || closing_)
        return;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow())
            widget->move(widget->pos() + QPoint(0, CaptionBar::Height));
    }
    caption_ = new CaptionBar(this);
    caption_->setGeometry(0, 0, width(), CaptionBar::Height);
    caption_->show();
    setFixedSize(width(), height() + CaptionBar::Height);
    // The title bar's own buttons are on the bar now; a frameless window
    // with any of their hints would get its frame back.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The toolkit keeps the title bar of a window that is only hidden: the
    // window is made anew.
    windowHandle()->destroy();
    show();
    vScroll_->setFocus();
}

// Every key meant for this window comes here before any control sees it, and
// none goes further: the keys and the scroll bar never act on a key.
bool Window::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Once the focus is back (and read), what happened while a box had the
    // keyboard is told; the screen reader reads the focus first.
    if (watched == this && type == QEvent::WindowActivate)
        sayPendingSoon();
    // A theme changed while the window is open (KDE and qt6ct switch it
    // live) repaints it in the new colours. The application hears of every
    // change of its palette; the window itself only of the roles it left to
    // the theme.
    if (type == QEvent::ApplicationPaletteChange && watched == qApp) {
        applyTheme();
        return false;
    }
    // Where the toolkit draws the title bar it puts a maximize button on it
    // whatever the window asks; it is known once the window is first shown.
    if (type == QEvent::Expose && watched == windowHandle() && !captionChecked_) {
        captionChecked_ = true;
        if (ToolkitDrawsTitleBar(windowHandle()))
            QTimer::singleShot(0, this, &Window::useOwnCaption);
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    QWidget* target = static_cast<QWidget*>(watched)->window();
    const bool ourBox = target != this && target->parentWidget() == this;
    if (ourBox && watched == target && (type == QEvent::Show || type == QEvent::Hide)) {
        if (type == QEvent::Hide) {
            sinceAnswer_.start();
            answerTime_ = boxInputTime_;
            pressesSinceAnswer_ = 0;
        }
        boxInputTime_ = 0;
        return false;
    }
    if (ourBox && (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                   type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease))
        boxInputTime_ = static_cast<QInputEvent*>(event)->timestamp();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (target != this && !ourBox)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat() && key->nativeScanCode() != 0) {
        if (type == QEvent::KeyPress) {
            held_.insert(key->nativeScanCode());
            ++pressesSinceAnswer_;
        } else if (held_.erase(key->nativeScanCode()) == 0 && target == this &&
                   pressLostAfterAnswer(key->timestamp())) {
            // The release of a key whose press never came: the press went to
            // the question box after it was gone (below).
            keysAfterAnswer_.push_back({key->key(), key->text(), key->modifiers()});
            if (depth_ == 0)
                replayKeysAfterAnswer();
            return true;
        }
    }
    if (target != this) {
        // A key typed right after the one that answered a question can still
        // reach the answered box: on native Wayland the desktop sends it to
        // the box for as long as the box is there, and both may come in one
        // read. It was meant for the calculator, and goes to it once the
        // operation that asked is over.
        if (type == QEvent::KeyPress && !target->isVisible()) {
            keysAfterAnswer_.push_back({key->key(), key->text(), key->modifiers()});
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyPress)
        keyPressed(key->key(), key->text(), key->modifiers());
    return true;
}

// On native Wayland the desktop may send a key's press to the question box
// in the moment after the program has taken the box down and before the
// desktop has heard of it; the toolkit drops such a press, and only the
// release comes to the window. Right after an answer, with nothing else typed
// since, that release stands for the press that was lost, in its place.
// The time between the two is the desktop's, from the events' own stamps
// where both have one: a window that a busy machine kept waiting takes the
// events late, but they were typed as close together as they were.
bool Window::pressLostAfterAnswer(quint64 releaseTime) const {
    if (!sinceAnswer_.isValid() || pressesSinceAnswer_ != 0)
        return false;
    if (answerTime_ != 0 && releaseTime != 0)
        return releaseTime >= answerTime_ && releaseTime - answerTime_ < LostPressWindowMs;
    return sinceAnswer_.elapsed() < LostPressWindowMs;
}

void Window::keyPressed(int key, const QString& text, Qt::KeyboardModifiers held) {
    const int code = virtualKey(key);
    const int modifiers = modifierBits(held);
    const int c = typedChar(key, text, modifiers);
    if (code == 0 && c == 0)
        return;
    dispatch([this, code, modifiers, c] { OnKeyStroke(state_, code, modifiers, c, ops_); },
             keyInput(code, modifiers, c));
}

// Nothing is saved on close. A readback that is pumping events when the
// window goes is asked to stop and draws nothing more; the program ends once
// it has returned.
void Window::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closing_)
        return;
    closing_ = true;
    runIdleTask();
    if (state_.Speaking != FlagClear)
        state_.StopSpeech = FlagSet;
    if (depth_ == 0)
        emit finished();
}
