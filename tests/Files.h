// Files for the tests: a temporary folder that goes away with the test, and
// whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>

// A fresh directory under the system's temporary folder (or under `base`),
// removed with all it holds when the test ends.
class TempDir {
  public:
    explicit TempDir(const std::filesystem::path& base = std::filesystem::temp_directory_path());
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string sub(const std::string& name) const { return (path_ / name).string(); }
    std::string stateFile() const { return sub("Pennyr20.txt"); }

  private:
    std::filesystem::path path_;
};

// The file's bytes, or "" when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
// Writes the file whole, making the folders it goes in.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
