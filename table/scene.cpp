// The table scene: the backdrop, the table, the cards' mirror image through the stencil, the
// cards, the stencil shadow volumes and their darkening, and the seat decorations, in a fixed
// order of passes by mode.
//
// The room and the table do not move while the cards do: their colour is drawn once into a
// window-sized texture and copied back every frame while nothing it was drawn from changed.
// While nothing on the table moves at all (the user thinking), the whole finished frame is
// kept the same way: the moving layers are then only taken as feedback and compared.
//
// [SECTION] GL switches
// [SECTION] stencil set-ups
// [SECTION] layers
// [SECTION] the still background
// [SECTION] the scene
// [SECTION] the still frame
#include "table/scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/cg.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/frame_pacing.h"
#include "engine/frame_part.h"
#include "engine/gl_context.h"
#include "engine/gl_immediate.h"
#include "engine/picture_primitives.h"
#include "engine/screen_effects.h"
#include "engine/screen_mode.h"
#include "engine/text_draw.h"
#include "engine/textures.h"
#include "engine/window_layout.h"
#include "engine/window_shape.h"
#include "platform/window.h"
#include "table/animation.h"
#include "table/camera.h"
#include "table/card_cover.h"
#include "table/card_cull.h"
#include "table/chip_drawing.h"
#include "table/chips.h"
#include "table/draw_card.h"
#include "table/draw_stacks.h"
#include "table/moving_layers.h"
#include "table/player_panels.h"
#include "table/shadows.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_layout.h"
#include "table/table_pictures.h"
#include "table/table_state_key.h"
#include "table/table_styles.h"
#include "table/window_copy.h"

// [SECTION] GL switches

bool sceneShortcuts = true;
uint32_t keptBackgroundFrames = 0;
uint32_t keptSceneFrames = 0;
int32_t stillFrameCheckEvery = 8;
uint32_t stillStateMisses = 0;
uint32_t partialSceneFrames = 0;
bool keepFinishedFrames = true;
TSceneEffects drawnSceneEffects{};
TScenePassFn scenePassDone = nullptr;
bool cardCulling = true;

void enableGlCap(uint32_t cap) {
  if (cap == GL_LIGHTING && appopt.noLighting)
    glDisable(cap);
  else
    glEnable(cap);
}

TSceneEffects sceneEffects(int32_t mode) {
  // The developer switch for plain rendering turns both effects off.
  const bool plain = vtl.developerSwitch4;
  TSceneEffects e;
  e.mirror = !plain && (mode == 4 || mode == 5) && envParam.tableParamsLoaded && envParam.reflection != 0;
  e.shadows = !plain && (mode == 2 || mode == 5);
  return e;
}

namespace {

// Each pass handed to the renderer whole before the next begins: see settleSoftwareRenderer.
void passDone(const char* step) {
  settleSoftwareRenderer();
  if (scenePassDone) scenePassDone(step);
}

// [SECTION] stencil set-ups (each saves what it changes, the closing one restores it)

constexpr GLbitfield kSavedState = GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT;

void mirrorMark() {
  glPushAttrib(kSavedState);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 1);
  glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
}

void mirrorLimit() {
  glPopAttrib();
  glPushAttrib(kSavedState);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDepthFunc(GL_LEQUAL);
}

void mirrorEnd() {
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_STENCIL_TEST);
  glPopAttrib();
}

