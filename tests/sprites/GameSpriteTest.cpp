/*
 * Checks how a sprite runs and owns its movement, cannon and render engines, and how it works out
 * its pixel position, size and collisions. The engine tests attach logging engines that append to
 * one vector, so a single comparison shows what ran and in what order. An engine belongs to the
 * sprite once the setter accepts it, so no test deletes one. Logs and pictures are declared before
 * their sprites because engines hold them by reference or raw pointer.
 */
#include "SpriteFixtures.h"

#include "shell/Screen.h"
#include "sprites/cannon/CannonEngine.h"
#include "sprites/movement/MovementEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Engines that write what happens to them into one shared log.
using Log = std::vector<std::string>;

// Holds the log by reference, so the log must outlive the engine: the destructor writes its last
// entry there. The name appears in the delete entry alone, to tell two engines of one kind apart.
class LoggingMovement : public MovementEngine {
  public:
    LoggingMovement(Log& log, std::string name = "movement") : log(log), name(std::move(name)) {}
    ~LoggingMovement() override { log.push_back("delete " + name); }
    bool move() override {
        log.push_back("move");
        return true;
    }

  private:
    Log& log;
    std::string name;
};

class LoggingCannon : public CannonEngine {
  public:
    LoggingCannon(Log& log, std::string name = "cannon") : log(log), name(std::move(name)) {}
    ~LoggingCannon() override { log.push_back("delete " + name); }
    bool fire() override {
        log.push_back("fire");
        return true;
    }

  private:
    Log& log;
    std::string name;
};

class LoggingRender : public RenderEngine {
  public:
    LoggingRender(Log& log, std::string name = "render") : log(log), name(std::move(name)) {}
    ~LoggingRender() override { log.push_back("delete " + name); }
    bool draw() override {
        log.push_back("draw");
        return true;
    }
    SDL_Surface* getSurface() override { return nullptr; }
    int getWidth() override { return 0; }
    int getHeight() override { return 0; }

  private:
    Log& log;
    std::string name;
};

TEST(GameSpriteEngines, UpdateMovesThenFiresThenDraws) {
    // Declared first and so destroyed last: the sprite deletes its engines on the way out, and
    // their destructors still write to the log.
    Log log;
    GameSprite sprite;
    // Attached in the opposite order, so only update() can put them in order.
    sprite.setRenderEngine(new LoggingRender(log));
    sprite.setCannonEngine(new LoggingCannon(log));
    sprite.setMovementEngine(new LoggingMovement(log));
    EXPECT_TRUE(sprite.update());
    EXPECT_EQ(log, (Log{"move", "fire", "draw"}));
}

TEST(GameSpriteEngines, DestroyingTheSpriteDeletesMovementThenCannonThenRender) {
    Log log;
    {
        GameSprite sprite;
        sprite.setRenderEngine(new LoggingRender(log));
        sprite.setCannonEngine(new LoggingCannon(log));
        sprite.setMovementEngine(new LoggingMovement(log));
    }
    EXPECT_EQ(log, (Log{"delete movement", "delete cannon", "delete render"}));
}

TEST(GameSpriteEngines, ASecondEngineOfAKindReplacesAndDeletesTheFirst) {
    Log log;
    GameSprite sprite;
    ASSERT_TRUE(sprite.setMovementEngine(new LoggingMovement(log, "first movement")));
    ASSERT_TRUE(sprite.setCannonEngine(new LoggingCannon(log, "first cannon")));
    ASSERT_TRUE(sprite.setRenderEngine(new LoggingRender(log, "first render")));

    auto* movement = new LoggingMovement(log, "second movement");
    auto* cannon = new LoggingCannon(log, "second cannon");
    auto* render = new LoggingRender(log, "second render");
    EXPECT_TRUE(sprite.setMovementEngine(movement));
    EXPECT_TRUE(sprite.setCannonEngine(cannon));
    EXPECT_TRUE(sprite.setRenderEngine(render));
    // An exact match shows that the setter itself deletes the old engine, once, and that no new
    // engine has been deleted.
    EXPECT_EQ(log, (Log{"delete first movement", "delete first cannon", "delete first render"}));
    EXPECT_EQ(sprite.getMovementEngine(), movement);
    EXPECT_EQ(sprite.getCannonEngine(), cannon);
    EXPECT_EQ(sprite.getRenderEngine(), render);
    EXPECT_EQ(movement->getOwner(), &sprite);
}

