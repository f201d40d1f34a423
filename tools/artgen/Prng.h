#pragma once
// A tiny fixed-seed generator for texture noise, so every run draws the same pictures.
#include <cstdint>

class Prng {
  public:
    explicit Prng(std::uint32_t seed) : state_(seed ? seed : 1) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }

  private:
    std::uint32_t state_;
};
