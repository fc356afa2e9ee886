// The chips on the card table: stacks, flying chips, money labels and the seat markers of
// the chip games, drawn into the table's passes.
#include "table/chip_drawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/dialog_numbers.h"
#include "engine/elements.h"
#include "engine/engine_options.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/gl_immediate.h"
#include "engine/screen_mode.h"
#include "engine/text_width.h"
#include "engine/textures.h"
#include "platform/window.h"
#include "table/camera.h"
#include "table/chip_cull.h"
#include "table/chip_frame.h"
#include "table/chip_mesh.h"
#include "table/chip_textures.h"
#include "table/chips.h"
#include "table/player_panels.h"
#include "core/program_state.h"
#include "table/seat_cursor.h"
#include "table/seat_plates.h"
#include "table/shadows.h"
#include "table/table_core_hooks.h"
#include "table/table_game_hooks.h"
#include "table/table_look.h"

namespace {

constexpr float poseUnitLength = 502;
constexpr float pi = 3.14159265f;

int32_t seatsInUse() { return std::clamp(int(playerCount), 0, 6); }
float chipScale() { return envParam.chipScale > 0 ? envParam.chipScale : 1.0f; }

int32_t rimSegments(int32_t pass) {
  static const int32_t main[5] = {8, 12, 22, 30, 40}, mirror[5] = {7, 11, 18, 26, 32},
                       mirrorFewer[5] = {7, 10, 14, 18, 24}, mirrorPlain[5] = {6, 8, 10, 12, 16};
  const int32_t d = std::clamp(appopt.detailLevel, 1, 5) - 1;
  if (pass != 4) return main[d];
  return plainChips ? mirrorPlain[d] : fewerChips ? mirrorFewer[d] : mirror[d];
}

// The chip's face turns to the light when a step along its axis takes it nearer.
bool chipFacesLight(const double* mv) {
  double up[16], down[16];
  std::copy(mv, mv + 16, up);
  std::copy(mv, mv + 16, down);
  for (int i = 0; i < 3; i++) {
    up[12 + i] += 0.1 * mv[8 + i];
    down[12 + i] -= 0.1 * mv[8 + i];
  }
  return lightDistanceSq(up) < lightDistanceSq(down);
}

struct TChipLook {
  float radius, thickness;
  int32_t row;  // the face row of the chip picture
  float level;  // colour level
  float alpha;
};

TChipLook chipLook(const TChipRecord& c, float height, int32_t pass) {
  TChipLook l{};
  const bool marker = c.chipType == 6;
  chipSize(c, l.radius, l.thickness);
  l.row = marker ? 5 + std::clamp<int32_t>(c.value, 0, 2) : chipOrdinal(c.chipType) - 1;
  const float light = envParam.grayLevel > 0 ? 14.0f / float(envParam.grayLevel) + 0.7f : 1.0f;
  const float b = marker || centMoneyMode() ? c.brightness : 1 - 0.3f * (1 - c.brightness);
  l.level = std::min(1.0f, b * light) * (marker ? 0.95f : 1.0f);
  l.alpha = 1;
  if (pass == 4) {
    const float depth = std::max(1, envParam.reflectionOff) * 2.4f;
    l.alpha = std::clamp(1 - height / poseUnitLength / depth, 0.0f, 1.0f) * float(envParam.reflection) / 99.0f;
  }
  return l;
}

// One chip to draw: its place, look, the rim's reach below it (a column shows the side of the
// chips skipped under it), whether its face shows (nothing rests on it) and its look name.
struct TChipDraw {
  TChipPose at;
  TChipLook look;
  float column;
  bool face, tagged;
  int32_t name;
};
std::vector<TChipDraw> batch;

void addChip(const TChipRecord& c, const TChipPose& at, int32_t pass, float columnChips, bool face, int32_t name) {
  const TChipLook look = chipLook(c, at.h, pass);
  if (look.alpha <= 0) return;
  batch.push_back(TChipDraw{at, look, columnChips * look.thickness, face, c.tag == 1, name});
}

void placeChip(const TChipPose& p) {
  glTranslatef(p.x / poseUnitLength, p.y / poseUnitLength, p.h / poseUnitLength);
  glRotatef(p.a1, 1, 0, 0);
  glRotatef(p.a2, 0, 1, 0);
  glRotatef(p.a3, 0, 0, 1);
}

void usePicture(uint32_t texture) {
  if (texture) {
    glEnable(GL_TEXTURE_2D);
    bindPicture(texture);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
}

void chipColour(const TChipLook& l, bool picture, float shade) {
  if (picture) {
    immColor4f(shade * l.level, shade * l.level, shade * l.level, l.alpha);
  } else {
    const float* c = chipFallbackColour(l.row);
    immColor4f(shade * c[0] * l.level, shade * c[1] * l.level, shade * c[2] * l.level, l.alpha);
  }
}

// The chip's own frame: its face at z = 1, its radius 1.
void placeChipFrame(const TChipDraw& d) {
  placeChip(d.at);
  glScalef(d.look.radius, d.look.radius, d.look.thickness);
}

// Leaves out the gathered chips that lie wholly outside the pass's scissor box.
void cullBatch() {
  const TChipCull cull = chipCullOfPass();
  if (!cull.on) return;
  std::erase_if(batch, [&cull](const TChipDraw& d) {
    if (!(d.look.thickness > 0)) return false;
    glPushMatrix();
    placeChipFrame(d);
    const bool outside = chipOutside(cull, -d.column / d.look.thickness);
    glPopMatrix();
    return outside;
  });
}

// The gathered chips with the faces' pictures bound once each, then the rims' picture once.
void drawBatch(int32_t pass, const TChipFaceStrip& plain, const TChipFaceStrip& variant) {
  const int32_t segments = rimSegments(pass);
  const bool oneFace = plain.texture == variant.texture;
  cullBatch();
  for (int round = 0; round < (oneFace ? 1 : 2); round++) {
    const uint32_t picture = round == 0 ? plain.texture : variant.texture;
    usePicture(picture);
    for (const TChipDraw& d : batch) {
      if (!d.face || (!oneFace && d.tagged != (round == 1))) continue;
      chipColour(d.look, picture != 0, 1);
      loadLookName(d.name);
      glPushMatrix();
      placeChipFrame(d);
      callChipFace(d.look.row, segments);
      glPopMatrix();
    }
  }
  usePicture(plain.edge);
  const float shade = plain.edge != plain.texture ? 0.8f : 1.0f;
  for (const TChipDraw& d : batch) {
    chipColour(d.look, plain.edge != 0, shade);
    loadLookName(d.name);
    glPushMatrix();
    placeChip(d.at);
    glTranslatef(0, 0, -d.column);
    glScalef(d.look.radius, d.look.radius, d.look.thickness + d.column);
    callChipRim(d.look.row, segments);
    glPopMatrix();
  }
  batch.clear();
}

// The shadow volumes of the gathered chips: each chip's top rim swept away from the light,
// counted into the stencil as the cards' volumes are.
void drawShadowBatch() {
  const int32_t segments = std::min(rimSegments(2), 36);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  // The feedback takes every wall whichever way it faces: the frame culls by its own winding.
  if (notePicturesInFeedback) glDisable(GL_CULL_FACE);
  immColor4f(1, 1, 1, 1);
  for (const TChipDraw& d : batch) {
    glPushMatrix();
    placeChipFrame(d);
    double mv[16], dir[3];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    if (shadowLightDirection(mv, dir)) {
      // The volume reaches a few scene units, past the table under the highest flight; the
      // light's full length would fill half the window per chip for nothing.
      const double dx = 20 - mv[12], dy = 20 - mv[13], dz = 40 - mv[14];
      const double reach = 3 / (10 * std::sqrt(dx * dx + dy * dy + dz * dz));
      for (double& d : dir) d *= reach;
      glCullFace(shadowCullsFrontFaces(chipFacesLight(mv), stencilActive) ? GL_FRONT : GL_BACK);
      immBegin(GL_QUAD_STRIP);
      for (int32_t k = segments; k >= 0; k--) {
        const float a = 2 * pi * float(k) / float(segments), x = std::cos(a), y = std::sin(a);
        immVertex3f(x, y, 1);
        immVertex3d(x + dir[0], y + dir[1], 1 + dir[2]);
      }
      immEnd();
    }
    glPopMatrix();
  }
  batch.clear();
}

struct TDrawRules {
  int32_t pass;
  bool column;       // a pile as its top chip with a rim reaching down
  bool mirrorFewer;  // the reflection's every third chip
};

TDrawRules drawRules(int32_t pass, int32_t stack) {
  TDrawRules r{pass, false, false};
  const int32_t detail = appopt.detailLevel;
  const bool low = detail <= 2 || (plainChips && (detail > 3 || stack == chipBank));
  if ((pass == 0 || pass == 3) && low) r.column = true;
  // A pile's volume is its top chip's: the volumes of the chips under it lie inside it and
  // darken nothing more.
  if (pass == 2) r.column = true;
  if (pass == 4 && fewerChips) r.mirrorFewer = true;
  return r;
}

bool restingAbove(const TChipRow& row, int32_t slot, int32_t stack, int type) {
  const TChipRecord* above = row.find(slot + 1);
  return slot + 1 < row.count && above && above->state == chipResting &&
         chipPileIndex(stack, type, slot + 1) == chipPileIndex(stack, type, slot);
}

void gatherStack(int32_t stack, int32_t pass) {
  // Computer seats show their money as a label instead; the dealer and blind markers lying
  // there are no money and show where they lie.
  const bool onlyMarkers = stack >= 2 && stack <= 6;
  const TDrawRules rules = drawRules(pass, stack);
  const int32_t pileSize = stack == chipBank || stack == chipPot ? 33 : 66;
  for (int t = chipTypeCount - 1; t >= (onlyMarkers ? chipTypeCount - 1 : 0); t--) {
    const TChipRow& row = chipStacks[stack].rows[t];
    for (int32_t k = 0; k < row.count; k++) {
      const TChipRecord* c = row.find(k);
      if (!c || c->state != chipResting) continue;
      TChipPose pose = c->pose;
      // A marker above a gap takes the gap's place.
      if (t == 6 && k == 1 && row.find(0) && row.find(0)->state == chipPlaceholder) pose = row.find(0)->pose;
      const bool top = !restingAbove(row, k, stack, t);
      const int32_t inPile = k - chipPileIndex(stack, t, k) * pileSize;
      float column = 0;
      if (rules.column) {
        if (!top) continue;
        column = float(inPile);
      } else if (rules.mirrorFewer) {
        if (!top && inPile % 3 != 0) continue;
        if (stack != chipBank && inPile > 25) continue;
        column = float(std::min(inPile, 2));
      }
      const int32_t name = t == chipTypeCount - 1 ? kLookMarker + c->value : kLookChip + stack;
      addChip(*c, chipSlotOnTable(stack, t, k, pose), pass, column, top, name);
    }
  }
}

// The place a flying chip has reached: eased between its slots, lifted on an arc.
TChipPose flightPose(const TChipMove& m, const TChipRecord& c) {
  const float p = std::min(m.progress, 1.0f);
  const TChipPose from = chipSlotOnTable(m.fromStack, m.fromType, m.fromSlot, c.pose);
  const TChipPose to = chipSlotOnTable(m.toStack, m.toType, m.toSlot, chipSlotPose(m.toStack, m.toType, m.toSlot, c.value));
  TChipPose w{};
  w.x = (1 - p) * from.x + p * to.x;
  w.y = (1 - p) * from.y + p * to.y;
  w.h = (1 - p) * from.h + p * to.h + 400 * p * (1 - p);
  w.h += p < 0.2f ? 150 * std::sin(2.5f * pi * p) : p > 0.8f ? 150 * std::sin(2.5f * pi * (1 - p)) : 150;
  w.a3 = (1 - p) * from.a3 + p * to.a3;
  if (m.fromType == 6) w.a2 -= 360 * p;
  return w;
}

void gatherFlyingChips(int32_t pass) {
  for (int i = 0; i < chipAnimation.moveCount(); i++) {
    const TChipMove& m = chipAnimation.move(i);
    const TChipRecord* c = chipStacks[m.fromStack].rows[m.fromType].find(m.fromSlot);
    if (!c) continue;
    addChip(*c, flightPose(m, *c), pass, 0, true, kLookChip);
  }
}

void setChipGl(bool mirror) {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT |
               GL_POLYGON_BIT | GL_LIGHTING_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
  if (mirror) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glCullFace(GL_FRONT);
  } else {
    glCullFace(GL_BACK);
  }
}

// [SECTION] markers and labels

void updateMarkers() {
  if (dlgIPanel == 0) return;
  const int32_t plate = chipSeatAtCursor(), cursor = seatAtCursor(false);
  for (int32_t s = 1; s <= seatsInUse(); s++) {
    if (elActionButtons[8 + s]) setElementVisible(dlgIPanel, elActionButtons[8 + s], s == plate ? 1 : 0);
    if (elActionButtons[14 + s]) setElementVisible(dlgIPanel, elActionButtons[14 + s], s == cursor ? 1 : 0);
  }
}

// The bubble of a stack's label starts left of and behind its base, and faces the viewer
// there: the anchor's place in the eye's frame without the table's turn, so that the text
// stands upright and reads in every view (lying on the table it was seen edge-on).
void placeLabel(int32_t stack) {
  TChipPose p{-90, -175, 0, 0, 0, 0};
  if (stack >= 1 && stack <= 6) p.x -= 60, p.y -= 10;
  if (stack == 1 && chipStacks[1].rows[2].count > 66) p.x += 55;
  const TMatrix16 anchor = chipPoseMatrix(chipOnTable(stack, chipStacks[stack].basePose, p), 0);
  TMatrix16 m = identityMatrix();
  for (int i = 12; i < 15; i++) m[size_t(i)] = anchor[size_t(i)];
  glLoadMatrixd(m.data());
  // As large in the window at the back of the table as at the user's stack in the side view.
  const float grow = float(std::max(1.0, -m[14] / 3.1));
  glScalef(grow, grow, grow);
  glRotatef(-60, 1, 0, 0);  // the text plate tilts a chip label by 60 degrees
}

void drawLabels() {
  // Without the depth test: a label standing up at its stack would reach into the table top
  // and the chips in front of it.
  auto label = [](int32_t stack, const std::string& text, float alpha) {
    if (text.empty() || alpha <= 0) return;
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    placeLabel(stack);
    loadLookName(kLookMoneyLabel + stack);
    drawSpeechBubble(text, stack, true, alpha);
    glPopAttrib();
    glPopMatrix();
  };
  for (int32_t stack : {1, int(chipPot)}) {
    const int32_t free = stackTypeValue(stack, 5);
    if (free > 0) label(stack, formatMoney(free), 1);
  }
  const float list = standingsFade();
  const int32_t dealer = blackjackDealerSeat();
  for (int32_t s = 2; s <= seatsInUse(); s++) {
    if (!gameChipSeatInGame(s)) continue;
    const float marker = seatMarkerOpacity(s);
    std::string text = "!" + tableCoreHooks.seatNameFit(s);
    if (s != dealer) text += ": " + formatMoney(stackTypeValue(s, 5));
    if (marker > 0 && (elActionButtons[8 + s] == 0 || isElementVisible(dlgIPanel, elActionButtons[8 + s])))
      label(s, text, std::max(marker, list));
    else if (list > 0)
      label(s, "!" + tableCoreHooks.seatNameFit(s), list);
  }
}

}  // namespace

