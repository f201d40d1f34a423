#pragma once
#include <cstdint>

// Sine and cosine of angles with 512 steps to the turn, scaled by 256. Angle 0 points
// right, 128 down, 256 left and 384 up (y grows down the screen).
int16_t sine(int16_t angle);
int16_t cosine(int16_t angle);
int sineWhole(int16_t angle);
int cosineWhole(int16_t angle);
