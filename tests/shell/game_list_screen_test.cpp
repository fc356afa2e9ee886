// The game list's continue button: "*Zurück" only closes the list; any other caption ends
// the list, which in poker clears every seat's best-hand marks.
#include "shell/game_list_screen.h"

#include <gtest/gtest.h>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "games/casino/poker_state.h"
#include "shell/shell_globals.h"
#include "tests/shell/channel_fixture.h"

namespace {

class GameListScreenTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
  }
};

TEST_F(GameListScreenTest, ZurueckOnlyClosesTheList) {
  cg.gameId = gidSkat;
  openDialog(dlgGameList);
  setElementText(dlgGameList, elGameListContinue, "*Zurück", 0);
  const int32_t played = cg.gs.gamesPlayed;
  gameListContinuePressed();
  EXPECT_FALSE(dialogOf(dlgGameList).open);
  EXPECT_EQ(cg.gs.gamesPlayed, played);
}

TEST_F(GameListScreenTest, TheEndOfAPokerListClearsTheBestHandMarks) {
  cg.gameId = gidPoker;
  playerCount = 3;
  for (int32_t s = 1; s <= 6; s++)
    for (uint8_t& b : pokerArea().seats[s].bestCards) b = 1;
  openDialog(dlgGameList);
  setElementText(dlgGameList, elGameListContinue, "Ende", 0);
  gameListContinuePressed();
  for (int32_t s = 1; s <= 3; s++)
    for (uint8_t b : pokerArea().seats[s].bestCards) EXPECT_EQ(b, 0) << "seat " << s;
  EXPECT_EQ(pokerArea().seats[4].bestCards[1], 1) << "seats beyond the table keep theirs";
  EXPECT_EQ(screenMode, 0);
}

}  // namespace
