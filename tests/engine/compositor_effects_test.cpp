// Screen effects without GL: when the shine passes run, the boxes the shine is drawn in, and
// the table-plane quads of the shine and the blur on wide windows and along the blur's spiral.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/engine_options.h"
#include "engine/screen_effects.h"
#include "engine/screen_mode.h"
#include "engine/window_layout.h"
#include "tests/engine/engine_fixture.h"

namespace {
// Checks the screen effects purely as numbers: the condition for the shine passes, the quads
// computed for shine and blur, and the merging of mark boxes. The quad functions take the window
// from global layout state, which classifyAspect and setViewportValues fill beforehand. Tests also
// write screenMode directly, so the teardown puts both back before the next test runs.
class CompositorEffects : public EngineTest {
 protected:
  void TearDown() override {
    resetWindowLayout();
    screenMode = 0;
    EngineTest::TearDown();
  }
};
}  // namespace

TEST_F(CompositorEffects, ShinePassesRunWithReflectionAGameOnTheTableAndDetail3) {
  struct Case {
    bool reflection;
    uint8_t screenMode;
    int32_t detail;
    bool wanted;
  };
  // The two true rows cover both screen modes that count as a game on the table, 1 and 2, and
  // detail 3 as the lowest level. The false rows break one condition each: reflection off, screen
  // mode 0, detail 2, screen mode 3.
  const Case cases[] = {{true, 1, 3, true},  {true, 2, 5, true},  {false, 1, 3, false},
                        {true, 0, 5, false}, {true, 1, 2, false}, {true, 3, 5, false}};
  for (const Case& c : cases) {
    appopt.reflection = c.reflection;
    screenMode = c.screenMode;
    appopt.detailLevel = c.detail;
    EXPECT_EQ(shinePassesWanted(), c.wanted)
        << "reflection " << c.reflection << ", screenMode " << int(c.screenMode) << ", detail " << c.detail;
  }
}

TEST_F(CompositorEffects, TheTablePlaneGrowsWithWideWindowsAroundTheSameCentre) {
  struct Case {
    int32_t width, height;
    double shineGrowth, blurGrowth;  // width factor against 4:3
  };
  // The factor is the window's ratio over 4:3, so 1440 x 900 gives 1.6 * 0.75 = 1.2. 1366 x 768
  // must count as exact 16:9, since its raw ratio would give about 1.334.
  const Case cases[] = {
      {1024, 768, 1.0, 1.0},
      {1366, 768, 4.0 / 3.0, 4.0 / 3.0},
      {1440, 900, 1.2, 1.2},
      {1024, 600, 1.0, 1024.0 / 600 * 0.75},  // a free wide ratio widens the blur only
  };
  // The 4:3 quads are the reference and must be taken before the loop changes the layout.
  classifyAspect(1024, 768);
  setViewportValues(1024, 768, 1024, false, false);
  const TVTLEffectQuad shine43 = shineQuad(), blur43 = blurQuad(20);
  for (const Case& c : cases) {
    classifyAspect(c.width, c.height);
    setViewportValues(c.width, c.height, 1024, false, false);
    const TVTLEffectQuad shine = shineQuad(), blur = blurQuad(20);
    EXPECT_NEAR(shine.width, shine43.width * c.shineGrowth, 1e-9) << c.width << " x " << c.height;
    // An equal centre means the extra width is split evenly between left and right.
    EXPECT_NEAR(shine.x0 + shine.width / 2, shine43.x0 + shine43.width / 2, 1e-9) << c.width << " x " << c.height;
    EXPECT_NEAR(blur.width, blur43.width * c.blurGrowth, 1e-6) << c.width << " x " << c.height;
    EXPECT_NEAR(blur.x0 + blur.width / 2, blur43.x0 + blur43.width / 2, 1e-9) << c.width << " x " << c.height;
    EXPECT_DOUBLE_EQ(shine.height, shine43.height);
  }
}

TEST_F(CompositorEffects, TheBlurCopiesCircleTheTruePositionWithAGrowingRadius) {
  // Pass 0 would lie on the x axis at radius 1.5: that gives the true position.
  const double trueX = blurQuad(0).x0 - 0.65 * 1.5 * 0.005, trueY = blurQuad(0).y0;
  double lastRadius = 0;
  for (int32_t i = 3; i <= 20; i++) {
    const TVTLEffectQuad q = blurQuad(i);
    // Dividing by 0.65 and 1.15 turns the ellipse back into a circle, and 0.005 is the unit of the
    // radius. Pass 3 gives 2.4 * 3 / 20 + 1.5 = 1.86, pass 20 gives 3.9.
    const double radius = std::hypot((q.x0 - trueX) / 0.65, (q.y0 - trueY) / 1.15) / 0.005;
    EXPECT_NEAR(radius, 2.4 * i / 20 + 1.5, 1e-9) << "pass " << i;
    EXPECT_GT(radius, lastRadius) << "pass " << i;
    lastRadius = radius;
  }
}

TEST_F(CompositorEffects, ShineMarkBoxesMergeWhereTheyOverlapSoNoPixelIsLitTwice) {
  using Boxes = std::vector<std::array<int32_t, 4>>;
  struct Case {
    const char* what;
    Boxes added;
    Boxes kept;
  } cases[] = {
      {"apart they stay apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
      {"overlapping ones become their union", {{0, 0, 10, 10}, {5, 5, 15, 20}}, {{0, 0, 15, 20}}},
      {"touching edges do not overlap", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
      {"a union that reaches an earlier box takes it in",
       {{0, 0, 10, 10}, {30, 0, 40, 10}, {15, 0, 25, 10}, {8, 5, 32, 6}},
       {{0, 0, 40, 10}}},
      {"an empty box is left out", {{5, 5, 5, 9}, {0, 0, 3, 3}}, {{0, 0, 3, 3}}},
  };
  for (const Case& c : cases) {
    TVTLShineMarkBoxes marks;
    // Boxes go in one at a time because merging happens on adding. In the fourth case the last
    // box, x 8 to 32, overlaps the three apart ones, so a single box 0 to 40 remains.
    for (const auto& b : c.added) addShineMarkBox(marks, {b[0], b[1], b[2], b[3]});
    Boxes kept;
    for (const TVTLWindowBox& b : marks.boxes) kept.push_back({b.x0, b.y0, b.x1, b.y1});
    // Sorted because the order in which merged boxes are stored does not matter here.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}
