// Chips left out of a pass limited by the scissor box: a chip wholly outside the box sends no
// vertex.
#include "table/chip_cull.h"

#include <GL/gl.h>

#include "engine/screen_effects.h"

bool chipCulling = true;
uint32_t culledChips = 0;

TChipCull chipCullOfPass() {
  TChipCull cull;
  if (!chipCulling || glIsEnabled(GL_SCISSOR_TEST) != GL_TRUE) return cull;
  GLint mode = GL_RENDER, s[4] = {};
  glGetIntegerv(GL_RENDER_MODE, &mode);
  if (mode != GL_RENDER) return cull;
  glGetIntegerv(GL_SCISSOR_BOX, s);
  // An empty box is the renderer's warm-up, which draws unseen to have its code built.
  if (s[2] <= 0 || s[3] <= 0) return cull;
  cull.box[0] = s[0] - 2.0, cull.box[1] = s[1] - 2.0;
  cull.box[2] = double(s[0]) + s[2] + 2, cull.box[3] = double(s[1]) + s[3] + 2;
  cull.on = true;
  return cull;
}

bool chipOutside(const TChipCull& cull, double zLow) {
  if (!cull.on) return false;
  const double lo[3] = {-1, -1, zLow}, hi[3] = {1, 1, 1};
  double e[4];
  if (!partWindowExtent(lo, hi, e)) return false;
  const bool outside = e[2] < cull.box[0] || e[0] > cull.box[2] || e[3] < cull.box[1] || e[1] > cull.box[3];
  culledChips += outside;
  return outside;
}
