#pragma once
#include <SDL.h>
#include <cstdint>

// One dot of debris or smoke: a light record with its own fixed-point motion, not a sprite.
// It ends when a velocity passes its limit in the direction of its acceleration, when it
// leaves the playfield, or when its lifetime runs out.
class Particle {
  public:
    Particle(Uint32 colour, int x, int y, int vx, int vy, int ax, int ay, int vxLimit, int vyLimit,
             uint32_t lifetime);

    bool update();
    // Starts a new life in place, as the pool does when it is full.
    void reset(Uint32 colour, int x, int y, int vx, int vy, int ax, int ay, int vxLimit,
               int vyLimit, uint32_t lifetime);
    bool isFinished() const { return dead; }

    int32_t getX() const { return x >> 8; }
    int32_t getY() const { return y >> 8; }
    void setX(int32_t pixel) { x = pixel * 256; }
    void setY(int32_t pixel) { y = pixel * 256; }
    int32_t getRawX() const { return x; }
    int32_t getRawY() const { return y; }
    void setRawX(int32_t raw) { x = raw; }
    void setRawY(int32_t raw) { y = raw; }
    int32_t getVx() const { return vx; }
    int32_t getVy() const { return vy; }
    void setVx(int32_t value) { vx = value; }
    void setVy(int32_t value) { vy = value; }
    int32_t getAx() const { return ax; }
    int32_t getAy() const { return ay; }
    void setAx(int32_t value) { ax = value; }
    void setAy(int32_t value) { ay = value; }
    int32_t getVxLimit() const { return vxLimit; }
    int32_t getVyLimit() const { return vyLimit; }
    void setVxLimit(int32_t value) { vxLimit = value; }
    void setVyLimit(int32_t value) { vyLimit = value; }
    uint32_t getLifetime() const { return lifetime; }
    void setLifetime(uint32_t value) { lifetime = value; }
    uint32_t getAge() const { return age; }
    void setAge(uint32_t value) { age = value; }
    bool isDead() const { return dead; }
    void setDead(bool value) { dead = value; }
    Uint32 getColour() const { return colour; }
    void setColour(Uint32 value) { colour = value; }

  private:
    int32_t x, y, vx, vy, ax, ay, vxLimit, vyLimit;
    uint32_t lifetime;
    uint32_t age = 0;
    int32_t width = 2;
    int32_t height = 2;
    bool dead = false;
    Uint32 colour;
};
