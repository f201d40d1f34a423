#pragma once
// The game's colours. Every picture is drawn from these names, so the whole set reads as
// one palette and no shade slips onto the tint grey or a mission colour by accident.
#include <cstdint>

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// Transparent in every keyed picture.
constexpr Rgb kKey{255, 0, 255};
// The grey the game swaps for the mission colour: panel frames, enemy markings, banner rims.
constexpr Rgb kTint{172, 172, 172};
// The colours the tint becomes, mission by mission; never drawn by us.
constexpr Rgb kMissionColours[3] = {{250, 252, 96}, {51, 165, 51}, {33, 134, 255}};
// Behind the score digits; the right-hand panel's display wells are this red.
constexpr Rgb kScoreRed{255, 0, 0};

// Outlines and deep shadow: a blue-black that reads on the white playfield.
constexpr Rgb kInk{22, 24, 38};
constexpr Rgb kInkSoft{52, 56, 78};

// Gunmetal of the side panels and the hero's hull.
constexpr Rgb kSteel0{34, 40, 54};
constexpr Rgb kSteel1{54, 62, 80};
constexpr Rgb kSteel2{78, 88, 110};
constexpr Rgb kSteel3{110, 122, 146};
constexpr Rgb kSteel4{146, 158, 182};
constexpr Rgb kSteel5{196, 206, 224};

// The hero: olive drab with a sand-coloured belly light.
constexpr Rgb kOlive0{40, 54, 30};
constexpr Rgb kOlive1{66, 86, 44};
constexpr Rgb kOlive2{96, 120, 60};
constexpr Rgb kOlive3{132, 154, 84};
constexpr Rgb kOlive4{176, 194, 118};

// Enemy livery: oxblood with rust highlights.
constexpr Rgb kBlood0{60, 16, 24};
constexpr Rgb kBlood1{104, 28, 36};
constexpr Rgb kBlood2{150, 44, 44};
constexpr Rgb kBlood3{196, 74, 58};
constexpr Rgb kBlood4{232, 128, 92};

// Canopies and lights.
constexpr Rgb kGlass0{24, 70, 110};
constexpr Rgb kGlass1{52, 128, 180};
constexpr Rgb kGlass2{120, 200, 236};
constexpr Rgb kGlass3{220, 246, 255};

// Fire, tracers, glow.
constexpr Rgb kFire0{150, 30, 10};
constexpr Rgb kFire1{230, 80, 20};
constexpr Rgb kFire2{255, 150, 30};
constexpr Rgb kFire3{255, 214, 70};
constexpr Rgb kFire4{255, 248, 200};

// Sky and cloud.
constexpr Rgb kSky0{20, 34, 80};
constexpr Rgb kSky1{34, 62, 128};
constexpr Rgb kSky2{58, 98, 170};
constexpr Rgb kSky3{96, 142, 206};
constexpr Rgb kCloudRim{120, 140, 176};
constexpr Rgb kCloudShade{196, 210, 232};
constexpr Rgb kCloudMid{226, 234, 246};
constexpr Rgb kCloudLight{246, 250, 255};

// Energy: the shield and the alien ring lights.
constexpr Rgb kEnergy0{20, 90, 160};
constexpr Rgb kEnergy1{60, 180, 230};
constexpr Rgb kEnergy2{150, 236, 255};
constexpr Rgb kEnergy3{236, 255, 255};

constexpr Rgb kLime{140, 230, 90};
constexpr Rgb kLimeMid{80, 170, 70};
constexpr Rgb kLimeDark{40, 110, 40};
constexpr Rgb kHeart0{120, 10, 40};
constexpr Rgb kHeart1{220, 40, 70};
constexpr Rgb kHeart2{255, 140, 160};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kDigitFace{255, 240, 214};
constexpr Rgb kDigitShadow{110, 0, 0};
constexpr Rgb kWellRim{90, 0, 8};
