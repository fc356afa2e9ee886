// Dialogs kept as pictures: the stamp of what a dialog draws, the picture made from a drawing
// over black and one over white (the back buffer saved and put back around them), and the one
// quad that draws it in window pixels.
// [SECTION] stamps
// [SECTION] making a picture
// [SECTION] drawing a picture
#include "engine/dialog_pictures.h"

#include <GL/gl.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/frame_pacing.h"
#include "engine/frame_part.h"
#include "engine/gl_context.h"
#include "engine/gl_immediate.h"
#include "engine/gl_objects.h"
#include "engine/gl_setup.h"
#include "engine/picture_primitives.h"
#include "engine/text_draw.h"
#include "engine/window_layout.h"
#include "platform/window.h"

bool dialogPictures = true;

namespace {
// Over black a pixel reads the dialog's own colour; over white that plus the share of the ground
// that shows through. Channels whose shares differ by more than this were blended by colour,
// which one picture cannot hold.
constexpr int kShareSpread = 3;

struct KeptDialog {
  uint64_t seen = 0;     // the stamp of the frame before
  uint64_t stamp = 0;    // the picture's stamp, 0 none
  uint64_t refused = 0;  // a stamp whose picture could not be made
  bool fromPicture = false;  // the last frame drew the picture
  GLuint texture = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;  // window pixels, y from the bottom
  int32_t textureWidth = 0, textureHeight = 0;
};
std::map<int32_t, KeptDialog> kept;

void dropTexture(KeptDialog& k) {
  if (k.texture != 0 && engineGLReady()) deleteTextures(1, &k.texture);
  k.texture = 0;
  k.stamp = 0;
}

int32_t powerOfTwo(int32_t n) {
  int32_t p = 1;
  while (p < n) p <<= 1;
  return p;
}
}  // namespace

void keepDialogAsPicture(int32_t d, bool keep) {
  if (keep) {
    kept[d];
    return;
  }
  const auto it = kept.find(d);
  if (it == kept.end()) return;
  dropTexture(it->second);
  kept.erase(it);
}

bool dialogKeptAsPicture(int32_t d) { return dialogPictures && kept.count(d) != 0; }

bool dialogDrawnFromPicture(int32_t d) {
  const auto it = kept.find(d);
  return it != kept.end() && it->second.fromPicture;
}

void resetDialogPictures() {
  for (auto& [d, k] : kept) dropTexture(k);
  kept.clear();
}

// [SECTION] stamps

void addStamp(uint64_t& stamp, const void* bytes, size_t size) {
  // FNV-1a over the bytes
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; i++) {
    stamp ^= p[i];
    stamp *= 0x100000001b3ull;
  }
}

namespace {
template <typename T>
void add(uint64_t& stamp, const T& value) {
  addStamp(stamp, &value, sizeof value);
}
void addText(uint64_t& stamp, const std::string& text) {
  add(stamp, text.size());
  addStamp(stamp, text.data(), text.size());
}

// What the drawing reads besides the plans: the options (colours, styles, text look), the
// engine's textures, the text factor, the window and the lights the elements are lit by.
void addFrameStamp(uint64_t& stamp) {
  addStamp(stamp, &appopt, sizeof appopt);
  addText(stamp, appopt.fontName);
  addStamp(stamp, &engineTextures, sizeof engineTextures);
  add(stamp, vtl.textFactor);
  add(stamp, vtl.dev.wireframePass);
  add(stamp, blendDisabled);
  add(stamp, screenAspect);
  add(stamp, windowLayout.viewWidth);
  add(stamp, windowLayout.viewHeight);
  int32_t w = 0, h = 0;
  winClientSize(w, h);
  add(stamp, w);
  add(stamp, h);
  GLfloat model[4] = {};
  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, model);
  add(stamp, model);
  for (GLenum light = GL_LIGHT0; light < GL_LIGHT0 + 8; light++) {
    const bool on = glIsEnabled(light);
    add(stamp, on);
    if (!on) continue;
    for (GLenum what : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_POSITION}) {
      GLfloat v[4] = {};
      glGetLightfv(light, what, v);
      add(stamp, v);
    }
  }
}
}  // namespace

