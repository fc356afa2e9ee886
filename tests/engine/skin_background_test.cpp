// The choice of surface, place and glass of a dialog background under window style 4, the
// nine-patch corners and texture split, and the background unit.
#include <gtest/gtest.h>

#include "engine/dialogs.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/message_box.h"
#include "engine/skins.h"
#include "engine/window_layout.h"
#include "engine/window_shape.h"
#include "shell/game_dialogs.h"
#include "tests/engine/engine_fixture.h"

namespace {

// The unit length handed to ninePatchCorners; dividing its result by d turns corner sizes back
// into the units of the case table.
constexpr float d = 0.00157f;

// Each test feeds a place, a size and a dialog number to planDialogBackground and checks the
// returned plan; some pass that plan on to ninePatchTexture, while the corner sizes come from
// ninePatchCorners directly. The choice also depends on shared state: the saved place in
// vtl.diags, the four dialog numbers dlgGameList to dlgMessage, screenAspect, the detail level and
// the GL version. SetUp fixes the last two so that glass is off, and a test that wants other state
// sets it before asking for the plan.
class SkinBackgroundTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWindowLayout();
    appopt.detailLevel = 2;  // no glass unless a test asks
    // This version would allow glass, so the detail level of 2 alone keeps it off.
    vtl.glVersion = 21;
  }
  void TearDown() override {
    dlgGameList = dlgHelpPanel = dlgTutorialPanel = dlgMessage = 0;
    resetWindowLayout();
    EngineTest::TearDown();
  }
  // Returns the number of the last dialog made, or 0 for n = 0. Tests use that number as an index
  // into vtl.diags, so the dialogs have to exist first.
  int32_t makeDialogs(int n) {
    int32_t last = 0;
    for (int i = 0; i < n; ++i) last = createDialog(100, 100, 300, 200, false, "#p", false, 0, 1.0f);
    return last;
  }
};

struct Rect {
  float x, y, w, h;
};

// Uses EXPECT rather than ASSERT, so one wrong edge does not hide the other three.
void expectRect(const char* what, Rect got, Rect want, const std::string& name) {
  EXPECT_FLOAT_EQ(got.x, want.x) << name << ": " << what << " x";
  EXPECT_FLOAT_EQ(got.y, want.y) << name << ": " << what << " y";
  EXPECT_FLOAT_EQ(got.w, want.w) << name << ": " << what << " width";
  EXPECT_FLOAT_EQ(got.h, want.h) << name << ": " << what << " height";
}

// In the surface 10 cases the top edge moves and the height makes up for it, so the bottom edge
// stays. The middle dialog goes from y 200 to 245 and from height 200 to 155, still ending at 400.
// The glass is then inset from the moved panel: by 6 and 8 for surface 10, by 3 for the bars and
// the plate, and by 9 and 11 for surface 0.
TEST_F(SkinBackgroundTest, SurfaceChoiceOfStyleFourDialogs) {
  const int32_t plain = makeDialogs(4);  // dialog 4, not docked
  struct Case {
    const char* name;
    float x, y, w, h;
    // A negative number stands for the message box; its size is that of the dialog, but its top
    // edge follows other rules.
    int32_t dialog;
    int32_t surface, a, b;
    Rect panel, glass;
  } cases[] = {
      {"bottom bar", 0, 570, 800, 30, plain, 9, 20, 20, {0, 570, 800, 30}, {3, 573, 794, 24}},
      {"top bar", 0, 0, 800, 38, plain, 9, 38, 18, {0, 0, 800, 38}, {3, 3, 794, 32}},
      {"small top bar is a plate", 10, 0, 200, 30, plain, 1, 5, 5, {10, 0, 200, 30}, {13, 3, 194, 24}},
      {"middle dialog below its title", 250, 200, 300, 200, plain, 10, 80, 70, {250, 245, 300, 155},
       {256, 253, 288, 139}},
      {"not higher than 160: no title", 250, 200, 300, 160, plain, 10, 80, 70, {250, 200, 300, 160},
       {256, 208, 288, 144}},
      {"420 high starts 7 higher", 100, 100, 300, 420, plain, 10, 80, 70, {100, 93, 300, 427}, {106, 101, 288, 411}},
      {"large dialog keeps surface 0", 0, 40, 640, 530, plain, 0, 160, 110, {0, 40, 640, 530}, {9, 51, 622, 508}},
      {"message box starts lower", 100, 100, 400, 300, -plain, 10, 80, 70, {100, 127, 400, 273},
       {106, 135, 388, 257}},
      {"large message box", 100, 40, 640, 530, -plain, 10, 80, 70, {100, 33, 640, 537}, {106, 41, 628, 521}},
      {"message box on the right", 350, 100, 300, 200, -plain, 10, 80, 70, {350, 93, 300, 207},
       {356, 101, 288, 191}},
  };
  for (const Case& c : cases) {
    const TVTLBackgroundPlan p = planDialogBackground(0, 160, 110, c.x, c.y, c.w, c.h, 1.0f, c.dialog);
    EXPECT_EQ(p.surface, c.surface) << c.name;
    EXPECT_EQ(p.a, c.a) << c.name;
    EXPECT_EQ(p.b, c.b) << c.name;
    expectRect("panel", {p.x, p.y, p.width, p.height}, c.panel, c.name);
    expectRect("glass", {p.glassX, p.glassY, p.glassWidth, p.glassHeight}, c.glass, c.name);
    EXPECT_FALSE(p.glass) << c.name << ": no glass at detail 2";
  }
}

