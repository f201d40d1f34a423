#pragma once
// What the player sees once the game-over banner has gone, while only the sky moves on: the
// initials, when the score earns a place in the table; then the table with that game marked;
// and the offer of another game ("PRESS START"), where a run may hold more than one.
#include "frontend/HighScores.h"
#include "frontend/InitialsEntry.h"
#include "frontend/MenuButtons.h"
#include "frontend/PlayAgainOffer.h"
#include "frontend/PlayerSettings.h"

#include <SDL.h>

#include <optional>
#include <string>

class AfterGameOver {
  public:
    // With settings, the initials start as the ones last entered in any run, and are kept.
    explicit AfterGameOver(HighScores& scores, PlayerSettings* settings = nullptr);

    // Once each, as the frame loop calls the screens around play (game/Game.h).
    void gameStarts();
    void notice(const SDL_Event& event);
    void drawOverPlayfield(SDL_Surface* screen);
    bool anotherGameAsked(bool gameOverSettled);
    // A game that ends with its initials half set keeps its place with them as they stand.
    void gameEnds();

    bool isEnteringInitials() const { return stage == Stage::Initials; }
    const InitialsEntry* initials() const { return entry ? &*entry : nullptr; }
    // The place of the game just added to the table, from 0; -1 when none was.
    int markedPlace() const { return marked; }

  private:
    enum class Stage { Playing, Initials, Table, Offer };
    void beginInitials();
    void takeKeys();
    void takeButtons();
    void accept();
    void drawInitials(SDL_Surface* screen) const;

    HighScores& scores;
    PlayerSettings* settings;
    Stage stage = Stage::Playing;
    std::optional<InitialsEntry> entry;
    std::string lastInitials = "AAA"; // the next entry starts from them
    std::string typed;                // letters typed since the last frame; '\b' steps back
    MenuButtons buttons;
    PlayAgainOffer offer;
    int marked = -1;
    int frames = 0; // since the initials came up: the cursor blinks
};
