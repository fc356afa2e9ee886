// The GL feedback of the table's moving layers and the pictures they bind, taken without
// drawing, to tell whether two frames look alike.
#include "table/moving_layers.h"

#include <GL/gl.h>

#include <algorithm>

#include "engine/gl_immediate.h"
#include "engine/textures.h"
#include "table/camera.h"
#include "table/card_cover.h"
#include "table/card_cull.h"
#include "table/chip_drawing.h"
#include "table/draw_card.h"
#include "table/scene.h"
#include "table/seat_plates.h"
#include "table/table_pictures.h"

namespace {

// Room for four million values (16 MB); a table that sends more is drawn whole every frame.
constexpr size_t kFeedbackValues = size_t(1) << 22;

// The layers a feedback draws.
struct TFeedbackLayers {
  bool mirror, shadows, decorations;
  bool cardsAndChips = true;
};

// The drawing's feedback, in the state the table's coats leave (whatever the last frame left:
// the colours the GL reports depend on it). False when it does not fit the buffer.
bool feedbackOf(void (*draw)(const TFeedbackLayers&), const TFeedbackLayers& layers, std::vector<float>& out) {
  static std::vector<GLfloat> buffer(kFeedbackValues);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glEnable(GL_TEXTURE_2D);
  enableGlCap(GL_LIGHTING);
  enableGlCap(GL_DEPTH_TEST);
  // Every polygon, whichever way it faces: a box of them holds whatever a pass culls.
  glDisable(GL_CULL_FACE);
  immColor4f(1, 1, 1, 1);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  GLint used = -1;
  {
    // Back to drawing whatever the drawing throws.
    struct TFeedbackPass {
      GLint& used;
      explicit TFeedbackPass(GLint& u) : used(u) {
        immRenderMode(GL_FEEDBACK);
        notePicturesInFeedback = true;
        card_cover::beginFeedbackPlates();
      }
      ~TFeedbackPass() {
        notePicturesInFeedback = false;
        used = immRenderMode(GL_RENDER);
      }
    } pass(used);
    draw(layers);
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  if (used < 0) return false;
  // Room to grow: a deal's feedback grows a little every frame, and each fresh buffer costs its
  // pages' faults (the frames hand their buffers on for reuse).
  if (out.capacity() < size_t(used)) out.reserve(size_t(used) + size_t(used) / 2);
  out.assign(buffer.begin(), buffer.begin() + used);
  return true;
}

void drawMovingLayers(const TFeedbackLayers& layers) {
  if (layers.mirror) {
    drawSceneLayer(3, 4, false, false);
    drawSceneLayer(2, 4, false, false);
  }
  if (layers.cardsAndChips) {
    drawSceneLayer(2, 2, false, false);
    drawSceneLayer(3, 2, false, false);
  }
  if (layers.shadows) drawSceneLayer(4, 2, false, false);
  if (layers.decorations) drawSceneLayer(7, 2, false, false);
}

// A face and a back where the menu's cards fly, drawn as the table draws its cards, and the
// user's name plate as the seat decorations draw it.
void drawWarmUpCards(const TFeedbackLayers&) {
  setupTableCamera();
  for (uint8_t back : {0, 1})
    drawCard(cardBackTexture, 0, back, 0, 0, 0, 200, 350, 7, 0, 0, 0, 0, 0, 0, -5, -5, false);
  placeAtSeatLabel(1);
  drawTextPlate("!Skat", 0, true, 1.0f);
}

// Values a point sends in GL_3D_COLOR_TEXTURE: x, y, z; r, g, b, a; s, t, r, q.
constexpr size_t kPointValues = 11;

// The points of the primitive a token starts, or 0 for a token that is none.
size_t pointsOf(GLint token) {
  switch (token) {
    case GL_POINT_TOKEN:
    case GL_BITMAP_TOKEN:
    case GL_DRAW_PIXEL_TOKEN:
    case GL_COPY_PIXEL_TOKEN: return 1;
    case GL_LINE_TOKEN:
    case GL_LINE_RESET_TOKEN: return 2;
    default: return 0;
  }
}

void addPoints(const float* p, size_t points, double* box) {
  for (size_t k = 0; k < points; k++, p += kPointValues) {
    box[0] = std::min(box[0], double(p[0])), box[2] = std::max(box[2], double(p[0]));
    box[1] = std::min(box[1], double(p[1])), box[3] = std::max(box[3], double(p[1]));
  }
}

}  // namespace

bool movingLayersFeedback(bool mirror, bool shadows, bool decorations, std::vector<float>& out) {
  return feedbackOf(drawMovingLayers, {mirror, shadows, decorations}, out);
}

bool decorationsFeedback(std::vector<float>& out) {
  return feedbackOf(drawMovingLayers, {false, false, true, false}, out);
}

namespace {

// A feedback cut into its primitives and marks: where each begins, and the stream's end last.
struct TFeedbackItems {
  const float* v = nullptr;
  std::vector<size_t> at;

