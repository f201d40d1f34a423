#pragma once
// Everything that flies: the hero's helicopter with its rotor and shield, and the enemies.
#include "Canvas.h"

namespace art {

constexpr int kChopperWidth = 26;
constexpr int kChopperHeight = 28;
// The rotor and the shield are centred on the helicopter, which the game draws 11 px right
// of and 8 px below their top-left corner.
constexpr int kOverlayWidth = kChopperWidth + 22;
constexpr int kOverlayHeight = kChopperHeight + 16;

enum class ChopperPose { Centre, TiltLeft, TiltRight, TiltForward, TiltBack };
enum class Bank { Level, Left, Right };

Canvas drawChopper(ChopperPose pose);
Canvas drawRotor(int frame);  // 0..3
Canvas drawShield(int frame); // 0..3
Canvas drawRocket(int frame); // 0..5
Canvas drawUfo(int frame);    // 0..7
Canvas drawFighter(Bank bank);
Canvas drawBomber(Bank bank);

// The small helicopter that stands for a life on the left-hand panel; a spent one is its
// dark shape, for a life already lost.
constexpr int kLifeIconWidth = 9;
constexpr int kLifeIconHeight = 12;
enum class Life { Left, Spent };
Canvas drawLifeIcon(Life life);

} // namespace art
