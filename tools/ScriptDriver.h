// The headless driver: runs the calculator's real dispatcher over a recording
// platform, one event a line, and prints what each line showed and sounded
// as one JSON object.
#pragma once

#include <iosfwd>
#include <string>

// Loads the tape from dir, then runs every line of `in`. Returns 0 when every
// line was understood, 1 otherwise.
int RunScript(const std::string& dir, std::istream& in, std::ostream& out);

// JSON string literal of a text, quotes included.
std::string JsonString(const std::string& text);
