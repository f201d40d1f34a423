/*
 * Gives screens that choose no panel picture themselves the background one.
 */
#include "screens/StackedScreen.h"

#include "shell/Pictures.h"

int StackedScreen::panelPicture() const {
    return picture::kBackground;
}