namespace {

// Where the top chip of the stack's first row in use stands, else its base.
TChipPose stackTopPose(int32_t stack) {
  for (int t = 0; t <= 4; t++) {
    const TChipRow& row = chipStacks[stack].rows[t];
    for (int32_t k = row.count - 1; k >= 0; k--)
      if (const TChipRecord* c = row.find(k); c && c->state == chipResting) return chipSlotOnTable(stack, t, k, c->pose);
  }
  return chipOnTable(stack, chipStacks[stack].basePose, TChipPose{});
}

TChipWindowPoints windowPoints;

// The points within the GL viewport, counted from the window's top left.
void noteWindowPoints() {
  windowPoints = TChipWindowPoints{};
  GLint view[4] = {};  // left as is by a call without a current context (the headless tests)
  glGetIntegerv(GL_VIEWPORT, view);
  int32_t width = 0, height = 0;
  winClientSize(width, height);
  const int32_t top = height > 0 ? height - (view[1] + view[3]) : 0;
  auto project = [&](const TChipPose& p) {
    TChipWindowPoint w = chipWindowPoint(p, view[2], view[3]);
    w.x += view[0];
    w.y += top;
    return w;
  };
  for (int32_t s = 1; s <= 16; s++) windowPoints.stacks[s - 1] = project(stackTopPose(s));
  // The markers at rest, by kind: where they lie and on which stack.
  for (int32_t s = 1; s <= 8; s++) {
    const TChipRow& row = chipStacks[s].rows[chipTypeCount - 1];
    for (int32_t k = 0; k < row.count; k++) {
      const TChipRecord* c = row.find(k);
      if (!c || c->state != chipResting || c->value < 0 || c->value > 2) continue;
      TChipPose pose = c->pose;
      if (k == 1 && row.find(0) && row.find(0)->state == chipPlaceholder) pose = row.find(0)->pose;
      windowPoints.markers[size_t(c->value)] = project(chipSlotOnTable(s, chipTypeCount - 1, k, pose));
      windowPoints.markerStacks[size_t(c->value)] = s;
    }
  }
  for (int i = 0; i < chipAnimation.moveCount() && i < int(windowPoints.flying.size()); i++) {
    const TChipMove& m = chipAnimation.move(i);
    if (const TChipRecord* c = chipStacks[m.fromStack].rows[m.fromType].find(m.fromSlot)) {
      windowPoints.flying[size_t(i)] = project(flightPose(m, *c));
      windowPoints.flyingCount = i + 1;
    }
  }
}

}  // namespace

