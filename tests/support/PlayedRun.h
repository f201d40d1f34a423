#pragma once
// A run of the game in the test's own process, as a player plays it: the real screens on their
// stack, the events through SDL's own queue and the keyboard's state as SDL keeps it, and
// frames as fast as the machine goes. Its files are kept in a folder of its own.
#include "ScratchFolder.h"
#include "platform/Extras.h"
#include "screens/Run.h"

#include <SDL.h>

#include <memory>

class PlayedRun {
  public:
    // A person holds a key for 100 to 130 ms: about seven frames.
    static constexpr int kHeldFrames = 7;

    // What the player's files hold before the run starts; empty: no such file.
    struct Files {
        std::string settings, scores;
    };
    explicit PlayedRun(const platform::Extras& offers = platform::Extras::everything(),
                       const Files& files = {});
    ~PlayedRun();

    Run& run() { return *game; }
    // One frame; false once the run has ended.
    bool frame();
    // Frames until the run ends or n have run; false once it has ended.
    bool frames(int n);
    // Frames until the condition holds (at most limit): whether it did.
    template <typename Condition> bool until(Condition condition, int limit = 20000) {
        for (int i = 0; i < limit; ++i) {
            if (condition())
                return true;
            if (!frame())
                return condition();
        }
        return condition();
    }
    // A key pressed, held for some frames and let go, with a frame after.
    void tap(SDLKey key, int heldFrames = kHeldFrames, SDLMod mod = KMOD_NONE);
    void press(SDLKey key, SDLMod mod = KMOD_NONE);
    void release(SDLKey key);
    // A quit request, as closing the window sends it.
    void closeWindow();

    template <typename Screen> Screen* top() { return dynamic_cast<Screen*>(game->stack().top()); }
    const std::string& folder() const { return scratch.path(); }
    std::string settingsFile() const { return folder() + "/config/rotorstorm/settings.txt"; }
    std::string scoresFile() const { return folder() + "/data/rotorstorm/scores.txt"; }

  private:
    ScratchFolder scratch{ScratchFolder::Enter::No};
    std::string dataHome, configHome;
    std::unique_ptr<Run> game;
    bool running = true;
};
