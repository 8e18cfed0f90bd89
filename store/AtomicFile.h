// Replacing the state file so that a failed Record never costs the tape
// recorded before it: the new content goes to a temporary file beside the
// old one and takes its place only once it is complete and on disk.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

#include "store/FileResult.h"

// Writes `content` to a new file in the directory of `path`, syncs it and
// renames it over `path`. When `path` is a symbolic link, the file it leads
// to is the one replaced, in its own directory, and the link stays. On
// failure the temporary file is removed, the old file is left exactly as it
// was, and the result holds the errno of the call that failed.
FileResult ReplaceFile(const std::string& path, const std::string& content);

// The call that writes the content, in the shape of write(2). Tests swap it
// to make a write fail halfway through; everything else keeps ::write.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
extern WriteCall StoreWriteCall;
