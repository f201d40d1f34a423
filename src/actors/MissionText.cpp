#include "actors/MissionText.h"
#include "sprites/movement/MissionTextMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kMission1Bitmap = 45; // missions 2..4 follow it in the bank
constexpr int kGameOverBitmap = 59;
constexpr int kLastMission = 4;
constexpr int kStartY = 240;
constexpr unsigned kCentreX = 160;

int bitmapFor(int mission) {
    if (mission == MissionText::kGameOver)
        return kGameOverBitmap;
    if (mission >= 2 && mission <= kLastMission)
        return kMission1Bitmap + mission - 1;
    return kMission1Bitmap;
}
} // namespace

MissionText::MissionText(int mission) {
    BitmapRenderEngine::showOn(*this, bitmapFor(mission));
    setY(kStartY);
    setX(static_cast<int32_t>(kCentreX - static_cast<unsigned>(getWidth()) / 2));
    setMovementEngine(new MissionTextMovementEngine());
}
