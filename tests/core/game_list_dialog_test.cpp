// The game-list dialog's contents: the standard tables, the money row, the summary line,
// the continue caption and the winner sentence.
#include <gtest/gtest.h>

#include "core/chip_games.h"
#include "core/game_list.h"
#include "core/game_list_dialog.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "games/casino/blackjack_registration.h"
#include "games/casino/poker_registration.h"
#include "games/casino/poker_state.h"
#include "games/skat/skat_state.h"
#include "games/family/hearts_registration.h"
#include "games/family/jass_registration.h"
#include "games/family/maumau_registration.h"
#include "games/family/schwimmen_registration.h"
#include "games/skat/schafkopf_registration.h"
#include "games/skat/skat_registration.h"
#include "core/program_state.h"
#include "table/chips.h"
#include "tests/core/driver_fixture.h"

namespace {

// Checks what the game-list dialog shows by filling it from global state and reading its cells
// back. A test puts results into cg.gs and names into cg.seatNames, then fill() selects the game,
// prepares the dialog and writes the standard tables. The dialog's lists are flat runs of items,
// so items() collects them and row() cuts out one row by the column count. The tables are a
// snapshot: a later change to cg shows up after the next fill() or showStandings(). Chip games and
// score sheets take other fill routines after the same preparation.
class GameListDialogTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // The empty first entry lets the seat number, which starts at 1, serve as the index.
    const char* names[] = {"", "Anna", "Bert", "Cleo", "Dirk", "Emma", "Fred"};
    for (int i = 1; i <= 6; i++) cg.seatNames[i] = names[i];
  }
  // The items of a list in order.
  static std::vector<std::string> items(int32_t list) {
    std::vector<std::string> out;
    for (int i = 1; i <= elementOf(dlgGameList, list).Stringscount; i++) out.push_back(getItem(dlgGameList, list, i));
    return out;
  }
  // Row r (from 0) of a list with n columns.
  static std::vector<std::string> row(int32_t list, int n, int r) {
    // With n = 5, row 1 is the items at offsets 5 to 9. The end is clipped to the list's size, so
    // a last row that is too short gives a shorter vector; the start is not clipped, so row r must
    // exist.
    std::vector<std::string> all = items(list);
    return std::vector<std::string>(all.begin() + r * n, all.begin() + std::min<size_t>(all.size(), size_t((r + 1) * n)));
  }
  // The game and the seat count are set first because the preparation takes no arguments and works
  // from these globals. A failed ASSERT_TRUE leaves this function before the tables are filled.
  void fill(TGameId game, int seats) {
    cg.gameId = game;
    playerCount = seats;
    ASSERT_TRUE(prepareGameListDialog());
    fillStandardTables(true);
  }
};

using Row = std::vector<std::string>;

TEST_F(GameListDialogTest, StandardTablesOfThreeSeats) {
  cg.gs.gamesPlayed = 2;
  // The arguments are text, game number and column; column 0 is the row's text and columns 1 and
  // up are the seats. Seat 3 has no cell in game 1 and seat 1 has "0" in game 2: both must come
  // out as a bare "!".
  setGameListCell("18", 1, 1), setGameListCell("-18", 1, 2), setGameListCell("Herz gewonnen", 1, 0);
  setGameListCell("0", 2, 1), setGameListCell("24", 2, 3), setGameListCell("Grand", 2, 0);
  cg.gs.listTotals[1] = 18, cg.gs.listTotals[2] = -18, cg.gs.listTotals[3] = 24;
  // These scores deliberately do not follow from the totals: seat 1's leads would add up to 36 - 6
  // = 30, not 12. The second row must therefore show what matchScore holds.
  cg.gs.matchScore[1] = 12, cg.gs.matchScore[2] = -96, cg.gs.matchScore[3] = 84;
  // Ten letters are too long for a head cell, which keeps eight and a dot. The name has to be in
  // place before fill() writes the heads.
  cg.seatNames[2] = "Maximilian";
  fill(gidSkat, 3);
  // The names shortened as the seat names are everywhere, the even seats' raised.
  EXPECT_EQ(row(elGameList1, 5, 0), (Row{"!", "!Anna", "!^Maximili.", "!Cleo", "!"}));
  EXPECT_EQ(row(elGameList1, 5, 1), (Row{"!1.", "!+18", "!-18", "!", "Herz gewonnen"}));
  EXPECT_EQ(row(elGameList1, 5, 2), (Row{"!2.", "!", "!", "!+24", "Grand"}));
  // Five empty strings: the rows of games are followed by an empty row, whose cells lack even the
  // "!".
  EXPECT_EQ(row(elGameList1, 5, 3), (Row(5)));
  EXPECT_EQ(row(elGameList2, 6, 0), (Row{"!", "!Anna", "!^Maximili.", "!Cleo", "!", "!"}));
  EXPECT_EQ(row(elGameList2, 6, 1), (Row{"", "!+18", "!-18", "!+24", "!", "{f_dialog_summe}"}));
  EXPECT_EQ(row(elGameList2, 6, 2), (Row{"", "!+12", "!-96", "!+84", "!", "{f_dialog_gewinnverlust}"}));
  EXPECT_EQ(elementOf(dlgGameList, elGameList1).columns, 5);
  EXPECT_EQ(elementOf(dlgGameList, elGameList2).columns, 6);
}

