// Helpers for the tests of the state file, Record and Clear: state files
// written as Record writes them, a calculator started in a folder, and a
// disk that fills up.
#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/Harness.h"

// The lines of a state file as Record writes them, each ended by CR LF.
std::string Crlf(std::initializer_list<std::string> lines);

// The names in a folder.
std::set<std::string> Listing(const std::string& dir);

// A calculator started in `dir` through the window's Load; the log holds
// what the load showed and sounded. `answers` go to the questions the start
// asks (unrecorded changes to bring back), OK when none are left.
std::unique_ptr<Harness> StartIn(const std::string& dir,
                                 std::vector<RecordingPlatform::Answer> answers = {});

void PressRecord(Harness& h);
void PressClear(Harness& h);

// While it lives, every write of the state file stops short with a full
// disk after most of the content went out.
struct FailingWrites {
    FailingWrites();
    ~FailingWrites();
};

// Where the window of a program in `program` keeps its tape when the
// user's data folder is `data`, as the desktop finds it on the disk; its
// waves beside the program.
TapeLocation DesktopLayout(const std::string& program, const std::string& data);
