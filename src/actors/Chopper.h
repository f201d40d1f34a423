#pragma once
#include "sprites/GameSprite.h"
#include <cstdint>

class Blades;
class Shield;
class PlayerMovementEngine;

// The player's helicopter: flown and fired by its own engines, wearing its rotor and, for
// a while after every start, its shield. It keeps the lives and ends the game when the
// last one is lost.
class Chopper : public GameSprite {
  public:
    Chopper();
    ~Chopper() override;

    bool update() override;
    void hit();
    // Back to a full shield; it does not add to the time left.
    void restoreShield();
    void addLife();

    int32_t getLives() const { return lives; }
    int32_t getMaxLives() const { return maxLives; }
    int32_t getShieldTimer() const { return shieldTimer; }
    int32_t getShieldDuration() const { return shieldDuration; }
    int32_t getRespawnCountdown() const { return respawnCountdown; }
    Blades* getBlades() const { return blades; }
    Shield* getShield() const { return shield; }

  private:
    static constexpr int32_t kOverlayOffsetX = 2816; // 11 pixels left of the helicopter
    static constexpr int32_t kOverlayOffsetY = 2048; // 8 pixels above it
    static constexpr int32_t kRespawnDelay = 240;

    // Bottom centre, its top on the bottom edge: the first move lifts it onto the screen.
    void placeAtStart();
    void placeCompanions();
    void tiltFor(const uint8_t* directions);
    PlayerMovementEngine* flight() const;

    Blades* blades = nullptr;
    Shield* shield = nullptr;
    int32_t overlayOffsetX = 0;
    int32_t overlayOffsetY = 0;
    int32_t shieldTimer = 0;
    int32_t shieldDuration = 0;
    int32_t lives = 0;
    int32_t respawnDelay = 0;
    int32_t respawnCountdown = 0;
    int32_t maxLives = 0;
};
