// What the user is told about the files beside the tape, in one set of
// words that the window's notices and `pennyrow --print-tape` share.
#pragma once

#include <ctime>
#include <string>

#include "store/StateFile.h"

// Why a call failed, as the system says it, but for a link that was not
// followed, which the system would call a loop.
std::string ReasonWords(int error);

// "no line was read", "1 line was read", "3 lines were read".
std::string LinesReadWords(int lines);

// 'The unrecorded changes could not be read whole: 3 lines were read before
// the fault', with a capital for the window's notice, without one after
// "pennyrow: ".
std::string UnrecordedNotReadWhole(int lines, bool capital);

// What stands in a place the program does not write over: 'there is a
// symbolic link in its place', ...; "" for Free and Ours.
std::string PlaceWords(Place place);

// 'YYYYMMDD-HHMMSS' of a local time, for the name a file is kept under.
std::string KeptStamp(const std::tm& t);
