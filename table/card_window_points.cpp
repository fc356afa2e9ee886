// Window points of resting cards, from their poses.
#include "table/card_window_points.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/cg.h"
#include "engine/gl_context.h"
#include "engine/screen_mode.h"
#include "engine/window_layout.h"
#include "engine/window_shape.h"
#include "platform/window.h"
#include "table/camera.h"
#include "table/card_effects.h"
#include "table/stack_ops.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_pictures.h"

namespace card_window {

namespace {

std::array<double, 4> apply(const TMatrix16& m, double x, double y, double z) {
  std::array<double, 4> out{};
  for (int r = 0; r < 4; r++) out[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
  return out;
}

// The table camera with the table's tilt: table units / 502 from here on.
TMatrix16 tableTopMatrix() {
  TMatrix16 m = tableCameraMatrix();
  matTranslate(m, -1.196, -0.285, -2.6);
  matRotate(m, 35, 1, 0, 0);
  return m;
}

// The model-view matrix of the mesh corner of a card with pose `c` in a stack at pose `p`, as
// the drawing builds it; the card's width and height go to w and h.
TMatrix16 cardMatrix(const TCardPose& p, const TCardPose& c, bool pile, double& w, double& h) {
  const double scale = cg.gs.tableScale > 0 ? cg.gs.tableScale : 1;
  w = cardModelWidth * scale * 0.99;
  h = cardModelHeight * scale * 0.87;
  TMatrix16 m = tableTopMatrix();
  matTranslate(m, p.x / 502.0, -p.y / 502.0, p.z / 502.0);
  matRotate(m, p.rotX - 10, 1, 0, 0);
  matRotate(m, p.rotY + 6, 0, 1, 0);
  matRotate(m, p.rotZ, 0, 0, 1);
  matTranslate(m, (c.x + w / 2) / 502, -(c.y + h / 2) / 502, c.z / 502);
  // A card rises by 0.65 of its height: a pile's card before its own turn, a seat's after it.
  if (pile) matTranslate(m, 0, 0.65 * h / 502, 0);
  matRotate(m, c.rotZ, 0, 0, 1);
  matRotate(m, c.rotX, 1, 0, 0);
  matRotate(m, c.rotY, 0, 1, 0);
  if (!pile) matTranslate(m, 0, 0.65 * h / 502, 0);
  matTranslate(m, -w / 2 / 497, -h / 2 / 497, 0);
  return m;
}

// The card's pose as the drawing takes it: Blackjack tilts a hidden card toward its owner.
TCardPose drawnPose(int32_t stack, int32_t index, double& bend) {
  TCardPose c = sp[stack].slots[index].pose;
  bend = sp[stack].slots[index].poseExtra[1];
  const TBlackjackTilt tilt = blackjackHandTilt(stack, index);
  if (!tilt.onFlight) {
    c.y += tilt.offsets.y;
    c.z += tilt.offsets.z;
    c.rotX += tilt.offsets.rotX;
    bend += tilt.offsets.bend;
  }
  return c;
}

// The matrix of a card of seat `stack` (slot `index` names its meld on the meld table) resting
// at `c` in its stack. War's per-seat piles count as piles.
TMatrix16 stackCardMatrix(int32_t stack, int32_t index, const TCardPose& c, double& w, double& h) {
  // The stack's frame as the drawing takes it (the meld table's: the card's meld).
  TCardPose p{};
  vtl_getplayerpos(stack, index, p);
  return cardMatrix(p, c, stack > tableFacts().lastSeatLikeStack, w, h);
}

// The same for card `index` of seat `stack` at rest, as drawn; its bow goes to `bend`.
TMatrix16 restingCardMatrix(int32_t stack, int32_t index, double& w, double& h, double& bend) {
  return stackCardMatrix(stack, index, drawnPose(stack, index, bend), w, h);
}

// The point (u, v) of the face of card `index` of seat `stack` at rest, through `project`.
TPoint cardSurfacePoint(int32_t stack, int32_t index, double u, double v,
                        TPoint (*project)(const TMatrix16&, double, double, double)) {
  double w = 0, h = 0, bend = 0;
  const TMatrix16 m = restingCardMatrix(stack, index, w, h, bend);
  const TCardSlot& slot = sp[stack].slots[index];
  const double taper = slot.poseExtra[0];
  double bx = 0, by = 0, bz = 0;
  if (slot.poseFlag == 0) {
    const double k = (1 - taper * u) * bend, s = 2 * (v - 0.5);
    by = -s * s * s * k * k / 6400;
    bz = s * s * k / 100;
  } else {
    const double k = (1 - taper * v) * bend * w / h, s = 2 * (u - 0.5);
    bx = -s * s * s * k * k / 6400;
    bz = s * s * k / 100;
  }
  return project(m, u * w / 497 + bx, v * h / 497 + by, bz);
}

}  // namespace

TPoint ndcPoint(const TMatrix16& modelView, double x, double y, double z) {
  const auto eye = apply(modelView, x, y, z);
  // gluPerspective's matrix: the scene's vertical field of view, its aspect.
  const double f = 1.0 / std::tan(fieldOfView * 3.0 / 4.0 / 2.0 * M_PI / 180.0);
  const double depth = eye[2] < -1e-9 ? -eye[2] : 1e-9;  // a point behind the eye lies far out
  return {f / screenAspect * eye[0] / depth, f * eye[1] / depth};
}

std::array<double, 3> cardEyePoint(int32_t stack, const TCardPose& pose, double u, double v) {
  double w = 0, h = 0;
  const TMatrix16 m = stackCardMatrix(stack, 1, pose, w, h);
  const auto eye = apply(m, u * w / 497, v * h / 497, 0);
  return {eye[0], eye[1], eye[2]};
}

void windowBox(int32_t& width, int32_t& height) {
  width = windowLayout.viewWidth;
  height = windowLayout.viewHeight;
  if (engineGLReady()) winClientSize(width, height);
}

TPoint windowPoint(const TMatrix16& modelView, double x, double y, double z) {
  const TPoint ndc = ndcPoint(modelView, x, y, z);
  // In the program the viewport is GL's; the headless tests have none and take the window
  // layout's.
  int32_t view[4] = {0, 0, windowLayout.viewWidth, windowLayout.viewHeight};
  if (engineGLReady()) {
    GLint v[4] = {};
    glGetIntegerv(GL_VIEWPORT, v);
    for (int i = 0; i < 4; i++) view[i] = v[i];
  }
  int32_t width = 0, height = 0;
  windowBox(width, height);
  return {view[0] + (ndc.x + 1) / 2 * view[2], height - (view[1] + (ndc.y + 1) / 2 * view[3])};
}

TPoint tableNdc(double x, double y, double z) { return ndcPoint(tableTopMatrix(), x / 502.0, -y / 502.0, z / 502.0); }

double tableXAtNdc(double y, double z, double ndcX) {
  // Linear in x: the eye's x grows with x, its depth does not.
  const TPoint a = tableNdc(0, y, z), b = tableNdc(502, y, z);
  if (b.x == a.x) return 0;
  return (ndcX - a.x) / (b.x - a.x) * 502.0;
}

TQuad cardNdcQuad(int32_t stack, int32_t index) {
  TQuad q{};
  const TPoint corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; i++) q[size_t(i)] = cardSurfacePoint(stack, index, corners[i].x, corners[i].y, ndcPoint);
  return q;
}

TQuad ndcQuadAt(const TCardPose& stackPose, const TCardPose& cardPose, bool pile) {
  double w = 0, h = 0;
  const TMatrix16 m = cardMatrix(stackPose, cardPose, pile, w, h);
  return {ndcPoint(m, 0, 0, 0), ndcPoint(m, w / 497, 0, 0), ndcPoint(m, w / 497, h / 497, 0), ndcPoint(m, 0, h / 497, 0)};
}

namespace {

// The box (x0, y0, x1, y1) of cards 1..n of the stack with the stack at pose p.
std::array<double, 4> cardsBoxAt(const TCardPose& p, int32_t stack, int32_t n, bool pile) {
  std::array<double, 4> box{1e9, 1e9, -1e9, -1e9};
  for (int32_t i = 1; i <= n && i <= slotCapacity; i++)
    for (const TPoint& c : ndcQuadAt(p, sp[stack].slots[i].pose, pile)) {
      box[0] = std::min(box[0], c.x), box[2] = std::max(box[2], c.x);
      box[1] = std::min(box[1], c.y), box[3] = std::max(box[3], c.y);
    }
  return box;
}

}  // namespace

TCardPose keptInWindow(TCardPose p, int32_t stack, int32_t n, bool pile, bool lower) {
  constexpr double kMargin = 0.02, kStep = 100;
  if (screenMode == 0 || n < 1 || stack < 1 || stack > stackCount) return p;
  const std::array<double, 4> box = cardsBoxAt(p, stack, n, pile);
  TCardPose q = p;
  q.x += float(kStep);
  q.y += float(kStep);
  const std::array<double, 4> moved = cardsBoxAt(q, stack, n, pile);
  // The window's x grows with the table's x; its y falls as the table's y (downward) grows.
  const double perX = (moved[2] - box[2]) / kStep, perY = (box[3] - moved[3]) / kStep;
  if (perX > 0) {
    if (box[0] < -1 + kMargin) p.x += float((-1 + kMargin - box[0]) / perX);
    else if (box[2] > 1 - kMargin) p.x -= float((box[2] - 1 + kMargin) / perX);
  }
  if (lower && perY > 0 && box[3] > 1 - kMargin) p.y += float((box[3] - 1 + kMargin) / perY);
  return p;
}

TPoint cardPoint(int32_t stack, int32_t index, double u, double v) {
  return cardSurfacePoint(stack, index, u, v, windowPoint);
}

TQuad cardQuad(int32_t stack, int32_t index) {
  return {cardPoint(stack, index, 0, 0), cardPoint(stack, index, 1, 0), cardPoint(stack, index, 1, 1),
          cardPoint(stack, index, 0, 1)};
}

double depthInside(const TQuad& q, TPoint p) {
  double area = 0;
  for (int i = 0; i < 4; i++) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
  const double orient = area >= 0 ? 1 : -1;
  double depth = 1e9;
  for (int i = 0; i < 4; i++) {
    const TPoint a = q[i], b = q[(i + 1) % 4];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len == 0) continue;
    depth = std::min(depth, orient * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len);
  }
  return depth;
}

TPoint deepestPoint(const std::vector<TQuad>& in, const std::vector<TQuad>& out, double& margin) {
  int32_t width = 0, height = 0;
  windowBox(width, height);
  TPoint best{-1, -1};
  margin = -1e9;
  for (int32_t y = 0; y < height; y += 2)
    for (int32_t x = 0; x < width; x += 2) {
      const TPoint p{double(x), double(y)};
      double m = std::min({double(x), double(y), double(width - 1 - x), double(height - 1 - y)});
      for (const TQuad& q : in) m = std::min(m, depthInside(q, p));
      for (const TQuad& q : out) m = std::min(m, -depthInside(q, p));
      if (m > margin) margin = m, best = p;
    }
  return best;
}

}  // namespace card_window
