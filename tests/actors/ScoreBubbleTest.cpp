/*
 * Checks a score bubble's picture, rise and lifetime by running it in a SpriteList of its own
 * until the list drops it.
 */
#include "ActorFixtures.h"

#include "actors/ScoreBubble.h"
#include "sprites/SpriteList.h"

namespace {

class ScoreBubbleTest : public WorldTest {};

TEST_F(ScoreBubbleTest, BubbleRisesAQuarterPixelPerFrameForExactly120Frames) {
    const int bubbles[] = {picture::kScoreBubble100, picture::kScoreBubble500,
                           picture::kScoreBubble1000};
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        SpriteList list;
        // The odd 5 units show that the fraction of a pixel is kept.
        const int32_t startY = pixelToRaw(200) + 5;
        auto* bubble = new ScoreBubble(pixelToRaw(150) + 3, startY, kind);
        EXPECT_EQ(surfaceShown(*bubble), surfaceOf(bubbles[kind]));
        EXPECT_EQ(bubble->getRawX(), pixelToRaw(150) + 3);
        list.add(bubble);

        int framesShown = 0;
        for (int frame = 1; frame <= 130 && !list.empty(); ++frame) {
            int32_t expectedY = startY - 64 * frame;
            list.updateAll();
            ++framesShown;
            // The 120th update removes the bubble, so its height can be checked only up to frame
            // 119, when it has risen 29.75 pixels.
            if (!list.empty()) {
                ASSERT_EQ(list.at(0)->getRawY(), expectedY) << "frame " << frame;
            }
        }
        EXPECT_EQ(framesShown, 120);
        EXPECT_TRUE(list.empty());
    }
}

} // namespace
