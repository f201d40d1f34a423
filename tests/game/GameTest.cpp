#include "WorldFixture.h"
#include "actors/BulletList.h"
#include "actors/Chopper.h"
#include "actors/CloudList.h"
#include "actors/EnemyList.h"
#include "actors/MissionText.h"
#include "actors/Rocket.h"
#include "actors/UFO.h"
#include "game/Level.h"
#include "game/ParticleList.h"
#include "game/Random.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/SpriteList.h"
#include "sprites/render/RenderEngine.h"

#include <SDL_mixer.h>
#include <vector>

namespace {

SDL_Surface* display() {
    return openTestDisplay();
}

// The pixel a picture leaves at (i, j) of itself, or nothing where it is transparent.
bool opaqueAt(SDL_Surface* picture, int i, int j) {
    return i >= 0 && j >= 0 && i < picture->w && j < picture->h && !isColourKey(picture, i, j);
}

// The right-hand panel, where the score and the high score stand.
std::vector<Uint32> panelPixels() {
    std::vector<Uint32> pixels;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 256; x < kScreenWidth; ++x)
            pixels.push_back(getPixel(display(), x, y));
    return pixels;
}

bool showsBitmap(GameSprite* sprite, int bitmap) {
    return sprite->getRenderEngine()->getSurface() == surfaceOf(bitmap);
}

struct Position {
    int32_t x, y;
    bool operator==(const Position& other) const { return x == other.x && y == other.y; }
};
template <typename List> std::vector<Position> positionsOf(const List& list) {
    std::vector<Position> positions;
    for (std::size_t i = 0; i < list.size(); ++i)
        positions.push_back({list.at(i)->getRawX(), list.at(i)->getRawY()});
    return positions;
}
} // namespace

using GameRun = WorldTest;

// The helicopter is made with its top on the bottom edge; the first frame's move lifts it
// so its bottom row is 239, centred on column 160, under its rotor and shield.
TEST_F(GameRun, FirstFrameDrawsTheHelicopterAtTheBottomCentre) {
    ASSERT_TRUE(runFrame());

    SDL_Surface* chopper = surfaceOf(picture::kChopperCentre);
    const int left = 160 - chopper->w / 2;
    const int top = 240 - chopper->h;
    EXPECT_EQ(player()->getX(), left);
    EXPECT_EQ(player()->getY(), top);

    // Composite of the three pictures, topmost first: shield, rotor, helicopter.
    SDL_Surface* blades = surfaceOf(picture::kRotorFrame1);
    SDL_Surface* shield = surfaceOf(picture::kShieldFrame1);
    int helicopterPixelsOnBottomRow = 0;
    for (int j = 0; j < chopper->h; ++j) {
        for (int i = 0; i < chopper->w; ++i) {
            const int oi = i + 11, oj = j + 8; // rotor and shield sit 11 left, 8 up
            Uint32 expected;
            if (opaqueAt(shield, oi, oj))
                expected = getPixel(shield, oi, oj);
            else if (opaqueAt(blades, oi, oj))
                expected = getPixel(blades, oi, oj);
            else if (opaqueAt(chopper, i, j))
                expected = getPixel(chopper, i, j);
            else
                continue;
            ASSERT_EQ(getPixel(display(), left + i, top + j), expected) << i << "," << j;
            if (j == chopper->h - 1 && !opaqueAt(shield, oi, oj) && !opaqueAt(blades, oi, oj))
                ++helicopterPixelsOnBottomRow;
        }
    }
    EXPECT_GT(helicopterPixelsOnBottomRow, 0) << "the helicopter itself shows on row 239";
}

TEST_F(GameRun, HoldingFireShootsOnEveryEighthFrameWithTheGunOnChannelOne) {
    Mix_HaltChannel(-1);
    ASSERT_EQ(Mix_Playing(1), 0);
    buttons.press(kButtonFire);

    std::vector<int> shotFrames;
    for (int frame = 0; frame <= 40; ++frame) {
        const std::size_t before = playerBullets()->size();
        runFrame();
        if (playerBullets()->size() > before)
            shotFrames.push_back(frame);
        if (frame == 0) {
            EXPECT_EQ(Mix_Playing(1), 1);
            Mix_Chunk* gun = Mix_LoadWAV(kSoundFiles[kSoundMachineGun]);
            ASSERT_NE(gun, nullptr);
            ASSERT_NE(Mix_GetChunk(1), nullptr);
            EXPECT_EQ(Mix_GetChunk(1)->alen, gun->alen) << "channel 1 plays the machine gun";
            Mix_FreeChunk(gun);
        }
    }
    EXPECT_EQ(shotFrames, (std::vector<int>{0, 8, 16, 24, 32, 40}));
}

