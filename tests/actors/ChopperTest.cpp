/*
 * Runs the player's helicopter frame by frame in a fresh game and checks what a player would
 * notice: where it stands, its tilt, its shield, and what a hit costs. Most tests call only the
 * helicopter's own update, so bullets and enemies placed in the game's lists stay where they are
 * and remain readable after being used up. A new game starts shielded, so tests that need a hit
 * through update first let the shield run out. Drawing is observed through the animations of the
 * rotor and shield, or by reading pixels back from the display.
 */
#include "ActorFixtures.h"

#include "actors/Blades.h"
#include "actors/BulletList.h"
#include "actors/Chopper.h"
#include "actors/EnemyList.h"
#include "actors/MissionText.h"
#include "actors/Shield.h"
#include "game/ParticleList.h"
#include "sprites/SpriteList.h"
#include "sprites/movement/MovementEngine.h"
#include "sprites/render/AnimationRenderEngine.h"

#include <string>
#include <utility>

namespace {

// Every draw ticks an animation, and every tick of a playing animation changes either its
// countdown or its frame: so a change tells that the sprite was drawn.
class DrawWatcher {
  public:
    // The cast is unchecked: the sprite must be drawn by an AnimationRenderEngine, as the rotor
    // and shield are.
    explicit DrawWatcher(GameSprite& sprite)
        : animation(static_cast<AnimationRenderEngine*>(sprite.getRenderEngine())->getAnimation()),
          last(state()) {}
    bool drawnSinceLastLook() {
        auto now = state();
        bool changed = now != last;
        // Each look becomes the new baseline, so calling this once per frame counts frames, while
        // one call after many frames tells whether any of them drew.
        last = now;
        return changed;
    }

  private:
    // Both values are needed: a tick may only lower the countdown while the frame stays the same.
    std::pair<int, int> state() const {
        return {animation->currentIndex(), animation->getCountdown()};
    }
    // Must stay declared before last, whose initialiser calls state() and reads this pointer.
    Animation* animation;
    std::pair<int, int> last;
};

class ChopperTest : public WorldTest {
  protected:
    Chopper& chopper() { return *player(); }

    // Takes hundreds of updates from a fresh shield. The update that brings the timer to zero
    // already tests hits, so place bullets after this call, not before.
    void runOutShield() {
        while (chopper().getShieldTimer() > 0)
            chopper().update();
    }

