#pragma once
// Draws the game's pictures, each by its name in the game's list (shell/Pictures.h).
#include "Canvas.h"

#include <string>

namespace art {

Canvas drawPicture(int name);
// What would go wrong in the game with this picture: magenta in a picture drawn without
// transparency, no transparent pixel in a keyed one, or a colour that the mission
// recolouring would catch by mistake. Empty when the picture is sound.
std::string checkPicture(const Canvas& picture, bool keyed);

} // namespace art
