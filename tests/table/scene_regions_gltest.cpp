// The kept table frame in a real window: a frame drawn from the kept picture, or drawn again
// only where something changed, shows what drawing every pass over the whole window shows.
// A dealt Skat table, plain and with mirror, shine and shadows: a card flies to the trick, a
// card turns over, the faces change in place, a card lifts and sinks, the view changes; on a
// poker table a seat's chips and the pot change and chips fly.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_callbacks.h"
#include "engine/engine_services.h"
#include "engine/screen_effects.h"
#include "table/animation.h"
#include "table/chips.h"
#include "table/move_queue.h"
#include "table/scene.h"
#include "table/table_layout.h"
#include "table/table_params.h"
#include "table/table_pictures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/dealt_table.h"
#include "tests/support/headless_skat.h"

namespace {

class SceneRegionsTest : public UiFrame {
 protected:
  void SetUp() override {
    UiFrame::SetUp();
    deal();
  }
  // A dealt table, every card at rest; moves then run frame by frame.
  static void deal() {
    resetHeadlessSkat(1, TSkatOptions{});
    tableLandsAtOnce = true;
    trickCards.anz = 0;
    dealt_table::dealSkat();
    dealt_table::plainPictures();
    envParam.tableStyle = 3;
    envParam.perspective = 2;
    buildTableLayout(false);
    appopt.detailLevel = 5;
    screenMode = 1;
    tableLandsAtOnce = false;
    envParam.animSpeed = 1;
    vtlInfo.fps = 60;
    // A white shine: each pass adds its share of white where it lies.
    engineTextures.shineTexture = dealt_table::solidTexture({255, 255, 255});
  }
  void TearDown() override {
    keepFinishedFrames = true;
    appopt.reflection = appopt.shadows = false;
    engineTextures.shineTexture = 0;
    drawSceneLayerHook = nullptr;
    shineAlreadyDrawnHook = shineFinishedHook = nullptr;
    tableLandsAtOnce = false;
    chipAnimation.reset();
    for (int32_t s = 1; s <= 16; s++) resetChipStack(s, true);
    registerGameCallbacks(gidPoker, nullptr);
    dealt_table::clear();
    UiFrame::TearDown();
  }

  std::vector<unsigned char> draw(int32_t mode, bool kept) {
    keepFinishedFrames = kept;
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
    std::vector<unsigned char> px(1024 * 768 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    keepFinishedFrames = true;
    return px;
  }

  // The frame drawn with the kept picture against the same frame drawn whole; the scene is
  // not changed between the two.
  void expectFrameAsDrawnWhole(int32_t mode, const std::string& what) {
    const std::vector<unsigned char> kept = draw(mode, true);
    const std::vector<unsigned char> whole = draw(mode, false);
    int differing = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < whole.size(); i++)
      if (std::abs(int(kept[i]) - int(whole[i])) > 2) {
        if (differing++ == 0) firstX = int((i / 3) % 1024), firstY = int((i / 3) / 1024);
      }
    EXPECT_EQ(differing, 0) << what << ": first at " << firstX << ", " << firstY;
    frames_++;
  }

  // Runs the table's animation, a frame compared every few steps, until nothing moves.
  void animate(int32_t mode, const std::string& what) {
    for (int step = 1; step <= 600 && pendingMoveCount > 0; step++) {
      animationStep();
      if (step % 15 == 0) expectFrameAsDrawnWhole(mode, what + " step " + std::to_string(step));
    }
    finishedMoves.count = 0;
    expectFrameAsDrawnWhole(mode, what + " at rest");
  }

