#pragma once
// The title: the title picture, taking turns with the score table once games have been played,
// with words for the player's own controls where the platform offers them. Any key or START
// starts: at once where there is nothing else to choose (the console, as it was made), or with
// the title's menu, which plays, shows the table, opens the options or leaves. Volume keys,
// Escape and the window's keys never start a game; Escape asks whether to leave, where the
// platform lets the game close itself.
#include "screens/Session.h"
#include "screens/StackedScreen.h"
#include "screens/TitleTurns.h"

#include <cstdint>
#include <optional>

class TitleScreen : public StackedScreen {
  public:
    explicit TitleScreen(Session& session);

    platform::Scene scene() const override { return platform::Scene::Title; }
    void handle(const SDL_Event& event) override;
    void frame() override;
    void uncovered() override;
    void draw(SDL_Surface* screen) override;
    bool show(SDL_Surface* screen) override;
    int panelPicture() const override;

    // The title picture alone over the whole screen, as the game always showed it.
    static void drawPicture();

  private:
    void start();
    void openOptions();
    bool hasMenu() const;

    Session& session;
    TitleTurns turns;
    uint32_t shownSinceMs;
    // What the screen shows of the title; drawn again only when it changes, as the title
    // waits, or when something covered it.
    std::optional<TitleTurns::Page> shown;
    bool drawnThisFrame = false;
    bool startWasHeld, selectWasHeld;
};
