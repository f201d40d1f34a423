/*
 * Asks a yes-or-no question with a two-entry menu: NO or Back pops the screen, and YES runs the
 * function the caller gave.
 */
#include "screens/ConfirmScreen.h"

#include "screens/ScreenStack.h"
#include "sprites/Playfield.h"

namespace {
constexpr int kCentreY = 120;
} // namespace

ConfirmScreen::ConfirmScreen(Session& session, std::string question, std::function<void()> yes)
    : session(session), entries(std::move(question), false) {
    entries.add({"NO", nullptr, [&session] { session.stack.pop(); }, nullptr});
    // Nothing here pops the screen after YES, so that function must change the stack itself.
    entries.add({"YES", nullptr, std::move(yes), nullptr});
    // A press still held from the screen before must not answer the question.
    input.waitForRelease();
}

std::unique_ptr<ConfirmScreen> ConfirmScreen::toQuit(Session& session) {
    return std::make_unique<ConfirmScreen>(session, "QUIT?", [&session] { session.stack.quit(); });
}

void ConfirmScreen::frame() {
    input.update();
    if (input.pressed(MenuCommand::Back))
        session.stack.pop();
    else
        entries.handle(input);
}

void ConfirmScreen::draw(SDL_Surface* screen) {
    entries.draw(screen, kPlayfieldLeft + kPlayfieldWidth / 2, kCentreY);
}
