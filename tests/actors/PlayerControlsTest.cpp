/*
 * Checks how held buttons become flight and shots. The flight tests set the buttons, call the
 * engine's move() once per frame and compare its velocity with the position of the sprite it
 * steers. The cannon tests call fire() once per frame on a Chopper and notice a shot by the
 * player's bullet list growing. Positions and velocities are raw units, 256 to a pixel, unless
 * read through getX() or getY().
 */
#include "ActorFixtures.h"

#include "actors/BulletList.h"
#include "actors/Chopper.h"
#include "actors/PlayerCannonEngine.h"
#include "actors/PlayerMovementEngine.h"

#include <array>
#include <set>
#include <string>

namespace {

constexpr int kWidth = 20;
constexpr int kHeight = 16;

// A sprite flown by the player's engine, with a picture of a known size.
class PlayerFlightTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        picture = makeKeyedPicture(kWidth, kHeight, rgb(0, 0, 0));
        flyer.setRenderEngine(new PictureRenderEngine(picture.get()));
        engine = new PlayerMovementEngine();
        flyer.setMovementEngine(engine);
        flyer.setX(150);
        flyer.setY(120);
    }

    // Replaces the whole button state rather than adding to it, so hold({}) lets go of everything.
    void hold(const std::vector<int>& held) {
        buttons.set(0);
        for (int button : held)
            buttons.press(button);
    }

    // Declared before flyer and so destroyed after it, because the flyer's render engine is given
    // a bare pointer to this surface.
    SurfacePtr picture;
    GameSprite flyer;
    PlayerMovementEngine* engine = nullptr;
};

TEST_F(PlayerFlightTest, HeldDirectionAcceleratesToTheLimitAndReleaseCoastsToExactlyZero) {
    hold({kButtonRight});
    int32_t x = flyer.getRawX();
    // The limit of 384, or 1.5 pixels per frame, is reached at frame 12 (12 * 32); the last three
    // frames show that it holds.
    for (int frame = 1; frame <= 15; ++frame) {
        engine->move();
        int32_t expected = std::min(32 * frame, 384);
        ASSERT_EQ(engine->getVelocityX(), expected) << "frame " << frame;
        // The new velocity already counts in the same frame, so the first move covers 32 units,
        // not 0.
        x += expected;
        ASSERT_EQ(flyer.getRawX(), x);
    }
    hold({});
    // Speed is gone after 12 frames; the two extra ones show that it does not run on below zero.
    for (int frame = 1; frame <= 14; ++frame) {
        engine->move();
        int32_t expected = std::max(384 - 32 * frame, 0);
        ASSERT_EQ(engine->getVelocityX(), expected) << "coasting frame " << frame;
        x += expected;
        ASSERT_EQ(flyer.getRawX(), x);
    }
    EXPECT_EQ(engine->getVelocityY(), 0);
    EXPECT_EQ(flyer.getRawY(), pixelToRaw(120));
}

struct ButtonCase {
    std::string name;
    std::vector<int> held;
    int32_t velocityX;
    int32_t velocityY;
    // Reports the buttons as held, not the winner: left and right together set both flags although
    // the velocity goes left.
    std::array<uint8_t, 4> directions; // left, right, up, down
};

