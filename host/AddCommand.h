// `pennyrow --add EXPR [FILE]` and `pennyrow --add - [FILE]`: lines added to
// a tape from a script, without typing them. The window that has the tape
// open takes them as one step, recorded only when its user records; with no
// window, the tape file itself is changed under Record's rules. Either way
// all the lines go in, or none.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/CommandLine.h"
#include "store/TapeLocation.h"

// The expressions the command line gives: EXPR itself, or for "-" each line
// of `in` (blank lines passed over, a CR before the line break dropped).
std::vector<std::string> ExpressionsToAdd(const std::string& value, std::istream& in);

// Adds `expressions` to the tape file at `where` when no window has it open:
// under the folder's lock (tried again for two seconds while someone else
// holds it), compared with what was read, replaced atomically, and the file
// that was there kept aside should it have changed meanwhile. Prints the new
// total on `out`, or the reason on `err`; returns the exit status.
int AddToTapeFile(const TapeLocation& where, const std::vector<std::string>& expressions,
                  std::ostream& out, std::ostream& err);

// The whole of --add: the lines read, checked, and handed to the tape's
// window over its channel when one has it open (waiting up to `busyWait`
// while it is busy with a question or a readback), else added to its file.
int AddCommand(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err,
               std::chrono::milliseconds busyWait = std::chrono::seconds(10));

// The window's answer to lines handed to it, one line: "total AMOUNT",
// "refused INDEX CAUSE" (the first line refused and its Refusal's number) or
// "busy"; and the other way.
std::string AddedAnswer(bool added, std::size_t refusedAt, int cause, const std::string& total);
