#pragma once

// Shows the title picture and waits for any key or the START button. Both return false when
// the player asked to quit instead (closed the window, or held START and SELECT).
bool runTitleScreen();
void showTitle();
bool waitForStart();
