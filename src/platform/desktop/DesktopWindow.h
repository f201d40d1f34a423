#pragma once

// The whole multiple of the 320 x 240 screen that the window takes on a desktop of this size,
// unless the player set SDL12COMPAT_WINDOW_SCALING.
int windowScaleFor(int desktopWidth, int desktopHeight);
