// The shadow volume of a card: a quad strip from its outline towards the far side of the
// light, counted into the stencil twice (front faces up, back faces down). A closed pile on
// low effects casts one block with side walls instead of a volume per card.
#include "table/shadows.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/engine_options.h"
#include "engine/gl_immediate.h"
#include "engine/textures.h"
#include "table/camera.h"
#include "table/scene.h"
#include "table/table_questions.h"

TShadowOutline shadowOutlineA;
TShadowOutline shadowOutlineB;
TShadowOutline shadowOutlinePile;
uint8_t stencilActive = 0;

namespace {
constexpr float kCardUnit = 497.0f, kPositionUnit = 502.0f;
}

void clearShadowOutline(TShadowOutline& o) { o.count = 0; }

void addShadowPoint(TShadowOutline& o, float x, float y, float z) {
  if (o.count >= shadowOutlineCapacity) return;
  o.points[o.count++] = {x, y, z};
}

void addPileOutline(TShadowOutline& pile, float w, float h, float first) {
  if (pile.count > 4) return;
  const float right = w / kCardUnit;
  const float upper = (first + 0.1f) * h / kCardUnit, lower = (first + 0.9f) * h / kCardUnit;
  addShadowPoint(pile, 0, upper, 0);
  addShadowPoint(pile, right, upper, 0);
  addShadowPoint(pile, 0, lower, 0);
  addShadowPoint(pile, right, lower, 0);
}

std::vector<TShadowPoint> pileWallPoints(const TShadowOutline& pile, float restingZ) {
  static constexpr int32_t kOrder[] = {1, 2, 2, 1, 1, 3, 4, 4, 3, 3};
  std::vector<TShadowPoint> wall;
  if (pile.count != 8) return wall;
  for (int32_t k = 0; k < 10; k++) {
    const TShadowPoint& p = pile.points[kOrder[k] - 1];
    const bool raised = k == 2 || k == 3 || k == 7 || k == 8;
    wall.push_back({p.x, p.y, raised ? restingZ / kPositionUnit : 0.0f});
  }
  return wall;
}

std::vector<TShadowPoint> shadowVolumeRing(const TShadowOutline& a, const TShadowOutline& b) {
  std::vector<TShadowPoint> ring;
  if (a.count == 0) return ring;
  ring.assign(a.points, a.points + a.count);
  for (int32_t i = b.count - 1; i >= 0; i--) ring.push_back(b.points[i]);
  ring.push_back(a.points[0]);
  return ring;
}

double lightDistanceSq(const double* m) {
  const double dx = 10 - m[12], dy = 10 - m[13], dz = 20 - m[14];
  return dx * dx + dy * dy + dz * dz;
}

bool shadowCullsFrontFaces(bool facesLight, uint8_t stencil) { return facesLight == (stencil == 1); }

TShadowPoint shadowFarPoint(const TShadowPoint& p, const double* dir) {
  return {float(11 * p.x + dir[0]), float(11 * p.y + dir[1]), float(11 * p.z + dir[2])};
}

bool shadowLightDirection(const double* mv, double* dir) {
  double inverse[16] = {};
  if (!invertMatrix3(mv, inverse)) return false;
  const double mx = mv[12], my = mv[13], mz = mv[14];
  transformVector(inverse, dir, -10 * (20 - mx), -10 * (20 - my), -10 * (40 - mz));
  return true;
}

