#pragma once
// Pictures made of words and numbers: score bubbles, mission banners, score digits.
#include "Canvas.h"

#include <string>

namespace art {

// The score digits sit on red cells the game paints behind them; every digit has this size.
constexpr int kDigitWidth = 9;
constexpr int kDigitHeight = 13;

Canvas drawScoreBubble(const std::string& points);
Canvas drawBanner(const std::string& words, Rgb top, Rgb bottom);
Canvas drawDigit(int digit);
// The font the game writes its signs, menus and tables with, white on transparent, laid out
// as shell/FontSheet.h says.
Canvas drawFontSheet();
// Lettering with a dark rim and a drop shadow, ready to stamp on any picture.
Canvas drawOutlinedText(const std::string& text, Rgb face, Rgb rim, int scale);

} // namespace art
