#include "app/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "app/CaptionBar.h"
#include "app/CommandWindows.h"
#include "app/IdleQueue.h"
#include "app/KeyTranslation.h"
#include "app/Keypad.h"
#include "app/PixelFont.h"
#include "app/SettingsDialog.h"
#include "app/Sign.h"
#include "app/TapeFiles.h"
#include "app/TapeWidgets.h"
#include "app/Theme.h"
#include "app/WindowIcon.h"
#include "app/Zoom.h"
#include "host/AddCommand.h"
#include "host/DesktopPaths.h"

Window::Window(const QString& programDir, const Operations& ops)
    : Window(DesktopTapeLocation(QDir::cleanPath(programDir).toStdString()), ops) {}

Window::Window(TapeLocation where, const Operations& ops)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      where_(std::move(where)), preferences_(Preferences::FileFromEnvironment()), platform_(*this),
      state_(platform_), ops_(ops) {
    InstallAccessibleFactory();
    setObjectName(QStringLiteral("Pennyrow"));
    shownPath_ = where_.statePath;
    setWindowTitle(TapeWindowTitle(shownPath_, where_.named));
    setWindowIcon(QIcon(QPixmap::fromImage(WindowIconImage())));

    setAutoFillBackground(true);
    setFont(PixelFont(CellFamilies, 16, false));
    // The tape, its amounts and the keypad read from left to right in every
    // language, as numbers do.
    setLayoutDirection(Qt::LeftToRight);

    setGeometry(QRect(QPoint(72, 91), actualSize_));
    setFixedSize(actualSize_);

    tape_ = std::make_unique<TapeView>(this, [this](Label which, int row) {
        dispatch([this, which, row] { return OnMouseUp(state_, which, row, ops_); }, Heard::Told);
    });
    BuildKeypad(this, [this](Button which, int index) {
        dispatch([this, which, index] { return OnClick(state_, which, index, ops_); }, Heard::Told);
    });
    sign_ = new Sign(this);
    applyTheme();
    tape_->setAnswerTips([this](int row) { return AnswerTip(state_, row); });
    applyPreferences();
    markCurrentRow();

    vScroll_ = MakeFocusSink(this);
    teller_ = std::make_unique<ScreenReaderTeller>(
        this, vScroll_, *tape_, findChild<QPushButton*>(QStringLiteral("BtnCk")));
    teller_->tell(state_, TakeReadings(state_, ""), {}, Heard::Told, Command::LoadState);
    idle_ = new IdleQueue(this);
    commandWindows_ = std::make_unique<CommandWindows>(this, [this](const MenuEntry& entry) {
        dispatch([this, &entry] { return OnMenuEntry(state_, entry, ops_); }, Heard::Told);
    });
    tapes_ = std::make_unique<TapeChooser>(
        TapeChooser::Owner{
            .widget = this,
            .closing = &closing_,
            .menuAt = [this] { return spokenRect().bottomLeft(); },
            .notify = [this](const std::string& text) { platform_.notify(text); },
        },
        preferences_);
    KeepActualLayout(this);
    // The size the user chose last time; the program's start asks the
    // desktop where there is none.
    if (preferences_.isSet(Preference::WindowSize))
        setZoom(NearestZoom(preferences_.value(Preference::WindowSize) / 100));

    qApp->installEventFilter(this);
}

Window::~Window() {
    idle_->runNow();
    qApp->removeEventFilter(this);
}

void Window::whenIdle(std::function<void()> task) {
    idle_->post(std::move(task));
}

// The colours follow the desktop's theme, read from the application's
// palette each time. The window and its keys take the calculator's colours
// as the palettes of their classes.
void Window::applyTheme() {
    if (applyingTheme_)
        return;
    applyingTheme_ = true;
    const TapeColours c = ColoursFor(QApplication::palette());
    GiveClassPalettes(c, {staticMetaObject.className(), KeypadKey::staticMetaObject.className()});
    // A window hears of no change of its class's palette: it is told.
    QEvent changed(QEvent::ApplicationPaletteChange);
    QApplication::sendEvent(this, &changed);
    tape_->paint(c);
    sign_->setColours(c.current, c.currentText);
    if (caption_ != nullptr)
        caption_->update();
    applyingTheme_ = false;
}

QLabel* Window::label(Label which, int row) const {
    return tape_->label(which, row);
}

QWidget* Window::focusSinkWidget() const {
    return vScroll_;
}

