// The frosted glass behind dialog panels: the back buffer under the panel is copied into the
// glass texture and drawn over itself in small circling offsets, copied again every third
// step, so later steps blur what earlier steps drew.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine_options.h"
#include "engine/gl_context.h"
#include "engine/gl_immediate.h"
#include "engine/range_check.h"
#include "engine/skins.h"
#include "platform/window.h"

namespace {
constexpr float kPanelUnit = 0.00157f;  // GL units per unit
}  // namespace

bool alwaysTrue() { return true; }

void copyScreenToTexture(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (glassTexture == 0 || !engineGLReady()) return;
  // A copy larger than the texture is a GL error: keep it inside.
  GLint texWidth = 0, texHeight = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texWidth);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texHeight);
  width = std::min(width, int32_t(texWidth));
  height = std::min(height, int32_t(texHeight));
  if (width <= 0 || height <= 0) return;
  glReadBuffer(GL_BACK);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}

bool drawGlassPanel(float x, float y, float width, float height, float alpha) {
  if (width <= 10 || height <= 10 || glassTexture == 0 || !alwaysTrue() || !engineGLReady()) return true;
  int32_t ww = 0, wh = 0;  // the frame buffer the glass reads: the window's client area
  winClientSize(ww, wh);
  if (ww <= 0 || wh <= 0) return true;  // before any state changes: nothing is left switched
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, glassTexture);

  const int32_t detail = appopt.detailLevel;
  // At alpha 0 every step leaves the screen as it was, and the copies serve only these steps.
  const int32_t n = alpha <= 0 ? 0 : detail == 3 ? 6 : detail == 4 ? 8 : 12;
  const int32_t px = roundEven(x * ww / 810.0), pw = roundEven(width * ww / 810.0);
  const int32_t py = roundEven(y * wh / 607.5), ph = roundEven(height * wh / 607.5);
  // The panel's window in the texture: the screen's share, measured in the texture's size.
  GLint texWidth = 0, texHeight = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texWidth);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texHeight);
  const float du = width / 810.0f * (texWidth > 0 ? float(ww) / float(texWidth) : 1.0f);
  const float dv = height / 607.5f * (texHeight > 0 ? float(wh) / float(texHeight) : 1.0f);
  const float W = kPanelUnit * width, H = kPanelUnit * height;

  for (int32_t i = 1; i <= n; ++i) {
    if (i % 3 == 1) {
      immColor4f(1, 1, 1, 1);
      copyScreenToTexture(px, wh - (py + ph), std::min(ww - px, pw + 10), std::min(wh - py, ph + 10));
    }
    immColor4f(1, 1, 1, (0.55f - 0.45f * float(i) / float(n)) * alpha);
    const float r = float(i) / float(n);
    const float angle = 2 * std::numbers::pi_v<float> * r * 2.3f;
    const float spread = (detail == 3 || detail == 4) ? (float(n) / 24 + 0.7f) * 0.8f : float(n) / 24 + 0.6f;
    const float reach = kPanelUnit * (4 * r + 0.8f) * spread;
    const float ou = std::sin(angle) * reach, ov = std::cos(angle) * reach;
    immBegin(GL_QUADS);
    immTexCoord2f(ou, ov);
    immVertex3f(-W / 2, -H / 2, 0);
    immTexCoord2f(ou + du, ov);
    immVertex3f(W / 2, -H / 2, 0);
    immTexCoord2f(ou + du, ov + dv);
    immVertex3f(W / 2, H / 2, 0);
    immTexCoord2f(ou, ov + dv);
    immVertex3f(-W / 2, H / 2, 0);
    immEnd();
  }
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  return true;
}
