#pragma once
// A game being played: the world's frames, one a frame, with the buttons read once at the
// frame's start (autofire added where the player chose it), so that a frame sees one state of
// the buttons from its first update to its last; where the platform offers replays, those
// buttons are recorded. The game stands still while the platform says so, under the pause's
// menu where there is one. When the last life is lost the game is kept in its level's table at
// once (a practice game never is); once the game-over banner has flown, the initials (when the
// score earns a place) and the offer of another game come up over the sky, where the platform
// offers them. A practice game says so on the left-hand panel for as long as it is shown.
#include "game/Difficulty.h"
#include "playerfiles/ScoreTable.h"
#include "replay/ReplayRecorder.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"
#include "shell/HeldButtons.h"

// What game to play: its level, its speed, and where it starts.
struct GameChoice {
    Difficulty level = Difficulty::Normal;
    int speed = 100;       // per cent
    int firstMission = 1;  // a practice game may start later
    bool practice = false; // kept out of the tables
};

class PlayScreen : public StackedScreen {
  public:
    // A new game, in place of every screen: false (the run then ends) when its pictures could not
    // be loaded again.
    static bool startNew(Session& session, const GameChoice& choice);
    // The game the player chose last (the level and speed in the settings), from mission 1.
    static GameChoice lastChosen(const Session& session);
    // The game is over and the title comes back, in its own colours.
    static void backToTitle(Session& session);
    // The game whose world it is, or null when none is being played.
    static PlayScreen* current();

    PlayScreen(Session& session, const GameChoice& choice);
    ~PlayScreen() override;

    platform::Phase phase() const override { return platform::Phase::Play; }
    platform::Scene scene() const override;
    void frame() override;
    bool standsStillWhilePaused() const override { return true; }
    void whilePaused() override;
    void draw(SDL_Surface* screen) override;
    bool show(SDL_Surface* screen) override;
    int framesPercent() const override { return choice.speed; }
    void runEnds() override { finishRecording(); }

    // END GAME in the pause: the game ends as if its last life were lost.
    void endNow();
    // The game is left for something else (a replay the player opened): it is kept in the
    // table at once, as END GAME keeps it, its replay among the last games, and its world ends.
    void leave();
    const GameChoice& game() const { return choice; }

  private:
    bool begin();
    uint32_t buttonsOfThisFrame() const;
    void noteMissionReached();
    void gameIsOver();
    void offerWhatComesAfter();
    void finishRecording();

    Session& session;
    GameChoice choice;
    HeldButtons frameButtons;
    ReplayRecorder recorder;
    bool recording = false;
    std::string replayName; // the file its replay is kept in, chosen as the game ends
    bool overNoted = false;
    bool afterShown = false;
    int keptPlace = -1; // this game's place in its level's table, kept as the game ended
    ScoreEntry keptGame;
};
