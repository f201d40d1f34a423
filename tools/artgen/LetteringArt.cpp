#include "LetteringArt.h"

#include "PixelFont.h"

namespace art {

Canvas drawOutlinedText(const std::string& text, Rgb face, Rgb rim, int scale) {
    const int w = font::textWidth(text, scale), h = font::kGlyphHeight * scale;
    Canvas c(w + 2 + scale, h + 2 + scale);
    font::drawText(c, 1 + scale, 1 + scale, text, rim, scale); // the drop shadow
    font::drawText(c, 1, 1, text, face, scale);
    c.outline(rim, true);
    return c;
}

Canvas drawScoreBubble(const std::string& points) {
    Canvas c(font::textWidth(points) + 3, font::kGlyphHeight + 3);
    font::drawText(c, 2, 2, points, kFire1);
    font::drawText(c, 1, 1, points, kFire3);
    c.outline(kInk, true);
    return c;
}

Canvas drawBanner(const std::string& words, Rgb letters) {
    constexpr int kWidth = 124, kHeight = 22;
    Canvas c(kWidth, kHeight);
    // A dark plate with a mission-coloured rim and clipped corners.
    c.fillRect(1, 0, kWidth - 2, kHeight, kInk);
    c.fillRect(0, 1, kWidth, kHeight - 2, kInk);
    c.fillRect(2, 1, kWidth - 4, kHeight - 2, kTint);
    c.fillRect(1, 2, kWidth - 2, kHeight - 4, kTint);
    c.fillRect(3, 3, kWidth - 6, kHeight - 6, kInk);
    c.fillRect(4, 4, kWidth - 8, kHeight - 8, kSteel0);
    c.fillRect(4, 4, kWidth - 8, 1, kSteel1);
    constexpr int kScale = 2;
    const int textX = (kWidth - font::textWidth(words, kScale)) / 2;
    const int textY = (kHeight - font::kGlyphHeight * kScale) / 2;
    font::drawText(c, textX + 1, textY + 1, words, kInk, kScale);
    font::drawText(c, textX, textY, words, letters, kScale);
    return c;
}

Canvas drawDigit(int digit) {
    Canvas c(kDigitWidth, kDigitHeight);
    font::drawNumeral(c, 2, 2, digit, kDigitShadow);
    font::drawNumeral(c, 1, 1, digit, kDigitFace);
    return c;
}

} // namespace art
