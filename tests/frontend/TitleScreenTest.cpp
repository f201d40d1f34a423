#include "frontend/TitleScreen.h"

#include "frontend/ScoreBoard.h"
#include "frontend/TitleLayout.h"
#include "frontend/TitleTurns.h"
#include "frontend/TitleWords.h"

#include "shell/BitmapBank.h"
#include "shell/HeldButtons.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include "TestDisplay.h"
#include "TestEvents.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(TitleScreen, ShowsTheWholeTitlePictureAcrossTheSidePanels) {
    loadTestBitmaps();
    SDL_Surface* display = getDisplay();
    SDL_FillRect(display, nullptr, rgb(0, 0, 0));

    showTitle();

    SDL_Surface* title = surfaceOf(picture::kTitle);
    ASSERT_EQ(title->w, kScreenWidth);
    ASSERT_EQ(title->h, kScreenHeight);
    int differing = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            differing += getPixel(display, x, y) != getPixel(title, x, y);
    EXPECT_EQ(differing, 0);
}

void push(const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events)
        ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void drainQueue() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

bool queueIsEmpty() {
    return SDL_PollEvent(nullptr) == 0;
}

struct WaitCase {
    const char* name;
    std::vector<SDL_Event> events;
};
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

// Every case queues a start input first, then whatever the player did next.
class StartInputs : public ::testing::TestWithParam<WaitCase> {};

