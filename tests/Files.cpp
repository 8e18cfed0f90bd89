/*
 * Makes and removes scratch directories for tests, and moves whole files as raw bytes between disk
 * and strings.
 */
#include "tests/Files.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

TempDir::TempDir(const fs::path& base) {
    static int counter = 0;
    do {
        // create_directory returns false for a name already there, so a folder left by an earlier
        // process with the same pid is skipped.
        path_ =
            base / ("pennyrow-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    } while (!fs::create_directory(path_));
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
