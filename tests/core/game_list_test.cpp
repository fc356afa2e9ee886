// The game list ring, the end of a game and the standings.
#include <gtest/gtest.h>

#include "core/game_callbacks.h"
#include "core/game_list.h"
#include "games/family/maumau_state.h"
#include "games/skat/skat_state.h"
#include "sound/sound_events.h"
#include "core/program_state.h"
#include "tests/core/core_state_fixture.h"
#include "tests/support/alerts.h"

namespace {

using GameListTest = CoreStateTest;

// Builds the game results that the tests hand to cg.endRound(), which books them into the list,
// the totals and the standings in cg.gs. Values are given in seat order from seat 1, and seats not
// named keep the default of TGameResult. The tests then compare the totals as one string made by
// totalsText(), or read single cells through the game list functions. Several tests start each
// case from a blank core, since totals and the games played carry over from one endRound() to the
// next.
TGameResult resultOf(std::initializer_list<int32_t> values, const char* text = "") {
  TGameResult r;
  int i = 1;
  for (int32_t v : values) r.values[i++] = v;
  r.text = text;
  return r;
}

// Joins seats 1 to n with spaces, so that one comparison covers the whole table and a failure
// prints every compared seat. The array ends at seat 6, so n must not exceed that.
std::string totalsText(const LArray<int32_t, 1, 6>& a, int n) {
  std::string t;
  for (int i = 1; i <= n; i++) t += (i > 1 ? " " : "") + std::to_string(a[i]);
  return t;
}

TEST_F(GameListTest, RowsWrapAfter201Games) {
  struct Case { int number, row; };
  // The row is the game number modulo 201: 201 and 402 fall on row 0, and 403 - 402 = 1 shares its
  // row with games 1 and 202.
  const Case cases[] = {{1, 1}, {200, 200}, {201, 0}, {202, 1}, {402, 0}, {403, 1}, {0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(gameListRow(c.number), c.row) << "game " << c.number;

  setGameListCell("+7", 1, 3);
  setGameListCell("erstes", 1, 0);
  setGameListCell("-5", 202, 3);
  setGameListCell("zweihundertzweites", 202, 0);
  // Reading by the old number 1 finds the newer entry, because lookups go through the same modulo
  // as the writes.
  EXPECT_EQ(gameListValue(1, 3), -5) << "game 202 overwrote the row of game 1";
  EXPECT_EQ(gameListRowText(1), "zweihundertzweites");
  // Column -1 stands for the game's number and takes it from the argument, not from the row: both
  // 1 and 202 use row 1.
  EXPECT_EQ(gameListCellText(202, -1), "202");
  EXPECT_EQ(gameListCellText(202, 2), "zweihundertzweites");

  setGameListCell("letztes", 201, 0);
  EXPECT_EQ(cg.gs.gameListTexts[0].str(), "letztes");
}

TEST_F(GameListTest, CellsKeepTheirCapacityAndRange) {
  // The over-long text is accepted and cut to 200 characters; the return value is still 1.
  EXPECT_EQ(setGameListCell(std::string(250, 'a'), 5, 0), 1);
  EXPECT_EQ(gameListRowText(5).size(), 200u);
  setGameListCell("keine Zahl", 5, 2);
  EXPECT_EQ(gameListValue(5, 2), 0);

  // The collector must exist before the bad calls. Column 7 on writing and column -1 on reading
  // are out of range; each raises one alert and neither stops the program.
  AlertCollector alerts;
  EXPECT_EQ(setGameListCell("1", 5, 7), 1);
  EXPECT_EQ(gameListValue(5, -1), 0);
  EXPECT_EQ(alerts.count(), 2u);
}

TEST_F(GameListTest, ThreeSeatSkatList) {
  cg.gameId = gidSkat;
  playerCount = 3;
  cg.endRound(resultOf({48, -48, 0}, "Spiel 1"));
  EXPECT_EQ(cg.gs.gamesPlayed, 1);
  EXPECT_EQ(cg.gs.phase, 5);
  EXPECT_EQ(totalsText(cg.gs.listTotals, 3), "48 -48 0");
  // A Skat score is the sum of the leads over the other seats. Seat 1 has 96 over seat 2 and 48
  // over seat 3, together 144; seat 3 has -48 and +48, which cancel out.
  EXPECT_EQ(totalsText(cg.gs.matchScore, 3), "144 -144 0");
  EXPECT_EQ(gameListRowText(1), "Spiel 1");
  EXPECT_EQ(gameListValue(1, 2), -48);

  // The first endRound() left the phase at 5, so it is set back before the next game ends.
  cg.gs.phase = 0;
  cg.endRound(resultOf({0, 0, 60}, "Spiel 2"));
  EXPECT_EQ(totalsText(cg.gs.listTotals, 3), "48 -48 60");
  // The scores are worked out anew from the totals 48, -48 and 60: seat 1 gets 96 - 12 = 84, seat
  // 2 gets -96 - 108 = -204, and seat 3 gets 12 + 108 = 120.
  EXPECT_EQ(totalsText(cg.gs.matchScore, 3), "84 -204 120");
  EXPECT_EQ(cg.gs.listOver, 0);
}

TEST_F(GameListTest, StandingsByGame) {
  struct Case {
    TGameId game;
    std::vector<int32_t> totals;
    std::string want;
    bool winnerCollects = false;  // Mau-Mau's scoring
  };
  // For Mau-Mau's -10, -3, 0 the best leads are none, 7 and 10, and a seat without a lead gets 0,
  // not a negative score. For Schwimmen's 2, 1, 0, -3 the first seat adds 1 + 2 + 5 = 8.
  const std::vector<Case> cases = {
      {gidMauMau, {-10, -3, 0}, "0 7 10"},       // the best lead over another seat
      {gidMauMau, {40, 0, 0}, "40 0 0", true},   // the winner collects: the totals
      {gidSchwimmen, {2, 1, 0, -3}, "8 4 0 -12"},  // the sum of leads
      {gidHearts, {26, 0, 52, 26}, "26 0 52 26"},  // the totals
      {gidWar, {3, 7}, "3 7"},
      {gidGoFish, {4, 9, 0}, "4 9 0"},
  };
  for (const Case& c : cases) {
    // Without a blank core the totals of the previous case would be added to this one.
    cg = blank();
    cg.gameId = c.game;
    maumauArea().positiveScoring = c.winnerCollects ? 1 : 0;  // after the blank core: its area
    playerCount = int32_t(c.totals.size());
    TGameResult r;
    for (size_t i = 0; i < c.totals.size(); i++) r.values[int(i) + 1] = c.totals[i];
    cg.endRound(r);
    std::string got = totalsText(cg.gs.matchScore, playerCount);
    EXPECT_EQ(got, c.want) << "game " << int(c.game) << ": expected " << c.want << ", got " << got;
  }
}

TEST_F(GameListTest, ReplayedResultRecordsNothing) {
  cg.gameId = gidSkat;
  playerCount = 3;
  cg.endRound(resultOf({18, 0, 0}, "gespeichert"));
  auto before = std::make_unique<TGameState>(cg.gs);
  TGameResult replay = resultOf({99, 99, 99}, "nochmal");
  // This mark alone makes the result a replay. Booked as a normal game, the 99 points would lift
  // seat 1's total from 18 to 117 and fill row 2.
  replay.kind = resultReplayed;
  cg.gs.phase = 0;
  cg.endRound(replay);
  EXPECT_EQ(cg.gs.gamesPlayed, 1);
  EXPECT_EQ(totalsText(cg.gs.listTotals, 3), totalsText(before->listTotals, 3));
  EXPECT_EQ(totalsText(cg.gs.matchScore, 3), totalsText(before->matchScore, 3));
  EXPECT_EQ(gameListRowText(2), "");
  EXPECT_EQ(cg.gs.phase, 0) << "the replay's end step starts the next game of the list";
}

TEST_F(GameListTest, ApplauseForTheUsersWin) {
  struct Case { const char* what; TGameId game; int32_t mainSeat; uint8_t skatWon; int32_t skatType; int want; };
  // In Skat the user's win gets applause for game types 0 and 14 but not for type 3. Old Maid and
  // Blackjack stay silent although the user is the main seat.
  const Case cases[] = {
      {"Hearts won by the user", gidHearts, 1, 0, 0, 1},
      {"Hearts won by seat 2", gidHearts, 2, 0, 0, 0},
      {"Old Maid", gidOldMaid, 1, 0, 0, 0},
      {"Blackjack", gidBlackjack, 1, 0, 0, 0},
      {"Skat won, game type 0", gidSkat, 1, 1, 0, 1},
      {"Skat won, game type 14", gidSkat, 1, 1, 14, 1},
      {"Skat won, game type 3", gidSkat, 1, 1, 3, 0},
      {"Skat lost", gidSkat, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    cg = blank();
    cg.gameId = c.game;
    playerCount = 3;
    skatGameArea().game.won = c.skatWon;
    skatGameArea().game.gameType = c.skatType;
    int applause = 0;
    // The listener counts into a local of this loop round, so the previous listener has to be put
    // back before the round ends.
    TSoundEventListener before = setSoundEventListener([&](int32_t code, int32_t, int32_t) { applause += code == 17; });
    TGameResult r = resultOf({1, 0, 0});
    r.mainSeat = c.mainSeat;
    cg.endRound(r);
    setSoundEventListener(before);
    EXPECT_EQ(applause, c.want) << c.what << ": expected " << c.want << " applause, got " << applause;
  }
}

TEST_F(GameListTest, TotalsSaturateInsteadOfOverflowing) {
  cg.gameId = gidSkat;
  playerCount = 2;
  // Five more points would pass the 32-bit limit, so the total stops at it. The lead over seat 2's
  // -5 would also go beyond the limit and stops there as well.
  cg.gs.listTotals[1] = INT32_MAX - 1;
  cg.endRound(resultOf({5, -5}));
  EXPECT_EQ(cg.gs.listTotals[1], INT32_MAX);
  EXPECT_EQ(cg.gs.matchScore[1], INT32_MAX);
}

TEST_F(GameListTest, ChipGameStandings) {
  struct Case { int place, skill, games; int32_t want; };
  // Place 4 gives (7 - 4) * 10000, skill 2 adds 2500 and the 30 games are added: 32530. The winner
  // has 60000 + 2500 and the games are taken off: 62470. Place 0 counts like place 1, so 60000 +
  // 1500 - 10 = 61490.
  const Case cases[] = {
      {4, 2, 30, 32530},  // dropped out fourth
      {1, 2, 30, 62470},  // the winner
      {0, 1, 10, 61490},  // still playing
      {6, 3, 5, 13505},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chipGameStanding(c.place, c.skill, c.games), c.want)
        << "place " << c.place << " skill " << c.skill << " games " << c.games;
}

}  // namespace