float standingsFade() { return dlgGameList != 0 ? elementOpacity(dlgGameList, 0) : 0.0f; }

float seatMarkerOpacity(int32_t seat) {
  if (seat < 2 || seat > 6) return 1.0f;
  if (cg.gs.tutorialMode && seat == cg.gs.tutorialCardMarks[1]) return 1.0f;
  return elActionButtons[8 + seat] ? elementOpacity(dlgIPanel, elActionButtons[8 + seat]) : 0.0f;
}

float seatHoverOpacity(int32_t seat) {
  if (seat < 1 || seat > 6) return 1.0f;
  return elActionButtons[14 + seat] ? elementOpacity(dlgIPanel, elActionButtons[14 + seat]) : 0.0f;
}

void drawChipStacks(int32_t pass) {
  if (!isChipGame()) return;
  chipsDrawnByWindow = true;
  if (pass == 0 || pass == 7) updateMarkers();
  compactChipStacks();
  if (pass == 7) return;
  checkChipMeshes();
  setChipGl(pass == 4);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadMatrixd(chipFrameMatrix(pass).data());
  gatherStack(chipBank, pass);
  gatherStack(chipPot, pass);
  if (gameChipArcTable())
    for (int32_t s = 9; s <= 8 + seatsInUse(); s++) gatherStack(s, pass);
  for (int32_t s = 1; s <= seatsInUse(); s++) gatherStack(s, pass);
  gatherFlyingChips(pass);
  if (pass == 2) drawShadowBatch();
  else drawBatch(pass, chipFaceStrip(false), chipFaceStrip(true));
  glPopMatrix();
  glPopAttrib();
  if (pass == 0) {
    glPushMatrix();
    noteWindowPoints();
    drawLabels();
    glPopMatrix();
  }
}

