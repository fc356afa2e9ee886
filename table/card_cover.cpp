// What lies over a resting card's index corner (see card_cover.h).
//
// [SECTION] outlines
// [SECTION] chips
// [SECTION] text plates
// [SECTION] index corners
#include "table/card_cover.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "core/program_state.h"
#include "engine/gl_context.h"
#include "table/chip_drawing.h"
#include "table/chip_frame.h"
#include "table/chips.h"
#include "table/draw_stacks.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_pictures.h"

namespace card_cover {

// [SECTION] outlines

namespace {
double cross(TPoint o, TPoint a, TPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

TOutline hull(std::vector<TPoint> points) {
  std::sort(points.begin(), points.end(), [](TPoint a, TPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  TOutline h(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); i++) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], points[i]) <= 0) k--;
    h[k++] = points[i];
  }
  for (size_t i = points.size() - 1, t = k + 1; i > 0; i--) {
    while (k >= t && cross(h[k - 2], h[k - 1], points[i - 1]) <= 0) k--;
    h[k++] = points[i - 1];
  }
  h.resize(k - 1);
  return h;
}

bool inside(const TOutline& outline, TPoint p) {
  if (outline.size() < 3) return false;
  bool left = false, right = false;
  for (size_t i = 0; i < outline.size(); i++) {
    const double c = cross(outline[i], outline[(i + 1) % outline.size()], p);
    left = left || c > 0;
    right = right || c < 0;
  }
  return !(left && right);
}

namespace {
// The outline lies wholly on the far side of one of its own edges from every point of `b`.
bool partedByAnEdgeOf(const TOutline& a, const TOutline& b) {
  const TOutline h = hull(a);
  for (size_t i = 0; i < h.size(); i++) {
    const TPoint p = h[i], q = h[(i + 1) % h.size()];
    // The hull runs counter-clockwise in these coordinates: its inside lies left of each edge.
    if (std::all_of(b.begin(), b.end(), [&](TPoint r) { return cross(p, q, r) <= 0; })) return true;
  }
  return false;
}
}  // namespace

bool overlap(const TOutline& a, const TOutline& b) {
  if (a.size() < 3 || b.size() < 3) return false;
  return !partedByAnEdgeOf(a, b) && !partedByAnEdgeOf(b, a);
}

// [SECTION] chips

namespace {

constexpr int kRimPoints = 16;

// The rim of a chip lying at `onTable`, at its foot (lift 0) and at its face.
void addRim(const TChipRecord& c, const TChipPose& onTable, std::vector<TPoint>& points) {
  float radius = 0, thickness = 0;
  chipSize(c, radius, thickness);
  const TMatrix16 m = chipPoseMatrix(onTable, 0);
  for (int k = 0; k < kRimPoints; k++) {
    const double a = 2 * M_PI * k / kRimPoints;
    for (double z : {0.0, double(thickness)})
      points.push_back(card_window::windowPoint(m, radius * std::cos(a), radius * std::sin(a), z));
  }
}

// The resting chip in slot k of the row as the drawing places it (a marker over a gap takes
// the gap's place).
TChipPose restingPlace(int32_t stack, int type, int32_t k) {
  const TChipRow& row = chipStacks[stack].rows[type];
  TChipPose pose = row.find(k)->pose;
  if (type == 6 && k == 1 && row.find(0) && row.find(0)->state == chipPlaceholder) pose = row.find(0)->pose;
  return chipSlotOnTable(stack, type, k, pose);
}

void addStackOutlines(int32_t stack, std::vector<TChipOutline>& out) {
  const bool onlyMarkers = stack >= 2 && stack <= 6;
  for (int t = onlyMarkers ? chipTypeCount - 1 : 0; t < chipTypeCount; t++) {
    const TChipRow& row = chipStacks[stack].rows[t];
    // Each pile from its lowest to its highest resting chip; each marker by itself.
    std::vector<TPoint> points[3];
    for (int32_t k = 0; k < row.count; k++) {
      const TChipRecord* c = row.find(k);
      if (!c || c->state != chipResting) continue;
      if (t == chipTypeCount - 1) {
        TChipOutline o{stack, t, 0, c->value, {}};
        std::vector<TPoint> rim;
        addRim(*c, restingPlace(stack, t, k), rim);
        o.outline = hull(std::move(rim));
        out.push_back(std::move(o));
        continue;
      }
      const int32_t pile = chipPileIndex(stack, t, k);
      const TChipRecord* above = row.find(k + 1);
      const bool top = k + 1 >= row.count || !above || above->state != chipResting || chipPileIndex(stack, t, k + 1) != pile;
      if (points[pile].empty() || top) addRim(*c, restingPlace(stack, t, k), points[pile]);
    }
    for (int pile = 0; pile < 3; pile++)
      if (!points[pile].empty()) out.push_back(TChipOutline{stack, t, pile, -1, hull(std::move(points[pile]))});
  }
}

}  // namespace

