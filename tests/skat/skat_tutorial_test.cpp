// Skat's tutorial script played headless through the real runner and the real game: every
// wait answered by "Weiter", every box by OK, to the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "core/saved_game.h"
#include "engine/texts.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/shell_services.h"
#include "shell/tutorial_runner.h"
#include "shell/tutorial_script.h"
#include "sound/music_control.h"
#include "table/stacks.h"
#include "tests/skat/skat_play_fixture.h"

namespace {

class SkatTutorialTest : public SkatPlayFixture {
 protected:
  void SetUp() override {
    SkatPlayFixture::SetUp();
    std::filesystem::create_directories(folder + "/data/help");
    std::filesystem::copy_file(std::string(SKAT_SOURCE_DIR) + "/data/help/skatt.txt", folder + "/data/help/skatt.txt",
                               std::filesystem::copy_options::overwrite_existing);
    cg.gameId = gidSkat;
    screenMode = 1;
  }
  void TearDown() override {
    tutTextStepHook = nullptr;
    cg.gs.tutorialMode = 0;
    SkatPlayFixture::TearDown();
  }

  // Frames until the tutorial ends, "Weiter" pressed whenever it is offered. The steps run
  // are returned in order; false when the frame limit is reached first.
  bool runToEnd(std::vector<int32_t>* visited = nullptr, int frameLimit = 40000) {
    for (int f = 0; f < frameLimit; f++) {
      if (cg.gs.tutorialMode == 0) return true;
      if (visited && (visited->empty() || visited->back() != tutCurrentStep)) visited->push_back(tutCurrentStep);
      if (tutPanelButtonsShown) tutContinue();
      frame();
      advanceFakeTick(50);
    }
    return false;
  }
};

TEST_F(SkatTutorialTest, ChapterOnePlaysTheScriptedGameToItsEnd) {
  std::vector<int32_t> texts;
  tutTextStepHook = [&](int32_t step) { texts.push_back(step); };
  tutChooseChapter(1);
  ASSERT_EQ(cg.gs.tutorialMode, 1);
  ASSERT_TRUE(runToEnd()) << "stuck at step " << tutCurrentStep;
  EXPECT_EQ(tutCurrentStep, tutStepCount - 1);
  EXPECT_EQ(skatGame->declarer, 1);
  EXPECT_EQ(traceLog().find("abgelehnt"), std::string::npos) << traceLog();
  size_t textSteps = 0;
  for (int32_t i = 0; i < tutStepCount; i++) textSteps += tutSteps[i].kind == 2 || tutSteps[i].kind == 4;
  EXPECT_EQ(texts.size(), textSteps);
  // The scripted game: a club hand game of the user, who loses one trick only.
  EXPECT_EQ(skatGame->gameType, 1);
  EXPECT_EQ(skatGame->handGame, 1);
  EXPECT_GE(handUsed(wonCards[1]), 24);
}

// Checkpoints saved as the tool saves them; chapters III to V start from theirs, and going
// back shows the stretch's text again on its position.
TEST_F(SkatTutorialTest, LaterChaptersAndGoingBackStartFromTheCheckpoints) {
  tutTextStepHook = [](int32_t step) { EXPECT_FALSE(cg.saveGame(tutCheckpointBase(step), "", true)) << step; };
  tutChooseChapter(1);
  ASSERT_TRUE(runToEnd());
  tutTextStepHook = nullptr;
  // A position after a trick's third card loads (it was taken for a damaged one).
  EXPECT_TRUE(cg.loadGame(tutCheckpointBase(tutFindStep("V."))));

  struct TCase {
    int chapter;
    const char* label;
    uint8_t phase;
  };
  for (const TCase& c : {TCase{3, "III.", 7}, TCase{4, "IV.", 4}, TCase{5, "V.", 4}}) {
    tutChooseChapter(c.chapter);
    EXPECT_EQ(cg.gs.tutorialMode, 1) << c.label;
    EXPECT_EQ(tutCurrentStep, tutFindStep(c.label)) << c.label;
    EXPECT_EQ(cg.gs.phase, c.phase) << c.label;
    EXPECT_EQ(cg.gs.tutorialStep, tutFindStep(c.label));
    // Going back to the chapter's text passed its clip step: its fifth of the narration.
    EXPECT_EQ(tutClipStart, (c.chapter - 1) * 200) << c.label;
    EXPECT_EQ(tutClipEnd, c.chapter * 200) << c.label;
    EXPECT_TRUE(runToEnd()) << c.label << " stuck at " << tutCurrentStep;
    EXPECT_EQ(traceLog().find("abgelehnt"), std::string::npos) << c.label;
  }

  // Back from under the second text of the chapter: its first text on its position again.
  tutChooseChapter(4);
  const int32_t iv = tutFindStep("IV.");
  int32_t secondText = iv + 1;
  while (tutSteps[secondText].kind != 2) secondText++;
  std::vector<int32_t> visited;
  for (int f = 0; f < 20000 && tutCurrentStep < secondText + 1; f++) {
    if (tutPanelButtonsShown) tutContinue();
    frame();
    advanceFakeTick(50);
  }
  ASSERT_EQ(tutSteps[tutCurrentStep].kind, 6);  // waiting under the second text
  const int32_t cardsAfterTrick = stackUsed(sp[1]);
  tutGoBack();
  EXPECT_EQ(tutCurrentStep, iv);
  EXPECT_EQ(stackUsed(sp[1]), cardsAfterTrick + 1);
  EXPECT_EQ(cg.gs.tutorialMode, 1);
  EXPECT_TRUE(runToEnd());
}

// A position a script loads (kind 9, p1 1) takes the bid's game type into the game record,
// stays in tutorial mode and goes on to the next step.
TEST_F(SkatTutorialTest, ALoadedPositionTakesTheBidsGameType) {
  tutChooseChapter(1);
  ASSERT_TRUE(runToEnd());
  ASSERT_EQ(skatBid->gameType, 1);
  skatGame->gameType = 0;
  cg.gs.tutorialMode = 1;  // as a position of the script is saved: in tutorial mode at its step
  cg.gs.tutorialStep = 0;
  ASSERT_FALSE(cg.saveGame(folder + "/data/help/stellung", "", true));
  ASSERT_TRUE(tutLoadScriptBytes("stellung.txt", "91#stellung#2#Weiter geht es.#6##2#Ende.#6##"));
  cg.gs.tutorialMode = 1;
  tutCurrentStep = 0;
  tutRunStep();
  EXPECT_EQ(cg.gs.tutorialMode, 1);
  EXPECT_EQ(skatGame->gameType, 1);
  EXPECT_EQ(tutCurrentStep, 1);
}

// The runner's state lies in the head's reserved bytes: a saved position carries it, and the
// image keeps its size.
TEST_F(SkatTutorialTest, TheRunnersStateTravelsWithASavedPosition) {
  tutChooseChapter(1);
  TTutRunState r{};
  r.actionSeat = 2;
  r.actionStep = 7;
  r.actionSubState = 3;
  r.actionPhase = 4;
  r.chipsReset = 1;
  r.textSlots[3].assign("Hallo");
  setTutRunState(r);
  const std::string base = folder + "/runner";
  ASSERT_FALSE(cg.saveGame(base, "", true));
  EXPECT_EQ(std::filesystem::file_size(base + ".ska"), gameImageSize());
  setTutRunState(TTutRunState{});
  ASSERT_TRUE(cg.loadGame(base));
  const TTutRunState back = tutRunState();
  EXPECT_EQ(back.actionSeat, 2);
  EXPECT_EQ(back.actionStep, 7);
  EXPECT_EQ(back.actionSubState, 3);
  EXPECT_EQ(back.actionPhase, 4);
  EXPECT_EQ(back.chipsReset, 1);
  EXPECT_EQ(back.textSlots[3].str(), "Hallo");
  EXPECT_EQ(cg.gs.tutorialStep, tutCurrentStep);
}

}  // namespace
