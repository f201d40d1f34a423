#pragma once
#include <SDL.h>
#include <string>

// Saves the display, or only its playfield (columns 64..255), as a picture. The file name
// decides the format: ".png" writes PNG, anything else Windows BMP. False, after one line on
// stderr, when the file cannot be written.
bool saveScreenShot(SDL_Surface* display, const std::string& path, bool playfieldOnly);
