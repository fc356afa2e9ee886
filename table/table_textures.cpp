// Owner of the texture numbers the dialog build loads.
#include "table/table_textures.h"

#include <string>

#include "engine/textures.h"
#include "platform/paths.h"

// Keeps one global number per picture and fills or clears them as a set. loadDialogTextures hands
// each number by reference to load, which puts the picture folder in front of the file name and
// asks the engine's texture cache for it. clearDialogTextures sets the same globals back to 0, so
// a new picture needs an entry in both.
int32_t texSkipMarker = 0;
int32_t texTurnMarker = 0;
int32_t texDrawMarker = 0;
int32_t texKnockMarker = 0;
int32_t texPassMarker = 0;
LArray<int32_t, 1, 2> texRoundIcons{};
LArray<int32_t, 1, 12> texSuitIcons{};
int32_t texDoppelkopfMark = 0;
int32_t texFoxMark = 0;
int32_t texKarlchenMark = 0;
int32_t texToutMark = 0;
int32_t texSuitIcon0 = 0;
LArray<int32_t, 1, 4> texJassModes{};
LArray<int32_t, 1, 8> texNamePlates{};
LArray<int32_t, 5, 8> texSoloPlates{};
LArray<int32_t, 1, 3> texCreditsLogos{};
int32_t texStartBackground = 0;
int32_t texTablePreview = 0;
int32_t texRoomPreview = 0;
int32_t texCardBackPreview = 0;

namespace {

void load(int32_t& number, const std::string& name) {
  loadTextureCached(number, programPath("\\data\\bilder\\" + name), false, -1);
}

}  // namespace

void loadDialogTextures() {
  load(texSkipMarker, "aussetz.jpg");
  load(texTurnMarker, "dran.jpg");
  load(texDrawMarker, "ziehen.jpg");
  for (int k = 1; k <= 2; k++) load(texRoundIcons[k], "r" + std::to_string(k) + ".jpg");
  load(texKnockMarker, "mk_klopf.jpg");
  load(texPassMarker, "mk_pass.jpg");
  load(texDoppelkopfMark, "mk_doko.jpg");
  load(texFoxMark, "mk_fuchs.jpg");
  load(texKarlchenMark, "mk_karl.jpg");
  load(texToutMark, "mk_tout.jpg");
  load(texSuitIcon0, "mk_licht.jpg");
  for (int k = 1; k <= 4; k++) load(texJassModes[k], "jm_" + std::to_string(k) + ".jpg");
  for (int k = 1; k <= 8; k++) load(texNamePlates[k], "pl_" + std::to_string(k) + ".jpg");
  for (int k = 5; k <= 8; k++) load(texSoloPlates[k], "pl_s" + std::to_string(k) + ".jpg");
  // The running number follows a fixed "f1", so slot 10 loads "f110.jpg" and slot 12 "f112.jpg".
  // Slots 1 to 9 are left as they are.
  for (int k = 10; k <= 12; k++) load(texSuitIcons[k], "f1" + std::to_string(k) + ".jpg");
  load(texCreditsLogos[1], "logo1.jpg");
  load(texCreditsLogos[2], "logo2.jpg");
  load(texCreditsLogos[3], "logo3.bmp");
  load(texStartBackground, "back.bmp");
  load(texTablePreview, "hl_tische.bmp");
  load(texRoomPreview, "hl_raeume.bmp");
  load(texCardBackPreview, "hl_karten.bmp");
}

// Only the numbers are set to 0 here; no call is made to release a texture.
void clearDialogTextures() {
  // Pointers let one loop write to the separate globals. A new single number has to be added to
  // this list by hand.
  for (int32_t* n : {&texSkipMarker, &texTurnMarker, &texDrawMarker, &texKnockMarker, &texPassMarker,
                     &texDoppelkopfMark, &texFoxMark, &texKarlchenMark, &texToutMark, &texSuitIcon0,
                     &texStartBackground, &texTablePreview, &texRoomPreview, &texCardBackPreview})
    *n = 0;
  for (int32_t& n : texRoundIcons) n = 0;
  for (int32_t& n : texJassModes) n = 0;
  for (int32_t& n : texNamePlates) n = 0;
  for (int32_t& n : texSoloPlates) n = 0;
  for (int32_t& n : texSuitIcons) n = 0;
  for (int32_t& n : texCreditsLogos) n = 0;
}
