#include "screens/PauseScreen.h"

#include "screens/ConfirmScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenStack.h"
#include "sprites/Playfield.h"

namespace {
constexpr int kMenuCentreY = 120;
} // namespace

PauseScreen::PauseScreen(Session& session, PlayScreen& play) : session(session), play(play) {
    entries.add({"RESUME", nullptr, [this] { resume(); }, nullptr});
    if (session.offers.options)
        entries.add({"OPTIONS", nullptr,
                     [&session] { session.stack.push(std::make_unique<OptionsScreen>(session)); },
                     nullptr});
    entries.add({"END GAME", nullptr, [this] { endTheGame(); }, nullptr});
    if (session.offers.quitFromMenus)
        entries.add({"QUIT", nullptr,
                     [&session] { session.stack.push(ConfirmScreen::toQuit(session)); }, nullptr});
    input.waitForRelease();
}

void PauseScreen::resume() {
    platform::resume();
    session.stack.pop();
}

// The game ends as if its last life were lost: its banner flies, and what comes after a game
// follows.
void PauseScreen::endTheGame() {
    PlayScreen& game = play;
    resume();
    game.endNow();
}

void PauseScreen::frame() {
    if (!platform::isPaused()) { // the pause key again, or the window back in focus
        session.stack.pop();
        return;
    }
    input.update();
    if (input.pressed(MenuCommand::Back)) {
        resume();
        return;
    }
    entries.handle(input);
}

void PauseScreen::draw(SDL_Surface* screen) {
    entries.draw(screen, kPlayfieldLeft + kPlayfieldWidth / 2, kMenuCentreY);
}