QRect Window::spokenRect() const {
    const int row = CurrentRow(state_);
    if (row < 0 || row >= ViewRows)
        return QRect(vScroll_->mapToGlobal(QPoint(0, 0)), vScroll_->size());
    const QRect cells = tape_->rowRect(row);
    return QRect(mapToGlobal(cells.topLeft()), cells.size());
}

void Window::beforePump() {
    if (!closing_ && state_.Speaking != FlagClear)
        teller_->follow(state_);
}

void Window::markRowNote(int row, const QString& note) {
    tape_->markNote(row, note);
}

void Window::showSettings() {
    SettingsDialog dialog(this, state_, preferences_, [this] { applyPreferences(); });
    dialog.exec();
}

void Window::applyPreferences() {
    state_.AddingMachine = preferences_.on(Preference::AddingMachine);
    state_.DeskPercent = preferences_.on(Preference::DeskPercent);
    tape_->setDigitGroups(preferences_.on(Preference::DigitGroups));
}

bool Window::rowNoteMarked(int row) const {
    return tape_->noteMarked(row);
}

void Window::markCurrentRow() {
    if (!closing_)
        tape_->markCurrent(CurrentRow(state_));
}

// Everything is laid out anew at the size, from the layout's own pixels;
// the window's client area keeps its place on the screen.
void Window::setZoom(int percent) {
    if (percent == zoom_)
        return;
    zoom_ = percent;
    LayOutZoomed(this, percent);
    tape_->setZoom(percent);
    setFixedSize(Zoomed(QRect(QPoint(0, 0), actualSize_), percent).size());
    commandWindows_->setZoom(percent);
}

void Window::actOn(Command ran) {
    // As the close box does: the unrecorded work is kept (an unnamed tape,
    // which has no file for it, asks first), a readback asked to stop.
    if (ran == Command::Quit || ran == Command::CloseWindow)
        close();
    if (const std::optional<int> chosen = ZoomChosenBy(ran, zoom_)) {
        setZoom(*chosen);
        // Kept for the next start; a preference that cannot be written
        // only lasts until the program ends.
        preferences_.set(Preference::WindowSize, *chosen);
    }
    commandWindows_->actOn(ran, [this] { return spokenRect().bottomLeft(); });
    tapes_->actOn(ran);
}

void Window::setToolkitArgs(std::vector<std::string> args) {
    tapes_->setToolkitArgs(std::move(args));
}

std::optional<std::string> Window::askTapeFile(const std::string& current) {
    return tapes_->askRecordFile(current);
}

void Window::followTapeFile() {
    if (state_.StatePath == shownPath_ || state_.StatePath.empty())
        return;
    shownPath_ = state_.StatePath;
    where_.statePath = shownPath_;
    where_.named = true;
    setWindowTitle(TapeWindowTitle(shownPath_, true));
    tapes_->remember(shownPath_);
    if (moved_)
        moved_(shownPath_);
}

std::string Window::addLines(const std::vector<std::string>& lines) {
    // Not inside another input (a question box, a readback, the menu):
    // the calculator takes the lines once it is idle again.
    if (closing_ || depth_ > 0 || !loaded_)
        return "busy";
    LinesAdded result;
    bool busy = false;
    dispatch([&] { return OnAddLines(state_, lines, result, busy); }, Heard::Told);
    if (busy)
        return "busy";
    return AddedAnswer(result.added, result.refusedAt, static_cast<int>(result.why),
                       AmountText(state_.GrandTotal));
}

// A right-click on the window or a key opens the menu where it was made; on
// a tape row it recalls the row, as any click there does.
void Window::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (!closing_)
        commandWindows_->showMenu(event->globalPos());
}

void Window::loadTape() {
    dispatch(
        [this] {
            OnLoad(state_, where_, ops_);
            return Command::LoadState;
        },
        Heard::Told);
    loaded_ = true;
    if (where_.named)
        tapes_->remember(where_.statePath);
    if (painted_)
        showLoadNotices();
}

// What the load has to tell, and the unrecorded changes it offers, come once
// the window is on the screen, so that a box never holds up its first paint.
void Window::showLoadNotices() {
    if (!LoadHasMoreToTell(state_))
        return;
    QTimer::singleShot(0, this,
                       [this] { dispatch([this] { return OnLoadShown(state_); }, Heard::Told); });
}

