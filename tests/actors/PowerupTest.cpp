/*
 * Checks that a falling powerup acts only when it touches the helicopter, and which picture each
 * kind shows. Each pickup case starts a new game, wears down the helicopter's shield and lives,
 * places the powerup and updates it once; the lives and shield timer then tell what it gave.
 */
#include "ActorFixtures.h"

#include "actors/Chopper.h"
#include "actors/ExtraLifePowerup.h"
#include "actors/ShieldPowerup.h"

#include <functional>
#include <string>

namespace {

// Raw units, so 224/256 or seven eighths of a pixel.
constexpr int32_t kFallPerFrame = 224;

struct PickupCase {
    std::string name;
    std::function<GameSprite*()> make;
    int hitsBefore;       // lives lost before the pickup
    int shieldFramesUsed; // shield frames flown before the pickup
    bool touching;
    int32_t lives;
    // Starts at 360 and loses one per update: 260 frames used leave 100, which a shield pickup
    // sets to 360, not 460.
    int32_t shieldTimer;
};

class PowerupTest : public WorldTest {};

TEST_F(PowerupTest, TouchingPowerupIsUsedUpAndGivesItsEffect) {
    auto extraLife = [] { return new ExtraLifePowerup(); };
    auto shield = [] { return new ShieldPowerup(); };
    const std::vector<PickupCase> cases = {
        {"extra life with three lives changes nothing", extraLife, 0, 1, true, 3, 359},
        {"extra life with two lives", extraLife, 1, 1, true, 3, 359},
        {"extra life with one life", extraLife, 2, 1, true, 2, 359},
        {"shield is set back to full, not added to", shield, 0, 260, true, 3, 360},
        {"shield when it had run out", shield, 0, 360, true, 3, 360},
        {"no touch, no effect", shield, 0, 260, false, 3, 100},
    };
    for (const PickupCase& c : cases) {
        SCOPED_TRACE(c.name);
        endGame();
        startGame();
        Chopper& chopper = *player();
        chopper.update(); // onto the screen
        // Starts at 1 because the update above has already used one shield frame.
        for (int frame = 1; frame < c.shieldFramesUsed; ++frame)
            chopper.update();
        // Away after a hit still collects where the helicopter was struck.
        for (int hit = 0; hit < c.hitsBefore; ++hit)
            chopper.hit();

        std::unique_ptr<GameSprite> powerup(c.make());
        placeOver(*powerup, chopper);
        // It falls before it looks for the helicopter: start it one step higher.
        powerup->setRawY(powerup->getRawY() - kFallPerFrame);
        if (!c.touching)
            powerup->setY(10);
        // Read after both placements, so the fall is measured from where the update really starts.
        int32_t yBefore = powerup->getRawY();

        powerup->update();

        EXPECT_EQ(powerup->getRawY(), yBefore + kFallPerFrame);
        EXPECT_EQ(powerup->isFinished(), c.touching);
        EXPECT_EQ(chopper.getLives(), c.lives);
        EXPECT_EQ(chopper.getShieldTimer(), c.shieldTimer);
    }
}

TEST_F(PowerupTest, EachKindShowsItsPicture) {
    ExtraLifePowerup life;
    ShieldPowerup shield;
    EXPECT_EQ(surfaceShown(life), surfaceOf(picture::kExtraLifePowerup));
    EXPECT_EQ(surfaceShown(shield), surfaceOf(picture::kShieldPowerup));
}

} // namespace
