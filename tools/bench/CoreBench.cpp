// The calculator's core under Google Benchmark: a keystroke, an Enter on a
// full tape, a Record and a load of a full tape, each through the dispatcher
// over the recording platform, as the window and the driver run them; and
// the check and evaluation of a full edit line on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "dispatch/Dispatch.h"
#include "eval/Evaluate.h"
#include "tools/RecordingPlatform.h"

namespace {

using Clock = std::chrono::steady_clock;

// A private folder holding a full tape of 100 lines; asks before nothing.
class FullTape {
  public:
    FullTape() {
        char pattern[] = "/tmp/pennyrow-bench-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::ofstream out(dir_ + "/Pennyr20.txt", std::ios::binary);
        out << "5\r\n0\r\n99\r\n";
        long total = 0;
        for (int i = 0; i < 100; ++i) {
            const int a = (i * 37) % 900 + 100;
            const int b = i % 90 + 10;
            out << a << '+' << b << "\r\n" << a + b << "\r\n";
            total += a + b;
        }
        out << total << "\r\n";
    }
    ~FullTape() {
        std::remove((dir_ + "/Pennyr20.txt").c_str());
        rmdir(dir_.c_str());
    }
    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
};

struct Calculator {
    TapeLocation where;
    RecordingPlatform plat;
    State s;
    explicit Calculator(const std::string& dir)
        : where(TapeInFolder(dir)), plat(where.waveDir), s(plat) {
        OnLoad(s, where);
        plat.clearLog();
    }
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// A digit typed at the end of a stored line and taken back again, so that
// every iteration starts from the same line.
void BM_Keystroke(benchmark::State& state) {
    FullTape tape;
    Calculator calc(tape.dir());
    for (auto _ : state) {
        OnKeyPress(calc.s, '7');
        OnKeyPress(calc.s, 8);
        calc.plat.clearLog();
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel("digit + Backspace");
}
BENCHMARK(BM_Keystroke);

// Enter on an edited line of a full tape: the line is checked, evaluated and
// stored, the total corrected, and the view moves down. Only the Enter is
// timed; the edit before it and the return to the top are not.
// Times `key` on each line of a full tape in turn, after `prepare` (not
// timed), going back to the top before the last line.
template <class Prepare>
void timeKeyDownTheTape(benchmark::State& state, int key, Prepare prepare, const char* refused) {
    FullTape tape;
    Calculator calc(tape.dir());
    for (auto _ : state) {
        if (calc.s.CurLine >= 98)
            OnKeyDown(calc.s, Vk::Home);
        prepare(calc.s);
        calc.plat.clearLog();
        const auto start = Clock::now();
        OnKeyPress(calc.s, key);
        state.SetIterationTime(seconds(Clock::now() - start));
        if (!calc.plat.sounds.empty())
            state.SkipWithError(refused);
    }
}

void BM_EnterOnFullTape(benchmark::State& state) {
    int digit = 0;
    timeKeyDownTheTape(
        state, 13,
        [&digit](State& s) {
            OnKeyPress(s, 8);
            OnKeyPress(s, '0' + digit);
            digit = (digit + 1) % 10;
        },
        "an Enter was refused");
}
BENCHMARK(BM_EnterOnFullTape)->UseManualTime();

// The check and evaluation of full edit lines of 20 characters, as a commit
// runs them: decimals, every operator, groups, signs and implicit
// multiplication, taken in turn.
void BM_EvaluateLine(benchmark::State& state) {
    const std::string lines[] = {
        "-(1.25+3)*4.5-6/7+.8",
        "1.005+2.675-8.165*30",
        "(12.5/3)(4.75-1)+9.9",
        "1+2+3+4+5+6+7+8+9+10",
    };
    RecordingPlatform plat("");
    State s(plat);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& line = lines[next];
        next = (next + 1) % std::size(lines);
        std::copy(line.begin(), line.end(), s.EditCell.begin());
        s.CurLen = static_cast<std::int16_t>(line.size());
        s.ErrFlag = FlagClear;
        CheckExpr(s);
        benchmark::DoNotOptimize(s.LineValue);
        if (s.ErrFlag != FlagClear)
            state.SkipWithError("a line was refused");
    }
    state.SetLabel("evaluate a 20-character line");
}
BENCHMARK(BM_EvaluateLine);

// Record of a full tape: the line is committed, the view steps down as after
// Enter, and the whole file is written and replaces the old one. The return
// to the top before the last line is not timed.
void BM_Record(benchmark::State& state) {
    timeKeyDownTheTape(
        state, 'r', [](State&) {}, "a Record was refused");
}
BENCHMARK(BM_Record)->UseManualTime();

// The window's Load of a full tape: the file is read and the view drawn.
void BM_LoadFullTape(benchmark::State& state) {
    FullTape tape;
    const TapeLocation where = TapeInFolder(tape.dir());
    for (auto _ : state) {
        RecordingPlatform plat(where.waveDir);
        State s(plat);
        const auto start = Clock::now();
        OnLoad(s, where);
        state.SetIterationTime(seconds(Clock::now() - start));
        if (s.LastLine != 99)
            state.SkipWithError("the full tape did not load");
    }
}
BENCHMARK(BM_LoadFullTape)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
