#pragma once
#include "sprites/GameSprite.h"
#include <cstdint>

// What every enemy aircraft shares: hit points, the flash after a hit, and going down in
// a burst with score, bubble and perhaps a power-up.
class Enemy : public GameSprite {
  public:
    bool update() override;
    virtual void destroy();
    virtual void dropPowerup();

    void setScoreValue(int32_t value) { scoreValue = value; }
    void setHitPoints(int32_t value) { hitPoints = value; }
    void setCarriesPowerup(bool value) { carriesPowerup = value; }
    int32_t getScoreValue() const { return scoreValue; }
    int32_t getHitPoints() const { return hitPoints; }
    int32_t getHitFlash() const { return hitFlash; }
    bool getCarriesPowerup() const { return carriesPowerup; }

  protected:
    // A puff at the middle of the top edge, which is the tail of a plane flying down.
    void trailSmoke(int32_t speed);

    int32_t scoreValue = 0;
    int32_t hitPoints = 1;
    int32_t hitFlash = 0;
    bool carriesPowerup = false;

  private:
    static constexpr int32_t kHitFlashFrames = 2;

    void addScoreBubble();
};
