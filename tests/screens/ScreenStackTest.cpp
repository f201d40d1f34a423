// The one loop over the screens: a quit request or START and SELECT end the run; a screen over
// others that stand still shows them as they stood, and brings them back whole when it goes.
#include "screens/ScreenStack.h"

#include "TestDisplay.h"
#include "TestEvents.h"
#include "shell/HeldButtons.h"
#include "shell/Screen.h"
#include "sprites/Playfield.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A screen that counts its frames and draws one colour where it is told.
class CountingScreen : public StackedScreen {
  public:
    CountingScreen(Beneath beneath, Uint32 colour, SDL_Rect area, int& frames)
        : shows(beneath), colour(colour), area(area), frames(frames) {}
    Beneath beneath() const override { return shows; }
    void frame() override { ++frames; }
    void draw(SDL_Surface* screen) override { SDL_FillRect(screen, &area, colour); }

  private:
    Beneath shows;
    Uint32 colour;
    SDL_Rect area;
    int& frames;
};

class Stack : public ::testing::Test {
  protected:
    void SetUp() override {
        openTestDisplay();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        stack.setPacing(ScreenStack::Pacing::AsFastAsItGoes);
    }
    // The screen's frames are counted in a number that outlives it.
    int& push(StackedScreen::Beneath beneath, Uint32 colour, SDL_Rect area) {
        counts.push_back(std::make_unique<int>(0));
        stack.push(std::make_unique<CountingScreen>(beneath, colour, area, *counts.back()));
        return *counts.back();
    }
    std::vector<std::unique_ptr<int>> counts;
    ScreenStack stack;
};

const SDL_Rect kWhole = {0, 0, kScreenWidth, kScreenHeight};
const SDL_Rect kMiddle = {100, 100, 50, 50};

TEST_F(Stack, AQuitRequestEndsTheRunBeforeAnotherFrame) {
    int& game = push(StackedScreen::Beneath::Hidden, rgb(0, 0, 255), kWhole);
    push(StackedScreen::Beneath::Running, rgb(0, 255, 0), kMiddle);
    ASSERT_TRUE(stack.runOneFrame());
    SDL_Event quit = quitRequest();
    SDL_PushEvent(&quit);
    EXPECT_FALSE(stack.runOneFrame());
    EXPECT_EQ(game, 1);
    EXPECT_TRUE(stack.empty());
}

TEST_F(Stack, StartAndSelectHeldTogetherEndTheRunEitherAloneDoesNot) {
    HeldButtons buttons;
    setButtonSource(&buttons);
    push(StackedScreen::Beneath::Hidden, rgb(0, 0, 255), kWhole);
    buttons.press(kButtonStart);
    EXPECT_TRUE(stack.runOneFrame());
    buttons.release(kButtonStart);
    buttons.press(kButtonSelect);
    EXPECT_TRUE(stack.runOneFrame());
    buttons.press(kButtonStart);
    EXPECT_FALSE(stack.runOneFrame());
    setButtonSource(nullptr);
}

// The running screens beneath the top one run their frames; those beneath a screen that
// stands over them still do not, and show as they stood until it goes.
TEST_F(Stack, AScreenOverStillOnesShowsThemAsTheyStoodAndBringsThemBack) {
    int& game = push(StackedScreen::Beneath::Hidden, rgb(0, 0, 255), kWhole);
    int& over = push(StackedScreen::Beneath::Running, rgb(0, 255, 0), kMiddle);
    stack.runOneFrame();
    EXPECT_EQ(game, 1) << "running beneath";
    const Uint32 stood = getPixel(getDisplay(), kPlayfieldLeft + 1, 1);

    int& menu = push(StackedScreen::Beneath::Still, rgb(255, 0, 0), {120, 20, 10, 10});
    SDL_FillRect(getDisplay(), nullptr, rgb(255, 255, 0)); // whatever happens to the screen
    stack.runOneFrame();
    EXPECT_EQ(game, 1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(getPixel(getDisplay(), kPlayfieldLeft + 1, 1), stood) << "the playfield as it stood";
    EXPECT_EQ(getPixel(getDisplay(), 125, 25), rgb(255, 0, 0)) << "the menu over it";

    stack.pop();
    EXPECT_EQ(getPixel(getDisplay(), 125, 25), getPixel(getDisplay(), kPlayfieldLeft + 1, 1))
        << "back as it stood";
    stack.runOneFrame();
    EXPECT_EQ(game, 2);
}

} // namespace
