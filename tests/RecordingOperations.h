// Operations that only note which one an input reached, and with what
// ("KeyChar(53)"), for the tests of the dispatcher and the window's wiring.
#pragma once

#include <functional>
#include <string>

#include "dispatch/Dispatch.h"

Operations RecordingOperations(std::function<void(const std::string&)> note);
