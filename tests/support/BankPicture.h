#pragma once
#include <SDL.h>
#include <string>

// Gives a bank slot back its own picture when a test is done loading others into it. The
// game loads each slot once and never frees what it replaces, so this frees the test's
// picture and the bank's own and loads the slot's file again, by its full path, whatever
// the working directory is by then.
class BankSlotGuard {
  public:
    explicit BankSlotGuard(int slot);
    ~BankSlotGuard();
    BankSlotGuard(const BankSlotGuard&) = delete;
    BankSlotGuard& operator=(const BankSlotGuard&) = delete;

    SDL_Surface* banksOwn() const { return own; }

  private:
    int slot;
    SDL_Surface* own;
    std::string ownFile;
};

// A picture of the test's own in a bank slot, loaded the way the game loads its pictures:
// saved as a BMP file and read back with loadBitmap.
class BankPicture {
  public:
    BankPicture(int slot, SDL_Surface* picture, bool keyed);

  private:
    BankSlotGuard guard;
};
