#pragma once
// Every picture of the game by name, and right below, the file each one is loaded from. The
// bank loads the files in this order and the art generator draws them to these paths, so a
// new picture gets its name and its file here and nowhere else.
#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace picture {

enum : int {
    // The player's helicopter, flying level and tilted by the d-pad.
    kChopperCentre,
    kChopperTiltLeft,
    kChopperTiltRight,
    kChopperTiltForward,
    kChopperTiltBack,
    kBackground, // the whole screen: the white playfield between the two side panels
    // The rocket's flame flickering.
    kRocketFrame1,
    kRocketFrame2,
    kRocketFrame3,
    kRocketFrame4,
    kRocketFrame5,
    kRocketFrame6,
    // The helicopter's rotor turning, drawn over the helicopter.
    kRotorFrame1,
    kRotorFrame2,
    kRotorFrame3,
    kRotorFrame4,
    // The UFO's lights going round.
    kUfoFrame1,
    kUfoFrame2,
    kUfoFrame3,
    kUfoFrame4,
    kUfoFrame5,
    kUfoFrame6,
    kUfoFrame7,
    kUfoFrame8,
    kPlayerBullet,
    kEnemyBullet,
    // The weaving plane, level and banking into its curves.
    kPlane1Level,
    kPlane1BankLeft,
    kPlane1BankRight,
    // The diving plane; it never banks, so its banking pictures are drawn but never shown.
    kPlane2Level,
    kPlane2BankLeft,
    kPlane2BankRight,
    kCloud1,
    kCloud2,
    kCloud3,
    kCloud4,
    kCloud5,
    kCloud6,
    // The shield shimmering around the helicopter.
    kShieldFrame1,
    kShieldFrame2,
    kShieldFrame3,
    kShieldFrame4,
    // The points an enemy was worth, rising from where it went down.
    kScoreBubble100,
    kScoreBubble500,
    kScoreBubble1000,
    kMission1Banner,
    kMission2Banner,
    kMission3Banner,
    kMission4Banner,
    // The score's digits on the right-hand panel.
    kDigit0,
    kDigit1,
    kDigit2,
    kDigit3,
    kDigit4,
    kDigit5,
    kDigit6,
    kDigit7,
    kDigit8,
    kDigit9,
    kGameOverBanner,
    kTitle,
    kExtraLifePowerup,
    kShieldPowerup,
    // The game's own 63 pictures end here; what the screens around the game add comes after,
    // loaded only where the platform offers what shows them.
    kGameCount,
    kFont = kGameCount, // the lettering of signs, menus and tables (shell/FontSheet.h)
    // The lives and the shield on the left-hand panel: the plate laid over its vents, a
    // life left and a life lost, and the shield's gauge full.
    kLivesAndShieldPlate,
    kLifeIcon,
    kLifeIconSpent,
    kShieldGauge,
    // The title's foot without its words, for the start sign and hints of the player's own
    // controls (frontend/TitleLayout.h).
    kTitleFoot,
    kCount
};

struct File {
    int name;         // the picture it holds, which must be its place in kFiles
    const char* path; // relative to the folder the game is started from
    bool keyed;       // magenta is its transparent colour
};

