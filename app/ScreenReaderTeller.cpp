#include "app/ScreenReaderTeller.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "app/Accessible.h"
#include "app/TapeWidgets.h"

Heard HeardOfKey(int code, int modifiers, int character) {
    // A chord is a command of its own, which no text field has.
    if ((modifiers & (Mod::Ctrl | Mod::Alt)) != 0)
        return Heard::Chord;
    switch (code) {
    case Vk::PageUp:
    case Vk::PageDown:
    case Vk::Up:
    case Vk::Down:
        return Heard::LineMove;
    case Vk::Left:
    case Vk::Right:
        return Heard::CharMove;
    case Vk::Delete:
    case Vk::Backspace:
        return Heard::Erase;
    case Vk::Enter:
        return Heard::Stored;
    default:
        return character != 0 ? Heard::Typing : Heard::Told;
    }
}

namespace {

// The calculator did with a key what a text field does with it.
bool asATextField(Heard key, Command ran) {
    switch (key) {
    case Heard::Typing:
        return ran == Command::KeyChar || ran == Command::KeyOperator ||
               ran == Command::ChainOperator || ran == Command::KeyPercent;
    case Heard::Stored:
        return ran == Command::LineDown;
    case Heard::LineMove:
        return ran == Command::LineUp || ran == Command::LineDown || ran == Command::PageScroll;
    case Heard::CharMove:
        return ran == Command::CursorLeft || ran == Command::CursorRight;
    case Heard::Erase:
        return ran == Command::Backspace || ran == Command::DeleteKey;
    case Heard::Told:
    case Heard::Chord:
        return false;
    }
    return false;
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

void addChange(std::vector<FocusEvent>& events, const TextChange& change) {
    if (!change.removed.isEmpty())
        events.push_back(
            {FocusEvent::Kind::Removed, static_cast<int>(change.at), change.removed, {}});
    if (!change.inserted.isEmpty())
        events.push_back(
            {FocusEvent::Kind::Inserted, static_cast<int>(change.insertAt), change.inserted, {}});
}

// Whether the screen reader hears by itself what the input did, from the
// change alone. `prefixed`: words come before the current line (the line
// left, the total, a refusal).
bool heardByItself(const Hearing& h, bool prefixed, bool erased) {
    switch (h.heard) {
    case Heard::Typing:
    case Heard::CharMove:
        return !prefixed;
    case Heard::Stored:
        return true;
    case Heard::LineMove:
        // A screen reader ignores a caret that stays where it was.
        return !prefixed && h.caretMoved;
    case Heard::Erase:
        return !prefixed && erased;
    case Heard::Told:
    case Heard::Chord:
        return false;
    }
    return false;
}

} // namespace

Heard HeardFor(Heard key, Command ran) {
    if (key == Heard::Chord)
        return key;
    return ran == Command::None || asATextField(key, ran) ? key : Heard::Told;
}

Telling ChooseTelling(const Hearing& h) {
    Telling telling;
    const QString before = h.said.left(h.said.size() - h.now.size());
    if (h.boxShown) {
        // The box had the keyboard; the screen reader reads the focus anew
        // when the window has it back, and what happened is told after that.
        // A change sent now would be read as typed by the key that answered
        // the box. The current line is said as it stands then; when nothing
        // else happened, the screen reader's own reading of the focus is all.
        QString pending = before;
        if (pending.endsWith(QStringLiteral(". ")))
            pending.chop(2);
        telling.pending = pending;
        return telling;
    }
    auto caret = [&] { telling.events.push_back({FocusEvent::Kind::Caret, h.caret, {}, {}}); };
    if (h.said.isEmpty()) {
        if (h.caretMoved)
            caret();
        return telling;
    }
    const bool prefixed = h.said.size() != h.now.size();
    const std::optional<TextChange> erased =
        h.heard == Heard::Erase ? erasure(h.old, h.now) : std::nullopt;
    if (!heardByItself(h, prefixed, erased.has_value())) {
        // Told without a caret move, which a screen reader would read over
        // the notice; the readback is heard in its own voice.
        if (h.heard != Heard::Chord && h.heard != Heard::Erase)
            addChange(telling.events, spanChange(h.old, h.now));
        telling.notice = h.said;
        return telling;
    }
    if (erased) {
        addChange(telling.events, *erased);
    } else {
        // The whole text is replaced, which a screen reader reads after Enter.
        // What comes before the current line goes again at once: it has been
        // heard, and the focus goes on reading the current line alone.
        telling.events.push_back({FocusEvent::Kind::Replaced, 0, h.said, h.old});
        if (prefixed)
            telling.events.push_back({FocusEvent::Kind::Removed, 0, before, {}});
    }
    caret();
    return telling;
}

ScreenReaderTeller::ScreenReaderTeller(QWidget* window, QWidget* focus, const TapeView& tape,
                                       QPushButton* speak)
    : window_(window), focus_(focus), tape_(tape), speak_(speak),
      notice_(new SpokenNotice(window)) {}

Readings ScreenReaderTeller::readingsBefore(const State& s) const {
    return TakeReadings(s, spokenLine_.toStdString());
}

void ScreenReaderTeller::tell(const State& s, const Readings& before, Happened happened,
                              Heard heard, Command ran) {
    AddWhatTheStateShows(happened, before, s, ran, heard == Heard::LineMove);
    // Backspace back to the stored text keeps the words that say the line is
    // being edited, so that the text loses only the character erased.
    const bool stillEditing =
        heard == Heard::Erase && markedLine_ == s.CurLine && SameStoredLine(before, s);
    // As the window opens, the focus says how much the tape holds first.
    const std::string current =
        ran == Command::LoadState ? StartReading(s) : CurrentLineReading(s, stillEditing);
    markedLine_ = EditingStoredLine(s) || stillEditing ? s.CurLine : -1;
    updateNames(s, stillEditing);

    // What the tape was before it loaded is nothing to announce: the focus
    // just reads the current line.
    std::string words;
    if (ran != Command::LoadState)
        words = Announcement(before, s, HappenedWords(happened), current, ran);
    // Home and End say where they went, even when it is where the user was.
    if (words.empty() && (ran == Command::GoHome || ran == Command::GoEnd))
        words = current;

    Hearing h;
    h.old = spokenLine_;
    spokenLine_ = QString::fromStdString(current);
    spokenCaret_ = CurrentLineCaret(s) + static_cast<int>(current.size()) -
                   static_cast<int>(CurrentLineReading(s, stillEditing).size());
    if (!QAccessible::isActive())
        return;
    h.now = spokenLine_;
    h.said = QString::fromStdString(words);
    h.caret = spokenCaret_;
    h.caretMoved = spokenCaret_ != sentCaret_;
    h.heard = heard;
    h.boxShown = happened.boxShown;
    const Telling telling = ChooseTelling(h);
    for (const FocusEvent& event : telling.events)
        send(event);
    if (!telling.notice.isEmpty())
        notice_->say(telling.notice);
    if (telling.pending) {
        pending_ = *telling.pending;
        if (window_->isActiveWindow())
            sayPendingSoon();
    }
}

void ScreenReaderTeller::follow(const State& s) {
    const QString now = QString::fromStdString(CurrentLineReading(s));
    if (now == spokenLine_)
        return;
    updateNames(s, false);
    const QString old = std::exchange(spokenLine_, now);
    spokenCaret_ = CurrentLineCaret(s);
    // The text changes without a caret move, which a screen reader would read
    // over the voice.
    if (QAccessible::isActive())
        send({FocusEvent::Kind::Replaced, 0, now, old});
}

void ScreenReaderTeller::send(const FocusEvent& event) {
    switch (event.kind) {
    case FocusEvent::Kind::Removed: {
        QAccessibleTextRemoveEvent removed(focus_, event.at, event.text);
        QAccessible::updateAccessibility(&removed);
        break;
    }
    case FocusEvent::Kind::Inserted: {
        QAccessibleTextInsertEvent inserted(focus_, event.at, event.text);
        QAccessible::updateAccessibility(&inserted);
        break;
    }
    case FocusEvent::Kind::Replaced: {
        QAccessibleTextUpdateEvent update(focus_, event.at, event.old, event.text);
        QAccessible::updateAccessibility(&update);
        break;
    }
    case FocusEvent::Kind::Caret: {
        QAccessibleTextCursorEvent caret(focus_, event.at);
        QAccessible::updateAccessibility(&caret);
        sentCaret_ = event.at;
        break;
    }
    }
}

void ScreenReaderTeller::sayPendingSoon() {
    if (pending_.isEmpty())
        return;
    QTimer::singleShot(0, window_, [this] {
        if (!pending_.isEmpty())
            notice_->say(std::exchange(pending_, QString()) + QStringLiteral(". ") + spokenLine_);
    });
}

namespace {

// Names are set only when they change, so that no change event goes out for
// a control that still reads the same.
void setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

void ScreenReaderTeller::updateNames(const State& s, bool stillEditing) {
    for (int r = 0; r < ViewRows; ++r)
        setName(tape_.label(Label::EqaWin, r),
                QString::fromStdString(RowReading(s, r, stillEditing)));
    setName(tape_.label(Label::TotalWin, 0), QString::fromStdString(TotalReading(s)));
    // Read only when asked for (Where Am I): a change of it raises no event,
    // which a screen reader would read out after every key.
    description_ = QString::fromStdString(TotalsReading(s)) + QStringLiteral(". ") +
                   QCoreApplication::translate(
                       "Window", "Type an expression; Enter stores it and adds it to the total");
    const KeyWords words = KeyWordsFor(speak_->objectName(), s.SubMode != 0);
    setName(speak_, words.name);
    if (speak_->accessibleDescription() != words.description)
        speak_->setAccessibleDescription(words.description);
}
