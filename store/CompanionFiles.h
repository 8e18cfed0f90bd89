// The files the program keeps beside a tape file, every one named here from
// the tape file's path and nowhere else: the unrecorded tape, the copies kept
// aside under names of their own, and the temporary files a replace makes.
// A tape of another name (or in another folder) gets its own set of them.
#pragma once

#include <cstddef>
#include <string>

// 'Pennyr20.unrecorded.txt' beside 'Pennyr20.txt': the tape as it stood
// after its latest change, until a Record.
std::string UnrecordedPath(const std::string& statePath);

// Why a file is kept aside, which its kept name says.
enum class KeptAs {
    Damaged,  // not read whole
    Replaced, // changed since this window read or wrote it
    Declined, // unrecorded changes the user chose not to bring back
};

// The name the file at `path` is kept under: 'Pennyr20.damaged-STAMP.txt',
// 'Pennyr20.replaced-STAMP.txt' or, for the unrecorded tape,
// 'Pennyr20.unrecorded.kept-STAMP.txt' beside it, or with '-2', '-3' ...
// before the '.txt' for the `attempt`-th try (1 for the plain name).
std::string KeptName(const std::string& path, KeptAs why, const std::string& stamp, int attempt);

// The letters and digits after the file's name and a dot that make a
// temporary file's name.
constexpr std::size_t TemporarySuffixLength = 6;

// 'NAME.XXXXXX' with `suffix` in place of the X's.
std::string TemporaryName(const std::string& fileName, const std::string& suffix);

// Whether `name` is a temporary file that a replace of `fileName` makes.
bool IsTemporaryNameOf(const std::string& name, const std::string& fileName);

// The folder part of a path ("." for none) and the name after it.
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);
