/*
 * Builds the folders, files and failures that the state file tests need around a Harness.
 * FailingWrites swaps the shared StoreWriteCall in its constructor and puts ::write back in its
 * destructor, so its scope bounds the failure.
 */
#include "tests/StateFiles.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

#include "store/AtomicFile.h"

namespace {

ssize_t writeThenRunOutOfSpace(int fd, const void* data, std::size_t size) {
    // Ten bytes, if the caller carries on after short writes, go out as 4 and 4; the last 2 then
    // fail with ENOSPC.
    if (size > 4)
        return ::write(fd, data, 4);
    errno = ENOSPC;
    return -1;
}

} // namespace

std::string Crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

std::set<std::string> Listing(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

std::unique_ptr<Harness> StartIn(const std::string& dir,
                                 std::vector<RecordingPlatform::Answer> answers) {
    auto h = std::make_unique<Harness>(dir);
    h->plat.answers.assign(answers.begin(), answers.end());
    h->load();
    // Answers the load did not use are dropped, so a later question in the test cannot pick one
    // up.
    h->plat.answers.clear();
    return h;
}

TapeLocation DesktopLayout(const std::string& program, const std::string& data) {
    auto canAccess = [](const std::string& path, int mode) {
        return access(path.c_str(), mode) == 0;
    };
    return LocateTape(program, data, program + "/" + std::string(WaveDirName), canAccess);
}

void PressRecord(Harness& h) {
    OnClick(h.s, Button::BtnRec);
}

void PressClear(Harness& h) {
    OnClick(h.s, Button::BtnAc);
}

FailingWrites::FailingWrites() {
    StoreWriteCall = writeThenRunOutOfSpace;
}

FailingWrites::~FailingWrites() {
    StoreWriteCall = ::write;
}
