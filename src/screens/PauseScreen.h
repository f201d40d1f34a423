#pragma once
// The pause: the game stands still under a small menu - RESUME, OPTIONS, END GAME, and QUIT
// where the platform lets the game close itself (it asks first). The pause keys again (P,
// Pause, Escape), or the window coming back into focus after it paused the game, play on as
// RESUME does; so does B.
#include "screens/Menu.h"
#include "screens/MenuInput.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

class PlayScreen;

class PauseScreen : public StackedScreen {
  public:
    PauseScreen(Session& session, PlayScreen& play);

    Beneath beneath() const override { return Beneath::Still; }
    // The pause keys reach the platform's pause, which they switch off.
    platform::Phase phase() const override { return platform::Phase::Play; }
    platform::Scene scene() const override { return platform::Scene::Paused; }
    void handle(const SDL_Event& event) override { input.notice(event); }
    void frame() override;
    void uncovered() override { input.waitForRelease(); }
    void draw(SDL_Surface* screen) override;

    const Menu& menu() const { return entries; }

  private:
    void resume();
    void endTheGame();

    Session& session;
    PlayScreen& play;
    Menu entries{"PAUSED", false};
    MenuInput input;
};
