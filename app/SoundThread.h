// The sound player waits for each sound to be nearly heard before it
// returns, which is the pace of a readback. It waits on a thread of its own,
// so that meanwhile the window goes on answering the accessibility bus and
// drawing; it takes no input then: a key waits, as it always has, for the
// operation under way to run the event pump.
#pragma once

#include <functional>

// Runs `call` on the one sound thread (every call of the player is made
// from it) and returns when it has, handling the window's events but the
// keyboard's and the mouse's meanwhile.
void OnSoundThread(const std::function<void()>& call);
