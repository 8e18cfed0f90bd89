// The settings box (Ctrl+,): the tape's tax rate and when to ask before a
// Clear or a Record, which the tape file keeps and Record writes, and the
// program's own preferences, kept apart from any tape. Each change takes
// effect at once; Close puts the box away.
#pragma once

#include <QDialog>
#include <functional>

#include "app/Preferences.h"
#include "tape/State.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    // `changed` runs after each preference taken, for the window to show it.
    SettingsDialog(QWidget* parent, State& state, Preferences& preferences,
                   std::function<void()> changed);

    // Esc and the window's close box put it away as Close does, with the
    // rate as typed taken first; a rate refused keeps it up.
    void done(int result) override;

  private:
    // The two settings the tape file keeps: the tax rate and when to ask.
    QFormLayout* tapeSettings();
    // Takes the rate typed when it is one the tape file can hold; otherwise
    // the error sounds and the field shows the tape's rate again. False when
    // it was refused.
    bool takeTaxRate();

    State& state_;
    QLineEdit* taxRate_ = nullptr;
    QComboBox* confirm_ = nullptr;
};
