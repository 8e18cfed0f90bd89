/*
 * Answers what assistive technology asks about the window, through interfaces that Qt gets from
 * factory() once InstallAccessibleFactory() has put it in place. The factory looks at an object
 * and picks an interface for the window, its focus sink, a notice or a menu entry with keys, or
 * returns null to leave it to the toolkit. The interfaces keep no copies: the child list, the
 * current line and a menu entry's words are read from the live objects when asked for. The words
 * for the calculator's keys take a separate path, through KeyWordsFor(), by control name.
 */
#include "app/Accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace {

// The setter and the getter of the mark below share this name; a dynamic property needs no field
// in the widget's class.
const char* const HiddenProperty = "pennyrowHiddenFromAt";

// Name and description hold the untranslated source text; KeyWordsFor() translates them when
// asked, so they follow the translator installed at that moment. The control name is matched as it
// stands.
struct KeyEntry {
    const char* control;
    const char* name;
    const char* description;
};

// The context given to QT_TRANSLATE_NOOP must be the one KeyWordsFor() passes to translate(), or
// the lookup falls back to the source text. The digits and BtnCk have no entry here, because
// KeyWordsFor() makes up their words itself.
const KeyEntry Keys[] = {
    {"BtnAc", QT_TRANSLATE_NOOP("Accessible", "Clear tape"),
     QT_TRANSLATE_NOOP(
         "Accessible",
         "Clears the tape; in subtotal mode leaves it; during reading stops it. Key: Escape")},
    {"BtnRec", QT_TRANSLATE_NOOP("Accessible", "Record tape"),
     QT_TRANSLATE_NOOP("Accessible", "Saves the tape. Key: R")},
    {"BtnTax", QT_TRANSLATE_NOOP("Accessible", "Tax"),
     QT_TRANSLATE_NOOP("Accessible", "Adds the tax on the total as a new line. Key: X or Z")},
    {"BtnIns", QT_TRANSLATE_NOOP("Accessible", "Insert line"),
     QT_TRANSLATE_NOOP("Accessible", "Inserts a character space, or opens a blank line. Keys: "
                                     "Insert; Ctrl+Enter opens the line "
                                     "wherever the cursor stands")},
    {"BtnDel", QT_TRANSLATE_NOOP("Accessible", "Delete"),
     QT_TRANSLATE_NOOP("Accessible",
                       "Deletes the character at the cursor, or an emptied line. Key: Delete")},
    {"BtnLeft", QT_TRANSLATE_NOOP("Accessible", "Cursor left"),
     QT_TRANSLATE_NOOP("Accessible", "Moves the cursor one character left. Key: Left arrow")},
    {"BtnRight", QT_TRANSLATE_NOOP("Accessible", "Cursor right"),
     QT_TRANSLATE_NOOP("Accessible", "Moves the cursor one character right. Key: Right arrow")},
    {"BtnUp", QT_TRANSLATE_NOOP("Accessible", "Line up"),
     QT_TRANSLATE_NOOP("Accessible", "Stores the line and moves up one line. Key: Up arrow")},
    {"BtnDown", QT_TRANSLATE_NOOP("Accessible", "Line down"),
     QT_TRANSLATE_NOOP("Accessible",
                       "Stores the line and moves down one line. Key: Down arrow or Enter")},
    {"BtnHome", QT_TRANSLATE_NOOP("Accessible", "Home or end"),
     QT_TRANSLATE_NOOP(
         "Accessible",
         "Goes to the first line, or from the first line to the end of the tape. Keys: Home, End")},
    {"BtnNum46", QT_TRANSLATE_NOOP("Accessible", "Point"),
     QT_TRANSLATE_NOOP("Accessible", "Types a decimal point. Key: period or comma")},
    {"BtnOp43", QT_TRANSLATE_NOOP("Accessible", "Plus"),
     QT_TRANSLATE_NOOP("Accessible", "Types plus. Key: +")},
    {"BtnOp45", QT_TRANSLATE_NOOP("Accessible", "Minus"),
     QT_TRANSLATE_NOOP("Accessible", "Types minus. Key: -")},
    {"BtnOp42", QT_TRANSLATE_NOOP("Accessible", "Times"),
     QT_TRANSLATE_NOOP("Accessible", "Types times. Key: *")},
    {"BtnOp47", QT_TRANSLATE_NOOP("Accessible", "Divided by"),
     QT_TRANSLATE_NOOP("Accessible", "Types divided by. Key: /")},
};

// The window lists its children without the ones marked hidden, and is a
// window (a frame) rather than a plain pane.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // Counts the same list that child() and indexOfChild() use, so a marked widget leaves no gap
    // in the numbering.
    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = shown();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        // The cast gives null where the interface has no widget behind it. The list holds no
        // nulls, so that case yields -1, as a marked child does.
        return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Walks the filtered list, so a point over a marked widget finds another child lying there
        // or nothing. The point is in screen coordinates, as rect() is.
        for (QWidget* w : shown()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            if (iface != nullptr && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }

  private:
    // Built anew at each call, in the order of the window's children, so a child added, removed or
    // marked later counts from the next question on. An index is good only until then.
    QList<QWidget*> shown() const {
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // A child that is a window itself, such as a dialog or a menu, is left out: it is a
            // top-level window of its own, not a part of this one's content.
            if (w != nullptr && !w->isWindow() && !IsHiddenFromAssistiveTechnology(w))
                list << w;
        }
        return list;
    }
};

