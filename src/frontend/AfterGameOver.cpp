/*
 * Runs what follows a lost game: entering initials if the score earns a place, the score table,
 * and the offer of another game. anotherGameAsked() is the step taken once a frame; it leaves
 * Playing for Initials or straight for Offer, and accept() leads from Initials to Table. notice()
 * gathers key events between steps, and drawOverPlayfield() shows whatever the stage calls for.
 * gameStarts() clears the previous game's entry, marked row and offer, so it has to come before
 * each new game.
 */
#include "frontend/AfterGameOver.h"

#include "frontend/ScoreBoard.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/Score.h"
#include "platform/Platform.h"
#include "shell/Buttons.h"
#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"
#include "sprites/Playfield.h"

namespace {
// The initials come up where the offer of another game comes up after them; the table stands
// above that offer.
constexpr int kInitialsCentreY = kAnotherGameSignY - 8;
constexpr int kTableTop = 12;
constexpr int kLetterScale = 3;
constexpr int kBlinkFrames = 16;

SDL_Rect rectangle(int x, int y, int w, int h) {
    // SDL_Rect has 16-bit fields, and brace initialisation would reject the narrowing without the
    // casts.
    return {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
            static_cast<Uint16>(h)};
}
} // namespace

AfterGameOver::AfterGameOver(HighScores& scores, PlayerSettings* settings)
    : scores(scores), settings(settings) {
    // settings may be null; the initials then keep their default.
    if (settings && settings->isKept())
        lastInitials = settings->current().initials;
}

void AfterGameOver::gameStarts() {
    stage = Stage::Playing;
    entry.reset();
    marked = -1;
    offer.withdraw();
    // Another copy of the game may have set a better score since.
    raiseHighScoreTo(scores.table().best());
}

// Presses are read from the buttons' state once a frame; a key tapped quicker than a frame
// would go unseen there, so its event counts too.
void AfterGameOver::notice(const SDL_Event& event) {
    int button = platform::isStartButtonPress(event) ? kButtonStart : -1;
    if (event.type == SDL_KEYDOWN) {
        const SDLKey key = event.key.keysym.sym;
        button = buttonOfKey(key);
        // Letters and backspaces are queued here and applied in order by takeKeys() at the next
        // step.
        if (stage == Stage::Initials && key >= SDLK_a && key <= SDLK_z)
            typed += static_cast<char>('A' + (key - SDLK_a));
        else if (stage == Stage::Initials && key == SDLK_BACKSPACE)
            typed += '\b';
    }
    // Presses during play are dropped, so they cannot count towards the offer later.
    if (stage == Stage::Initials)
        buttons.notePress(button);
    else if (stage != Stage::Playing && (button == kButtonStart || button == kButtonFire))
        offer.notePress();
}

bool AfterGameOver::anotherGameAsked(bool gameOverSettled) {
    switch (stage) {
    case Stage::Playing:
        if (!gameOverSettled)
            return false;
        // Judged once, as both branches leave Playing.
        if (scores.earnsAPlace(getScore()))
            beginInitials();
        else
            stage = Stage::Offer;
        return false;
    case Stage::Initials:
        ++frames;
        buttons.update();
        // Keys go before buttons, because a typed letter makes takeButtons() disregard this frame.
        takeKeys();
        takeButtons();
        return false;
    case Stage::Table:
    case Stage::Offer:
        // Without a sign to show, the offer is not consulted and the answer stays false.
        return platform::anotherGameSign() && offer.anotherGameAsked(gameOverSettled);
    }
    return false;
}

// Leaving in the middle of the entry still saves the score, with the letters as they stand.
// accept() sets the stage to Table, so Playing has to be set after it.
void AfterGameOver::gameEnds() {
    if (stage == Stage::Initials)
        accept();
    stage = Stage::Playing;
}

void AfterGameOver::beginInitials() {
    stage = Stage::Initials;
    // A fresh entry starting from the initials used last, so the same player can simply confirm.
    entry.emplace(lastInitials);
    typed.clear();
    frames = 0;
    buttons.waitForRelease(); // fire held to the end of the game picks nothing
}

// A key that typed a letter is not also the button it stands for (Z fires, too).
void AfterGameOver::takeKeys() {
    if (typed.empty())
        return;
    for (char letter : typed) {
        if (letter == '\b')
            entry->left();
        else
            entry->type(letter);
    }
    typed.clear();
    buttons.ignoreThisFrame();
}