inline constexpr File kFiles[] = {
    {kChopperCentre, "./gfx/chopper/centre.bmp", true},
    {kChopperTiltLeft, "./gfx/chopper/tiltleft.bmp", true},
    {kChopperTiltRight, "./gfx/chopper/tiltright.bmp", true},
    {kChopperTiltForward, "./gfx/chopper/tiltforward.bmp", true},
    {kChopperTiltBack, "./gfx/chopper/tiltback.bmp", true},
    {kBackground, "./gfx/bg/bg.bmp", false},
    {kRocketFrame1, "./gfx/rocket/rocket1.bmp", true},
    {kRocketFrame2, "./gfx/rocket/rocket2.bmp", true},
    {kRocketFrame3, "./gfx/rocket/rocket3.bmp", true},
    {kRocketFrame4, "./gfx/rocket/rocket4.bmp", true},
    {kRocketFrame5, "./gfx/rocket/rocket5.bmp", true},
    {kRocketFrame6, "./gfx/rocket/rocket6.bmp", true},
    {kRotorFrame1, "./gfx/blades/blades1.bmp", true},
    {kRotorFrame2, "./gfx/blades/blades2.bmp", true},
    {kRotorFrame3, "./gfx/blades/blades3.bmp", true},
    {kRotorFrame4, "./gfx/blades/blades4.bmp", true},
    {kUfoFrame1, "./gfx/ufo/ufo1.bmp", true},
    {kUfoFrame2, "./gfx/ufo/ufo2.bmp", true},
    {kUfoFrame3, "./gfx/ufo/ufo3.bmp", true},
    {kUfoFrame4, "./gfx/ufo/ufo4.bmp", true},
    {kUfoFrame5, "./gfx/ufo/ufo5.bmp", true},
    {kUfoFrame6, "./gfx/ufo/ufo6.bmp", true},
    {kUfoFrame7, "./gfx/ufo/ufo7.bmp", true},
    {kUfoFrame8, "./gfx/ufo/ufo8.bmp", true},
    {kPlayerBullet, "./gfx/bullets/chopperbasicbullet.bmp", true},
    {kEnemyBullet, "./gfx/bullets/enemybasicbullet.bmp", true},
    {kPlane1Level, "./gfx/plane1/centre.bmp", true},
    {kPlane1BankLeft, "./gfx/plane1/tiltleft.bmp", true},
    {kPlane1BankRight, "./gfx/plane1/tiltright.bmp", true},
    {kPlane2Level, "./gfx/plane2/centre.bmp", true},
    {kPlane2BankLeft, "./gfx/plane2/tiltleft.bmp", true},
    {kPlane2BankRight, "./gfx/plane2/tiltright.bmp", true},
    {kCloud1, "./gfx/clouds/cloud1.bmp", true},
    {kCloud2, "./gfx/clouds/cloud2.bmp", true},
    {kCloud3, "./gfx/clouds/cloud3.bmp", true},
    {kCloud4, "./gfx/clouds/cloud4.bmp", true},
    {kCloud5, "./gfx/clouds/cloud5.bmp", true},
    {kCloud6, "./gfx/clouds/cloud6.bmp", true},
    {kShieldFrame1, "./gfx/shield/shield1.bmp", true},
    {kShieldFrame2, "./gfx/shield/shield2.bmp", true},
    {kShieldFrame3, "./gfx/shield/shield3.bmp", true},
    {kShieldFrame4, "./gfx/shield/shield4.bmp", true},
    {kScoreBubble100, "./gfx/scorebubbles/100.bmp", true},
    {kScoreBubble500, "./gfx/scorebubbles/500.bmp", true},
    {kScoreBubble1000, "./gfx/scorebubbles/1000.bmp", true},
    {kMission1Banner, "./gfx/missiontext/mission1.bmp", true},
    {kMission2Banner, "./gfx/missiontext/mission2.bmp", true},
    {kMission3Banner, "./gfx/missiontext/mission3.bmp", true},
    {kMission4Banner, "./gfx/missiontext/mission4.bmp", true},
    {kDigit0, "./gfx/digits/0.bmp", true},
    {kDigit1, "./gfx/digits/1.bmp", true},
    {kDigit2, "./gfx/digits/2.bmp", true},
    {kDigit3, "./gfx/digits/3.bmp", true},
    {kDigit4, "./gfx/digits/4.bmp", true},
    {kDigit5, "./gfx/digits/5.bmp", true},
    {kDigit6, "./gfx/digits/6.bmp", true},
    {kDigit7, "./gfx/digits/7.bmp", true},
    {kDigit8, "./gfx/digits/8.bmp", true},
    {kDigit9, "./gfx/digits/9.bmp", true},
    {kGameOverBanner, "./gfx/missiontext/gameover.bmp", true},
    {kTitle, "./gfx/title/title.bmp", false},
    {kExtraLifePowerup, "./gfx/powerup/extralife.bmp", true},
    {kShieldPowerup, "./gfx/powerup/shield.bmp", true},
    {kFont, "./gfx/font/font.bmp", true},
    {kLivesAndShieldPlate, "./gfx/panel/plate.bmp", false},
    {kLifeIcon, "./gfx/panel/life.bmp", true},
    {kLifeIconSpent, "./gfx/panel/lifespent.bmp", true},
    {kShieldGauge, "./gfx/panel/shieldgauge.bmp", true},
    {kTitleFoot, "./gfx/title/foot.bmp", false},
};

// The place of the first file whose name says another place, or the number of files when
// every one sits where its name says.
template <std::size_t N> constexpr int firstMisplaced(const File (&files)[N]) {
    for (std::size_t place = 0; place < N; ++place)
        if (files[place].name != static_cast<int>(place))
            return static_cast<int>(place);
    return static_cast<int>(N);
}

static_assert(std::size(kFiles) == kCount, "every picture has one file and every file a name");
static_assert(firstMisplaced(kFiles) == kCount, "a file sits at another place than its name");

// Runs that code counts through from their first picture (a digit's value, a mission's
// number, the art generator's poses and frames): each member follows the one before it.
constexpr bool inARow(std::initializer_list<int> names) {
    for (const int* name = names.begin(); name + 1 < names.end(); ++name)
        if (name[1] != name[0] + 1)
            return false;
    return true;
}
static_assert(inARow({kChopperCentre, kChopperTiltLeft, kChopperTiltRight, kChopperTiltForward,
                      kChopperTiltBack}),
              "the helicopter's poses");
static_assert(inARow({kRocketFrame1, kRocketFrame2, kRocketFrame3, kRocketFrame4, kRocketFrame5,
                      kRocketFrame6}),
              "the rocket's frames");
static_assert(inARow({kRotorFrame1, kRotorFrame2, kRotorFrame3, kRotorFrame4}),
              "the rotor's frames");
static_assert(inARow({kUfoFrame1, kUfoFrame2, kUfoFrame3, kUfoFrame4, kUfoFrame5, kUfoFrame6,
                      kUfoFrame7, kUfoFrame8}),
              "the UFO's frames");
static_assert(inARow({kPlane1Level, kPlane1BankLeft, kPlane1BankRight}),
              "the weaving plane's poses");
static_assert(inARow({kPlane2Level, kPlane2BankLeft, kPlane2BankRight}),
              "the diving plane's poses");
static_assert(inARow({kCloud1, kCloud2, kCloud3, kCloud4, kCloud5, kCloud6}), "the clouds");
static_assert(inARow({kShieldFrame1, kShieldFrame2, kShieldFrame3, kShieldFrame4}),
              "the shield's frames");
static_assert(inARow({kMission1Banner, kMission2Banner, kMission3Banner, kMission4Banner}),
              "the mission banners");
static_assert(inARow({kDigit0, kDigit1, kDigit2, kDigit3, kDigit4, kDigit5, kDigit6, kDigit7,
                      kDigit8, kDigit9}),
              "the digits 0 to 9");

} // namespace picture
