// What the calculator must be after anything at all, checked from outside:
// the invariants of the state record, the labels drawn from it, and the state
// file as Record leaves it. Shared by the fuzz targets and the random
// sessions of the ordinary suite; each check returns what broke, or "".
#pragma once

#include <string>

#include "tape/State.h"
#include "tests/Files.h"
#include "tools/RecordingPlatform.h"

// The first invariant of the state record or label text that does not hold.
std::string BrokenInvariant(const State& s, const RecordingPlatform& p);

// How the loader gives back an expression: without its leading spaces,
// unless it is nothing but spaces.
std::string AsLoaded(const std::string& expr);

// The first difference between the tape and settings in memory and those a
// load of the recorded file gave, or "".
std::string TapeDifference(const State& memory, const State& loaded);

// A folder of its own for state files, in memory where the machine has
// /dev/shm so that the syncs of a Record cost nothing; removed at the end.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string stateFile() const { return path_ + "/Pennyr20.txt"; }
    // Removes everything in the folder.
    void empty() const;

  private:
    std::string path_;
};

// Ends a fuzz run on a broken check, so that the fuzzer keeps the input.
[[noreturn]] void FailCheck(const std::string& why);
