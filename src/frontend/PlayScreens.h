#pragma once
// Everything the player sees around the frames of play: the pause and its menu, the screens
// after game over, autofire while a game is played, and the volume kept once it is set.
#include "frontend/AfterGameOver.h"
#include "frontend/AutofireButtons.h"
#include "frontend/PlayerSettings.h"
#include "game/Game.h"

class PlayScreens : public ScreensAroundPlay {
  public:
    PlayScreens(HighScores& scores, PlayerSettings& settings)
        : settings(settings), afterGameOver(scores, &settings) {}

    void gameStarts() override;
    void notice(const SDL_Event& event) override { afterGameOver.notice(event); }
    void drawOverPlayfield(SDL_Surface* screen) override { afterGameOver.drawOverPlayfield(screen); }
    bool anotherGameAsked(bool gameOverSettled) override;
    void gameEnds() override;
    bool playOnAfterPause() override;

    const AfterGameOver& afterTheGame() const { return afterGameOver; }

  private:
    // Autofire holds fire only while the game is played, never on the screens around it.
    void autofireWhilePlaying(bool playing);

    PlayerSettings& settings;
    AfterGameOver afterGameOver;
    AutofireButtons autofire;
    bool playing = false;
};
