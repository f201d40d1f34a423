/*
 * Builds lettering pictures from the pixel font on fresh magenta canvases. Depth comes from
 * drawing the same text twice, first the shadow a little down and to the right, then the face over
 * it, so that order matters. Where a rim is wanted, outline runs last and wraps both layers.
 */
#include "LetteringArt.h"

#include "PixelFont.h"
#include "shell/FontSheet.h"

namespace art {

Canvas drawOutlinedText(const std::string& text, Rgb face, Rgb rim, int scale) {
    const int w = font::textWidth(text, scale), h = font::kGlyphHeight * scale;
    // Room for a pixel of rim on each side plus the shadow's offset of scale pixels.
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

Canvas drawBanner(const std::string& words, Rgb top, Rgb bottom) {
    constexpr int kWidth = 132, kHeight = 24, kScale = 2;
    Canvas c(kWidth, kHeight);
    // A dark plate with a mission-coloured rim and clipped corners.
    c.fillRect(1, 0, kWidth - 2, kHeight, kInk);
    // Together with the fill above, this leaves just the four corner pixels transparent. Each
    // later rectangle covers the middle of the one before, so their order makes the rim.
    c.fillRect(0, 1, kWidth, kHeight - 2, kInk);
    c.fillRect(2, 1, kWidth - 4, kHeight - 2, kTint);
    c.fillRect(1, 2, kWidth - 2, kHeight - 4, kTint);
    c.fillRect(3, 3, kWidth - 6, kHeight - 6, kInk);
    c.fillRect(4, 4, kWidth - 8, kHeight - 8, kSteel0);
    c.fillRect(4, 4, kWidth - 8, 1, kSteel1);
    c.fillRect(4, kHeight - 5, kWidth - 8, 1, kInk);
    // Bolts in the margins either side of the words.
    for (int x : {7, kWidth - 9}) {
        c.fillRect(x, 10, 2, 2, kSteel3);
        c.set(x + 1, 11, kInk);
        c.set(x, 10, kSteel5);
    }
    // The words, lit from above: the top colour on the upper rows, the bottom colour below.
    const int textW = font::textWidth(words, kScale), textH = font::kGlyphHeight * kScale;
    // The words get a canvas of their own so that the recolouring below can tell letter from
    // background by the magenta.
    Canvas letters(textW, textH);
    font::drawText(letters, 0, 0, words, top, kScale);
    for (int y = textH / 2; y < textH; ++y)
        for (int x = 0; x < textW; ++x)
            if (letters.get(x, y) != kKey)
                letters.set(x, y, bottom);
    Canvas shadow(textW, textH);
    font::drawText(shadow, 0, 0, words, kInk, kScale);
    // Text 106 pixels wide starts at column (132 - 106) / 2 = 13.
    const int textX = (kWidth - textW) / 2, textY = (kHeight - textH) / 2;
    c.stamp(shadow, textX + 1, textY + 1);
    c.stamp(letters, textX, textY);
    return c;
}

Canvas drawDigit(int digit) {
    Canvas c(kDigitWidth, kDigitHeight);
    // The 7x11 numeral fills the 9x13 picture exactly: the face spans columns 1 to 7, the shadow 2
    // to 8.
    font::drawNumeral(c, 2, 2, digit, kDigitShadow);
    font::drawNumeral(c, 1, 1, digit, kDigitFace);
    return c;
}

Canvas drawFontSheet() {
    using namespace fontsheet;
    Canvas c(kColumns * kCellWidth, kRows * kCellHeight);
    for (int code = 0; code < kCodes; ++code) {
        const char ch = static_cast<char>(code);
        // A code without a glyph leaves its cell transparent, so the other codes keep their
        // places.
        if (font::hasGlyph(ch))
            font::drawText(c, code % kColumns * kCellWidth, code / kColumns * kCellHeight,
                           std::string(1, ch), kWhite);
    }
    return c;
}

} // namespace art
