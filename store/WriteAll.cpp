/*
 * Advances through the buffer by the count each call reports; an empty buffer succeeds without a
 * call.
 */
#include "store/WriteAll.h"

#include <cerrno>

bool WriteAll(int fd, std::string_view bytes, WriteCall call) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = call(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero return sets no errno of its own.
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
