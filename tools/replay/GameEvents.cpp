/*
 * Compares the world after a frame with what was remembered from the frame before and turns the
 * differences into report lines. observe keeps the last mission, lives, UFO count and game-over
 * state, and hands the power-ups to observePowerups, which keeps the last place of each one on the
 * effects list. The remembered values are replaced once compared, so a change is told once and a
 * skipped frame would merge changes.
 */
#include "GameEvents.h"

#include "actors/Chopper.h"
#include "actors/EnemyList.h"
#include "actors/Powerup.h"
#include "actors/ShieldPowerup.h"
#include "actors/UFO.h"
#include "game/Game.h"
#include "game/Level.h"
#include "shell/Screen.h"
#include "sprites/SpriteList.h"

namespace {
const char* kindOf(GameSprite* sprite) {
    return dynamic_cast<ShieldPowerup*>(sprite) ? "shield" : "extra life";
}

int countUfos() {
    int count = 0;
    for (std::size_t i = 0; i < enemies()->size(); ++i)
        if (dynamic_cast<UFO*>(enemies()->at(i)))
            ++count;
    return count;
}
} // namespace

void GameEvents::observe(int64_t frame, std::vector<std::string>& lines) {
    const std::string at = "frame " + std::to_string(frame) + " ";
    // A game that was over and no longer is must be another one. Mission 0 makes the comparison
    // below report the mission, while lives take the player's present count, so a fresh game tells
    // no change of lives.
    if (!started || (over && !isGameOver())) {
        if (started)
            lines.push_back(at + "new game");
        started = true;
        over = false;
        mission = 0;
        ufos = 0;
        lives = player()->getLives();
    }
    if (level()->getMission() != mission) {
        mission = level()->getMission();
        lines.push_back(at + "mission " + std::to_string(mission));
    }
    // Only the counts are compared: going from 0 to 2 gives one line, not two.
    const int ufoCount = countUfos();
    if (ufoCount > ufos)
        lines.push_back(at + "ufo arrives");
    else if (ufoCount < ufos)
        lines.push_back(at + "ufo destroyed");
    ufos = ufoCount;
    observePowerups(at, lines);
    if (player()->getLives() != lives) {
        lives = player()->getLives();
        lines.push_back(at + "lives " + std::to_string(lives));
    }
    if (isGameOver() && !over) {
        over = true;
        lines.push_back(at + "game over");
    }
}

// A power-up that vanishes before reaching the bottom edge was picked up; game over
// clears the screen without anyone picking anything up.
void GameEvents::observePowerups(const std::string& at, std::vector<std::string>& lines) {
    std::map<const GameSprite*, Seen> now;
    for (std::size_t i = 0; i < effects()->size(); ++i) {
        GameSprite* effect = effects()->at(i);
        if (!dynamic_cast<Powerup*>(effect))
            continue;
        if (powerups.find(effect) == powerups.end())
            lines.push_back(at + kindOf(effect) + " power-up drops");
        now[effect] = {effect->getX(), effect->getY(), effect->getWidth(), effect->getHeight()};
    }
    // The sprite may be gone by now, so its pointer serves only as a key and the place comes from
    // the copy made after the previous frame.
    for (const auto& [sprite, seen] : powerups)
        if (now.find(sprite) == now.end() && !isGameOver())
            lines.push_back(at + (seen.y + seen.height < kScreenHeight ? "power-up picked up"
                                                                       : "power-up falls away"));
    powerups = now;
}
