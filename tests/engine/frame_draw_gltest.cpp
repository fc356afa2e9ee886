// Frames, panels and skin backgrounds in a real window: each window style draws its frame
// without a GL error, a frame, panel or background of no size draws nothing, and the skin
// surfaces of window style 4 show where the dialog lies; a panel at rest or fading, drawn once
// from its merged picture, looks as its two passes do.
#include <GL/gl.h>

#include "engine/frames.h"
#include "engine/skins.h"
#include "tests/engine/ui_fixture.h"

namespace {

class FrameDraw : public UiFrame {
 protected:
  // Clears the frame, puts the matrix at the middle of the dialog plane, runs `draw` and
  // returns the brightness of the whole window.
  template <typename Draw>
  long drawnAlone(Draw draw) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTranslatef(-0.803f + 300 / 502.0f, 0.605f - 200 / 502.0f, -1.9f);
    draw();
    glEnable(GL_DEPTH_TEST);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return brightness(0, 0, 1024, 768);
  }
};

TEST_F(FrameDraw, EveryStyleDrawsItsFrameAndNothingWithoutASize) {
  for (int32_t style : {1, 2, 3, 4}) {
    appopt.windowStyle = style;
    for (int32_t detail : {1, 3, 5}) {
      appopt.detailLevel = detail;
      const std::string at = "style " + std::to_string(style) + " detail " + std::to_string(detail);
      EXPECT_GT(drawnAlone([] { drawElementFrame(0, false, 1.0f, 20, 105, 300); }), 0) << at;
      EXPECT_GT(drawnAlone([] { drawElementFrame(0, false, 1.0f, 20, 22, 80); }), 0) << at;
      // No size: nothing, and no division by the missing width.
      EXPECT_EQ(drawnAlone([] { drawElementFrame(0, false, 1.0f, 20, 105, 0); }), 0) << at;
      EXPECT_EQ(drawnAlone([] { drawElementFrame(0, false, 1.0f, 20, 0, 300); }), 0) << at;
      EXPECT_EQ(drawnAlone([] { drawElementFrame(0, false, 1.0f, 20, -53, 300); }), 0) << at;
    }
  }
}

TEST_F(FrameDraw, PanelsAndBackgroundsOfNoSizeDrawNothing) {
  appopt.detailLevel = 3;
  EXPECT_GT(drawnAlone([] { drawTexturedPanel(0, 100, 100, 400, 300, 1.0f); }), 0);
  EXPECT_GT(drawnAlone([] { drawTexturedPanel(0, 100, 100, 400, 500, 1.0f); }), 0);
  EXPECT_GT(drawnAlone([] { drawTexturedPanel(1, 100, 100, 400, 30, 1.0f); }), 0);
  EXPECT_EQ(drawnAlone([] { drawTexturedPanel(0, 100, 100, -400, -300, 1.0f); }), 0) << "both negative";
  EXPECT_EQ(drawnAlone([] { drawTexturedPanel(1, 100, 100, 400, 0, 1.0f); }), 0);
  EXPECT_GT(drawnAlone([] { drawDialogBackground(7, 12, 12, 100, 100, 300, 200, 1.0f, 0, 0); }), 0);
  EXPECT_EQ(drawnAlone([] { drawDialogBackground(7, 12, 12, 100, 100, 0, 200, 1.0f, 0, 0); }), 0);
  EXPECT_EQ(drawnAlone([] { drawDialogBackground(0, 160, 110, 100, 100, 300, -1, 1.0f, 0, 9); }), 0);
  EXPECT_EQ(drawnAlone([] { drawDialogBackground(2, 26, 26, 0, 0, -50, 40, 1.0f, 0, 2); }), 0);
}

TEST_F(FrameDraw, StyleFourDialogsLieOnTheirSkin) {
  if (!loadSkin()) GTEST_SKIP() << "this build has not generated the engine's pictures";
  ASSERT_GT(surfaceTextures[10], 0) << "surface 10 loaded at the first paint's step";
  appopt.windowStyle = 4;
  vtl.glVersion = 14;  // no glass: the skin alone
  plainDialog(250, 150, 300, 300, false);
  const int32_t bar = plainDialog(0, 570, 800, 36, false);
  frameAfter(0);
  frameAfter(kAnimationMs);
  // The dialog's skin (surface 10) starts below its title; the bar lies at the bottom.
  EXPECT_GT(brightness(512 - 40, 400 - 40, 80, 80), 80L * 80 * 3 * 10) << "the dialog's skin";
  int32_t px = 0, py = 0;
  toPixel(400, 588, px, py);
  EXPECT_GT(brightness(px - 20, py - 5, 40, 10), 40L * 10 * 3 * 10) << "the bottom bar";
  toPixel(400, 100, px, py);
  EXPECT_EQ(brightness(px - 20, py - 5, 40, 10), 0) << "nothing above the dialog";
  (void)bar;
}

}  // namespace

namespace {
// Group boxes (surfaces 3, 4), selectors (5) and lists (7), at rest and fading, take one pass
// of a merged picture where they took two passes over themselves. Equal but for rounding, and
// for a little more along the soft edges, where the picture's filtering mixes texels.
TEST_F(FrameDraw, APanelLooksAsItsTwoPassesDo) {
  if (!loadSkin()) GTEST_SKIP() << "this build has not generated the engine's pictures";
  struct TMergedAgain {
    ~TMergedAgain() { panelPassesMerged = true; }
  } mergedAgain;
  for (int32_t detail : {2, 3, 4}) {
    appopt.detailLevel = detail;
    for (int32_t surface : {3, 4, 5, 7})
      for (float alpha : {1.0f, 0.6f, 0.25f}) {
        const std::string at = "surface " + std::to_string(surface) + " detail " + std::to_string(detail) +
                               " alpha " + std::to_string(alpha);
        auto draw = [surface, alpha](bool merged) {
          panelPassesMerged = merged;
          drawDialogBackground(surface, 80, 70, 100, 100, 400, 240, alpha, 0, 0);
        };
        drawnAlone([&] { draw(false); });
        std::vector<Rgb> twoPasses;
        for (int y = 100; y < 700; y += 7)
          for (int x = 100; x < 950; x += 7) twoPasses.push_back(pixel(x, y));
        const long lit = drawnAlone([&] { draw(true); });
        ASSERT_GT(lit, 0) << at;
        size_t i = 0, off = 0, far = 0;
        for (int y = 100; y < 700; y += 7)
          for (int x = 100; x < 950; x += 7, i++) {
            const Rgb once = pixel(x, y);
            if (!near(once, twoPasses[i], 2)) off++;
            if (!near(once, twoPasses[i], 20)) far++;
          }
        EXPECT_LT(off * 50, twoPasses.size()) << at << ": " << off << " of " << twoPasses.size() << " points differ";
        EXPECT_EQ(far, 0u) << at;
      }
  }
}
}  // namespace