// Nothing comes before frameCounter 300; then the first rocket is placed at column 90
// above the screen and enters in the next frame, drawn on row 0.
TEST_F(GameRun, MissionOnesFirstRocketAppearsAtFrame300AtColumn90) {
    while (level()->getFrameCounter() < 300) {
        runFrame();
        ASSERT_TRUE(enemies()->empty()) << "frame counter " << level()->getFrameCounter();
    }
    runFrame(); // the level plays frame 300
    ASSERT_EQ(enemies()->size(), 1u);
    Enemy* rocket = enemies()->at(0);
    ASSERT_NE(dynamic_cast<Rocket*>(rocket), nullptr);
    EXPECT_EQ(rocket->getX(), 90);
    EXPECT_EQ(rocket->getY(), -rocket->getHeight());

    runFrame();
    EXPECT_EQ(rocket->getY(), 1 - rocket->getHeight());
    SDL_Surface* firstFrame = surfaceOf(picture::kRocketFrame1);
    int drawn = 0;
    for (int i = 0; i < firstFrame->w; ++i) {
        if (!opaqueAt(firstFrame, i, firstFrame->h - 1))
            continue;
        EXPECT_EQ(getPixel(display(), 90 + i, 0), getPixel(firstFrame, i, firstFrame->h - 1));
        ++drawn;
    }
    EXPECT_GT(drawn, 0);
}

// Each mission ends on its last frame and the next starts in the very next frame, with
// its colour and its banner; after the fourth, the first comes back, UFO and all.
TEST_F(GameRun, MissionsFollowInTurnAndTheFirstComesBackAfterTheFourth) {
    runFrame();
    runFrame(); // mission 1 has started
    struct Step {
        int32_t mission;
        uint32_t lastFrame;
        Uint8 nextR, nextG, nextB;
        int nextBanner;
    };
    const Step steps[] = {{1, 5200, 250, 252, 96, picture::kMission2Banner},
                          {2, 500, 51, 165, 51, picture::kMission3Banner},
                          {3, 500, 33, 134, 255, picture::kMission4Banner},
                          {4, 500, 172, 172, 172, picture::kMission1Banner}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "end of mission " << step.mission);
        ASSERT_EQ(level()->getMission(), step.mission);
        level()->setFrameCounter(step.lastFrame - 3);
        effects()->clear();
        const Uint32 tintBefore = getTint();
        for (int frame = 0; frame < 4; ++frame)
            ASSERT_TRUE(runFrame());
        EXPECT_EQ(getTint(), tintBefore) << "nothing changes on the mission's last frame";
        EXPECT_EQ(level()->getFrameCounter(), 1u);

        runFrame();
        EXPECT_EQ(level()->getMission(), step.mission % 4 + 1);
        EXPECT_EQ(getTint(), rgb(step.nextR, step.nextG, step.nextB));
        ASSERT_EQ(effects()->size(), 1u);
        EXPECT_TRUE(showsBitmap(effects()->at(0), step.nextBanner));
    }

    enemies()->clear();
    level()->setFrameCounter(Level::kMission1UfoFrame);
    runFrame();
    ASSERT_EQ(enemies()->size(), 1u);
    EXPECT_NE(dynamic_cast<UFO*>(enemies()->at(0)), nullptr);
}

