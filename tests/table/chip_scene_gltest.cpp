// The chips in a real window: a chip table (a dealt table whose game plays with chips) drawn
// bare and then with seat 1's money, the pot and chips in flight; where the drawing says each
// stands, the pixels differ from the bare table. A full table's chips cost the frame a few
// milliseconds only (printed, not judged: the machine's load varies). The shine's two passes
// over the chips light them from one marking as from two; a frame drawn in part leaves out
// the chips outside it.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/game_callbacks.h"
#include "engine/engine_options.h"
#include "engine/picture_primitives.h"
#include "engine/screen_effects.h"
#include "engine/screen_mode.h"
#include "table/chip_cull.h"
#include "table/chip_drawing.h"
#include "table/chips.h"
#include "table/scene.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/dealt_table.h"
#include "tests/support/headless_skat.h"

namespace {

class ChipSceneTest : public UiFrame {
 protected:
  void SetUp() override {
    UiFrame::SetUp();
    resetHeadlessSkat(1, TSkatOptions{});
    dealt_table::dealSkat();
    dealt_table::plainPictures();
    appopt.detailLevel = 3;
    glDisable(GL_LIGHTING);
    chipTable.chipGame = true;
    registerGameCallbacks(gidPoker, &chipTable);
    cg.gameId = gidPoker;
    chipAnimation.reset();
    for (int32_t s = 1; s <= 16; s++) resetChipStack(s, true);
    initChipStackPositions();
  }
  void TearDown() override {
    // As the tests' switches were, whichever way a test ended.
    keepFinishedFrames = chipCulling = shineMarksReused = true;
    chipAnimation.reset();
    for (int32_t s = 1; s <= 16; s++) resetChipStack(s, true);
    registerGameCallbacks(gidPoker, nullptr);
    cg.gameId = gidSkat;
    dealt_table::clear();
    UiFrame::TearDown();
  }
  void drawScene(int32_t mode = 0) {
    appopt.shadows = mode == 2;
    glClearColor(0.5f, 0.5f, 0.5f, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    drawTableScene(mode, false);
    appopt.shadows = false;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    if (const char* dir = std::getenv("SKAT_SCENE_DUMP")) dump(std::string(dir) + "/chips" + std::to_string(++dumps) + ".ppm");
  }
  // A small square around the point differs from the bare table somewhere.
  bool differs(const TChipWindowPoint& p, const std::vector<Rgb>& bare) {
    for (int32_t dy = -2; dy <= 2; dy++)
      for (int32_t dx = -2; dx <= 2; dx++) {
        const int32_t x = p.x + dx, y = p.y + dy;
        if (x < 0 || y < 0 || x >= 1024 || y >= 768) continue;
        if (!near(pixel(x, y), bare[size_t(y * 1024 + x)], 24)) return true;
      }
    return false;
  }
  std::vector<Rgb> grab() {
    std::vector<Rgb> all(1024 * 768);
    for (int32_t y = 0; y < 768; y++)
      for (int32_t x = 0; x < 1024; x++) all[size_t(y * 1024 + x)] = pixel(x, y);
    return all;
  }
  static void queueFlights(int n) {
    cg.gs.phase = 2;
    for (int k = 0; k < n; k++) ASSERT_TRUE(chipAnimation.queueMove(chipBank, 1 + k % 3, 20, true, 4, 1));
    chipAnimation.isIdle();
    chipAnimation.animate(150);
  }
  TGameCallbacks chipTable{};
  int dumps = 0;
};

TEST_F(ChipSceneTest, SeatOneThePotAndFlyingChipsShowWhereTheDrawingPutsThem) {
  drawScene();
  const std::vector<Rgb> bare = grab();
  chipTransferNow(chipBank, 1, 400);
  writeChips(chipPot, 0, 70, -1, 0);
  writeChips(chipPot, 2, 10, -1, 1);
  queueFlights(6);
  ASSERT_GT(chipAnimation.moveCount(), 0);
  drawScene();
  const TChipWindowPoints& w = chipWindowPoints();
  struct Case {
    const char* what;
    TChipWindowPoint point;
  } const cases[] = {{"seat 1's stack", w.stacks[0]}, {"the pot", w.stacks[chipPot - 1]}, {"a flying chip", w.flying[0]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.point.valid);
    EXPECT_GE(c.point.x, 0);
    EXPECT_LT(c.point.x, 1024);
    EXPECT_GE(c.point.y, 0);
    EXPECT_LT(c.point.y, 768);
    EXPECT_TRUE(differs(c.point, bare)) << "at " << c.point.x << "," << c.point.y;
  }
}

// Seat 1's chips and the pot cast shadows: with the shadow pass, pixels beside them that the
// bare table's shadows leave alone turn darker.
TEST_F(ChipSceneTest, ChipsCastShadowsOnTheTable) {
  auto brightness = [](const Rgb& c) { return c.r + c.g + c.b; };
  drawScene(0);
  const std::vector<Rgb> bare = grab();
  drawScene(2);
  const std::vector<Rgb> bareShadows = grab();
  chipTransferNow(chipBank, 1, 400);
  writeChips(chipPot, 0, 70, -1, 0);
  drawScene(0);
  const std::vector<Rgb> chips = grab();
  drawScene(2);
  const std::vector<Rgb> chipShadows = grab();
  int darkened = 0;
  for (size_t i = 0; i < chips.size(); i++) {
    const bool tableShadow = brightness(bareShadows[i]) < brightness(bare[i]) - 30;
    const bool onChip = !near(chips[i], bare[i], 12);
    if (!tableShadow && !onChip && brightness(chipShadows[i]) < brightness(chips[i]) - 30) darkened++;
  }
  EXPECT_GT(darkened, 200);
}

// The shine lights the chips in two passes from one marking: the frame is the one whose
// passes each mark them again, pixel for pixel.
TEST_F(ChipSceneTest, TheChipsShineFromOneMarkingAsFromTwo) {
  chipTransferNow(chipBank, 1, 400);
  writeChips(chipPot, 0, 70, -1, 0);
  queueFlights(6);
  appopt.reflection = true;
  const GLuint white = whiteShinePicture();
  const int32_t shineTexture = std::exchange(engineTextures.shineTexture, int32_t(white));
  const uint8_t mode = screenMode;
  screenMode = 1;
  keepFinishedFrames = false;  // each frame drawn and lit, none copied back
  std::vector<Rgb> frames[2];
  for (bool reused : {false, true}) {
    shineMarksReused = reused;
    drawScene(4);
    drawShinePasses();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    frames[reused] = grab();
  }
  screenMode = mode;
  appopt.reflection = false;
  engineTextures.shineTexture = shineTexture;
  glDeleteTextures(1, &white);
  int differing = 0;
  for (size_t i = 0; i < frames[0].size(); i++) differing += !near(frames[0][i], frames[1][i], 0);
  EXPECT_EQ(differing, 0);
}

// A frame drawn in a part of the window (the scissor on that part) leaves out the chips wholly
// outside it, in the main pass and the mirror's; inside the part it is the frame drawn whole.
TEST_F(ChipSceneTest, ChipsOutsideThePartDrawnAreLeftOut) {
  chipTransferNow(chipBank, 1, 400);
  writeChips(chipPot, 0, 70, -1, 0);
  queueFlights(6);
  keepFinishedFrames = false;
  for (int32_t mode : {0, 4}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    chipCulling = false;
    drawScene(mode);
    const TChipWindowPoint pot = chipWindowPoints().stacks[chipPot - 1];
    ASSERT_TRUE(pot.valid);
    const int32_t x0 = std::clamp(pot.x - 60, 0, 1024 - 120), y0 = std::clamp(pot.y - 60, 0, 768 - 120);
    const auto part = [&] {
      std::vector<Rgb> px;
      for (int32_t y = y0; y < y0 + 120; y++)
        for (int32_t x = x0; x < x0 + 120; x++) px.push_back(pixel(x, y));
      return px;
    };
    const std::vector<Rgb> whole = part();
    chipCulling = true;
    const uint32_t culledBefore = culledChips;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, 768 - (y0 + 120), 120, 120);
    drawScene(mode);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_GT(culledChips, culledBefore) << "the bank's and the seat's chips lie outside the part";
    const std::vector<Rgb> inPart = part();
    int differing = 0;
    for (size_t i = 0; i < whole.size(); i++) differing += !near(whole[i], inPart[i], 0);
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