std::vector<TChipOutline> chipOutlines() {
  std::vector<TChipOutline> out;
  if (!isChipGame()) return out;
  const int32_t seats = std::clamp(int(playerCount), 0, 6);
  addStackOutlines(chipBank, out);
  addStackOutlines(chipPot, out);
  if (gameChipArcTable())
    for (int32_t s = 9; s <= 8 + seats; s++) addStackOutlines(s, out);
  for (int32_t s = 1; s <= seats; s++) addStackOutlines(s, out);
  return out;
}

// [SECTION] text plates

namespace {
std::vector<TDrawnPlate> scenePlates, lastPlates;
// The plates the feedback pass has drawn so far: a plate that keeps off those before it must
// land there as in the scene, or the changed part of a frame misses where it was drawn.
std::vector<TDrawnPlate> feedbackPlates;
constexpr size_t kMostPlates = 256;

GLint renderMode() {
  GLint mode = GL_RENDER;
  if (engineGLReady()) glGetIntegerv(GL_RENDER_MODE, &mode);
  return mode;
}
}  // namespace

bool windowBoxOfRect(float x0, float y0, float x1, float y1, double box[4]) {
  GLdouble modelView[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  int32_t width = 0, height = 0;
  card_window::windowBox(width, height);
  box[0] = box[1] = 1e30, box[2] = box[3] = -1e30;
  for (double x : {double(x0), double(x1)})
    for (double y : {double(y0), double(y1)}) {
      double w[3];
      if (gluProject(x, y, 0, modelView, projection, viewport, &w[0], &w[1], &w[2]) != GL_TRUE) return false;
      box[0] = std::min(box[0], w[0]), box[2] = std::max(box[2], w[0]);
      box[1] = std::min(box[1], height - w[1]), box[3] = std::max(box[3], height - w[1]);
    }
  return true;
}

void noteDrawnPlate(std::string_view kind, int32_t seat, std::string_view text, float x0, float y0, float x1, float y1) {
  if (!engineGLReady() || drawPass == 4) return;
  const GLint mode = renderMode();
  if (mode == GL_SELECT) return;  // a pick draws nothing to see
  std::vector<TDrawnPlate>& plates = mode == GL_FEEDBACK ? feedbackPlates : scenePlates;
  if (plates.size() >= kMostPlates) return;
  TDrawnPlate p{std::string(kind), seat, std::string(text), 0, 0, 0, 0};
  double box[4];
  if (!windowBoxOfRect(x0, y0, x1, y1, box)) return;
  p.x0 = box[0], p.y0 = box[1], p.x1 = box[2], p.y1 = box[3];
  plates.push_back(std::move(p));
}

void beginScenePlates() { scenePlates.clear(); }
const std::vector<TDrawnPlate>& scenePlatesSoFar() { return renderMode() == GL_FEEDBACK ? feedbackPlates : scenePlates; }
void beginFeedbackPlates() { feedbackPlates.clear(); }
void endScenePlates() { lastPlates = scenePlates; }
const std::vector<TDrawnPlate>& drawnPlates() { return lastPlates; }
void clearDrawnPlates() {
  scenePlates.clear();
  lastPlates.clear();
}

// [SECTION] index corners

namespace {

bool restingCard(int32_t stack, int32_t index) {
  const TSpieler& s = sp[stack];
  if (index < 1 || index > stackUsed(s) || s.gliding) return false;
  const TCardSlot& slot = s.slots[index];
  return !slot.moving && slot.card.t >= 1 && slot.card.t <= 99;
}

// The request of the main scene's walk for the card.
TDrawRequest mainSceneRequest(int32_t stack, int32_t index) {
  const int32_t pass = drawPass;
  drawPass = 0;
  const TDrawRequest r = cardDrawRequest(stack, index, 2);
  drawPass = pass;
  return r;
}

bool drawn(int32_t stack, int32_t index) {
  if (!restingCard(stack, index)) return false;
  const TDrawRequest r = mainSceneRequest(stack, index);
  return r.front || r.back;
}

double signedArea(const card_window::TQuad& q) {
  double a = 0;
  for (int i = 0; i < 4; i++) a += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
  return a / 2;
}

// A later card of the same stack, or any card of another drawn stack, over the point; the
// stock's pile as one block from its lowest card to its top.
std::string cardOver(int32_t stack, int32_t index, TPoint p) {
  const bool reversed = drawsStackReversed(stack, 2);
  for (int32_t s = 1; s <= 16; s++) {
    if (s == 14) continue;  // never drawn: a copy of the trick's last card
    const int32_t count = stackUsed(sp[s]);
    if (s == 11 && s != stack && count > 0) {
      std::vector<TPoint> block;
      for (int32_t j : {1, count})
        if (drawn(s, j))
          for (const TPoint& c : card_window::cardQuad(s, j)) block.push_back(c);
      if (inside(hull(block), p)) return "card 11 " + std::to_string(count);
      continue;
    }
    for (int32_t j = 1; j <= count; j++) {
      if (s == stack && (j == index || (reversed ? j > index : j < index))) continue;
      if (!drawn(s, j)) continue;
      const card_window::TQuad q = card_window::cardQuad(s, j);
      if (inside(TOutline(q.begin(), q.end()), p)) return "card " + std::to_string(s) + " " + std::to_string(j);
    }
  }
  return {};
}

std::string coverAt(int32_t stack, int32_t index, TPoint p, const std::vector<TChipOutline>& chips, bool withPlates) {
  int32_t width = 0, height = 0;
  card_window::windowBox(width, height);
  if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) return "window";
  if (std::string card = cardOver(stack, index, p); !card.empty()) return card;
  for (const TChipOutline& c : chips)
    if (inside(c.outline, p)) return (c.markerKind >= 0 ? "marker " : "chips ") + std::to_string(c.stack);
  if (withPlates)
    for (const TDrawnPlate& plate : drawnPlates())
      if (p.x >= plate.x0 && p.x <= plate.x1 && p.y >= plate.y0 && p.y <= plate.y1) return "plate " + plate.text;
  return {};
}

}  // namespace

