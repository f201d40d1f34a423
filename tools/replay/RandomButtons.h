#pragma once
#include <cstdint>
#include <random>

// A restless player for the soak: a direction (or none, or two that fight each other), the
// fire button most of the time and now and then a volume button, each choice held for a
// random stretch of frames. It draws from its own generator with a fixed seed, so a soak
// repeats exactly, and never touches the game's own sequence.
class RandomButtons {
  public:
    explicit RandomButtons(uint32_t seed) : generator(seed) {}
    uint32_t next(); // the buttons held in the next frame

  private:
    uint32_t choose();

    std::mt19937 generator;
    uint32_t held = 0;
    int framesLeft = 0;
};
