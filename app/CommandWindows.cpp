/*
 * Builds the command menu, the keys window and the About box, each on its first showing, and keeps
 * them for the next. The menu and the list of keys are filled from the same table of entries,
 * group by group. An entry picked in the menu goes out through chosen_, while actOn takes the
 * three show commands and opens the widget asked for. The zoom is shared: setZoom refits what is
 * already built, and what is built later takes it from zoomedFont.
 */
#include "app/CommandWindows.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "app/BoxPlace.h"
#include "host/About.h"

namespace {

// Sets the order of the submenus and of the headings in the keys window; an entry whose group is
// not listed here appears in neither.
constexpr MenuGroup Groups[] = {MenuGroup::Tape, MenuGroup::Line, MenuGroup::Totals,
                                MenuGroup::File, MenuGroup::View, MenuGroup::Help};

QString words(const std::string& text) {
    return QString::fromStdString(text);
}

// What the table of commands does not hold: typing, and the mouse.
QString keysFootnote() {
    return QCoreApplication::translate(
        "CommandWindows",
        "Digits, the point (or a comma), + - * /, ( ) and space type into the current line. A "
        "click on a tape row copies its expression or its amount into the line, a click on the "
        "total copies the total, and a right-click on the window opens the menu of every "
        "command.");
}

QTreeWidget* keysTree(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QStringLiteral("KeysTable"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({QCoreApplication::translate("CommandWindows", "Command"),
                           QCoreApplication::translate("CommandWindows", "Keys")});
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    for (MenuGroup group : Groups) {
        auto* heading = new QTreeWidgetItem(tree, {words(MenuGroupWords(group))});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        // Takes effect only on an item already in a tree, as the constructor above has made it.
        heading->setFirstColumnSpanned(true);
        for (const MenuEntry& entry : MenuEntries())
            if (entry.group == group)
                new QTreeWidgetItem(heading, {words(MenuWords(entry)), words(KeysText(entry))});
    }
    tree->expandAll();
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return tree;
}

} // namespace

CommandWindows::CommandWindows(QWidget* window, std::function<void(const MenuEntry&)> chosen)
    : window_(window), chosen_(std::move(chosen)) {}

// The pointers turn null by themselves when the window, the Qt parent, is destroyed first, and
// deleting null does nothing. If the window lives on, the menu must go here, since its actions
// call back into this object.
CommandWindows::~CommandWindows() {
    delete keys_;
    delete about_;
    delete menu_;
}

// Starts from the application's font, not from a widget's scaled one, so zooms do not add up: 10
// points at 150 percent is 15, and at 200 percent after that 20, not 30. A font set in pixels
// reports a point size of -1 and is scaled in whole pixels, rounded down: 13 at 150 percent gives
// 19.
QFont CommandWindows::zoomedFont() const {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent_ / 100);
    else
        font.setPixelSize(font.pixelSize() * percent_ / 100);
    return font;
}

void CommandWindows::setZoom(int percent) {
    percent_ = percent;
    for (QWidget* w : {static_cast<QWidget*>(menu_), static_cast<QWidget*>(keys_),
                       static_cast<QWidget*>(about_)})
        if (w != nullptr)
            w->setFont(zoomedFont());
}

// One submenu for each group, each entry with its keys after a tab, where a
// menu shows a shortcut.
void CommandWindows::buildMenu() {
    menu_ = new QMenu(window_);
    menu_->setObjectName(QStringLiteral("CommandMenu"));
    menu_->setTitle(QCoreApplication::translate("CommandWindows", "Commands"));
    // What a screen reader names the menu by.
    menu_->setWindowTitle(menu_->title());
    menu_->setAccessibleName(menu_->title());
    for (MenuGroup group : Groups) {
        QMenu* sub = menu_->addMenu(words(MenuGroupWords(group)));
        sub->setWindowTitle(sub->title());
        sub->setAccessibleName(sub->title());
        for (const MenuEntry& entry : MenuEntries()) {
            // The menu does not offer the command that opens it; the keys window still lists it.
            if (entry.group != group || entry.command == Command::ShowMenu)
                continue;
            QString text = words(MenuWords(entry));
            if (!entry.keys.empty())
                text += QLatin1Char('\t') + QString::fromStdString(KeysText(entry));
            QAction* action = sub->addAction(text);
            // The action holds a reference to the entry, not a copy, so the table must outlive the
            // menu.
            QObject::connect(action, &QAction::triggered, window_,
                             [this, &entry] { chosen_(entry); });
        }
    }
    menu_->setFont(zoomedFont());
}

void CommandWindows::actOn(Command command, const std::function<QPoint()>& menuAt) {
    if (command == Command::ShowMenu)
        showMenu(menuAt());
    else if (command == Command::ShowKeys)
        showKeys();
    else if (command == Command::ShowAbout)
        showAbout();
}

void CommandWindows::showMenu(const QPoint& at) {
    if (menu_ == nullptr)
        buildMenu();
    menu_->popup(at);
}

void CommandWindows::showKeys() {
    if (keys_ == nullptr) {
        keys_ = new PlacedBox<QDialog>(window_);
        keys_->setObjectName(QStringLiteral("KeysWindow"));
        keys_->setWindowTitle(QCoreApplication::translate("CommandWindows", "Pennyrow keys"));
        auto* layout = new QVBoxLayout(keys_);
        layout->addWidget(keysTree(keys_));
        auto* footnote = new QLabel(keysFootnote(), keys_);
        footnote->setWordWrap(true);
        layout->addWidget(footnote);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, keys_);
        QObject::connect(buttons, &QDialogButtonBox::rejected, keys_, &QDialog::close);
        layout->addWidget(buttons);
        keys_->setFont(zoomedFont());
        // The font is set first because the size hint depends on it. The larger of each side wins:
        // a hint of 300 by 600 opens at 420 by 600.
        keys_->resize(keys_->sizeHint().expandedTo(QSize(420, 480)));
    }
    keys_->show();
    keys_->raise();
    keys_->activateWindow();
}

void CommandWindows::showAbout() {
    if (about_ == nullptr) {
        about_ = new PlacedBox<QMessageBox>(
            QMessageBox::NoIcon, QCoreApplication::translate("CommandWindows", "About Pennyrow"),
            QString::fromStdString(AboutText()), QMessageBox::Close, window_);
        about_->setObjectName(QStringLiteral("AboutBox"));
        // Left to itself, the box guesses from the text whether it is rich text.
        about_->setTextFormat(Qt::PlainText);
        about_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // A QMessageBox starts out application modal and would block the calculator's window.
        about_->setModal(false);
        about_->setFont(zoomedFont());
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}
