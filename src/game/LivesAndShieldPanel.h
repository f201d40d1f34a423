#pragma once
// The lives left and the shield's time, shown on the left-hand panel where its vents are: a
// plate with a row of small helicopters, lit for the lives left, and a gauge that empties as
// the shield runs out. Nothing of it reaches the playfield or the right-hand panel.
#include <SDL.h>

class Chopper;

class LivesAndShieldPanel {
  public:
    // Where the plate stands on the screen, and where its instruments sit on it. The art
    // generator draws the plate's wells to these same measures.
    static constexpr int kLeft = 8;
    static constexpr int kTop = 104;
    static constexpr int kWidth = 42;
    static constexpr int kHeight = 56;
    static constexpr int kLifeSlots = 3; // as many lives as the helicopter can hold
    static constexpr int kLifeSlotX = 4;
    static constexpr int kLifeSlotY = 13;
    static constexpr int kLifeSlotPitch = 12;
    static constexpr int kGaugeX = 5;
    static constexpr int kGaugeY = 43;
    // While the helicopter waits to come back, the life it comes back with blinks, this many
    // frames lit and as many dark.
    static constexpr int kBlinkFrames = 8;

    static SDL_Rect area(); // the plate's rectangle on the screen

    // Brings the panel up to date with the player's helicopter, drawing and copying to the
    // screen only what changed since the last call. Steady: the life on its way back is lit, not
    // blinking, so a game that stands still shows the lives it has.
    enum class Blink { AsItGoes, Steady };
    void show(const Chopper& player, Blink blink = Blink::AsItGoes);
    // The background has just been painted over the plate: the next show draws all of it.
    void forget() { drawn = false; }

  private:
    // What the panel shows, read from the helicopter.
    struct Reading {
        int livesLit = 0;   // helicopters lit, from the left; the rest are dark
        int gaugeWidth = 0; // lit columns of the shield gauge, from the left
    };
    static Reading read(const Chopper& player, Blink blink);
    static SDL_Rect livesRow();
    static SDL_Rect gauge();
    void drawLives() const;
    void drawGauge() const;

    bool drawn = false;
    Reading shown;
};
