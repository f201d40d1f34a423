#include "sprites/render/Animation.h"

#include "shell/BitmapBank.h"

Animation::Animation(uint8_t delay, Mode mode, uint16_t maxLoops)
    : delay(delay), countdown(delay), maxLoops(maxLoops), mode(mode) {}

// The surface is looked up here, once, so drawing never asks the bank.
void Animation::addFrame(int bitmapIndex, uint8_t duration) {
    frames.push_back({surfaceOf(bitmapIndex), duration});
}

// A paused animation resumes on the frame it showed, but that frame gets its full time again.
void Animation::start() {
    if (state == Stopped)
        current = 0;
    state = Playing;
    armCurrentFrame();
}

// The frame last shown stays the one drawn.
void Animation::stop() {
    state = Stopped;
    loopCount = 0;
    countdown = 0;
}

void Animation::setFrame(uint16_t index) {
    current = index;
    armCurrentFrame();
}

// A frame is on screen for duration + delay + 1 draws: one per unit of countdown, plus
// the draw whose tick steps away from it.
void Animation::tick() {
    if (state != Playing)
        return;
    if (countdown > 0) {
        --countdown;
        return;
    }
    const bool atEnd =
        (direction > 0 && current + 1 >= frameCount()) || (direction < 0 && current == 0);
    if (atEnd) {
        wrap();
        return;
    }
    current = static_cast<uint16_t>(current + direction);
    armCurrentFrame();
}

SDL_Surface* Animation::currentSurface() const {
    return current < frames.size() ? frames[current].surface : nullptr;
}

// Called at the end of the sequence. A limit of N loops plays the sequence N + 1 times.
bool Animation::wrap() {
    switch (mode) {
    case PlayOnce:
        stop();
        return false;
    case PlayLoop:
        current = 0;
        ++loopCount;
        break;
    case PlayPingPong:
        direction = static_cast<int8_t>(-direction);
        ++loopCount;
        if (frameCount() > 1) // a single frame just bounces in place
            current = static_cast<uint16_t>(current + direction);
        break;
    }
    if (maxLoops != 0 && loopCount > maxLoops) {
        stop();
        return false;
    }
    armCurrentFrame();
    return true;
}

// Outside the frames (an empty animation, a bad index) there is no duration to arm: the
// countdown gets just the delay, and nothing reads a frame that is not there.
void Animation::armCurrentFrame() {
    const uint8_t duration = current < frames.size() ? frames[current].duration : 0;
    countdown = static_cast<uint16_t>(duration + delay);
}
