// The shine over the card table, the soft-shadow blur and the window-sized effect textures.
// [SECTION] effect textures
// [SECTION] shine
// [SECTION] shine passes of the frame step
// [SECTION] shine mark boxes
// [SECTION] soft-shadow blur
#include "engine/screen_effects.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/engine_services.h"
#include "engine/gl_context.h"
#include "engine/gl_immediate.h"
#include "engine/gl_objects.h"
#include "engine/picture_primitives.h"
#include "engine/screen_mode.h"
#include "engine/skins.h"
#include "engine/window_shape.h"
#include "platform/window.h"

uint32_t blurTexture = 0;
TVTLEffectTextureSize effectTextureSize;
TVTLSceneLayerFn drawSceneLayerHook = nullptr;
TVTLShineMarkBoxes shineMarkBoxes;
uint32_t softShadowBuffer = GL_AUX0;
uint32_t blurScreenCount = 0;

// [SECTION] effect textures

namespace {
int32_t nextPowerOfTwo(int32_t n) {
  int32_t p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

void makeEffectTexture(uint32_t& name, int32_t width, int32_t height) {
  GLuint t = 0;
  genTextures(1, &t);
  name = t;
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // The contents do not matter: every use copies the frame in first.
  glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
}

void deleteEffectTexture(uint32_t& name) {
  if (name > 0) {
    const GLuint t = name;
    deleteTextures(1, &t);
  }
  name = 0;
}
}  // namespace

bool createEffectTextures() {
  if (!engineGLReady()) return true;
  int32_t width = 0, height = 0;
  winClientSize(width, height);
  TVTLEffectTextureSize s;
  if (width > 0 && height > 0) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    s.width = std::min(width, int32_t(maxSize));
    s.height = std::min(height, int32_t(maxSize));
    // GL before 2.0 holds only power-of-two sizes: pad, and let the users scale their
    // texture coordinates by width / textureWidth.
    const bool exact = vtl.glVersion == 0 || vtl.glVersion >= 20;
    s.textureWidth = exact ? s.width : std::min(nextPowerOfTwo(s.width), int32_t(maxSize));
    s.textureHeight = exact ? s.height : std::min(nextPowerOfTwo(s.height), int32_t(maxSize));
  }
  // The start sets the same viewport several times: textures of the size wanted, made in this
  // context, are kept (making them clears two window-sized pictures).
  static uint32_t madeInContext = 0;
  const TVTLEffectTextureSize& made = effectTextureSize;
  if (blurTexture != 0 && glassTexture != 0 && madeInContext == winContextGeneration() && s.width == made.width &&
      s.height == made.height && s.textureWidth == made.textureWidth && s.textureHeight == made.textureHeight)
    return true;
  deleteEffectTexture(blurTexture);
  deleteEffectTexture(glassTexture);
  effectTextureSize = s;
  if (s.width <= 0) return true;
  madeInContext = winContextGeneration();
  makeEffectTexture(blurTexture, s.textureWidth, s.textureHeight);
  makeEffectTexture(glassTexture, s.textureWidth, s.textureHeight);
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

// [SECTION] shine

namespace {
// The class's aspect value where the table plane grows with the window (16:9, 16:10, and for
// the blur also the free wide ratios); 0 where it keeps its 4:3 width.
double wideGrowthAspect(bool withFree) {
  if (aspectState.aspect169) return 16.0 / 9.0;
  if (aspectState.aspect1610) return 1.6;
  if (withFree && aspectState.aspectFree) return screenAspect;
  return 0;
}

void widen(TVTLEffectQuad& q, double aspect) {
  if (aspect <= 0) return;
  const double wide = q.width * aspect * 3.0 / 4.0;
  q.x0 -= (wide - q.width) / 2;
  q.width = wide;
}

// The table plane both effects lie on.
void tablePlane(double z) {
  glTranslated(-0.44, -3.6, 0);
  glTranslated(0, 2.4, 0);
  glTranslated(-1.62, 3.15, z);
}

constexpr double kShineDepth = -4.97;

void beginScreenQuad(GLuint texture, GLenum source, GLenum dest, float alpha) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glBlendFunc(source, dest);
  immColor4f(1, 1, 1, alpha);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
}

void endScreenQuad() {
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}
}  // namespace

