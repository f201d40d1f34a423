#include "game/Particle.h"

#include "shell/Screen.h"
#include "sprites/FixedPoint.h"
#include "sprites/Playfield.h"

namespace {
// A dot lives only while its whole rectangle lies inside the playfield, in raw units.
constexpr int32_t kPlayfieldLeftRaw = pixelToRaw(kPlayfieldLeft);
constexpr int32_t kPlayfieldRightRaw = pixelToRaw(kPlayfieldEnd);
constexpr int32_t kPlayfieldTopRaw = 0;
constexpr int32_t kPlayfieldBottomRaw = pixelToRaw(kPlayfieldHeight);

// A velocity "passes its limit" only in the direction its acceleration pushes it; an axis
// without acceleration never ends the particle.
bool passedLimit(int32_t velocity, int32_t acceleration, int32_t limit) {
    return (acceleration > 0 && velocity > limit) || (acceleration < 0 && velocity < limit);
}
} // namespace

Particle::Particle(Uint32 colour, int x, int y, int vx, int vy, int ax, int ay, int vxLimit,
                   int vyLimit, uint32_t lifetime) {
    reset(colour, x, y, vx, vy, ax, ay, vxLimit, vyLimit, lifetime);
}

void Particle::reset(Uint32 colour, int x, int y, int vx, int vy, int ax, int ay, int vxLimit,
                     int vyLimit, uint32_t lifetime) {
    this->colour = colour;
    setX(x);
    setY(y);
    this->vx = vx;
    this->vy = vy;
    this->ax = ax;
    this->ay = ay;
    this->vxLimit = vxLimit;
    this->vyLimit = vyLimit;
    this->lifetime = lifetime;
    age = 0;
    dead = false;
}

bool Particle::update() {
    if (lifetime != 0)
        ++age;

    // Move with last frame's velocity, then accelerate for the next one.
    x += vx;
    y += vy;
    vx += ax;
    vy += ay;

    if (passedLimit(vx, ax, vxLimit) || passedLimit(vy, ay, vyLimit))
        dead = true;
    if (x < kPlayfieldLeftRaw || x + pixelToRaw(width) > kPlayfieldRightRaw)
        dead = true;
    if (y < kPlayfieldTopRaw || y + pixelToRaw(height) > kPlayfieldBottomRaw)
        dead = true;
    // A lifetime of L means at most L draws: the update that makes age L + 1 ends it.
    if (lifetime != 0 && age > lifetime)
        dead = true;

    if (!dead) {
        SDL_Rect dot = {static_cast<Sint16>(rawToPixel(x)), static_cast<Sint16>(rawToPixel(y)),
                        static_cast<Uint16>(width), static_cast<Uint16>(height)};
        SDL_FillRect(getDisplay(), &dot, colour);
    }
    return !dead;
}
