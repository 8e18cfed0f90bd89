// A session through the dispatcher, read from bytes: the first byte picks the
// state file to start from, each further byte is one input. Printable
// characters, Backspace (8) and Enter (13) are typed as they are, so a
// session can be written as text; the bytes from 0x80 up stand for the keys,
// buttons and label clicks, the answers to the questions and the stop events
// that the event pump delivers (see Session.cpp for the table).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The state files a session can start from: none, a sample tape, damaged
// and hand-edited files, a full tape.
const std::vector<std::string>& SessionStartFiles();

// Runs the session in `dir`, which holds no state file yet, and checks after
// every input: the invariants and the labels; the grand total less the sum
// of the lines stays what it was at the start until the tape is emptied;
// every file a Record writes loads again as the tape in memory. Returns the
// first broken check with the input that broke it, or "".
std::string RunSession(const std::uint8_t* data, std::size_t size, const std::string& dir);
