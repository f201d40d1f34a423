#pragma once
// A replay watched: the recorded game played again in the real game, frame for frame, at the
// pace the watcher likes - as it was played, twice or four times as fast, paused, or one frame
// at a time - with the left-hand panel saying whose game it is. Watching changes nothing of the
// player's: not the table, not the settings, not the level chosen for the next game. A replay
// recorded under other rules of play is refused with one clear line; it is never played wrong.
#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"
#include "screens/MenuInput.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

#include <functional>
#include <memory>
#include <string>

class WatchScreen : public StackedScreen {
  public:
    // What comes once the watcher leaves: the title, unless said otherwise.
    using Afterwards = std::function<void(Session&)>;

    // The replay kept under this name, or a replay file's bytes, watched in place of every
    // screen. False, with why in one line, when it cannot be watched (damaged, other rules).
    static bool watchKept(Session& session, const std::string& name, std::string& why,
                          Afterwards afterwards = {});
    static bool watchBytes(Session& session, const std::string& bytes, std::string& why,
                           Afterwards afterwards = {});
    // A replay file the player opened from outside the game (the page's Open replay, a file
    // dropped on it), read within the format's size limit and watched in place of every screen.
    // A game being played is not lost to it unasked: the game stands still under a question,
    // NO (chosen first) goes back to it and forgets the replay, YES ends it as END GAME does
    // (it is kept in the table) and watches. False, with why in one line, when the file cannot
    // be watched; whatever was on goes on.
    static bool watchOpened(Session& session, const std::string& path, std::string& why);

    WatchScreen(Session& session, Replay replay, Afterwards afterwards);
    ~WatchScreen() override;

    platform::Scene scene() const override { return platform::Scene::Replay; }
    void handle(const SDL_Event& event) override;
    void frame() override;
    void draw(SDL_Surface* screen) override;
    bool show(SDL_Surface*) override;
    bool standsStillWhilePaused() const override { return true; }

    static constexpr int kFastest = 4; // frames of the game to a frame shown
    int pace() const { return framesAFrame; }
    bool isPaused() const { return paused; }
    int64_t framesPlayed() const { return player.framesPlayed(); }
    bool isOver() const { return player.isFinished(); }
    // Every state check so far came out as recorded: the game watched is the game played.
    bool holds() const { return !player.firstDifference(); }

    // Gives back at once what the replay borrowed (another replay is watched in its place).
    void letGo();

  private:
    void followTheWatcher();
    void playOneFrame();
    void leave();

    Session& session;
    Replay replay;
    ReplayPlayer player;
    Afterwards afterwards;
    MenuInput input;
    const ButtonSource* replayButtons = nullptr;
    int framesAFrame = 1;
    bool paused = false;
    bool stepAsked = false;
    bool left = false;
};
