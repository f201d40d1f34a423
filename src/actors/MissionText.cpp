/*
 * Picks a banner for the mission, centres it across the screen just below the bottom edge and
 * leaves the rest to its movement engine.
 */
#include "actors/MissionText.h"
#include "shell/Pictures.h"
#include "sprites/movement/MissionTextMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kLastMission = 4;
constexpr int kStartY = 240;
constexpr unsigned kCentreX = 160;

int bitmapFor(int mission) {
    if (mission == MissionText::kGameOver)
        return picture::kGameOverBanner;
    // Mission 3 gives the first banner plus 2; a number outside 2 to 4, other than game over, gets
    // the first banner.
    if (mission >= 2 && mission <= kLastMission)
        return picture::kMission1Banner + mission - 1; // the banners are in a row
    return picture::kMission1Banner;
}
} // namespace

MissionText::MissionText(int mission) {
    BitmapRenderEngine::showOn(*this, bitmapFor(mission));
    setY(kStartY);
    // A banner 100 pixels wide starts at 160 - 50 = 110.
    setX(static_cast<int32_t>(kCentreX - static_cast<unsigned>(getWidth()) / 2));
    setMovementEngine(new MissionTextMovementEngine());
}