namespace {

struct TWindowPoint {
  double x, y;
  bool seen;  // in front of the eye
};

TWindowPoint windowPoint(const double* m, const int32_t* viewport, const TShadowPoint& p) {
  const double cx = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  const double cy = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  const double cw = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  if (!(cw > 1e-6)) return {0, 0, false};
  return {viewport[0] + (cx / cw + 1) * viewport[2] / 2, viewport[1] + (cy / cw + 1) * viewport[3] / 2, true};
}

double segmentDistance(const TWindowPoint& p, const TWindowPoint& a, const TWindowPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
  const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

}  // namespace

std::vector<TShadowPoint> simplifiedShadowRing(const std::vector<TShadowPoint>& ring, const double* dir,
                                               const double* mvp, const int32_t* viewport, double tolerance) {
  const size_t n = ring.size();
  if (n < 3) return ring;
  std::vector<TWindowPoint> nearEnd(n), farEnd(n);
  for (size_t k = 0; k < n; k++) {
    nearEnd[k] = windowPoint(mvp, viewport, ring[k]);
    farEnd[k] = windowPoint(mvp, viewport, shadowFarPoint(ring[k], dir));
    // Behind the eye the window says nothing about the wall: every point stays.
    if (!nearEnd[k].seen || !farEnd[k].seen) return ring;
  }
  // The points between a and c may go when both ends of their walls stay within the tolerance
  // of the merged wall's ends; between the ends a wall lies within its ends' deviation.
  auto mergeable = [&](size_t a, size_t c) {
    for (size_t k = a + 1; k < c; k++)
      if (segmentDistance(nearEnd[k], nearEnd[a], nearEnd[c]) > tolerance ||
          segmentDistance(farEnd[k], farEnd[a], farEnd[c]) > tolerance)
        return false;
    return true;
  };
  std::vector<TShadowPoint> kept{ring[0]};
  for (size_t a = 0; a + 1 < n;) {
    size_t b = a + 1;
    while (b + 1 < n && mergeable(a, b + 1)) b++;
    kept.push_back(ring[b]);
    a = b;
  }
  return kept;
}

namespace {

// The card faces the light when a step along its normal takes it towards the light.
bool facesLight() {
  auto lightDistance = [](double dz) {
    glTranslated(0, 0, dz);
    glGetDoublev(GL_MODELVIEW_MATRIX, tableMatrix.data());
    return lightDistanceSq(tableMatrix.data());
  };
  const double d1 = lightDistance(0.1);
  const double d2 = lightDistance(-0.1);
  return d1 < d2;
}

// The point as the volume takes it: a pile's a little shorter; the marker x = -10 is left out.
bool volumePoint(const TShadowPoint& p, bool pile, TShadowPoint& q) {
  if (p.x == -10) return false;
  q = p;
  if (pile) q.y *= 0.99f;
  return true;
}

void emitPoint(const TShadowPoint& q, const double* dir) {
  const TShadowPoint e = shadowFarPoint(q, dir);
  immVertex3f(q.x, q.y, q.z);
  immVertex3f(e.x, e.y, e.z);
}

void emit(const TShadowPoint& p, const double* dir, bool pile) {
  TShadowPoint q;
  if (volumePoint(p, pile, q)) emitPoint(q, dir);
}

// The ring's points. Each wall costs the renderer its whole length across the window, however
// thin: walls that lie within a fraction of a pixel of one wall are drawn as that one.
std::vector<TShadowPoint> volumeRing(const double* mv, const double* dir, bool pile) {
  std::vector<TShadowPoint> ring;
  for (const TShadowPoint& p : shadowVolumeRing(shadowOutlineA, shadowOutlineB)) {
    TShadowPoint q;
    if (volumePoint(p, pile, q)) ring.push_back(q);
  }
  if (sceneShortcuts) {
    double projection[16], mvp[16];
    GLint viewport[4] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (int32_t c = 0; c < 4; c++)
      for (int32_t r = 0; r < 4; r++) {
        double sum = 0;
        for (int32_t k = 0; k < 4; k++) sum += projection[k * 4 + r] * mv[c * 4 + k];
        mvp[c * 4 + r] = sum;
      }
    ring = simplifiedShadowRing(ring, dir, mvp, viewport, shadowRingTolerance);
  }
  return ring;
}

}  // namespace

void drawShadowVolume(int32_t stack, int32_t index, bool resting, float restingZ) {
  if (shadowOutlineA.count == 0) return;
  const bool pile = isStockOrTrickPile(stack) && appopt.effectLevelMedium;
  if (isStockOrTrickPile(stack) && resting && index == 1) return;  // the bottom card's shadow is the table's
  double mv[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  double dir[3];
  if (!shadowLightDirection(mv, dir)) return;
  glCullFace(shadowCullsFrontFaces(facesLight(), stencilActive) ? GL_FRONT : GL_BACK);
  glDisable(GL_TEXTURE_2D);
  immColor4f(1, 1, 1, 1);
  glDisable(GL_BLEND);
  const std::vector<TShadowPoint> ring = volumeRing(mv, dir, pile);
  immBegin(GL_QUAD_STRIP);
  for (const TShadowPoint& q : ring) emitPoint(q, dir);
  if (pile && resting && index > 1) {
    const std::vector<TShadowPoint> wall = pileWallPoints(shadowOutlinePile, restingZ);
    for (size_t k = 0; k < wall.size(); k++) {
      if (k == 0 || k == 5) {  // each wall is a strip of its own
        immEnd();
        immBegin(GL_QUAD_STRIP);
      }
      emit(wall[k], dir, pile);
    }
  }
  immEnd();
  glDisable(GL_BLEND);
  // The feedback takes every wall whichever way it faces: the frame culls by its own winding.
  if (!notePicturesInFeedback) enableGlCap(GL_CULL_FACE);
}
