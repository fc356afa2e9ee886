// Screen-space effects of the 3D table: the shine the frame step lays over the table inside
// the stencil mark of its reflection passes, the soft blur of the table's shadows from the
// auxiliary buffer, and the two window-sized textures that hold copies of the frame for the
// blur and for the glass panels (skins.h owns the glass texture's number).
//
// [SECTION] effect textures
// [SECTION] shine
// [SECTION] soft-shadow blur
// [SECTION] geometry, exposed for tests
#pragma once

#include <cstdint>
#include <vector>

// [SECTION] effect textures

// Window-sized RGB texture that receives the copy of the read buffer for the blur; 0 none.
extern uint32_t blurTexture;

// The size the effect textures were made for: the window's pixels, and the texture's own size
// (the same, or the next powers of two where the GL cannot hold other sizes).
struct TVTLEffectTextureSize {
  int32_t width = 0, height = 0;              // the window's client size, pixels
  int32_t textureWidth = 0, textureHeight = 0;  // the allocated texture, pixels
};
extern TVTLEffectTextureSize effectTextureSize;

// TVTLApplication.createEffectTextures: (re)creates the blur and glass textures for the
// current window size; setViewport calls it whenever the viewport is set, never per frame.
// Without a GL context nothing is made. Always true.
bool createEffectTextures();

// [SECTION] shine

// drawStencilOverlay (kind, always 2; texture; alpha): the shine over the table plane, added
// to the frame where the stencil test lets it through. A texture of 0 (no shine picture)
// draws nothing. Always true.
bool drawStencilOverlay(int32_t kind, int32_t texture, float alpha);

// The alphas of the four shine passes, strongest first.
inline constexpr float kShineAlphas[4] = {0.18f, 0.14f, 0.14f, 0.032f};
// The card table's layer each shine pass marks (pass code 8).
inline constexpr int32_t kShineLayers[4] = {2, 3, 3, 1};
inline constexpr int32_t kShinePassCode = 8;

// The shine passes run with the reflection option on, a game on the table (screenMode 1 or
// 2) and a 3D detail of 3 or more.
bool shinePassesWanted();
// The frame step's four shine passes: each marks one layer of the table in the stencil buffer
// and draws the shine through that mark; then the table may keep the finished frame.
void drawShinePasses();
// Fog starts 12 units before the eye and the shine's plane lies within 8: while set (the
// default) the passes run without it, which spares the software renderer its fog for every
// pixel; off, they run in the fog the frame has (the tests compare the two).
extern bool shineWithoutFog;
// While set (the default) a layer lit by two passes in a row is marked once, the second pass
// lighting the first's marks; off, each pass marks it again (the tests compare the two).
extern bool shineMarksReused;
// Set by the table for a frame it copied back whole, shine and all: that frame's shine passes
// are left out. The passes clear it.
extern bool shineInKeptFrame;
// Called after the shine passes of every frame the table did not copy back.
using TVTLSceneFrameFn = void (*)();
extern TVTLSceneFrameFn sceneFrameDoneHook;

// The card table's drawing of one scene layer into the stencil mark (drawSceneLayer of the
// table, pass code 8). Set by the table's drawing; while it is empty the passes mark nothing,
// so no shine shows, and one trace line says so. False when the layer has nothing to draw
// (the chips of a game without chips): the pass's shine, which would light nothing, is left
// out.
using TVTLSceneLayerFn = bool (*)(int32_t layer, int32_t passCode);
extern TVTLSceneLayerFn drawSceneLayerHook;

// Where a shine pass's mark lies: boxes in window pixels (GL's origin, x1 and y1 past the
// last pixel) that the marking layer reports while it draws. The overlay is drawn only inside
// them; a layer that reports none, or something it cannot bound, gets the whole overlay.
struct TVTLWindowBox {
  int32_t x0, y0, x1, y1;
};
struct TVTLShineMarkBoxes {
  bool reported = false;
  bool unbounded = false;
  std::vector<TVTLWindowBox> boxes;  // none overlap
};
extern TVTLShineMarkBoxes shineMarkBoxes;
// The window box (x0, y0, x1, y1) of the model-view frame's part from lo to hi (x, y, z),
// through the current projection and viewport; false for a part reaching behind the eye.
bool partWindowExtent(const double* lo, const double* hi, double* extent);
// Reports the window box of the model-view frame's part from lo to hi (x, y, z) as marked,
// through the current projection and viewport; a part reaching behind the eye leaves the
// overlay whole.
void reportShineMarkPart(const double* lo, const double* hi);
// Reports the window points from (x0, y0) to (x1, y1) as marked; none where x0 > x1.
void reportShineMarkExtent(double x0, double y0, double x1, double y1);
// Adds a box, merged with those it overlaps.
void addShineMarkBox(TVTLShineMarkBoxes& marks, TVTLWindowBox box);

// [SECTION] soft-shadow blur

// The colour buffer that holds the soft-shadow picture: the auxiliary buffer GL_AUX0. A test
// on a context without one names another buffer (the front buffer) in its place.
extern uint32_t softShadowBuffer;

// TVTLApplication.blurScreen (multiply, always true): copies the soft-shadow buffer into the
// blur texture and multiplies 18 offset copies of it onto the table. False, and nothing
// drawn, without a context, an auxiliary buffer or the blur texture.
bool blurScreen(bool multiply);
// How many blurs were drawn since the start: the window tests count one per frame.
extern uint32_t blurScreenCount;

// [SECTION] geometry, exposed for tests

// The table-plane quad of the shine (before its turn) or of the blur: base corner, extent.
struct TVTLEffectQuad {
  double x0, y0;          // base corner, GL units
  double width, height;   // extent (height negative: downwards)
};
// The shine's quad for the current aspect class (wider in 16:9 and 16:10, moved left by half
// the growth).
TVTLEffectQuad shineQuad();
// The blur's quad for pass i (3..20) for the current aspect class, offset on the spiral.
TVTLEffectQuad blurQuad(int32_t pass);
