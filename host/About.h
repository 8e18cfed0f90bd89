// What the program says of itself in its About box: its name and version,
// what it is, its copyright and licence, and where the project lives.
#pragma once

#include <string>

std::string AboutText();
