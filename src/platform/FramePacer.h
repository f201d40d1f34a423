#pragma once
#include <SDL.h>

// Keeps the game at 60 frames a second of game time on every machine: every speed, timer and
// timeline counts frames, so the frame rate is the speed of the game. Frames are due on a
// fixed schedule (17, 17 and 16 ms, over and over); what a frame's work leaves of its time is
// slept away. A frame that comes late is made up: the next ones start at once, without rest,
// until the schedule is met again. A stall longer than a few frames (a debugger, a suspended
// machine) is not raced through: the schedule starts afresh from there.
class FramePacer {
  public:
    // How long to rest at `now` (SDL ticks, in ms) before the next frame may start.
    Uint32 restAt(Uint32 now);
    // Rests for what restAt says, by the SDL clock.
    void restUntilNextFrame();
    // Forgets the schedule, after a pause: the next frame starts a schedule of its own.
    void restart() { scheduled = false; }

  private:
    Uint32 frameStart = 0; // when the current frame was due to start
    bool scheduled = false;
    int frameOfCycle = 0; // 60 frames in 1000 ms: 17, 17 and 16 ms
};
