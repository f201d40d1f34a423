// The title: what starts a game, what never does, what leaves, and the words it shows.
#include "screens/TitleScreen.h"

#include "PlayedRun.h"
#include "TestDisplay.h"
#include "TestEvents.h"
#include "game/Game.h"
#include "game/Level.h"
#include "platform/Input.h"
#include "screens/ConfirmScreen.h"
#include "screens/PlayScreen.h"
#include "screens/ScoreBoard.h"
#include "screens/TableScreen.h"
#include "screens/TitleLayout.h"
#include "screens/TitleMenu.h"
#include "screens/TitleTurns.h"
#include "screens/TitleWords.h"
#include "shell/BitmapBank.h"
#include "shell/HeldButtons.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The console as it was made: nothing around the game, so a start starts at once.
const platform::Extras kNothingAround;

void push(const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events)
        ASSERT_EQ(SDL_PushEvent(&event), 0);
}

bool queueIsEmpty() {
    return SDL_PollEvent(nullptr) == 0;
}

struct TitleCase {
    const char* name;
    std::vector<SDL_Event> events;
};
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

// Every case queues a start input first, then whatever the player did next: the game starts,
// and everything queued behind is taken with it.
class StartInputs : public ::testing::TestWithParam<TitleCase> {};

TEST_P(StartInputs, StartTheGameWithEverythingQueuedBehindThemTaken) {
    PlayedRun console(kNothingAround);
    push(GetParam().events);
    console.frame();
    EXPECT_NE(console.top<PlayScreen>(), nullptr);
    EXPECT_TRUE(queueIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Title, StartInputs,
    ::testing::Values(
        TitleCase{"AnyKey", {keyDown(SDLK_q)}},
        TitleCase{"AKeyWithShift", {keyDown(SDLK_LSHIFT), keyDown(SDLK_a, KMOD_LSHIFT)}},
        TitleCase{"KeyThenItsReleaseAndMore",
                  {keyDown(SDLK_SPACE), keyUp(SDLK_SPACE), joyButton(SDL_JOYBUTTONDOWN, 3),
                   keyDown(SDLK_a)}},
        TitleCase{"StartButton", {joyButton(SDL_JOYBUTTONDOWN, 8), joyButton(SDL_JOYBUTTONUP, 8)}},
        TitleCase{"StartButtonOfAnyJoystick", {joyButton(SDL_JOYBUTTONDOWN, 8, 2)}}),
    [](const auto& info) { return info.param.name; });

// Nothing here starts a game, on the console or on the desktop, however long the title waits:
// the volume's keys set the volume, the window's keys are the window's, modifiers alone are only
// the start of a shortcut.
class NonStartInputs : public ::testing::TestWithParam<TitleCase> {};

TEST_P(NonStartInputs, LeaveTheTitleWaiting) {
    for (const platform::Extras& offers : {kNothingAround, platform::Extras::everything()}) {
        PlayedRun game(offers);
        push(GetParam().events);
        game.frames(30);
        EXPECT_NE(game.top<TitleScreen>(), nullptr) << "a game or a menu began";
        EXPECT_TRUE(queueIsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Title, NonStartInputs,
    ::testing::Values(TitleCase{"OtherJoystickButton", {joyButton(SDL_JOYBUTTONDOWN, 9)}},
                      TitleCase{"ReleaseOfStart", {joyButton(SDL_JOYBUTTONUP, 8)}},
                      TitleCase{"KeyRelease", {keyUp(SDLK_RETURN)}},
                      TitleCase{"FullScreenAndBack", {keyDown(SDLK_F11), keyDown(SDLK_F11)}},
                      TitleCase{"AltEnterAndBack",
                                {keyDown(SDLK_RETURN, KMOD_LALT), keyDown(SDLK_RETURN, KMOD_LALT)}},
                      TitleCase{"AltTab", {keyDown(SDLK_LALT), keyDown(SDLK_TAB, KMOD_LALT)}},
                      TitleCase{"ModifiersAlone",
                                {keyDown(SDLK_LSHIFT), keyDown(SDLK_RSHIFT), keyDown(SDLK_LCTRL),
                                 keyDown(SDLK_RCTRL), keyDown(SDLK_RALT), keyDown(SDLK_LSUPER),
                                 keyDown(SDLK_RMETA), keyDown(SDLK_CAPSLOCK)}},
                      TitleCase{"VolumeKeys",
                                {keyDown(SDLK_MINUS), keyDown(SDLK_EQUALS), keyDown(SDLK_PLUS),
                                 keyDown(SDLK_KP_PLUS), keyDown(SDLK_KP_MINUS)}},
                      TitleCase{"FireButtonAndStartsRelease",
                                {joyButton(SDL_JOYBUTTONDOWN, 13), joyButton(SDL_JOYBUTTONUP, 8)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The volume's keys set the volume on the title too.
TEST(TitleScreen, TheVolumeKeysSetTheVolumeAndStartNothing) {
    PlayedRun game;
    const int before = getVolume();
    game.tap(SDLK_MINUS, 20);
    EXPECT_EQ(getVolume(), before - 20);
    game.tap(SDLK_KP_PLUS, 20);
    EXPECT_EQ(getVolume(), before);
    EXPECT_NE(game.top<TitleScreen>(), nullptr);
}

// Closing the window, a signal or the session ending all arrive as a quit request: the run
// ends without a frame of play, even with a start input in the same queue.
class QuitRequests : public ::testing::TestWithParam<TitleCase> {};

TEST_P(QuitRequests, EndTheRunWithoutAFrameOfPlay) {
    PlayedRun console(kNothingAround);
    push(GetParam().events);
    EXPECT_FALSE(console.frame());
    EXPECT_EQ(level(), nullptr) << "no world is left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Title, QuitRequests,
    ::testing::Values(TitleCase{"Alone", {quitRequest()}},
                      TitleCase{"AfterAStartKey", {keyDown(SDLK_RETURN), quitRequest()}},
                      TitleCase{"BeforeAStartButton",
                                {quitRequest(), joyButton(SDL_JOYBUTTONDOWN, 8)}}),
    [](const auto& info) { return info.param.name; });

// A pad in SDL's standard controller layout sends no button events, only its held state. Its
// START, held as the title comes up (the press that launched the game), then let go and
// pressed again, starts the game on the new press only.
TEST(TitleScreen, AStartButtonSeenOnlyByItsStateStartsTheGameWhenPressedAnew) {
    HeldButtons buttons;
    buttons.press(kButtonStart);
    setButtonSource(&buttons);
    PlayedRun console(kNothingAround);
    console.frames(10);
    EXPECT_NE(console.top<TitleScreen>(), nullptr) << "the START held as the title came up";
    buttons.release(kButtonStart);
    console.frames(2);
    buttons.press(kButtonStart);
    console.frame();
    EXPECT_NE(console.top<PlayScreen>(), nullptr);
    buttons.release(kButtonStart);
    console.closeWindow();
    setButtonSource(nullptr);
}

// The handheld never sends a quit request: START and SELECT held together are its way out.
TEST(TitleScreen, StartAndSelectHeldTogetherEndTheRunWithoutAGame) {
    HeldButtons buttons;
    setButtonSource(&buttons);
    PlayedRun console(kNothingAround);
    buttons.press(kButtonStart);
    buttons.press(kButtonSelect);
    EXPECT_FALSE(console.frames(3));
    EXPECT_EQ(level(), nullptr);
    setButtonSource(nullptr);
}

// Where there is more to choose, START opens the title's menu with PLAY chosen: one more
// press of START plays.
TEST(TitleScreen, StartThenStartAgainPlays) {
    PlayedRun game;
    game.tap(SDLK_RETURN);
    TitleMenu* menu = game.top<TitleMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menu().labelOf(menu->menu().chosen()), "PLAY");
    game.tap(SDLK_RETURN);
    EXPECT_NE(game.top<PlayScreen>(), nullptr);
    EXPECT_EQ(level()->getMission(), 1);
}

// Escape asks whether to leave: NO stays, YES ends the run.
TEST(TitleScreen, EscapeAsksWhetherToLeave) {
    PlayedRun game;
    game.tap(SDLK_ESCAPE);
    ConfirmScreen* asked = game.top<ConfirmScreen>();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->menu().labelOf(asked->menu().chosen()), "NO");
    game.tap(SDLK_RETURN);
    EXPECT_NE(game.top<TitleScreen>(), nullptr) << "NO";
    game.tap(SDLK_ESCAPE);
    game.tap(SDLK_DOWN);
    game.tap(SDLK_RETURN);
    EXPECT_FALSE(game.frame()) << "YES";
}

// The table at any time: from the title's menu, and back.
TEST(TitleScreen, OffersTheTableAtAnyTime) {
    PlayedRun game(platform::Extras::everything(),
                   {"", "rotorstorm scores 1\n12300 ANN 3 2026-12-17\n"});
    game.tap(SDLK_RETURN);
    TitleMenu* menu = game.top<TitleMenu>();
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 6 && menu->menu().labelOf(menu->menu().chosen()) != "HIGH SCORES"; ++i)
        game.tap(SDLK_DOWN);
    game.tap(SDLK_RETURN);
    ASSERT_NE(game.top<TableScreen>(), nullptr);
    game.tap(SDLK_ESCAPE);
    EXPECT_NE(game.top<TitleMenu>(), nullptr);
}

// The title takes turns with the tables of the levels that have games in them, one level at a
// time.
TEST(TitleTurns, ShowEachLevelsTableThatHasGamesBetweenLongerSpellsOfTheTitle) {
    const TitleTurns twoLevels({Difficulty::Easy, Difficulty::Hard}), noGames({});
    const TitleTurns::Page title{}, easy{true, Difficulty::Easy}, hard{true, Difficulty::Hard};
    struct At {
        uint32_t ms;
        TitleTurns::Page page;
    };
    const uint32_t cycle = TitleTurns::kTitleMs + TitleTurns::kTableMs;
    for (const At& at :
         {At{0, title}, At{TitleTurns::kTitleMs - 1, title}, At{TitleTurns::kTitleMs, easy},
          At{cycle - 1, easy}, At{cycle, title}, At{cycle + TitleTurns::kTitleMs, hard},
          At{2 * cycle + TitleTurns::kTitleMs, easy}}) {
        EXPECT_TRUE(twoLevels.pageAt(at.ms) == at.page) << at.ms << " ms";
        EXPECT_TRUE(noGames.pageAt(at.ms) == title) << at.ms << " ms";
    }
}

// The table covers the helicopter in the middle of the title; the game's name above it and
// the start sign and hints below it stay as the picture has them.
TEST(TitleScreen, ShowsTheTableBetweenTheNameAndTheHints) {
    loadTestBitmaps();
    ScoreTable table;
    ScoreEntry game;
    game.score = 12300;
    game.initials = "ANN";
    game.date = "2026-12-17";
    table.insert(game);
    TableScreen::drawOverTitle(getDisplay(), table, Difficulty::Normal);
    SDL_Surface* title = surfaceOf(picture::kTitle);
    int changedAbove = 0, changedBelow = 0, changedBetween = 0;
    const int top = TableScreen::kTop, below = top + kScoreBoardHeight;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool changed = getPixel(getDisplay(), x, y) != getPixel(title, x, y);
            (y < top ? changedAbove : y >= below ? changedBelow : changedBetween) += changed;
        }
    EXPECT_EQ(changedAbove, 0);
    EXPECT_EQ(changedBelow, 0);
    EXPECT_GT(changedBetween, kScoreBoardWidth * kScoreBoardHeight / 2);
    EXPECT_LE(below, titlelayout::kStartSignY) << "the start sign begins below the table";
}

// The pixels of the screen's rows from top to bottom (exclusive).
std::vector<Uint32> rows(SDL_Surface* surface, int top, int bottom) {
    std::vector<Uint32> pixels;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            pixels.push_back(getPixel(surface, x, y));
    return pixels;
}

// The words written at run time are the title picture's own lettering: with the keys as they
// come, the start sign and the first line are the picture's, pixel for pixel.
TEST(TitleWords, WriteTheTitlesOwnLetteringForTheDefaultKeys) {
    loadTestBitmaps();
    const TitleWords words =
        titleWordsFor(platform::Controls::Keyboard, KeyBindings::defaults(),
                      platform::PadBindings::defaultsFor(platform::PadLayout::Console), false);
    EXPECT_EQ(words.secondHint, "ENTER START    +/- VOLUME");
    TitleScreen::drawPicture();
    const std::vector<Uint32> pictured = rows(getDisplay(), titlelayout::kFootTop, kScreenHeight);
    drawTitleWords(getDisplay(), words);
    EXPECT_EQ(rows(getDisplay(), titlelayout::kFootTop, kScreenHeight), pictured);
}

struct WordsCase {
    const char* name;
    platform::Controls controls;
    Action action; // with this action's key changed to key
    SDLKey key;
    platform::PadLayout pad;
    TitleWords words;
};
void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << c.name;
}

class TitleWordsFor : public ::testing::TestWithParam<WordsCase> {};

// They never name a key that does not do it, and they say how to reach the options.
TEST_P(TitleWordsFor, NameTheControlsThePlayerHas) {
    const WordsCase& c = GetParam();
    KeyBindings keys = KeyBindings::defaults();
    std::string why;
    ASSERT_TRUE(keys.bind(c.action, c.key, why)) << why;
    const TitleWords words =
        titleWordsFor(c.controls, keys, platform::PadBindings::defaultsFor(c.pad), true);
    EXPECT_EQ(words.startSign, c.words.startSign);
    EXPECT_EQ(words.firstHint, c.words.firstHint);
    EXPECT_EQ(words.secondHint, c.words.secondHint);
}

using platform::Controls;
using platform::PadLayout;
const std::string kArrows = "\x03\x01\x02\x04";

INSTANTIATE_TEST_SUITE_P(
    Title, TitleWordsFor,
    ::testing::Values(
        WordsCase{
            "FireOnX",
            Controls::Keyboard,
            Action::Fire,
            SDLK_x,
            PadLayout::Console,
            {"PRESS START", kArrows + " FLY    X FIRE", "ENTER START    +/- VOLUME    O OPTIONS"}},
        WordsCase{"UpOnW",
                  Controls::Keyboard,
                  Action::Up,
                  SDLK_w,
                  PadLayout::Console,
                  {"PRESS START", "LEFT W DOWN RIGHT FLY    SPACE/CTRL/Z FIRE",
                   "ENTER START    +/- VOLUME    O OPTIONS"}},
        WordsCase{"TooLongForALine",
                  Controls::Keyboard,
                  Action::Up,
                  SDLK_SCROLLOCK,
                  PadLayout::Console,
                  {"PRESS START", "KEYS: SEE OPTIONS", "ENTER START    +/- VOLUME    O OPTIONS"}},
        WordsCase{"AGameController",
                  Controls::Pad,
                  Action::Fire,
                  SDLK_x,
                  PadLayout::StandardController,
                  {"PRESS START", "D-PAD FLY    A/B FIRE", "START PLAY    BACK OPTIONS"}},
        WordsCase{
            "TheTouchControls",
            Controls::Touch,
            Action::Fire,
            SDLK_x,
            PadLayout::Console,
            {"TAP TO PLAY", "HOLD THE PAD TO FLY    HOLD FIRE", "OPTIONS: THE OPTIONS BUTTON"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