// An ordinary dialog of this height would start 45 lower, below its title. These four start 7
// higher instead, at 93, and grow to 207, so the bottom edge stays at 300.
TEST_F(SkinBackgroundTest, MainWindowPanelsStartHigher) {
  const int32_t last = makeDialogs(8);
  dlgGameList = last - 3, dlgHelpPanel = last - 2, dlgTutorialPanel = last - 1, dlgMessage = last;
  for (int32_t dialog : {dlgGameList, dlgHelpPanel, dlgTutorialPanel, dlgMessage}) {
    const TVTLBackgroundPlan p = planDialogBackground(0, 160, 110, 100, 100, 300, 200, 1.0f, dialog);
    EXPECT_EQ(p.surface, 10) << "dialog " << dialog;
    EXPECT_FLOAT_EQ(p.y, 93) << "dialog " << dialog;
    EXPECT_FLOAT_EQ(p.height, 207) << "dialog " << dialog;
  }
}

// The saved place, not the place passed in, marks the panel as docked: 450 + 351 = 801 reaches
// past the 800 wide plane. The panel is then drawn 10 beyond the right, upper and lower edges,
// giving 450 to 810 across and -10 to 610 down.
TEST_F(SkinBackgroundTest, RightSidePanelSlidesAndSpreadsInThirds) {
  const int32_t side = makeDialogs(4);
  vtl.diags[side].savedX = 450;
  vtl.diags[side].savedWidth = 351;  // reaches 801
  TVTLBackgroundPlan p = planDialogBackground(0, 160, 110, 450, 50, 350, 500, 1.0f, side);
  EXPECT_EQ(p.surface, 8);
  EXPECT_EQ(p.a, 100);
  EXPECT_EQ(p.b, 120);
  EXPECT_TRUE(p.thirds);
  expectRect("panel", {p.x, p.y, p.width, p.height}, {450, -10, 360, 620}, "shown");
  expectRect("glass", {p.glassX, p.glassY, p.glassWidth, p.glassHeight}, {459, -10, 351, 620}, "shown");
  const TVTLNinePatchTexture t = ninePatchTexture(p);
  EXPECT_FLOAT_EQ(t.u[1], 1.0f / 3);
  EXPECT_FLOAT_EQ(t.u[2], 2.0f / 3);

  // With progress 0 the whole panel stands to the right of the plane, at x 1153.
  p = planDialogBackground(0, 160, 110, 450, 50, 350, 500, 0.0f, side);  // appearing
  EXPECT_EQ(p.shift, 703);
  EXPECT_FLOAT_EQ(p.x, 450 + 703);
  // The message box passes its number negated: a side panel still, but it never slides.
  p = planDialogBackground(0, 160, 110, 450, 50, 350, 500, 0.0f, -side);
  EXPECT_EQ(p.surface, 8);
  EXPECT_EQ(p.shift, 0);

  screenAspect = 16.0 / 9.0;  // the panel keeps its width on the 4:3 plane
  // The width is scaled by 4:3 over the real aspect: 360 * 0.75 = 270.
  p = planDialogBackground(0, 160, 110, 450, 50, 350, 500, 1.0f, side);
  EXPECT_FLOAT_EQ(p.width, 270);
}

