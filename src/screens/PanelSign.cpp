/*
 * Paints a plate with three centred lines into the screen surface, and in a separate step sends
 * just that rectangle to the display. Drawing comes first and showing after, as PlayScreen does in
 * its draw and show.
 */
#include "screens/PanelSign.h"

#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"

namespace {
constexpr SDL_Rect kPanelSign = {4, 6, 56, 40};
constexpr int kLineHeight = fontsheet::kCellHeight + 3;
constexpr int kMargin = 4;
} // namespace

void drawPanelSign(SDL_Surface* screen, const std::string& title, const std::string& second,
                   const std::string& third) {
    SDL_Rect plate = kPanelSign;
    drawPlate(screen, plate);
    const SignColours colours = signColours(screen);
    // 4 + 56 / 2 = 32, the column all three lines share.
    const int centre = kPanelSign.x + kPanelSign.w / 2;
    drawCentredText(screen, centre, kPanelSign.y + kMargin, title, colours.ink);
    drawCentredText(screen, centre, kPanelSign.y + kMargin + kLineHeight, second, colours.bright);
    drawCentredText(screen, centre, kPanelSign.y + kMargin + 2 * kLineHeight, third, colours.dim);
}

void showPanelSign(SDL_Surface* screen) {
    SDL_UpdateRect(screen, kPanelSign.x, kPanelSign.y, kPanelSign.w, kPanelSign.h);
}
