// What the calls that change the tape file give back: the errno of the call
// that failed, or 0 when all went well, so that Record can say why.
#pragma once

#include <string>

struct FileResult {
    int error = 0;

    bool ok() const { return error == 0; }
};

// The path a file was moved to, or the errno of the call that kept it from
// moving (ENOENT when there was nothing to move).
struct MoveResult {
    std::string path;
    int error = 0;

    bool ok() const { return error == 0; }
};
