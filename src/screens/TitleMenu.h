#pragma once
// What the title offers once the player pressed START, over the title standing still: PLAY,
// which one more press of START takes; the table; the options; and QUIT where the platform lets
// the game close itself. Back returns to the title.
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

  private:
    Session& session;
    Menu entries{"ROTORSTORM", false};
    MenuInput input;
};
