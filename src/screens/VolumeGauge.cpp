/*
 * Draws a plate that lives by a countdown: show() stores the volume and restarts the count, and
 * each draw() spends one frame of it. The first draw() after the count runs out puts the panel
 * back; later ones touch nothing.
 */
#include "screens/VolumeGauge.h"

#include "shell/BitmapBank.h"
#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"
#include "shell/Sound.h"

namespace {
constexpr int kPadding = 4;
constexpr int kBarHeight = 6;
} // namespace

void VolumeGauge::show(int volume) {
    shownVolume = volume;
    framesLeft = kShownFrames;
}

void VolumeGauge::draw(SDL_Surface* screen, int panelPicture) {
    SDL_Rect where = area();
    if (framesLeft == 0) {
        if (onScreen) {
            // One rectangle is both source and target, so the panel picture must match the
            // screen's coordinates.
            SDL_BlitSurface(surfaceOf(panelPicture), &where, screen, &where);
            SDL_UpdateRect(screen, where.x, where.y, where.w, where.h);
            onScreen = false;
        }
        return;
    }
    --framesLeft;
    drawPlate(screen, where);
    const SignColours colours = signColours(screen);
    drawCentredText(screen, kLeft + kWidth / 2, kTop + kPadding, "VOLUME", colours.bright);
    const int barWidth = kWidth - 2 * kPadding;
    SDL_Rect bar = {static_cast<Sint16>(kLeft + kPadding),
                    static_cast<Sint16>(kTop + kHeight - kPadding - kBarHeight),
                    static_cast<Uint16>(barWidth), static_cast<Uint16>(kBarHeight)};
    SDL_FillRect(screen, &bar, colours.rim);
    // Multiplied first, because dividing first would round to 0 below full volume: half of 42
    // pixels gives 21.
    bar.w = static_cast<Uint16>(shownVolume * barWidth / kMaxVolume);
    SDL_FillRect(screen, &bar, colours.ink);
    SDL_UpdateRect(screen, where.x, where.y, where.w, where.h);
    onScreen = true;
}
