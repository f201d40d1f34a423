#pragma once
// A question over a picture that stands still, with NO chosen first, so that one press too
// many never does what cannot be undone: leaving the game, from the title or the pause.
#include "screens/Menu.h"
#include "screens/MenuInput.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

#include <functional>
#include <memory>

class ConfirmScreen : public StackedScreen {
  public:
    ConfirmScreen(Session& session, std::string question, std::function<void()> yes);
    // "QUIT?", from the title or the pause: YES ends the run.
    static std::unique_ptr<ConfirmScreen> toQuit(Session& session);

    Beneath beneath() const override { return Beneath::Still; }
    void handle(const SDL_Event& event) override { input.notice(event); }
    void frame() override;
    void uncovered() override { input.waitForRelease(); }
    void draw(SDL_Surface* screen) override;

    const Menu& menu() const { return entries; }

  private:
    Session& session;
    Menu entries;
    MenuInput input;
};
