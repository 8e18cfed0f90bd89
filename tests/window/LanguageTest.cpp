// The window in the desktop's language, as a German, French or Spanish user
// has it: run with LANG set to one of them, the test loads the built
// catalogues as the program does at its start, and finds that language in
// the window's captions and keys, its menu, a question, a notice, the
// settings, the keys window and the About box, and in what a screen reader
// is given to read; the captions keep their width and each key's face fits
// the key. Which catalogue a list of languages chooses is a table of its
// own.
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/CommandWindows.h"
#include "app/Keypad.h"
#include "app/SettingsDialog.h"
#include "app/TapeWidgets.h"
#include "app/Translations.h"
#include "tests/BuildPaths.h"
#include "tests/window/WindowFixture.h"

namespace {

constexpr int Deadline = 20000;

// What the user of each language sees and hears.
struct Words {
    const char* language;
    QString total, subtotal, overflow; // the total field's captions
    QStringList keys;    // the faces of Clr, Rec, Sd, Tax, Ins, Lt, Del, Rt, End, Up, Dn
    QString clearKey;    // what a screen reader calls the Clr key
    QString currentLine; // what it calls the line the keys type into
    QString emptyLine;   // and how it reads it on an empty tape
    QString emptyRow;    // a row below the end of the tape
    QString commands, tapeGroup, lineUp; // the menu, its first group and entry
    QString upKey;                       // the entry's key
    QString recordQuestion, cancel;
    QString damagedNotice; // how the notice of a tape file read short starts
    QString settingsTitle, askBeforeClear;
    QString keysTitle, aboutLicence;
};

const Words Languages[] = {
    {"de",
     "Summe",
     "Zwischensumme",
     "SUMME",
     {"AC", "Spei", "Vor", "MwSt", "Einf", "Li", "Entf", "Re", "Ende", "Auf", "Ab"},
     "Streifen löschen",
     "Aktuelle Zeile",
     "Zeile 1: leer",
     "Leere Reihe",
     "Befehle",
     "Streifen",
     "Zeile nach oben",
     "Hoch",
     "Streifen speichern?",
     "Abbrechen",
     "Die Streifendatei konnte nicht ganz gelesen werden",
     "Pennyrow-Einstellungen",
     "Vor dem Löschen fragen",
     "Pennyrow-Tasten",
     "freie Software unter der MIT-Lizenz"},
    {"fr",
     "Total",
     "Sous-total",
     "TOTAL",
     {"Eff", "Enr", "Lis", "TVA", "Ins", "Ga", "Supp", "Dr", "Fin", "Ht", "Bas"},
     "Effacer la bande",
     "Ligne courante",
     "Ligne 1 : vide",
     "Rangée vide",
     "Commandes",
     "Bande",
     "Ligne au-dessus",
     "Haut",
     "Enregistrer la bande ?",
     "Annuler",
     "Le fichier de la bande n’a pu être lu en entier",
     "Réglages de Pennyrow",
     "Demander avant d’effacer",
     "Touches de Pennyrow",
     "logiciel libre sous la licence MIT"},
    {"es",
     "Total",
     "Subtotal",
     "TOTAL",
     {"Borr", "Grab", "Lee", "IVA", "Ins", "Izq", "Supr", "Der", "Fin", "Arr", "Aba"},
     "Borrar la cinta",
     "Línea actual",
     "Línea 1: vacía",
     "Fila vacía",
     "Órdenes",
     "Cinta",
     "Línea arriba",
     "Arriba",
     "¿Guardar la cinta?",
     "Cancelar",
     "El archivo de la cinta no se pudo leer entero",
     "Ajustes de Pennyrow",
     "Preguntar antes de borrar",
     "Teclas de Pennyrow",
     "software libre bajo la licencia MIT"},
};

const char* const KeyNames[] = {"BtnAc",  "BtnRec",   "BtnCk",   "BtnTax", "BtnIns", "BtnLeft",
                                "BtnDel", "BtnRight", "BtnHome", "BtnUp",  "BtnDown"};

const QStringList KeysInTheWindowFont{"BtnCk", "BtnLeft", "BtnRight", "BtnUp", "BtnDown"};

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

} // namespace

