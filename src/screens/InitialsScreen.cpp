/*
 * Puts the player's initials on a score that is already in the table, then moves on to the offer
 * of another game. Events split two ways: a typed letter goes straight to the letters, and the
 * rest goes to the menu input, which frame() reads to turn a letter, move the cursor or accept.
 * Accepting writes the initials to the settings, the table and the entry's replay before the next
 * screen takes this one's place. Drawing works from the same letters and frame count and changes
 * neither.
 */
#include "screens/InitialsScreen.h"

#include "playerfiles/HighScores.h"
#include "playerfiles/ReplayShelf.h"
#include "playerfiles/SettingsStore.h"
#include "screens/PlayAgainScreen.h"
#include "screens/ScreenStack.h"
#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"
#include "sprites/Playfield.h"

namespace {
// The initials come up where the offer of another game comes up after them.
constexpr int kCentreY = kAnotherGameSignY - 8;
constexpr int kWidth = 176, kHeight = 72, kPadding = 8;
constexpr int kLetterScale = 3;
constexpr int kBlinkFrames = 16;

// SDL_Rect has 16-bit fields, and a braced return refuses to narrow an int unasked, hence the
// casts.
SDL_Rect rectangle(int x, int y, int w, int h) {
    return {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
            static_cast<Uint16>(h)};
}
} // namespace

InitialsScreen::InitialsScreen(Session& session, const ScoreEntry& kept, const GameChoice& played)
    : session(session), kept(kept), played(played), letters(kept.initials) {
    input.waitForRelease();
}

void InitialsScreen::handle(const SDL_Event& event) {
    if (isDeaf())
        return;
    if (event.type == SDL_KEYDOWN) {
        const SDLKey key = event.key.keysym.sym;
        if (key >= SDLK_a && key <= SDLK_z) {
            letters.type(static_cast<char>('A' + (key - SDLK_a)));
            input.waitForRelease(); // a letter typed is not also the button its key is (Z fires)
            return;
        }
    }
    input.notice(event);
}

// The count goes up before the deaf test, so with kDeafFrames at 30 the first 30 calls are deaf
// and the 31st is the first that can act.
void InitialsScreen::frame() {
    ++frames;
    input.update();
    if (isDeaf()) {
        input.waitForRelease(); // only a press made after the deaf half second counts
        return;
    }
    if (input.pressed(MenuCommand::Accept)) {
        accept();
        return;
    }
    if (input.pressed(MenuCommand::Up))
        letters.up();
    if (input.pressed(MenuCommand::Down))
        letters.down();
    // Back steps to the letter on the left here; it does not leave the screen.
    if (input.pressed(MenuCommand::Left) || input.pressed(MenuCommand::Back))
        letters.left();
    if (input.pressed(MenuCommand::Right))
        letters.right();
}

// The table is given the old entry to find the row, so kept must stay unchanged until replace()
// has run. It then takes the new initials, so that a later placeOf() or a second keep() asks for
// the row as it now stands.
int InitialsScreen::keep() {
    const std::string initials = letters.initials();
    session.settings.change([&](Settings& settings) { settings.initials = initials; });
    ScoreEntry renamed = kept;
    renamed.initials = initials;
    const int place = session.scores.replace(kept, renamed);
    kept = renamed;
    if (!kept.replay.empty())
        session.replays.setInitials(kept.replay, initials);
    return place;
}

void InitialsScreen::accept() {
    // Place 0 is the top of the table.
    const bool best = session.scores.placeOf(kept) == 0;
    const int place = keep();
    platform::host().announce(best ? "New high score: " + std::to_string(kept.score)
                                   : "Your score of " + std::to_string(kept.score) +
                                         " is in the table");
    session.stack.replaceTop(std::make_unique<PlayAgainScreen>(session, played, place));
}

// NEW HIGH SCORE (or the score), the three letters large with the one being set blinking
// under a bar, and how to set them.
void InitialsScreen::draw(SDL_Surface* screen) {
    using namespace fontsheet;
    const int left = kPlayfieldLeft + (kPlayfieldWidth - kWidth) / 2;
    const int top = kCentreY - kHeight / 2;
    const int centre = kPlayfieldLeft + kPlayfieldWidth / 2;
    drawPlate(screen, rectangle(left, top, kWidth, kHeight));
    const SignColours colours = signColours(screen);

    const bool best = session.scores.placeOf(kept) == 0;
    const std::string heading =
        (best ? "NEW HIGH SCORE " : "YOUR SCORE ") + std::to_string(kept.score);
    drawCentredText(screen, centre, top + kPadding, shortened(heading, kWidth - 2 * kPadding),
                    colours.ink);

    const std::string& shown = letters.initials();
    const int lettersLeft = centre - textWidth(shown, kLetterScale) / 2;
    const int lettersTop = top + kPadding + kCellHeight + 6;
    // The first half of each 32 frames shows the letter: frames 1 to 15 show it, 16 to 31 hide it,
    // 32 to 47 show it again.
    const bool blinkOn = frames / kBlinkFrames % 2 == 0;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        const int x = lettersLeft + i * kCellWidth * kLetterScale;
        const bool current = i == letters.cursor();
        if (!current || blinkOn)
            drawText(screen, x, lettersTop, std::string(1, shown[i]),
                     current ? colours.ink : colours.bright, kLetterScale);
        if (current) {
            // The bar is drawn in both halves of the blink, so the cursor can still be seen while
            // its letter is hidden.
            SDL_Rect bar = rectangle(x, lettersTop + kGlyphHeight * kLetterScale + 2,
                                     kGlyphWidth * kLetterScale, 2);
            SDL_FillRect(screen, &bar, colours.ink);
        }
    }
    const std::string hint = std::string() + kArrowUp + kArrowDown + " LETTER  " + kArrowLeft +
                             kArrowRight + " MOVE  FIRE OK";
    drawCentredText(screen, centre, top + kHeight - kPadding - kGlyphHeight, hint, colours.dim);
}
