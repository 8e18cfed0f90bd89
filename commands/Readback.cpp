#include "commands/Readback.h"

#include <algorithm>

#include "commands/Navigate.h"
#include "tape/Display.h"
#include "tape/Sound.h"

namespace {

bool stopAsked(const State& s) {
    return s.StopSpeech == FlagSet;
}

void startReading(State& s) {
    s.Speaking = FlagSet;
    s.StopSpeech = FlagClear;
}

// The last sound is heard out before anything else happens; then the window
// is told where the reading ended: stopped on tape line `line` (-1 in the
// total), or at its end.
void stopReading(State& s, int line, bool range) {
    s.Speaking = FlagClear;
    FinishSound(s);
    s.platform->sound().readbackEnded(stopAsked(s), line, range);
}

// The readback ends on a file that was not heard, on tape line `line` (-1
// in the total), rather than run on in silence as if the tape had been
// read; the window shows and says that no sound could be played.
void endUnheard(State& s, int line, bool range) {
    stopReading(s, line, range);
}

Unheard say(State& s, const std::string& file) {
    return {file, PlayWave(s, file)};
}

// Reads tape line `line` aloud once the events waiting are answered; false
// when the reading ended there, on a file that was not heard or on a stop
// asked for.
bool readLine(State& s, int line, bool range) {
    s.platform->scheduling().pumpEvents();
    if (Speak(s, s.TapeExpr[line])) {
        endUnheard(s, line, range);
        return false;
    }
    if (stopAsked(s)) {
        stopReading(s, line, range);
        return false;
    }
    return true;
}

} // namespace

std::string WaveFor(const std::string& text, std::size_t k) {
    char c = text[k];
    if (c >= '0' && c <= '9')
        return std::string(1, c) + ".wav";
    switch (c) {
    case '.':
        return "ten.wav";
    case '+':
        return "tasu.wav";
    case '-': {
        // A sign, not a subtraction, when nothing stands before it that could
        // end an operand; only the character right before counts.
        char before = k == 0 ? 0 : text[k - 1];
        bool sign = k == 0 || IsOperator(before) || before == '(';
        return sign ? "minus.wav" : "hiku.wav";
    }
    case '*':
        return "kakeru.wav";
    case '/':
        return "waru.wav";
    case '(':
    case ')':
        return "kakko.wav";
    default:
        return "ma.wav";
    }
}

Unheard Speak(State& s, const std::string& text) {
    const std::size_t len = text.size();
    for (std::size_t k = 0; k < len; ++k) {
        if (Unheard unheard = say(s, WaveFor(text, k)))
            return unheard;
        s.platform->scheduling().pumpEvents();
        if (stopAsked(s))
            return {};
    }
    return say(s, "ma.wav");
}

Unheard SpeakTotal(State& s) {
    s.platform->scheduling().pumpEvents();
    return Speak(s, AmountText(s.GrandTotal));
}

Unheard SpeakSubtotal(State& s) {
    s.platform->scheduling().pumpEvents();
    return Speak(s, AmountText(s.SubTotal));
}

void SpeakRange(State& s) {
    if (s.Speaking == FlagSet) {
        s.StopSpeech = FlagSet;
        return;
    }
    startReading(s);
    // The anchor may lie above or below the current line; the unstored new
    // line at the lower end has nothing to read.
    int first = std::min<int>(s.CurLine, s.SubStart);
    int last = std::max<int>(s.CurLine, s.SubStart);
    if (last > s.LastLine)
        --last;
    for (int i = first; i <= last; ++i) {
        if (!readLine(s, i, true))
            return;
    }
    if (SpeakSubtotal(s)) {
        endUnheard(s, -1, true);
        return;
    }
    stopReading(s, -1, true);
}

void SpeakTape(State& s) {
    if (s.Speaking == FlagSet) {
        s.StopSpeech = FlagSet;
        return;
    }
    if (s.LastLine < 0 && EditEmpty(s))
        return;

    int first = 0;
    int row = 0; // the view row that line `first` stands on
    if (OnNewLine(s) && EditEmpty(s)) {
        // The whole tape, from the top.
        startReading(s);
        s.TopLine = 0;
        s.CurLine = 0;
        RedrawTape(s);
    } else {
        // From where the user stands, with the line just typed or edited.
        if (!LineCommitted(s))
            return;
        ShowCurrentLine(s);
        startReading(s);
        first = s.CurLine;
        row = CurrentRow(s);
    }

    const int last = s.LastLine;
    for (int i = first; i <= last; ++i) {
        if (row > LastRow) {
            // The commit in the page turn finds the line unchanged; line i
            // becomes current in row 0.
            PageScroll(s, +ViewRows);
            row = 0;
        }
        if (!readLine(s, i, false))
            return;
        // A line heard on the bottom row keeps the cursor until the next
        // line turns the page.
        if (row < LastRow) {
            RenderRow(s, row);
            if (i < LastTapeLine)
                s.CurLine = static_cast<std::int16_t>(i + 1);
            ShowCurrentLine(s);
        }
        ++row;
    }
    if (row > LastRow && s.LastLine < LastTapeLine)
        PageScroll(s, +ViewRows);
    if (SpeakTotal(s)) {
        endUnheard(s, -1, false);
        return;
    }
    stopReading(s, -1, false);
}
