#pragma once
// The playfield: the screen columns between the two panels of the background picture.
// It is cleared and copied to the screen every frame; render engines cut their drawing to
// it and movement engines remove sprites that leave it.

constexpr int kPlayfieldLeft = 64; // first column of the playfield
constexpr int kPlayfieldEnd = 256; // first column right of the playfield
constexpr int kPlayfieldWidth = kPlayfieldEnd - kPlayfieldLeft;
constexpr int kPlayfieldHeight = 240; // the whole height of the screen
