/*
 * Turns a picture's name into a finished canvas and tests canvases for colours that the game would
 * misread. drawPicture first tries the runs of consecutive names, where the offset into the run
 * selects the frame, pose or digit, and then a switch for names that stand alone. checkPicture
 * compares colours as the 16-bit display would hold them, because shades that differ in 24 bits
 * can become equal there. Neither calls the other, so checking a drawn picture is up to the
 * caller.
 */
#include "PictureBook.h"

#include "AircraftArt.h"
#include "LetteringArt.h"
#include "SceneryArt.h"
#include "ScreenArt.h"
#include "shell/Pictures.h"

namespace art {
namespace {

// The game compares pixels after converting them to its 16-bit 5-6-5 display.
int to565(Rgb c) {
    // Drops the low 3, 2 and 3 bits. The tint's 172, 172, 172 becomes 21, 43, 21, a value shared
    // by red and blue from 168 to 175 with green from 172 to 175.
    return (c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3);
}

std::string describe(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

} // namespace

Canvas drawPicture(int name) {
    using namespace picture;
    // In the order of the names of each run, which Pictures.h keeps in a row.
    static const ChopperPose kPoses[] = {ChopperPose::Centre, ChopperPose::TiltLeft,
                                         ChopperPose::TiltRight, ChopperPose::TiltForward,
                                         ChopperPose::TiltBack};
    // Both planes use this table, so their names must run in this same order.
    static const Bank kBanks[] = {Bank::Level, Bank::Left, Bank::Right};
    static const char* const kMissions[] = {"MISSION 1", "MISSION 2", "MISSION 3", "MISSION 4"};
    // The place of name in the run from first to last, or -1 outside it.
    const auto placeIn = [name](int first, int last) {
        // Offsets count from zero although most names count from 1: kRocketFrame1 gives 0. That is
        // why the tests below accept 0 and reject only -1.
        return name >= first && name <= last ? name - first : -1;
    };
    if (int pose = placeIn(kChopperCentre, kChopperTiltBack); pose >= 0)
        return drawChopper(kPoses[pose]);
    if (int frame = placeIn(kRocketFrame1, kRocketFrame6); frame >= 0)
        return drawRocket(frame);
    if (int frame = placeIn(kRotorFrame1, kRotorFrame4); frame >= 0)
        return drawRotor(frame);
    if (int frame = placeIn(kUfoFrame1, kUfoFrame8); frame >= 0)
        return drawUfo(frame);
    if (int bank = placeIn(kPlane1Level, kPlane1BankRight); bank >= 0)
        return drawFighter(kBanks[bank]);
    if (int bank = placeIn(kPlane2Level, kPlane2BankRight); bank >= 0)
        return drawBomber(kBanks[bank]);
    if (int cloud = placeIn(kCloud1, kCloud6); cloud >= 0)
        return drawCloud(cloud);
    if (int frame = placeIn(kShieldFrame1, kShieldFrame4); frame >= 0)
        return drawShield(frame);
    if (int mission = placeIn(kMission1Banner, kMission4Banner); mission >= 0)
        return drawBanner(kMissions[mission], kWhite, kSteel5);
    if (int digit = placeIn(kDigit0, kDigit9); digit >= 0)
        return drawDigit(digit);
    switch (name) {
    case kBackground:
        return drawBackground();
    case kPlayerBullet:
        return drawPlayerBullet();
    case kEnemyBullet:
        return drawEnemyBullet();
    case kScoreBubble100:
        return drawScoreBubble("100");
    case kScoreBubble500:
        return drawScoreBubble("500");
    case kScoreBubble1000:
        return drawScoreBubble("1000");
    case kGameOverBanner:
        return drawBanner("GAME OVER", kFire3, kFire2);
    case kTitle:
        return drawTitle();
    case kExtraLifePowerup:
        return drawExtraLife();
    case kFont:
        return drawFontSheet();
    case kTitleFoot:
        return drawTitleFoot();
    case kLivesAndShieldPlate:
        return drawLivesAndShieldPlate();
    case kLifeIcon:
        return drawLifeIcon(Life::Left);
    case kLifeIconSpent:
        return drawLifeIcon(Life::Spent);
    case kShieldGauge:
        return drawShieldGauge();
    case kShieldPowerup:
    default: // no other name is asked for: main draws kFiles in order
        return drawShieldPowerup();
    }
}

std::string checkPicture(const Canvas& picture, bool keyed) {
    const int tint = to565(kTint);
    bool sawKey = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.get(x, y);
            // Magenta is settled before the colour tests, so those see drawn pixels only.
            if (c == kKey) {
                if (!keyed)
                    return "magenta in a picture without transparency";
                sawKey = true;
                continue;
            }
            // The exact tint is meant to be recoloured and passes; a near miss such as
            // (168,172,168) is reported, since it would change along with it.
            if (to565(c) == tint && c != kTint)
                return describe(c) + " would be recoloured like the tint";
            // Here even an exact match is an error, unlike with the tint.
            for (Rgb mission : kMissionColours)
                if (to565(c) == to565(mission))
                    return describe(c) + " would be recoloured like a mission colour";
        }
    // This can be told only after the whole picture has been scanned.
    if (keyed && !sawKey)
        return "no transparent pixel";
    return {};
}

} // namespace art