// The scroll bar that holds the focus presents itself as the current line:
// a one-line text, read-only to assistive technology, whose text is what the
// last input changed and ends with the current line, with the caret where
// the edit line's cursor stands.
class FocusSinkAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit FocusSinkAccessible(QWidget* bar)
        : QAccessibleWidget(bar, QAccessible::EditableText) {}

    // The cast matters: the text interface is the second base and lies at another address than the
    // object's start, and through a void pointer the caller could not adjust for that.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The value and the description come from the window. The name, and the description where the
    // window is no source, fall through to what was set on the widget in MakeFocusSink().
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value)
            return spoken();
        const SpokenLineSource* source = owner();
        if (which == QAccessible::Description && source != nullptr)
            return source->spokenDescription();
        return QAccessibleWidget::text(which);
    }
    // The scroll bar itself sits at the window's edge; what it stands for is
    // the current row.
    QRect rect() const override {
        const SpokenLineSource* source = owner();
        return source != nullptr ? source->spokenRect() : QAccessibleWidget::rect();
    }
    QAccessible::State state() const override {
        // It takes the focus from code only, yet it is where keys go.
        QAccessible::State st = QAccessibleWidget::state();
        st.focusable = true;
        st.editable = true;
        return st;
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    // Requests to select or to move the caret are dropped: the text is made up on demand from the
    // window's state, and selection() reports an empty range throughout.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override {
        const SpokenLineSource* source = owner();
        // Without a source the spoken text is empty, and 0 is its only position.
        return source != nullptr ? source->spokenCaret() : 0;
    }
    void setCursorPosition(int) override {}
    // Out-of-range offsets are pulled in rather than refused. For a text of 7 characters, (3, -1)
    // becomes 3 to 7 and gives the last four; (9, 5) becomes 5 to 5 and gives an empty string.
    QString text(int startOffset, int endOffset) const override {
        const QString all = spoken();
        if (endOffset < 0 || endOffset > all.size())
            endOffset = static_cast<int>(all.size());
        // The end is settled first because it is the upper bound for the start; that also keeps
        // the length passed to mid() from going negative.
        startOffset = qBound(0, startOffset, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    // The text is one line: a screen reader asking for the line at the caret
    // gets all of it, and there is none before or after.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        // Smaller units, such as characters and words, go to the toolkit's own implementation,
        // which works them out from text() and characterCount().
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary &&
            type != QAccessible::NoBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        const QString all = spoken();
        *startOffset = 0;
        *endOffset = static_cast<int>(all.size());
        return all;
    }
    // For the line units the answer is an empty range at 0, the start of the only line.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary &&
            type != QAccessible::NoBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        *startOffset = *endOffset = 0;
        return QString();
    }
    // The counterpart of textBeforeOffset(): the empty range lies at the end of the text, so that
    // stepping forward by lines stops there.
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary &&
            type != QAccessible::NoBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        *startOffset = *endOffset = static_cast<int>(spoken().size());
        return QString();
    }
    int characterCount() const override { return static_cast<int>(spoken().size()); }
    // Positions within the line are not known here, so any character reports the whole row, and
    // offsetAtPoint() finds none.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One plain run over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

  private:
    // SpokenLineSource is no QObject, so qobject_cast cannot find it; dynamic_cast goes across
    // from the widget to the window's other base. The result is null where the window does not
    // provide the interface, and callers must allow for that.
    const SpokenLineSource* owner() const {
        return dynamic_cast<const SpokenLineSource*>(widget()->window());
    }
    QString spoken() const {
        const SpokenLineSource* source = owner();
        return source != nullptr ? source->spokenLine() : QString();
    }
};

// An entry of a menu that shows its keys after a tab, where a menu shows a
// shortcut: a screen reader reads its words as its name and its keys as its
// key binding, where the toolkit would read the tab and the keys as part of
// the name. It is pressed as the toolkit's own entries are.
class KeyedMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    KeyedMenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    // The menu and the action can be destroyed while a client still holds this interface; the
    // guarded pointers then turn null, and the methods that read both check this first.
    bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    // An entry is a leaf: factory() leaves actions that open a submenu to the toolkit.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text which) const override {
        if (!isValid())
            return QString();
        // For "Copy\tCtrl+C" the name is "Copy" and the accelerator "Ctrl+C". Only the first tab
        // divides; any later one stays in the accelerator.
        const QString text = action_->text();
        if (which == QAccessible::Name)
            return text.section(QLatin1Char('\t'), 0, 0);
        if (which == QAccessible::Accelerator)
            return text.section(QLatin1Char('\t'), 1);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return QRect();
        // The geometry is in the menu's own coordinates, while callers expect the screen's.
        const QRect place = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid())
            return st;
        st.focusable = true;
        st.selectable = true;
        st.disabled = !action_->isEnabled();
        st.invisible = !action_->isVisible() || !menu_->isVisible();
        // The entry itself never has the keyboard focus, so the menu's highlighted entry stands
        // for the focused one.
        if (menu_->activeAction() == action_) {
            st.focused = true;
            st.selected = true;
        }
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // The name is checked because a client may ask for any action; a disabled entry ignores
        // the press, as it would a click.
        if (name != pressAction() || !isValid() || !action_->isEnabled())
            return;
        // The menu is closed before the action's handlers run. Triggering comes last, so nothing
        // here is touched after handlers that may destroy the menu or the action.
        menu_->hide();
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction())
            return {};
        // The bridge joins them with ";" into the mnemonic, the menu path
        // and the shortcut, as a screen reader reads a key binding.
        return {QString(), QString(), text(QAccessible::Accelerator)};
    }

  private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// Qt may call this several times for one object, with its class name and then those of its base