TEST_P(StartInputs, StartTheGameWithEverythingQueuedBehindThemConsumed) {
    openTestDisplay();
    drainQueue();
    push(GetParam().events);
    EXPECT_TRUE(waitForStart());
    EXPECT_TRUE(queueIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Title, StartInputs,
    ::testing::Values(
        WaitCase{"AnyKey", {keyDown(SDLK_q)}},
        WaitCase{"AKeyWithShiftOrCtrl", {keyDown(SDLK_LSHIFT), keyDown(SDLK_a, KMOD_LSHIFT)}},
        WaitCase{"KeyThenItsReleaseAndMore",
                 {keyDown(SDLK_SPACE), keyUp(SDLK_SPACE), joyButton(SDL_JOYBUTTONDOWN, 3),
                  keyDown(SDLK_a)}},
        WaitCase{"StartButton", {joyButton(SDL_JOYBUTTONDOWN, 8), joyButton(SDL_JOYBUTTONUP, 8)}},
        WaitCase{"StartButtonOfAnyJoystick", {joyButton(SDL_JOYBUTTONDOWN, 8, 2)}}),
    [](const auto& info) { return info.param.name; });

// The start key arrives from a timer well after the events under test, so a wait that
// wrongly took one of them for a start returns before it was pushed.
std::atomic<bool> startKeyPushed{false};

Uint32 pushStartKey(Uint32, void*) {
    startKeyPushed = true;
    SDL_Event start = keyDown(SDLK_RETURN);
    SDL_PushEvent(&start);
    return 0;
}

class NonStartInputs : public ::testing::TestWithParam<WaitCase> {};

TEST_P(NonStartInputs, AreDiscardedWhileTheTitleKeepsWaiting) {
    openTestDisplay();
    drainQueue();
    startKeyPushed = false;
    push(GetParam().events);
    SDL_TimerID timer = SDL_AddTimer(150, pushStartKey, nullptr);
    ASSERT_NE(timer, nullptr);

    EXPECT_TRUE(waitForStart());

    EXPECT_TRUE(startKeyPushed) << "the title was left before the start key";
    EXPECT_TRUE(queueIsEmpty());
    SDL_RemoveTimer(timer);
}

INSTANTIATE_TEST_SUITE_P(
    Title, NonStartInputs,
    ::testing::Values(WaitCase{"OtherJoystickButton", {joyButton(SDL_JOYBUTTONDOWN, 9)}},
                      WaitCase{"ReleaseOfStart", {joyButton(SDL_JOYBUTTONUP, 8)}},
                      WaitCase{"KeyRelease", {keyUp(SDLK_RETURN)}},
                      // Full screen and the desktop's own keys are the window's business, and
                      // a modifier pressed alone is only the start of such a key.
                      WaitCase{"FullScreenAndBack", {keyDown(SDLK_F11), keyDown(SDLK_F11)}},
                      WaitCase{"AltEnterAndBack",
                               {keyDown(SDLK_RETURN, KMOD_LALT), keyDown(SDLK_RETURN, KMOD_LALT)}},
                      WaitCase{"AltTab", {keyDown(SDLK_LALT), keyDown(SDLK_TAB, KMOD_LALT)}},
                      WaitCase{"ModifiersAlone",
                               {keyDown(SDLK_LSHIFT), keyDown(SDLK_RSHIFT), keyDown(SDLK_LCTRL),
                                keyDown(SDLK_RCTRL), keyDown(SDLK_RALT), keyDown(SDLK_LSUPER),
                                keyDown(SDLK_RMETA), keyDown(SDLK_CAPSLOCK)}},
                      WaitCase{"AllOfThem",
                               {joyButton(SDL_JOYBUTTONDOWN, 13), joyButton(SDL_JOYBUTTONUP, 8)}}),
    [](const auto& info) { return info.param.name; });

// Closing the window, a signal or the session ending all arrive as a quit request: the title
// is left without starting a game, even with a start input in the same queue.
class QuitRequests : public ::testing::TestWithParam<WaitCase> {};

TEST_P(QuitRequests, LeaveTheTitleWithoutAGame) {
    openTestDisplay();
    drainQueue();
    push(GetParam().events);
    EXPECT_FALSE(waitForStart());
    EXPECT_TRUE(queueIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Title, QuitRequests,
    ::testing::Values(WaitCase{"Alone", {quitRequest()}},
                      WaitCase{"AfterAStartKey", {keyDown(SDLK_RETURN), quitRequest()}},
                      WaitCase{"BeforeAStartButton",
                               {quitRequest(), joyButton(SDL_JOYBUTTONDOWN, 8)}}),
    [](const auto& info) { return info.param.name; });

// A pad in SDL's standard controller layout sends no button events, only its held state. Its
// START, held as the title comes up (the press that launched the game), then let go and
// pressed again, starts the game on the new press only.
class StartHeldLetGoPressedAgain : public ButtonSource {
  public:
    bool isHeld(int button) const override {
        if (button != kButtonStart)
            return false;
        ++looks;
        return looks <= kHeldLooks || looks > 2 * kHeldLooks;
    }
    static constexpr int kHeldLooks = 6;
    mutable int looks = 0;
};

TEST(TitleScreen, AStartButtonSeenOnlyByItsStateStartsTheGameWhenPressedAnew) {
    openTestDisplay();
    drainQueue();
    StartHeldLetGoPressedAgain start;
    setButtonSource(&start);
    const bool started = waitForStart();
    setButtonSource(nullptr);
    EXPECT_TRUE(started);
    EXPECT_GT(start.looks, 2 * StartHeldLetGoPressedAgain::kHeldLooks)
        << "the START held as the title came up counted as a press";
}

// The handheld never sends a quit request: START and SELECT held together are its way out.
TEST(TitleScreen, StartAndSelectHeldTogetherLeaveItWithoutAGame) {
    openTestDisplay();
    drainQueue();
    HeldButtons buttons;
    buttons.press(kButtonStart);
    buttons.press(kButtonSelect);
    setButtonSource(&buttons);
    const bool started = waitForStart();
    setButtonSource(nullptr);
    EXPECT_FALSE(started);
}

} // namespace

namespace {

// The title takes turns with the table only when the table has games in it.
TEST(TitleTurns, ShowTheTableBetweenLongerSpellsOfTheTitleWhenItHasGames) {
    const TitleTurns withTable(true), withoutTable(false);
    struct At {
        uint32_t ms;
        TitleTurns::Page page;
    };
    const uint32_t cycle = TitleTurns::kTitleMs + TitleTurns::kTableMs;
    for (const At& at : {At{0, TitleTurns::Page::Title},
                         At{TitleTurns::kTitleMs - 1, TitleTurns::Page::Title},
                         At{TitleTurns::kTitleMs, TitleTurns::Page::Table},
                         At{cycle - 1, TitleTurns::Page::Table}, At{cycle, TitleTurns::Page::Title},
                         At{5 * cycle + TitleTurns::kTitleMs, TitleTurns::Page::Table}}) {
        EXPECT_EQ(withTable.pageAt(at.ms), at.page) << at.ms << " ms";
        EXPECT_EQ(withoutTable.pageAt(at.ms), TitleTurns::Page::Title) << at.ms << " ms";
    }
}

// The table covers the helicopter in the middle of the title; the game's name above it and
// the start sign and hints below it stay as the picture has them.
TEST(TitleScreen, ShowsTheTableBetweenTheNameAndTheHints) {
    loadTestBitmaps();
    ScoreTable table;
    table.insert({12300, "ANN", 3, "2026-12-17"});
    showTitleTable(table);
    SDL_Surface* title = surfaceOf(picture::kTitle);
    int changedAbove = 0, changedBelow = 0, changedBetween = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool changed = getPixel(getDisplay(), x, y) != getPixel(title, x, y);
            const int below = kTitleTableTop + kScoreBoardHeight;
            (y < kTitleTableTop ? changedAbove : y >= below ? changedBelow : changedBetween) += changed;
        }
    EXPECT_EQ(changedAbove, 0);
    EXPECT_EQ(changedBelow, 0);
    EXPECT_GT(changedBetween, kScoreBoardWidth * kScoreBoardHeight / 2);
    EXPECT_LE(kTitleTableTop + kScoreBoardHeight, 188) << "the start sign begins at row 188";
}

} // namespace

