// Key-to-screen timing for the benchmark: with PENNYROW_KEY_TIMING set to a
// file name, every key press and mouse release that reaches the window is
// timed to the end of the repaint it causes, and one line a key is appended
// to the file: its kind and the microseconds. Unset, nothing is installed.
#pragma once

class QWidget;

void StartKeyTiming(QWidget& window);
