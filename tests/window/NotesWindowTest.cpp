// The tape as a record, in the window: the note question, the mark and the
// tooltip of a noted row, the balance in an answer's tooltip, the whole tape on the clipboard in
// both its forms, and the print dialog. What the notes do to the tape is the core tests'.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/TapeWidgets.h"
#include "tests/window/WindowFixture.h"

namespace {

// Notes, at the first paint of a widget, whether a file was there then.
class PaintWatch : public QObject {
  public:
    PaintWatch(QWidget* widget, QString path) : widget_(widget), path_(std::move(path)) {
        widget_->installEventFilter(this);
    }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    bool painted() const { return painted_; }
    bool fileWasThere() const { return fileWasThere_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            fileWasThere_ = QFile::exists(path_);
        }
        return false;
    }

  private:
    QWidget* widget_;
    QString path_;
    bool painted_ = false;
    bool fileWasThere_ = false;
};

} // namespace

class NotesWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

  private:
    QString answerTip(int row) const {
        return static_cast<TapeLabel*>(labelNamed("AnsWin" + QString::number(row)))->tipText();
    }

    void typeLine(const QString& line) {
        QTest::keyClicks(sink(), line);
        QTest::keyClick(sink(), Qt::Key_Return);
    }

  private slots:
    void init() {
        QVERIFY(openWindow());
        window_->loadTape();
        typeLine("12*3");
        typeLine("10.5");
        QTest::keyClick(sink(), Qt::Key_Home);
    }
    void cleanup() { closeWindow(); }

    // N asks for the line's note in a question of the window's own, with a
    // line of 60 characters at most; OK stores it, and the row is marked.
    void noteQuestionMarksTheRow() {
        QString label, offered;
        int maxLength = 0;
        Answerer<QInputDialog> answer([&](QInputDialog* dialog) {
            label = dialog->labelText();
            offered = dialog->textValue();
            if (auto* line = dialog->findChild<QLineEdit*>())
                maxLength = line->maxLength();
            QCOMPARE(dialog->windowTitle(), QString("Pennyrow"));
            dialog->setTextValue("fuel");
            dialog->accept();
        });
        QTest::keyClick(sink(), Qt::Key_N);
        QVERIFY(answer.seen());
        QCOMPARE(label, QString("Note for line 1:"));
        QCOMPARE(offered, QString());
        QCOMPARE(maxLength, 60);
        QCOMPARE(QString::fromStdString(window_->state().TapeNote[0]), QString("fuel"));
        QVERIFY(window_->rowNoteMarked(0));
        QVERIFY(!window_->rowNoteMarked(1));
        QCOMPARE(labelNamed("EqaWin0")->toolTip(), QString("fuel"));
        // The answer's tooltip gives the balance after the line, then its note.
        QCOMPARE(answerTip(0), QString("Balance 36\nfuel"));
        QCOMPARE(labelNamed("EqaWin1")->toolTip(), QString());
        QCOMPARE(answerTip(1), QString("Balance 46.50"));
        QCOMPARE(answerTip(2), QString());

        // The mark is drawn in the text's colour in the cell's top right
        // corner, and only on the noted row.
        QLabel* noted = labelNamed("EqaWin0");
        const QImage marked = noted->grab().toImage();
        const QColor ink = noted->palette().color(QPalette::WindowText);
        QCOMPARE(QColor(marked.pixel(marked.width() - 3, 2)), ink);
        QLabel* unnoted = labelNamed("EqaWin1");
        const QImage plain = unnoted->grab().toImage();
        QVERIFY(QColor(plain.pixel(plain.width() - 3, 2)) !=
                unnoted->palette().color(QPalette::WindowText));
    }

    // Cancel changes nothing, and the question offers the note there is.
    void cancelKeepsTheNote() {
        window_->state().TapeNote[0] = "rent";
        QString offered;
        Answerer<QInputDialog> answer([&](QInputDialog* dialog) {
            offered = dialog->textValue();
            dialog->setTextValue("something else");
            dialog->reject();
        });
        QTest::keyClick(sink(), Qt::Key_N);
        QVERIFY(answer.seen());
        QCOMPARE(offered, QString("rent"));
        QCOMPARE(QString::fromStdString(window_->state().TapeNote[0]), QString("rent"));
    }

    // Ctrl+Shift+C: the tape as text for a mail and as CSV for a sheet.
    void wholeTapeGoesOnTheClipboardInBothForms() {
        QGuiApplication::clipboard()->setText("stale");
        QTest::keyClick(sink(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QCOMPARE(data->text(),
                 QString("  1 12*3                            36               36\n"
                         "  2 10.5                            10.50            46.50\n"
                         "    Total, 2 items                  46.50\n"));
        QCOMPARE(data->data("text/csv"),
                 QByteArray("line,expression,amount,balance,note\r\n1,12*3,36,36,\r\n"
                            "2,10.5,10.5,46.5,\r\ntotal,2 items,46.5,,\r\n"));
    }

    // The tape as it stands is written beside the tape file once the window
    // has drawn the change, and a write still waiting is made at the close.
    void unrecordedTapeIsWrittenOnceDrawnAndAtTheClose() {
        QFile file(dir_->path() + "/data/pennyrow/Pennyr20.unrecorded.txt");
        QTRY_VERIFY_WITH_TIMEOUT(file.exists(), 10000);
        QTest::keyClick(sink(), Qt::Key_End);
        QTest::keyClicks(sink(), "7");
        QTest::keyClick(sink(), Qt::Key_Return);
        window_->close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\r\n7\r\n7\r\n53.5\r\n"));
    }

    // An Enter reaches the screen before the file is written: when the row
    // it stored is painted, the file is not there yet.
    void unrecordedTapeWaitsForThePaint() {
        QFile file(dir_->path() + "/data/pennyrow/Pennyr20.unrecorded.txt");
        QTRY_VERIFY_WITH_TIMEOUT(file.exists(), 10000);
        QVERIFY(file.remove());
        QTest::keyClick(sink(), Qt::Key_End);
        QTest::qWait(0);
        PaintWatch watch(labelNamed("AnsWin2"), file.fileName());
        typeLine("7");
        QTRY_VERIFY_WITH_TIMEOUT(file.exists(), 10000);
        QVERIFY(watch.painted());
        QVERIFY(!watch.fileWasThere());
    }

    // Ctrl+P opens the system's print dialog from the printing module;
    // Cancel prints nothing and the window goes on.
    void ctrlPOpensThePrintDialog() {
        Answerer<QPrintDialog> answer([](QPrintDialog* dialog) { dialog->reject(); });
        QTest::keyClick(sink(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(answer.seen());
        typeLine("1");
        QCOMPARE(window_->state().LastLine, 1);
    }
};

QTEST_MAIN(NotesWindowTest)
#include "NotesWindowTest.moc"
