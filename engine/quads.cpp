// Textured quads in screen units and the font texture's binding.
#include "engine/quads.h"

#include <GL/gl.h>

#include "engine/engine_options.h"
#include "engine/gl_context.h"
#include "engine/gl_immediate.h"
#include "engine/picture_primitives.h"
#include "engine/textures.h"

namespace {
// Each quad goes through quad(), which binds the picture, sets colour and blending, and draws from
// the current origin. The two positioned variants move the matrix there and back around it, while
// the colour-blend variant draws where the caller's matrix already stands. Nothing is drawn
// without a ready GL context. Lighting comes back on afterwards unless appopt.noLighting is set;
// texturing, blending and the blend function stay changed for whatever is drawn next.
constexpr float kPositionUnit = 497.0f;
constexpr float kSizeUnit = 639.0f;

struct QuadCoords {
  float s[4], t[4];  // at (0, 0), (0, -h), (w, -h), (w, 0)
};
constexpr QuadCoords kWhole{{0, 0, 1, 1}, {1, 0, 0, 1}};
// Here t grows downwards, from 0.03 at the top edge to 0.21 at the bottom, while kWhole runs from
// 1 down to 0.
constexpr QuadCoords kInset{{0.98f, 0.98f, 0.84f, 0.84f}, {0.03f, 0.21f, 0.21f, 0.03f}};

void quad(int32_t texture, int32_t width, int32_t height, float alpha, const QuadCoords& c, bool colourBlend) {
  const float w = float(width) / kSizeUnit, h = float(height) / kSizeUnit;
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  bindPicture(uint32_t(texture));
  immColor4f(alpha, alpha, alpha, alpha);
  // These factors ignore alpha: each colour channel is its own weight, so black leaves the
  // background as it was. Fading therefore depends on alpha also being written to the colour
  // channels above.
  if (colourBlend)
    glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
  else
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const float x[4] = {0, 0, w, w}, y[4] = {0, -h, -h, 0};
  immBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    immTexCoord2f(c.s[i], c.t[i]);
    immVertex2f(x[i], y[i]);
  }
  immEnd();
}

void lightingBack() {
  if (!appopt.noLighting) glEnable(GL_LIGHTING);
}

void translatedQuad(int32_t texture, int32_t x, int32_t y, int32_t width, int32_t height, float alpha,
                    const QuadCoords& c) {
  if (!engineGLReady()) return;
  const float dx = float(x) / kPositionUnit, dy = float(y) / kPositionUnit;
  glTranslatef(dx, -dy, 0);
  quad(texture, width, height, alpha, c, false);
  // The opposite translation restores the caller's origin without using a matrix stack level.
  glTranslatef(-dx, dy, 0);
  lightingBack();
}
}  // namespace

void drawQuad(int32_t texture, int32_t x, int32_t y, int32_t width, int32_t height, float alpha) {
  translatedQuad(texture, x, y, width, height, alpha, kWhole);
}

void drawQuadInset(int32_t texture, int32_t x, int32_t y, int32_t width, int32_t height, float alpha) {
  translatedQuad(texture, x, y, width, height, alpha, kInset);
}

void drawQuadColourBlend(int32_t texture, int32_t width, int32_t height, float alpha) {
  if (!engineGLReady()) return;
  quad(texture, width, height, alpha, kWhole, true);
  lightingBack();
}

void bindFontTexture() {
  if (!engineGLReady()) return;
  bindPicture(uint32_t(engineTextures.fontTexture));
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
