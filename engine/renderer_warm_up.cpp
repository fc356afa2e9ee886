// Readying the software renderer behind the loading screen.
#include "engine/renderer_warm_up.h"

#include <GL/gl.h>

#include "engine/gl_context.h"

namespace {
constexpr GLsizei kScratchSize = 4;  // pixels a side: the copy code does not depend on the size
}  // namespace

void warmRendererCopy() {
  if (!engineGLReady()) return;
  // Earlier errors are not the copy's, and the copy's own (a back buffer smaller than the
  // scratch) stays here: the warm-up only readies, it reports nothing.
  while (glGetError() != GL_NO_ERROR) continue;
  glPushAttrib(GL_TEXTURE_BIT | GL_PIXEL_MODE_BIT);
  GLuint scratch = 0;
  glGenTextures(1, &scratch);
  glBindTexture(GL_TEXTURE_2D, scratch);
  // The kept background's texture set-up: same format and filters, so the same copy code.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kScratchSize, kScratchSize, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  glReadBuffer(GL_BACK);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kScratchSize, kScratchSize);
  glPopAttrib();
  glDeleteTextures(1, &scratch);
  while (glGetError() != GL_NO_ERROR) continue;
}
