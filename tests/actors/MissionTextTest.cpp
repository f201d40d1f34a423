/*
 * Checks which picture a mission banner shows, where it starts and the path it flies. Each banner
 * is built directly and updated by hand, one call per frame.
 */
#include "ActorFixtures.h"

#include "actors/MissionText.h"

namespace {

class MissionTextTest : public WorldTest {};

TEST_F(MissionTextTest, BannerShowsItsMissionsPictureCentredBelowTheScreen) {
    // Numbers outside 1 to 5 fall back to the first mission's banner.
    const std::vector<std::pair<int, int>> missionToBitmap = {
        {1, picture::kMission1Banner}, {2, picture::kMission2Banner},
        {3, picture::kMission3Banner}, {4, picture::kMission4Banner},
        {5, picture::kGameOverBanner}, {0, picture::kMission1Banner},
        {6, picture::kMission1Banner}, {-1, picture::kMission1Banner},
    };
    for (auto [mission, bitmap] : missionToBitmap) {
        SCOPED_TRACE(mission);
        MissionText banner(mission);
        EXPECT_EQ(surfaceShown(banner), surfaceOf(bitmap));
        // Centred on column 160, the width halved downwards.
        int w = surfaceOf(bitmap)->w;
        EXPECT_EQ(banner.getX(), 160 - w / 2);
        EXPECT_EQ(banner.getY(), 240);
    }
}

TEST_F(MissionTextTest, BannerRisesHaltsAndLeavesThroughTheTop) {
    MissionText banner(1);
    for (int frame = 0; frame < 96; ++frame)
        banner.update();
    // That is 97.5 pixels, so the banner has risen 142.5 pixels from its start at 240.
    EXPECT_EQ(banner.getRawY(), 97 * 256 + 128) << "at rest above the middle";
    int frames = 96;
    while (!banner.isFinished() && frames < 1000) {
        banner.update();
        ++frames;
    }
    EXPECT_TRUE(banner.isFinished());
    // Strictly less: the banner finishes only when its bottom edge is past the top row, not just
    // touching it.
    EXPECT_LT(banner.getY(), -banner.getHeight());
    EXPECT_EQ(banner.getRawX(), pixelToRaw(160 - banner.getWidth() / 2)) << "never sideways";
}

} // namespace