  size_t count() const { return at.size() - 1; }
  GLint token(size_t k) const { return GLint(v[at[k]]); }
  size_t length(size_t k) const { return at[k + 1] - at[k]; }
  bool mark(size_t k) const { return token(k) == GL_PASS_THROUGH_TOKEN; }
  // A mark that binds a picture (a card side's mark names none).
  bool pictureMark(size_t k) const { return mark(k) && !isCardSideMark(v[at[k] + 1]); }
};

// False where the stream holds a token that is none or ends inside a primitive.
bool itemsOf(const std::vector<float>& stream, TFeedbackItems& items) {
  items.v = stream.data();
  items.at.clear();
  const size_t n = stream.size();
  for (size_t i = 0; i < n;) {
    items.at.push_back(i);
    const GLint token = GLint(stream[i++]);
    size_t values = 1;
    if (token == GL_POLYGON_TOKEN) {
      if (i >= n || !(stream[i] >= 0 && stream[i] <= float(n))) return false;
      values += size_t(stream[i]) * kPointValues;
    } else if (token != GL_PASS_THROUGH_TOKEN) {
      values = pointsOf(token) * kPointValues;
      if (values == 0) return false;
    }
    if (values > n - i) return false;
    i += values;
  }
  items.at.push_back(n);
  return true;
}

// What differs: the box around it all and, where asked, its parts.
struct TChanges {
  double* box;
  TChangedParts* parts;
};

double areaOf(const double* b) { return (b[2] - b[0]) * (b[3] - b[1]); }

void join(double* b, const double* o) {
  b[0] = std::min(b[0], o[0]), b[1] = std::min(b[1], o[1]);
  b[2] = std::max(b[2], o[2]), b[3] = std::max(b[3], o[3]);
}

void dropPart(TChangedParts& parts, int32_t k) {
  std::copy(parts.box[parts.count - 1], parts.box[parts.count - 1] + 4, parts.box[k]);
  parts.count--;
}

// A primitive's box joins the part it lies near, and every part that union comes near. Where
// the parts are as many as they may be, it joins the part that grows least by it.
void addToParts(TChangedParts& parts, const double* item) {
  double b[4] = {item[0], item[1], item[2], item[3]};
  const double gap = TChangedParts::kGap;
  for (int32_t k = 0; k < parts.count;) {
    const double* o = parts.box[k];
    if (b[0] < o[2] + gap && o[0] < b[2] + gap && b[1] < o[3] + gap && o[1] < b[3] + gap) {
      join(b, o);
      dropPart(parts, k);
      k = 0;  // the union may now come near parts already passed
    } else if (k == parts.count - 1 && parts.count == TChangedParts::kMax) {
      int32_t least = 0;
      double growth = 1e300;
      for (int32_t j = 0; j < parts.count; j++) {
        double u[4] = {b[0], b[1], b[2], b[3]};
        join(u, parts.box[j]);
        if (areaOf(u) - areaOf(parts.box[j]) < growth) growth = areaOf(u) - areaOf(parts.box[j]), least = j;
      }
      join(b, parts.box[least]);
      dropPart(parts, least);
      k = 0;
    } else {
      k++;
    }
  }
  std::copy(b, b + 4, parts.box[parts.count++]);
}

void addItem(const TFeedbackItems& s, size_t k, TChanges& out) {
  if (s.mark(k)) return;
  const float* p = s.v + s.at[k] + 1;
  if (s.token(k) == GL_POLYGON_TOKEN) p++;
  double item[4] = {1e30, 1e30, -1e30, -1e30};
  addPoints(p, (s.length(k) - size_t(p - (s.v + s.at[k]))) / kPointValues, item);
  join(out.box, item);
  if (out.parts && item[0] <= item[2]) addToParts(*out.parts, item);
}

// Two card sides' marks are alike: they name no picture.
bool sameItem(const TFeedbackItems& a, size_t i, const TFeedbackItems& b, size_t j) {
  if (a.length(i) != b.length(j)) return false;
  const float* x = a.v + a.at[i];
  const float* y = b.v + b.at[j];
  if (a.mark(i) && b.mark(j) && isCardSideMark(x[1]) && isCardSideMark(y[1])) return true;
  return std::equal(x, x + a.length(i), y);
}

// One feedback walked item by item, with the picture its marks bound so far.
struct TFeedbackWalk {
  const TFeedbackItems& s;
  size_t k = 0, end = 0;  // the items walked: k up to end
  bool bound = false;
  float picture = 0;