void Window::bringToFront() {
    if (closing_)
        return;
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

template <class Call> void Window::dispatch(Call&& call, Heard key) {
    if (closing_)
        return;
    // What a box left to say is old news once the user does something else.
    if (!replaying_)
        teller_->forgetPending();
    const Readings before = teller_->readingsBefore(state_);
    // A readback pumps events, so inputs nest; each keeps what happened to it.
    const Happened outer = std::exchange(happened_, Happened{});
    ++depth_;
    const Command ran = call();
    // The window's own commands act while the input is still running: a
    // close asked for is finished below, once.
    actOn(ran);
    --depth_;
    const Happened happened = std::exchange(happened_, outer);
    followTapeFile();
    if (!closing_) {
        markCurrentRow();
        if (const std::string words = SignWords(happened); !words.empty())
            sign_->say(QString::fromStdString(words));
        teller_->tell(state_, before, happened, HeardFor(key, ran), ran);
    }
    if (depth_ == 0 && closing_)
        emit finished();
    else if (depth_ == 0 && std::exchange(closeWhenIdle_, false))
        QTimer::singleShot(0, this, &QWidget::close);
    else if (depth_ == 0)
        replayKeysAfterAnswer();
}

void Window::keyPressed(int key, const QString& text, Qt::KeyboardModifiers held) {
    const std::optional<KeyStroke> stroke = TranslateKey(key, text, held);
    if (!stroke)
        return;
    dispatch(
        [this, k = *stroke] { return OnKeyStroke(state_, k.code, k.modifiers, k.character, ops_); },
        HeardOfKey(stroke->code, stroke->modifiers, stroke->character));
}

void Window::replayKeysAfterAnswer() {
    replaying_ = true;
    while (!closing_) {
        const std::optional<AnswerKeyGuard::TypedKey> key = answerGuard_.takeKept();
        if (!key)
            break;
        keyPressed(key->key, key->text, key->held);
    }
    replaying_ = false;
}

// The window's own title bar above the client area, which keeps its size and
// everything in it its place: the toolkit's title bar goes, and the window
// opens again without it.
void Window::useOwnCaption() {
    if (caption_ != nullptr || closing_)
        return;
    ShiftActualLayout(this, QPoint(0, CaptionBar::Height));
    caption_ = new CaptionBar(this, actualSize_.width());
    caption_->show();
    KeepActualLayout(this);
    actualSize_.rheight() += CaptionBar::Height;
    // Laid out anew at the size it has, from the moved layout.
    const int percent = std::exchange(zoom_, 0);
    setZoom(percent);
    ShowFrameless(this);
    vScroll_->setFocus();
}

// Every key meant for this window comes here before any control sees it, and
// none goes further: the keys and the scroll bar never act on a key.
bool Window::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Once the focus is back (and read), what happened while a box had the
    // keyboard is told; the screen reader reads the focus first.
    if (watched == this && type == QEvent::WindowActivate)
        teller_->sayPendingSoon();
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
    if (type == QEvent::Paint && watched == this && !painted_) {
        painted_ = true;
        if (loaded_)
            showLoadNotices();
    }
    if (!watched->isWidgetType())
        return false;
    switch (answerGuard_.route(static_cast<QWidget*>(watched), event)) {
    case AnswerKeyGuard::Route::Elsewhere:
        return false;
    case AnswerKeyGuard::Route::Kept:
        if (depth_ == 0)
            replayKeysAfterAnswer();
        return true;
    case AnswerKeyGuard::Route::ToWindow: {
        const auto* key = static_cast<QKeyEvent*>(event);
        keyPressed(key->key(), key->text(), key->modifiers());
        return true;
    }
    case AnswerKeyGuard::Route::Swallowed:
        return true;
    }
    return false;
}

// An unnamed tape asks before its work goes; the question and the Record it
// may make are an input like any other, told to the screen reader as one.
bool Window::mayClose() {
    // Before its tape is loaded the window holds nothing of the user's.
    if (!loaded_)
        return true;
    if (askingToClose_)
        return false;
    CloseOutcome outcome = CloseOutcome::Close;
    askingToClose_ = true;
    dispatch([this, &outcome] { return OnCloseAsked(state_, outcome); }, Heard::Told);
    askingToClose_ = false;
    // Asked again once the readback below has returned.
    closeWhenIdle_ = outcome == CloseOutcome::AfterReadback;
    return outcome == CloseOutcome::Close;
}

// Nothing is saved on close. A readback that is pumping events when the
// window goes is asked to stop and draws nothing more; the program ends once
// it has returned.
void Window::closeEvent(QCloseEvent* event) {
    if (!closing_ && !mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (closing_)
        return;
    closing_ = true;
    OnClose(state_);
    idle_->runNow();
    if (state_.Speaking != FlagClear)
        state_.StopSpeech = FlagSet;
    if (depth_ == 0)
        emit finished();
}
