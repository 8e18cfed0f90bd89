// The write loop of the state file and of the window channel: everything
// goes out however the calls split it, an interrupted call is made again,
// and a failure is reported with its errno rather than taken for the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "store/WriteAll.h"

namespace {

// What each call of the fake does in turn: take up to this many bytes, or
// fail with an errno (negative); once the list is used up, take everything.
std::vector<int> script;
std::size_t calls = 0;
std::string taken;

ssize_t scriptedWrite(int, const void* data, std::size_t size) {
    const int step = calls < script.size() ? script[calls] : static_cast<int>(size);
    ++calls;
    if (step < 0) {
        errno = -step;
        return -1;
    }
    const std::size_t n = std::min(size, static_cast<std::size_t>(step));
    taken.append(static_cast<const char*>(data), n);
    return static_cast<ssize_t>(n);
}

TEST(WriteAll, WritesEverythingAndReportsAFailureWithItsErrno) {
    const std::string bytes = "12+3\n15\nrent\n";
    struct {
        const char* name;
        std::vector<int> script;
        bool written;
        std::string taken;
        int error; // errno after a failure
    } rows[] = {
        {"in one call", {}, true, bytes, 0},
        {"in parts", {3, 1, 4}, true, bytes, 0},
        {"after interruptions", {-EINTR, 5, -EINTR, -EINTR}, true, bytes, 0},
        {"a full disk halfway", {5, -ENOSPC}, false, "12+3\n", ENOSPC},
        {"a peer that has gone", {-EPIPE}, false, "", EPIPE},
        {"a call that takes nothing", {4, 0}, false, "12+3", EIO},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        script = row.script;
        calls = 0;
        taken.clear();
        errno = 0;
        const bool written = WriteAll(3, bytes, scriptedWrite);
        const int error = errno;
        EXPECT_EQ(written, row.written);
        EXPECT_EQ(taken, row.taken);
        // After a success errno holds nothing the caller reads.
        EXPECT_EQ(written ? 0 : error, row.error) << std::strerror(error);
    }
}

TEST(WriteAll, NothingToWriteMakesNoCall) {
    script = {-EBADF};
    calls = 0;
    EXPECT_TRUE(WriteAll(-1, "", scriptedWrite));
    EXPECT_EQ(calls, 0u);
}

} // namespace
