/*
 * Swaps test pictures into the bitmap bank and puts the bank's own back. BankPicture builds its
 * guard first, so the original surface and path are noted before loadBitmap replaces them.
 */
#include "BankPicture.h"

#include "TestDisplay.h"
#include "shell/BitmapBank.h"
#include "shell/DataFolder.h"
#include "shell/Pictures.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

BankSlotGuard::BankSlotGuard(int slot)
    : slot(slot), own(surfaceOf(slot)), ownFile(fullPathOf(picture::kFiles[slot].path)) {}

BankSlotGuard::~BankSlotGuard() {
    // An untouched slot still holds own, and going on would free that one surface twice.
    if (surfaceOf(slot) == own)
        return;
    SDL_FreeSurface(surfaceOf(slot));
    SDL_FreeSurface(own);
    EXPECT_TRUE(loadBitmap(slot, ownFile.c_str(), picture::kFiles[slot].keyed)) << ownFile;
}

BankPicture::BankPicture(int slot, SDL_Surface* picture, bool keyed) : guard(slot) {
    // The slot and process id keep test programs running side by side off each other's file.
    const std::string file = ::testing::TempDir() + "rotorstorm_slot" + std::to_string(slot) + "_" +
                             std::to_string(getpid()) + ".bmp";
    // Saved without its colour key, which SDL would write as an alpha channel: the bank
    // keys the picture itself.
    const bool wasKeyed = picture->flags & SDL_SRCCOLORKEY;
    const Uint32 key = picture->format->colorkey;
    SDL_SetColorKey(picture, 0, 0);
    EXPECT_EQ(SDL_SaveBMP(picture, file.c_str()), 0) << file;
    if (wasKeyed)
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY, key);
    EXPECT_TRUE(loadBitmap(slot, file.c_str(), keyed)) << file;
    std::remove(file.c_str());
}