TVTLEffectQuad shineQuad() {
  TVTLEffectQuad q{-(0.006 * 4.62) - 0.9999, 0.02 + 0.345, 4.62 * 1.336, -3.625 * 1.276};
  widen(q, wideGrowthAspect(false));
  return q;
}

bool drawStencilOverlay(int32_t, int32_t texture, float alpha) {
  if (!engineGLReady() || texture <= 0) return true;
  beginScreenQuad(GLuint(texture), GL_SRC_ALPHA, GL_ONE, alpha);
  const TVTLEffectQuad q = shineQuad();
  const double w = q.width, h = q.height;
  tablePlane(0);
  glTranslated(q.x0, q.y0, kShineDepth);
  glTranslated(w / 2, h / 2, 0);
  glRotated(-20, 1, 0, 0);
  glTranslated(-w / 2, -h / 2, 0);
  glTranslated(-w, -h, 0);
  // Three times the extent; the picture repeats about five times across it.
  constexpr double lo = 0.5 - 2.475, hi = 0.5 + 2.475;
  immBegin(GL_TRIANGLE_FAN);
  immTexCoord2d(0.5, 0.5), immVertex2d(3 * w / 2, 3 * h / 2);
  immTexCoord2d(lo, hi), immVertex2d(0, 0);
  immTexCoord2d(lo, lo), immVertex2d(0, 3 * h);
  immTexCoord2d(hi, lo), immVertex2d(3 * w, 3 * h);
  immTexCoord2d(hi, hi), immVertex2d(3 * w, 0);
  immTexCoord2d(lo, hi), immVertex2d(0, 0);
  immEnd();
  endScreenQuad();
  return true;
}

// [SECTION] shine passes of the frame step

bool shinePassesWanted() {
  return appopt.reflection && (screenMode == 1 || screenMode == 2) && appopt.detailLevel >= 3;
}

namespace {
void beginStencilMark(bool clear) {
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  if (clear) glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_DEPTH_TEST);
}

// The marks as the overlay is drawn through them; also the next pass over the same layer's,
// which lights the marks the pass before it left.
void keepStencilMark() {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 0, 255);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDepthFunc(GL_LEQUAL);
}

void useStencilMark() {
  glPopAttrib();
  keepStencilMark();
}

void endStencilMark() {
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_STENCIL_TEST);
}

// The overlay inside the reported boxes only: the cards cover a part of the window, and the
// renderer pays for every pixel the overlay's quad covers, marked or not. `unmark` false keeps
// the marks for another overlay.
void drawOverlayInBoxes(int32_t texture, float alpha, bool unmark) {
  // A frame that draws only a part of the window has cut its drawing to it: so is the overlay.
  GLint outer[4] = {-(1 << 29), -(1 << 29), 1 << 30, 1 << 30};
  if (glIsEnabled(GL_SCISSOR_TEST)) glGetIntegerv(GL_SCISSOR_BOX, outer);
  glPushAttrib(GL_SCISSOR_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // A pixel lit once is unmarked, so it is never lit twice.
  if (unmark) glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
  for (const TVTLWindowBox& b : shineMarkBoxes.boxes) {
    const int64_t x0 = std::max<int64_t>(b.x0, outer[0]), y0 = std::max<int64_t>(b.y0, outer[1]);
    const int64_t x1 = std::min<int64_t>(b.x1, int64_t(outer[0]) + outer[2]);
    const int64_t y1 = std::min<int64_t>(b.y1, int64_t(outer[1]) + outer[3]);
    if (x1 <= x0 || y1 <= y0) continue;
    glScissor(GLint(x0), GLint(y0), GLsizei(x1 - x0), GLsizei(y1 - y0));
    drawStencilOverlay(2, texture, alpha);
  }
  glPopAttrib();
}

// False when nothing was marked.
bool markSceneLayer(int32_t layer) {
  if (drawSceneLayerHook) return drawSceneLayerHook(layer, kShinePassCode);
  static bool traced = false;
  if (!traced) {
    traced = true;
    logProtocol("shine passes: the table's scene layer is not available, no shine");
  }
  return false;
}
}  // namespace

