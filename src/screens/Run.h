#pragma once
// A run of the game, from the title until the player quits, with everything the platform
// offers around it: where it keeps files, the player's settings (each subsystem told of the
// ones it uses) and score table; the volume's gauge; and the screens on their stack, which the
// one loop runs.
#include "platform/Extras.h"
#include "playerfiles/HighScores.h"
#include "playerfiles/ReplayShelf.h"
#include "playerfiles/SettingsStore.h"
#include "replay/Replay.h"
#include "screens/ScreenStack.h"
#include "screens/Session.h"
#include "screens/VolumeGauge.h"

class Run {
  public:
    explicit Run(const platform::Extras& offers);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The title, then the game and everything around it, until the player quits. False when the
    // run could not go on (the next game's pictures could not be loaded).
    bool play();
    // The same, beginning with a replay watched; the title comes once it is left.
    bool watch(const Replay& replay);
    // The same in its parts, for a caller that runs the frames itself: the title on the stack;
    // and once the loop has ended, what the run keeps (false: it could not go on).
    void begin();
    bool end();
    // A replay file the platform opened (the page's Open replay, a file dropped on it): watched
    // (a game being played asks first), or refused with one line the platform shows the player.
    void openReplay(const std::string& path);

    ScreenStack& stack() { return screens; }
    Session& session() { return shared; }
    SettingsStore& settings() { return playerSettings; }
    HighScores& scores() { return table; }
    ReplayShelf& replays() { return shelf; }
    const VolumeGauge& gauge() const { return volumeGauge; }

  private:
    void connectSettings();

    const platform::Extras offers; // a copy: what the run was built with
    Trouble trouble;               // with the player's files, said once a cause
    SettingsStore playerSettings;
    HighScores table;
    ReplayShelf shelf;
    VolumeGauge volumeGauge;
    ScreenStack screens;
    Session shared;
};
