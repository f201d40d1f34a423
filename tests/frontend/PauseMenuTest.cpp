// The pause: no frame runs while the game stands still; its menu plays on, opens the options
// where they are kept, or quits.
#include "frontend/PauseMenu.h"
#include "frontend/PlayScreens.h"

#include "../game/WorldFixture.h"
#include "ScratchFolder.h"
#include "TestEvents.h"
#include "game/Level.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace {

Uint32 pushQuit(Uint32, void*) {
    SDL_Event quit = quitRequest();
    SDL_PushEvent(&quit);
    return 0;
}

// Every event queued now, as the pause's own loop takes them.
void deliver(PauseMenu& menu, std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events)
        SDL_PushEvent(&event);
    SDL_Event event;
    while (platform::nextEvent(event, platform::Phase::Play))
        menu.notice(event);
}

class Pause : public WorldTest {
  protected:
    void TearDown() override {
        if (platform::isPaused())
            platform::resume();
        WorldTest::TearDown();
    }
    HighScores nothingKept{""};
    PlayerSettings nothingChosen{""};
};

// The shipped loop stands still while paused: a P read in the first frame holds the game
// there, whenever the quit request comes; no further frame runs.
TEST_F(Pause, RunsNoFrameWhilePausedAndLeavesOnAQuitRequest) {
    PlayScreens screens(nothingKept, nothingChosen);
    SDL_Event pause = keyDown(SDLK_p);
    SDL_PushEvent(&pause);
    SDL_TimerID timer = SDL_AddTimer(300, pushQuit, nullptr);

    EXPECT_EQ(runFrames(screens), GameEnd::Quit);

    EXPECT_EQ(level()->getFrameCounter(), 1u) << "only the frame that read the P ran";
    SDL_RemoveTimer(timer);
}

struct MenuCase {
    const char* name;
    std::vector<SDL_Event> presses; // after the pause began, one a frame
    bool over;
    PauseMenu::End end;
};
void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.name;
}

class PauseMenus : public Pause, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PauseMenus, PlayOnOrQuitAsThePlayerChooses) {
    PauseMenu menu(nothingChosen);
    deliver(menu, {keyDown(SDLK_p)});
    ASSERT_TRUE(platform::isPaused());
    ASSERT_TRUE(menu.frame());
    for (const SDL_Event& press : GetParam().presses) {
        deliver(menu, {press});
        menu.frame();
    }
    EXPECT_EQ(!menu.frame(), GetParam().over);
    if (GetParam().over) {
        EXPECT_EQ(menu.end(), GetParam().end);
    }
    EXPECT_EQ(platform::isPaused(), !GetParam().over || GetParam().end == PauseMenu::End::Quit);
}

INSTANTIATE_TEST_SUITE_P(
    Pause, PauseMenus,
    ::testing::Values(
        MenuCase{"NothingPressed", {}, false, PauseMenu::End::Resume},
        MenuCase{"TheSecondP", {keyDown(SDLK_p)}, true, PauseMenu::End::Resume},
        MenuCase{"ResumeTaken", {keyDown(SDLK_RETURN)}, true, PauseMenu::End::Resume},
        MenuCase{"Escape", {keyDown(SDLK_ESCAPE)}, true, PauseMenu::End::Resume},
        MenuCase{"QuitTaken", {keyDown(SDLK_DOWN), keyDown(SDLK_SPACE)}, true, PauseMenu::End::Quit},
        MenuCase{"QuitRequest", {quitRequest()}, true, PauseMenu::End::Quit}),
    [](const auto& info) { return std::string(info.param.name); });

// Without kept settings (the console) the menu has no options to open.
TEST_F(Pause, OffersTheOptionsOnlyWhereTheyAreKept) {
    PauseMenu plain(nothingChosen);
    ASSERT_EQ(plain.menu().size(), 2);
    EXPECT_EQ(plain.menu().labelOf(1), "QUIT");

    ScratchFolder folder(ScratchFolder::Enter::No);
    PlayerSettings kept(folder.path());
    PauseMenu withOptions(kept);
    ASSERT_EQ(withOptions.menu().size(), 3);
    EXPECT_EQ(withOptions.menu().labelOf(1), "OPTIONS");
    deliver(withOptions, {keyDown(SDLK_p)});
    deliver(withOptions, {keyDown(SDLK_DOWN)});
    withOptions.frame();
    deliver(withOptions, {keyDown(SDLK_RETURN)});
    withOptions.frame();
    EXPECT_TRUE(withOptions.optionsAsked());
}

} // namespace
