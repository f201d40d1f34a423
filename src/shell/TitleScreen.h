#pragma once

// Shows the title picture and waits, spinning, for any key or the START button.
void runTitleScreen();
void showTitle();
void waitForStart();