namespace {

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
    const TitleWords words = titleWordsFor(platform::Controls::Keyboard, KeyBindings::defaults(),
                                           platform::PadBindings::defaultsFor(platform::PadLayout::Console),
                                           false);
    EXPECT_EQ(words.secondHint, "ENTER START    +/- VOLUME");
    showTitle();
    const std::vector<Uint32> pictured = rows(getDisplay(), titlelayout::kFootTop, kScreenHeight);
    drawTitleWords(getDisplay(), words);
    EXPECT_EQ(rows(getDisplay(), titlelayout::kFootTop, kScreenHeight), pictured);
}

struct WordsCase {
    const char* name;
    platform::Controls controls;
    KeyAction action; // with this action's key changed to key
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
        WordsCase{"FireOnX", Controls::Keyboard, KeyAction::Fire, SDLK_x, PadLayout::Console,
                  {"PRESS START", kArrows + " FLY    X FIRE",
                   "ENTER START    +/- VOLUME    O OPTIONS"}},
        WordsCase{"UpOnW", Controls::Keyboard, KeyAction::Up, SDLK_w, PadLayout::Console,
                  {"PRESS START", "LEFT W DOWN RIGHT FLY    SPACE/CTRL/Z FIRE",
                   "ENTER START    +/- VOLUME    O OPTIONS"}},
        WordsCase{"TooLongForALine", Controls::Keyboard, KeyAction::Up, SDLK_SCROLLOCK,
                  PadLayout::Console,
                  {"PRESS START", "KEYS: SEE OPTIONS", "ENTER START    +/- VOLUME    O OPTIONS"}},
        WordsCase{"AGameController", Controls::Pad, KeyAction::Fire, SDLK_x,
                  PadLayout::StandardController,
                  {"PRESS START", "D-PAD FLY    A/B FIRE", "START PLAY    BACK OPTIONS"}},
        WordsCase{"TheTouchControls", Controls::Touch, KeyAction::Fire, SDLK_x, PadLayout::Console,
                  {"TAP TO PLAY", "HOLD THE PAD TO FLY    HOLD FIRE",
                   "OPTIONS: THE OPTIONS BUTTON"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
