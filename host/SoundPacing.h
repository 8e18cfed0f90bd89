// The pacing of the wave player: when a sound's play returns, so that the
// files of a readback follow each other without a gap while the view keeps
// up with the voice, and when everything played has been heard. It writes
// through the one connection to the sound server (SoundServer.h), and no
// call waits past the length of its sound and a little slack.
#pragma once

#include <cstdint>
#include <vector>

#include "host/SoundServer.h"

class SoundPacing {
  public:
    // False while the server is being left alone after a failure.
    bool mayPlay() const { return server_.mayPlay(); }
    // Queues interleaved 16-bit samples behind whatever is playing and
    // returns once only a few milliseconds of them remain to be heard;
    // whether they went to the server whole.
    bool play(const std::vector<int16_t>& samples, int rate, int channels);
    // Returns once everything queued has been heard.
    void finish();

  private:
    using Clock = SoundServer::Clock;

    bool write(const uint8_t* data, size_t left, Clock::time_point deadline);
    void waitForCushion(Clock::time_point deadline);

    SoundServer server_;
    // When everything written so far should have been heard.
    Clock::time_point queuedUntil_{};
};
