#pragma once
// How a gamepad's own buttons and sticks stand for the console's buttons. There are three
// layouts:
// - the handheld's own joystick, 18 buttons or more, read by number as they are;
// - a game controller as the SDL 1.2 layer over SDL 2 presents it when asked to
//   (SDL12COMPAT_USE_GAME_CONTROLLERS=1): one standard layout for every pad that SDL's
//   controller database knows, whatever its make;
// - any other pad: its hat (or first stick), its first two buttons to fire, and 6 and 7
//   for SELECT and START, where pads with the common Xbox-style layout report Back and Start.
// The platform layer decides the layout each time joystick 0 opens (Platform.h).
#include <SDL.h>

namespace platform {

enum class PadLayout { Console, StandardController, Generic };
class PadBindings;

PadLayout layoutFor(SDL_Joystick* pad);
// Whether the console button is held on the pad, by its layout and the player's bindings;
// false for a null pad.
bool isHeldOn(SDL_Joystick* pad, const PadBindings& bindings, int consoleButton);
// The first of the pad's own buttons held down that may stand for a console button (not a
// d-pad's), or -1.
int firstButtonDown(SDL_Joystick* pad, PadLayout layout);

} // namespace platform
