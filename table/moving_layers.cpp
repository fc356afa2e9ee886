#include "table/moving_layers.h"

#include <GL/gl.h>

#include <algorithm>

#include "engine/gl_immediate.h"
#include "engine/textures.h"
#include "table/camera.h"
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

bool changedWindowBox(const std::vector<float>& before, const std::vector<float>& after, double* box) {
  box[0] = box[1] = 1e30, box[2] = box[3] = -1e30;
  const size_t n = before.size();
  if (after.size() != n) return false;
  const float* a = before.data();
  const float* b = after.data();
  // A picture bound in place of another: everything up to the next bind draws other texels.
  bool otherPicture = false;
  for (size_t i = 0; i < n;) {
    const GLint token = GLint(a[i]);
    if (GLint(b[i]) != token) return false;
    i++;
    if (token == GL_PASS_THROUGH_TOKEN) {
      if (i >= n) return false;
      // A card side's mark names no picture.
      if (isCardSideMark(a[i]) && isCardSideMark(b[i])) {
        i++;
        continue;
      }
      otherPicture = a[i] != b[i];
      i++;
      continue;
    }
    size_t points = pointsOf(token);
    if (token == GL_POLYGON_TOKEN) {
      if (i >= n || a[i] != b[i]) return false;
      points = size_t(a[i++]);
    } else if (points == 0) {
      return false;
    }
    const size_t values = points * kPointValues;
    if (values > n - i) return false;
    if (otherPicture || !std::equal(a + i, a + i + values, b + i)) {
      addPoints(a + i, points, box);
      addPoints(b + i, points, box);
    }
    i += values;
  }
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
