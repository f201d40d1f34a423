#pragma once
// The title's start sign and its two lines of hints, for the controls the player has: the keys
// they chose, the pad's buttons, or the page's touch controls. Where the keys make a line too
// long for the screen, it says to see the options instead.
#include "platform/Input.h"
#include "shell/KeyBindings.h"

#include <SDL.h>
#include <string>

struct TitleWords {
    std::string startSign;
    std::string firstHint;
    std::string secondHint;
};

TitleWords titleWordsFor(platform::Controls controls, const KeyBindings& keys,
                         const platform::PadBindings& pad, bool offerOptions);
// The words under the tables shown on demand: how to turn them, choose a game, watch it and go
// back, for the controls the player has.
TitleWords tableWordsFor(platform::Controls controls, bool withReplays);
// The title's foot picture, with the words written on it as the title picture has its own.
void drawTitleWords(SDL_Surface* screen, const TitleWords& words);
