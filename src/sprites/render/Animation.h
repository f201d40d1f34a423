#pragma once
#include <SDL.h>
#include <cstdint>
#include <vector>

struct AnimationFrame {
    SDL_Surface* surface;
    uint8_t duration;
};

// A timed sequence of bank pictures. It steps once per tick, and the engine ticks it once
// per draw, so an animation only plays while its sprite is on screen.
class Animation {
  public:
    enum Mode { PlayOnce = 0, PlayLoop = 1, PlayPingPong = 2 };
    enum State { Stopped = 0, Playing = 1, Paused = 2 };

    Animation(uint8_t delay, Mode mode, uint16_t maxLoops);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    void addFrame(int bitmapIndex, uint8_t duration);
    void start();
    void pause() { state = Paused; }
    void stop();
    void setFrame(uint16_t index);
    void tick();

    SDL_Surface* currentSurface() const;
    const AnimationFrame& currentFrame() const { return frames[current]; }
    uint16_t currentIndex() const { return current; }
    uint16_t frameCount() const { return static_cast<uint16_t>(frames.size()); }
    void setDelay(uint8_t value) { delay = value; }
    uint8_t getDelay() const { return delay; }
    void setMode(Mode value) { mode = value; }
    Mode getMode() const { return mode; }
    uint16_t getCountdown() const { return countdown; }
    uint16_t getLoopCount() const { return loopCount; }
    State getState() const { return state; }

  private:
    bool wrap();
    void armCurrentFrame();

    std::vector<AnimationFrame> frames;
    uint8_t delay;
    uint16_t countdown;
    uint16_t current = 0;
    int8_t direction = 1;
    uint16_t maxLoops;
    uint16_t loopCount = 0;
    Mode mode;
    State state = Stopped;
};
