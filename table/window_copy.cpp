#include "table/window_copy.h"

#include <GL/gl.h>

#include "engine/engine_form.h"
#include "engine/gl_immediate.h"
#include "engine/gl_objects.h"
#include "platform/window.h"

namespace {

int32_t powerOfTwoAtLeast(int32_t n) {
  int32_t p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

}  // namespace

bool copyViewport(TWindowCopy& copy) {
  GLint v[4] = {};
  glGetIntegerv(GL_VIEWPORT, v);
  // GL before 2.0 holds only power-of-two sizes: the copy lies in the padded texture's corner.
  const bool exact = vtl.glVersion == 0 || vtl.glVersion >= 20;
  const int32_t tw = exact ? v[2] : powerOfTwoAtLeast(v[2]), th = exact ? v[3] : powerOfTwoAtLeast(v[3]);
  // A texture of an earlier context went with it; its name may now be another picture's.
  const uint32_t context = winContextGeneration();
  if (context != copy.context) copy.texture = 0, copy.textureWidth = 0;
  copy.context = context;
  glPushAttrib(GL_TEXTURE_BIT);
  if (copy.texture == 0) genTextures(1, &copy.texture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  if (tw != copy.textureWidth || th != copy.textureHeight) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, tw, th, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    copy.textureWidth = tw;
    copy.textureHeight = th;
  }
  for (int32_t k = 0; k < 4; k++) copy.viewport[k] = v[k];
  // Earlier errors are not the copy's.
  while (glGetError() != GL_NO_ERROR) continue;
  glReadBuffer(GL_BACK);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, v[0], v[1], v[2], v[3]);
  glPopAttrib();
  return glGetError() == GL_NO_ERROR;
}

bool copyViewportBox(TWindowCopy& copy, const int32_t* box) {
  if (copy.texture == 0 || copy.context != winContextGeneration()) return false;
  glPushAttrib(GL_TEXTURE_BIT);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  while (glGetError() != GL_NO_ERROR) continue;
  glReadBuffer(GL_BACK);
  const int32_t* v = copy.viewport;
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, box[0] - v[0], box[1] - v[1], box[0], box[1], box[2], box[3]);
  glPopAttrib();
  return glGetError() == GL_NO_ERROR;
}

void drawWindowCopy(const TWindowCopy& copy) {
  const int32_t* v = copy.viewport;
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, v[2], 0, v[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  const float u = float(v[2]) / float(copy.textureWidth), t = float(v[3]) / float(copy.textureHeight);
  immBegin(GL_QUADS);
  immTexCoord2f(0, 0), immVertex2i(0, 0);
  immTexCoord2f(u, 0), immVertex2i(v[2], 0);
  immTexCoord2f(u, t), immVertex2i(v[2], v[3]);
  immTexCoord2f(0, t), immVertex2i(0, v[3]);
  immEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}
