#pragma once
#include "sprites/GameSprite.h"

// The rotor turning over the helicopter. The helicopter places and draws it.
class Blades : public GameSprite {
  public:
    Blades();
};
