#pragma once
// The machine the game runs on, as far as the game must share it: time, the player's
// attention (pause), what a page around the game says, and how the program leaves. The
// defaults are a machine the game has to itself and leaves by ending; a platform overrides
// only what differs (the console's menu program, the page's note and turns).
#include <cstddef>
#include <string>

namespace platform {

// What the player is looking at, for a page to say so beside the game.
enum class Scene { Title, Play, Paused, GameOver, Initials, Menu, Replay };

class Host {
  public:
    virtual ~Host() = default;
    // Between one file loaded at start-up and the next: a moment for a page that shares the
    // game's thread, so that loading never keeps it from drawing or answering.
    virtual void loadingStep() {}
    // A page follows the scene in its note, and tells a screen reader.
    virtual void showScene(Scene) {}
    // A moment worth saying to a player who cannot see the screen ("New high score: 12300").
    virtual void announce(const std::string&) {}
    // Where the player may save and open replay files beside the game (the page's buttons): how
    // large a replay file may be, said once as the run begins; the newest replay kept, by its
    // path, whenever it changes (empty: none yet); and why a replay the player opened cannot be
    // watched, in one line.
    virtual void replaysOffered(std::size_t) {}
    virtual void newestReplay(const std::string&) {}
    virtual void replayRefused(const std::string&) {}
    // Called last, after SDL has shut down. A console with a menu program hands the machine
    // back to it and does not return; everywhere else there is nothing left to do.
    virtual void leaveToMenu() {}
};

Host& host();

// ---- Time (shared) ---------------------------------------------------------------------------
// In place of a fixed pause at the end of every frame: 60 frames a second of game time, or
// fewer at a slower game speed.
void restUntilNextFrame();
// Time spent away from the frames is nobody's frame: the schedule starts afresh.
void restartPacing();
// The game speed, 100, 75 or 50 per cent: the same frames, shown further apart.
void setGameSpeed(int percent);

// ---- The player's attention (shared) ---------------------------------------------------------
// The game stands still: the player's pause key, or the window out of sight or out of focus.
bool isPaused();
// The player chose to play on from the pause's own menu.
void resume();

// ---- The scene (shared) ------------------------------------------------------------------------
// The run moved on to another scene; the page hears of it once.
void sceneChanged(Scene scene);

} // namespace platform
