/* Rotorstorm's SDL 1.2 joystick for the browser, built in the dummy joystick's slot.
 *
 * Joystick 0 is always there and has the handheld's 18 buttons, so the game reads it by
 * number exactly as on the console. The page fills those buttons from the first gamepad
 * the browser offers (standard mapping: d-pad or left stick fly, A or B fire, Start is
 * START, Back is SELECT, the shoulders are the volume); with no gamepad nothing is held.
 * Browsers show a gamepad only after one of its buttons is pressed, so the joystick
 * cannot wait to be plugged in.
 *
 * Licensed like SDL itself: GNU LGPL 2.1 or later. */
#include "SDL_config.h"

#include "SDL_events.h"
#include "SDL_joystick.h"
#include "../SDL_sysjoystick.h"
#include "../SDL_joystick_c.h"

#define WEBJOY_BUTTONS 18

/* The page's side, in library_websdl.js: writes 0 or 1 for each console button. */
extern void websdl_gamepad_read(Uint8 *buttons, int count);

int SDL_SYS_JoystickInit(void)
{
	SDL_numjoysticks = 1;
	return 1;
}

const char *SDL_SYS_JoystickName(int index)
{
	return "Browser gamepad (handheld layout)";
}

int SDL_SYS_JoystickOpen(SDL_Joystick *joystick)
{
	joystick->nbuttons = WEBJOY_BUTTONS;
	joystick->naxes = 0;
	joystick->nhats = 0;
	joystick->nballs = 0;
	return 0;
}

/* Only changes become events, as a real joystick delivers them. */
void SDL_SYS_JoystickUpdate(SDL_Joystick *joystick)
{
	Uint8 now[WEBJOY_BUTTONS];
	int button;

	websdl_gamepad_read(now, WEBJOY_BUTTONS);
	for (button = 0; button < WEBJOY_BUTTONS; ++button)
		if (now[button] != joystick->buttons[button])
			SDL_PrivateJoystickButton(joystick, (Uint8)button,
			                          now[button] ? SDL_PRESSED : SDL_RELEASED);
}

void SDL_SYS_JoystickClose(SDL_Joystick *joystick)
{
}

void SDL_SYS_JoystickQuit(void)
{
}
