/*
 * Keeps a position in raw units and converts to pixels at the accessors, while a flag marks the
 * object for removal by its list.
 */
#pragma once
#include "sprites/FixedPoint.h"
#include <cstdint>

// Position, fallback size and the finished flag that every object on screen has.
class SpriteBase {
  public:
    SpriteBase() = default;
    SpriteBase(const SpriteBase&) = delete;
    SpriteBase& operator=(const SpriteBase&) = delete;
    virtual ~SpriteBase() = default;

    virtual bool update() { return !finished; }
    virtual int getWidth() { return width; }
    virtual int getHeight() { return height; }

    // Rounds down, so raw -1 reads as pixel -1, and writing the result back through setX() drops
    // the fraction.
    int32_t getX() const { return rawToPixel(x); }
    int32_t getY() const { return rawToPixel(y); }
    void setX(int32_t pixel) { x = pixelToRaw(pixel); }
    void setY(int32_t pixel) { y = pixelToRaw(pixel); }
    int32_t getRawX() const { return x; }
    int32_t getRawY() const { return y; }
    void setRawX(int32_t raw) { x = raw; }
    void setRawY(int32_t raw) { y = raw; }
    // Only sets the flag; OwningList deletes the item after its update() returns.
    void kill() { finished = true; }
    bool isFinished() const { return finished; }

  protected:
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool finished = false;
};
