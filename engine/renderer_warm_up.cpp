// Readying the software renderer behind the loading screen and in the menu's idle frames.
#include "engine/renderer_warm_up.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "engine/gl_context.h"
#include "engine/gl_immediate.h"

namespace {
// Pictures drawn a frame: the renderer readies a picture on its first drawing, some
// milliseconds for a large card sheet.
constexpr int32_t kPicturesPerFrame = 4;

// Texture names are given from low numbers up; this many unused in a row end the search.
constexpr GLuint kNameGap = 256;

struct TMenuWarmUp {
  std::vector<TWarmUpStep> steps;
  size_t nextStep = 0;
  std::vector<GLuint> pictures;  // the textures there at the first step
  bool picturesListed = false;
  size_t nextPicture = 0;
};
TMenuWarmUp menuWarmUp;

// One picture on a quad in the drawing states a dialog's picture is drawn in.
void drawPictureOnce(GLuint texture) {
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, texture);
  immBegin(GL_QUADS);
  immTexCoord2f(0, 0), immVertex2f(-1, -1);
  immTexCoord2f(1, 0), immVertex2f(1, -1);
  immTexCoord2f(1, 1), immVertex2f(1, 1);
  immTexCoord2f(0, 1), immVertex2f(-1, 1);
  immEnd();
}
}  // namespace

void drawUnseen(const std::function<void()>& draw) {
  if (!engineGLReady()) return;
  GLint matrixMode = GL_MODELVIEW, attribs = 0, clientAttribs = 0;
  glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attribs);
  glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &clientAttribs);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  struct TStack {
    GLenum mode, depthName;
    GLint depth;
  };
  TStack stacks[] = {{GL_PROJECTION, GL_PROJECTION_STACK_DEPTH, 0},
                     {GL_TEXTURE, GL_TEXTURE_STACK_DEPTH, 0},
                     {GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH, 0}};
  for (TStack& s : stacks) {
    glGetIntegerv(s.depthName, &s.depth);
    glMatrixMode(s.mode);
    glPushMatrix();
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  draw();
  // Every stack down to the depth found, whatever the drawing left pushed: what was found is
  // on top again.
  const auto popDownTo = [](GLenum depthName, GLint found, void (*pop)()) {
    GLint depth = 0;
    glGetIntegerv(depthName, &depth);
    for (; depth > found; depth--) pop();
  };
  for (const TStack& s : stacks) {
    glMatrixMode(s.mode);
    popDownTo(s.depthName, s.depth, [] { glPopMatrix(); });
  }
  glMatrixMode(GLenum(matrixMode));
  popDownTo(GL_CLIENT_ATTRIB_STACK_DEPTH, clientAttribs, [] { glPopClientAttrib(); });
  popDownTo(GL_ATTRIB_STACK_DEPTH, attribs, [] { glPopAttrib(); });
}

void addMenuWarmUpStep(TWarmUpStep step) { menuWarmUp.steps.push_back(std::move(step)); }

bool warmRendererStep() {
  if (!engineGLReady() || menuWarmUpDone()) return false;
  if (!menuWarmUp.picturesListed) {
    for (GLuint name = 1, unused = 0; unused < kNameGap; name++) {
      const bool texture = glIsTexture(name) == GL_TRUE;
      unused = texture ? 0 : unused + 1;
      if (texture) menuWarmUp.pictures.push_back(name);
    }
    menuWarmUp.picturesListed = true;
  }
  if (menuWarmUp.nextPicture < menuWarmUp.pictures.size()) {
    const size_t last = std::min(menuWarmUp.pictures.size(), menuWarmUp.nextPicture + kPicturesPerFrame);
    drawUnseen([last] {
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      for (size_t k = menuWarmUp.nextPicture; k < last; k++)
        if (glIsTexture(menuWarmUp.pictures[k]) == GL_TRUE) drawPictureOnce(menuWarmUp.pictures[k]);  // not deleted since
    });
    menuWarmUp.nextPicture = last;
  } else {
    drawUnseen(menuWarmUp.steps[menuWarmUp.nextStep]);
    menuWarmUp.nextStep++;
  }
  return !menuWarmUpDone();
}

bool menuWarmUpDone() {
  return menuWarmUp.picturesListed && menuWarmUp.nextPicture >= menuWarmUp.pictures.size() &&
         menuWarmUp.nextStep >= menuWarmUp.steps.size();
}