TEST_F(GameListDialogTest, SixSeatsPutTheLabelInTheLastButOneColumn) {
  fill(gidDoppelkopf, 6);
  // The table has three columns more than seats, so nine here. With three seats the label stands
  // in the last cell, index 5 of 6; with six it moves to index 7 and a bare "!" ends the row.
  Row totals = row(elGameList2, 9, 1);
  EXPECT_EQ(totals[7], "{f_dialog_summe}");
  EXPECT_EQ(totals[8], "!");
}

TEST_F(GameListDialogTest, OnlyTheCurrentBlockOf201RowsIsShown) {
  struct Case { int32_t played; int first; size_t rows; };
  // Blocks begin at multiples of 201, where the ring of rows starts over. After 250 games the rows
  // are 201 to 250, which is 50; game 201 stands alone in its block; the first block has no game 0
  // and so ends with 200 rows.
  const Case cases[] = {{250, 201, 50}, {201, 201, 1}, {200, 1, 200}};
  for (const Case& c : cases) {
    cg.gs.gamesPlayed = c.played;
    fill(gidSkat, 3);
    size_t got = items(elGameList1).size() / 5 - 2;  // header and empty row
    EXPECT_EQ(got, c.rows) << c.played << " games";
    EXPECT_EQ(row(elGameList1, 5, 1)[0], "!" + std::to_string(c.first) + ".") << c.played << " games";
  }
}

TEST_F(GameListDialogTest, SkatMoneyRow) {
  // This rate is a quarter of a cent a point, as the label says. 250 points are 62.5 cents and 4
  // points are one cent. The money takes the place of the match scores in row 2.
  skatGameArea().options.money = 1;
  skatGameArea().options.moneyRate = 2;
  cg.gs.matchScore[1] = 250, cg.gs.matchScore[2] = -250, cg.gs.matchScore[3] = 4;
  fill(gidSkat, 3);
  EXPECT_EQ(row(elGameList2, 6, 2), (Row{"", "!0,62 €", "! -0,62 €", "!  0,01 €", "!", "{f_dialog_gewinn} [1/4 ct pro Punkt]"}))
      << "round half to even: 62.5 cents are 62";
  // One point lost is -0.25 cents, which rounds to zero and must then lose its minus sign. The
  // second fill() is needed to bring the new score into the table.
  cg.gs.matchScore[3] = -1;
  fill(gidSkat, 3);
  EXPECT_EQ(row(elGameList2, 6, 2)[3], "!  0,00 €") << "a tenth of a cent lost is no \"-0,00\"";
  cg.showStandings();
  EXPECT_EQ(row(elGameList2, 6, 2)[2], "!-0,62 €") << "the standings view puts \"!\" before every seat";
}

TEST(EuroText, ZeroHasNoSign) {
  struct Case {
    double amount;
    // The sign is settled after rounding to cents: -0.004 becomes 0,00 without a minus, while
    // -0.006 becomes -0,01 and keeps it.
    const char* text;
  } cases[] = {{-0.0, "0,00 €"}, {-0.004, "0,00 €"}, {0.0, "0,00 €"}, {-0.006, "-0,01 €"}, {1.5, "1,50 €"}};
  for (const Case& c : cases) EXPECT_EQ(euroText(c.amount), c.text) << c.amount;
}

