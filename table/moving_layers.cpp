#include "table/moving_layers.h"

#include <GL/gl.h>

#include "engine/textures.h"
#include "table/scene.h"

namespace {
// A dealt table at the highest detail sends about 400,000 values; the largest meld tables more.
constexpr size_t kFeedbackValues = size_t(1) << 22;
}  // namespace

bool movingLayersFeedback(bool decorations, std::vector<float>& out) {
  static std::vector<GLfloat> buffer(kFeedbackValues);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The state the table's coats leave, whatever the last frame left: the colours the GL
  // reports depend on it.
  glEnable(GL_TEXTURE_2D);
  enableGlCap(GL_LIGHTING);
  enableGlCap(GL_DEPTH_TEST);
  glColor4f(1, 1, 1, 1);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  GLint used = -1;
  {
    // Back to drawing whatever the layers throw.
    struct TFeedbackPass {
      GLint& used;
      explicit TFeedbackPass(GLint& u) : used(u) {
        glRenderMode(GL_FEEDBACK);
        notePicturesInFeedback = true;
      }
      ~TFeedbackPass() {
        notePicturesInFeedback = false;
        used = glRenderMode(GL_RENDER);
      }
    } pass(used);
    drawSceneLayer(2, 2, false, false);
    drawSceneLayer(3, 2, false, false);
    if (decorations) drawSceneLayer(7, 2, false, false);
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  if (used < 0) return false;
  out.assign(buffer.begin(), buffer.begin() + used);
  return true;
}