// classes, so each case tests what it needs. Null passes the object on.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        auto* menu = qobject_cast<QMenu*>(action->parent());
        // Both the parent menu and the tab are needed: an entry without keys in its text reads
        // well enough through the toolkit.
        if (menu != nullptr && action->menu() == nullptr &&
            action->text().contains(QLatin1Char('\t')))
            return new KeyedMenuItemAccessible(menu, action);
        return nullptr;
    }
    // SpokenNotice declares no Q_OBJECT, so its class name is its base's and qobject_cast cannot
    // tell it apart; dynamic_cast can.
    if (auto* notice = dynamic_cast<SpokenNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (className == QLatin1String("Window") && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
        return new WindowAccessible(static_cast<QWidget*>(object));
    // The object name tells the focus sink from ordinary scroll bars and must match the one
    // MakeFocusSink() sets.
    if (className == QLatin1String("QScrollBar") &&
        object->objectName() == QLatin1String("VScroll"))
        return new FocusSinkAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Notice"));
    setGeometry(0, 0, 1, 1);
    // It covers one pixel of the window's corner while shown; clicks there go to what lies
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // An explicit hide keeps it from appearing along with its parent when the window is first
    // shown.
    hide();
}

// A screen reader reads a notification when it appears, not when its text
// changes, so each text comes with the notice shown anew.
void SpokenNotice::say(const QString& words) {
    hide();
    // The words are set while it is hidden, so they are already in place when it appears.
    setAccessibleName(words);
    show();
}

// Special cases come before the table: BtnCk, whose words depend on subMode, then the digits.
// subMode changes nothing for other controls.
KeyWords KeyWordsFor(const QString& controlName, bool subMode) {
    if (controlName == QLatin1String("BtnCk")) {
        if (subMode)
            return {QCoreApplication::translate("Accessible", "Speak subtotal"),
                    QCoreApplication::translate("Accessible",
                                                "Reads the subtotal range aloud. Key: S")};
        return {QCoreApplication::translate("Accessible", "Speak tape"),
                QCoreApplication::translate("Accessible",
                                            "Reads the tape aloud from the current line. Key: S")};
    }
    if (controlName.startsWith(QLatin1String("BtnNum")) &&
        controlName != QLatin1String("BtnNum46")) {
        // The number after the six letters of "BtnNum" is a character code: "BtnNum55" gives 55,
        // the character "7", and so "Types 7. Key: 7". Code 46 is the point, which takes its words
        // from the table.
        const QString digit = QString(QChar(controlName.mid(6).toInt()));
        return {digit, QCoreApplication::translate("Accessible", "Types %1. Key: %1").arg(digit)};
    }
    for (const KeyEntry& key : Keys) {
        if (controlName == QLatin1String(key.control))
            return {QCoreApplication::translate("Accessible", key.name),
                    QCoreApplication::translate("Accessible", key.description)};
    }
    return {};
}

void HideFromAssistiveTechnology(QWidget* widget) {
    widget->setProperty(HiddenProperty, true);
}

bool IsHiddenFromAssistiveTechnology(const QWidget* widget) {
    // A widget never marked has no such property; the invalid variant then reads as false, so
    // widgets are listed by default.
    return widget->property(HiddenProperty).toBool();
}

// Further calls do nothing. It belongs before the first question about the window, since Qt keeps
// an interface it has already made for an object.
void InstallAccessibleFactory() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

QScrollBar* MakeFocusSink(QWidget* window) {
    auto* sink = new QScrollBar(Qt::Vertical, window);
    // Named before the focus and the accessible name are set, as either may make Qt ask for the
    // interface, and factory() goes by this name.
    sink->setObjectName(QStringLiteral("VScroll"));
    sink->setGeometry(328, 264, 8, 18);
    sink->setFocus();
    sink->setAccessibleName(QCoreApplication::translate("Window", "Current line"));
    // Heard only where the window is no SpokenLineSource; otherwise text() puts the window's own
    // description in its place.
    sink->setAccessibleDescription(QCoreApplication::translate(
        "Window", "Type an expression; Enter stores it and adds it to the total"));
    return sink;
}