class LanguageTest : public QObject, private WindowFixture {
    Q_OBJECT

    const Words* words_ = nullptr;

  private slots:
    void initTestCase() {
        const QString language = UseDesktopLanguage(QString::fromUtf8(TranslationsDir));
        for (const Words& w : Languages)
            if (language == QLatin1String(w.language))
                words_ = &w;
        QVERIFY2(words_ != nullptr,
                 qPrintable("no catalogue of ours for LANG=" + qEnvironmentVariable("LANG")));
        InstallTranslations(*qApp);
    }
    void cleanup() { closeWindow(); }

    void catalogueForTheFirstLanguageThatHasOne_data();
    void catalogueForTheFirstLanguageThatHasOne();
    void theWindowShowsAndReadsTheLanguage();
    void theMenuIsInTheLanguage();
    void aQuestionAndANoticeAreInTheLanguage();
    void theSettingsKeysAndAboutAreInTheLanguage();
};

void LanguageTest::catalogueForTheFirstLanguageThatHasOne_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("a language and its country") << QStringList{"de-DE"} << "pennyrow_de";
    QTest::newRow("another country") << QStringList{"fr-CA"} << "pennyrow_fr";
    QTest::newRow("a country's own catalogue first") << QStringList{"es-MX"} << "pennyrow_es_MX";
    QTest::newRow("the first that has one") << QStringList{"pt-BR", "es"} << "pennyrow_es";
    // English is what the texts are written in: a user who puts it first
    // has it, even with another language after it.
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("none has one") << QStringList{"pt-BR", "C"} << "";
    QTest::newRow("no language") << QStringList{} << "";
}

