// The table's screen effects in a real window: the engine's shine passes mark the table's own
// layers (the cards take the first pass's 0.18), and the soft shadows come back blurred from
// their buffer once per frame, darker than the lit cloth. llvmpipe has no auxiliary buffer, so
// the soft-shadow test names the front buffer in its place. With the shipped pictures, the kept
// background and the thinned shadow volumes draw what every pass drawn every frame draws.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/game_callbacks.h"
#include "engine/engine_services.h"
#include "engine/frame_pacing.h"
#include "engine/frame_part.h"
#include "engine/gl_context.h"
#include "engine/gl_objects.h"
#include "engine/renderer_warm_up.h"
#include "engine/screen_effects.h"
#include "table/card_cull.h"
#include "table/card_window_points.h"
#include "table/chip_drawing.h"
#include "table/draw_stacks.h"
#include "table/scene.h"
#include "table/table_layout.h"
#include "table/table_params.h"
#include "table/table_pictures.h"
#include "table/window_copy.h"
#include "platform/window.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/dealt_table.h"
#include "tests/support/headless_skat.h"
#include "tests/support/screen_pixels.h"

namespace {

class TableEffectsTest : public UiFrame {
 protected:
  void SetUp() override {
    UiFrame::SetUp();
    resetHeadlessSkat(1, TSkatOptions{});
    trickCards.anz = 0;
    dealt_table::dealSkat();
    dealt_table::plainPictures();
    envParam.tableStyle = 3;
    envParam.perspective = 2;  // "Seitlich": the whole of seat 1's hand in the window
    buildTableLayout(false);
    appopt.detailLevel = 3;
    screenMode = 1;
  }
  void TearDown() override {
    appopt.reflection = appopt.shadows = appopt.softShadows = false;
    softShadowBuffer = GL_AUX0;
    vtl.noAuxBuffers = true;
    engineTextures.shineTexture = 0;
    drawSceneLayerHook = nullptr;
    dealt_table::clear();
    UiFrame::TearDown();
  }

