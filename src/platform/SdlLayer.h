#pragma once
// The SDL 1.2 the game runs on is either the classic library (handhelds, older systems, the
// browser) or sdl12-compat, a layer over SDL 2 that current desktops ship. A few things only
// the layer can do; this is the one place that tells them apart.

// True under sdl12-compat (it calls itself version 1.2.50 and later).
bool isLayerOverSdl2();
// Asks the SDL 2 renderer under the layer to scale the screen by whole multiples only, so
// that every game pixel stays the same size in full screen (4 times, centred, on a 1920 x 1080
// display rather than 4.5). False where that cannot be asked: the classic library, or no
// window yet.
bool keepWholeMultiples();