bool addLookPlanStamp(const TLookPlan& plan, int32_t font, uint64_t& stamp) {
  add(stamp, font);
  for (const TLookStep& s : plan.steps) {
    // The pulsing glow and every shadow glow follow the scene clock; mode-4 pictures turn with
    // the scene angles.
    const bool shadow = appopt.highlightStyle == 4;
    if (s.kind == lsText && (s.mode == kTextModePulseGlow || (s.mode == kTextModeGlow && shadow))) return false;
    if (s.kind == lsPicture && s.mode == 4) return false;
    add(stamp, s.kind);
    add(stamp, s.picture);
    for (float f : {s.x, s.y, s.w, s.h, s.alpha, s.pressDepth, s.blend, s.s0, s.s1, s.scale, s.angle}) add(stamp, f);
    for (int32_t i : {s.look, s.mode, s.a, s.b, s.variant, s.align, s.rightEdge, s.margin, s.font}) add(stamp, i);
    for (bool b : {s.inset, s.nudge, s.cont}) add(stamp, b);
    addText(stamp, s.text);
    addText(stamp, s.mask);
  }
  return true;
}

// [SECTION] making a picture

namespace {
struct WindowSize {
  int32_t width = 0, height = 0;
};

// Window pixels as the projection, the whole window as the viewport, no depth test, lighting,
// texturing or blending; everything put back by the caller's popWindowPixels.
void pushWindowPixels(WindowSize s) {
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT |
               GL_VIEWPORT_BIT | GL_TRANSFORM_BIT | GL_PIXEL_MODE_BIT);
  glViewport(0, 0, s.width, s.height);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, s.width, 0, s.height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_TEXTURE_2D, GL_BLEND, GL_ALPHA_TEST, GL_FOG, GL_CULL_FACE})
    glDisable(cap);
  immColor4f(1, 1, 1, 1);
}

void popWindowPixels() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

