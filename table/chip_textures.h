// The chip pictures: faces (five chips, then the three marker pieces, a square row each), the
// variant faces and the rims; the Euro coins in cent mode.
#pragma once

#include <cstdint>

constexpr int chipFaceRows = 8;

// The pictures in use; chipFaceTextureAlt is -1 until a set is loaded.
extern int32_t chipFaceTexture;
extern int32_t chipFaceTextureAlt;
extern int32_t chipEdgeTexture;

// Chooses the chip pictures for the current chip game's currency, loading its set once.
void pk_loadchips();
// Loads both sets into the texture cache (once each).
void pk_loadchips2();

struct TChipFaceStrip {
  uint32_t texture = 0;  // 0: no picture, the chips are drawn in their colours
  uint32_t edge = 0;
};
// The face and rim pictures of a chip; tagged chips take the variant when one is loaded.
TChipFaceStrip chipFaceStrip(bool tagged);
// The standard set's face and rim pictures, loaded once, whatever the game (the warm-up's).
TChipFaceStrip standardChipStrip();
// The plain colour of face row 0..7 while no picture is loaded.
const float* chipFallbackColour(int32_t row);
