#pragma once
#include <cstdint>
#include <initializer_list>

class GameSprite;

// Gives sprite an animation engine that loops the pictures for ever, each shown for
// delay + 1 draws: the rotor, the shield, the rocket's flame and the UFO's lights.
void showLoopingAnimation(GameSprite& sprite, std::initializer_list<int> bitmaps, uint8_t delay);
