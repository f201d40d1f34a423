#pragma once
// The score table on demand, from the title: the best games played here, over the title's
// sky. Accept or Back returns to the title.
#include "playerfiles/ScoreTable.h"
#include "screens/MenuInput.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

class TableScreen : public StackedScreen {
  public:
    explicit TableScreen(Session& session);

    platform::Scene scene() const override { return platform::Scene::Menu; }
    void handle(const SDL_Event& event) override { input.notice(event); }
    void frame() override;
    void uncovered() override { input.waitForRelease(); }
    void draw(SDL_Surface* screen) override;
    int panelPicture() const override;

    // The title's picture with the table over its sky.
    static void drawOverTitle(SDL_Surface* screen, const ScoreTable& table);
    static constexpr int kTop = 46; // below the game's name

  private:
    Session& session;
    MenuInput input;
};
