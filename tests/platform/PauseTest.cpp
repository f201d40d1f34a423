// Pausing: by the player's key, by the window losing the focus or being minimised; and the
// sign it shows.
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/PauseControl.h"
#include "shell/PlayfieldSign.h"

#include "shell/Screen.h"
#include "sprites/Playfield.h"

#include "TestDisplay.h"
#include "TestEvents.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// SDL 1.2 reports window changes as a mask of SDL_APP... bits with a single gain flag, so one
// event can take away visibility and focus together.
SDL_Event windowChange(Uint8 state, bool gain) {
    SDL_Event event{};
    event.type = SDL_ACTIVEEVENT;
    event.active.state = state;
    event.active.gain = gain ? 1 : 0;
    return event;
}

struct PauseCase {
    const char* name;
    std::vector<SDL_Event> events;
    bool paused;
};
// GoogleTest finds this by the argument's type and prints the case's name when a test fails,
// instead of the struct's raw bytes.
void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.name;
}

class PauseStates : public ::testing::TestWithParam<PauseCase> {};

// Each case gets its own PauseControl, so no pause carries over from another. Only the state after
// the last event is checked, not the states on the way.
TEST_P(PauseStates, FollowTheKeysAndTheWindow) {
    PauseControl pause;
    for (const SDL_Event& event : GetParam().events)
        pause.notice(event);
    EXPECT_EQ(pause.isPaused(), GetParam().paused);
}

// The last case needs the player's pause held apart from the window's: with one shared flag, the
// returning focus would clear it and the game would run on.
INSTANTIATE_TEST_SUITE_P(
    Pause, PauseStates,
    ::testing::Values(
        PauseCase{"PlaysAtFirst", {}, false}, PauseCase{"P", {keyDown(SDLK_p)}, true},
        PauseCase{"PauseKey", {keyDown(SDLK_PAUSE)}, true},
        PauseCase{"PTwiceResumes", {keyDown(SDLK_p), keyDown(SDLK_p)}, false},
        PauseCase{"OtherKeys", {keyDown(SDLK_SPACE), keyDown(SDLK_RETURN)}, false},
        PauseCase{"FocusLost", {windowChange(SDL_APPINPUTFOCUS, false)}, true},
        PauseCase{"Minimised", {windowChange(SDL_APPACTIVE, false)}, true},
        PauseCase{"FocusBack",
                  {windowChange(SDL_APPINPUTFOCUS, false), windowChange(SDL_APPINPUTFOCUS, true)},
                  false},
        PauseCase{"RestoredFromTheTaskbar",
                  {windowChange(SDL_APPACTIVE | SDL_APPINPUTFOCUS, false),
                   windowChange(SDL_APPACTIVE, true), windowChange(SDL_APPINPUTFOCUS, true)},
                  false},
        PauseCase{"MouseLeavingChangesNothing", {windowChange(SDL_APPMOUSEFOCUS, false)}, false},
        // The player's own pause outlasts a trip to another window.
        PauseCase{"PlayersPauseOutlastsTheFocus",
                  {keyDown(SDLK_p), windowChange(SDL_APPINPUTFOCUS, false),
                   windowChange(SDL_APPINPUTFOCUS, true)},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PauseSign, SitsInTheMiddleOfThePlayfieldAndLeavesTheRestAlone) {
    loadTestBitmaps(); // the lettering is the font picture's
    SDL_Surface* screen = getDisplay();
    const Uint32 white = rgb(255, 255, 255);
    // White marks what the sign has not touched, so the fill must come before the drawing.
    SDL_FillRect(screen, nullptr, white);

    drawPlayfieldSign(screen, "PAUSED", kPauseSignY);

    // The bounds start inside out, so the first changed pixel sets all four. If nothing is drawn,
    // left stays at kScreenWidth and right at -1, which the assertion below catches.
    int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1, ink = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const Uint32 pixel = getPixel(screen, x, y);
            if (pixel == white)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            // The bounds take in every changed pixel, but ink counts just those in the lettering's
            // colour.
            ink += pixel == rgb(255, 214, 96);
        }
    ASSERT_LT(left, right) << "nothing drawn";
    EXPECT_GE(left, kPlayfieldLeft);
    EXPECT_LT(right, kPlayfieldEnd);
    // right is the last changed column while kPlayfieldEnd is one past the playfield, hence the -
    // 1: a margin of 10 on the left needs right at kPlayfieldEnd - 11.
    EXPECT_EQ(left - kPlayfieldLeft, kPlayfieldEnd - 1 - right) << "centred across";
    EXPECT_EQ(top, kScreenHeight - 1 - bottom) << "centred along";
    // P A U S E D: 15 + 18 + 15 + 15 + 18 + 18 lit font pixels, each drawn 2 x 2.
    EXPECT_EQ(ink, 99 * 4);
}

} // namespace