    // An enemy bullet that covers the playfield, so it meets the helicopter wherever it
    // flies; it stays put, since the bullet list's own pass is not run here.
    BulletBase* bulletOnChopper() {
        // Handed over to the game's list; the pointer is kept only to ask later whether the bullet
        // was used up.
        auto* bullet = new BlanketBullet();
        enemyBullets()->add(bullet);
        return bullet;
    }
};

TEST_F(ChopperTest, FirstFrameShowsItAtTheBottomCentreUnderRotorAndShield) {
    chopper().update();
    EXPECT_EQ(chopper().getY() + chopper().getHeight(), 240);
    // 160 is the middle of the playfield, whose columns run from 64 to 255.
    EXPECT_EQ(chopper().getX(), 160 - chopper().getWidth() / 2);
    // Rotor and shield sit 11 pixels left of and 8 above the helicopter.
    for (GameSprite* companion : {static_cast<GameSprite*>(chopper().getBlades()),
                                  static_cast<GameSprite*>(chopper().getShield())}) {
        EXPECT_EQ(companion->getX(), chopper().getX() - 11);
        EXPECT_EQ(companion->getY(), chopper().getY() - 8);
    }
    EXPECT_EQ(chopper().getLives(), 3);
}

TEST_F(ChopperTest, RotorIsDrawnOverTheHelicopterWhereItIsThisFrame) {
    runOutShield();
    // The helicopter has to be moving, or a rotor drawn at last frame's position would look right
    // too.
    buttons.press(kButtonRight);
    for (int frame = 0; frame < 15; ++frame)
        chopper().update(); // at full speed: it moves every frame
    GameSprite& blades = *chopper().getBlades();
    // Must be fetched before the update: drawing ticks the animation, so afterwards the engine may
    // already show the next picture. The rotor's position is read after the update instead,
    // because that is where it should have been drawn.
    SDL_Surface* rotor = surfaceShown(blades); // the picture this frame draws
    int32_t xBefore = chopper().getX();

    // Wipes what earlier frames left, so matching pixels have to come from the update below.
    fillPlayfield();
    chopper().update();
    ASSERT_NE(chopper().getX(), xBefore);

    int compared = 0;
    int mismatches = 0;
    for (int y = 0; y < rotor->h; ++y)
        for (int x = 0; x < rotor->w; ++x) {
            int screenX = blades.getX() + x;
            int screenY = blades.getY() + y;
            // Blits are cut to these columns and to the screen's rows, so rotor pixels outside
            // them have nothing to be compared with.
            bool onPlayfield = screenX >= 64 && screenX < 256 && screenY >= 0 && screenY < 240;
            if (!onPlayfield || isColourKey(rotor, x, y))
                continue;
            ++compared;
            if (getPixel(getDisplay(), screenX, screenY) != getPixel(rotor, x, y))
                ++mismatches;
        }
    // Without this, a rotor wholly off the playfield or fully transparent would pass with nothing
    // compared.
    ASSERT_GT(compared, 0);
    EXPECT_EQ(mismatches, 0);
}

// Where several directions are held, the expected picture is that of the first match in the order
// left, right, up, down: up with right tilts right, and up with down tilts forward. A diagonal
// button counts as its sideways half.
struct TiltCase {
    std::string name;
    std::vector<int> held;
    int bitmap;
};

TEST_F(ChopperTest, PictureForTheNextFrameFollowsTheDpadLeftRightUpDownInThatOrder) {
    const std::vector<TiltCase> cases = {
        {"nothing", {}, picture::kChopperCentre},
        {"left", {kButtonLeft}, picture::kChopperTiltLeft},
        {"right", {kButtonRight}, picture::kChopperTiltRight},
        {"up", {kButtonUp}, picture::kChopperTiltForward},
        {"down", {kButtonDown}, picture::kChopperTiltBack},
        {"left and right", {kButtonLeft, kButtonRight}, picture::kChopperTiltLeft},
        {"up and right", {kButtonUp, kButtonRight}, picture::kChopperTiltRight},
        {"up and down", {kButtonUp, kButtonDown}, picture::kChopperTiltForward},
        {"up-left diagonal", {kButtonUpLeft}, picture::kChopperTiltLeft},
        {"down-right diagonal", {kButtonDownRight}, picture::kChopperTiltRight},
    };
    for (const TiltCase& c : cases) {
        SCOPED_TRACE(c.name);
        buttons.set(0);
        for (int button : c.held)
            buttons.press(button);
        chopper().update();
        // One update is enough: the picture chosen from the buttons is already in place when it
        // returns.
        EXPECT_EQ(surfaceShown(chopper()), surfaceOf(c.bitmap));
    }
}

// The bullet lies on the helicopter from the start, so the first frame that tests hits is the one
// that costs a life. Frame 360 is both the last with the shield drawn and the first that can hurt.
// The limit of 400 only stops the loop if no hit ever comes.
TEST_F(ChopperTest, ShieldIsDrawnForExactly360FramesAndTheLastOneAlreadyTestsHits) {
    DrawWatcher shield(*chopper().getShield());
    BulletBase* bullet = bulletOnChopper();

    int shieldedFrames = 0;
    int hitFrame = 0;
    for (int frame = 1; frame <= 400 && hitFrame == 0; ++frame) {
        chopper().update();
        if (shield.drawnSinceLastLook())
            ++shieldedFrames;
        if (chopper().getLives() < 3)
            hitFrame = frame;
    }
    EXPECT_EQ(shieldedFrames, 360);
    EXPECT_EQ(hitFrame, 360);
    EXPECT_TRUE(bullet->isFinished());
}

// Follows one hit through its whole course: the strike, 239 frames away, the return on the 240th,
// and the first frame back in play. The flight to the left beforehand gives it a position and a
// speed that differ from the starting ones, so the test can tell which is reset and which is kept.
TEST_F(ChopperTest, AfterAHitItIsAwayFor240FramesThenReappearsShieldedAtTheBottomCentre) {
    chopper().update();
    runOutShield();
    buttons.press(kButtonLeft);
    for (int frame = 0; frame < 20; ++frame)
        chopper().update(); // flying left: away from the centre, with speed
    buttons.set(0);
    // Added only after the flight, so that the hit lands in the very next update.
    bulletOnChopper();
    // Emptied so that the 150 dots counted below are those of this one burst.
    particles()->clear();
    sounds.clear();

    chopper().update();
    ASSERT_EQ(chopper().getLives(), 2);
    int32_t speedAtHit = chopper().getMovementEngine()->getVelocityX();
    ASSERT_LT(speedAtHit, 0);
    EXPECT_EQ(particles()->size(), 150u);
    EXPECT_EQ(sounds.playing(), (std::vector<int>{kSoundExplosion, kSoundClank}));

    // Created after the hit frame, so its baseline already includes anything drawn in that frame.
    DrawWatcher blades(*chopper().getBlades());
    // Fire is held throughout the absence, which makes the unchanged bullet count below
    // meaningful.
    buttons.press(kButtonFire);
    std::size_t bulletsBefore = playerBullets()->size();
    const int32_t hitX = chopper().getRawX();
    const int32_t hitY = chopper().getRawY();
    // Covers 239 updates, with the countdown going from 239 to 1; the last step to zero is checked
    // separately below.
    for (int away = 1; away < 240; ++away) {
        chopper().update();
        ASSERT_EQ(chopper().getRespawnCountdown(), 240 - away);
        // Power-ups still meet it where it was struck, until it reappears.
        ASSERT_EQ(chopper().getRawX(), hitX) << "away frame " << away;
        ASSERT_EQ(chopper().getRawY(), hitY) << "away frame " << away;
    }
    EXPECT_FALSE(blades.drawnSinceLastLook()) << "nothing is drawn while away";
    EXPECT_EQ(playerBullets()->size(), bulletsBefore) << "the cannon stands still while away";

    chopper().update(); // the 240th: back
    EXPECT_EQ(chopper().getRespawnCountdown(), 0);
    EXPECT_EQ(chopper().getShieldTimer(), 360);
    EXPECT_EQ(chopper().getX(), 160 - chopper().getWidth() / 2);
    // Row 240 is just below the screen. The next update brings it up until its lower edge touches
    // the bottom.
    EXPECT_EQ(chopper().getY(), 240);

    buttons.set(0);
    chopper().update();
    EXPECT_EQ(chopper().getY() + chopper().getHeight(), 240);
    EXPECT_TRUE(blades.drawnSinceLastLook());
    // Coasting takes 32 off the leftward speed in a frame. Finding exactly one such step shows
    // that the speed stood still during the whole absence.
    EXPECT_EQ(chopper().getMovementEngine()->getVelocityX(), speedAtHit + 32)
        << "the sideways speed survives the hit, coasting from where it was";
}

TEST_F(ChopperTest, LosingTheLastLifeEndsTheGameWithTheGameOverBanner) {
    const std::vector<std::pair<int, bool>> livesLeftToGameOver = {
        {2, false}, {1, false}, {0, true}};
    for (auto [livesLeft, over] : livesLeftToGameOver) {
        SCOPED_TRACE(livesLeft);
        // Called directly, so neither the starting shield nor the countdown of the previous hit
        // holds it back, and each call starts the 240 frames afresh.
        chopper().hit();
        EXPECT_EQ(chopper().getLives(), livesLeft);
        EXPECT_EQ(chopper().getRespawnCountdown(), 240);
        EXPECT_EQ(isGameOver(), over);
    }
    // SetUp emptied the effects list, so the banner must be the only entry, added once at the last
    // life.
    ASSERT_EQ(effects()->size(), 1u);
    auto* banner = dynamic_cast<MissionText*>(effects()->at(0));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(surfaceShown(*banner), surfaceOf(picture::kGameOverBanner));
}

TEST_F(ChopperTest, ShotAndRammedInOneFrameLosesTwoLivesAndDestroysTheEnemy) {
    chopper().update();
    runOutShield();
    bulletOnChopper();
    SurfacePtr picture = makeKeyedPicture(30, 30, rgb(0, 0, 0));
    // Four hit points show that ramming destroys an enemy outright instead of taking one point.
    auto* enemy = new SolidEnemy(picture.get(), chopper().getX(), chopper().getY(), 100, 4);
    enemies()->add(enemy);
    particles()->clear();
    sounds.clear();

    chopper().update();

    // The bullet and the ramming each cost a life, 3 - 2 = 1: the first hit does not shield it
    // from the second within the same frame.
    EXPECT_EQ(chopper().getLives(), 1);
    EXPECT_TRUE(enemy->isFinished());
    EXPECT_EQ(getScore(), 100u);
    EXPECT_FALSE(isGameOver());
    // Three bursts: the enemy's and the helicopter's twice, capped by the 200-dot pool.
    EXPECT_EQ(particles()->size(), 200u);
    // Each hit bangs; the bullet and the ramming each clank.
    EXPECT_EQ(sounds.playing(), (std::vector<int>{kSoundExplosion, kSoundExplosion, kSoundExplosion,
                                                  kSoundClank, kSoundClank}));
}

TEST_F(ChopperTest, ShieldedHelicopterIsNotTouchedByBulletsOrEnemies) {
    chopper().update();
    BulletBase* bullet = bulletOnChopper();
    SurfacePtr picture = makeKeyedPicture(30, 30, rgb(0, 0, 0));
    auto* enemy = new SolidEnemy(picture.get(), chopper().getX(), chopper().getY(), 100, 4);
    enemies()->add(enemy);

    // With the update above this makes 101 frames, well inside the 360 of the shield.
    for (int frame = 0; frame < 100; ++frame)
        chopper().update();

    EXPECT_EQ(chopper().getLives(), 3);
    EXPECT_FALSE(bullet->isFinished());
    EXPECT_FALSE(enemy->isFinished());
}

} // namespace
