/*
 * Shows the settings through the platform, and puts a typed tax percent into the state once
 * ReadPercent accepts it.
 */
#include "commands/Settings.h"

#include "store/TaxRate.h"

void OpenSettings(State& s) {
    s.platform->questions().showSettings();
}

bool TakeTaxPercent(State& s, const std::string& typed) {
    const std::optional<std::string> percent = ReadPercent(typed);
    if (!percent)
        return false;
    s.TaxPercent = *percent;
    return true;
}
