#include "store/StateFile.h"

void LoadState(State& s) {
    s.WaveDir = s.platform->programDir() + "/Pnwave/";
    s.StatePath = s.platform->programDir() + "/Pennyr20.txt";
    s.TaxRate = ".05";
    s.ConfirmMode = "1";
    s.LastLine = -1;
    ShowCurrentLine(s);
}
void SaveState(State&) {}
void RecordTape(State&) {}
void ClearTape(State&) {}
