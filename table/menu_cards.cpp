// The start screen's flying cards: thrown from below the screen, they rise, slow under
// gravity, turn and bend, fall out of sight and are thrown again with a new face. They draw
// only from the card table's own generator, seeded when the start screen first shows, so the
// games' draws never move.
#include "table/menu_cards.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cmath>

#include "core/cg.h"
#include "engine/engine_form.h"
#include "engine/frame_rate.h"
#include "engine/gl_context.h"
#include "engine/picture_primitives.h"
#include "engine/window_layout.h"
#include "engine/window_shape.h"
#include "platform/random.h"
#include "table/camera.h"
#include "table/draw_card.h"
#include "table/table_pictures.h"
#include "table/table_textures.h"

TMenuCard menuCards[21]{};
int32_t menuCardFrames = 0;

namespace {

constexpr float kPi = 3.14159f;
constexpr float kThrowX = 380, kThrowY = 1800, kThrowVy = -1500;
constexpr float kGravity = 600;
constexpr float kReleaseY = 600;          // the first rise gets gravity above this line
constexpr float kLowY = 2600, kHighY = -800;  // thrown again past these
constexpr float kRotationLimit = 10000;
bool seeded = false;

// The table's generator alone from the clock; the games' generator keeps its state.
void seedTableGenerator() {
  uint64_t game = 0, table = 0;
  randomGetStates(game, table);
  table = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ 0xbb67ae8584caa73bULL;
  randomSetStates(game, table);
}

float rnd() { return static_cast<float>(tableRandomReal()); }

// The start screen's projection: the table camera (the identity without a game, unless the
// developer camera steps back) under the engine's perspective.
void loadMenuProjection() {
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(tableCameraMatrix().data());
  gluPerspective(fieldOfView * 3.0 / 4.0, screenAspect, 1.0, 50.0);
  glMatrixMode(GL_MODELVIEW);
}

void snapRotation(float& r) {
  if (r > kRotationLimit || r < -kRotationLimit) r = 0;
}

}  // namespace

void respawnMenuCard(TMenuCard& c) {
  c.x = kThrowX;
  c.y = kThrowY;
  c.z = float(c.id) * 350 / 2 - 2000;
  c.vx = (rnd() - 0.56f) * 600;
  c.vy = kThrowVy;
  c.vz = 0;
  c.spinX = (rnd() - 0.5f) * 300;
  c.spinY = (rnd() - 0.5f) * 300;
  c.spinZ = (rnd() - 0.5f) * 300;
  const int32_t suit = 1 + tableRandomBelow(3);
  const int32_t rank = 1 + int32_t(std::nearbyint(5 * rnd()));
  c.texture = cardFaceTextures[suit][rank];
  c.bowAxis = rnd() > 0.5f ? 1 : 0;
  c.taper = rnd();
  c.bend = int32_t(std::nearbyint(10 * rnd()));
  c.held = 0;
}

void initMenuCards() {
  cg.gs.tableScale = 1.0f;
  if (!seeded) {
    seedTableGenerator();
    seeded = true;
  }
  for (int32_t i = 1; i <= kMenuCardCount; i++) {
    TMenuCard& c = menuCards[i];
    c.id = i;
    respawnMenuCard(c);
    c.y = float(i) * 1000 / 3 + 500;
    c.vy = c.vy / 6 - c.y / 5;
    c.held = 1;
  }
  if (engineGLReady()) loadMenuProjection();
}

void moveMenuCards(float frameRate, bool paused) {
  if (paused) return;
  const float a = frameRate > 0.1f ? 0.8f / frameRate : 0;
  for (int32_t i = 1; i <= kMenuCardCount; i++) {
    TMenuCard& c = menuCards[i];
    if (a != 0) {
      const float dt = a * (1 + 0.1f * float(i % 3));
      c.spinPhase += 100 * dt;
      if (c.spinPhase > 360) c.spinPhase -= 360;
      c.x += c.vx * dt;
      c.y += c.vy * dt;
      c.z += c.vz * dt;
      c.rotX += c.spinX * dt;
      c.rotY += c.spinY * dt;
      c.rotZ += c.spinZ * dt;
      if (!c.held) c.vy += kGravity * dt;
    }
    snapRotation(c.rotX);
    snapRotation(c.rotY);
    snapRotation(c.rotZ);
    if (c.y < kReleaseY) c.held = 0;
    // A card on its first rise starts below the throwing line: it is not thrown again there.
    if ((c.y > kLowY && !c.held) || c.y < kHighY) respawnMenuCard(c);
  }
}

void drawMenuCards() {
  menuCardFrames++;
  const bool gl = engineGLReady();
  if (gl) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    loadMenuProjection();
    glPushMatrix();
    glDepthMask(GL_FALSE);
    const double mx = windowLayout.wideMarginX, my = windowLayout.wideMarginY;
    if (texStartBackground != 0)
      drawPicture(texStartBackground, int32_t(-mx), int32_t(-my), int32_t(808 + 2 * mx), int32_t(608 + 2 * my), 1.0f,
                  0, 0.0f, 0.0f, false, 0);
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
  }
  reducedCardDetail = 0;
  moveMenuCards(vtlInfo.fps, vtlInfo.enginePaused);
  if (gl) {
    // In a tall window each card is depth-tested only against itself. Rather than clearing
    // the depth buffer before every card (each clear between draws costs the software
    // renderer a flush), each card gets a slice of the depth range of its own, the later
    // cards the nearer ones: the same picture with one clear.
    const bool layered = windowLayout.viewHeight >= 768;
    if (layered) glClear(GL_DEPTH_BUFFER_BIT);
    for (int32_t i = 1; i <= kMenuCardCount; i++) {
      const TMenuCard& c = menuCards[i];
      const float b = std::sin(c.spinPhase / 180 * kPi) * float(c.bend) * 2.5f;
      if (layered)
        glDepthRange(double(kMenuCardCount - i) / kMenuCardCount, double(kMenuCardCount - i + 1) / kMenuCardCount);
      drawCard(c.texture, c.bowAxis, 0, c.x, c.y, c.z, 200, 350, 7, b, c.taper, c.rotX, c.rotY, c.rotZ, 0, -5, -5,
               false);
      drawCard(cardBackTexture, c.bowAxis, 1, c.x, c.y, c.z, 200, 350, 7, b, c.taper, c.rotX, c.rotY, c.rotZ, 0, -5,
               -5, false);
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
  }
}
