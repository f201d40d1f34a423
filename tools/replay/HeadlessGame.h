#pragma once
#include "game/Game.h"
#include "shell/HeldButtons.h"

#include <cstdint>
#include <string>

// The real game without a window or a speaker: the game's own start-up (screen, pictures,
// sound) on SDL's dummy drivers, then games played frame by frame from a button mask,
// without the 10 ms pause between frames.
class HeadlessGame {
  public:
    // The folder this program lives in. The build writes gfx/ and sfx/ next to the
    // programs, so that is where they play from unless told otherwise.
    static std::string programFolder();

    // Moves into dataFolder, where gfx/ and sfx/ are; false, after one line on stderr, when it
    // cannot.
    static bool enterDataFolder(const std::string& dataFolder);
    // Moves into dataFolder (where gfx/ and sfx/ are), chooses the dummy video and audio
    // drivers (unless SDL_VIDEODRIVER or SDL_AUDIODRIVER say otherwise) and brings up the
    // shell. False, after one line on stderr, when the folder, the screen or a picture is
    // missing; the shell is then down again.
    bool open(const std::string& dataFolder = programFolder());
    // Frees the pictures and the sounds and shuts SDL down, as the game does when it exits.
    void close();

    // The title as the game shows it, left with a key press that is already waiting, so the
    // wait returns at once after emptying the queue.
    void passTitle();
    // A new world at the level of difficulty(), from firstMission, with this game's buttons
    // routed to the controls.
    void startGame(int firstMission = kFirstMission);
    // One frame with the buttons of mask held; with quitFirst an SDL_QUIT is queued first,
    // so this is the last frame. False once the game has read a quit request. After game
    // over, START (or fire) pressed once the banner has gone starts another game, as on a
    // desktop: the next frame is its first.
    bool runFrame(uint32_t mask, bool quitFirst = false);
    void endGame();

    int64_t framesRun() const { return frames; }
    // "frames=... mission=... score=... lives=... gameover=yes|no"; only while a game runs.
    std::string summary() const;

  private:
    // After game over, once the banner has gone, START or fire pressed anew (let go since the
    // banner went) asks for another game, as the desktop's offer does.
    bool anotherGameAsked();

    HeldButtons buttons;
    bool startLetGo = false;
    int64_t frames = 0;
};
