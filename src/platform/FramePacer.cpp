#include "platform/FramePacer.h"

#include <algorithm>
#include <numeric>

namespace {
// At full speed a frame lasts 1000 / 60 ms: 100000 / (60 * percent) ms at a percentage of it.
constexpr int kMsTimesPercentPerFrame = 100000;
constexpr int kFullFramesPerSecond = 60;
// Up to this many frames behind, frames run back to back until the schedule is met; further
// behind, the lost time is let go.
constexpr int kFramesCaughtUp = 5;

Uint32 ceilingOf(Uint32 numerator, Uint32 denominator) {
    return (numerator + denominator - 1) / denominator;
}
} // namespace

void FramePacer::setSpeedPercent(int wanted) {
    percent = std::clamp(wanted, kSlowestSpeed, kFullSpeed);
    const int frames = kFullFramesPerSecond * percent;
    const int common = std::gcd(kMsTimesPercentPerFrame, frames);
    framesPerCycle = frames / common;
    msPerCycle = static_cast<Uint32>(kMsTimesPercentPerFrame / common);
    longestCatchUpMs = kFramesCaughtUp * static_cast<Sint32>(ceilingOf(msPerCycle, framesPerCycle));
    frameOfCycle = 0;
    scheduled = false;
}

Uint32 FramePacer::lengthOfFrame(int frame) const {
    const Uint32 cycles = static_cast<Uint32>(framesPerCycle);
    return ceilingOf((frame + 1) * msPerCycle, cycles) - ceilingOf(frame * msPerCycle, cycles);
}

Uint32 FramePacer::restAt(Uint32 now) {
    if (!scheduled) {
        frameStart = now;
        scheduled = true;
    }
    const Uint32 due = frameStart + lengthOfFrame(frameOfCycle);
    frameOfCycle = (frameOfCycle + 1) % framesPerCycle;
    frameStart = due;
    // Signed, so the schedule survives the tick counter wrapping after 49 days.
    const Sint32 left = static_cast<Sint32>(due - now);
    if (left >= 0)
        return static_cast<Uint32>(left);
    if (-left > longestCatchUpMs)
        frameStart = now; // a long stall: a new schedule from here
    return 0;
}

void FramePacer::restUntilNextFrame() {
    SDL_Delay(restAt(SDL_GetTicks()));
}
