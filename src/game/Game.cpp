#include "game/Game.h"

#include "actors/BulletList.h"
#include "actors/Chopper.h"
#include "actors/CloudList.h"
#include "actors/EnemyList.h"
#include "actors/MissionText.h"
#include "game/DifficultyRules.h"
#include "game/Level.h"
#include "game/LivesAndShieldPanel.h"
#include "game/ParticleList.h"
#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "shell/Sound.h"
#include "sprites/GameSprite.h"
#include "sprites/Playfield.h"
#include "sprites/SpriteList.h"
#include "sprites/render/BitmapRenderEngine.h"

// The world. Everything here is built by startGame() and torn down by endGame(); between
// the two, the lists own every sprite in play.
namespace {
ParticleList* worldParticles = nullptr;
Chopper* worldPlayer = nullptr;
BulletList* worldPlayerBullets = nullptr;
BulletList* worldEnemyBullets = nullptr;
EnemyList* worldEnemies = nullptr;
SpriteList* worldEffects = nullptr; // score bubbles, power-ups, banners
CloudList* worldClouds = nullptr;
Level* worldLevel = nullptr;
GameSprite* background = nullptr; // the whole-screen picture behind the playfield
bool gameIsOver = false; // set for good when the last life is lost: the fighting stands still
int gameFirstMission = kFirstMission; // where another game starts unless told: the same again
// Over the left-hand panel's vents, where the run shows it; the background wipes it.
LivesAndShieldPanel livesAndShield;
bool livesPlateShown = false;

template <typename T> void buildIfMissing(T*& member) {
    if (!member)
        member = new T();
}

template <typename T> void deleteMember(T*& member) {
    delete member;
    member = nullptr;
}

// Drops every pending event; only the quit request means anything to the game, which reads
// its buttons by polling. Returns false when a quit was asked for.
bool drainEvents() {
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT)
            keepRunning = false;
    return keepRunning;
}
} // namespace

// Every game starts as the first one did, at the level chosen now: the mission colours of the
// last game are gone with the pictures they were painted on. The random sequence goes on, so
// no two games are alike.
bool startAnotherGame(int firstMission) {
    endGame();
    if (!reloadPictures())
        return false;
    startScoreAgain();
    startGame(firstMission == kSameFirstMission ? gameFirstMission : firstMission);
    return true;
}

void startGame(int firstMission) {
    holdRulesOf(difficulty()); // for the whole game, before anything it makes reads them
    // Creation order matters: the clouds draw random numbers as they are made.
    buildIfMissing(worldParticles);
    buildIfMissing(worldPlayer);
    buildIfMissing(worldPlayerBullets);
    buildIfMissing(worldEnemyBullets);
    buildIfMissing(worldEnemies);
    buildIfMissing(worldEffects);
    buildIfMissing(worldClouds);
    buildIfMissing(worldLevel);
    worldLevel->setMission(firstMission); // its start comes with the script's first frame
    // A later mission is in its colours from the first frame, panels and all, as it would be
    // after the missions before it.
    if (firstMission != kFirstMission)
        worldLevel->paintMissionColour();
    gameFirstMission = firstMission;

    if (!background) {
        background = new GameSprite();
        BitmapRenderEngine::showOn(*background, picture::kBackground)->setClipping(false);
    }
    background->update();
    SDL_UpdateRect(getDisplay(), 0, 0, kScreenWidth, kScreenHeight);
    livesAndShield.forget();

    // The score is not drawn here: the first mission start does it.
    gameIsOver = false;
}

// Update order is drawing order: clouds under everything, the player on top. Every speed,
// timer and timeline counts frames, so the same buttons always give the same game.
void advanceWorld() {
    fillPlayfield();
    worldClouds->updateAll();
    worldParticles->updateAll();
    worldEffects->updateAll();
    if (!gameIsOver) { // read once: a game over inside these updates still finishes the frame
        worldPlayerBullets->updateAll();
        worldEnemyBullets->updateAll();
        worldEnemies->updateAll();
        worldPlayer->update();
        worldLevel->update();
    }
    // After everything that changes the lives or the shield, or repaints the panels.
    if (livesPlateShown)
        livesAndShield.show(*worldPlayer);
}

void showPlayfield() {
    SDL_UpdateRect(getDisplay(), kPlayfieldLeft, 0, kPlayfieldWidth, kPlayfieldHeight);
}

bool runFrame() {
    advanceWorld();
    bool keepRunning = drainEvents();
    checkVolumeButtons();
    showPlayfield();
    if (!drainEvents())
        keepRunning = false;
    return keepRunning;
}

void setLivesPlateShown(bool shown) {
    livesPlateShown = shown;
}

void showLivesSteadily() {
    if (livesPlateShown && worldPlayer)
        livesAndShield.show(*worldPlayer, LivesAndShieldPanel::Blink::Steady);
}

// Each list takes whatever it still holds with it; the pointers go back to null so that a
// later startGame() builds a fresh world.
void endGame() {
    deleteMember(worldParticles);
    deleteMember(worldPlayerBullets);
    deleteMember(worldEnemyBullets);
    deleteMember(worldPlayer);
    deleteMember(worldEnemies);
    deleteMember(worldLevel);
    deleteMember(worldClouds);
    deleteMember(worldEffects);
    deleteMember(background);
}

// The last life is gone: whatever was on show makes way for the game-over banner, and the
// fighting stands still for good. Clouds, particles and banners keep moving.
void gameOver() {
    if (worldEffects) {
        worldEffects->clear();
        worldEffects->add(new MissionText(MissionText::kGameOver));
    }
    gameIsOver = true;
}

void redrawBackground() {
    background->update();
    SDL_UpdateRect(getDisplay(), 0, 0, kScreenWidth, kScreenHeight);
    livesAndShield.forget();
}

void fillPlayfield() {
    SDL_Surface* display = getDisplay();
    SDL_Rect playfield = {kPlayfieldLeft, 0, kPlayfieldWidth, kPlayfieldHeight};
    SDL_FillRect(display, &playfield, SDL_MapRGB(display->format, 255, 255, 255));
}

ParticleList* particles() {
    return worldParticles;
}
Chopper* player() {
    return worldPlayer;
}
BulletList* playerBullets() {
    return worldPlayerBullets;
}
BulletList* enemyBullets() {
    return worldEnemyBullets;
}
EnemyList* enemies() {
    return worldEnemies;
}
SpriteList* effects() {
    return worldEffects;
}
CloudList* clouds() {
    return worldClouds;
}
Level* level() {
    return worldLevel;
}
bool isGameOver() {
    return gameIsOver;
}

// Game over leaves the banner alone in the effects; nothing adds to them afterwards.
bool isGameOverBannerGone() {
    return gameIsOver && worldEffects && worldEffects->empty();
}