  // One frame of the table as the frame step draws it: its pass state, the scene, then the
  // shine passes.
  std::vector<unsigned char> frame(int32_t mode) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_COLOR_MATERIAL);
    glClearColor(0.5f, 0.5f, 0.5f, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    drawTableScene(mode, false);
    drawShinePasses();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    if (const char* dir = std::getenv("SKAT_SCENE_DUMP"))
      dump(std::string(dir) + "/effects" + std::to_string(++dumps_) + "_" + std::to_string(mode) + ".ppm");
    std::vector<unsigned char> px(1024 * 768 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    return px;
  }
  // A plain white shine picture: each pass adds its alpha's share of white.
  static void useWhiteShine() { engineTextures.shineTexture = int32_t(whiteShinePicture()); }
  static Rgb at(const std::vector<unsigned char>& f, int32_t x, int32_t y) {
    if (x < 0 || x >= 1024 || y < 0 || y >= 768) {
      ADD_FAILURE() << x << ", " << y << " lies outside the window";
      return {};
    }
    const size_t i = size_t((767 - y) * 1024 + x) * 3;
    return {f[i], f[i + 1], f[i + 2]};
  }
  static int brightness(const Rgb& c) { return c.r + c.g + c.b; }
  int dumps_ = 0;
};

TEST_F(TableEffectsTest, TheShineAddsTheFirstPassToTheCardsAndIsTracedNever) {
  useWhiteShine();
  drawSceneLayerHook = nullptr;
  for (int32_t mode : {4, 5}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    appopt.reflection = false;
    const std::vector<unsigned char> dull = frame(mode);
    appopt.reflection = true;
    const std::vector<unsigned char> shiny = frame(mode);
    EXPECT_NE(drawSceneLayerHook, nullptr) << "the table marks the shine's layers";
    // Seat 1's cards: the first pass (layer 2, 0.18) adds 46 to each channel below white.
    for (int32_t card : {2, 5, 9}) {
      const card_window::TPoint p = card_window::cardPoint(1, card, 0.15, 0.8);
      const int32_t x = int32_t(std::lround(p.x)), y = int32_t(std::lround(p.y));
      const Rgb before = at(dull, x, y), after = at(shiny, x, y);
      EXPECT_NEAR(after.g - before.g, 0.18 * 255, 4) << "card " << card << ": " << before << " -> " << after;
      EXPECT_NEAR(after.b - before.b, 0.18 * 255, 4) << "card " << card << ": " << before << " -> " << after;
    }
    // The room behind the table is never marked.
    EXPECT_TRUE(near(at(dull, 8, 8), at(shiny, 8, 8), 0)) << at(dull, 8, 8) << " -> " << at(shiny, 8, 8);
  }
}

// The table top's shine is drawn only inside the window box the table covers: in every table
// style, seen from the side and from above, the frame is the one the whole overlay draws, and
// the box is bounded (from the side it leaves out the room above the table).
TEST_F(TableEffectsTest, TheTableTopShineInItsWindowBoxDrawsWhatTheWholeOverlayDraws) {
  useWhiteShine();
  appopt.reflection = true;
  struct Case {
    int32_t perspective;  // 2 from the side, 1 from above
    int32_t detail;
  };
  for (const Case c : {Case{2, 3}, Case{2, 5}, Case{1, 3}, Case{1, 5}})
    for (int32_t style = 0; style <= 6; style++) {
      SCOPED_TRACE(testing::Message() << "view " << c.perspective << " detail " << c.detail << " style " << style);
      envParam.perspective = c.perspective;
      envParam.tableStyle = style;
      appopt.detailLevel = c.detail;
      buildTableLayout(false);
      sceneShortcuts = false;
      const std::vector<unsigned char> whole = frame(4);
      EXPECT_TRUE(shineMarkBoxes.unbounded || !shineMarkBoxes.reported) << "the whole overlay";
      sceneShortcuts = true;
      const std::vector<unsigned char> boxed = frame(4);
      // The last pass marks the table top.
      EXPECT_TRUE(shineMarkBoxes.reported && !shineMarkBoxes.unbounded);
      ASSERT_LE(shineMarkBoxes.boxes.size(), 1u);
      if (style != 6 && c.perspective == 2) {
        ASSERT_EQ(shineMarkBoxes.boxes.size(), 1u) << "the table top lies in the window";
        EXPECT_LT(shineMarkBoxes.boxes[0].y1, 768) << "the room above the table is left out";
      }
      int differing = 0;
      for (size_t i = 0; i < whole.size(); i++) differing += whole[i] != boxed[i];
      EXPECT_EQ(differing, 0);
    }
}

TEST_F(TableEffectsTest, SoftShadowsAreBlurredOncePerFrameAndStayDarkerThanTheLitCloth) {
  appopt.shadows = true;
  const std::vector<unsigned char> lit = frame(0);
  const std::vector<unsigned char> hard = frame(2);
  // The shadow pixels: the cloth the hard shadows darken.
  std::vector<std::pair<int32_t, int32_t>> shadow, clear;
  for (int32_t y = 200; y < 700; y += 2)
    for (int32_t x = 0; x < 1024; x += 2) {
      const Rgb a = at(lit, x, y), b = at(hard, x, y);
      if (!(a.g > 100 && a.r < 60 && a.b < 60)) continue;  // cloth only
      if (brightness(b) + 20 < brightness(a)) shadow.push_back({x, y});
      else if (brightness(b) == brightness(a)) clear.push_back({x, y});
    }
  ASSERT_GT(shadow.size(), 200u) << "the cards cast hard shadows";
  ASSERT_GT(clear.size(), 2000u);

  // A context with a soft-shadow buffer.
  vtl.noAuxBuffers = false;
  softShadowBuffer = GL_FRONT;
  appopt.softShadows = true;
  ASSERT_TRUE(softShadowsAvailable());
  const uint32_t blurs = blurScreenCount;
  const std::vector<unsigned char> soft = frame(2);
  EXPECT_EQ(blurScreenCount, blurs + 1) << "one blur a frame";
  frame(5);
  EXPECT_EQ(blurScreenCount, blurs + 2);
  auto mean = [&](const std::vector<unsigned char>& f, const std::vector<std::pair<int32_t, int32_t>>& where) {
    double sum = 0;
    for (const auto& [x, y] : where) sum += brightness(at(f, x, y));
    return sum / double(where.size());
  };
  const double shadowed = mean(soft, shadow), litCloth = mean(soft, clear), before = mean(lit, shadow);
  EXPECT_LT(shadowed, litCloth - 30) << "the soft shadows show: " << shadowed << " against " << litCloth;
  EXPECT_LT(shadowed, before - 30) << "the shadow pixels darken: " << shadowed << " from " << before;

  // Without the buffer the option is off and the blur is never called.
  vtl.noAuxBuffers = true;
  EXPECT_FALSE(softShadowsAvailable());
  frame(5);
  EXPECT_EQ(blurScreenCount, blurs + 2);
}

// The menu's warm-up draws the table in the fog state a game's frames draw it in: the renderer
// builds its code for the states it meets, and a warm-up in fog, which the table's frames leave
// out, left the first frames of every game to build theirs (well over 100 ms on two cores).
TEST_F(TableEffectsTest, TheWarmUpDrawsTheTableWithoutFogAsAGameFrameDoes) {
  static std::vector<std::pair<std::string, bool>> passes;  // each pass, and the fog during it
  scenePassDone = [](const char* step) { passes.emplace_back(step, glIsEnabled(GL_FOG) == GL_TRUE); };
  glEnable(GL_FOG);
  appopt.reflection = appopt.shadows = true;
  frame(5);
  for (const auto& [step, fog] : passes) EXPECT_FALSE(fog) << "a game frame's " << step;
  for (int32_t mode : {0, 2, 4, 5}) {
    SCOPED_TRACE(mode);
    passes.clear();
    warmTableScene(mode);
    EXPECT_FALSE(passes.empty());
    for (const auto& [step, fog] : passes) EXPECT_FALSE(fog) << "the warm-up's " << step;
    EXPECT_TRUE(glIsEnabled(GL_FOG)) << "the fog the warm-up found is on again";
  }
  scenePassDone = nullptr;
}

// The menu's warm-ups of the copy and of the chips change no pixel: the copy's corner goes
// back where it came from (the GL leaves a blit under drawUnseen's empty box undone, so the
// copy turns the box off), the chip is drawn under the box; the copy's scratch texture is
// given back.
TEST_F(TableEffectsTest, TheCopyAndChipWarmUpsLeaveTheFrameAsItWas) {
  const int32_t version = vtl.glVersion;
  readGLCapabilities(true);  // the context's own version: the copy comes back as a blit
  frame(0);
  glEnable(GL_SCISSOR_TEST);
  for (int x = 0; x < 4; x++)
    for (int y = 0; y < 4; y++) {
      glScissor(x, y, 1, 1);
      glClearColor(float(x) / 4, float(y) / 4, float(x + y) / 8, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
  glDisable(GL_SCISSOR_TEST);
  const std::vector<unsigned char> before = backBufferRgba();
  const int32_t textures = glTexturesHeld;
  warmWindowCopy();
  EXPECT_EQ(glTexturesHeld, textures);
  drawUnseen(warmWindowCopy);
  drawUnseen(drawWarmUpChip);
  EXPECT_TRUE(backBufferRgba() == before) << "a pixel changed";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  vtl.glVersion = version;
  vtl.noAuxBuffers = true;
}

// The chip's lists set normals of their own: the cards and the dialogs drawn after a chip are
// lit with the normal facing the viewer, also when the lists were made in the menu's warm-up
// (first in a feedback pass).
TEST_F(TableEffectsTest, AChipLeavesTheNormalFacingTheViewer) {
  frame(0);
  drawUnseen(warmTableChip);
  GLfloat normal[4] = {};
  glGetFloatv(GL_CURRENT_NORMAL, normal);
  EXPECT_EQ(std::vector<GLfloat>(normal, normal + 3), (std::vector<GLfloat>{0, 0, 1}));
}

#ifdef SKAT_BILDER_DIR
// Every table design in every scene mode, with its shipped pictures: the frames drawn from the
// kept room and table match the frame drawn pass by pass.
class ShippedTableTest : public TableEffectsTest {
 protected:
  // The build's card faces and backs.
  void useShippedCards() {
    ASSERT_TRUE(loadPictures()) << "the build's engine pictures";
    std::filesystem::create_directory_symlink(SKAT_BILDER_DIR, folder_ / "data" / "bilder");
    appopt.textAccuracy = 2;
    envParam.cardStyle = 1;
    envParam.cardBack = 1;
    loadCardPictures(true);
  }
  static void showDesign(int32_t design) {
    envParam.tableDesign = envParam.roomNo = design;
    envParam.tableDir = envParam.roomDir = "\\2\\env" + std::to_string(design);
    loadTableParams();
    loadTablePictures(true);
  }
  static void useMode(int32_t mode) {
    appopt.reflection = mode >= 4;
    appopt.shadows = mode == 2 || mode == 5;
  }
  std::vector<unsigned char> presentedFrame(int32_t mode, void (*during)() = nullptr);
  // The frame drawn whole with the dialog stand-in, read from the back buffer, not shown: the
  // next frame starts whole.
  std::vector<unsigned char> wholeFrame(int32_t mode);
  // Frames of a still table presented until one is copied back from its kept frame (the frames
  // drawn whole before it are over); false when none was within 20 frames.
  bool presentedUntilCopiedBack(int32_t mode) {
    const uint32_t copiedBefore = keptSceneFrames;
    for (int f = 0; f < 20 && keptSceneFrames == copiedBefore; f++) presentedFrame(mode);
    return keptSceneFrames > copiedBefore;
  }
  // Pixels whose channels differ by more than 2.
  static int turnedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int turned = 0;
    for (size_t i = 0; i < a.size(); i += 3)
      turned += std::abs(a[i] - b[i]) > 2 || std::abs(a[i + 1] - b[i + 1]) > 2 || std::abs(a[i + 2] - b[i + 2]) > 2;
    return turned;
  }
};

TEST_F(ShippedTableTest, TheKeptBackgroundDrawsWhatEveryPassDraws) {
  useShippedCards();
  for (int32_t design = 1; design <= 5; design++) {
    showDesign(design);
    for (int32_t mode : {0, 2, 4, 5}) {
      SCOPED_TRACE(testing::Message() << "design " << design << " mode " << mode);
      useMode(mode);
      sceneShortcuts = shineWithoutFog = false;
      const std::vector<unsigned char> every = frame(mode);
      sceneShortcuts = shineWithoutFog = true;
      keepFinishedFrames = false;
      frame(mode);  // keeps the background
      const uint32_t keptBefore = keptBackgroundFrames;
      const std::vector<unsigned char> kept = frame(mode);
      keepFinishedFrames = true;
      EXPECT_EQ(keptBackgroundFrames, keptBefore + 1) << "the second frame is drawn from the kept background";
      int differing = 0, most = 0, turned = 0;
      for (size_t i = 0; i < every.size(); i += 3) {
        int pixel = 0;
        for (size_t c = i; c < i + 3; c++) {
          const int d = std::abs(int(every[c]) - int(kept[c]));
          differing += d > 0;
          pixel = std::max(pixel, d);
        }
        turned += pixel > 2;
        most = std::max(most, pixel);
      }
      if (appopt.shadows) {
        // The shadow volumes are drawn with fewer walls: an edge may move by a quarter pixel,
        // which turns a few pixels along the shadows' edges and the cards' rims.
        EXPECT_LT(turned, 1024 * 768 / 1000) << differing << " channels differ, the most by " << most;
      } else {
        EXPECT_LE(most, 2) << differing << " channels differ";
        EXPECT_LT(differing, 100);
      }
    }
  }
}
// Fog starts 12 units before the eye: the table and its shine lie nearer, so the frame drawn
// without fog, as the scene and the shine passes draw it, is the frame drawn in it.
TEST_F(ShippedTableTest, TheFogLeftOutChangesNoPixel) {
  useShippedCards();
  sceneShortcuts = shineWithoutFog = false;
  for (int32_t design : {1, 4}) {
    showDesign(design);
    for (int32_t mode : {0, 5}) {
      SCOPED_TRACE(testing::Message() << "design " << design << " mode " << mode);
      useMode(mode);
      ASSERT_TRUE(glIsEnabled(GL_FOG)) << "the context's fog";
      const std::vector<unsigned char> inFog = frame(mode);
      glDisable(GL_FOG);
      const std::vector<unsigned char> withoutFog = frame(mode);
      glEnable(GL_FOG);
      EXPECT_TRUE(inFog == withoutFog) << turnedPixels(inFog, withoutFog) << " pixels differ";
    }
  }
  sceneShortcuts = shineWithoutFog = true;
}

// While nothing on the table changes, the whole frame, shine and shadows included, is copied
// back; a card changed in its place (another face, the same corners), raised, slid across the
// table step by step (its shadow's walls cut otherwise by the window's edge as it goes), gone or
// come back is drawn again in the part of the window that changed, the rest copied back, the
// cards wholly outside that part left out, and the frame is the one drawn whole.
TEST_F(ShippedTableTest, TheKeptFrameShowsEveryChangeOfTheTable) {
  useShippedCards();
  showDesign(2);
  const struct {
    const char* name;
    int32_t mode;
    int steps;
    void (*change)();
  } cases[] = {{"two faces swapped", 5, 1, [] { std::swap(sp[1].slots[1].card, sp[1].slots[2].card); }},
               {"a card raised", 5, 1, [] { sp[1].slots[3].pose.z += 40; }},
               {"a card slid across the table", 5, 12,
                [] {
                  sp[1].slots[4].pose.x += 9;
                  sp[1].slots[4].pose.y += 14;
                }},
               // Without shadows: a card's shadow walls reach across most of the window.
               {"the hand's last card gone", 4, 1, [] { sp[1].count--; }},
               {"a card back at the hand's end", 4, 1, [] { sp[1].count++; }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useMode(c.mode);
    // A table still for a frame is kept after its shine and copied back next.
    std::vector<unsigned char> still, kept = frame(c.mode);
    const uint32_t keptBefore = keptSceneFrames;
    for (int f = 0; f < 20 && keptSceneFrames == keptBefore; f++) still = std::move(kept), kept = frame(c.mode);
    ASSERT_EQ(keptSceneFrames, keptBefore + 1) << "the still table is copied back whole";
    EXPECT_TRUE(kept == still);
    const uint32_t partsBefore = partialSceneFrames, culledBefore = culledCardSides;
    std::vector<unsigned char> changed;
    for (int step = 0; step < c.steps; step++) {
      c.change();
      changed = frame(c.mode);
    }
    EXPECT_EQ(keptSceneFrames, keptBefore + 1) << "the changed table is drawn";
    EXPECT_EQ(partialSceneFrames, partsBefore + uint32_t(c.steps)) << "the steps are drawn in their part";
    EXPECT_GT(culledCardSides, culledBefore) << "the cards away from the part send no vertex";
    EXPECT_GT(turnedPixels(changed, kept), 100);
    keepFinishedFrames = false;
    const std::vector<unsigned char> whole = frame(c.mode);
    keepFinishedFrames = true;
    EXPECT_TRUE(changed == whole) << turnedPixels(changed, whole) << " pixels differ from the frame drawn whole";
    sceneShortcuts = shineWithoutFog = false;
    const std::vector<unsigned char> every = frame(c.mode);
    sceneShortcuts = shineWithoutFog = true;
    // The thinned shadow volumes turn a few pixels along the shadows' edges.
    EXPECT_LT(turnedPixels(changed, every), 1024 * 768 / 1000);
  }
}

// A half-white box over the window's lower left corner, drawn as the dialogs are: over the
// finished scene, blended, so a box drawn twice over the same scene shows lighter.
void drawDialogStandIn() {
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, 1024, 0, 768, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glColor4f(1, 1, 1, 0.5f);
  glRectf(0, 0, 300, 200);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

// A frame as the frame step draws and presents it, with the dialog stand-in; during runs
// between the scene and the dialogs. The screen's pixels after it.
std::vector<unsigned char> ShippedTableTest::presentedFrame(int32_t mode, void (*during)()) {
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_COLOR_MATERIAL);
  glClearColor(0.5f, 0.5f, 0.5f, 0);
  const bool keepColour = beginFramePart(false);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (keepColour ? 0 : GL_COLOR_BUFFER_BIT));
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  drawTableScene(mode, false);
  drawShinePasses();
  drawOtherFrameBoxes(drawShinePasses);
  if (during) during();
  drawFrameDialogs(drawDialogStandIn);
  noteInterfaceDrawn();
  presentFrame(true);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  return screenPixels(1024, 768);
}

std::vector<unsigned char> ShippedTableTest::wholeFrame(int32_t mode) {
  keepFinishedFrames = false;
  frame(mode);
  drawDialogStandIn();
  keepFinishedFrames = true;
  std::vector<unsigned char> px(1024 * 768 * 3);
  glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  presentFrame(false);
  return px;
}

// Under the software renderer the back buffer holds the screen: a card rising and tilting in
// steps is copied back, drawn and presented in its part alone, the still table after it not at
// all, the dialogs left as they are on the screen, and the screen shows the frame drawn whole.
// A frame whose dialogs change meanwhile draws whole, its dialogs once.
TEST_F(ShippedTableTest, AFramePresentedInItsPartShowsTheWholeFrame) {
  if (!winCanPresentBox()) GTEST_SKIP() << "the renderer presents no box";
  useShippedCards();
  showDesign(2);
  useMode(5);
  ASSERT_TRUE(presentedUntilCopiedBack(5));
  const uint32_t partsBefore = partPresentedFrames, wholeBefore = wholePresentedFrames;
  std::vector<unsigned char> shown;
  for (int step = 0; step < 8; step++) {
    sp[1].slots[3].pose.rotX += 2;
    sp[1].slots[3].pose.z += 3;
    shown = presentedFrame(5);
  }
  EXPECT_EQ(partPresentedFrames, partsBefore + 8) << "the steps are presented in their part";
  // The still table after them: its kept frame is the screen, nothing is drawn or presented.
  const uint32_t copiedAfter = keptSceneFrames;
  for (int f = 0; f < 20 && keptSceneFrames == copiedAfter; f++) shown = presentedFrame(5);
  shown = presentedFrame(5);
  EXPECT_GT(keptSceneFrames, copiedAfter);
  EXPECT_EQ(wholePresentedFrames, wholeBefore) << "no frame presented whole";
  std::vector<unsigned char> back(1024 * 768 * 3);
  glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, back.data());
  EXPECT_TRUE(shown == back) << turnedPixels(shown, back) << " pixels of the screen differ from the back buffer";
  std::vector<unsigned char> whole = wholeFrame(5);
  EXPECT_TRUE(shown == whole) << turnedPixels(shown, whole) << " pixels differ from the frame drawn whole";

  // The dialogs change while a step is drawn in its part: the step goes whole.
  EXPECT_TRUE(presentedUntilCopiedBack(5));
  sp[1].slots[3].pose.rotX -= 2;
  const uint32_t partsThen = partPresentedFrames, wholeThen = wholePresentedFrames;
  shown = presentedFrame(5, [] { vtl.focusElement++; });
  vtl.focusElement--;
  EXPECT_EQ(partPresentedFrames, partsThen);
  EXPECT_EQ(wholePresentedFrames, wholeThen + 1);
  whole = wholeFrame(5);
  EXPECT_TRUE(shown == whole) << turnedPixels(shown, whole) << " pixels differ from the frame drawn whole";
}

// While the dialogs change every frame (a fade) the whole kept frame comes back before the
// part is drawn: a part over a quarter of the window saves less than its feedback costs, so
// after two such frames the table is drawn whole without it for a while; a small part keeps
// it. Either way the screen shows the frame drawn whole.
TEST_F(ShippedTableTest, ALargePartUnderChangingDialogsIsDrawnWhole) {
  if (!winCanPresentBox()) GTEST_SKIP() << "the renderer presents no box";
  useShippedCards();
  showDesign(2);
  useMode(4);
  // The dialogs' change is the focus moving on; it goes back even where an assertion ends the test.
  struct TFocusBack {
    int32_t focus = vtl.focusElement;
    ~TFocusBack() { vtl.focusElement = focus; }
  } focusBack;
  const struct {
    const char* name;
    void (*step)();
    uint32_t parts;  // of six frames
  } cases[] = {{"one card rising", [] { sp[1].slots[3].pose.z += 3; }, 6},
               {"a card of two seats rising", [] { for (int s : {1, 2}) sp[s].slots[1].pose.z += 3; }, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(presentedUntilCopiedBack(4));
    const uint32_t partsBefore = partialSceneFrames;
    std::vector<unsigned char> shown;
    for (int step = 0; step < 6; step++) {
      c.step();
      vtl.focusElement++;
      shown = presentedFrame(4);
    }
    EXPECT_EQ(partialSceneFrames, partsBefore + c.parts);
    const std::vector<unsigned char> whole = wholeFrame(4);
    EXPECT_TRUE(shown == whole) << turnedPixels(shown, whole) << " pixels differ from the frame drawn whole";
  }
}

// A card of each seat rises, far apart from each other (the window around them all is most of
// it): each is drawn and presented in a box of its own, the window between them left as it is,
// and the screen shows the frame drawn whole, dialogs once.
TEST_F(ShippedTableTest, ChangesFarApartArePresentedInBoxesOfTheirOwn) {
  if (!winCanPresentBox()) GTEST_SKIP() << "the renderer presents no box";
  useShippedCards();
  showDesign(2);
  useMode(4);
  ASSERT_TRUE(presentedUntilCopiedBack(4));
  const uint32_t partsBefore = partPresentedFrames, wholeBefore = wholePresentedFrames, boxesBefore = presentedBoxes;
  std::vector<unsigned char> shown;
  for (int step = 0; step < 4; step++) {
    for (int s : {1, 2, 3}) sp[s].slots[1].pose.z += 3;
    shown = presentedFrame(4);
  }
  EXPECT_EQ(partPresentedFrames, partsBefore + 4);
  EXPECT_EQ(wholePresentedFrames, wholeBefore);
  EXPECT_GE(presentedBoxes, boxesBefore + 4 * 3) << "a box for each card a frame";
  const std::vector<unsigned char> whole = wholeFrame(4);
  EXPECT_TRUE(shown == whole) << turnedPixels(shown, whole) << " pixels differ from the frame drawn whole";
}

// Skat's own callbacks registered again at the end of a test that swapped them.
struct TSkatCallbacksBack {
  const TGameCallbacks* skat;
  ~TSkatCallbacksBack() { registerGameCallbacks(gidSkat, skat); }
};
// Each frame drawn whole, none copied back from the one before.
struct TWholeFramesOnly {
  TWholeFramesOnly() { keepFinishedFrames = false; }
  ~TWholeFramesOnly() { keepFinishedFrames = true; }
};

// A pile's resting cards written to depth first, before the pile is drawn, change no pixel of
// the frame: the stock of a deal under way, and the same cards as seat 1's stack in a game that
// keeps its seats as piles (War), at rest and with a packet leaving, in every mode.
TEST_F(ShippedTableTest, APilesCardsInDepthFirstChangeNoPixel) {
  const TGameCallbacks* skat = registeredGameCallbacks(gidSkat);
  TGameCallbacks seatPiles = skat ? *skat : TGameCallbacks{};
  seatPiles.seatStacksArePiles = true;
  const TSkatCallbacksBack callbacksBack{skat};
  const TWholeFramesOnly wholeFrames;
  for (const int32_t pile : {11, 1}) {
    resetHeadlessSkat(1, TSkatOptions{});
    registerGameCallbacks(gidSkat, pile == 11 ? skat : &seatPiles);
    dealt_table::dealSkat(1);
    envParam.tableStyle = 3;
    envParam.perspective = 2;
    if (pile == 11) {
      useShippedCards();
    } else {
      envParam.cardStyle = envParam.cardBack = 1;  // the pictures loaded for the stock's round
    }
    showDesign(3);
    buildTableLayout(false);
    ASSERT_GE(stackUsed(sp[11]), 20) << "the deck's rest in the stock";
    if (pile == 1) {
      sp[1] = sp[11];
      sp[1].stackNo = 1;
      sp[11].count = 0;
    }
    for (const bool leaving : {false, true}) {
      if (leaving) {
        vtlInfo.fps = 60;  // a frame's progress, not ten
        gethand(pile == 11 ? 1 : 2, 4, 0, 0, pile, 0);
        for (int f = 0; f < 8; f++) animationStep();
        ASSERT_GT(pendingMoveCount, 0) << "cards in flight";
      }
      for (int32_t mode : {0, 2, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "pile " << pile << (leaving ? ", a packet leaving" : ", at rest")
                                        << ", mode " << mode);
        useMode(mode);
        pileDepthFirst = false;
        const std::vector<unsigned char> shaded = frame(mode);
        pileDepthFirst = true;
        const uint32_t before = pilesInDepthFirst;
        const std::vector<unsigned char> inDepth = frame(mode);
        EXPECT_GT(pilesInDepthFirst, before);
        EXPECT_TRUE(shaded == inDepth) << turnedPixels(shaded, inDepth) << " pixels differ";
      }
    }
  }
}

// A game whose seat range reaches the per-seat piles from 15 on (War, Go Fish, Old Maid) draws
// the centre's piles once, as the other games do, and never the copy of the card last put on
// pile 12: the stock of a deal under way, in every mode, as with the seats alone.
TEST_F(ShippedTableTest, ASeatRangeOverThePilesDrawsEachPileOnce) {
  const TGameCallbacks* skat = registeredGameCallbacks(gidSkat);
  TGameCallbacks overPiles = skat ? *skat : TGameCallbacks{};
  overPiles.stacksWalkedAsSeats = 14;
  const TSkatCallbacksBack callbacksBack{skat};
  const TWholeFramesOnly wholeFrames;
  resetHeadlessSkat(1, TSkatOptions{});
  dealt_table::dealSkat(1);
  envParam.tableStyle = 3;
  envParam.perspective = 2;
  useShippedCards();
  showDesign(3);
  ASSERT_GE(stackUsed(sp[11]), 20) << "the deck's rest in the stock";
  sp[14].count = 1;
  sp[14].slots[1].card = sp[11].slots[1].card;
  buildTableLayout(false);
  for (int32_t mode : {0, 2, 4, 5}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    useMode(mode);
    registerGameCallbacks(gidSkat, skat);
    const std::vector<unsigned char> seatsAlone = frame(mode);
    registerGameCallbacks(gidSkat, &overPiles);
    const std::vector<unsigned char> overThePiles = frame(mode);
    EXPECT_TRUE(seatsAlone == overThePiles) << turnedPixels(seatsAlone, overThePiles) << " pixels differ";
  }
}
#endif

}  // namespace
