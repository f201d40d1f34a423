#pragma once
// The score tables on demand, from the title: one level's table at a time over the title's sky.
// Left and right turn to the other levels; up and down choose a game, and Accept watches its
// replay (a game kept before replays existed has none, and says so). Back returns.
#include "game/Difficulty.h"
#include "playerfiles/ScoreTable.h"
#include "screens/MenuInput.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

#include <string>

class TableScreen : public StackedScreen {
  public:
    TableScreen(Session& session, Difficulty level);

    platform::Scene scene() const override { return platform::Scene::Menu; }
    void handle(const SDL_Event& event) override { input.notice(event); }
    void frame() override;
    void uncovered() override { input.waitForRelease(); }
    void draw(SDL_Surface* screen) override;
    int panelPicture() const override;

    Difficulty level() const { return shown; }
    int chosen() const { return choice; }
    const std::string& note() const { return said; }

    // The title's picture with a level's table over its sky.
    static void drawOverTitle(SDL_Surface* screen, const ScoreTable& table, Difficulty level);
    static constexpr int kTop = 46; // below the game's name

  private:
    void turn(int step);
    void watchChosen();

    Session& session;
    Difficulty shown;
    int choice = 0;
    std::string said; // under the table: why the chosen game cannot be watched
    MenuInput input;
};
