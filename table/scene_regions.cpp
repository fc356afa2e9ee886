// The finished table frame kept as a picture, and what the next frame must draw again.
//
// [SECTION] drawn primitives
// [SECTION] the redraw plan
// [SECTION] kept pictures
#include "table/scene_regions.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/engine_form.h"
#include "platform/window.h"

// [SECTION] drawn primitives

namespace {

// Finds which part of a table frame changed and keeps a frame's colours in a texture.
// readSceneFeedback turns a feedback buffer into stamped primitives in drawing order, and
// planSceneRedraw compares two such lists to choose nothing, a box or the whole viewport.
// keepPicturePart copies back buffer pixels into a TKeptPicture and drawKeptPicture puts them
// back. A picture must go through keepPicturePart first, because drawing divides by the texture
// size recorded there.
constexpr size_t kVertexValues = 11;  // window x, y, z; RGBA; s, t, r, q

// Folds the bytes into the running hash, so calls chain and their order matters. It sees bits, not
// values: 0.0 and -0.0 give different stamps.
uint64_t mix(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; i++) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

}  // namespace

bool readSceneFeedback(const float* values, size_t count, std::vector<TScenePrimitive>& out) {
  out.clear();
  float layer = 0, picture = -1;
  for (size_t i = 0; i < count;) {
    const GLint token = GLint(values[i++]);
    size_t points = 0;
    if (token == GL_PASS_THROUGH_TOKEN) {
      if (i >= count) return false;
      const float v = values[i++];
      // A new layer forgets the picture, so its first primitives are not stamped with the one
      // bound in the layer before.
      if (v < 0) layer = v, picture = -1;
      else picture = v;
      continue;
    }
    if (token == GL_POLYGON_TOKEN) {
      if (i >= count) return false;
      points = size_t(values[i++]);
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      points = 2;
    } else if (token == GL_POINT_TOKEN) {
      points = 1;
    } else {
      return false;  // a bitmap or pixel rectangle: its place, not its pixels
    }
    // A primitive cut off by the buffer's end fails the whole read; the list then holds only what
    // came before it.
    if (i + points * kVertexValues > count) return false;
    uint64_t h = 14695981039346656037ull;
    h = mix(h, &token, sizeof token);
    h = mix(h, &layer, sizeof layer);
    h = mix(h, &picture, sizeof picture);
    h = mix(h, values + i, points * kVertexValues * sizeof(float));
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t k = 0; k < points; k++, i += kVertexValues) {
      x0 = std::min(x0, values[i]), x1 = std::max(x1, values[i]);
      y0 = std::min(y0, values[i + 1]), y1 = std::max(y1, values[i + 1]);
    }
    // Without points the box still has its start values of 1e30, which do not fit an int32_t.
    if (points == 0) continue;
    // Rounded outward with a pixel to spare: points from x 10.2 to 12.5 give x0 10 and x1 14.
    out.push_back({h, {int32_t(std::floor(x0)), int32_t(std::floor(y0)), int32_t(std::ceil(x1)) + 1,
                       int32_t(std::ceil(y1)) + 1}});
  }
  return true;
}

// [SECTION] the redraw plan

namespace {

// The stamps of the list that the other list holds as often, in drawing order; the others'
// boxes go into the changed box.
std::vector<uint64_t> keptInOrder(const std::vector<TScenePrimitive>& list,
                                  std::unordered_map<uint64_t, int32_t> otherCounts, TSceneBox& changed) {
  std::vector<uint64_t> kept;
  kept.reserve(list.size());
  for (const TScenePrimitive& p : list) {
    auto it = otherCounts.find(p.stamp);
    if (it != otherCounts.end() && it->second > 0) {
      // Each match uses up one count: with three equal stamps here and two in the other list, the
      // third one's box counts as changed.
      it->second--;
      kept.push_back(p.stamp);
    } else {
      changed = {std::min(changed.x0, p.box.x0), std::min(changed.y0, p.box.y0), std::max(changed.x1, p.box.x1),
                 std::max(changed.y1, p.box.y1)};
    }
  }
  return kept;
}

std::unordered_map<uint64_t, int32_t> counts(const std::vector<TScenePrimitive>& list) {
  std::unordered_map<uint64_t, int32_t> c;
  c.reserve(list.size());
  for (const TScenePrimitive& p : list) c[p.stamp]++;
  return c;
}

}  // namespace