std::vector<unsigned char> readWindow(WindowSize s) {
  std::vector<unsigned char> pixels(size_t(s.width) * size_t(s.height) * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, s.width, s.height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::vector<unsigned char> drawnOver(WindowSize s, float ground, const std::function<void()>& draw) {
  glClearColor(ground, ground, ground, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  draw();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  return readWindow(s);
}

void putBack(WindowSize s, const std::vector<unsigned char>& pixels) {
  pushWindowPixels(s);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glRasterPos2i(0, 0);
  glDrawPixels(s.width, s.height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
  popWindowPixels();
}

// How much of the ground shows through a pixel (0..255), from its colour over black and over
// white. A channel at 255 over white may have been cut there (a glow adds light): the others
// tell. False when the channels disagree, as a blend by colour leaves them.
bool groundShare(const unsigned char* black, const unsigned char* white, int& share) {
  int sum = 0, count = 0, lo = 255, hi = 0, floor = 0;
  for (int c = 0; c < 3; c++) {
    if (white[c] == 255) {
      floor = std::max(floor, 255 - int(black[c]));
      continue;
    }
    const int through = std::max(0, int(white[c]) - int(black[c]));
    sum += through, count++;
    lo = std::min(lo, through), hi = std::max(hi, through);
  }
  if (count == 0) {
    share = floor;  // every channel cut: at least this much, and over a bright ground the same
    return true;
  }
  share = (sum + count / 2) / count;
  return hi - lo <= kShareSpread && share + kShareSpread >= floor;
}

// The picture from the two drawings: colour as over black, coverage from what white adds.
// False when some pixel's channels let the ground through in different shares.
bool makePicture(KeptDialog& k, WindowSize s, const std::vector<unsigned char>& black,
                 const std::vector<unsigned char>& white) {
  int32_t left = s.width, right = -1, bottom = s.height, top = -1;
  for (int32_t y = 0; y < s.height; y++)
    for (int32_t x = 0; x < s.width; x++) {
      const size_t i = (size_t(y) * size_t(s.width) + size_t(x)) * 4;
      if (black[i] == 0 && black[i + 1] == 0 && black[i + 2] == 0 && white[i] == 255 && white[i + 1] == 255 &&
          white[i + 2] == 255)
        continue;
      left = std::min(left, x), right = std::max(right, x);
      bottom = std::min(bottom, y), top = std::max(top, y);
    }
  dropTexture(k);
  k.width = right < left ? 0 : right - left + 1;
  k.height = top < bottom ? 0 : top - bottom + 1;
  k.x = left, k.y = bottom;
  if (k.width == 0) return true;  // draws nothing
  k.textureWidth = powerOfTwo(k.width);
  k.textureHeight = powerOfTwo(k.height);
  std::vector<unsigned char> texels(size_t(k.textureWidth) * size_t(k.textureHeight) * 4, 0);
  for (int32_t y = 0; y < k.height; y++)
    for (int32_t x = 0; x < k.width; x++) {
      const size_t i = (size_t(y + bottom) * size_t(s.width) + size_t(x + left)) * 4;
      const size_t t = (size_t(y) * size_t(k.textureWidth) + size_t(x)) * 4;
      int through = 0;
      if (!groundShare(&black[i], &white[i], through)) return false;
      for (int c = 0; c < 3; c++) texels[t + c] = black[i + c];
      texels[t + 3] = static_cast<unsigned char>(255 - through);
    }
  genTextures(1, &k.texture);
  glBindTexture(GL_TEXTURE_2D, k.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, k.textureWidth, k.textureHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE,
               texels.data());
  noteFrameChanged();  // the dialog's picture is drawn from it
  noteWholeFrameWanted();
  return true;
}

// Draws the dialog alone over black and over white, the frame so far kept aside, and makes
// its picture. False when it cannot be held in one.
bool makeDialogPicture(KeptDialog& k, WindowSize s, const std::function<void()>& draw) {
  GLfloat clear[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  // The whole window, also in a frame cut to its changed part.
  glPushAttrib(GL_PIXEL_MODE_BIT | GL_SCISSOR_BIT);
  glDisable(GL_SCISSOR_TEST);
  const std::vector<unsigned char> frame = readWindow(s);
  const std::vector<unsigned char> black = drawnOver(s, 0, draw);
  const std::vector<unsigned char> white = drawnOver(s, 1, draw);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  putBack(s, frame);
  glPopAttrib();
  glPushAttrib(GL_TEXTURE_BIT);
  const bool made = makePicture(k, s, black, white);
  glPopAttrib();
  if (!made) dropTexture(k);
  return made;
}

// [SECTION] drawing a picture

// The picture over what is drawn: its colour plus the ground by the share that shows through.
void drawPicture(const KeptDialog& k, WindowSize s) {
  if (k.width == 0) return;
  pushWindowPixels(s);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, k.texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const float u = float(k.width) / float(k.textureWidth), v = float(k.height) / float(k.textureHeight);
  const float x0 = float(k.x), y0 = float(k.y), x1 = x0 + float(k.width), y1 = y0 + float(k.height);
  immBegin(GL_QUADS);
  immTexCoord2f(0, 0);
  immVertex2f(x0, y0);
  immTexCoord2f(u, 0);
  immVertex2f(x1, y0);
  immTexCoord2f(u, v);
  immVertex2f(x1, y1);
  immTexCoord2f(0, v);
  immVertex2f(x0, y1);
  immEnd();
  popWindowPixels();
}
}  // namespace

bool drawDialogThroughPicture(int32_t d, uint64_t stamp, const std::function<void()>& draw) {
  const auto it = kept.find(d);
  if (!dialogPictures || it == kept.end() || stamp == 0 || !engineGLReady()) {
    if (it != kept.end()) it->second.fromPicture = false;
    draw();
    return false;
  }
  KeptDialog& k = it->second;
  k.fromPicture = false;
  addFrameStamp(stamp);
  const bool steady = stamp == k.seen;
  k.seen = stamp;
  WindowSize s;
  winClientSize(s.width, s.height);
  if (k.stamp != stamp) {
    // A dialog that changes from frame to frame is drawn live: a picture would last one frame.
    if (!steady || stamp == k.refused || s.width <= 0 || s.height <= 0) {
      dropTexture(k);
      draw();
      return false;
    }
    if (!makeDialogPicture(k, s, draw)) {
      k.refused = stamp;
      draw();
      return false;
    }
    k.stamp = stamp;
  }
  drawPicture(k, s);
  k.fromPicture = true;
  return true;
}