// An engine that already has an owner is refused, whether that owner is another sprite or
// the same one; the refused engine is neither deleted nor rebound.
template <typename Engine, typename Set, typename Get> void expectRefusal(Set set, Get get) {
    Log log;
    GameSprite owner, other;
    // The second sprite already holds an engine, so a setter that dropped the old one before
    // checking the new one's owner would show up as a delete entry or a changed getter.
    auto* bound = new Engine(log, "bound");
    auto* previous = new Engine(log, "previous");
    ASSERT_TRUE((owner.*set)(bound));
    ASSERT_TRUE((other.*set)(previous));

    EXPECT_FALSE((other.*set)(bound));
    EXPECT_EQ((other.*get)(), previous);
    // Replacing an engine with itself in the ordinary way would delete the very object being
    // attached, so this case needs the refusal too.
    EXPECT_FALSE((owner.*set)(bound));
    EXPECT_EQ((owner.*get)(), bound);
    EXPECT_EQ(bound->getOwner(), &owner);
    // The message is evaluated only on failure, when the log has an entry, so front() is not
    // called on an empty vector.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST(GameSpriteEngines, AnEngineWithAnOwnerIsRefusedAndKept) {
    expectRefusal<LoggingMovement>(&GameSprite::setMovementEngine, &GameSprite::getMovementEngine);
    expectRefusal<LoggingCannon>(&GameSprite::setCannonEngine, &GameSprite::getCannonEngine);
    expectRefusal<LoggingRender>(&GameSprite::setRenderEngine, &GameSprite::getRenderEngine);
}

TEST(GameSpriteGeometry, PixelPositionsRoundTowardsMinusInfinity) {
    // A pixel is 256 raw units. Rounding down puts -1 in pixel -1 and -257 in pixel -2, where
    // division that truncates towards zero would give 0 and -1 and make pixel 0 nearly twice as
    // wide as its neighbours.
    struct Case {
        int32_t raw;
        int32_t pixel;
    };
    for (const Case& c :
         {Case{-1, -1}, Case{-256, -1}, Case{-257, -2}, Case{255, 0}, Case{2560, 10}}) {
        GameSprite sprite;
        sprite.setRawX(c.raw);
        sprite.setRawY(c.raw);
        EXPECT_EQ(sprite.getX(), c.pixel) << c.raw;
        EXPECT_EQ(sprite.getY(), c.pixel) << c.raw;
    }
    // 1234 is pixel 4 with a remainder of 210. Setting a whole pixel drops that remainder, so the
    // result is 10 * 256 = 2560 and not 2770.
    GameSprite sprite;
    sprite.setRawX(1234);
    sprite.setX(10);
    EXPECT_EQ(sprite.getRawX(), 2560);
}

TEST(GameSpriteGeometry, SizeComesFromTheRenderEngineWhenThereIsOne) {
    SurfacePtr picture = makeKeyedPicture(7, 5, rgb(0, 0, 0));
    SizedSprite sprite(30, 40);
    EXPECT_EQ(sprite.getWidth(), 30);
    EXPECT_EQ(sprite.getHeight(), 40);
    sprite.setRenderEngine(new PictureRenderEngine(picture.get()));
    EXPECT_EQ(sprite.getWidth(), 7);
    EXPECT_EQ(sprite.getHeight(), 5);
}

// Pictures for the collision cases, 4 x 4 unless said otherwise.
enum class Look { Solid, Clear, LeftHalfClear, RightHalfClear, OnlyTopLeft, OnlyBottomRight };

// Fills the picture with one colour, then adds the solid pixels of the look. Solid and Clear match
// none of the conditions below and keep their fill; magenta is the key colour and counts as clear.
SurfacePtr paint(Look look) {
    const Uint32 solid = rgb(0, 0, 0);
    SurfacePtr picture = makeKeyedPicture(4, 4, look == Look::Solid ? solid : magenta());
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const bool isSolid = (look == Look::LeftHalfClear && x >= 2) ||
                                 (look == Look::RightHalfClear && x < 2) ||
                                 (look == Look::OnlyTopLeft && x == 0 && y == 0) ||
                                 (look == Look::OnlyBottomRight && x == 3 && y == 3);
            if (isSolid)
                putPixel(picture.get(), x, y, solid);
        }
    return picture;
}

// The two expectations are separate because the tests differ at the edges: A covers columns 100 to
// 103, and a box starting at 104 still counts as overlapping although the two share no pixel.
struct CollisionCase {
    const char* name;
    Look a;
    Look b;
    int bx, by; // A stands at (100, 100)
    bool boxes;
    bool pixels;
};

