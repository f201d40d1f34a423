#pragma once
// Draws the game's pictures by their number in the game's table.
#include "Canvas.h"

#include <string>

namespace art {

Canvas drawPicture(int index);
// A picture the game recolours or keys would show a fault here: empty when it is sound,
// otherwise what is wrong with it.
std::string checkPicture(const Canvas& picture, bool keyed);

} // namespace art
