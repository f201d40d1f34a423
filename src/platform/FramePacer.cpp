#include "platform/FramePacer.h"

namespace {
constexpr int kFramesPerCycle = 3;
constexpr Uint32 kFrameLengthsMs[kFramesPerCycle] = {17, 17, 16}; // 50 ms for 3 frames
constexpr Uint32 kMinimumRestMs = 1;
} // namespace

Uint32 FramePacer::restAt(Uint32 now) {
    if (!scheduled) {
        frameStart = now;
        scheduled = true;
    }
    const Uint32 due = frameStart + kFrameLengthsMs[frameOfCycle];
    frameOfCycle = (frameOfCycle + 1) % kFramesPerCycle;
    // Signed, so the schedule survives the tick counter wrapping after 49 days.
    const Sint32 left = static_cast<Sint32>(due - now);
    if (left < static_cast<Sint32>(kMinimumRestMs)) {
        frameStart = now + kMinimumRestMs; // late: the next frame gets a whole 1/60 s again
        return kMinimumRestMs;
    }
    frameStart = due; // on time: the next frame starts when this one was due to end
    return static_cast<Uint32>(left);
}

void FramePacer::restUntilNextFrame() {
    SDL_Delay(restAt(SDL_GetTicks()));
}
