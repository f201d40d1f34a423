#pragma once
#include <SDL.h>

// Keeps the game at 60 frames a second of game time on every machine: every speed, timer and
// timeline counts frames, so the frame rate is the speed of the game. Frames are due on a
// fixed schedule (17, 17 and 16 ms, over and over); what a frame's work leaves of its time is
// slept away. A frame that comes late is made up: the next ones start at once, without rest,
// until the schedule is met again. A stall longer than a few frames (a debugger, a suspended
// machine) is not raced through: the schedule starts afresh from there.
//
// A slower game speed shows the very same frames further apart: at 75 % 45 a second (22 or
// 23 ms each, 9 frames in 200 ms), at 50 % 30 a second (34, 33 and 33 ms).
class FramePacer {
  public:
    static constexpr int kFullSpeed = 100; // per cent
    static constexpr int kSlowestSpeed = 1;

    FramePacer() { setSpeedPercent(kFullSpeed); }

    // From the next frame on, a new schedule at this share of 60 frames a second; kept within
    // kSlowestSpeed..kFullSpeed.
    void setSpeedPercent(int percent);
    int speedPercent() const { return percent; }

    // How long to rest at `now` (SDL ticks, in ms) before the next frame may start.
    Uint32 restAt(Uint32 now);
    // Rests for what restAt says, by the SDL clock.
    void restUntilNextFrame();
    // Forgets the schedule, after a pause: the next frame starts a schedule of its own.
    void restart() { scheduled = false; }

  private:
    // Frame i of a cycle lasts from ceil(i * ms / frames) to ceil((i + 1) * ms / frames).
    Uint32 lengthOfFrame(int frame) const;

    int percent = kFullSpeed;
    // The shortest cycle of whole milliseconds: 3 frames in 50 ms at full speed.
    int framesPerCycle = 0;
    Uint32 msPerCycle = 0;
    Sint32 longestCatchUpMs = 0;
    Uint32 frameStart = 0; // when the current frame was due to start
    bool scheduled = false;
    int frameOfCycle = 0;
};