bool shineInKeptFrame = false;
TVTLSceneFrameFn sceneFrameDoneHook = nullptr;
bool shineWithoutFog = true;
bool shineMarksReused = true;

namespace {
void drawShineLayers();
}  // namespace

void drawShinePasses() {
  if (!engineGLReady()) return;
  if (std::exchange(shineInKeptFrame, false)) return;
  const bool fog = shineWithoutFog && glIsEnabled(GL_FOG);
  if (fog) glDisable(GL_FOG);
  drawShineLayers();
  if (fog) glEnable(GL_FOG);
}

namespace {
void drawShineLayers() {
  // A pass that marked nothing leaves the stencil cleared for the next.
  bool cleared = false, marked = false;
  for (int32_t j = 0; j < 4 && shinePassesWanted(); j++) {
    // A layer lit twice in a row (the chips) marks the same pixels both times: the second pass
    // lights the first's marks, kept for it, and its layer is not drawn again.
    const bool markedBefore = j > 0 && kShineLayers[j] == kShineLayers[j - 1] && shineMarksReused;
    const bool litAgain = j + 1 < 4 && kShineLayers[j + 1] == kShineLayers[j] && shineMarksReused;
    if (markedBefore) {
      keepStencilMark();
    } else {
      beginStencilMark(!cleared);
      shineMarkBoxes = {};
      marked = markSceneLayer(kShineLayers[j]);
      useStencilMark();
    }
    const bool boxed = marked && shineMarkBoxes.reported && !shineMarkBoxes.unbounded;
    if (boxed)
      drawOverlayInBoxes(engineTextures.shineTexture, kShineAlphas[j], !litAgain);
    else if (marked)
      drawStencilOverlay(2, engineTextures.shineTexture, kShineAlphas[j]);
    endStencilMark();
    // The boxed overlay unmarks what it lights, and every mark lies in a box: clearing the
    // stencil, which costs a pass over the whole window, is then left out.
    cleared = !marked || (boxed && !litAgain);
  }
  if (sceneFrameDoneHook) sceneFrameDoneHook();
}
}  // namespace

// [SECTION] shine mark boxes

void addShineMarkBox(TVTLShineMarkBoxes& marks, TVTLWindowBox box) {
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
  for (size_t k = 0; k < marks.boxes.size();) {
    const TVTLWindowBox& o = marks.boxes[k];
    if (o.x0 < box.x1 && box.x0 < o.x1 && o.y0 < box.y1 && box.y0 < o.y1) {
      // The union may now overlap boxes already passed: look again from the start.
      box = {std::min(box.x0, o.x0), std::min(box.y0, o.y0), std::max(box.x1, o.x1), std::max(box.y1, o.y1)};
      marks.boxes.erase(marks.boxes.begin() + std::ptrdiff_t(k));
      k = 0;
    } else {
      k++;
    }
  }
  marks.boxes.push_back(box);
}

bool partWindowExtent(const double* lo, const double* hi, double* extent) {
  double mv[16], pr[16];
  GLint v[4] = {};
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, v);
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (int32_t corner = 0; corner < 8; corner++) {
    const double p[3] = {corner & 1 ? hi[0] : lo[0], corner & 2 ? hi[1] : lo[1], corner & 4 ? hi[2] : lo[2]};
    double e[4], c[4];
    for (int32_t r = 0; r < 4; r++) e[r] = mv[r] * p[0] + mv[4 + r] * p[1] + mv[8 + r] * p[2] + mv[12 + r];
    for (int32_t r = 0; r < 4; r++) c[r] = pr[r] * e[0] + pr[4 + r] * e[1] + pr[8 + r] * e[2] + pr[12 + r] * e[3];
    if (!(c[3] > 1e-6)) return false;
    const double wx = v[0] + (c[0] / c[3] + 1) * v[2] / 2, wy = v[1] + (c[1] / c[3] + 1) * v[3] / 2;
    x0 = std::min(x0, wx), y0 = std::min(y0, wy), x1 = std::max(x1, wx), y1 = std::max(y1, wy);
  }
  extent[0] = x0, extent[1] = y0, extent[2] = x1, extent[3] = y1;
  return true;
}