TScenePlan planSceneRedraw(const std::vector<TScenePrimitive>& before, const std::vector<TScenePrimitive>& now,
                           const TSceneBox& viewport, int32_t margin) {
  // Inside out, so the first box merged in sets all four sides; if it stays so, nothing changed.
  TSceneBox changed{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  const std::vector<uint64_t> keptBefore = keptInOrder(before, counts(now), changed);
  const std::vector<uint64_t> keptNow = keptInOrder(now, counts(before), changed);
  // Both lists hold the same stamps equally often, so only their order can differ. A B C followed
  // by A D C leaves A C in both and goes on with the boxes of B and D; followed by B A C it ends
  // here.
  if (keptBefore != keptNow) return {TSceneRedraw::whole, viewport};
  if (changed.x0 > changed.x1) return {TSceneRedraw::none, {}};
  const TSceneBox box{std::max(changed.x0 - margin, viewport.x0), std::max(changed.y0 - margin, viewport.y0),
                      std::min(changed.x1 + margin, viewport.x1), std::min(changed.y1 + margin, viewport.y1)};
  // Changed only outside the viewport: nothing of it shows.
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return {TSceneRedraw::none, {}};
  const int64_t area = int64_t(box.x1 - box.x0) * (box.y1 - box.y0);
  const int64_t whole = int64_t(viewport.x1 - viewport.x0) * (viewport.y1 - viewport.y0);
  // Exactly half is still a box: in a 1000 x 800 viewport a change 500 wide and 800 high is drawn
  // in part.
  if (2 * area > whole) return {TSceneRedraw::whole, viewport};
  return {TSceneRedraw::box, box};
}

// [SECTION] kept pictures

namespace {
int32_t powerOfTwoAtLeast(int32_t n) {
  int32_t p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}
}  // namespace

bool keepPicturePart(TKeptPicture& picture, const int32_t* v, const TSceneBox& part) {
  const bool exact = vtl.glVersion == 0 || vtl.glVersion >= 20;
  const int32_t tw = exact ? v[2] : powerOfTwoAtLeast(v[2]), th = exact ? v[3] : powerOfTwoAtLeast(v[3]);
  // A texture of an earlier context went with it; its name may now be another picture's.
  const uint32_t context = winContextGeneration();
  // Width 0 makes the size test below fail, so the new name gets its filters and storage.
  if (context != picture.context) picture.texture = 0, picture.textureWidth = 0, picture.context = context;
  glPushAttrib(GL_TEXTURE_BIT);
  if (picture.texture == 0) {
    GLuint t = 0;
    glGenTextures(1, &t);
    picture.texture = t;
  }
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  // New storage has undefined contents, so the first copy after a resize must cover the whole
  // viewport.
  if (tw != picture.textureWidth || th != picture.textureHeight) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, tw, th, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    picture.textureWidth = tw;
    picture.textureHeight = th;
  }
  // Earlier errors are not the copy's.
  while (glGetError() != GL_NO_ERROR) continue;
  glReadBuffer(GL_BACK);
  // The texture's origin is the viewport's corner: with v at (100, 50), a part starting at (300,
  // 80) goes to texel (200, 30).
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, part.x0 - v[0], part.y0 - v[1], part.x0, part.y0, part.x1 - part.x0,
                      part.y1 - part.y0);
  glPopAttrib();
  return glGetError() == GL_NO_ERROR;
}

void drawKeptPicture(const TKeptPicture& picture, const int32_t* v) {
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  // Each of these could drop or recolour kept pixels; the quad must replace what it covers
  // exactly.
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, v[2], 0, v[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // The share of the texture the copy fills: 1280 pixels in a texture padded to 2048 give 0.625.
  const float u = float(v[2]) / float(picture.textureWidth), t = float(v[3]) / float(picture.textureHeight);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2i(0, 0);
  glTexCoord2f(u, 0), glVertex2i(v[2], 0);
  glTexCoord2f(u, t), glVertex2i(v[2], v[3]);
  glTexCoord2f(0, t), glVertex2i(0, v[3]);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  // The matrix mode is not among the pushed attributes, so the caller is left in GL_MODELVIEW.
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}
