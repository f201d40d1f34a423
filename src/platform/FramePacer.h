#pragma once
#include <SDL.h>

// Keeps the game at 60 frames a second on every machine: every speed, timer and timeline
// counts frames, so the frame rate is the speed of the game. Each frame gets its 1/60 s
// from its start; what its work leaves of that is slept away, at least 1 ms so the
// processor always rests. A late frame is not made up for: the next one is not hurried.
class FramePacer {
  public:
    // How long to rest at `now` (SDL ticks, in ms) before the next frame may start.
    Uint32 restAt(Uint32 now);
    // Rests for what restAt says, by the SDL clock.
    void restUntilNextFrame();
    // Forgets the schedule, after a pause: the next frame starts a schedule of its own.
    void restart() { scheduled = false; }

  private:
    Uint32 frameStart = 0; // when the current frame started, or was due to
    bool scheduled = false;
    int frameOfCycle = 0; // 60 frames in 1000 ms: 17, 17 and 16 ms, over and over
};