const TChipWindowPoints& chipWindowPoints() { return windowPoints; }

void chipSize(const TChipRecord& c, float& radius, float& thickness) {
  const float s = chipScale();
  const bool arc = gameChipArcTable();
  if (c.chipType == 6) {
    radius = (arc ? 0.13f : 0.1f) * s;
    thickness = (arc ? 0.01872f : 0.0144f) * s;
  } else if (centMoneyMode()) {
    static const float scale[5][2] = {{0.728f, 0.759f}, {0.767f, 0.877f}, {0.864f, 0.973f}, {0.942f, 1.082f}, {0.98f, 1.0f}};
    const int32_t o = std::clamp<int32_t>(chipOrdinal(c.chipType), 1, 5);
    radius = 0.09348f * s * scale[o - 1][0];
    thickness = 0.0123f * s * scale[o - 1][1];
  } else {
    radius = 0.084f * s;
    thickness = 0.015f * s;
  }
}

void drawWarmUpChip() {
  const TChipFaceStrip strip = standardChipStrip();
  const TChipDraw chip{TChipPose{}, TChipLook{0.084f, 0.015f, 0, 1, 1}, 0, true, false, kLookChip};
  // The passes as drawChipStacks runs them: the main scene, the mirror, the shadow's colour
  // and the shadow volume.
  for (int32_t pass : {0, 4, 3, 2}) {
    setChipGl(pass == 4);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixd(chipFrameMatrix(pass).data());
    batch.assign(1, chip);
    if (pass == 2) drawShadowBatch();
    else drawBatch(pass, strip, strip);
    batch.clear();
    glPopMatrix();
    glPopAttrib();
  }
}

float pokerCardHighlight(int32_t stack, int32_t index) {
  const int32_t b = seatAtCursor(true);
  if (b <= 0 || b > seatsInUse() || seatHoverOpacity(stack) <= 0) return 0;
  if (!(b == 1 || gameIsSeatHandOpen(b)) || standingsFade() > 0 || screenMode == 2) return 0;
  int32_t inHand = 0;
  for (int32_t s = 1; s <= seatsInUse(); s++) inHand += chipSeat(s).state == 1;
  if (inHand <= 1) return 0;
  const TChipSeat& seat = chipSeat(b);
  int32_t flag = 0;
  if (stack == b && index >= 1 && index <= 2) flag = index;
  else if (stack == 12 && index >= 1 && index <= 5) flag = index + 2;
  return flag != 0 && seat.bestCards[flag] != 0 ? seatHoverOpacity(b) : 0.0f;
}
