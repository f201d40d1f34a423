#pragma once
// The pause: the game stands still under a small menu - RESUME, OPTIONS (where the player's
// settings are kept), QUIT. The pause key again, or the window coming back into focus after it
// paused the game, plays on as RESUME does; Escape too.
#include "frontend/Menu.h"
#include "frontend/MenuButtons.h"
#include "frontend/PlayerSettings.h"

#include <SDL.h>

class Overlay;

class PauseMenu {
  public:
    enum class End { Resume, Quit };

    explicit PauseMenu(PlayerSettings& settings);
    // Shows the menu over the playfield as it stood, until the game goes on or the player quits.
    End run();

    // One frame, for the run and for the tests: the events first, then the buttons. False once
    // the pause is over; end() says how.
    void notice(const SDL_Event& event);
    bool frame();
    End end() const { return how; }
    void draw(SDL_Surface* screen) const;
    const Menu& menu() const { return entries; }
    // The player chose OPTIONS: the run shows them, then the menu again.
    bool optionsAsked() const { return wantsOptions; }
    void optionsShown() { wantsOptions = false; buttons.waitForRelease(); }

  private:
    void showUntilOver(Overlay& overlay);
    void finish(End end);
    PlayerSettings& settings;
    Menu entries{"PAUSED", false};
    MenuButtons buttons;
    End how = End::Resume;
    bool over = false;
    bool wantsOptions = false;
};