  uint32_t frames_ = 0;
};

struct ModeCase {
  const char* name;
  int32_t mode;
  bool reflection, shadows;
};

TEST_F(SceneRegionsTest, EveryFrameFromTheKeptPictureShowsWhatTheWholeDrawingShows) {
  for (const ModeCase c : {ModeCase{"mirror, shine and shadows", 5, true, true}, ModeCase{"plain", 0, false, false}}) {
    SCOPED_TRACE(c.name);
    deal();
    appopt.reflection = c.reflection;
    appopt.shadows = c.shadows;
    const uint32_t keptBefore = keptSceneFrames;
    expectFrameAsDrawnWhole(c.mode, "the first frame");
    expectFrameAsDrawnWhole(c.mode, "nothing changed");
    EXPECT_GT(keptSceneFrames, keptBefore) << "an unchanged frame comes from the kept picture";

    // Seat 1's card flies to the trick in the middle of the table.
    const uint32_t framesBefore = frames_, partsBefore = partSceneFrames;
    ASSERT_TRUE(movecard(1, 4, 11, sp[11].count + 1, 0, 2, movePlay, 0, 0, 0));
    animate(c.mode, "a card flies");
    EXPECT_GT(partSceneFrames - partsBefore, (frames_ - framesBefore) / 2)
        << "a flying card redraws only its part of the window";

    // A card of seat 1 turns over where it lies; the faces change in place.
    sp[1].slots[2].pose.rotY += 180;
    expectFrameAsDrawnWhole(c.mode, "a card turned over");
    const auto faces = cardFaceTextures;
    const int32_t white = dealt_table::solidTexture(dealt_table::kPlain);
    for (int s = 1; s <= 4; s++)
      for (int r = 1; r <= 32; r++) cardFaceTextures[s][r] = white;
    expectFrameAsDrawnWhole(c.mode, "the faces changed in place");
    cardFaceTextures = faces;
    expectFrameAsDrawnWhole(c.mode, "the face back");

    // A hand card lifts under the pointer and sinks again.
    setCardLift(sp[1].slots[5], 0, 1, 0);
    for (int step = 1; step <= 24; step++) {
      animationStep();
      if (step % 4 == 0) expectFrameAsDrawnWhole(c.mode, "a card lifts, step " + std::to_string(step));
    }
    setCardLift(sp[1].slots[5], 1, 1, 0);
    for (int step = 1; step <= 24; step++) {
      animationStep();
      if (step % 4 == 0) expectFrameAsDrawnWhole(c.mode, "a card sinks, step " + std::to_string(step));
    }

    // The view from above, and back.
    envParam.perspective = 1;
    buildTableLayout(false);
    expectFrameAsDrawnWhole(c.mode, "the view from above");
    expectFrameAsDrawnWhole(c.mode, "the view from above, again");
    envParam.perspective = 2;
    buildTableLayout(false);
    expectFrameAsDrawnWhole(c.mode, "the view from the side");
  }
  EXPECT_GT(frames_, 20u);
}

// The same table as a poker table: a seat's stack and the pot change at once, chips fly.
TEST_F(SceneRegionsTest, ChipsThatChangeOrFlyShowWhatTheWholeDrawingShows) {
  TGameCallbacks chipTable{};
  chipTable.chipGame = true;
  registerGameCallbacks(gidPoker, &chipTable);
  for (const ModeCase c : {ModeCase{"mirror, shine and shadows", 5, true, true}, ModeCase{"plain", 0, false, false}}) {
    SCOPED_TRACE(c.name);
    deal();
    cg.gameId = gidPoker;
    chipAnimation.reset();
    for (int32_t s = 1; s <= 16; s++) resetChipStack(s, true);
    initChipStackPositions();
    appopt.reflection = c.reflection;
    appopt.shadows = c.shadows;
    expectFrameAsDrawnWhole(c.mode, "the bare table");
    chipTransferNow(chipBank, 1, 400);
    expectFrameAsDrawnWhole(c.mode, "seat 1's money");
    writeChips(chipPot, 0, 70, -1, 0);
    expectFrameAsDrawnWhole(c.mode, "the pot");
    const uint32_t partsBefore = partSceneFrames;
    cg.gs.phase = 2;
    for (int k = 0; k < 3; k++) ASSERT_TRUE(chipAnimation.queueMove(chipBank, 1 + k % 3, 20, true, 4, 1));
    for (int step = 1; step <= 12 && !chipAnimation.isIdle(); step++) {
      chipAnimation.animate(120);
      expectFrameAsDrawnWhole(c.mode, "chips fly, step " + std::to_string(step));
    }
    EXPECT_GT(partSceneFrames, partsBefore) << "flying chips redraw only their part of the window";
  }
}

}  // namespace