TEST(GameSpriteCollision, BoxesThenPixelsDecideAHitEitherWayRound) {
    // With B at (102, 102) the common area is 102 to 103 both ways. A's bottom right pixel is at
    // (103, 103) and B's top left at (102, 102), so both lie in the area without meeting. With B
    // at (97, 97) its bottom right pixel lands on A's top left at (100, 100).
    const CollisionCase cases[] = {
        {"solid boxes touching edge to edge", Look::Solid, Look::Solid, 104, 100, true, false},
        {"solid boxes touching top to bottom", Look::Solid, Look::Solid, 100, 104, true, false},
        {"one pixel apart", Look::Solid, Look::Solid, 105, 100, false, false},
        {"common area clear in A", Look::RightHalfClear, Look::Solid, 102, 100, true, false},
        {"common area clear in B", Look::Solid, Look::LeftHalfClear, 102, 100, true, false},
        {"solid halves meeting", Look::LeftHalfClear, Look::RightHalfClear, 102, 100, true, true},
        {"one common pixel at the intersection's corner", Look::OnlyBottomRight, Look::Solid, 102,
         102, true, true},
        {"solid pixels at opposite corners", Look::OnlyBottomRight, Look::OnlyTopLeft, 102, 102,
         true, false},
        {"single-pixel intersection, both solid", Look::OnlyBottomRight, Look::OnlyTopLeft, 103,
         103, true, true},
        {"overlap from the upper left", Look::OnlyTopLeft, Look::OnlyBottomRight, 97, 97, true,
         true},
    };
    for (const CollisionCase& c : cases) {
        SurfacePtr pictureA = paint(c.a), pictureB = paint(c.b);
        GameSprite a, b;
        a.setRenderEngine(new PictureRenderEngine(pictureA.get()));
        b.setRenderEngine(new PictureRenderEngine(pictureB.get()));
        a.setX(100);
        a.setY(100);
        b.setX(c.bx);
        b.setY(c.by);
        // The answer must not depend on which sprite is asked. pixelsOverlap is also called for
        // boxes that lie apart, where it has to answer false by itself.
        EXPECT_EQ(a.boxesOverlap(b), c.boxes) << c.name;
        EXPECT_EQ(b.boxesOverlap(a), c.boxes) << c.name;
        EXPECT_EQ(a.pixelsOverlap(b), c.pixels) << c.name;
        EXPECT_EQ(b.pixelsOverlap(a), c.pixels) << c.name;
        EXPECT_EQ(a.collidesWith(b), c.boxes && c.pixels) << c.name;
        EXPECT_EQ(b.collidesWith(a), c.boxes && c.pixels) << c.name;
    }
}

TEST(GameSpriteCollision, ABoxBeyondItsPictureIsSolidThere) {
    // A's picture is all clear, but its box reaches 4 pixels past it; B sits only there.
    SurfacePtr clear = paint(Look::Clear), solid = paint(Look::Solid);
    GameSprite a, b;
    a.setRenderEngine(new PictureRenderEngine(clear.get(), 8, 8));
    b.setRenderEngine(new PictureRenderEngine(solid.get()));
    a.setX(100);
    a.setY(100);
    b.setX(104);
    b.setY(104);
    EXPECT_TRUE(a.collidesWith(b));
    EXPECT_TRUE(b.collidesWith(a));
    b.setX(102); // now half over the clear picture, half over the box beyond it
    b.setY(100);
    EXPECT_TRUE(a.collidesWith(b));
    b.setX(100); // wholly over the clear picture
    EXPECT_FALSE(a.collidesWith(b));
}

TEST(GameSpriteCollision, ASpriteWithoutAPictureNeverCollides) {
    SurfacePtr solid = paint(Look::Solid);
    GameSprite target;
    target.setRenderEngine(new PictureRenderEngine(solid.get()));
    target.setX(100);
    target.setY(100);

    // This box spans 90 to 139 and so encloses the target; the missing picture is what prevents
    // the hit.
    SizedSprite noEngine(50, 50);
    noEngine.setX(90);
    noEngine.setY(90);
    EXPECT_TRUE(noEngine.boxesOverlap(target));
    EXPECT_FALSE(noEngine.collidesWith(target));
    EXPECT_FALSE(target.collidesWith(noEngine));

    // An engine that has no picture yet: same answer.
    GameSprite noPicture;
    // The claimed size is needed here: without it getWidth() would read the width through the null
    // picture.
    noPicture.setRenderEngine(new PictureRenderEngine(nullptr, 50, 50));
    noPicture.setX(90);
    noPicture.setY(90);
    EXPECT_FALSE(noPicture.collidesWith(target));
    EXPECT_FALSE(target.collidesWith(noPicture));
}

} // namespace
