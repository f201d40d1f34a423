/*
 * Runs the pause: events through notice, then frame, then the drawing, until finish has set how
 * and over. The entries' callbacks mostly set flags, and OPTIONS does nothing else, so the options
 * open from showUntilOver once the menu is done with its buttons, not from inside handle.
 */
#include "frontend/PauseMenu.h"

#include "frontend/OptionsScreen.h"
#include "frontend/Overlay.h"
#include "platform/Platform.h"
#include "shell/Buttons.h"
#include "shell/Screen.h"
#include "sprites/Playfield.h"

namespace {
constexpr int kMenuCentreY = 120;
} // namespace

PauseMenu::PauseMenu(PlayerSettings& settings) : settings(settings) {
    entries.add({"RESUME", nullptr, [this] { finish(End::Resume); }, nullptr});
    // Without kept settings the menu has two entries, and QUIT moves from place 2 to 1.
    if (settings.isKept())
        entries.add({"OPTIONS", nullptr, [this] { wantsOptions = true; }, nullptr});
    entries.add({"QUIT", nullptr, [this] { finish(End::Quit); }, nullptr});
    // A fire button still held from play would otherwise count as new in the first frame and take
    // RESUME.
    buttons.waitForRelease();
}

void PauseMenu::finish(End end) {
    how = end;
    over = true;
    if (end == End::Resume)
        platform::resume();
}

void PauseMenu::notice(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        finish(End::Quit);
        return;
    }
    if (platform::isStartButtonPress(event))
        buttons.notePress(kButtonStart);
    if (event.type != SDL_KEYDOWN)
        return;
    if (event.key.keysym.sym == SDLK_ESCAPE)
        finish(End::Resume);
    else
        buttons.notePress(buttonOfKey(event.key.keysym.sym));
}

bool PauseMenu::frame() {
    if (over)
        return false;
    if (!platform::isPaused()) { // the pause key again, or the window back in focus
        finish(End::Resume);
        return false;
    }
    if (platform::quitCombinationHeld()) {
        finish(End::Quit);
        return false;
    }
    buttons.update();
    entries.handle(buttons);
    // An entry taken in handle may have called finish, so over is read again.
    return !over;
}

void PauseMenu::draw(SDL_Surface* screen) const {
    entries.draw(screen, kPlayfieldLeft + kPlayfieldWidth / 2, kMenuCentreY - entries.height() / 2);
}

PauseMenu::End PauseMenu::run() {
    platform::pauseShown(true);
    {
        // The block ends the overlay's life, which puts the playfield back before the platform
        // hears that the pause is no longer shown.
        Overlay overlay(getDisplay());
        showUntilOver(overlay);
    }
    platform::pauseShown(false);
    platform::restartPacing(); // the time spent paused is nobody's frame
    return how;
}

void PauseMenu::showUntilOver(Overlay& overlay) {
    for (;;) {
        SDL_Event event;
        // The pause key and the window's focus reach the platform on the way.
        while (platform::nextEvent(event, platform::Phase::Play))
            notice(event);
        if (!frame())
            break;
        if (wantsOptions) {
            if (OptionsScreen(settings).run() == OptionsScreen::End::Quit) {
                finish(End::Quit);
                break;
            }
            // Clears the request, or the next pass would open the options again.
            optionsShown();
        }
        overlay.show([this](SDL_Surface* screen) { draw(screen); });
        platform::restUntilNextFrame();
    }
}