// Three rams cost the three lives. From then on the fight stands still and vanishes;
// clouds, dust and the game-over banner carry on, and no bubble or power-up is left.
TEST_F(GameRun, ThreeHitsEndTheGameAndOnlyTheSceneryMovesOn) {
    int hits = 0;
    int32_t livesBefore = player()->getLives();
    for (int frame = 0; frame < 3000 && !isGameOver(); ++frame) {
        const bool exposed = player()->getShieldTimer() == 0 &&
                             player()->getRespawnCountdown() == 0 && player()->getLives() > 0;
        if (exposed && livesBefore == player()->getLives()) {
            Rocket* rocket = new Rocket(); // straight onto the helicopter
            rocket->setX(player()->getX() + player()->getWidth() / 2 - rocket->getWidth() / 2);
            rocket->setY(player()->getY());
            enemies()->add(rocket);
        }
        if (player()->getLives() < livesBefore) {
            ++hits;
            livesBefore = player()->getLives();
        }
        runFrame();
    }
    if (player()->getLives() < livesBefore)
        ++hits;
    ASSERT_TRUE(isGameOver());
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(player()->getLives(), 0);
    EXPECT_EQ(getScore(), 300u) << "each rammed rocket counts as shot down";

    ASSERT_EQ(effects()->size(), 1u);
    ASSERT_NE(dynamic_cast<MissionText*>(effects()->at(0)), nullptr);
    EXPECT_TRUE(showsBitmap(effects()->at(0), picture::kGameOverBanner));

    // Something in every still list, so standing still means something.
    enemies()->add(new Rocket());
    const auto enemiesBefore = positionsOf(*enemies());
    const auto cloudsBefore = positionsOf(*clouds());
    const Position playerBefore = {player()->getRawX(), player()->getRawY()};
    const uint32_t levelFrame = level()->getFrameCounter();
    const int32_t bannerY = effects()->at(0)->getRawY();
    particles()->spawnDebris(160, 120);
    const Position dustBefore = {particles()->at(0)->getRawX(), particles()->at(0)->getRawY()};
    const Particle* firstDust = particles()->at(0);

    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(runFrame());

    EXPECT_TRUE(positionsOf(*enemies()) == enemiesBefore);
    EXPECT_EQ(player()->getRawX(), playerBefore.x);
    EXPECT_EQ(player()->getRawY(), playerBefore.y);
    EXPECT_EQ(level()->getFrameCounter(), levelFrame);
    EXPECT_FALSE(positionsOf(*clouds()) == cloudsBefore);
    EXPECT_LT(effects()->at(0)->getRawY(), bannerY);
    const bool dustMoved = firstDust->isDead() || particles()->at(0) != firstDust ||
                           !(Position{firstDust->getRawX(), firstDust->getRawY()} == dustBefore);
    EXPECT_TRUE(dustMoved);
}

// A quit request ends the headless frames at the end of the frame that reads it; any other
// event changes nothing.
TEST_F(GameRun, AQuitRequestEndsTheLoopAfterTheFrameThatReadsIt) {
    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
    EXPECT_TRUE(runFrame());

    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const uint32_t frameBefore = level()->getFrameCounter();
    EXPECT_FALSE(runFrame());
    EXPECT_EQ(level()->getFrameCounter(), frameBefore + 1) << "that frame still ran in full";
    EXPECT_TRUE(runFrame()) << "the request was used up";
}

// The panel of a second game: its own score, under the best score of the run.
TEST_F(GameRun, TheSecondGamesPanelShowsTheBestScoreOfTheRunAsTheHighScore) {
    struct Run {
        uint32_t first, second, best;
    };
    for (const Run& run : {Run{500, 300, 500}, Run{500, 1200, 1200}}) {
        resetScore();
        addScore(run.first);
        gameOver();
        ASSERT_TRUE(startAnotherGame());
        addScore(run.second);
        drawScore();
        const std::vector<Uint32> panel = panelPixels();
        drawNumber(kScoreX, kHighScoreY, run.best, rgb(255, 0, 0), true);
        drawNumber(kScoreX, kScoreY, run.second, rgb(255, 0, 0), true);
        EXPECT_EQ(panelPixels(), panel) << run.first << " then " << run.second;
        EXPECT_EQ(getHighScore(), run.best);
    }
}

