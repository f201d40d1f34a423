#include "game/LivesAndShieldPanel.h"

#include "actors/Chopper.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include <algorithm>

namespace {
// Part of a picture (a rectangle of it) onto the screen with its top left at x, y. SDL may
// cut the rectangles it is given, so it gets copies.
void blitPart(int picture, SDL_Rect part, int x, int y) {
    SDL_Rect to = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(surfaceOf(picture), &part, getDisplay(), &to);
}

void blitWhole(int picture, int x, int y) {
    SDL_Surface* surface = surfaceOf(picture);
    blitPart(picture, {0, 0, static_cast<Uint16>(surface->w), static_cast<Uint16>(surface->h)}, x,
             y);
}

// What the plate shows under a rectangle of the screen: drawing it first wipes what was there.
void restorePlateUnder(const SDL_Rect& area) {
    blitPart(picture::kLivesAndShieldPlate,
             {static_cast<Sint16>(area.x - LivesAndShieldPanel::kLeft),
              static_cast<Sint16>(area.y - LivesAndShieldPanel::kTop), area.w, area.h},
             area.x, area.y);
}

void copyToScreen(const SDL_Rect& area) {
    SDL_UpdateRect(getDisplay(), area.x, area.y, area.w, area.h);
}
} // namespace

SDL_Rect LivesAndShieldPanel::area() {
    return {kLeft, kTop, kWidth, kHeight};
}

SDL_Rect LivesAndShieldPanel::livesRow() {
    const SDL_Surface* icon = surfaceOf(picture::kLifeIcon);
    return {kLeft + kLifeSlotX, kTop + kLifeSlotY,
            static_cast<Uint16>((kLifeSlots - 1) * kLifeSlotPitch + icon->w),
            static_cast<Uint16>(icon->h)};
}

SDL_Rect LivesAndShieldPanel::gauge() {
    const SDL_Surface* full = surfaceOf(picture::kShieldGauge);
    return {kLeft + kGaugeX, kTop + kGaugeY, static_cast<Uint16>(full->w),
            static_cast<Uint16>(full->h)};
}

// The lives count the one being flown. While the helicopter waits to come back, the life it
// comes back with blinks; once the last one is lost every helicopter is dark and the gauge
// empty. Any time left on the shield lights at least one column, so the gauge is empty only
// when the shield is.
LivesAndShieldPanel::Reading LivesAndShieldPanel::read(const Chopper& player, Blink blink) {
    Reading reading;
    const int lives = std::clamp<int>(player.getLives(), 0, kLifeSlots);
    if (lives == 0)
        return reading;
    const int away = player.getRespawnCountdown();
    const bool blinkedOut = blink == Blink::AsItGoes && away > 0 && (away / kBlinkFrames) % 2 == 1;
    reading.livesLit = blinkedOut ? lives - 1 : lives;

    const int duration = player.getShieldDuration();
    const int timeLeft = std::clamp<int>(player.getShieldTimer(), 0, duration);
    const int width = gauge().w;
    reading.gaugeWidth = duration > 0 ? (timeLeft * width + duration - 1) / duration : 0;
    return reading;
}

void LivesAndShieldPanel::drawLives() const {
    const SDL_Rect row = livesRow();
    restorePlateUnder(row);
    for (int slot = 0; slot < kLifeSlots; ++slot)
        blitWhole(slot < shown.livesLit ? picture::kLifeIcon : picture::kLifeIconSpent,
                  row.x + slot * kLifeSlotPitch, row.y);
}

void LivesAndShieldPanel::drawGauge() const {
    const SDL_Rect empty = gauge();
    restorePlateUnder(empty);
    if (shown.gaugeWidth > 0)
        blitPart(picture::kShieldGauge, {0, 0, static_cast<Uint16>(shown.gaugeWidth), empty.h},
                 empty.x, empty.y);
}

void LivesAndShieldPanel::show(const Chopper& player, Blink blink) {
    const Reading now = read(player, blink);
    if (!drawn) {
        shown = now;
        blitWhole(picture::kLivesAndShieldPlate, kLeft, kTop);
        drawLives();
        drawGauge();
        copyToScreen(area());
        drawn = true;
        return;
    }
    if (now.livesLit != shown.livesLit) {
        shown.livesLit = now.livesLit;
        drawLives();
        copyToScreen(livesRow());
    }
    if (now.gaugeWidth != shown.gaugeWidth) {
        shown.gaugeWidth = now.gaugeWidth;
        drawGauge();
        copyToScreen(gauge());
    }
}
