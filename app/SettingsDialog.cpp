/*
 * Builds the settings box as two groups and writes each control's value back as it changes, so
 * there is no separate step to apply them. The tax rate and the confirm choice go straight into
 * the State; the other rows come from PreferenceTable and go into the Preferences. Both are held
 * by reference and must outlive the box. Closing runs through done, which takes the typed rate one
 * last time before the box may go.
 */
#include "app/SettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "commands/Settings.h"
#include "tape/Sound.h"

namespace {

// When to ask before a Clear and a Record, in words, in the order of the
// settings' kinds.
struct ConfirmChoice {
    AskBefore asks;
    const char* words;
};
// The combo box is filled in this order and its index is used to look up this array again, so
// index 2 must stay the entry for Record alone.
constexpr ConfirmChoice ConfirmChoices[] = {
    {AskBefore::Nothing, QT_TRANSLATE_NOOP("SettingsDialog", "Never ask")},
    {AskBefore::Clear, QT_TRANSLATE_NOOP("SettingsDialog", "Ask before a Clear")},
    {AskBefore::Record, QT_TRANSLATE_NOOP("SettingsDialog", "Ask before a Record")},
    {AskBefore::Both,
     QT_TRANSLATE_NOOP("SettingsDialog", "Ask before a Clear and before a Record")},
};

// A line of words under a group of settings, saying where they are kept.
void addKeptWhere(QVBoxLayout* layout, const QString& words) {
    // The layout must already belong to a widget, or the label would start without a parent.
    auto* label = new QLabel(words, layout->parentWidget());
    label->setWordWrap(true);
    layout->addWidget(label);
}

// The control of one of the program's preferences, a check box or a number,
// which takes each change at once and then runs `changed`.
void addPreference(QFormLayout* form, QWidget* box, const PreferenceRow& row,
                   Preferences& preferences, const std::function<void()>& changed) {
    // Copied, because the handlers below run long after the loop over the rows has ended.
    const Preference which = row.preference;
    const QString label = QCoreApplication::translate("Preferences", row.label);
    if (row.kind == PreferenceKind::Switch) {
        auto* check = new QCheckBox(label, box);
        check->setObjectName(QString::fromLatin1(row.key));
        // Set before the connection is made, so that filling in the box does not count as a change
        // and run `changed`.
        check->setChecked(preferences.on(which));
        QObject::connect(check, &QCheckBox::toggled, box, [&preferences, which, changed](bool on) {
            preferences.set(which, on ? 1 : 0);
            changed();
        });
        // The check box carries its own label, so it takes the whole row.
        form->addRow(check);
        return;
    }
    auto* number = new QDoubleSpinBox(box);
    number->setObjectName(QString::fromLatin1(row.key));
    // The range comes before the value: a new spin box allows 0 to 99.99, so a stored 150 set
    // first would be cut to 99.99.
    number->setRange(row.least, row.most);
    number->setDecimals(2);
    number->setValue(preferences.value(which));
    // This fires while a number is being typed, not only at its end: typing 12 can take 1 first
    // and then 12, if both are in range.
    QObject::connect(number, &QDoubleSpinBox::valueChanged, box,
                     [&preferences, which, changed](double v) {
                         preferences.set(which, v);
                         changed();
                     });
    form->addRow(label, number);
}

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent, State& state, Preferences& preferences,
                               std::function<void()> changed)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("Settings"));
    setWindowTitle(QCoreApplication::translate("SettingsDialog", "Pennyrow settings"));
    auto* layout = new QVBoxLayout(this);

    layout->addLayout(tapeSettings());
    addKeptWhere(layout, QCoreApplication::translate(
                             "SettingsDialog",
                             "The tape file keeps these two; Record writes them with the tape."));

    auto* own = new QFormLayout;
    for (const PreferenceRow& row : PreferenceTable)
        addPreference(own, this, row, preferences, changed);
    layout->addLayout(own);
    addKeptWhere(layout, QCoreApplication::translate(
                             "SettingsDialog",
                             "The program keeps these for every tape, never in the tape file."));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it sends rejected; reject then calls done, where
    // the rate is checked.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QFormLayout* SettingsDialog::tapeSettings() {
    auto* tape = new QFormLayout;
    taxRate_ = new QLineEdit(QString::fromStdString(state_.TaxPercent), this);
    taxRate_->setObjectName(QStringLiteral("TaxRate"));
    taxRate_->setMaxLength(40);
    // Sent on Enter or when the field loses the keyboard, so a half-typed rate is not tried at
    // each key.
    connect(taxRate_, &QLineEdit::editingFinished, this, [this] { takeTaxRate(); });
    tape->addRow(QCoreApplication::translate("SettingsDialog", "Tax rate in percent:"), taxRate_);

    confirm_ = new QComboBox(this);
    confirm_->setObjectName(QStringLiteral("ConfirmMode"));
    for (const ConfirmChoice& choice : ConfirmChoices) {
        confirm_->addItem(QCoreApplication::translate("SettingsDialog", choice.words));
        // The entry just added is the last one: when Record matches, the count is 3 and the index
        // 2.
        if (choice.asks == state_.ConfirmMode.asks())
            confirm_->setCurrentIndex(confirm_->count() - 1);
    }
    // A setting the file spelled its own way is kept as it was read until
    // another is chosen.
    connect(confirm_, &QComboBox::activated, this, [this](int index) {
        // Choosing the entry already shown sends activated too; the comparison leaves the setting
        // alone then.
        const AskBefore asks = ConfirmChoices[index].asks;
        if (asks != state_.ConfirmMode.asks())
            state_.ConfirmMode = Confirmation(asks);
    });
    tape->addRow(QCoreApplication::translate("SettingsDialog", "Before Clear and Record:"),
                 confirm_);
    return tape;
}

bool SettingsDialog::takeTaxRate() {
    const QString typed = taxRate_->text();
    // Text equal to the state's is nothing new, so it passes without a beep or a write. This lets
    // done call here even after editingFinished has already taken the rate.
    if (typed == QString::fromStdString(state_.TaxPercent))
        return true;
    const bool taken = TakeTaxPercent(state_, typed.toStdString());
    if (!taken)
        ErrorBeep(state_, Refusal::NotATaxRate);
    // Read back from the state in both cases, so the field shows what the state holds and not what
    // was typed.
    taxRate_->setText(QString::fromStdString(state_.TaxPercent));
    return taken;
}

void SettingsDialog::done(int result) {
    // A rate refused on the way out keeps the box up, to type it again.
    if (!takeTaxRate()) {
        taxRate_->setFocus();
        // The field shows the tape's rate again by now; with all of it selected, the next key
        // typed replaces it.
        taxRate_->selectAll();
        return;
    }
    QDialog::done(result);
}
