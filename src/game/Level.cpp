#include "game/Level.h"

#include "actors/EnemyList.h"
#include "actors/MissionText.h"
#include "actors/Plane1.h"
#include "actors/Plane2.h"
#include "actors/Rocket.h"
#include "actors/UFO.h"
#include "game/DifficultyRules.h"
#include "game/Game.h"
#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "sprites/Playfield.h"
#include "sprites/SpriteList.h"
#include "sprites/movement/MovementEngine.h"

#include "game/Random.h"

namespace {
constexpr int kUfoY = 70; // the UFO hovers here until it is shot down

// A rocket wave starts on about one frame in thirty, with up to three rockets (the level's
// rules say how often and how many), each at a random column and with a random downward
// speed.
constexpr int kWaveMinSpeed = 128;
constexpr int kWaveSpeedRange = 256; // 128..383 raw units per frame

// Mission 1's opening: single rockets, every 120 frames, zigzagging across the playfield.
struct TimedSpawn {
    uint32_t frame;
    int x;
};
constexpr TimedSpawn kMission1Rockets[] = {{300, 90},  {420, 215}, {540, 110},
                                           {660, 195}, {780, 130}, {900, 175}};
constexpr int kMission1UfoX = 100;
constexpr int kMission1PlanesX = 200;
constexpr int kShortMissionPlane1X = 70;
constexpr int kShortMissionPlane2LeftX = 80;
constexpr int kShortMissionPlane2RightX = 200;

// Each mission's colour, painted over the grey the pictures are drawn in.
struct MissionColour {
    Uint8 red, green, blue;
};
constexpr MissionColour kMissionColours[Level::kMissions] = {
    {172, 172, 172}, {250, 252, 96}, {51, 165, 51}, {33, 134, 255}};

template <typename EnemyType> EnemyType* spawnAbove(int x) {
    EnemyType* enemy = new EnemyType();
    enemy->setY(-enemy->getHeight()); // its bottom edge on the top of the screen
    enemy->setX(x);
    enemies()->add(enemy);
    return enemy;
}
} // namespace

bool Level::update() {
    switch (mission) {
    case 1:
        runMission1();
        break;
    case 2:
        runMission2();
        break;
    case 3:
        runMission3();
        break;
    case 4:
        runMission4();
        break;
    default:
        break; // no such mission: the script idles, the counter still runs
    }
    ++frameCounter;
    return true;
}

void Level::runMission1() {
    if (frameCounter == kMissionStartFrame) {
        startMission();
        return;
    }
    for (const TimedSpawn& rocket : kMission1Rockets) {
        if (frameCounter == rocket.frame) {
            spawnRocket(rocket.x);
            return;
        }
    }
    if (frameCounter >= kFirstWaveFrame && frameCounter <= kLastWaveFrame) {
        spawnRocketWave();
        return;
    }
    if (frameCounter == kMission1UfoFrame) {
        spawnUFO(kMission1UfoX);
        return;
    }
    for (int i = 0; i < kMission1PlanesCount; ++i) {
        if (frameCounter == kMission1PlanesFrame + i * kMission1PlanesGap) {
            spawnPlane1(kMission1PlanesX);
            return;
        }
    }
    if (frameCounter == kMission1EndFrame)
        endMission(2);
}

void Level::runMission2() {
    runShortMission(3);
}
void Level::runMission3() {
    runShortMission(4);
}
void Level::runMission4() {
    runShortMission(1);
}

void Level::runShortMission(int32_t nextMission) {
    if (frameCounter == kMissionStartFrame) {
        startMission();
    } else if (frameCounter == kShortMissionPlanesFrame) {
        spawnPlane1(kShortMissionPlane1X);
        spawnPlane2(kShortMissionPlane2LeftX);
        spawnPlane2(kShortMissionPlane2RightX);
    } else if (frameCounter == kShortMissionEndFrame) {
        endMission(nextMission);
    }
}

void Level::paintMissionColour() {
    if (mission < 1 || mission > kMissions)
        return;
    const MissionColour& colour = kMissionColours[mission - 1];
    recolourAll(SDL_MapRGB(getDisplay()->format, colour.red, colour.green, colour.blue));
}

// The panels are repainted in the mission's colour, which also wipes the score, so the
// score goes back on top before the banner rises.
void Level::startMission() {
    paintMissionColour();
    redrawBackground();
    drawScore();
    showMissionBanner();
}

// The counter goes to 0 here and to 1 at the end of this update, so the very next frame
// starts the next mission. Whatever is still flying stays.
void Level::endMission(int32_t nextMission) {
    frameCounter = 0;
    mission = nextMission;
}

void Level::spawnRocket(int x) {
    spawnAbove<Rocket>(x);
}
void Level::spawnPlane1(int x) {
    spawnAbove<Plane1>(x);
}
void Level::spawnPlane2(int x) {
    spawnAbove<Plane2>(x);
}

void Level::spawnUFO(int x) {
    UFO* ufo = new UFO();
    ufo->setY(kUfoY);
    ufo->setX(x);
    enemies()->add(ufo);
}

// The draws happen in a fixed order (chance, count, then column before speed for each
// rocket), so the same run always brings the same waves.
void Level::spawnRocketWave() {
    if (nextRandom() % rules().rocketWaveChance != 0)
        return;
    const int count = nextRandom() % (rules().rocketWaveMost + 1);
    for (int i = 0; i < count; ++i) {
        const int x = nextRandom() % kPlayfieldWidth + kPlayfieldLeft;
        const int speed = nextRandom() % kWaveSpeedRange + kWaveMinSpeed;
        Rocket* rocket = spawnAbove<Rocket>(x);
        rocket->getMovementEngine()->setVelocityY(speed); // its own speed (the smoke) stays
    }
}

void Level::showMissionBanner() {
    effects()->add(new MissionText(mission));
}
