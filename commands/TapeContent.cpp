#include "commands/TapeContent.h"

namespace {

// Record writes the percent back as it was read, so that '7.9' stays '7.9'
// instead of picking up the noise of a round trip through single precision.
std::string percentToWrite(const State& s) {
    if (!s.taxPercent.empty() && TaxRateFromPercent(s.taxPercent) == s.TaxRate)
        return s.taxPercent;
    return PercentFromTaxRate(s.TaxRate);
}

} // namespace

StateFileContent RecordedContent(const State& s) {
    StateFileContent file;
    file.taxPercent = percentToWrite(s);
    file.confirmMode = s.ConfirmMode;
    for (int i = 0; i <= s.LastLine; ++i)
        file.lines.push_back({s.TapeExpr[i], s.TapeValue[i], s.TapeNote[i]});
    file.total = s.GrandTotal;
    return file;
}

bool TapeInDataDir(State& s) {
    const std::string dataDir = s.platform->userDataDir();
    return !dataDir.empty() && s.StatePath == dataDir + "/" + std::string(StateFileName);
}
