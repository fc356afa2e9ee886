// The viewport's colour copied into a window-sized texture and drawn back, by a framebuffer
// blit where the context has one, else by copying the pixels.
#include "table/window_copy.h"

#include <GL/gl.h>

#include "engine/engine_form.h"
#include "engine/gl_immediate.h"
#include "engine/gl_objects.h"
#include "platform/window.h"

namespace {

// The framebuffer-object calls of GL 3.0, asked of the context when it is that new.
struct TBlitCalls {
  uint32_t context = ~0u;  // the context they were asked of
  PFNGLGENFRAMEBUFFERSPROC gen = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bind = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC attach = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC status = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blit = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC del = nullptr;

  bool available() {
    const uint32_t now = winContextGeneration();
    if (context != now) {
      context = now;
      const bool recent = vtl.glVersion >= 30;
      gen = recent ? reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(winGLProcAddress("glGenFramebuffers")) : nullptr;
      bind = recent ? reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(winGLProcAddress("glBindFramebuffer")) : nullptr;
      attach =
          recent ? reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(winGLProcAddress("glFramebufferTexture2D")) : nullptr;
      status = recent ? reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(winGLProcAddress("glCheckFramebufferStatus"))
                      : nullptr;
      blit = recent ? reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(winGLProcAddress("glBlitFramebuffer")) : nullptr;
      del = recent ? reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(winGLProcAddress("glDeleteFramebuffers")) : nullptr;
    }
    return gen && bind && attach && status && blit && del;
  }
} blitCalls;

// A framebuffer object over the copy's texture, or 0 when the GL has none or refuses it.
uint32_t framebufferOver(uint32_t texture) {
  if (!blitCalls.available()) return 0;
  GLuint fb = 0;
  blitCalls.gen(1, &fb);
  blitCalls.bind(GL_READ_FRAMEBUFFER, fb);
  blitCalls.attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const bool complete = blitCalls.status(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  blitCalls.bind(GL_READ_FRAMEBUFFER, 0);
  return complete ? fb : 0;
}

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
  if (context != copy.context) copy.texture = 0, copy.textureWidth = 0, copy.framebuffer = 0;
  copy.context = context;
  glPushAttrib(GL_TEXTURE_BIT);
  if (copy.texture == 0) genTextures(1, &copy.texture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  if (tw != copy.textureWidth || th != copy.textureHeight) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    copy.textureWidth = tw;
    copy.textureHeight = th;
    if (copy.framebuffer == 0) copy.framebuffer = framebufferOver(copy.texture);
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
  if (copy.framebuffer != 0 && copy.context == winContextGeneration() && blitCalls.available()) {
    blitCalls.bind(GL_READ_FRAMEBUFFER, copy.framebuffer);
    blitCalls.blit(0, 0, v[2], v[3], v[0], v[1], v[0] + v[2], v[1] + v[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    blitCalls.bind(GL_READ_FRAMEBUFFER, 0);
    return;
  }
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

void warmWindowCopy() {
  // A corner copied and put back where it came from: four pixels a side where the viewport's
  // side is a power of two, three where it is not (the renderer's code differs between the
  // two, not with the size). The scissor is off for it: the GL leaves a blit outside the box
  // undone.
  glPushAttrib(GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
  glDisable(GL_SCISSOR_TEST);
  GLint v[4] = {};
  glGetIntegerv(GL_VIEWPORT, v);
  const auto side = [](GLint n) { return n > 0 && (n & (n - 1)) == 0 ? 4 : 3; };
  glViewport(0, 0, side(v[2]), side(v[3]));
  TWindowCopy scratch;
  if (copyViewport(scratch)) drawWindowCopy(scratch);
  glPopAttrib();
  if (scratch.framebuffer != 0 && blitCalls.available()) blitCalls.del(1, &scratch.framebuffer);
  if (scratch.texture != 0) deleteTextures(1, &scratch.texture);
  while (glGetError() != GL_NO_ERROR) continue;  // the warm-up only readies, it reports nothing
}