void shadowSetup1() {
  glPushAttrib(kSavedState | GL_ENABLE_BIT | GL_LIGHTING_BIT);
  glDepthMask(GL_FALSE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glClearStencil(0);  // restored with the stencil state
  glClear(GL_STENCIL_BUFFER_BIT);
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  stencilActive = 1;
}

void shadowSetup2() {
  glStencilFunc(GL_ALWAYS, 0, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  stencilActive = 0;
}

void shadowSetup3() {
  glPopAttrib();
  glPushAttrib(kSavedState | GL_ENABLE_BIT | GL_LIGHTING_BIT);
  glDepthFunc(GL_EQUAL);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_LIGHT0);
}

void shadowSetup4() {
  enableGlCap(GL_LIGHT0);
  glDisable(GL_STENCIL_TEST);
  glPopAttrib();
}

// [SECTION] layers

// The scene's pass as the chips' pass: 2 the main scene, 4 the reflection, 8 the shadow.
void drawChips(int32_t pass) {
  const int32_t chipPass = pass == 2 ? 0 : pass == 4 ? 4 : pass == 8 ? 3 : -1;
  if (chipPass >= 0) drawChipStacks(chipPass);
}

void drawCards(int32_t pass, uint8_t reduced) {
  reducedCardDetail = reduced;
  drawPass = pass;
  drawAllStacks();
}

void drawTableLayer(int32_t pass, bool markTable) {
  setupTableCamera();
  if (pass == 1) {
    glDisable(GL_LIGHTING);
    // The shading coat multiplies the first, doubled.
    enableGlCap(GL_TEXTURE_2D);
    enableGlCap(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
    immColor4f(1, 1, 1, 1);
    glDisable(GL_DEPTH_TEST);
  } else if (pass == 0 || pass == 8) {
    enableGlCap(GL_TEXTURE_2D);
    immColor4f(1, 1, 1, 1);
    glDisable(GL_BLEND);
  } else {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    immColor4f(1, 1, 1, 1);
  }
  if (pass != 6 && pass != 7) {
    const int32_t top = pass == 1 ? tableShadeTexture : tableTexture;
    if (top > 0)
      glBindTexture(GL_TEXTURE_2D, GLuint(top));
    else
      glDisable(GL_TEXTURE_2D);  // no picture: the table in its plain colour
  }
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  drawTableStyle(pass, markTable);
  glPopMatrix();
  enableGlCap(GL_LIGHTING);
  enableGlCap(GL_DEPTH_TEST);
}

void drawBenchmarkLayer() {
  setupTableCamera();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::string rest;
  drawTextBlock("1234567890", 0, 1, 0, 0, 0, 0, 0, 1, 0, false, "", -1, rest);
}

void drawDecorations(int32_t pass) {
  drawPass = pass == 4 ? 4 : 6;
  drawSeatDecorations();
}

}  // namespace

void drawSceneLayer(int32_t layer, int32_t pass, bool markTable, bool benchmark) {
  if (benchmark) {
    drawBenchmarkLayer();
    return;
  }
  glMatrixMode(GL_MODELVIEW);
  switch (layer) {
    case 1: drawTableLayer(pass, markTable); break;
    case 2:
      if (pass == 4) {
        drawCards(4, appopt.effectLevelMedium);
        // Canasta's melds stand upright in the side view: their mirror image must not hide
        // the cards drawn over it.
        if (tableFacts().meldsUprightInSideView && isViewFromSide()) glClear(GL_DEPTH_BUFFER_BIT);
      } else if (pass == 2) drawCards(0, 0);
      else if (pass == 8) drawCards(3, 0);
      else if (pass == 6 || pass == 7) drawCards(1, 1);
      break;
    case 3: drawChips(pass); break;
    case 4:
      reducedCardDetail = appopt.effectLevelMedium;
      drawPass = 2;
      drawAllStacks();
      drawChipStacks(2);
      break;
    case 5:
      if (screenMode != 0 && softShadowsAvailable())
        drawSoftShadowShade();
      else
        drawShadowShade();
      break;
    case 7: drawDecorations(pass); break;
    default: break;
  }
}

// [SECTION] the still background

namespace {

// Everything the backdrop and the table's colour coats are drawn from. Compared byte by byte,
// the padding zeroed.
struct TBackgroundKey {
  GLint viewport[4];
  GLdouble projection[16];
  GLdouble camera[16];   // the table camera (view, tutorial, a game on the table)
  GLfloat lights[2][4];  // the lights' places in the eye's frame
  GLint polygonMode[2];
  uint32_t uploads;      // a picture loaded again under the same number
  uint32_t context;      // the GL context the kept texture belongs to
  int32_t textures[6];
  int32_t style, tileX, tileY, edgeRepeat, transparency, roomNo, perspective;
  int32_t detailLevel, gameId;
  float tableScale;
  uint8_t aspect[5], mirror, noLighting, fog;
};

struct TBackground {
  TWindowCopy copy;
  bool valid = false;
  TBackgroundKey key{};
};
TBackground background;

TBackgroundKey backgroundKey(bool mirror) {
  TBackgroundKey k;
  std::memset(&k, 0, sizeof k);
  glGetIntegerv(GL_VIEWPORT, k.viewport);
  glGetDoublev(GL_PROJECTION_MATRIX, k.projection);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  setupTableCamera();
  glGetDoublev(GL_MODELVIEW_MATRIX, k.camera);
  glPopMatrix();
  glGetLightfv(GL_LIGHT0, GL_POSITION, k.lights[0]);
  glGetLightfv(GL_LIGHT1, GL_POSITION, k.lights[1]);
  glGetIntegerv(GL_POLYGON_MODE, k.polygonMode);
  k.uploads = textureUploadCount;
  k.context = winContextGeneration();
  const int32_t textures[6] = {backdropTexture, floorTexture,     tableTexture,
                               tableTexture2,   tableEdgeTexture, tableShadeTexture};
  std::memcpy(k.textures, textures, sizeof textures);
  k.style = envParam.tableStyle;
  k.tileX = envParam.tableWidth;
  k.tileY = envParam.tableHeight;
  k.edgeRepeat = envParam.edgeRepeat;
  k.transparency = envParam.transparency;
  k.roomNo = envParam.roomNo;
  k.perspective = envParam.perspective;
  k.detailLevel = appopt.detailLevel;
  k.gameId = cg.gameId;
  k.tableScale = tableScaleFactor(true);
  const uint8_t aspect[5] = {aspectState.aspect43, aspectState.aspect54, aspectState.aspect1610, aspectState.aspect169,
                             aspectState.aspectFree};
  std::memcpy(k.aspect, aspect, sizeof aspect);
  k.mirror = mirror;
  k.noLighting = appopt.noLighting;
  k.fog = glIsEnabled(GL_FOG);
  return k;
}

// Keeps the colour the backdrop and the table's coats left in the viewport.
void keepBackground(const TBackgroundKey& key) {
  background.key = key;
  background.valid = copyViewport(background.copy);
}

// The GL state the table's shading coat leaves, which the passes after it start from.
void leaveShadingCoatState() {
  glEnable(GL_TEXTURE_2D);
  if (tableShadeTexture > 0) glBindTexture(GL_TEXTURE_2D, GLuint(tableShadeTexture));
  enableGlCap(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
  immColor4f(1, 1, 1, 1);
  enableGlCap(GL_LIGHTING);
  enableGlCap(GL_DEPTH_TEST);
}

}  // namespace

// [SECTION] the scene

TBackdropPicture backdropPicture() {
  TBackdropPicture b;
  const bool above = isViewFromAbove();
  b.texture = above && floorTexture > 0 ? floorTexture : backdropTexture;
  if (above) {
    // The floor zoomed by the room: k repeats for the window's aspect, as wide as high.
    const int k = envParam.roomNo == 2 ? 5 : envParam.roomNo == 4 ? 2 : 3;
    b.repeat = float(std::nearbyint(k * screenAspect * 3.0 / 4.0 * 1.4));  // halves to even
  }
  // Over the whole window: the 808 x 608 screen and the aspect class's margins each side.
  b.x = -windowLayout.wideMarginX;
  b.y = -windowLayout.wideMarginY;
  b.width = 808 + 2 * windowLayout.wideMarginX;
  b.height = 608 + 2 * windowLayout.wideMarginY;
  return b;
}

namespace {

// The room picture over the whole window with the engine's picture drawing, which in the view
// from above during a game tilts and doubles it with the table.
void drawBackdrop() {
  const TBackdropPicture b = backdropPicture();
  if (b.texture <= 0) return;  // no picture: the clear colour stays
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluPerspective(fieldOfView * 3.0 / 4.0, screenAspect, 1.0, 50.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  drawBackdropPicture(b.texture, b.x, b.y, b.width, b.height, b.repeat);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  // The picture drawing leaves the lighting on; the table's coats choose their own.
  glDisable(GL_LIGHTING);
}

void drawShadows(bool benchmark) {
  shadowSetup1();
  // The first count would replace the stencil with 0 where the clear has just left 0: it
  // changes no buffer, and its volumes cost as much filling as the second count's, so it is
  // not drawn.
  shadowSetup2();
  drawSceneLayer(4, 2, false, benchmark);
  shadowSetup3();
  glDisable(GL_DEPTH_TEST);
  // The darkening is black: lit, the ambient light would make it a grey that lightens the
  // table's dark parts (set-up 4 restores the lighting).
  glDisable(GL_LIGHTING);
  const bool soft = softShadowsAvailable();
  if (soft) {
    glDrawBuffer(GLenum(softShadowBuffer));
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
  }
  drawSceneLayer(5, 2, false, benchmark);
  if (soft) glDrawBuffer(GL_BACK);
  enableGlCap(GL_DEPTH_TEST);
  shadowSetup4();
  // The darkening drawn into the soft-shadow buffer comes back blurred over the table.
  if (soft) blurScreen(true);
}

// The window box of everything a layer draws, from a feedback pass (the GL's own clipped
// window points, no pixels touched), as (x0, y0, x1, y1); x0 > x1 when it draws nothing. False
// when the points do not fit the buffer: the box is then unknown.
bool layerWindowExtent(int32_t layer, int32_t passCode, double* box) {
  static std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_2D, buffer.data());
  immRenderMode(GL_FEEDBACK);
  drawSceneLayer(layer, passCode, false, false);
  const GLint used = immRenderMode(GL_RENDER);
  if (used < 0) return false;
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (size_t i = 0; i < size_t(used);) {
    const GLint token = GLint(buffer[i++]);
    size_t points = 0;
    if (token == GL_POLYGON_TOKEN) points = size_t(buffer[i++]);
    else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) points = 2;
    else if (token == GL_PASS_THROUGH_TOKEN) i++;
    else points = 1;  // a point, bitmap or pixel rectangle's place
    for (size_t k = 0; k < points && i + 1 < size_t(used); k++, i += 2) {
      x0 = std::min(x0, double(buffer[i])), x1 = std::max(x1, double(buffer[i]));
      y0 = std::min(y0, double(buffer[i + 1])), y1 = std::max(y1, double(buffer[i + 1]));
    }
  }
  box[0] = x0, box[1] = y0, box[2] = x1, box[3] = y1;
  return true;
}

// The table top's window box as the shine's mark. The table stands still while the cards
// move: its box is measured again only when something the kept background depends on
// changed.
struct TTableShineBox {
  bool known = false;
  TBackgroundKey key{};
  double box[4]{};
};
TTableShineBox tableShineBox;

void reportTableWindowBox(int32_t passCode) {
  const TBackgroundKey key = backgroundKey(drawnSceneEffects.mirror);
  if (!tableShineBox.known || std::memcmp(&key, &tableShineBox.key, sizeof key) != 0) {
    tableShineBox.known = layerWindowExtent(1, passCode, tableShineBox.box);
    tableShineBox.key = key;
  }
  // Points that do not fit the buffer report nothing: the whole overlay is drawn.
  if (!tableShineBox.known) return;
  const double* b = tableShineBox.box;
  reportShineMarkExtent(b[0], b[1], b[2], b[3]);
}

// The engine's shine passes mark the table's layers (cards, chips, the table top) with this;
// a game without chips has nothing to mark in layer 3. The table top reports the window box
// it covers, so the shine is not drawn over the room around it.
bool markShineLayer(int32_t layer, int32_t passCode) {
  if (layer == 3 && !isChipGame()) return false;
  if (layer == 1 && sceneShortcuts) reportTableWindowBox(passCode);
  drawSceneLayer(layer, passCode, false, false);
  return true;
}

}  // namespace

namespace {

// [SECTION] the still frame

// Everything a whole frame is drawn from besides what the moving layers send. Compared byte
// by byte, the padding zeroed.
struct TFrameKey {
  TBackgroundKey background;
  int32_t mode, grayLevel, reflection, reflectionOff, screenMode, shineTexture;
  uint8_t effectLevelMedium, shine, soft, decorations, plain;
};

// The key's bytes, so that copies keep the zeroed padding.
using TFrameKeyBytes = std::array<unsigned char, sizeof(TFrameKey)>;

TFrameKeyBytes frameKey(int32_t mode, const TBackgroundKey& background) {
  TFrameKey k;
  std::memset(&k, 0, sizeof k);
  std::memcpy(&k.background, &background, sizeof background);
  k.mode = mode;
  k.grayLevel = envParam.grayLevel;
  k.reflection = envParam.reflection;
  k.reflectionOff = envParam.reflectionOff;
  k.screenMode = screenMode;
  k.shineTexture = engineTextures.shineTexture;
  k.effectLevelMedium = appopt.effectLevelMedium;
  k.shine = shinePassesWanted();
  k.soft = softShadowsAvailable();
  k.decorations = vtl.uiOverlayOn;
  k.plain = vtl.developerSwitch4;
  TFrameKeyBytes bytes;
  std::memcpy(bytes.data(), &k, sizeof k);
  return bytes;
}

// The buffers of frames gone, kept for the next frame: a deal's feedback runs to megabytes, and
// every page of fresh memory costs a fault, which the first frames of a game paid by the
// thousand. One store each, so a large feedback buffer is not handed to the small decorations.
template <class T>
class TSpareBuffers {
 public:
  std::vector<T> take() {
    if (spare_.empty()) return {};
    std::vector<T> v = std::move(spare_.back());
    spare_.pop_back();
    v.clear();
    return v;
  }
  void give(std::vector<T>& v) {
    if (v.capacity() > 0 && spare_.size() < kKept) spare_.push_back(std::move(v));
  }

 private:
  static constexpr size_t kKept = 3;  // the kept frame, the frame drawn and the one compared
  std::vector<std::vector<T>> spare_;
};
TSpareBuffers<float> spareMoving, spareDecorations;
TSpareBuffers<unsigned char> spareStates;

struct TFrame {
  TFrame() : moving(spareMoving.take()), state(spareStates.take()), decorations(spareDecorations.take()) {}
  ~TFrame() {
    spareMoving.give(moving);
    spareStates.give(state);
    spareDecorations.give(decorations);
  }
  TFrame(TFrame&&) = default;
  TFrame& operator=(TFrame&&) = default;

  bool known = false;
  TFrameKeyBytes key{};
  std::vector<float> moving;  // the feedback of what may change
  std::vector<unsigned char> state;  // what the cards and chips are drawn from
  bool decorationsKnown = false;
  std::vector<float> decorations;  // the feedback of the seat decorations alone

  bool same(const TFrame& o) const { return known && o.known && key == o.key && moving == o.moving; }
  // The same key, table state and decorations: the same picture unless the state misses an
  // input of the drawing, which the feedback finds.
  bool sameState(const TFrame& o) const {
    return decorationsKnown && o.decorationsKnown && key == o.key && state == o.state && decorations == o.decorations;
  }
};

// The last frame kept as it finished (scene, shadows, shine), and what it was drawn from. A
// frame that repeats it is copied back; a frame that differs from it in a small part of the
// window is the copy with that part drawn again, every pass cut to it.
struct TKeptFrame {
  TWindowCopy copy;
  bool valid = false;
  TFrame frame;
};
TKeptFrame keptFrame;
TFrame drawnFrame;
bool keepAfterShine = false;
// The window box this frame draws in (x, y, width, height), the rest copied back; on while set.
// Changes far apart from each other are drawn in boxes of their own, one after the other.
struct TPartialFrame {
  bool on = false;
  int32_t box[4]{};
  TCardWindowBoxes cards;  // where each card side of the frame lands
  int32_t boxes[kMaxFrameBoxes][4]{};
  bool again = false;  // the box drawn is one after the first
  int32_t mode = 0;    // the scene drawn in the first box
  TBackgroundKey key{};
} partialFrame;

// Whether the back buffer's scene is the kept frame: the last frame the table drew showed it.
bool keptShown = false;
bool keptShownBefore = false;  // the same at the start of the frame being drawn

// The frame began on the screen's own picture, which is the kept frame: only what differs from
// it needs drawing and presenting.
bool screenIsKeptFrame() { return keptShownBefore && frameColourKept(); }

// The part drawn again ends: the scissor (a frame presented as its part keeps it through its
// dialogs), and the cards left out around it.
void endPartialFrame() {
  if (!std::exchange(partialFrame.on, false)) return;
  if (!framePartOnly()) glDisable(GL_SCISSOR_TEST);
  cullCardSidesOutside(nullptr, nullptr);
}

// A part larger than this share of the viewport is drawn with the rest: the copy-back would
// cost more than the few pixels it saves.
constexpr double kLargestPart = 0.6;
// Where the whole kept frame comes back first (the dialogs change: a fade), a part larger than
// this share saves less than its feedback cost (the chips' intro under a fading dialog).
constexpr double kLargestPartOverCopy = 0.25;
// While most of the table changes every frame (a deal, chips raked in), the feedback saves
// nothing: after two frames drawn whole (or in a large part over the whole kept frame) in a
// row it is left out for a few frames.
struct TFeedbackPays {
  static constexpr int32_t kWholeInARow = 2, kFramesLeftOut = 6;
  int32_t whole = 0, leftOut = 0;

  bool wanted() {
    if (leftOut == 0) return true;
    leftOut--;
    return false;
  }
  // A frame copied back on its state: the table stands still, the pause ends.
  void still() { whole = leftOut = 0; }
  // A frame with the feedback: paid where copied back or drawn in a part worth it.
  void note(bool paid) {
    whole = paid ? 0 : whole + 1;
    if (whole < kWholeInARow) return;
    leftOut = kFramesLeftOut;
    whole = kWholeInARow - 1;  // one more whole frame after the pause starts the next
  }
} feedbackPays;

// A still table is known by its state; every few frames, and whenever the state differs, the
// feedback is taken as well. A state that looked the same where the feedback differed missed
// an input: from then on the feedback alone decides.
struct TStillByState {
  int32_t unchecked = 0;  // frames copied back on the state alone since the last feedback
  bool trusted = true;
} stillByState;

void keepFinishedFrame() {
  passDone("shine");
  const bool partial = partialFrame.on;
  const bool again = std::exchange(partialFrame.again, false);
  endPartialFrame();
  if (!std::exchange(keepAfterShine, false)) return;
  if (again) {
    // The first box kept the frame's inputs; each further box adds its pixels.
    keptFrame.valid = keptFrame.valid && copyViewportBox(keptFrame.copy, partialFrame.box);
    return;
  }
  std::swap(keptFrame.frame, drawnFrame);
  keptFrame.valid = partial ? copyViewportBox(keptFrame.copy, partialFrame.box) : copyViewport(keptFrame.copy);
  keptShown = keptFrame.valid;
  passDone("keep");
}

// The window box (x, y, width, height) around x0, y0, x1, y1, grown by a pixel for the rounding
// of the rasteriser and cut to the viewport; false where nothing of it is left.
bool windowBoxOf(const double* b, const int32_t* v, int32_t* box) {
  const int32_t x0 = std::max(v[0], int32_t(std::floor(b[0])) - 1), y0 = std::max(v[1], int32_t(std::floor(b[1])) - 1);
  const int32_t x1 = std::min(v[0] + v[2], int32_t(std::ceil(b[2])) + 2);
  const int32_t y1 = std::min(v[1] + v[3], int32_t(std::ceil(b[3])) + 2);
  if (x1 <= x0 || y1 <= y0) return false;
  box[0] = x0, box[1] = y0, box[2] = x1 - x0, box[3] = y1 - y0;
  return true;
}
double areaOf(const int32_t* box) { return double(box[2]) * double(box[3]); }

// The frame's parts, drawn over the whole kept frame, cover more than the feedback pays for.
bool partsOverCopyLarge(int32_t count) {
  const int32_t* v = keptFrame.copy.viewport;
  double area = 0;
  for (int32_t k = 0; k < count; k++) area += areaOf(partialFrame.boxes[k]);
  return area > kLargestPartOverCopy * double(v[2]) * v[3];
}

// The window boxes of what changed since the kept frame, as x, y, width, height inside the
// viewport: one around it all, or (inParts) where that one covers most of the viewport, one
// around each part of it that lies apart from the rest. 0 when no such box is known or the
// boxes cover most of the viewport.
int32_t changedPart(const TFrame& frame, bool inParts, int32_t (*boxes)[4]) {
  if (!keptFrame.valid || !frame.known || !keptFrame.frame.known || frame.key != keptFrame.frame.key) return 0;
  double b[4];
  TChangedParts parts;
  if (!changedWindowBox(keptFrame.frame.moving, frame.moving, b, inParts ? &parts : nullptr) || b[0] > b[2]) return 0;
  const int32_t* v = keptFrame.copy.viewport;
  const double largest = kLargestPart * double(v[2]) * v[3];
  if (!windowBoxOf(b, v, boxes[0])) return 0;
  if (areaOf(boxes[0]) <= largest) return 1;
  if (!inParts || parts.count < 2) return 0;
  // Each part drawn on its own costs its scene's vertices again: parts pay where their pixels
  // are few.
  int32_t count = 0;
  double area = 0;
  for (int32_t k = 0; k < parts.count; k++)
    if (windowBoxOf(parts.box[k], v, boxes[count])) area += areaOf(boxes[count++]);
  return area <= largest ? count : 0;
}

// A frame drawn in its part that must show whole after all (its dialogs changed): the kept
// frame, which holds this frame's scene by now, over the cleared window.
void drawWholeKeptScene() {
  glClear(GL_COLOR_BUFFER_BIT);
  if (keptFrame.valid) drawWindowCopy(keptFrame.copy);
}

// The kept picture is this state's too (a drawing may have settled what it draws from).
void adoptState(TFrame& frame) {
  std::swap(keptFrame.frame.state, frame.state);
  std::swap(keptFrame.frame.decorations, frame.decorations);
  keptFrame.frame.decorationsKnown = frame.decorationsKnown;
}

void drawKeptCopy() {
  if (screenIsKeptFrame()) {
    // The back buffer shows the kept frame and the dialogs as drawn: nothing to draw again,
    // nothing to present.
    static constexpr int32_t kNoBox[4] = {0, 0, 0, 0};
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    presentOnlyBox(kNoBox, drawWholeKeptScene);
  } else {
    clearKeptColour();
    drawWindowCopy(keptFrame.copy);
  }
  keptShown = true;
  keptSceneFrames++;
  shineInKeptFrame = true;
  noteSceneStill();
}

// In a frame step that draws nothing: whether the table still is its kept frame by the word of
// its state, as drawKeptFrame would find it.
bool keptFrameStill(int32_t mode, const TBackgroundKey& background) {
  if (!keptFrame.valid) return false;
  TFrame frame;
  frame.key = frameKey(mode, background);
  tableStateKey(frame.state);
  frame.decorationsKnown = !vtl.uiOverlayOn || decorationsFeedback(frame.decorations);
  if (stillByState.trusted && frame.sameState(keptFrame.frame)) return true;
  // The state moved on where the picture may not have (a clock inside it): the feedback tells.
  const TSceneEffects effects = sceneEffects(mode);
  frame.known = movingLayersFeedback(effects.mirror, effects.shadows, vtl.uiOverlayOn, frame.moving);
  if (!frame.same(keptFrame.frame)) return false;
  adoptState(frame);
  return true;
}

// The scene's passes after its start: the room and table, the mirror, the cards, the shadows and
// the decorations.
void drawScenePasses(const TSceneEffects& effects, const TBackgroundKey& key, bool keep, bool benchmark);

// Box k of the frame's boxes: the scissor on it, the kept frame copied back into it where the
// back buffer shows the screen, the cards wholly outside it left out.
void beginPartialBox(int32_t k, bool copyBack) {
  std::copy(partialFrame.boxes[k], partialFrame.boxes[k] + 4, partialFrame.box);
  const int32_t* p = partialFrame.box;
  glEnable(GL_SCISSOR_TEST);
  glScissor(p[0], p[1], p[2], p[3]);
  if (copyBack) drawWindowCopy(keptFrame.copy);
  partialFrame.on = true;
  if (cardCulling) cullCardSidesOutside(&partialFrame.cards, p);
}

// Box k (1 and on) of a frame drawn in boxes apart: the scene as the first box drew it, kept
// after its shine.
void drawBoxAgain(int32_t k) {
  beginPartialBox(k, true);
  partialFrame.again = true;
  keepAfterShine = true;
  sceneFrameDoneHook = keepFinishedFrame;
  const bool fog = glIsEnabled(GL_FOG);
  if (fog) glDisable(GL_FOG);
  drawScenePasses(sceneEffects(partialFrame.mode), partialFrame.key, true, false);
  if (fog) glEnable(GL_FOG);
}

// True when this frame is the kept one again and has been drawn from it, shine and all. Else
// the frame is drawn, whole or in the part that changed, and kept after its shine.

bool drawKeptFrame(int32_t mode, const TBackgroundKey& background) {
  TFrame frame;
  frame.key = frameKey(mode, background);
  tableStateKey(frame.state);
  frame.decorationsKnown = !vtl.uiOverlayOn || decorationsFeedback(frame.decorations);
  passDone("state");
  const bool sameState = keptFrame.valid && frame.sameState(keptFrame.frame);
  if (sameState && stillByState.trusted && stillByState.unchecked < stillFrameCheckEvery) {
    stillByState.unchecked++;
    drawKeptCopy();
    feedbackPays.still();
    return true;
  }
  stillByState.unchecked = 0;
  const TSceneEffects effects = sceneEffects(mode);
  frame.known = feedbackPays.wanted() && movingLayersFeedback(effects.mirror, effects.shadows, vtl.uiOverlayOn, frame.moving);
  passDone("feedback");
  if (keptFrame.valid && frame.same(keptFrame.frame)) {
    adoptState(frame);
    drawKeptCopy();
    feedbackPays.note(true);
    return true;
  }
  if (sameState && frame.known && keptFrame.frame.known) {
    stillStateMisses++;
    if (std::exchange(stillByState.trusted, false))
      trace("table: the state of a still table missed a change of its cards or chips; the feedback alone decides now");
  }
  // The blurred shadows come back over the whole window.
  // Where the back buffer still shows the kept frame, only the boxes are copied back, drawn and
  // presented; else the whole copy comes back and the one box is drawn over it.
  const bool partOnly = screenIsKeptFrame();
  const int32_t count = softShadowsAvailable() ? 0 : changedPart(frame, partOnly, partialFrame.boxes);
  if (count > 0) {
    if (!partOnly) {
      clearKeptColour();
      drawWindowCopy(keptFrame.copy);
    }
    partialFrame.mode = mode;
    partialFrame.key = background;
    if (cardCulling) takeCardWindowBoxes(frame.moving, partialFrame.cards);
    if (partOnly) presentOnlyBoxes(partialFrame.boxes, count, drawWholeKeptScene, drawBoxAgain);
    beginPartialBox(0, partOnly);
    partialSceneFrames++;
    passDone("copy back");
  }
  if (frame.known) feedbackPays.note(partialFrame.on && (partOnly || !partsOverCopyLarge(count)));
  keepAfterShine = frame.known;
  wobblePhaseDrawn = false;
  std::swap(drawnFrame, frame);
  sceneFrameDoneHook = keepFinishedFrame;
  shineInKeptFrame = false;
  return false;
}

}  // namespace

namespace {
void composeTableScene(int32_t mode, bool benchmark);
}  // namespace

void drawTableScene(int32_t mode, bool benchmark) {
  // Fog starts 12 units before the eye and the table lies within 8: it changes no pixel of the
  // scene, but the software renderer computes it for every one.
  const bool fog = sceneShortcuts && !benchmark && glIsEnabled(GL_FOG);
  if (fog) glDisable(GL_FOG);
  composeTableScene(mode, benchmark);
  if (fog) glEnable(GL_FOG);
}

namespace {
template <class TDraw>
void asAGameFrame(TDraw draw) {
  const bool shortcuts = std::exchange(sceneShortcuts, false);
  const TSceneEffects drawn = drawnSceneEffects;
  const bool fog = glIsEnabled(GL_FOG);
  if (fog) glDisable(GL_FOG);
  draw();
  if (fog) glEnable(GL_FOG);
  sceneShortcuts = shortcuts;
  drawnSceneEffects = drawn;
}
}  // namespace

void warmTableScene(int32_t mode) {
  asAGameFrame([mode] { composeTableScene(mode, false); });
}
void warmTableFeedback() { asAGameFrame(warmMovingLayersFeedback); }
void warmTableCards() { asAGameFrame(warmMovingLayersDrawing); }
void warmTableChip() { asAGameFrame(warmMovingLayersChip); }
void warmTableCopies() {
  // Only their memory matters: what they hold now is not kept.
  if (!background.valid) copyViewport(background.copy);
  if (!keptFrame.valid) copyViewport(keptFrame.copy);
}

namespace {
void composeTableScene(int32_t mode, bool benchmark) {
  // The start leaves the table's pictures to the menu's frames; a table drawn before they all
  // came loads the rest now.
  if (!benchmark) loadTablePicturesPutOff();
  drawSceneLayerHook = markShineLayer;
  const TSceneEffects effects = sceneEffects(mode);
  if (!benchmark) drawnSceneEffects = mode == 1 ? TSceneEffects{} : effects;
  if (mode == 1) {
    drawSceneLayer(2, 7, false, benchmark);
    return;
  }
  const bool keep = sceneShortcuts && !benchmark;
  if (frameDrawsNothing()) {
    if (keep && keepFinishedFrames && keptFrameStill(mode, backgroundKey(effects.mirror))) noteSceneStill();
    return;
  }
  // A frame cut to a part ends with its shine; one that had none ends here.
  endPartialFrame();
  keepAfterShine = false;
  const TBackgroundKey key = keep ? backgroundKey(effects.mirror) : TBackgroundKey{};
  keptShownBefore = std::exchange(keptShown, false);
  if (keep && keepFinishedFrames && drawKeptFrame(mode, key)) return;
  if (!partialFrame.on) clearKeptColour();
  drawScenePasses(effects, key, keep, benchmark);
}

void drawScenePasses(const TSceneEffects& effects, const TBackgroundKey& key, bool keep, bool benchmark) {
  card_cover::beginScenePlates();
  if (keep && background.valid && std::memcmp(&key, &background.key, sizeof key) == 0) {
    drawWindowCopy(background.copy);
    keptBackgroundFrames++;
    // As the drawn table leaves them, whatever the frame began with.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (!effects.mirror) {
      // The table's depth, which its colour coat would have written.
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      drawSceneLayer(1, 6, false, benchmark);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    leaveShadingCoatState();
  } else {
    glDepthMask(GL_FALSE);
    immColor4f(1, 1, 1, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    drawBackdrop();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(effects.mirror ? GL_FALSE : GL_TRUE);
    drawSceneLayer(1, 0, false, benchmark);
    drawSceneLayer(1, 1, false, benchmark);
    glDepthMask(GL_TRUE);
    if (keep) keepBackground(key);
  }
  passDone("table");
  if (effects.mirror) {
    mirrorMark();
    drawSceneLayer(1, 7, true, benchmark);
    mirrorLimit();
    drawSceneLayer(3, 4, false, benchmark);
    drawSceneLayer(2, 4, false, benchmark);
    mirrorEnd();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawSceneLayer(1, 6, false, benchmark);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    passDone("mirror");
  }
  drawSceneLayer(2, 2, false, benchmark);
  drawSceneLayer(3, 2, false, benchmark);
  passDone("cards");
  if (effects.shadows) {
    drawShadows(benchmark);
    passDone("shadows");
  }
  if (vtl.uiOverlayOn) {
    glDepthFunc(GL_LEQUAL);
    drawSceneLayer(7, 2, false, benchmark);
    passDone("decorations");
  }
  card_cover::endScenePlates();
}
}  // namespace
