/*
 * Fires a radial cannon by updating the sprite that owns it, then inspects the world's enemy
 * bullet list and the sound mixer. The fixture loads the bitmaps and starts a game before each
 * test and ends it afterwards. The tests do not update the bullets themselves, so these stay in
 * the list as fired and their index is the shot number.
 */
#include "SpriteFixtures.h"

#include "actors/BulletList.h"
#include "game/Game.h"
#include "shell/Sound.h"
#include "sprites/cannon/RadialCannonEngine.h"
#include "sprites/movement/MovementEngine.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The mixer runs with its device paused, so an effect once started stays on its channel
// until halted: what is playing is what was played.
std::vector<Mix_Chunk*> chunksPlaying() {
    std::vector<Mix_Chunk*> playing;
    for (int channel = 0; channel < MIX_CHANNELS; ++channel)
        if (Mix_Playing(channel))
            playing.push_back(Mix_GetChunk(channel));
    return playing;
}

Mix_Chunk* laserChunk() {
    // Runs once and learns which chunk is the laser by playing it alone on halted channels.
    // Anything other than one playing chunk, such as none when the sound is missing, gives
    // nullptr. The second halt keeps this trial out of later checks.
    static Mix_Chunk* laser = [] {
        openTestDisplay();
        loadSounds();
        SDL_PauseAudio(1);
        Mix_HaltChannel(-1);
        playSound(kSoundLaser2);
        std::vector<Mix_Chunk*> playing = chunksPlaying();
        Mix_HaltChannel(-1);
        return playing.size() == 1 ? playing[0] : nullptr;
    }();
    return laser;
}

// The cannon hands its shots to the world's enemy bullets, so each test runs in a world.
class RadialCannon : public ::testing::Test {
  protected:
    void SetUp() override {
        loadTestBitmaps();
        startGame();
        ufo.setX(100);
        ufo.setY(50);
        ufo.setCannonEngine(cannon);
    }
    void TearDown() override { endGame(); }

    SizedSprite ufo{32, 24};
    RadialCannonEngine* cannon = new RadialCannonEngine;
};

TEST_F(RadialCannon, FiresOnTheFirstCallAndEveryThirtiethAfterWithOneLaserSoundPerShot) {
    Mix_Chunk* laser = laserChunk();
    ASSERT_NE(laser, nullptr) << "run the tests from the build tree, where sfx/ is generated";
    BulletList* bullets = enemyBullets();
    ASSERT_EQ(bullets->size(), 0u);
    std::vector<int> firingCalls;
    for (int call = 1; call <= 91; ++call) {
        const std::size_t before = bullets->size();
        ufo.update();
        const std::vector<Mix_Chunk*> sounds = chunksPlaying();
        // Halting after each call means the next call's list holds that call's sounds alone.
        Mix_HaltChannel(-1);
        if (bullets->size() == before) {
            EXPECT_TRUE(sounds.empty()) << "call " << call;
            continue;
        }
        EXPECT_EQ(bullets->size(), before + 1) << "call " << call;
        EXPECT_EQ(sounds, std::vector<Mix_Chunk*>{laser}) << "call " << call;
        firingCalls.push_back(call);
    }
    EXPECT_EQ(firingCalls, (std::vector<int>{1, 31, 61, 91}));
}

TEST_F(RadialCannon, EachShotTurnsTwentyStepsFurtherWithoutRepeatingAfterATurn) {
    // Angle 0 points right and 128, a quarter turn, points down; the speed is 512 raw units, or
    // two pixels a frame.
    struct Shot {
        int index;
        int velocityX;
        int velocityY;
    };
    // Shot k flies at angle 20k modulo 512: 0, 20, 40, ..., 500 (k = 25), ..., 128 (k = 32).
    const Shot shots[] = {{0, 512, 0}, {1, 496, 124}, {2, 452, 242}, {25, 506, -76}, {32, 0, 512}};
    constexpr int kShots = 33;
    // Shot k comes on call 1 + 30k, so the last of 33 shots comes on call 961. After shot 25 the
    // list holds 26 bullets and the angle has moved on to 500 + 20 - 512 = 8, not back to 0.
    for (int call = 0; call < 1 + 30 * (kShots - 1); ++call) {
        ufo.update();
        if (enemyBullets()->size() == 26) {
            EXPECT_EQ(cannon->getAngle(), 8);
        }
    }
    ASSERT_EQ(enemyBullets()->size(), static_cast<std::size_t>(kShots));
    for (const Shot& shot : shots) {
        MovementEngine* flight =
            enemyBullets()->at(static_cast<std::size_t>(shot.index))->getMovementEngine();
        EXPECT_EQ(flight->getVelocityX(), shot.velocityX) << "shot " << shot.index;
        EXPECT_EQ(flight->getVelocityY(), shot.velocityY) << "shot " << shot.index;
        EXPECT_EQ(flight->getAccelerationX(), 0);
        EXPECT_EQ(flight->getAccelerationY(), 0);
    }
}

TEST_F(RadialCannon, ShotsLeaveFromTheOwnersCentre) {
    ufo.update();
    ASSERT_EQ(enemyBullets()->size(), 1u);
    BulletBase* bullet = enemyBullets()->at(0);
    ASSERT_EQ(bullet->getWidth(), 6);
    ASSERT_EQ(bullet->getHeight(), 6);
    // The bullet's middle sits on the ufo's: 100 + 32/2 - 6/2 = 113 and 50 + 24/2 - 6/2 = 59.
    EXPECT_EQ(bullet->getX(), 113);
    EXPECT_EQ(bullet->getY(), 59);
    EXPECT_EQ(bullet->getRawX() & 0xFF, 0); // whole pixels
}

TEST(RadialCannonUnowned, DoesNothing) {
    loadTestBitmaps();
    startGame();
    RadialCannonEngine loose;
    // An owned cannon would shoot on this first call; without an owner it still returns true but
    // adds no bullet and leaves the angle alone.
    EXPECT_TRUE(loose.fire());
    EXPECT_EQ(enemyBullets()->size(), 0u);
    EXPECT_EQ(loose.getAngle(), 0);
    endGame();
}

} // namespace
