// The look at the table's window points: names in the selection and the feedback, the faces
// and texts the visible pass notes, and the feedback pass that finds the name on top.
#include "table/table_look.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine_form.h"
#include "engine/gl_context.h"
#include "engine/gl_immediate.h"
#include "engine/window_layout.h"
#include "engine/window_shape.h"
#include "platform/window.h"
#include "table/card_cover.h"
#include "table/scene.h"

bool lookNotes = false;

namespace {

// A pass-through value above every other the feedback carries (pictures, card keys) marks a
// name; floats hold these whole numbers exactly.
constexpr float kNameMark = 1.0e7f;

int32_t lookName = 0;
bool lookFeedback = false;  // a look's feedback pass is drawing

// Drawn without the depth test, after the cards and chips: over whatever lies beneath them.
bool drawnOverAll(int32_t name) {
  return (name >= kLookSeatLabel && name < kLookSeatLabel + 100) ||
         (name >= kLookMoneyLabel && name < kLookMoneyLabel + 100) ||
         (name >= kLookBubble && name < kLookBubble + 100) || (name >= kLookMessage && name < kLookMessage + 100);
}

// A polygon of the feedback in GL window coordinates (y up), with the name drawn it.
struct TLookPolygon {
  int32_t name;
  std::vector<double> x, y, z;
  double x0, y0, x1, y1;
};

// The depth of the polygon at (px, py) when the point lies inside it (the polygon is convex, as
// the GL gives it back after clipping).
bool depthAt(const TLookPolygon& p, double px, double py, double& depth) {
  if (px < p.x0 || px > p.x1 || py < p.y0 || py > p.y1) return false;
  const size_t n = p.x.size();
  for (size_t k = 1; k + 1 < n; k++) {
    const double ax = p.x[0], ay = p.y[0], bx = p.x[k], by = p.y[k], cx = p.x[k + 1], cy = p.y[k + 1];
    const double area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    if (std::fabs(area) < 1e-12) continue;
    const double wb = ((px - ax) * (cy - ay) - (cx - ax) * (py - ay)) / area;
    const double wc = ((bx - ax) * (py - ay) - (px - ax) * (by - ay)) / area;
    const double wa = 1 - wb - wc;
    if (wa < 0 || wb < 0 || wc < 0) continue;
    depth = wa * p.z[0] + wb * p.z[k] + wc * p.z[k + 1];
    return true;
  }
  return false;
}

// The feedback's polygons with their names; false when they did not fit the buffer.
bool readPolygons(const std::vector<GLfloat>& buffer, GLint used, std::vector<TLookPolygon>& out) {
  if (used < 0) return false;
  int32_t name = 0;
  for (size_t i = 0; i < size_t(used);) {
    const GLint token = GLint(buffer[i++]);
    size_t points = 0;
    if (token == GL_PASS_THROUGH_TOKEN) {
      const float v = buffer[i++];
      if (v >= kNameMark) name = int32_t(v - kNameMark);
      continue;
    }
    if (token == GL_POLYGON_TOKEN) {
      points = size_t(buffer[i++]);
      TLookPolygon p{name, {}, {}, {}, 1e30, 1e30, -1e30, -1e30};
      for (size_t k = 0; k < points && i + 2 < size_t(used) + 1; k++, i += 3) {
        p.x.push_back(buffer[i]), p.y.push_back(buffer[i + 1]), p.z.push_back(buffer[i + 2]);
        p.x0 = std::min(p.x0, p.x.back()), p.x1 = std::max(p.x1, p.x.back());
        p.y0 = std::min(p.y0, p.y.back()), p.y1 = std::max(p.y1, p.y.back());
      }
      if (p.x.size() >= 3) out.push_back(std::move(p));
      continue;
    }
    if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) points = 2;
    else points = 1;  // a point, bitmap or pixel rectangle's place
    i += 3 * points;
  }
  return true;
}

}  // namespace

void loadLookName(int32_t name) {
  lookName = name;
  // Outside the selection the GL ignores names: no call then, a chip pass loads one per chip.
  if (immCurrentRenderMode() == GL_SELECT) glLoadName(GLuint(name));
  if (lookFeedback) glPassThrough(kNameMark + GLfloat(name));
}

int32_t currentLookName() { return lookName; }

std::vector<TDrawnFace>& drawnFaces() {
  static std::vector<TDrawnFace> faces;
  return faces;
}

std::vector<TDrawnText>& drawnTexts() {
  static std::vector<TDrawnText> texts;
  return texts;
}

void noteDrawnText(std::string_view text, float x0, float y0, float x1, float y1) {
  std::vector<TDrawnText>& texts = drawnTexts();
  if (!lookNotes || lookFeedback || texts.size() >= 256) return;
  TDrawnText t{lookName, std::string(text), {0, 0, 0, 0}};
  if (!card_cover::windowBoxOfRect(x0, y0, x1, y1, t.box)) return;
  texts.push_back(std::move(t));
}

std::vector<int32_t> lookNamesAt(const std::vector<std::pair<double, double>>& points) {
  std::vector<int32_t> names(points.size(), 0);
  if (!engineGLReady() || points.empty()) return names;
  static std::vector<GLfloat> buffer(size_t(1) << 22);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluPerspective(fieldOfView * 3.0 / 4.0, screenAspect, 1.0, 50.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
  immRenderMode(GL_FEEDBACK);
  lookFeedback = true;
  const bool notes = std::exchange(lookNotes, false);
  loadLookName(0);
  drawSceneLayer(2, 2, false, false);
  drawSceneLayer(3, 2, false, false);
  if (vtl.uiOverlayOn) drawSceneLayer(7, 2, false, false);
  lookNotes = notes;
  lookFeedback = false;
  const GLint used = immRenderMode(GL_RENDER);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
  std::vector<TLookPolygon> polygons;
  if (!readPolygons(buffer, used, polygons)) return std::vector<int32_t>(points.size(), -1);
  int32_t width = 0, height = 0;
  winClientSize(width, height);
  for (size_t k = 0; k < points.size(); k++) {
    // The pixel's middle in the GL's window coordinates.
    const double px = points[k].first + 0.5, py = height - points[k].second - 0.5;
    int32_t over = 0, nearest = 0;
    double best = 1e30;
    for (const TLookPolygon& p : polygons) {
      double depth = 0;
      if (!depthAt(p, px, py, depth)) continue;
      if (drawnOverAll(p.name)) over = p.name;
      else if (depth <= best) best = depth, nearest = p.name;  // an equal depth drawn later shows
    }
    names[k] = over != 0 ? over : nearest;
  }
  return names;
}
