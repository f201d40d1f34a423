/*
 * Keeps the fixed table of replay moments that the benchmarks measure, and looks them up by name.
 * A caller plays a scene's script up to firstFrame, runs its frames, then has sceneIsAsDescribed
 * compare the live game lists with what the scene promises. That check judges whatever frame was
 * played last.
 */
#include "Scene.h"

#include "actors/BulletList.h"
#include "actors/EnemyList.h"
#include "actors/UFO.h"
#include "game/Game.h"
#include "game/ParticleList.h"
#include "sprites/SpriteList.h"

namespace {
// The frames were found by replaying each script with the replay player's --events and
// screenshots; the benchmark checks on arrival that the scene still is what it says.
const Scene kScenes[] = {
    {"quiet", "tests/replay/goldens/compass-and-game-over.script", 2700, 60,
     "game over, the banner gone and the debris settled: clouds only"},
    {"busy", "tests/replay/goldens/four-missions.script", 3780, 60,
     "the thickest rocket waves of mission 1, with fire held: about 20 rockets trailing smoke"},
    {"worst", "bench/scenes/ufo-and-planes.script", 4851, 1,
     "a plane bursts into 150 debris while the UFO winds out its spiral and the smoke of the "
     "other planes fills the pool"},
};
} // namespace

// The pointer leads into the static table, so the caller must not free it. Names such as "bare"
// give null, which sends countForCallgrind on to its other branches.
const Scene* findScene(const std::string& name) {
    for (const Scene& scene : kScenes)
        if (name == scene.name)
            return &scene;
    return nullptr;
}

std::string scriptPath(const Scene& scene) {
    return std::string(ROTORSTORM_SOURCE_DIR) + "/" + scene.script;
}

namespace {
// The UFO sits among the ordinary enemies, so only its runtime type tells it apart.
bool ufoInPlay() {
    for (std::size_t i = 0; i < enemies()->size(); ++i)
        if (dynamic_cast<UFO*>(enemies()->at(i)))
            return true;
    return false;
}
} // namespace

bool sceneIsAsDescribed(const Scene& scene, std::string& problem) {
    const std::string name = scene.name;
    const std::size_t dots = particles()->size();
    // A name without a branch below passes unchecked, so a new scene needs its own test here.
    bool as = true;
    if (name == "quiet")
        as = isGameOver() && dots == 0 && effects()->empty();
    else if (name == "busy")
        as =
            enemies()->size() >= 15 && dots == ParticleList::kCapacity && !playerBullets()->empty();
    else if (name == "worst")
        as = ufoInPlay() && dots == ParticleList::kCapacity && !enemyBullets()->empty() &&
             !playerBullets()->empty();
    if (!as)
        problem = "the " + name + " scene is not what it was (" + std::to_string(dots) +
                  " particles, " + std::to_string(enemies()->size()) + " enemies)";
    return as;
}