void AfterGameOver::takeButtons() {
    if (buttons.pressed(kButtonFire) || buttons.pressed(kButtonStart)) {
        accept();
        // The entry is finished, so a direction pressed in the same frame must not change it.
        return;
    }
    if (buttons.pressed(kButtonUp))
        entry->up();
    if (buttons.pressed(kButtonDown))
        entry->down();
    if (buttons.pressed(kButtonLeft))
        entry->left();
    if (buttons.pressed(kButtonRight))
        entry->right();
}

// Ends the entry: remembers the initials, stores them if there are settings, adds the score to the
// table and announces it.
void AfterGameOver::accept() {
    lastInitials = entry->initials();
    if (settings) {
        // A copy with one field changed, so the other settings go back as they were.
        Settings withInitials = settings->current();
        withInitials.initials = lastInitials;
        settings->change(withInitials);
    }
    const uint32_t score = getScore();
    // Must be worked out before add(), since afterwards the table could already hold this score. A
    // score equal to the best is not a new high score.
    const bool best = score > scores.table().best();
    // The result is kept for drawScoreBoard() to mark the new row; with no level, the mission is
    // recorded as 1.
    marked = scores.add({score, lastInitials, level() ? level()->getMission() : 1, today()});
    platform::announce(best ? "New high score: " + std::to_string(score)
                            : "Your score of " + std::to_string(score) + " is in the table");
    stage = Stage::Table;
}

void AfterGameOver::drawOverPlayfield(SDL_Surface* screen) {
    if (stage == Stage::Initials)
        drawInitials(screen);
    if (stage == Stage::Table)
        drawScoreBoard(screen, kPlayfieldLeft + (kPlayfieldWidth - kScoreBoardWidth) / 2, kTableTop,
                       scores.table(), marked);
    if ((stage == Stage::Table || stage == Stage::Offer) && offer.isOpen())
        drawPlayfieldSign(screen, platform::anotherGameSign(), kAnotherGameSignY);
}

// NEW HIGH SCORE (or the score's place in the table), the three letters large with the one
// being set blinking under a bar, and how to set them.
void AfterGameOver::drawInitials(SDL_Surface* screen) const {
    using namespace fontsheet;
    constexpr int kWidth = 176, kHeight = 72, kPadding = 8;
    const int left = kPlayfieldLeft + (kPlayfieldWidth - kWidth) / 2;
    const int top = kInitialsCentreY - kHeight / 2;
    const int centre = kPlayfieldLeft + kPlayfieldWidth / 2;
    drawPlate(screen, rectangle(left, top, kWidth, kHeight));
    const SignColours colours = signColours(screen);

    const uint32_t score = getScore();
    // The same strict comparison as in accept(), so heading and announcement agree; the score is
    // not in the table yet.
    const std::string heading = score > scores.table().best()
                                    ? "NEW HIGH SCORE " + std::to_string(score)
                                    : "YOUR SCORE " + std::to_string(score);
    drawCentredText(screen, centre, top + kPadding, heading, colours.ink);

    const std::string& letters = entry->initials();
    const int lettersLeft = centre - textWidth(letters, kLetterScale) / 2;
    const int lettersTop = top + kPadding + kCellHeight + 6;
    // Shown while frames is 0 to 15, hidden from 16 to 31, and so on in turns of 16.
    const bool blinkOn = frames / kBlinkFrames % 2 == 0;
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
        const int x = lettersLeft + i * kCellWidth * kLetterScale;
        const bool current = i == entry->cursor();
        if (!current || blinkOn)
            drawText(screen, x, lettersTop, std::string(1, letters[i]),
                     current ? colours.ink : colours.bright, kLetterScale);
        // Drawn outside the blink test, so the place being set stays visible while its letter is
        // hidden.
        if (current) {
            SDL_Rect bar = rectangle(x, lettersTop + kGlyphHeight * kLetterScale + 2,
                                     kGlyphWidth * kLetterScale, 2);
            SDL_FillRect(screen, &bar, colours.ink);
        }
    }
    // Starting from a std::string makes each + join text; otherwise the first one would act on the
    // two arrow constants themselves.
    const std::string hint = std::string() + kArrowUp + kArrowDown + " LETTER  " + kArrowLeft +
                             kArrowRight + " MOVE  FIRE OK";
    drawCentredText(screen, centre, top + kHeight - kPadding - kGlyphHeight, hint, colours.dim);
}
