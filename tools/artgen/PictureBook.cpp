#include "PictureBook.h"

#include "AircraftArt.h"
#include "LetteringArt.h"
#include "SceneryArt.h"
#include "ScreenArt.h"

namespace art {
namespace {

// The game compares pixels after converting them to its 16-bit 5-6-5 display.
int to565(Rgb c) {
    return (c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3);
}

std::string describe(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

} // namespace

Canvas drawPicture(int index) {
    static const ChopperPose kPoses[5] = {ChopperPose::Centre, ChopperPose::TiltLeft,
                                          ChopperPose::TiltRight, ChopperPose::TiltForward,
                                          ChopperPose::TiltBack};
    static const Bank kBanks[3] = {Bank::Level, Bank::Left, Bank::Right};
    static const char* const kMissions[4] = {"MISSION 1", "MISSION 2", "MISSION 3", "MISSION 4"};
    if (index <= 4)
        return drawChopper(kPoses[index]);
    if (index == 5)
        return drawBackground();
    if (index <= 11)
        return drawRocket(index - 6);
    if (index <= 15)
        return drawRotor(index - 12);
    if (index <= 23)
        return drawUfo(index - 16);
    if (index == 24)
        return drawPlayerBullet();
    if (index == 25)
        return drawEnemyBullet();
    if (index <= 28)
        return drawFighter(kBanks[index - 26]);
    if (index <= 31)
        return drawBomber(kBanks[index - 29]);
    if (index <= 37)
        return drawCloud(index - 32);
    if (index <= 41)
        return drawShield(index - 38);
    if (index == 42)
        return drawScoreBubble("100");
    if (index == 43)
        return drawScoreBubble("500");
    if (index == 44)
        return drawScoreBubble("1000");
    if (index <= 48)
        return drawBanner(kMissions[index - 45], kWhite, kSteel5);
    if (index <= 58)
        return drawDigit(index - 49);
    if (index == 59)
        return drawBanner("GAME OVER", kFire3, kFire2);
    if (index == 60)
        return drawTitle();
    if (index == 61)
        return drawExtraLife();
    return drawShieldPowerup();
}

std::string checkPicture(const Canvas& picture, bool keyed) {
    const int tint = to565(kTint);
    bool sawKey = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.get(x, y);
            if (c == kKey) {
                if (!keyed)
                    return "magenta in a picture without transparency";
                sawKey = true;
                continue;
            }
            if (to565(c) == tint && c != kTint)
                return describe(c) + " would be recoloured like the tint";
            for (Rgb mission : kMissionColours)
                if (to565(c) == to565(mission))
                    return describe(c) + " would be recoloured like a mission colour";
        }
    if (keyed && !sawKey)
        return "no transparent pixel";
    return {};
}

} // namespace art
