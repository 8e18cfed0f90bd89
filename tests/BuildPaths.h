// Where this build keeps what the tests read and run. They are defined in
// one small file that the build writes, so that no other test file names a
// path of this checkout and each compiles from the cache another clone of
// the same sources left.
#pragma once

extern const char* const TestDataDir;     // tests/data in the sources
extern const char* const ScriptProgram;   // the headless driver
extern const char* const WaveDir;         // the wave directory beside the programs
extern const char* const TranslationsDir; // the catalogues beside the programs
extern const char* const WindowProgram;   // the window program; empty without it
extern const char* const MadeIcon;        // the menu icon the build makes
extern const char* const ScalableIcon;    // the hand-drawn scalable icon
