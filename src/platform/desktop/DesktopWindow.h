#pragma once

// The largest whole multiple of the 320 x 240 screen that a window may take on a desktop of
// this size, with room for its frame and the desktop's panels; 1 at least.
int largestWindowScaleFor(int desktopWidth, int desktopHeight);

// The whole multiple of the 320 x 240 screen that the window takes on a desktop of this size,
// unless the player set SDL12COMPAT_WINDOW_SCALING.
int windowScaleFor(int desktopWidth, int desktopHeight);
// Whether full screen on a display of this size shows a whole multiple of the screen rather
// than the largest picture that fits (a size of 0: not known, whole multiples).
bool wholeMultiplesFill(int displayWidth, int displayHeight);
