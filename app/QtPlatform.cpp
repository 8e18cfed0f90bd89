/*
 * Carries the calculator's requests to Qt's widgets, clipboard and timers and to the sound and
 * printing modules, and reports what happened through WindowParts. A call that opens a box first
 * checks whether the window is closing, and then answers as a cancel would or does nothing;
 * otherwise it notes the coming question or notice before the box takes the keyboard. The boxes
 * run modally, so an answer goes straight back to the caller. Sounds go through OnSoundThread, and
 * a wave or beep that fails is noted on the window.
 */
#include "app/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <ctime>

#include "app/BoxPlace.h"
#include "app/PrintModule.h"
#include "app/SoundModule.h"
#include "app/SoundThread.h"
#include "app/TapeWidgets.h"
#include "tape/Note.h"

QtPlatform::QtPlatform(WindowParts& window) : window_(window) {}

void QtPlatform::setLabel(Label label, int row, const std::string& text) {
    // A readback may still be drawing when the window is closed under it.
    if (window_.closing())
        return;
    // A row outside the view has no label, and its text is dropped.
    if (QLabel* l = window_.label(label, row))
        l->setText(label == Label::TotalWin0 ? ShownCaption(text) : QString::fromStdString(text));
}

Played QtPlatform::playWave(const std::string& path) {
    Played played = Played::Heard;
    // The task writes its result into this frame by reference and the result is read on the next
    // line, so this relies on OnSoundThread returning only after the task has run.
    OnSoundThread([&] { played = PlayWaveFileThroughModule(path); });
    if (played != Played::Heard)
        window_.noteSoundFailed();
    return played;
}

void QtPlatform::finishSound() {
    OnSoundThread([] { FinishSoundThroughModule(); });
}

void QtPlatform::systemBeep() {
    bool played = true;
    OnSoundThread([&] { played = PlayBeepToneThroughModule(); });
    if (!played)
        window_.noteSoundFailed();
}

void QtPlatform::refused(Refusal why) {
    window_.noteRefusal(why);
}

void QtPlatform::readbackEnded(bool stopped, int line, bool range) {
    window_.noteReadbackEnded(stopped, line, range);
}

// A readback moves the current line as it reads: the row it is on is
// shown before the window draws, and its reading follows.
void QtPlatform::pumpEvents() {
    window_.markCurrentRow();
    window_.beforePump();
    // Events handled here can close the window while the operation that pumps is still running,
    // which is why the other methods ask closing() before they touch labels or open a box.
    QCoreApplication::processEvents();
}

