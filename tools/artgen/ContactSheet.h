#pragma once
// One picture that shows every picture of the game on a grid, each under its number, for
// reviewing the art at a glance.
#include "Canvas.h"

#include <vector>

Canvas drawContactSheet(const std::vector<Canvas>& pictures);
