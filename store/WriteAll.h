// Writing a whole buffer to a file or a socket: the one loop that goes on
// after a call that was interrupted or took only a part.
#pragma once

#include <cstddef>
#include <string_view>
#include <sys/types.h>

// A call in the shape of write(2).
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Writes all of `bytes` to `fd` through `call`, again after an interrupted
// call and after one that took only a part. False when a call fails, with
// its errno; a call that takes nothing would never finish, and fails with
// EIO.
bool WriteAll(int fd, std::string_view bytes, WriteCall call);