std::vector<TPoint> indexCornerPoints(int32_t stack, int32_t index, bool bottomRight) {
  std::vector<TPoint> points;
  // The rank and the suit below it fill this box of the card's pictures.
  for (double u : {0.07, 0.11, 0.15})
    for (double v : {0.79, 0.86, 0.93})
      points.push_back(card_window::cardPoint(stack, index, bottomRight ? 1 - u : u, bottomRight ? 1 - v : v));
  return points;
}

bool faceShows(int32_t stack, int32_t index) {
  if (!restingCard(stack, index)) return false;
  const TDrawRequest r = mainSceneRequest(stack, index);
  if (!r.front || (r.frontTexture != 0 && r.frontTexture == plainCardTexture)) return false;
  // Seen from the front, the face's corners run one way round in the window; its back the
  // other (and the face is culled).
  return signedArea(card_window::cardQuad(stack, index)) < 0;
}

std::string indexCornerCover(int32_t stack, int32_t index, bool withPlates) {
  if (!faceShows(stack, index)) return "face down";
  const std::vector<TChipOutline> chips = chipOutlines();
  std::string first;
  for (bool bottomRight : {false, true}) {
    std::string cover;
    for (const TPoint& p : indexCornerPoints(stack, index, bottomRight)) {
      cover = coverAt(stack, index, p, chips, withPlates);
      if (!cover.empty()) break;
    }
    if (cover.empty()) return {};
    if (first.empty()) first = cover;
  }
  return first;
}

}  // namespace card_cover