void LanguageTest::catalogueForTheFirstLanguageThatHasOne() {
    QFETCH(QStringList, languages);
    QFETCH(QString, catalogue);
    QTemporaryDir dir;
    for (const char* name : {"pennyrow_de.qm", "pennyrow_fr.qm", "pennyrow_es.qm",
                             "pennyrow_es_MX.qm", "qtbase_pt.qm"}) {
        QFile file(dir.path() + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(CatalogueFor(languages, dir.path()), catalogue);
}

void LanguageTest::theWindowShowsAndReadsTheLanguage() {
    QVERIFY(openWindow());
    window_->loadTape();
    // The captions keep the English width, so that the word starts where
    // it always does in the right-aligned field.
    QCOMPARE(labelNamed("TotalWin0")->text(), words_->total.leftJustified(CaptionWidth));
    for (const auto& [caption, word] :
         {std::pair{CaptionTotal, words_->total}, std::pair{CaptionSubtotal, words_->subtotal},
          std::pair{CaptionOverflow, words_->overflow}}) {
        QCOMPARE(ShownCaption(caption), word.leftJustified(CaptionWidth));
        QCOMPARE(ShownCaption(caption).size(), CaptionWidth);
    }
    for (int k = 0; k < static_cast<int>(std::size(KeyNames)); ++k) {
        auto* key = window_->findChild<QPushButton*>(KeyNames[k]);
        QVERIFY(key != nullptr);
        QCOMPARE(key->text(), words_->keys[k]);
        QVERIFY2(FitsItsKey(key),
                 qPrintable(QString("%1 is %2 pixels on a key of %3")
                                .arg(key->text())
                                .arg(key->fontMetrics().horizontalAdvance(key->text()))
                                .arg(key->width())));
        // A key drawn in the window's font takes the small one only for a
        // face too long for the window's.
        if (KeysInTheWindowFont.contains(KeyNames[k]) &&
            key->font().pixelSize() != window_->font().pixelSize())
            QVERIFY2(QFontMetrics(window_->font()).horizontalAdvance(key->text()) >
                         key->width() - 2 * KeyFaceMargin,
                     qPrintable(key->text() + " fits its key in the window's font"));
    }
    // What a screen reader reads.
    QCOMPARE(accessibleName(child("BtnAc")), words_->clearKey);
    QCOMPARE(accessibleName(sink()), words_->currentLine);
    QCOMPARE(accessibleName(child("EqaWin0")), words_->emptyLine);
    QCOMPARE(accessibleName(child("EqaWin1")), words_->emptyRow);
    // Amounts keep their decimal point.
    QTest::keyClicks(sink(), "12.5");
    QTest::keyClick(sink(), Qt::Key_Return);
    QCOMPARE(labelNamed("TotalWin")->text().trimmed(), QString("12.50"));
    QVERIFY2(accessibleName(labelNamed("TotalWin")).endsWith(" 12.50"),
             qPrintable(accessibleName(labelNamed("TotalWin"))));
}

void LanguageTest::theMenuIsInTheLanguage() {
    QVERIFY(openWindow());
    window_->loadTape();
    QTest::keyClick(sink(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = window_->commandWindows().menu();
    QVERIFY(menu != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), Deadline);
    QCOMPARE(menu->title(), words_->commands);
    QAction* tape = menu->actions().value(0);
    QVERIFY(tape != nullptr && tape->menu() != nullptr);
    QCOMPARE(tape->text(), words_->tapeGroup);
    QCOMPARE(tape->menu()->actions().value(0)->text(), words_->lineUp + "\t" + words_->upKey);
    menu->hide();
}

void LanguageTest::aQuestionAndANoticeAreInTheLanguage() {
    QVERIFY(openWindow());
    window_->loadTape();
    window_->state().ConfirmMode = Confirmation(AskBefore::Record);
    QString question, cancel;
    {
        Answerer<QMessageBox> answer([&](QMessageBox* box) {
            question = box->text();
            cancel = box->button(QMessageBox::Cancel)->text().remove('&');
            box->button(QMessageBox::Cancel)->click();
        });
        QTest::keyClick(sink(), Qt::Key_R, Qt::NoModifier, Qt::Key_R);
        QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), Deadline);
    }
    QCOMPARE(question, words_->recordQuestion);
    QCOMPARE(cancel, words_->cancel);
    closeWindow();

    // A tape file cut short is told when the window loads it.
    QVERIFY(openWindow());
    QVERIFY(QDir().mkpath(dir_->path() + "/data/pennyrow"));
    QVERIFY(QFile::copy(QString::fromUtf8(TestDataDir) + "/broken/truncated-before-total.txt",
                        dir_->path() + "/data/pennyrow/Pennyr20.txt"));
    QString notice;
    Answerer<QMessageBox> answer([&](QMessageBox* box) {
        notice = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    window_->loadTape();
    QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), Deadline);
    QVERIFY2(notice.startsWith(words_->damagedNotice), qPrintable(notice));
}

void LanguageTest::theSettingsKeysAndAboutAreInTheLanguage() {
    QVERIFY(openWindow());
    window_->loadTape();
    window_->state().ConfirmMode = Confirmation(AskBefore::Clear);
    QString title, confirm;
    {
        Answerer<SettingsDialog> answer([&](SettingsDialog* box) {
            title = box->windowTitle();
            confirm = box->findChild<QComboBox*>("ConfirmMode")->currentText();
            box->reject();
        });
        QTest::keyClick(sink(), Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), Deadline);
    }
    QCOMPARE(title, words_->settingsTitle);
    QCOMPARE(confirm, words_->askBeforeClear);

    QTest::keyClick(sink(), Qt::Key_F1);
    QWidget* keys = window_->commandWindows().keys();
    QVERIFY(keys != nullptr);
    QCOMPARE(keys->windowTitle(), words_->keysTitle);
    keys->close();
    window_->commandWindows().actOn(Command::ShowAbout, [] { return QPoint(); });
    QMessageBox* about = window_->commandWindows().about();
    QVERIFY(about != nullptr);
    QVERIFY2(about->text().contains(words_->aboutLicence), qPrintable(about->text()));
    about->close();
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
