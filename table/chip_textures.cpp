// The chip pictures of the current currency, loaded through the engine's texture cache.
#include "table/chip_textures.h"

#include <filesystem>
#include <string>

#include "core/cg.h"
#include "engine/engine_services.h"
#include "engine/gl_context.h"
#include "engine/textures.h"
#include "platform/paths.h"
#include "table/chips.h"
#include "table/table_pictures.h"

int32_t chipFaceTexture = 0;
int32_t chipFaceTextureAlt = -1;
int32_t chipEdgeTexture = 0;

namespace {

struct TChipSet {
  int32_t face = 0, alt = 0, edge = 0;
  bool loaded = false;
};
TChipSet standardSet, euroSet;
int32_t chosenFor = -1;  // 1 the Euro set, 0 the standard set

std::string chipPicture(const std::string& name) { return programPath(cardLevelFolder() + "\\" + name); }

// Loads a set once a GL context can take it; false while none can.
bool loadSet(TChipSet& set, bool euro) {
  if (set.loaded) return true;
  if (!engineGLReady()) return false;
  set.loaded = true;
  // Without the pictures the chips are drawn in their plain colours.
  if (!std::filesystem::exists(chipPicture(euro ? "_echips.jpg" : "chips.jpg"))) {
    trace("chips: no chip pictures in " + cardLevelFolder() + "; plain colours");
    return true;
  }
  if (euro) {
    loadTextureCached(set.face, chipPicture("_echips.jpg"), true, -1);
    loadTextureCached(set.edge, chipPicture("_echipk.jpg"), true, -1);
    set.alt = set.face;
  } else {
    loadTextureCached(set.face, chipPicture("chips.jpg"), true, -1);
    loadTextureCached(set.edge, chipPicture("chipk.jpg"), true, -1);
    loadTextureCached(set.alt, chipPicture("chips_.jpg"), true, -1);
  }
  return true;
}

}  // namespace

void pk_loadchips() {
  if (!isChipGame()) return;
  const bool euro = centMoneyMode();
  TChipSet& set = euro ? euroSet : standardSet;
  // Without a context (a game resumed before its window) the next drawing loads the set.
  const bool loaded = loadSet(set, euro);
  chipFaceTexture = set.face;
  chipFaceTextureAlt = loaded ? set.alt : -1;
  chipEdgeTexture = set.edge;
  chosenFor = loaded ? (euro ? 1 : 0) : -1;
}

void pk_loadchips2() {
  if (!isChipGame()) return;
  loadSet(euroSet, true);
  loadSet(standardSet, false);
}

namespace {
// A face picture and its rim picture; a missing rim takes the face's.
TChipFaceStrip stripOf(int32_t face, int32_t edge) {
  TChipFaceStrip s;
  s.texture = face > 0 ? uint32_t(face) : 0;
  s.edge = edge > 0 ? uint32_t(edge) : s.texture;
  return s;
}
}  // namespace

TChipFaceStrip standardChipStrip() {
  loadSet(standardSet, false);
  return stripOf(standardSet.face, standardSet.edge);
}

TChipFaceStrip chipFaceStrip(bool tagged) {
  if (chosenFor != (centMoneyMode() ? 1 : 0)) pk_loadchips();
  return stripOf(tagged && chipFaceTextureAlt > 0 ? chipFaceTextureAlt : chipFaceTexture, chipEdgeTexture);
}

const float* chipFallbackColour(int32_t row) {
  static const float colours[chipFaceRows][3] = {{0.92f, 0.91f, 0.87f}, {0.77f, 0.14f, 0.14f}, {0.16f, 0.55f, 0.27f},
                                                 {0.14f, 0.27f, 0.7f},  {0.12f, 0.12f, 0.13f}, {0.96f, 0.96f, 0.94f},
                                                 {0.27f, 0.47f, 0.86f}, {0.92f, 0.78f, 0.24f}};
  return colours[row >= 0 && row < chipFaceRows ? row : 0];
}
