#include "table/moving_layers.h"

#include <GL/gl.h>

#include <cstring>

#include "engine/textures.h"
#include "table/camera.h"
#include "table/draw_card.h"
#include "table/scene.h"
#include "table/stacks.h"
#include "table/table_pictures.h"

namespace {

// Room for four million values (16 MB); a table that sends more is drawn whole every frame.
constexpr size_t kFeedbackValues = size_t(1) << 22;

// The drawing's feedback, in the state the table's coats leave (whatever the last frame left:
// the colours the GL reports depend on it). False when it does not fit the buffer.
bool feedbackOf(void (*draw)(bool), bool decorations, std::vector<float>& out) {
  static std::vector<GLfloat> buffer(kFeedbackValues);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glEnable(GL_TEXTURE_2D);
  enableGlCap(GL_LIGHTING);
  enableGlCap(GL_DEPTH_TEST);
  glColor4f(1, 1, 1, 1);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  GLint used = -1;
  {
    // Back to drawing whatever the drawing throws.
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
    draw(decorations);
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  if (used < 0) return false;
  out.assign(buffer.begin(), buffer.begin() + used);
  return true;
}

void drawMovingLayers(bool decorations) {
  drawSceneLayer(2, 2, false, false);
  drawSceneLayer(3, 2, false, false);
  if (decorations) drawSceneLayer(7, 2, false, false);
}

// A face and a back where the menu's cards fly, drawn as the table draws its cards.
void drawWarmUpCards(bool) {
  setupTableCamera();
  for (uint8_t back : {0, 1})
    drawCard(cardBackTexture, 0, back, 0, 0, 0, 200, 350, 7, 0, 0, 0, 0, 0, 0, -5, -5, false);
}

}  // namespace

bool movingLayersFeedback(bool decorations, std::vector<float>& out) {
  return feedbackOf(drawMovingLayers, decorations, out);
}

int32_t stacksStillCalls() {
  static std::vector<unsigned char> last;
  static int32_t calls = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&sp);
  const bool still = last.size() == sizeof sp && std::memcmp(last.data(), bytes, sizeof sp) == 0;
  if (!still) last.assign(bytes, bytes + sizeof sp);
  calls = still ? calls + 1 : 0;
  return calls;
}

void warmMovingLayersFeedback() {
  std::vector<float> unused;
  feedbackOf(drawWarmUpCards, false, unused);
}
