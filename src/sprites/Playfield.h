#pragma once
// The playfield: the screen columns between the two panels of the background picture.
// Render engines cut their drawing to it; movement engines remove sprites that leave it.

constexpr int kPlayfieldLeft = 64; // first column of the playfield
constexpr int kPlayfieldEnd = 256; // first column right of the playfield
