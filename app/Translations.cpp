#include "app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "tape/Translate.h"

namespace {

// Loaded once and kept to the end, as the application keeps pointers to
// them.
std::unique_ptr<QTranslator> own;
std::unique_ptr<QTranslator> toolkit;

std::string translated(const char* context, const char* source, const char* disambiguation, int n) {
    return own->translate(context, source, disambiguation, n).toStdString();
}

// The words of the buttons Qt puts on the question boxes, the notices and
// the settings, under the names Qt asks for them by (its own, and those of
// GNOME's theme), so that the boxes are whole in the user's language even
// where Qt's own catalogue is not installed.
[[maybe_unused]] const char* const ToolkitButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),  QT_TRANSLATE_NOOP("QGnomeTheme", "&Close"),
};

} // namespace

QString CatalogueFor(const QStringList& languages, const QString& dir) {
    for (const QString& language : languages) {
        QString name = language;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString alone = name.section(QLatin1Char('_'), 0, 0);
        if (alone == QLatin1String("en"))
            return {};
        for (const QString& tried : {name, alone}) {
            const QString file = QStringLiteral("pennyrow_") + tried;
            if (QFileInfo::exists(dir + QLatin1Char('/') + file + QStringLiteral(".qm")))
                return file;
        }
    }
    return {};
}

QString UseDesktopLanguage(const QString& dir) {
    const QString catalogue = CatalogueFor(QLocale::system().uiLanguages(), dir);
    if (catalogue.isEmpty())
        return {};
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(catalogue, dir))
        return {};
    own = std::move(loaded);
    SetTranslator(&translated);
    const QString language = own->language().section(QLatin1Char('_'), 0, 0);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        toolkit = std::move(qt);
    return language;
}

void InstallTranslations(QCoreApplication& app) {
    // The last installed is asked first: the program's own words before
    // Qt's for the same text.
    if (toolkit)
        app.installTranslator(toolkit.get());
    if (own)
        app.installTranslator(own.get());
}