TEST_F(PlayerFlightTest, DpadButtonsSteerWithLeftAndUpWinningAndDiagonalsCountingTwice) {
    const std::vector<ButtonCase> cases = {
        {"nothing", {}, 0, 0, {0, 0, 0, 0}},
        {"left", {kButtonLeft}, -32, 0, {1, 0, 0, 0}},
        {"right", {kButtonRight}, 32, 0, {0, 1, 0, 0}},
        {"up", {kButtonUp}, 0, -32, {0, 0, 1, 0}},
        {"down", {kButtonDown}, 0, 32, {0, 0, 0, 1}},
        {"left wins over right", {kButtonLeft, kButtonRight}, -32, 0, {1, 1, 0, 0}},
        {"up wins over down", {kButtonUp, kButtonDown}, 0, -32, {0, 0, 1, 1}},
        {"up-left", {kButtonUpLeft}, -32, -32, {1, 0, 1, 0}},
        {"up-right", {kButtonUpRight}, 32, -32, {0, 1, 1, 0}},
        {"down-left", {kButtonDownLeft}, -32, 32, {1, 0, 0, 1}},
        {"down-right", {kButtonDownRight}, 32, 32, {0, 1, 0, 1}},
        {"fire and volume do not steer", {kButtonFire, kButtonVolumeUp}, 0, 0, {0, 0, 0, 0}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine starts from rest, so a single move() gives exactly one step of 32 whatever
        // the case before did.
        PlayerMovementEngine* fresh = new PlayerMovementEngine();
        flyer.setMovementEngine(fresh);
        hold(c.held);
        fresh->move();
        EXPECT_EQ(fresh->getVelocityX(), c.velocityX);
        EXPECT_EQ(fresh->getVelocityY(), c.velocityY);
        const uint8_t* directions = fresh->getDirections();
        EXPECT_EQ(
            (std::array<uint8_t, 4>{directions[0], directions[1], directions[2], directions[3]}),
            c.directions);
    }
}

TEST_F(PlayerFlightTest, DiagonalReachesFullSpeedOnBothAxes) {
    hold({kButtonUpLeft});
    // Twelve frames reach the limit. The 20 frames cover 2496 + 8 * 384 = 5568 units, or 21.75
    // pixels, so no edge interferes from 150, 120.
    for (int frame = 0; frame < 20; ++frame)
        engine->move();
    EXPECT_EQ(engine->getVelocityX(), -384);
    EXPECT_EQ(engine->getVelocityY(), -384);
}

struct EdgeCase {
    std::string name;
    int startX;
    int startY;
    std::vector<int> held;
    int x;
    int y;
};

// Only whole pixels are checked: against the right and bottom edges the position may keep
// a fraction below the last allowed pixel, which never shows.
TEST_F(PlayerFlightTest, PushingAgainstAnEdgeHoldsItThereAndReleaseDoesNotDriftBack) {
    // The sprite's left column may go from 64 to 256 - 20 = 236 and its top row from 0 to 240 - 16
    // = 224.
    const std::vector<EdgeCase> cases = {
        {"left edge", 70, 120, {kButtonLeft}, 64, 120},
        {"right edge", 230, 120, {kButtonRight}, 256 - kWidth, 120},
        {"top edge", 150, 5, {kButtonUp}, 150, 0},
        {"bottom edge", 150, 220, {kButtonDown}, 150, 240 - kHeight},
        {"corner", 70, 5, {kButtonUpLeft}, 64, 0},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerMovementEngine* fresh = new PlayerMovementEngine();
        flyer.setMovementEngine(fresh);
        flyer.setX(c.startX);
        flyer.setY(c.startY);
        hold(c.held);
        // Enough to reach the edge from each start: 30 frames at this acceleration cover up to
        // 36.75 pixels, and the farthest edge here is 6 away.
        for (int frame = 0; frame < 30; ++frame)
            fresh->move();
        for (int frame = 0; frame < 40; ++frame) {
            // Ten frames still pushing, then 30 released, which is longer than the 12 frames a
            // full-speed coast could last.
            if (frame == 10)
                hold({});
            fresh->move();
            ASSERT_EQ(flyer.getX(), c.x) << "frame " << frame;
            ASSERT_EQ(flyer.getY(), c.y) << "frame " << frame;
        }
    }
}

TEST_F(PlayerFlightTest, LeftAndTopEdgesStopTheHelicopterDead) {
    flyer.setX(66);
    flyer.setY(3);
    hold({kButtonUpLeft});
    for (int frame = 0; frame < 30; ++frame)
        engine->move();
    // Here the raw position is exact, with no fraction left, and the velocity is zero although the
    // buttons are still held.
    EXPECT_EQ(flyer.getRawX(), pixelToRaw(64));
    EXPECT_EQ(flyer.getRawY(), 0);
    EXPECT_EQ(engine->getVelocityX(), 0);
    EXPECT_EQ(engine->getVelocityY(), 0);
}

struct FireCase {
    std::string name;
    std::set<int> heldFrames;
    std::set<int> shotFrames;
};

class PlayerCannonTest : public WorldTest {};

TEST_F(PlayerCannonTest, FiresAtOnceThenEveryEighthFrameWhileHeld) {
    std::set<int> always;
    for (int frame = 0; frame <= 20; ++frame)
        always.insert(frame);
    // Held again from frame 4, inside the cooldown of the shot at 0, so the next shot still waits
    // for frame 8.
    std::set<int> releasedAtOneToThree = always;
    for (int frame : {1, 2, 3})
        releasedAtOneToThree.erase(frame);
    // The cooldown from frame 0 has run out by frame 12, so that press fires at once and starts a
    // new count: the next shot is at 12 + 8 = 20.
    std::set<int> pressedAgainAtTwelve = {0};
    for (int frame = 12; frame <= 20; ++frame)
        pressedAgainAtTwelve.insert(frame);

    const std::vector<FireCase> cases = {
        {"held", always, {0, 8, 16}},
        {"pressed again within the cooldown waits for it", releasedAtOneToThree, {0, 8, 16}},
        {"pressed again after the cooldown fires at once", pressedAgainAtTwelve, {0, 12, 20}},
        {"never held", {}, {}},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new helicopter for each case, so no cooldown carries over from the one before.
        Chopper chopper;
        chopper.setX(120);
        chopper.setY(100);
        playerBullets()->clear();
        std::set<int> shots;
        for (int frame = 0; frame <= 20; ++frame) {
            buttons.set(0);
            if (c.heldFrames.count(frame))
                buttons.press(kButtonFire);
            std::size_t before = playerBullets()->size();
            chopper.getCannonEngine()->fire();
            if (playerBullets()->size() > before)
                shots.insert(frame);
        }
        EXPECT_EQ(shots, c.shotFrames);
    }
}

TEST_F(PlayerCannonTest, ShotLeavesCentredOnTheHelicoptersTopWithTheGunOnChannelOne) {
    Chopper chopper;
    chopper.setX(120);
    chopper.setY(100);
    buttons.press(kButtonFire);
    chopper.getCannonEngine()->fire();

    ASSERT_EQ(playerBullets()->size(), 1u);
    BulletBase* bullet = playerBullets()->at(0);
    // Each width is halved downwards on its own: widths of 32 and 5 would give 120 + 16 - 2 = 134.
    EXPECT_EQ(bullet->getX(), 120 + chopper.getWidth() / 2 - bullet->getWidth() / 2);
    EXPECT_EQ(bullet->getY(), 100);
    EXPECT_EQ(surfaceShown(*bullet), surfaceOf(picture::kPlayerBullet));
    EXPECT_TRUE(Mix_Playing(1));
    EXPECT_EQ(sounds.effectOn(1), kSoundMachineGun);
    EXPECT_EQ(sounds.playing(), std::vector<int>{kSoundMachineGun});
}

} // namespace