void reportShineMarkPart(const double* lo, const double* hi) {
  shineMarkBoxes.reported = true;
  double e[4];
  if (partWindowExtent(lo, hi, e))
    reportShineMarkExtent(e[0], e[1], e[2], e[3]);
  else
    shineMarkBoxes.unbounded = true;
}

void reportShineMarkExtent(double x0, double y0, double x1, double y1) {
  shineMarkBoxes.reported = true;
  if (x0 > x1 || y0 > y1) return;
  GLint v[4] = {};
  glGetIntegerv(GL_VIEWPORT, v);
  // Two pixels of room for the rasteriser's rounding; no further than the viewport.
  const auto clampX = [&](double x) { return int32_t(std::clamp(x, double(v[0]), double(v[0] + v[2]))); };
  const auto clampY = [&](double y) { return int32_t(std::clamp(y, double(v[1]), double(v[1] + v[3]))); };
  addShineMarkBox(shineMarkBoxes, {clampX(std::floor(x0) - 2), clampY(std::floor(y0) - 2), clampX(std::ceil(x1) + 2),
                                   clampY(std::ceil(y1) + 2)});
}

// [SECTION] soft-shadow blur

namespace {
constexpr int32_t kBlurPasses = 20;
constexpr int32_t kBlurSkipped = 2;  // the first two passes draw nothing
constexpr double kBlurPlaneZ = -2.57, kBlurDepth = -4.97;
}  // namespace

TVTLEffectQuad blurQuad(int32_t i) {
  TVTLEffectQuad q{-(0.006 * 4.62) + 0.002 - 1.1 - 0.004, 0.02 - 0.003 + 0.42 + 0.003, 4.62 * 1.382, -3.625 * 1.318};
  widen(q, wideGrowthAspect(true));
  const double turn = 2 * M_PI * 5 * i / kBlurPasses, radius = 2.4 * i / kBlurPasses + 1.5;
  q.x0 += std::cos(turn) * 0.65 * radius * 0.005;
  q.y0 += std::sin(turn) * 1.15 * radius * 0.005;
  return q;
}

bool blurScreen(bool) {
  if (!engineGLReady() || vtl.noAuxBuffers || blurTexture == 0) return false;
  const TVTLEffectTextureSize& s = effectTextureSize;
  glReadBuffer(GLenum(softShadowBuffer));
  glBindTexture(GL_TEXTURE_2D, blurTexture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, s.width, s.height);
  glReadBuffer(GL_BACK);
  // A padded texture holds the copy in its lower left part.
  const double su = s.textureWidth > 0 ? double(s.width) / s.textureWidth : 1.0;
  const double sv = s.textureHeight > 0 ? double(s.height) / s.textureHeight : 1.0;
  for (int32_t i = kBlurSkipped + 1; i <= kBlurPasses; i++) {
    beginScreenQuad(blurTexture, GL_ZERO, GL_SRC_COLOR, 4.0f / kBlurPasses * 1.5f);
    tablePlane(kBlurPlaneZ);
    const TVTLEffectQuad q = blurQuad(i);
    const double x1 = q.x0 + q.width, y1 = q.y0 + q.height, z = kBlurDepth;
    immBegin(GL_TRIANGLE_FAN);
    immTexCoord2d(0.5 * su, 0.5 * sv), immVertex3d((q.x0 + x1) / 2, (q.y0 + y1) / 2, z);
    immTexCoord2d(0, sv), immVertex3d(q.x0, q.y0, z);
    immTexCoord2d(0, 0), immVertex3d(q.x0, y1, z);
    immTexCoord2d(su, 0), immVertex3d(x1, y1, z);
    immTexCoord2d(su, sv), immVertex3d(x1, q.y0, z);
    immTexCoord2d(0, sv), immVertex3d(q.x0, q.y0, z);
    immEnd();
    endScreenQuad();
  }
  blurScreenCount++;
  return true;
}