TEST_F(GameListDialogTest, MoneyRowByGame) {
  // Whether a game counts money is its registration's answer.
  for (void (*reg)() : {registerSchafkopfGame, registerMaumauGame, registerHeartsGame, registerSchwimmenGame,
                        registerJassGame})
    reg();
  struct Case { TGameId game; int tariff; bool money; };
  // Schafkopf appears twice because its answer depends on the tariff: 0 means no money row, 5
  // means one. The tariff column has no bearing on the other games' expected answers.
  const Case cases[] = {{gidSchafkopf, 0, false}, {gidSchafkopf, 5, true}, {gidMauMau, 0, false},
                        {gidHearts, 0, false}, {gidSchwimmen, 0, true}, {gidJass, 0, true}};
  for (const Case& c : cases) {
    // The tariff is copied into the lambda, so the stored function does not depend on the loop's
    // case.
    gameAreas.schafkopfTariff = [t = c.tariff] { return int32_t(t); };
    fill(c.game, 3);
    // Three seats make six columns, so a table with money has 4 rows and 24 items, one without has
    // 3 rows and 18 items.
    EXPECT_EQ(items(elGameList2).size(), size_t(6 * (c.money ? 4 : 3))) << "game " << int(c.game);
  }
  // 30 points at 5 cents are 150 cents, shown as 1,50 €. The amount is worked out from the list
  // total here; the Skat test sets matchScore instead.
  cg.gs.listTotals[1] = 30;
  gameAreas.schafkopfTariff = [] { return int32_t(5); };
  fill(gidSchafkopf, 3);
  EXPECT_EQ(row(elGameList2, 6, 2)[1], "!1,50 €");
  EXPECT_EQ(row(elGameList2, 6, 2)[5], "{f_dialog_gewinn} [5 ct/Pkt]");
}

// Poker plays no set number of games: its summary counts the games played, whatever round
// limit Blackjack's options left behind.
TEST_F(GameListDialogTest, PokersSummaryCountsItsGamesWhateverBlackjacksLimit) {
  registerPokerGame();
  cg.gameId = gidPoker;
  playerCount = 6;
  cg.gs.gamesPlayed = 1;
  for (int32_t blackjackLimit : {0, 10}) {
    chipGames.listLength = blackjackLimit;
    ASSERT_TRUE(prepareGameListDialog());
    // Chip games show a ranking in place of the standard tables, and filling it also writes the
    // summary line.
    fillRankingTable(nullptr);
    const std::string summary = getElementText(dlgGameList, elGameListCaption);
    EXPECT_NE(summary.find("f_dialog_spielgespielt"), std::string::npos) << summary;
    // The key searched for is also the beginning of "f_dialog_spiellisterunden1", so this one
    // search rules out both forms of the round text.
    EXPECT_EQ(summary.find("f_dialog_spiellisterunde"), std::string::npos) << summary;
  }
  registerBlackjackGame();
  cg.gameId = gidBlackjack;
  chipGames.listLength = 10;
  ASSERT_TRUE(prepareGameListDialog());
  fillRankingTable(nullptr);
  EXPECT_NE(getElementText(dlgGameList, elGameListCaption).find("f_dialog_spiellisterunden1"), std::string::npos)
      << "Blackjack keeps its round count";
}

// Seats gone out of the match follow the seats still playing, the later out first, each with
// its own place: two seats out in different hands do not share the worse place.
TEST_F(GameListDialogTest, SeatsGoneOutRankByTheirOwnPlaces) {
  registerPokerGame();
  cg.gameId = gidPoker;
  playerCount = cg.seatCount = 6;
  pokerArea().blind = 40;
  // The stacks are emptied before the transfers, so that the ranking rests on the amounts below
  // alone.
  for (int s = 1; s <= 16; s++) resetChipStack(s, true);
  const int32_t money[] = {0, 400, 1200, 800, 600};
  // Seats 1 to 4 are still playing and rank by money: 1200, 800, 600, 400 gives Bert, Cleo, Dirk,
  // Anna. Seats 5 and 6 are out and rank by their stored place.
  for (int s = 1; s <= 6; s++) pokerArea().seats[s].state = s <= 4 ? 1 : 0;
  for (int s = 1; s <= 4; s++) chipTransferNow(7, s, money[s]);
  pokerArea().seats[5].place = 6, pokerArea().seats[5].outAfterHands = 2;  // out first
  pokerArea().seats[6].place = 5, pokerArea().seats[6].outAfterHands = 4;  // two hands later
  ASSERT_TRUE(prepareGameListDialog());
  fillRankingTable(nullptr);
  const Row expected[] = {{"!1.", "Bert"}, {"!2.", "Cleo"}, {"!3.", "Dirk"}, {"!4.", "Anna"}, {"!5.", "Fred"}, {"!6.", "Emma"}};
  for (int r = 0; r < 6; r++) {
    // The ranking starts in the third row, hence r + 2. Of the four columns the rank and the name
    // are compared.
    const Row cells = row(elGameList1, 4, r + 2);
    EXPECT_EQ(Row(cells.begin(), cells.begin() + 2), expected[r]) << "rank position " << r + 1;
  }
  // Filling the table also records the rank of seat 1, the user: Anna has the least money of the
  // four still playing.
  EXPECT_EQ(chipGames.userFinalRank, 4);
}

