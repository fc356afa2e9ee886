// The start screen's flying cards in the real window: they move inside the window behind the
// main menu, and their show stops once a game is on the table.
#include <gtest/gtest.h>

#include <string>

#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "tests/shell/window_steps.h"

namespace {

using program_copy::waitFor;

// Pixels of the window's middle (left of the main menu's buttons and in the middle band) that
// differ clearly between two frames.
int middlePixelsChanged(const PpmPicture& a, const PpmPicture& b) {
  int n = 0;
  for (int y = 80; y < 400 && y < a.height; y += 2)
    for (int x = 80; x < 560 && x < a.width; x += 2)
      if (a.difference(b, x, y) > 60) n++;
  return n;
}

class MenuCardsGL : public WindowSteps {};

TEST_F(MenuCardsGL, CardsFlyInsideTheWindowOnTheStartScreenAndStopWithAGame) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  program.writeFastDisplay();
  launch(program, "skat", {{"SKAT_SEED", "11"}});
  if (HasFatalFailure()) return;

  ASSERT_TRUE(waitFor([&] { return menuCardCount(text()) >= 2; }, 30)) << tail();
  const PpmPicture first = shot();
  // A later frame in which the cards have moved.
  PpmPicture later;
  const bool moved = waitFor(
      [&] {
        later = shot();
        return later.width > 0 && middlePixelsChanged(first, later) > 200;
      },
      30);
  EXPECT_TRUE(moved) << "the cards move in the window's middle";

  // A game: the cards are no longer drawn.
  clickElement(dlgMainMenu, elMainMenuNewGame);
  ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
  clickElement(dlgNewGame, elNewGameSingle);
  const int32_t options = dlgGameOptions[gidSkat];
  ASSERT_TRUE(waitForTop(options)) << tail();
  clickElement(options, 2);
  ASSERT_TRUE(waitFor([&] { return now().screenMode == 1 && now().handCount > 0; }, 60)) << tail();
  const int during = menuCardCount(text());
  ASSERT_TRUE(waitFor([&] { return now().handCount == 10 && now().decisionKind != 0; }, 60)) << tail();
  EXPECT_EQ(menuCardCount(text()), during) << "no flying-card frames during a game";
  EXPECT_EQ(program_copy::readAll(program.root / "app/errors.txt"), "");
  EXPECT_EQ(program.close(), 0);
}

}  // namespace
