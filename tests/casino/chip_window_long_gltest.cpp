// Poker and Blackjack played by the computer on every seat in a real window, every frame
// drawn as the program draws it with the mirror image and the shadows: there the drawing
// alone clears the departed chips, so a landing that the drawing mishandles shows here. After
// every hand the money is whole, nothing flies or waits, and no alert was raised; a save and
// load while chips fly keeps every total. Each match plays a few hands, so that the matches
// reach every variant and seat count; thousands of hands in a row are the headless long runs'
// (PokerSelfPlayLong, BlackjackSelfPlayLong).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/engine_options.h"
#include "engine/gl_setup.h"
#include "engine/textures.h"
#include "engine/window_form.h"
#include "engine/window_layout.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/poker_state.h"
#include "platform/window.h"
#include "table/chip_drawing.h"
#include "table/scene.h"
#include "tests/casino/blackjack_play_fixture.h"
#include "tests/casino/poker_flow_fixture.h"
#include "tests/support/dealt_table.h"

namespace {

class ChipWindowLong : public CasinoFixture {
 protected:
  void SetUp() override {
    openCasinoFolder("/tmp/chip_window_XXXXXX", 4646);
    loadPreflopTable(std::string(CASINO_BINARY_DIR) + "/app");
    resetWindowLayout();
    winSetBackend(WindowBackend::sdl);
    // The money and the chips at rest are checked, not pixels: a small window draws every pass
    // as a large one does, at less than half the cost under a software renderer.
    ASSERT_TRUE(winOpen("Skat", 160, 120)) << winLastError();
    ASSERT_TRUE(winCreateContext()) << winLastError();
    glSetupContextState(TVTLGLChoices(), false);
    winSetSize(160, 120);
    classifyAspect(160, 120);
    setViewport(160, 120);
    // The table's and cards' pictures as the build made them; a missing one fails the test
    // instead of waiting on a message box.
    for (const char* made : {"bilder", "vitrel", "sound"})
      std::filesystem::create_directory_symlink(std::string(CASINO_BINARY_DIR) + "/app/data/" + made,
                                                folder + "/data/" + made);
    textureAbort = [](const std::string& text) { FAIL() << "picture: " << text; };
    appopt.reflection = appopt.shadows = true;
    appopt.detailLevel = 3;
  }
  void TearDown() override {
    appopt.reflection = appopt.shadows = false;
    chipsDrawnByWindow = false;
    textureAbort = defaultTextureAbort;
    dealt_table::clear();
    winClose();
    winSetBackend(WindowBackend::null);
    resetWindowLayout();
    CasinoFixture::TearDown();
  }

  // One frame as the frame handler runs it in a chip game: the core's tick and the table's
  // animation, the scene in mode 5, the chips' labels pass.
  static void frame() {
    headlessFrame();
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    drawTableScene(5, false);
    drawChipStacks(7);
    winSwapBuffers();
    advanceFakeTick(50);
  }

  // Saves the game with chips in flight and loads it into a fresh program.
  void saveAndLoad(TGameId game) {
    const std::string base = folder + "/save/flying";
    ASSERT_FALSE(cg.saveGame(base, "Test", true));
    blankProgram(game);
    ASSERT_TRUE(cg.loadGame(base));
    cg.resumeGame();
    screenMode = 1;
  }
};

TEST_F(ChipWindowLong, PokerHandsOfEveryVariantAndSeatCountKeepTheMoneyWhole) {
  int hands = 0, reloads = 0;
  for (int match = 0; hands < 120; match++) {
    const int32_t seats = 2 + match % 5;
    const PokerVariant variant = PokerVariant(match % 3);
    const int32_t startMoney = match % 2 ? 100 : 200;
    randomSeed(7000 + match);
    SCOPED_TRACE("match " + std::to_string(match) + ": " + std::to_string(seats) + " seats, variant " +
                 std::to_string(variant));
    PokerFlowFixture::startMatch(seats, variant, 1 + match % 2, startMoney, 4);
    const int32_t total = seats * startMoney;
    bool reloaded = false;
    for (int h = 0; h < 8 && !cg.gs.listOver; h++) {
      int f = 0;
      for (; f < 20000 && cg.gs.phase != 5; f++) {
        frame();
        if (!reloaded && h == 1 && chipAnimation.moveCount() > 0 && cg.gs.phase == 4) {
          saveAndLoad(gidPoker);
          reloaded = true;
          reloads++;
        }
      }
      ASSERT_EQ(cg.gs.phase, 5) << "hand " << h << " stalled at step " << cg.gs.step;
      ASSERT_EQ(chipRestFault(), "") << "hand " << h;
      ASSERT_EQ(PokerFlowFixture::moneyFault(total), "") << "hand " << h;
      ASSERT_EQ(alerts, 0) << "hand " << h << ": " << lastAlert;
      hands++;
      if (!cg.gs.listOver) PokerFlowFixture::nextHand();
    }
    std::printf("match %d: %d hands\n", match, hands);  // a long run shows how far it got
    std::fflush(stdout);
  }
  EXPECT_GT(reloads, 10);
}

TEST_F(ChipWindowLong, BlackjackRoundsOfBothVariantsKeepTheMoneyWhole) {
  int rounds = 0, reloads = 0;
  for (int match = 0; rounds < 120; match++) {
    BlackjackMatch m;
    m.seats = 2 + match % 5;
    m.variant = match % 2 == 1;
    m.decks = 1 + match % 3;
    m.doubling = match % 4 != 3;
    m.roundLimit = 6;
    randomSeed(8000 + match);
    SCOPED_TRACE("match " + std::to_string(match) + ": " + std::to_string(m.seats) + " seats, variant " +
                 std::to_string(m.variant));
    BlackjackPlayFixture::startMatch(m);
    const int32_t deck = m.decks * (m.variant ? 32 : 52);
    bool reloaded = false;
    for (int g = 0; g < 6 && !cg.gs.listOver; g++) {
      std::string fault;
      for (int f = 0; f < 40000 && cg.gs.phase != 5; f++) {
        frame();
        if (fault.empty()) fault = BlackjackPlayFixture::restFault(deck);
        if (!reloaded && g == 1 && chipAnimation.moveCount() > 0 && cg.gs.phase == 4) {
          saveAndLoad(gidBlackjack);
          reloaded = true;
          reloads++;
        }
      }
      ASSERT_EQ(cg.gs.phase, 5) << "round " << g << " stalled at step " << cg.gs.step;
      ASSERT_EQ(fault, "") << "round " << g;
      ASSERT_EQ(chipRestFault(), "") << "round " << g;
      ASSERT_EQ(alerts, 0) << "round " << g << ": " << lastAlert;
      rounds++;
      if (!cg.gs.listOver) BlackjackPlayFixture::nextGame();
    }
    std::printf("match %d: %d rounds\n", match, rounds);
    std::fflush(stdout);
  }
  EXPECT_GT(reloads, 10);
}

}  // namespace