TEST_F(GameListDialogTest, SummaryAndContinueCaption) {
  setGameListSummary("3 Spiele");
  EXPECT_EQ(getElementText(dlgGameList, elGameListCaption), "!3 Spiele");
  EXPECT_EQ(elementOf(dlgGameList, elGameListCaption).savedX, 640 / 2 - 40);
  setGameListContinueCaption(false);
  EXPECT_EQ(getElementText(dlgGameList, elGameListContinue), "{f_dialog_weiter}");
  setGameListContinueCaption(true);
  EXPECT_EQ(getElementText(dlgGameList, elGameListContinue), "{f_dialog_ende}");
}

TEST_F(GameListDialogTest, StandingsViewSaysSkatsSummaryAnewAndEmptiesOthers) {
  registerSkatGame();
  registerMaumauGame();
  playerCount = 3;
  // A stale line is planted, so that a summary left untouched by showStandings() would be noticed.
  setGameListSummary("Skat");
  cg.gameId = gidSkat;
  cg.gs.gamesPlayed = 2;
  cg.showStandings();
  EXPECT_EQ(getElementText(dlgGameList, elGameListCaption), "!" + gameListText(TGameResult{}))
      << "the list's progress from the state, not the line shown before";
  // The text after the "!" starts with the number of games played, which was set to 2 above.
  EXPECT_EQ(getElementText(dlgGameList, elGameListCaption).substr(0, 2), "!2");
  cg.gameId = gidMauMau;
  cg.showStandings();
  EXPECT_EQ(getElementText(dlgGameList, elGameListCaption), "!");
}

// The games' own score sheets head their columns as the standard tables do: the names raised
// above the row line ("!^").
TEST_F(GameListDialogTest, ScoreSheetHeadsAreRaised) {
  struct Case {
    const char* what;
    TGameId game;
    int seats;
    std::vector<int> headColumns;  // 0-based cells of the head row
  };
  const Case cases[] = {{"Jass", gidJass, 4, {1, 3}}, {"Schnapsen", gidSchnapsen, 2, {1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cg.gameId = c.game;
    playerCount = c.seats;
    cg.gs.gamesPlayed = 1;
    ASSERT_TRUE(prepareGameListDialog());
    // The score sheet comes from the game's own registered facts and sets its own columns. That is
    // why the column count is read from the element afterwards instead of being worked out from
    // the seats.
    gameFactsOf(c.game).scoreSheet(false);
    for (int32_t list : {elGameList1, elGameList2}) {
      const Row head = row(list, elementOf(dlgGameList, list).columns, 0);
      for (int col : c.headColumns) EXPECT_EQ(head.at(size_t(col)).substr(0, 2), "!^") << head.at(size_t(col));
    }
  }
}

TEST_F(GameListDialogTest, WinnerSentence) {
  playerCount = 6;
  TGameResult r;
  r.mainSeat = 2;
  // Everyone but seat 4 has 7 points, which makes five winners. Main seat 2 leads, seats 1, 3 and
  // 5 follow, and seat 6, Fred, falls beyond the limit of four names.
  for (int s = 1; s <= 6; s++) r.values[s] = s == 4 ? 0 : 7;
  EXPECT_EQ(cg.winnerSentence(r),
            "Bert, Anna, Cleo {f_resultmessage_und} Emma {f_resultmessage_gewinnen}")
      << "the main seat first, then four names at most in seat order";
  // Clearing the values leaves mainSeat at 2. With one winner the verb changes to the singular.
  r.values = {};
  r.values[2] = 1;
  EXPECT_EQ(cg.winnerSentence(r), "Bert {f_resultmessage_gewinnt}");
  // Unused name slots are passed as empty strings. The "und" goes before the last name that is
  // filled, with commas between the earlier ones.
  EXPECT_EQ(formatWinnerSentence("a", "b", "", ""), "a {f_resultmessage_und} b {f_resultmessage_gewinnen}");
  EXPECT_EQ(formatWinnerSentence("a", "b", "c", ""), "a, b {f_resultmessage_und} c {f_resultmessage_gewinnen}");
}

}  // namespace
