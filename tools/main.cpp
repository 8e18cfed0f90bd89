/*
 * Checks the command line, then hands the directory and the standard streams to RunScript, whose
 * result becomes the exit status.
 */
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/ScriptDriver.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--dir") {
        std::cerr << "usage: pennyrow-script --dir DIR < events.txt\n";
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(argv[2], ec)) {
        std::cerr << "pennyrow-script: not a directory: " << argv[2] << "\n";
        return 2;
    }
    std::string dir = argv[2];
    // The size test keeps the root: "///" ends as "/", not empty.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    std::ios::sync_with_stdio(false);
    return RunScript(dir, std::cin, std::cout);
}
