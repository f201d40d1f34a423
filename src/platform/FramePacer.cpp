#include "platform/FramePacer.h"

namespace {
constexpr int kFramesPerCycle = 3;
constexpr Uint32 kFrameLengthsMs[kFramesPerCycle] = {17, 17, 16}; // 50 ms for 3 frames
// Up to this far behind, frames run back to back until the schedule is met; further behind,
// the lost time is let go.
constexpr Sint32 kLongestCatchUpMs = 5 * 17;
} // namespace

Uint32 FramePacer::restAt(Uint32 now) {
    if (!scheduled) {
        frameStart = now;
        scheduled = true;
    }
    const Uint32 due = frameStart + kFrameLengthsMs[frameOfCycle];
    frameOfCycle = (frameOfCycle + 1) % kFramesPerCycle;
    frameStart = due;
    // Signed, so the schedule survives the tick counter wrapping after 49 days.
    const Sint32 left = static_cast<Sint32>(due - now);
    if (left >= 0)
        return static_cast<Uint32>(left);
    if (-left > kLongestCatchUpMs)
        frameStart = now; // a long stall: a new schedule from here
    return 0;
}

void FramePacer::restUntilNextFrame() {
    SDL_Delay(restAt(SDL_GetTicks()));
}
