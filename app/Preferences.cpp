/*
 * Loads the preferences from an INI file into two maps once, at construction, and writes each
 * later change through to the file. The rows of the two tables drive both directions, giving the
 * key, the kind and the limits. Only values found or set are in the maps, so reading falls back to
 * the row's default or an empty list. A change enters the map before it is written, so it holds
 * for this run even when the write fails.
 */
#include "app/Preferences.h"

#include <QFileInfo>
#include <QSettings>
#include <cmath>
#include <cstdlib>

namespace {

// A switch is on or off, nothing else: a hand-edited "yes" is not taken
// for either.
std::optional<double> readValue(const PreferenceRow& row, const QString& text) {
    const QString t = text.trimmed();
    if (row.kind == PreferenceKind::Switch) {
        if (t == QLatin1String("true"))
            return 1.0;
        if (t == QLatin1String("false"))
            return 0.0;
        return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < row.least || v > row.most)
        return std::nullopt;
    return v;
}

bool inRange(const PreferenceRow& row, double v) {
    if (row.kind == PreferenceKind::Switch)
        return v == 0 || v == 1;
    return std::isfinite(v) && v >= row.least && v <= row.most;
}

const TextPreferenceRow& textRowOf(TextPreference preference) {
    for (const TextPreferenceRow& row : TextPreferenceTable)
        if (row.preference == preference)
            return row;
    // Every preference has its row, so this only gives the function something to return.
    return TextPreferenceTable[0];
}

// Empty texts go first, so that they use up no places: 12 texts with two empty ones and a most of
// 10 lose nothing else. The cut is made at the end, where a list kept latest first has its oldest.
QStringList keptTexts(const TextPreferenceRow& row, QStringList texts) {
    texts.removeAll(QString());
    while (texts.size() > row.most)
        texts.removeLast();
    return texts;
}

} // namespace

const PreferenceRow& RowOf(Preference preference) {
    for (const PreferenceRow& row : PreferenceTable)
        if (row.preference == preference)
            return row;
    return PreferenceTable[0];
}

Preferences::Preferences(std::optional<QString> file) : file_(std::move(file)) {
    // Most starts have no preferences file: nothing for QSettings to read.
    if (!file_ || !QFileInfo::exists(*file_))
        return;
    QSettings settings(*file_, QSettings::IniFormat);
    for (const PreferenceRow& row : PreferenceTable) {
        const QVariant stored = settings.value(QLatin1String(row.key));
        if (!stored.isValid())
            continue;
        // A refused value is left out of the map rather than replaced by the default, so isSet
        // stays false for it.
        if (auto v = readValue(row, stored.toString()))
            values_[row.preference] = *v;
    }
    for (const TextPreferenceRow& row : TextPreferenceTable) {
        const QVariant stored = settings.value(QLatin1String(row.key));
        // toStringList turns a single stored text into a list of one.
        if (stored.isValid())
            texts_[row.preference] = keptTexts(row, stored.toStringList());
    }
}

QStringList Preferences::texts(TextPreference preference) const {
    auto it = texts_.find(preference);
    return it != texts_.end() ? it->second : QStringList();
}

bool Preferences::setTexts(TextPreference preference, QStringList texts) {
    const TextPreferenceRow& row = textRowOf(preference);
    texts_[preference] = keptTexts(row, std::move(texts));
    if (!file_)
        return true;
    QSettings settings(*file_, QSettings::IniFormat);
    settings.setValue(QLatin1String(row.key), texts_[preference]);
    // QSettings writes lazily; the status can tell of a failed write only after the sync.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<QString> Preferences::FileFromEnvironment() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return QString::fromLocal8Bit(xdg) + QStringLiteral("/pennyrow/pennyrow.conf");
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        return std::nullopt;
    return QString::fromLocal8Bit(home) + QStringLiteral("/.config/pennyrow/pennyrow.conf");
}

double Preferences::value(Preference preference) const {
    auto it = values_.find(preference);
    return it != values_.end() ? it->second : RowOf(preference).byDefault;
}

bool Preferences::set(Preference preference, double v) {
    const PreferenceRow& row = RowOf(preference);
    if (!inRange(row, v))
        return false;
    // From here on the value is in force, so false can mean refused, or taken but not saved.
    values_[preference] = v;
    if (!file_)
        return true;
    // QSettings makes the folder, and replaces the file whole.
    QSettings settings(*file_, QSettings::IniFormat);
    // Stored as a bool, a switch is written as "true" or "false", the only words readValue takes;
    // the number 1 would be refused at the next start.
    if (row.kind == PreferenceKind::Switch)
        settings.setValue(QLatin1String(row.key), v != 0);
    else
        settings.setValue(QLatin1String(row.key), v);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