namespace {
// A fingerprint of the playfield's pixels.
uint64_t playfieldHash() {
    SDL_Surface* screen = display();
    uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < 240; ++y) {
        const Uint16* row = reinterpret_cast<const Uint16*>(
            static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
        for (int x = 64; x < 256; ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    return hash;
}

// Fire held throughout while the helicopter sweeps left and right.
void holdScriptedButtons(HeldButtons& buttons, int frame) {
    buttons.set(0);
    buttons.press(kButtonFire);
    buttons.press((frame / 150) % 2 ? kButtonRight : kButtonLeft);
}
} // namespace

// The same buttons give the same game, frame for frame, through play and game over, and
// the world keeps its limits all the way: at most 200 dots, always eight clouds.
TEST_F(GameRun, ALongRunRepeatsExactlyAndKeepsTheWorldsLimits) {
    constexpr int kFrames = 4000;
    std::vector<uint64_t> firstRun;
    for (int frame = 0; frame < kFrames; ++frame) {
        holdScriptedButtons(buttons, frame);
        ASSERT_TRUE(runFrame());
        ASSERT_LE(particles()->size(), 200u) << "frame " << frame;
        ASSERT_EQ(clouds()->size(), 8u) << "frame " << frame;
        firstRun.push_back(playfieldHash());
    }
    const uint32_t firstScore = getScore();
    EXPECT_GT(firstScore, 0u) << "the run shot something down";

    endGame();
    resetScore();
    recolourAll(grey());
    seedRandom(kRunSeed);
    startGame();
    for (int frame = 0; frame < kFrames; ++frame) {
        holdScriptedButtons(buttons, frame);
        runFrame();
        ASSERT_EQ(playfieldHash(), firstRun[frame]) << "the runs part at frame " << frame;
    }
    EXPECT_EQ(getScore(), firstScore);
}

namespace {
// Somewhere the background picture shows the colour the pictures are painted in: the panels
// at the start of a game must show it there.
bool screenShowsTheTintOfTheBackground() {
    SDL_Surface* background = surfaceOf(picture::kBackground);
    int tinted = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (x >= 64 && x < 256)
                continue; // the playfield is drawn over
            if (getPixel(background, x, y) != getTint())
                continue;
            if (getPixel(display(), x, y) != getTint())
                return false;
            ++tinted;
        }
    return tinted > 0;
}
} // namespace

// Practice: a game started at mission 2, 3 or 4 is in that mission's colours from its first
// frame, shows its banner as the mission starts, plays its timeline and goes on to the next.
TEST_F(GameRun, APracticeGamePlaysItsMissionFromItsStart) {
    struct Case {
        int mission;
        Uint8 r, g, b;
        int banner;
        int32_t nextMission;
    };
    const Case cases[] = {{2, 250, 252, 96, picture::kMission2Banner, 3},
                          {3, 51, 165, 51, picture::kMission3Banner, 4},
                          {4, 33, 134, 255, picture::kMission4Banner, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission);
        startGameAt(Difficulty::Normal, c.mission);
        EXPECT_EQ(getTint(), rgb(c.r, c.g, c.b)) << "painted before the first frame";
        EXPECT_TRUE(screenShowsTheTintOfTheBackground()) << "the panels in the mission's colour";

        runFrame();
        EXPECT_TRUE(effects()->empty()) << "frame 0 comes before the mission's start";
        runFrame();
        ASSERT_EQ(effects()->size(), 1u);
        EXPECT_TRUE(showsBitmap(effects()->at(0), c.banner));
        EXPECT_EQ(getTint(), rgb(c.r, c.g, c.b));
        EXPECT_EQ(player()->getLives(), 3);
        EXPECT_EQ(getScore(), 0u);

        level()->setFrameCounter(Level::kShortMissionPlanesFrame);
        runFrame();
        EXPECT_EQ(enemies()->size(), 3u) << "the mission's three planes";
        level()->setFrameCounter(Level::kShortMissionEndFrame);
        runFrame();
        EXPECT_EQ(level()->getMission(), c.nextMission);
    }
}

// After a practice game, another game starts at the same mission, in its colours; a game
// from the start goes back to mission 1.
TEST_F(GameRun, AnotherGameStartsAtTheMissionTheLastOneStartedAt) {
    for (int mission : {3, 1}) {
        SCOPED_TRACE(testing::Message() << "mission " << mission);
        startGameAt(Difficulty::Normal, mission);
        const Uint32 tint = getTint();
        runFrame();
        runFrame();
        gameOver();
        ASSERT_TRUE(startAnotherGame());
        EXPECT_EQ(level()->getMission(), mission);
        EXPECT_EQ(getTint(), tint);
    }
}
