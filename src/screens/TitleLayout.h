#pragma once
// Where the title picture has its words, so that the game can write them again for the
// player's own controls: the start sign (large, warm) and two lines of hints (small, white),
// each with a dark rim and a drop shadow. The art generator draws the title by these, and
// draws its foot without them for the game to write on.
namespace titlelayout {

constexpr int kFootTop = 186; // the rows from here down are the foot picture
constexpr int kStartSignY = 188;
constexpr int kStartSignScale = 2;
constexpr int kFirstHintY = 211;
constexpr int kSecondHintY = 223;

} // namespace titlelayout
