/*
 * Lays the pictures out in rows of eight cells, each with a label strip above a checkerboard. A
 * picture is doubled, kept or shrunk to suit its cell, centred and stamped, so that the
 * checkerboard shows through its magenta pixels. The number printed is the picture's index in the
 * vector.
 */
#include "ContactSheet.h"

#include "PixelFont.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kColumns = 8;
constexpr int kCell = 140; // room for a banner at full size and a 66-pixel sprite at double size
constexpr int kLabel = 11;
constexpr Rgb kSheet{40, 44, 52};
constexpr Rgb kCheckA{236, 236, 240};
constexpr Rgb kCheckB{214, 216, 224};

// Small sprites are doubled so their pixels can be judged; the two screens are shrunk.
int scaleFor(const Canvas& p) {
    return std::max(p.width(), p.height()) <= kCell / 2 ? 2 : 1;
}

Canvas shrink(const Canvas& p, int factor) {
    Canvas out(p.width() / factor, p.height() / factor);
    // Takes one pixel from each block instead of averaging, since a blend with magenta would no
    // longer count as transparent.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, p.get(x * factor, y * factor));
    return out;
}

} // namespace

Canvas drawContactSheet(const std::vector<Canvas>& pictures) {
    const int count = static_cast<int>(pictures.size());
    // Rounds up, so 17 pictures take 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCell, rows * (kCell + kLabel), kSheet);
    for (int i = 0; i < count; ++i) {
        const int cx = (i % kColumns) * kCell, cy = (i / kColumns) * (kCell + kLabel);
        // A checkerboard stands for transparency.
        for (int y = 2; y < kCell - 2; ++y)
            for (int x = 2; x < kCell - 2; ++x)
                sheet.set(cx + x, cy + kLabel + y, ((x / 6 + y / 6) % 2) ? kCheckA : kCheckB);
        // The shrunken copy is declared outside the branch because shown may point to it until the
        // stamp below.
        const Canvas* shown = &pictures[i];
        Canvas small(1, 1);
        int scale = scaleFor(*shown);
        if (shown->width() > kCell - 4) {
            // Rounds the factor up: a picture 320 wide gets 455 / 136 = 3 and becomes 106 wide.
            small = shrink(*shown, (shown->width() + kCell - 5) / (kCell - 4));
            shown = &small;
            scale = 1;
        }
        const int x = cx + (kCell - shown->width() * scale) / 2;
        const int y = cy + kLabel + (kCell - shown->height() * scale) / 2;
        sheet.stamp(*shown, x, y, scale);
        font::drawText(sheet, cx + 3, cy + 2, std::to_string(i), kWhite);
    }
    return sheet;
}
