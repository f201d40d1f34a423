#pragma once
#include <cstdint>

// A steady hand for recording long replays: it keeps the helicopter low, holds fire, slides
// to the column where nothing is about to fall on it, and lines up under the UFO and under
// falling power-ups. It only reads the world, so the buttons it chooses, written down as a
// script, replay the same game.
class Autopilot {
  public:
    enum UfoHandling { kChaseUfo, kSpareUfo };
    explicit Autopilot(UfoHandling ufo = kChaseUfo) : chaseUfo(ufo == kChaseUfo) {}

    uint32_t choose() const; // the buttons for the coming frame

  private:
    static constexpr int kColumns = 192; // the playfield's width
    struct ColumnCosts {
        double all[kColumns];
        double enemies[kColumns];
    };
    ColumnCosts columnCosts() const;
    // How unwelcome the helicopter's left edge at column x would be in the coming frames.
    double danger(int x, const ColumnCosts& costs) const;
    double attraction(int x) const;

    bool chaseUfo;
};