bool QtPlatform::askOkCancel(const std::string& text) {
    if (window_.closing())
        return false;
    window_.noteQuestion();
    PlacedBox<QMessageBox> box(QMessageBox::NoIcon, QStringLiteral("Pennyrow"),
                               QString::fromStdString(text), QMessageBox::Ok | QMessageBox::Cancel,
                               window_.dialogParent());
    // Enter answers OK; Escape, or closing the box, answers Cancel and so returns false.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

std::optional<std::string> QtPlatform::askText(const std::string& prompt, const std::string& text) {
    if (window_.closing())
        return std::nullopt;
    window_.noteQuestion();
    PlacedBox<QInputDialog> dialog(window_.dialogParent());
    dialog.setWindowTitle(QStringLiteral("Pennyrow"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(text));
    // The length limit belongs to the line edit inside the dialog, so that child is looked up to
    // keep what is typed within NoteSize.
    if (auto* line = dialog.findChild<QLineEdit*>())
        line->setMaxLength(static_cast<int>(NoteSize));
    // A cancelled dialog gives nothing, while an accepted empty field gives an empty string;
    // callers can tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

int QtPlatform::askChoice(const std::string& text, const std::vector<std::string>& answers) {
    // The last answer counts as the cancel: of three answers it is index 2. With no answers this
    // is -1, which the early return raises to 0.
    const int cancel = static_cast<int>(answers.size()) - 1;
    if (window_.closing() || answers.empty())
        return std::max(cancel, 0);
    window_.noteQuestion();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pennyrow"), QString::fromStdString(text),
                    QMessageBox::NoButton, window_.dialogParent());
    // Keeps Qt from reading the text as rich text when it happens to contain something like a tag.
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    // The buttons are kept in the order of the answers, so that a button's position is the index
    // to return.
    for (const std::string& answer : answers)
        buttons.push_back(box.addButton(QString::fromStdString(answer), QMessageBox::ActionRole));
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    box.exec();
    // With buttons of its own, the box's exec() result does not tell which answer was chosen, so
    // the clicked button is looked up instead.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return cancel;
}

std::optional<std::string> QtPlatform::askTapeFile(const std::string& current) {
    if (window_.closing())
        return std::nullopt;
    window_.noteQuestion();
    return window_.askTapeFile(current);
}

void QtPlatform::notify(const std::string& text) {
    if (window_.closing())
        return;
    window_.noteNotice(text);
    PlacedBox<QMessageBox> box(QMessageBox::Warning, QStringLiteral("Pennyrow"),
                               QString::fromStdString(text), QMessageBox::Ok,
                               window_.dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPlatform::tapeRecorded() {
    window_.noteRecorded();
}

void QtPlatform::setClipboard(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
    window_.noteCopied(text);
}

void QtPlatform::setClipboardTable(const std::string& text, const std::string& csv) {
    // The clipboard takes ownership of this object in setMimeData, so it is not deleted here. It
    // holds the tape in two formats, and the program pasted into picks the one it wants.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(QStringLiteral("text/csv"), QByteArray::fromStdString(csv));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(data);
    window_.noteCopiedTape();
}

std::optional<std::string> QtPlatform::clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard that holds something other than text, such as a picture, gives nothing rather
    // than an empty string.
    if (data == nullptr || !data->hasText())
        return std::nullopt;
    return data->text().toStdString();
}

void QtPlatform::showSettings() {
    if (window_.closing())
        return;
    window_.noteQuestion();
    window_.showSettings();
}

void QtPlatform::setRowNote(int row, const std::string& note) {
    if (!window_.closing())
        window_.markRowNote(row, QString::fromStdString(note));
}

void QtPlatform::printTape(const std::string& listing) {
    if (window_.closing())
        return;
    // The print dialog takes the keyboard as a question box does.
    window_.noteQuestion();
    const std::optional<PrintOutcome> outcome =
        PrintRollThroughModule(window_.dialogParent(), listing);
    // No outcome means the module gave no entry point, so no dialog was shown; a cancelled dialog
    // does come back as an outcome.
    if (!outcome) {
        notify(QCoreApplication::translate("QtPlatform",
                                           "The tape could not be printed: the printing module "
                                           "pennyrow-print.so is missing beside the program.")
                   .toStdString());
        return;
    }
    switch (outcome->kind) {
    case PrintOutcome::Kind::Printed:
        window_.notePrinted(Happened::Print::Printed, outcome->where);
        break;
    case PrintOutcome::Kind::Cancelled:
        window_.notePrinted(Happened::Print::Cancelled, "");
        break;
    case PrintOutcome::Kind::Failed:
        // The place is known after a failure too, because the module fills it in before it starts
        // to paint.
        window_.notePrinted(Happened::Print::Failed, outcome->where);
        break;
    }
}

void QtPlatform::focusSink() {
    window_.focusSinkWidget()->setFocus();
}

std::tm QtPlatform::localTime() {
    return localTimeAt(std::time(nullptr));
}

void QtPlatform::whenIdle(std::function<void()> task) {
    window_.whenIdle(std::move(task));
}

void QtPlatform::after(std::chrono::milliseconds delay, std::function<void()> task) {
    // The dialog parent is the timer's context object, so the task is dropped if that widget is
    // destroyed first. The check inside covers the time between the closing of the window and its
    // destruction.
    QTimer::singleShot(delay, window_.dialogParent(), [this, task = std::move(task)] {
        if (!window_.closing())
            task();
    });
}

std::tm QtPlatform::localTimeAt(std::time_t when) {
    std::tm local{};
    // The reentrant form fills the caller's own record, so a call on another thread cannot
    // overwrite the result.
    localtime_r(&when, &local);
    return local;
}