// Both conditions must hold: detail 3 or more and version 20 or more, each tried just below its
// limit. The clipped glass starts at 0 and ends at 807 across and 607 down at the latest.
TEST_F(SkinBackgroundTest, GlassNeedsDetailAndVersionAndStaysOnTheScreen) {
  const int32_t side = makeDialogs(4);
  struct Case {
    int32_t detail, glVersion;
    bool glass;
  } cases[] = {{3, 20, true}, {5, 30, true}, {2, 30, false}, {3, 15, false}};
  for (const Case& c : cases) {
    appopt.detailLevel = c.detail;
    vtl.glVersion = c.glVersion;
    EXPECT_EQ(planDialogBackground(0, 160, 110, 250, 200, 300, 200, 1, side).glass, c.glass)
        << "detail " << c.detail << " GL " << c.glVersion;
  }
  appopt.detailLevel = 3;
  vtl.glVersion = 20;
  vtl.diags[side].savedX = 450;
  vtl.diags[side].savedWidth = 351;
  TVTLBackgroundPlan p = planDialogBackground(0, 160, 110, 450, 50, 350, 500, 1.0f, side);
  // Unclipped, the glass runs from 459 to 810 and from -10 to 610; the limits leave 807 - 459 =
  // 348 and 607 - 0 = 607.
  expectRect("glass", {p.glassX, p.glassY, p.glassWidth, p.glassHeight}, {459, 0, 348, 607}, "side panel");
  // Now 0 + 351 no longer reaches the right edge, so the dialog is not taken for a side panel.
  vtl.diags[side].savedX = 0;
  p = planDialogBackground(0, 160, 110, -40, 100, 640, 530, 1.0f, side);
  // The insets of 9 and 11 give -31 to 591 and 111 to 619. Clipping moves the left edge to 0
  // without moving the right one, and the lower edge to 607, hence a height of 496.
  expectRect("glass", {p.glassX, p.glassY, p.glassWidth, p.glassHeight}, {0, 111, 591, 496}, "left of the screen");
}

TEST_F(SkinBackgroundTest, OtherSurfacesAreDrawnAsAsked) {
  const TVTLBackgroundPlan p = planDialogBackground(7, 12, 12, 30, 40, 200, 20, 1.0f, 0);
  EXPECT_EQ(p.surface, 7);
  EXPECT_EQ(p.a, 12);
  EXPECT_FALSE(p.glass);
  expectRect("panel", {p.x, p.y, p.width, p.height}, {30, 40, 200, 20}, "list");
  EXPECT_FLOAT_EQ(backgroundUnit(5, 2), d * 1.45f);
  EXPECT_FLOAT_EQ(backgroundUnit(5, 1), d * 1.45f);
  EXPECT_FLOAT_EQ(backgroundUnit(0, 2), d);
  EXPECT_FLOAT_EQ(backgroundUnit(5, 3), d);
}

// A corner may take at most half the panel. If one side is too short, both sizes shrink together:
// width 40 allows 20, a quarter of 80, so 70 becomes 17.5. Shrunk bars (surface 9) instead keep a
// corner twice as wide as high, so height 30 gives 15 and 30. At 16:9 only cornerA is scaled, 80 *
// 0.75 = 60.
TEST_F(SkinBackgroundTest, CornersShrinkToFitSmallPanels) {
  struct Case {
    const char* name;
    int32_t surface, a, b;
    float w, h;
    double aspect;
    float cornerA, cornerB;  // units
  } cases[] = {
      {"fits", 10, 80, 70, 300, 200, 4.0 / 3, 80, 70},
      {"narrow: half the width", 10, 80, 70, 40, 200, 4.0 / 3, 20, 17.5f},
      {"low: half the height", 10, 80, 70, 300, 100, 4.0 / 3, 80.0f * 50 / 70, 50},
      {"narrow bar", 9, 38, 18, 40, 200, 4.0 / 3, 20, 10},
      {"low bar", 9, 20, 20, 800, 30, 4.0 / 3, 30, 15},
      {"wide screen keeps the corner's proportion", 10, 80, 70, 300, 200, 16.0 / 9, 60, 70},
  };
  for (const Case& c : cases) {
    screenAspect = c.aspect;
    const TVTLNinePatchCorners k = ninePatchCorners(c.surface, c.a, c.b, c.w, c.h, d);
    EXPECT_NEAR(k.cornerA / d, c.cornerA, 1e-3) << c.name;
    EXPECT_NEAR(k.cornerB / d, c.cornerB, 1e-3) << c.name;
  }
}

TEST_F(SkinBackgroundTest, BarsUseOneHalfOfTheirPicture) {
  const int32_t plain = makeDialogs(4);
  const TVTLNinePatchTexture bottom = ninePatchTexture(planDialogBackground(0, 160, 110, 0, 570, 800, 30, 1, plain));
  const TVTLNinePatchTexture top = ninePatchTexture(planDialogBackground(0, 160, 110, 0, 0, 800, 38, 1, plain));
  const float bottomV[4] = {0.5f, 0.75f, 0.75f, 1}, topV[4] = {0, 0.25f, 0.25f, 0.5f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(bottom.v[i], bottomV[i]) << "bottom bar v " << i;
    EXPECT_FLOAT_EQ(top.v[i], topV[i]) << "top bar v " << i;
  }
  EXPECT_FLOAT_EQ(bottom.u[1], 0.2f);
  EXPECT_FLOAT_EQ(bottom.u[2], 0.8f);
  EXPECT_FLOAT_EQ(top.u[1], 0.5f);
}

}  // namespace
