#pragma once
// A game being played: the world's frames, one a frame, with the buttons read once at the
// frame's start (autofire added where the player chose it), so that a frame sees one state of
// the buttons from its first update to its last. The game stands still while the platform says
// so, under the pause's menu where there is one. When the last life is lost the game is kept in
// the table at once; once the game-over banner has flown, the initials (when the score earns a
// place) and the offer of another game come up over the sky, where the platform offers them.
#include "playerfiles/ScoreTable.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"
#include "shell/HeldButtons.h"

class PlayScreen : public StackedScreen {
  public:
    // A new game, in place of every screen: false (the run then ends) when its pictures could not
    // be loaded again.
    static bool startNew(Session& session, int firstMission = 1);
    // The game is over and the title comes back, in its own colours.
    static void backToTitle(Session& session);

    explicit PlayScreen(Session& session);
    ~PlayScreen() override;

    platform::Phase phase() const override { return platform::Phase::Play; }
    platform::Scene scene() const override;
    void frame() override;
    bool standsStillWhilePaused() const override { return true; }
    void whilePaused() override;
    bool show(SDL_Surface*) override;

    // END GAME in the pause: the game ends as if its last life were lost.
    void endNow();

  private:
    bool begin(int firstMission);
    uint32_t buttonsOfThisFrame() const;
    void gameIsOver();
    void offerWhatComesAfter();

    Session& session;
    HeldButtons frameButtons;
    bool overNoted = false;
    bool afterShown = false;
    int keptPlace = -1; // this game's place in the table, kept as the game ended
    ScoreEntry keptGame;
};
