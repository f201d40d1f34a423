// The volume shows for about a second wherever it changes - in play, on the title - on the
// right-hand panel, and the panel is as it was once it has gone.
#include "screens/VolumeGauge.h"

#include "PlayedRun.h"
#include "TestDisplay.h"
#include "screens/PlayScreen.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "shell/Sound.h"
#include "sprites/Playfield.h"

#include <gtest/gtest.h>

namespace {

// Pixels of the gauge's place on the screen that differ from the picture behind the panel.
int differingFrom(int picture) {
    const SDL_Rect area = VolumeGauge::area();
    int differing = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            differing += getPixel(getDisplay(), x, y) != getPixel(surfaceOf(picture), x, y);
    return differing;
}

TEST(VolumeGauge, StandsOnThePanelForASecondAfterEachChange) {
    EXPECT_GE(VolumeGauge::kLeft, kPlayfieldEnd) << "off the playfield";
    PlayedRun game;
    game.frame();
    EXPECT_EQ(differingFrom(picture::kTitle), 0);
    game.tap(SDLK_EQUALS, 3);
    EXPECT_GT(differingFrom(picture::kTitle), 100) << "on the title";
    game.frames(VolumeGauge::kShownFrames);
    EXPECT_EQ(differingFrom(picture::kTitle), 0) << "gone again";

    game.tap(SDLK_RETURN);
    game.tap(SDLK_RETURN);
    ASSERT_NE(game.top<PlayScreen>(), nullptr);
    game.frames(VolumeGauge::kShownFrames);
    EXPECT_EQ(differingFrom(picture::kBackground), 0);
    game.tap(SDLK_MINUS, 3);
    EXPECT_GT(differingFrom(picture::kBackground), 100) << "in play";
    game.frames(VolumeGauge::kShownFrames);
    EXPECT_EQ(differingFrom(picture::kBackground), 0);
}

} // namespace
