// The program in the desktop's language, as Qt reads it from the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Pennyrow's catalogue
// for the first language of the user's list that has one, and Qt's own for
// the same language when it is installed (the print dialog, a text line's
// context menu). English is the language the texts are written in, so a
// list that names English before any language with a catalogue loads none.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The name of the catalogue in `dir` for the first of `languages` (Qt's
// names: "de-DE", "fr") that has one, tried as written and then by its
// language alone ("pennyrow_de_DE", then "pennyrow_de"); "" when English
// comes first, or none has one.
QString CatalogueFor(const QStringList& languages, const QString& dir);

// Loads the catalogues for the desktop's language from `dir` (the
// program's translations folder) and hands the core's texts to them; with
// none found, everything stays English. Called once, before anything is
// said. Returns the catalogue's language ("de"), "" for none.
QString UseDesktopLanguage(const QString& dir);

// Hands the loaded catalogues to the application, for the window's own
// texts and those Qt draws itself.
void InstallTranslations(QCoreApplication& app);
