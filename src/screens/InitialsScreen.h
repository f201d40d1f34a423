#pragma once
// A game that earned a place, kept in its level's table as it ended under the initials last
// entered: the player sets them, arcade style, over the sky that moves on. Up and down turn the
// letter, left and right move between them, a typed letter takes its place, Backspace steps
// back; Accept keeps them, in the table and in the game's replay. For its first half second it
// takes no press, and then only one made anew, so a player still hammering fire sees it come up.
// A run that ends meanwhile keeps them as they stand.
#include "playerfiles/ScoreTable.h"
#include "screens/InitialsEntry.h"
#include "screens/MenuInput.h"
#include "screens/PlayScreen.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

class InitialsScreen : public StackedScreen {
  public:
    static constexpr int kDeafFrames = 30; // half a second

    InitialsScreen(Session& session, const ScoreEntry& kept, const GameChoice& played);

    Beneath beneath() const override { return Beneath::Running; }
    platform::Scene scene() const override { return platform::Scene::Initials; }
    void handle(const SDL_Event& event) override;
    void frame() override;
    void uncovered() override { input.waitForRelease(); }
    void draw(SDL_Surface* screen) override;
    void runEnds() override { keep(); }

    const InitialsEntry& entry() const { return letters; }
    // For its first half second no press counts: fire hammered through the game's end.
    bool isDeaf() const { return frames <= kDeafFrames; }

  private:
    // The table's entry and the replay take the initials as they stand; the entry's place.
    int keep();
    void accept();

    Session& session;
    ScoreEntry kept;
    GameChoice played;
    InitialsEntry letters;
    MenuInput input;
    int frames = 0;
};
