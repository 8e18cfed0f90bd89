// The tape: the one state record of the calculator, the view over it and the
// procedures that draw that view. Every operation works on this record; the
// labels are written through the platform and never read back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tape/Amount.h"
#include "tape/Platform.h"

constexpr int TapeSize = 100;
constexpr int ViewRows = 7;
constexpr int EditSize = 20;

// Flags hold 0 or -1.
using Flag = std::int16_t;
constexpr Flag True = -1;
constexpr Flag False = 0;

// Sixteen spaces: an answer cell or total field that holds no amount.
inline const std::string BlankAnswer(16, ' ');

inline const std::string CaptionTotal = "Total         ";
inline const std::string CaptionSubtotal = "Subtotal      ";
inline const std::string CaptionOverflow = "TOTAL         ";

struct State {
    std::int16_t CurPos = 0;
    std::int16_t CurLen = 0;
    std::int16_t TopLine = 0;
    std::int16_t CurLine = 0;
    std::int16_t SubStart = 0;
    std::int16_t LastLine = 0;
    std::array<char, EditSize> EditCell{};
    std::string EditText;
    std::array<std::string, TapeSize> TapeExpr;
    std::array<Amount, TapeSize> TapeValue{};
    Amount LineValue = 0;
    std::string TaxRate;
    std::string ConfirmMode;
    Amount GrandTotal = 0;
    Amount SubTotal = 0;
    Flag ErrFlag = False;
    Flag Speaking = False;
    Flag SubMode = False;
    Flag StopSpeech = False;
    std::string WaveDir;
    std::string StatePath;

    // The evaluator's tokens, one slot per character the edit line can hold.
    // Each evaluation rewrites them from slot 0; nothing else reads them.
    std::array<std::string, EditSize> TokOp;
    std::array<double, EditSize> TokVal{};

    // Where the state file is read from at start when StatePath has none yet
    // (the program's directory, when the tape itself is kept elsewhere).
    std::string seedPath;

    // The tax percent as the state file gave it (or the default one), so that
    // Record writes back what was read rather than a single-precision echo.
    std::string taxPercent;

    Platform* platform = nullptr;

    explicit State(Platform& p) : platform(&p) {}
};

// The edit line holds nothing to store.
bool EditEmpty(const State& s);

void SetLabel(State& s, Label label, int row, const std::string& text);

void RedrawTape(State& s);
void RenderRow(State& s, int row);
void ShowCurrentLine(State& s);
void ShowEditLine(State& s);

// Row of the current line in the view.
inline int CurrentRow(const State& s) {
    return s.CurLine - s.TopLine;
}
