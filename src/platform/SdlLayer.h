#pragma once
// The SDL 1.2 the game runs on is either the classic library (handhelds, older systems, the
// browser) or sdl12-compat, a layer over SDL 2 that current desktops ship. A few things only
// the layer can do; this is the one place that tells them apart.
#include <optional>

// True under sdl12-compat (it calls itself version 1.2.50 and later).
bool isLayerOverSdl2();
// Asks the SDL 2 renderer under the layer to scale the screen by whole multiples only (on),
// so that every game pixel stays the same size in full screen (4 times, centred, on a
// 1920 x 1080 display rather than 4.5), or as large as fits (off). False where that cannot be
// asked: the classic library, or no window yet.
bool scaleByWholeMultiples(bool on);

// A size in the desktop's pixels.
struct PixelSize {
    int width = 0, height = 0;
};
// The size of the SDL 2 window under the layer now; nothing on the classic library, whose
// window is always the screen's own size, or before the screen is open.
std::optional<PixelSize> windowSize();
// Asks that window to take a new size at once, the screen's picture scaled to fill it; the
// screen surface, and every picture converted to its format, stay as they are. The picture
// shows at the new size with the next update of the screen. False where it cannot be asked.
bool resizeWindow(PixelSize size);
// Moves that window to the middle of its display, where a window grown larger stays whole.
void centreWindow();
