// The window over tapes in files: its title names the tape, Ctrl+Shift+S
// records the tape under a new name and the window then shows that tape,
// the first Record of an unnamed tape asks where to keep it, Ctrl+O asks
// from the folder used last, and the tapes opened come back in the recent
// list.
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QtTest>

#include "app/CommandWindows.h"
#include "app/TapeFiles.h"
#include "host/DesktopPaths.h"
#include "tests/window/WindowFixture.h"

// Drives a real window by key presses and judges it by its title, its state and the bytes it
// leaves on disk. A slot that needs a window opens one in a temporary folder of its own, and
// cleanup() closes it after the slot. The helpers for keys and paths use the window and folder
// that openTape() or openWindow() set up, so one of those has to come first. An Answerer is made
// before the key that raises its dialog, because it acts while that dialog is up.
class TapeFilesTest : public QObject, public WindowFixture {
    Q_OBJECT

  private slots:
    void cleanup() { closeWindow(); }
    void theTitleNamesTheTape();
    void recordAsShowsTheNewTape();
    void anUnnamedTapeAsksAtItsFirstRecord();
    void openAsksFromTheLastFolder();
    void theRecentTapesAreTheLastTenOpened();

  private:
    // A window over the tape in `file` (of the test's folder), or over an
    // unnamed tape for "".
    bool openTape(const QString& file);
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(sink(), k, mods);
    }
    QString path(const QString& name) const { return dir_->filePath(name); }
    // A file that cannot be opened reads as empty, so a tape that was never written fails the
    // startsWith checks on its contents.
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Returns false instead of using QVERIFY, which can only leave a function that returns nothing;
// callers wrap the call in QVERIFY themselves.
bool TapeFilesTest::openTape(const QString& file) {
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid())
        return false;
    // Set before the location and the window are made, so that the paths they work out lie in the
    // temporary folder and not in the user's own.
    qputenv("XDG_DATA_HOME", (dir_->path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir_->path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", "");
    const TapeLocation where = file.isEmpty()
                                   ? UnnamedTapeLocation()
                                   : TapeInFile(path(file).toStdString(), "/nonexistent");
    window_ = std::make_unique<Window>(where);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        return false;
    window_->loadTape();
    return true;
}

void TapeFilesTest::theTitleNamesTheTape() {
    struct {
        std::string path;
        bool named;
        QString title;
    } rows[] = {
        {"/home/u/books/rent.tape", true, "rent.tape - Pennyrow"},
        {"march.txt", true, "march.txt - Pennyrow"},
        {"", true, "Untitled - Pennyrow"},
        {"/home/u/.local/share/pennyrow/Pennyr20.txt", false, "Pennyrow"},
    };
    // Only the file name is shown, without its folders. An empty path with `named` set gives
    // "Untitled", while `named` false gives the bare program name whatever the path.
    for (const auto& row : rows)
        QCOMPARE(TapeWindowTitle(row.path, row.named), row.title);
    QVERIFY(openWindow());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Pennyrow"));
    // openTape() replaces the folder before the window, so the first window has to be gone by
    // then.
    closeWindow();
    QVERIFY(openTape("rent.tape"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("rent.tape - Pennyrow"));
}

// The new name's file holds the tape, the window's title and its later
// Records follow it, and the tape it left keeps what it had.
void TapeFilesTest::recordAsShowsTheNewTape() {
    QVERIFY(openTape("rent.tape"));
    QTest::keyClicks(sink(), "5");
    key(Qt::Key_Return);
    QTest::keyClicks(sink(), "r");
    const QByteArray recorded = read(path("rent.tape"));
    // The tax rate 5, the confirmation 1 and the last line's index 0 come before the lines
    // themselves.
    QVERIFY(recorded.startsWith("5\r\n1\r\n0\r\n5\r\n"));
    QTest::keyClicks(sink(), "7");
    key(Qt::Key_Return);
    QString startedAt;
    Answerer<QFileDialog> answer([&](QFileDialog* dialog) {
        startedAt = dialog->directory().absolutePath();
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("tape"));
        // Named without a suffix, so that june.tape on disk shows the default suffix was added.
        dialog->selectFile(path("june"));
        // QFileDialog makes accept() protected; through QDialog it is public, and the virtual call
        // still runs the file dialog's own.
        static_cast<QDialog*>(dialog)->accept();
    });
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(answer.seen());
    QCOMPARE(startedAt, dir_->path());
    // Last line's index 1, then each line's entry and answer (5 and 5, 7 and 7), then the total
    // 12. The 7 was never recorded in rent.tape, which therefore still equals `recorded`.
    QVERIFY2(read(path("june.tape")).startsWith("5\r\n1\r\n1\r\n5\r\n5\r\n7\r\n7\r\n12\r\n"),
             read(path("june.tape")));
    QCOMPARE(read(path("rent.tape")), recorded);
    QVERIFY(!QFile::exists(path("rent.unrecorded.tape")));
    QCOMPARE(window_->windowTitle(), QStringLiteral("june.tape - Pennyrow"));
    QCOMPARE(window_->state().StatePath, path("june.tape").toStdString());
    QTest::keyClicks(sink(), "1");
    key(Qt::Key_Return);
    QTest::keyClicks(sink(), "r");
    // The new line brings the total from 12 to 13.
    QVERIFY(read(path("june.tape")).contains("13\r\n"));
    QCOMPARE(read(path("rent.tape")), recorded);
    QCOMPARE(window_->preferences().texts(TextPreference::RecentTapes).front(), path("june.tape"));
}

void TapeFilesTest::anUnnamedTapeAsksAtItsFirstRecord() {
    QVERIFY(openTape(""));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Untitled - Pennyrow"));
    QTest::keyClicks(sink(), "4");
    key(Qt::Key_Return);
    {
        // Cancelled: the tape stays in the window, with no file anywhere.
        Answerer<QFileDialog> cancel([](QFileDialog* dialog) { dialog->reject(); });
        QTest::keyClicks(sink(), "r");
        QVERIFY(cancel.seen());
    }
    QCOMPARE(window_->windowTitle(), QStringLiteral("Untitled - Pennyrow"));
    QCOMPARE(window_->state().LastLine, 0);
    // Looks at files directly in the folder; the data and config folders below it do not count.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
    Answerer<QFileDialog> answer([&](QFileDialog* dialog) {
        dialog->selectFile(path("first.tape"));
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keyClicks(sink(), "r");
    QVERIFY(answer.seen());
    QVERIFY(read(path("first.tape")).startsWith("5\r\n1\r\n0\r\n4\r\n4\r\n"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("first.tape - Pennyrow"));
}

void TapeFilesTest::openAsksFromTheLastFolder() {
    QVERIFY(openTape("rent.tape"));
    QDir(dir_->path()).mkdir("elsewhere");
    // A folder other than the tape's own, so that the dialog's start can only have come from the
    // preference.
    window_->preferences().setTexts(TextPreference::LastFolder, {path("elsewhere")});
    QString startedAt;
    QStringList filters;
    Answerer<QFileDialog> answer([&](QFileDialog* dialog) {
        startedAt = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    key(Qt::Key_O, Qt::ControlModifier);
    // Waited for, so the dialog may also come up after the key press has returned.
    QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), 10000);
    QCOMPARE(startedAt, path("elsewhere"));
    QVERIFY2(filters.front().contains("*.tape"), qPrintable(filters.join(";")));
}

void TapeFilesTest::theRecentTapesAreTheLastTenOpened() {
    QStringList recent;
    for (int i = 0; i < 12; ++i)
        recent = WithRecentTape(recent, QString("/t/%1.tape").arg(i));
    // Twelve tapes leave the ten from 11 down to 2. Opening 5 again moves it to the front without
    // a second entry, so 2 is not pushed out.
    recent = WithRecentTape(recent, "/t/5.tape");
    QCOMPARE(recent,
             (QStringList{"/t/5.tape", "/t/11.tape", "/t/10.tape", "/t/9.tape", "/t/8.tape",
                          "/t/7.tape", "/t/6.tape", "/t/4.tape", "/t/3.tape", "/t/2.tape"}));
    // Opening a tape puts it first, and the list is there at the next start.
    QVERIFY(openTape("rent.tape"));
    QCOMPARE(window_->preferences().texts(TextPreference::RecentTapes),
             QStringList{path("rent.tape")});
    // A second object on the same file sees only what was really written there.
    Preferences again(window_->preferences().file());
    QCOMPARE(again.texts(TextPreference::RecentTapes), QStringList{path("rent.tape")});
    // The menu's entry offers them.
    window_->commandWindows().showMenu(window_->mapToGlobal(QPoint(10, 10)));
    QAction* entry = nullptr;
    for (QAction* action : window_->commandWindows().menu()->findChildren<QAction*>())
        if (action->text() == QStringLiteral("Open a recent tape"))
            entry = action;
    QVERIFY(entry != nullptr);
    window_->commandWindows().menu()->close();
    QStringList offered;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = window_->findChild<QMenu*>("RecentTapes");
        if (menu == nullptr || !menu->isVisible())
            return;
        for (QAction* action : menu->actions())
            offered << action->text();
        menu->close();
    });
    // Started before the trigger, so that the list is read and closed even if the trigger returns
    // only once the menu is gone. After the close, the visibility test keeps later ticks from
    // adding the texts twice.
    poll.start(10);
    entry->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(offered, QStringList{path("rent.tape")}, 10000);
}

QTEST_MAIN(TapeFilesTest)
#include "TapeFilesTest.moc"
