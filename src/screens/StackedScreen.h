#pragma once
// One screen of a run: the title, a game, a menu, a table. Screens stand on a stack and the
// one loop (ScreenStack) runs them: the screen on top takes every event the platform leaves to
// the game, runs its frame and draws; a screen may stand over others that show through it.
#include "platform/Host.h"
#include "platform/Input.h"

#include <SDL.h>

class StackedScreen {
  public:
    virtual ~StackedScreen() = default;

    // What the screens beneath do while this one stands on them.
    enum class Beneath {
        Hidden,  // nothing: this screen draws the whole screen
        Still,   // shown as they stood when it came, in the playfield (a menu over a paused game)
        Running, // they run their frames and draw, and this one draws over them (the initials
                 // over the sky moving on after game over)
    };
    virtual Beneath beneath() const { return Beneath::Hidden; }
    // Play lets the pause keys through to the pause; every other screen takes every key.
    virtual platform::Phase phase() const { return platform::Phase::Title; }
    virtual platform::Scene scene() const { return platform::Scene::Menu; }

    // An event the platform left to the game. A quit request never comes here: it ends the run.
    virtual void handle(const SDL_Event&) {}
    // One frame, after the frame's events.
    virtual void frame() = 0;
    // Draws itself: over the screens beneath, or the whole screen.
    virtual void draw(SDL_Surface*) {}

    // The game stands still while the platform says so (the pause key, the window out of
    // focus): instead of its frames it is told, once a frame, that it is paused.
    virtual bool standsStillWhilePaused() const { return false; }
    virtual void whilePaused() {}
    // Puts what was drawn this frame on the screen, as the screen knows best (a frame of play
    // shows its playfield, and its panels show themselves as they change; the title shows its
    // picture when it changes): true. False leaves it to the loop, which shows whatever changed.
    virtual bool show(SDL_Surface*) { return false; }
    // How fast its frames come, in per cent of 60 a second: a game at the player's game speed,
    // every menu at full speed.
    virtual int framesPercent() const { return 100; }
    // The picture behind the side panels, for what is drawn on them for a while (the volume).
    virtual int panelPicture() const;
    // The screen above this one has gone: a key that closed it may still be held, and must not
    // count here too.
    virtual void uncovered() {}
    // The run ends with this screen on the stack (a quit): its last chance to keep anything.
    virtual void runEnds() {}
};
