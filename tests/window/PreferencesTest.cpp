// The program's own preferences in their file: where it is found, what a
// hand-edited file counts as, and that a change is there for the next start.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Preferences.h"

// Checks Preferences against files in temporary directories, so that no test reads or changes the
// user's own. An object takes an optional path: values set with a path are there for the next
// object on the same file, and without one it still gives defaults and accepts values. The file is
// approached from both sides, through set() and as text written by hand. FileFromEnvironment() is
// checked apart, with XDG_CONFIG_HOME and HOME changed just for the call.
class PreferencesTest : public QObject {
    Q_OBJECT

  private slots:
    void defaultsWithoutAFile();
    void aChangeIsThereAtTheNextStart();
    void outOfRangeIsNotTaken();
    void handEditedValues_data();
    void handEditedValues();
    void fileFromEnvironment_data();
    void fileFromEnvironment();
};

void PreferencesTest::defaultsWithoutAFile() {
    QTemporaryDir dir;
    const QString file = dir.path() + "/pennyrow/pennyrow.conf";
    // Two ways of having no file must give the same defaults: a path where nothing exists yet, not
    // even its pennyrow directory, and no path at all.
    for (const std::optional<QString>& where :
         {std::optional<QString>(file), std::optional<QString>()}) {
        Preferences prefs(where);
        for (const PreferenceRow& row : PreferenceTable)
            QCOMPARE(prefs.value(row.preference), row.byDefault);
    }
    // Having nowhere to write is no failure: a value in range still returns true.
    QVERIFY(Preferences(std::nullopt).set(Preference::AddingMachine, 1));
    // Reading the defaults writes nothing.
    QVERIFY(!QFile::exists(file));
}

void PreferencesTest::aChangeIsThereAtTheNextStart() {
    QTemporaryDir dir;
    const QString file = dir.path() + "/pennyrow/pennyrow.conf";
    {
        // The block ends this object's life before the next one is made, which then starts from
        // the file as a new run would.
        Preferences prefs(file);
        QVERIFY(prefs.set(Preference::DigitGroups, 0));
        QVERIFY(prefs.set(Preference::DeskPercent, 1));
        QCOMPARE(prefs.on(Preference::DigitGroups), false);
    }
    Preferences again(file);
    QCOMPARE(again.on(Preference::DigitGroups), false);
    QCOMPARE(again.on(Preference::DeskPercent), true);
    QCOMPARE(again.on(Preference::AddingMachine), false);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // set() was given 0 and 1, but the file holds the words false and true.
    QVERIFY2(text.contains("digitGroups=false") && text.contains("deskPercent=true"), text);
    // A preference never set is left to its default, also when that changes.
    QVERIFY2(!text.contains("addingMachine"), text);
}

void PreferencesTest::outOfRangeIsNotTaken() {
    Preferences prefs(std::nullopt);
    // 2 and -1 lie just outside 0 and 1 on either side; a refused value leaves the preference as
    // it was.
    QVERIFY(!prefs.set(Preference::AddingMachine, 2));
    QVERIFY(!prefs.set(Preference::AddingMachine, -1));
    QCOMPARE(prefs.on(Preference::AddingMachine), false);
}

void PreferencesTest::handEditedValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("on");
    QTest::newRow("true") << QByteArray("addingMachine=true") << true;
    QTest::newRow("false") << QByteArray("addingMachine=false") << false;
    QTest::newRow("spaces around") << QByteArray("addingMachine = true ") << true;
    QTest::newRow("yes is neither") << QByteArray("addingMachine=yes") << false;
    QTest::newRow("1 is neither") << QByteArray("addingMachine=1") << false;
    QTest::newRow("empty") << QByteArray("addingMachine=") << false;
    QTest::newRow("another name") << QByteArray("addingmachine=true") << false;
}

void PreferencesTest::handEditedValues() {
    QFETCH(QByteArray, line);
    QFETCH(bool, on);
    QTemporaryDir dir;
    const QString file = dir.path() + "/pennyrow.conf";
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The bad digitGroups line goes with every row: it must fall back to its own default whatever
    // the addingMachine line says.
    f.write("[General]\n" + line + "\ndigitGroups=maybe\n");
    // Closing flushes the buffered text, which Preferences would otherwise not find in the file.
    f.close();
    Preferences prefs(file);
    QCOMPARE(prefs.on(Preference::AddingMachine), on);
    QCOMPARE(prefs.value(Preference::DigitGroups), RowOf(Preference::DigitGroups).byDefault);
}

// A null QByteArray stands for a variable that is not set, and a null QString for no path found.
void PreferencesTest::fileFromEnvironment_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("file");
    QTest::newRow("XDG_CONFIG_HOME")
        << QByteArray("/x/conf") << QByteArray("/home/u") << "/x/conf/pennyrow/pennyrow.conf";
    QTest::newRow("a relative one is ignored")
        << QByteArray("conf") << QByteArray("/home/u") << "/home/u/.config/pennyrow/pennyrow.conf";
    QTest::newRow("HOME alone") << QByteArray() << QByteArray("/home/u")
                                << "/home/u/.config/pennyrow/pennyrow.conf";
    QTest::newRow("neither") << QByteArray() << QByteArray() << QString();
}

void PreferencesTest::fileFromEnvironment() {
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, file);
    auto saved = [](const char* name) {
        return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    };
    const QByteArray oldXdg = saved("XDG_CONFIG_HOME"), oldHome = saved("HOME");
    auto put = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    put("XDG_CONFIG_HOME", xdg);
    put("HOME", home);
    const std::optional<QString> found = Preferences::FileFromEnvironment();
    // The environment is put back before the comparison, since a failing QCOMPARE returns at once
    // and would leave the changed variables to the next row.
    put("XDG_CONFIG_HOME", oldXdg);
    put("HOME", oldHome);
    QCOMPARE(found.value_or(QString()), file);
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
