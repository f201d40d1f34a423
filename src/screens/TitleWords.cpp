/*
 * Composes a start sign and two lines of hints for the controls in use, and writes them on the
 * foot of the title picture. The two functions that choose the words only build strings, and
 * drawTitleWords paints whichever set it is given. Lines that contain the player's own bindings
 * can be of any length, so they go through fitted; the fixed lines do not.
 */
#include "screens/TitleWords.h"

#include "screens/TitleLayout.h"
#include "shell/BitmapBank.h"
#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/Screen.h"

#include <algorithm>

namespace {
using namespace titlelayout;
constexpr int kLongestHint = 50; // characters across the screen, with a margin
constexpr const char* kGap = "    ";

// The arrows as the title picture draws them; other keys by their names.
std::string flyingKeys(const KeyBindings& keys) {
    // The three arrays run in step: index i is the same direction in each, so a change of order in
    // one must be made in all.
    const Action order[] = {Action::Left, Action::Up, Action::Down, Action::Right};
    const SDLKey arrows[] = {SDLK_LEFT, SDLK_UP, SDLK_DOWN, SDLK_RIGHT};
    const char glyphs[] = {fontsheet::kArrowLeft, fontsheet::kArrowUp, fontsheet::kArrowDown,
                           fontsheet::kArrowRight};
    std::string drawn, named;
    bool allArrows = true;
    for (int i = 0; i < 4; ++i) {
        // The arrow must be the action's one and only control: Left on both the left arrow and
        // another key fails this test. A single failure turns all four to names, so the line does
        // not mix the two forms.
        allArrows = allArrows && keys.controlsOf(order[i]) == std::vector<SDLKey>{arrows[i]};
        drawn += glyphs[i];
        named += (named.empty() ? "" : " ") + keys.describe(order[i]);
    }
    return allArrows ? drawn : named;
}

std::string fitted(const std::string& line) {
    // A line of exactly 50 characters stays; one of 51 is replaced whole, not cut in the middle of
    // a key's name.
    return line.size() <= kLongestHint ? line : "KEYS: SEE OPTIONS";
}

std::string padButtons(const platform::PadBindings& pad, Action action) {
    return pad.describe(action);
}
} // namespace

TitleWords titleWordsFor(platform::Controls controls, const KeyBindings& keys,
                         const platform::PadBindings& pad, bool offerOptions) {
    using platform::Controls;
    switch (controls) {
    case Controls::Touch:
        // One side of each + must be a std::string, as two character pointers cannot be added;
        // hence the conversion of kGap.
        return {"TAP TO PLAY", "HOLD THE PAD TO FLY" + std::string(kGap) + "HOLD FIRE",
                offerOptions ? "OPTIONS: THE OPTIONS BUTTON" : ""};
    case Controls::Pad:
        return {"PRESS START",
                fitted("D-PAD FLY" + std::string(kGap) + padButtons(pad, Action::Fire) + " FIRE"),
                fitted(padButtons(pad, Action::Start) + " PLAY" +
                       (offerOptions ? kGap + padButtons(pad, Action::Select) + " OPTIONS" : ""))};
    // Leaves the switch for the return below, so that a value outside the enumeration gets the
    // keyboard's words too.
    case Controls::Keyboard:
        break;
    }
    return {"PRESS START",
            fitted(flyingKeys(keys) + " FLY" + kGap + keys.describe(Action::Fire) + " FIRE"),
            fitted(keys.describe(Action::Start) + " START" + kGap + "+/- VOLUME" +
                   (offerOptions ? std::string(kGap) + "O OPTIONS" : ""))};
}

TitleWords tableWordsFor(platform::Controls controls, bool withReplays) {
    using namespace fontsheet;
    // The empty std::string comes first because adding the two arrow characters directly would add
    // their codes as numbers.
    const std::string turn = std::string() + kArrowLeft + kArrowRight + " LEVEL";
    const std::string choose = std::string() + kArrowUp + kArrowDown + " GAME";
    switch (controls) {
    case platform::Controls::Touch:
        return {"", "THE PAD: " + turn + (withReplays ? kGap + choose : ""),
                withReplays ? "FIRE WATCH" + std::string(kGap) + "PAUSE BACK" : "PAUSE: BACK"};
    case platform::Controls::Pad:
        return {"", "D-PAD: " + turn + (withReplays ? kGap + choose : ""),
                withReplays ? "A WATCH" + std::string(kGap) + "B BACK" : "A OR B: BACK"};
    case platform::Controls::Keyboard:
        break;
    }
    return {"", turn + (withReplays ? kGap + choose : ""),
            withReplays ? "ENTER WATCH" + std::string(kGap) + "ESCAPE BACK"
                        : "ENTER OR ESCAPE: BACK"};
}

void drawTitleWords(SDL_Surface* screen, const TitleWords& words) {
    // The foot is laid down before the letters, covering words drawn there earlier, which would
    // otherwise show between the new ones.
    SDL_Surface* foot = surfaceOf(picture::kTitleFoot);
    // Only the position counts: SDL_BlitSurface ignores the width and height of the destination.
    SDL_Rect at = {0, static_cast<Sint16>(kFootTop), 0, 0};
    SDL_BlitSurface(foot, nullptr, screen, &at);
    const SDL_PixelFormat* format = screen->format;
    const Uint32 rim = SDL_MapRGB(format, 22, 24, 38);
    const auto centred = [&](const std::string& text, int y, Uint32 face, int scale) {
        // The scale must be the one used for drawing, or the line would sit off centre. Text 120
        // wide on a screen of 320 would start at (320 - 120) / 2 = 100.
        const int x = (kScreenWidth - outlinedWidth(text, scale)) / 2;
        drawOutlinedText(screen, x, y, text, face, rim, scale);
    };
    centred(words.startSign, kStartSignY, SDL_MapRGB(format, 255, 214, 70), kStartSignScale);
    centred(words.firstHint, kFirstHintY, SDL_MapRGB(format, 255, 255, 255), 1);
    centred(words.secondHint, kSecondHintY, SDL_MapRGB(format, 255, 255, 255), 1);
}
