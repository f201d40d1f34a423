#pragma once
// What the title offers once the player pressed START, over the title standing still: PLAY at
// the level chosen last, which one more press of START takes (left and right choose another
// level); PRACTICE from any mission already reached at that level; the tables; the last game's
// replay; the options; and QUIT where the platform lets the game close itself. Each is there
// only where the platform offers it. Back returns to the title.
#include "game/Difficulty.h"
#include "screens/Menu.h"
#include "screens/MenuInput.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

class TitleMenu : public StackedScreen {
  public:
    explicit TitleMenu(Session& session);

    Beneath beneath() const override { return Beneath::Still; }
    platform::Scene scene() const override { return platform::Scene::Title; }
    void handle(const SDL_Event& event) override { input.notice(event); }
    void frame() override;
    void uncovered() override { input.waitForRelease(); }
    void draw(SDL_Surface* screen) override;

    const Menu& menu() const { return entries; }
    // The title with its menu, as it comes back after a table or a replay.
    static void showAgain(Session& session);

  private:
    Difficulty chosenLevel() const;
    void changeLevel(int step);
    int practiceMission() const;
    void play(bool practice);

    Session& session;
    Menu entries{"ROTORSTORM"};
    MenuInput input;
    int practiceFrom = 1;
};