  bool atEnd() const { return k >= end; }
  // The item drawn alike in the other walk: it binds its picture, if any, and the walk moves on.
  void skip() {
    if (s.pictureMark(k)) bound = true, picture = s.v[s.at[k] + 1];
    k++;
  }
  // The item binds its picture or, drawn, goes into the box; the walk moves on.
  void pass(TChanges& out) {
    if (!s.pictureMark(k)) addItem(s, k, out);
    skip();
  }
  bool samePicture(const TFeedbackWalk& o) const { return bound == o.bound && (!bound || picture == o.picture); }
};

// How far past a primitive of another kind the walk looks for the two drawing alike again.
constexpr size_t kResyncReach = 48;
// Searches of one comparison that may come back empty before the walk stops searching.
constexpr int32_t kFruitlessResyncs = 8;

// After primitives of other kinds (a card came, went, turned or is cut otherwise by the window's
// edge): the nearest primitive both send alike, what lies before it boxed. False where none lies
// within reach.
bool resync(TFeedbackWalk& a, TFeedbackWalk& b, TChanges& out) {
  const size_t na = a.end, nb = b.end;
  for (size_t d = 1; d <= kResyncReach; d++)
    for (size_t k = 0; k <= d; k++) {
      const size_t ia = a.k + k, ib = b.k + d - k;
      if (ia >= na || ib >= nb || a.s.mark(ia) || !sameItem(a.s, ia, b.s, ib)) continue;
      while (a.k < ia) a.pass(out);
      while (b.k < ib) b.pass(out);
      return true;
    }
  return false;
}

// The like ends: what both send alike from the start and from the end draws the same pixels.
void trimLikeEnds(TFeedbackWalk& a, TFeedbackWalk& b) {
  while (!a.atEnd() && !b.atEnd() && sameItem(a.s, a.k, b.s, b.k)) a.skip(), b.skip();
  const size_t shorter = std::min(a.end - a.k, b.end - b.k);
  size_t tail = 0;
  while (tail < shorter && sameItem(a.s, a.end - 1 - tail, b.s, b.end - 1 - tail)) tail++;
  // The end draws with the picture bound before it: where what lies between binds one, the end
  // counts from its own first bind only.
  bool between = false;
  for (size_t k = a.k; k < a.end - tail; k++) between = between || a.s.pictureMark(k);
  for (size_t k = b.k; k < b.end - tail; k++) between = between || b.s.pictureMark(k);
  if (between)
    while (tail > 0 && !a.s.pictureMark(a.end - tail)) tail--;
  a.end -= tail, b.end -= tail;
}

}  // namespace

bool changedWindowBox(const std::vector<float>& before, const std::vector<float>& after, double* box,
                      TChangedParts* parts) {
  box[0] = box[1] = 1e30, box[2] = box[3] = -1e30;
  if (parts) *parts = {};
  TChanges out{box, parts};
  TFeedbackItems itemsBefore, itemsAfter;
  if (!itemsOf(before, itemsBefore) || !itemsOf(after, itemsAfter)) return false;
  // What both draw alike, in the same order and with the same picture, draws the same pixels;
  // everything else is in the box where it was and where it is.
  TFeedbackWalk a{itemsBefore, 0, itemsBefore.count()}, b{itemsAfter, 0, itemsAfter.count()};
  trimLikeEnds(a, b);
  int32_t searchesLeft = kFruitlessResyncs;
  while (!a.atEnd() && !b.atEnd()) {
    if (sameItem(a.s, a.k, b.s, b.k) && !a.s.pictureMark(a.k)) {
      if (!a.s.mark(a.k) && !a.samePicture(b)) {
        addItem(a.s, a.k, out);
        addItem(b.s, b.k, out);
      }
      a.k++, b.k++;
    } else if (a.s.token(a.k) == b.s.token(b.k) && a.s.length(a.k) == b.s.length(b.k)) {
      a.pass(out);  // changed in its place, or a picture bound (another one, or the same)
      b.pass(out);
    } else if (searchesLeft == 0 || !resync(a, b, out)) {
      // Nothing alike within reach (a moving card cut otherwise by the window's edge, then the
      // rest of its primitives): the two pass as changed in their place and the walk goes on,
      // so the still cards after them stay out of the box. A search costs up to the reach
      // squared: after a few that found nothing, the walk only steps.
      searchesLeft = std::max(0, searchesLeft - 1);
      a.pass(out);
      b.pass(out);
    }
  }
  while (!a.atEnd()) a.pass(out);
  while (!b.atEnd()) b.pass(out);
  return true;
}

void takeCardWindowBoxes(const std::vector<float>& feedback, TCardWindowBoxes& out) {
  out.boxes.clear();
  const size_t n = feedback.size();
  const float* a = feedback.data();
  int32_t key = -1;  // the side the primitives belong to, -1 none
  double box[4] = {1e30, 1e30, -1e30, -1e30};
  const auto close = [&] {
    if (key >= 0) out.boxes.push_back({key, {float(box[0]), float(box[1]), float(box[2]), float(box[3])}});
    key = -1;
    box[0] = box[1] = 1e30, box[2] = box[3] = -1e30;
  };
  for (size_t i = 0; i < n;) {
    const GLint token = GLint(a[i++]);
    if (token == GL_PASS_THROUGH_TOKEN) {
      if (i >= n) break;
      const float v = a[i++];
      if (!isCardSideMark(v)) continue;
      close();
      if (v != kCardSideEnd) key = cardSideKey(v);
      continue;
    }
    size_t points = pointsOf(token);
    if (token == GL_POLYGON_TOKEN && i < n) points = size_t(a[i++]);
    const size_t values = points * kPointValues;
    if (points == 0 || values > n - i) break;
    if (key >= 0) addPoints(a + i, points, box);
    i += values;
  }
  close();
  // A side drawn twice in the passes walked (iterations, sweeps) keeps the union of its boxes.
  auto& v = out.boxes;
  std::stable_sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  size_t kept = 0;
  for (size_t k = 0; k < v.size(); k++) {
    if (kept > 0 && v[kept - 1].first == v[k].first) {
      auto& b = v[kept - 1].second;
      const auto& c = v[k].second;
      b = {std::min(b[0], c[0]), std::min(b[1], c[1]), std::max(b[2], c[2]), std::max(b[3], c[3])};
    } else {
      v[kept++] = v[k];
    }
  }
  v.resize(kept);
}

void warmMovingLayersFeedback() {
  std::vector<float> unused;
  feedbackOf(drawWarmUpCards, {}, unused);
}

void warmMovingLayersDrawing() { drawWarmUpCards({}); }

void warmMovingLayersChip() {
  std::vector<float> unused;
  feedbackOf([](const TFeedbackLayers&) { drawWarmUpChip(); }, {}, unused);
  drawWarmUpChip();
}
