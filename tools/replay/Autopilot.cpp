#include "Autopilot.h"

#include "actors/BulletList.h"
#include "actors/Chopper.h"
#include "actors/EnemyList.h"
#include "actors/Plane1.h"
#include "actors/Powerup.h"
#include "actors/UFO.h"
#include "game/Game.h"
#include "shell/Buttons.h"
#include "shell/Screen.h"
#include "sprites/Playfield.h"
#include "sprites/SpriteList.h"
#include "sprites/movement/MovementEngine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kRawUnitsPerPixel = 256.0;
constexpr double kTopSpeed = 1.5; // pixels per frame
constexpr double kAcceleration = 0.125;
constexpr double kHorizon = 150; // frames ahead worth worrying about
constexpr int kMargin = 3;       // pixels of room around everything that can hurt
constexpr int kCurveMargin = 20; // planes on a curve swing further than they seem

uint32_t bit(int button) {
    return uint32_t{1} << button;
}

// Frames the helicopter needs to slide a distance from rest.
double framesToSlide(double distance) {
    const double rampDistance = kTopSpeed * kTopSpeed / (2 * kAcceleration);
    if (distance <= rampDistance)
        return std::sqrt(2 * distance / kAcceleration);
    return kTopSpeed / kAcceleration + (distance - rampDistance) / kTopSpeed;
}

struct Threat {
    double left, right; // columns now
    double top, bottom; // rows now
    double vx, vy;      // pixels per frame
};

Threat threatOf(GameSprite& sprite, int margin) {
    Threat threat{};
    threat.left = sprite.getX() - margin;
    threat.right = sprite.getX() + sprite.getWidth() + margin;
    threat.top = sprite.getY() - kMargin;
    threat.bottom = sprite.getY() + sprite.getHeight() + kMargin;
    if (MovementEngine* engine = sprite.getMovementEngine()) {
        threat.vx = engine->getVelocityX() / kRawUnitsPerPixel;
        threat.vy = engine->getVelocityY() / kRawUnitsPerPixel;
    }
    return threat;
}

// Cost of the helicopter's box [left, left+width) x [top, bottom) meeting the threat: the
// sooner, the worse; nothing when it never does within the horizon.
double meetingCost(const Threat& threat, double left, double width, double top, double bottom) {
    double enter = 0, leave = kHorizon;
    if (threat.vy > 0.01) {
        enter = std::max(0.0, (top - threat.bottom) / threat.vy);
        leave = (bottom - threat.top) / threat.vy;
    } else if (threat.vy < -0.01) {
        enter = std::max(0.0, (threat.top - bottom) / -threat.vy);
        leave = (threat.bottom - top) / -threat.vy;
    } else if (threat.bottom < top || threat.top > bottom) {
        return 0;
    }
    if (leave < 0 || enter > kHorizon)
        return 0;
    const double a = threat.left + threat.vx * enter, b = threat.left + threat.vx * leave;
    const double sweepLeft = std::min(a, b);
    const double sweepRight = std::max(a, b) + (threat.right - threat.left);
    if (sweepRight <= left || sweepLeft >= left + width)
        return 0;
    return 1000.0 / (1.0 + enter);
}
} // namespace

// What would meet the helicopter's box with its left edge on each column: the sum over
// every enemy and enemy bullet, and separately the enemies alone, which decide whether
// sliding across a column is safe.
Autopilot::ColumnCosts Autopilot::columnCosts() const {
    Chopper* chopper = player();
    const double width = chopper->getWidth();
    const double bottom = kScreenHeight;
    const double top = bottom - chopper->getHeight();
    std::vector<Threat> enemyThreats, bulletThreats;
    for (std::size_t i = 0; i < enemies()->size(); ++i) {
        Enemy* enemy = enemies()->at(i);
        if (!enemy->isFinished())
            enemyThreats.push_back(
                threatOf(*enemy, dynamic_cast<Plane1*>(enemy) ? kCurveMargin : kMargin));
    }
    for (std::size_t i = 0; i < enemyBullets()->size(); ++i) {
        BulletBase* bullet = enemyBullets()->at(i);
        if (!bullet->isFinished())
            bulletThreats.push_back(threatOf(*bullet, kMargin));
    }
    ColumnCosts costs;
    for (int x = kPlayfieldLeft; x < kPlayfieldEnd; ++x) {
        double enemyCost = 0, bulletCost = 0;
        for (const Threat& threat : enemyThreats)
            enemyCost += meetingCost(threat, x, width, top, bottom);
        for (const Threat& threat : bulletThreats)
            bulletCost += meetingCost(threat, x, width, top, bottom);
        costs.enemies[x - kPlayfieldLeft] = enemyCost;
        costs.all[x - kPlayfieldLeft] = enemyCost + bulletCost;
    }
    return costs;
}

double Autopilot::danger(int x, const ColumnCosts& costs) const {
    const int from = player()->getX();
    double cost = costs.all[x - kPlayfieldLeft];
    // Getting there takes time, and the way there may be blocked sooner than the place.
    const int step = x < from ? -2 : 2;
    for (int column = from; std::abs(column - x) >= 2; column += step) {
        const double passAt = framesToSlide(std::abs(column - from));
        const double c = costs.enemies[column - kPlayfieldLeft];
        if (c > 1000.0 / (1.0 + passAt + 8))
            cost += c * 0.5;
    }
    return cost + framesToSlide(std::abs(x - from)) * 0.05;
}

double Autopilot::attraction(int x) const {
    Chopper* chopper = player();
    const double centre = x + chopper->getWidth() / 2.0;
    double pull = 0;
    for (std::size_t i = 0; i < effects()->size(); ++i) {
        GameSprite* effect = effects()->at(i);
        if (dynamic_cast<Powerup*>(effect))
            pull += 40.0 / (1.0 + std::abs(centre - (effect->getX() + effect->getWidth() / 2.0)));
    }
    for (std::size_t i = 0; i < enemies()->size(); ++i) {
        Enemy* enemy = enemies()->at(i);
        if (chaseUfo && dynamic_cast<UFO*>(enemy) && !enemy->isFinished())
            pull += 20.0 / (1.0 + std::abs(centre - (enemy->getX() + enemy->getWidth() / 2.0)));
    }
    return pull;
}

uint32_t Autopilot::choose() const {
    Chopper* chopper = player();
    uint32_t held = bit(kButtonFire) | bit(kButtonDown);
    if (!chopper || chopper->getRespawnCountdown() != 0)
        return held;

    const ColumnCosts costs = columnCosts();
    int best = chopper->getX();
    double bestScore = 1e18;
    for (int x = kPlayfieldLeft; x + chopper->getWidth() <= kPlayfieldEnd; x += 2) {
        const double score = danger(x, costs) - attraction(x);
        if (score < bestScore) {
            bestScore = score;
            best = x;
        }
    }
    // Aim for the speed that brakes to a stop on the chosen column.
    const double distance = best - chopper->getX();
    const double wanted = std::copysign(
        std::min(kTopSpeed, std::sqrt(2 * kAcceleration * std::abs(distance))), distance);
    const double speed = chopper->getMovementEngine()->getVelocityX() / kRawUnitsPerPixel;
    if (speed < wanted - 0.07)
        held |= bit(kButtonRight);
    else if (speed > wanted + 0.07)
        held |= bit(kButtonLeft);
    return held;
}
