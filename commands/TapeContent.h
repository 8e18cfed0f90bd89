// The tape as the tape file holds it: the stored lines with their notes,
// the total, the tax percent and the setting, in the store's plain form.
#pragma once

#include "store/StateFormat.h"
#include "tape/State.h"

// The stored tape with its notes, the tax percent and the setting, as
// Record writes them.
StateFileContent RecordedContent(const State& s);
