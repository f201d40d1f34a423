#pragma once
// The volume, shown for a second on the right-hand panel whenever it changes, however it was
// changed: a small plate with a bar as long as the volume is loud. It stays off the playfield,
// so it never hides the game.
#include <SDL.h>

class VolumeGauge {
  public:
    static constexpr int kShownFrames = 60;
    static constexpr int kLeft = 263;
    static constexpr int kTop = 148;
    static constexpr int kWidth = 50;
    static constexpr int kHeight = 26;
    static SDL_Rect area() { return {kLeft, kTop, kWidth, kHeight}; }

    // The volume changed to this (0 to kMaxVolume).
    void show(int volume);
    // Once a frame, over everything: the gauge while it shows, and once it is over, the panel's
    // picture put back where it stood.
    void draw(SDL_Surface* screen, int panelPicture);
    bool isShown() const { return framesLeft > 0; }

  private:
    int shownVolume = 0;
    int framesLeft = 0;
    bool onScreen = false;
};
