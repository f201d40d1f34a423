#pragma once
// The two full-screen pictures, the cockpit frame around the playfield and the title, and
// the instruments the game lays over the cockpit's left-hand panel.
#include "Canvas.h"

namespace art {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kPlayfieldLeft = 64;
constexpr int kPlayfieldRight = 256; // first column of the right-hand panel
// Where the game prints the score and the high score: the rightmost digit's left edge and
// the top of the row.
constexpr int kScoreDigitX = 309;
constexpr int kScoreTop = 20;
constexpr int kHighScoreTop = 70;

Canvas drawBackground();
Canvas drawTitle();
// The title's sky below the helicopter, without its words: the game writes the start sign and
// the hints on it for the player's own controls.
Canvas drawTitleFoot();

// The lives and the shield on the left-hand panel, at the measures the game draws them to.
constexpr int kShieldGaugeWidth = 31; // eight cells of three, and a gap between each two
constexpr int kShieldGaugeHeight = 5;
Canvas drawLivesAndShieldPlate();
Canvas drawShieldGauge();

} // namespace art
