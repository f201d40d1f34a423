#pragma once
// After game over, over the sky that moves on: the level's table with the game just kept marked
// (when it earned a place), and the offer of another game like it (a practice game's offer is
// another practice). Accept (START, fire, Enter, A, a tap on the page) pressed anew starts it at
// once; a press held over from play does not count, so nobody skips the end of a game by
// accident. Back (Escape, B) goes to the title.
#include "screens/MenuInput.h"
#include "screens/PlayScreen.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

class PlayAgainScreen : public StackedScreen {
  public:
    // marked: the place of the game just kept in its level's table, from 0; -1 shows no table.
    PlayAgainScreen(Session& session, const GameChoice& played, int marked);

    Beneath beneath() const override { return Beneath::Running; }
    platform::Scene scene() const override { return platform::Scene::GameOver; }
    void handle(const SDL_Event& event) override { input.notice(event); }
    void frame() override;
    void uncovered() override { input.waitForRelease(); }
    void draw(SDL_Surface* screen) override;

    static constexpr int kTableTop = 12;

  private:
    Session& session;
    GameChoice played;
    int marked;
    MenuInput input;
};
