// The table overlay panels' clicks: #helppanel's close, the message dialog outside a network
// game, the developer panel's tools, and the developer's card swap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/card_order.h"
#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/env_param.h"
#include "engine/message_box.h"
#include "games/rummy/canasta_registration.h"
#include "games/rummy/canasta_state.h"
#include "games/casino/poker_cases.h"
#include "platform/window.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/panels.h"
#include "table/chips.h"
#include "core/program_state.h"
#include "table/stacks.h"
#include "tests/engine/temp_folder.h"

namespace {

// Clicks panel elements by number through panelClick and checks the global state each click
// leaves: open dialogs, envParam, the hands in sp, the chip stacks, the case memory and the
// message boxes of the null window backend. SetUp builds a fresh engine model and a three-seat
// Skat table, which tests for other games change before they click. Hands are laid out with deal
// and read back with slotCards. The case memory, card values, chip stacks and Canasta area are
// outside the fixture's reset, so tests that alter them put them back themselves.
class PanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model is reset before the dialogs are built, because a reset afterwards would take them
    // away again.
    resetEngineModel();
    winSetBackend(WindowBackend::null);
    winNullReset();
    clearGameDialogNumbers();
    buildGameDialogs();
    // The menu bar is the engine's own first panel, which a headless build has not made.
    dlgMenuBar = createDialog(740, 0, 60, 600, false, "#firstpanel", false, 0, 2.0f);
    // The call names no dialog, so it stands directly behind the creation of the menu bar and
    // before the next createDialog.
    elHelpButton = addElement(ekPicture, 0, 50, "", 40, 40, 0.0f, 1.0f);
    // Hidden at the start, so that finding it visible later proves the help panel's close brought
    // it back.
    setElementShown(dlgMenuBar, elHelpButton, 0);
    dlgInfoPanel = createDialog(10, 10, 500, 200, false, "#infopanel", false, 0, 2.0f);
    dlgClusterPanel = createDialog(5, 500, 155, 100, false, "#clusterpanel", false, 0, 2.0f);
    dlgMessage = createDialog(100, 420, 600, 190, false, " ", false, 0, 1.5f);
    clearStacks();
    playerCount = 3;
    cg.gameId = gidSkat;
    envParam = TEnvParam{};
  }
  void TearDown() override {
    elHelpButton = 0;
    // The numbers go back to 0 together with the model, so none outlives the dialog it stood for.
    dlgInfoPanel = dlgClusterPanel = dlgMessage = 0;
    clearGameDialogNumbers();
    resetEngineModel();
    clearStacks();
    playerCount = 0;
    cg.gameId = gidNone;
    envParam = TEnvParam{};
  }
  static void clearStacks() {
    for (TSpieler& s : sp) s = TSpieler{};
  }
  static void deal(int stack, const std::vector<TCard>& cards) {
    // Replaces the stack instead of adding to it. The count is raised before it is used as an
    // index, so the first card lies in slot 1 and slot 0 stays unused. Slots above the new count
    // are not wiped, but slotCards stops at the count.
    sp[stack].count = 0;
    for (const TCard& c : cards) sp[stack].slots[++sp[stack].count].card = c;
  }
  static std::vector<std::pair<int, int>> slotCards(int stack) {
    std::vector<std::pair<int, int>> out;
    // Rank and suit are all that is compared; a test that cares about another card field, such as
    // hi, has to check it itself.
    for (int i = 1; i <= sp[stack].count; i++) out.emplace_back(sp[stack].slots[i].card.t, sp[stack].slots[i].card.f);
    return out;
  }

  TempProgramFolder folder;  // the traces and logs of a test stay in its own folder
};

TEST_F(PanelsTest, TheHelpPanelsCloseButtonAlsoClosesTheTutorialPanel) {
  openDialog(dlgHelpPanel);
  setDialogOpen(dlgTutorialPanel, 1);
  // A true result means the panel took the click, even if the element does nothing.
  EXPECT_TRUE(panelClick(dlgHelpPanel, 1));
  EXPECT_TRUE(dialogOf(dlgHelpPanel).open) << "the text does nothing";
  EXPECT_TRUE(panelClick(dlgHelpPanel, 2));
  EXPECT_FALSE(dialogOf(dlgHelpPanel).open);
  EXPECT_FALSE(dialogOf(dlgTutorialPanel).open);
  EXPECT_TRUE(isElementVisible(dlgMenuBar, elHelpButton)) << "the menu bar's help button is back";
}

TEST_F(PanelsTest, TheMessageDialogOutsideANetworkGameStaysOpen) {
  openDialog(dlgMessage);
  EXPECT_TRUE(panelClick(dlgMessage, 3));
  EXPECT_TRUE(dialogOf(dlgMessage).open);
}

TEST_F(PanelsTest, OtherPanelsAreNotTaken) {
  // The 0 stands for a dialog that was never created, the value TearDown leaves in the dialog
  // variables.
  for (int32_t d : {dlgIPanel, dlgInGame, dlgGameList, 0}) EXPECT_FALSE(panelClick(d, 2)) << "dialog " << d;
}

TEST_F(PanelsTest, ReflectionButtonsStepTheirFields) {
  struct Case {
    int32_t element;
    int32_t reflection, reflectionOff;
  };
  for (const Case& c : {Case{12, 5, 0}, Case{13, -5, 0}, Case{14, 0, 1}, Case{15, 0, -1}, Case{6, 0, 0}}) {
    // Starts every case from the defaults, so the expected numbers are the steps themselves and do
    // not add up from case to case.
    envParam = TEnvParam{};
    EXPECT_TRUE(panelClick(dlgInfoPanel, c.element));
    EXPECT_EQ(envParam.reflection, c.reflection) << "element " << c.element;
    EXPECT_EQ(envParam.reflectionOff, c.reflectionOff) << "element " << c.element;
  }
}

TEST_F(PanelsTest, TheConsistencyCheckCountsTheStockAndTheHands) {
  EXPECT_EQ(consistencyText(), "Summe soll:52, Summe ist: 0");
  // Card 1/1 lies in two hands and gives 100, card 2/1 gives 1 and the three 3/4 in stack 11 give
  // 3, together 104. Stack 4 would make it 105 if it were counted.
  deal(1, {makeCard(1, 1), makeCard(2, 1)});
  deal(2, {makeCard(1, 1)});
  deal(11, {makeCard(3, 4), makeCard(3, 4), makeCard(3, 4)});
  deal(4, {makeCard(5, 2)});  // no seat of a three-seat game
  EXPECT_EQ(consistencyText(), "Summe soll:52, Summe ist: 104") << "a pair counts 100, three cards 3";
  panelClick(dlgInfoPanel, 8);
  ASSERT_EQ(winNullMessageBoxes().size(), 1u);
  EXPECT_NE(winNullMessageBoxes()[0].find("Summe soll:52, Summe ist: 104"), std::string::npos);
}

TEST_F(PanelsTest, TheClusterPanelsButtonsSwitchTheCaseMemory) {
  tClusterer& memory = clusterer();
  // clusterer() hands out a reference to shared state, so a copy is kept for the end. The checks
  // in between are EXPECTs, which let a failing test still reach the restore.
  const tClusterer kept = memory;
  memory.learning = memory.replacing = false;
  memory.mode = 0;
  memory.caseCount = 7;
  struct Case {
    int32_t element;
    bool learning, replacing;
    int32_t mode, cases;
  };
  // The order matters: nothing is reset between the rows, so each expects what the rows before it
  // left. Replacing, for example, is switched on by 7 and off by 8 before 5 ends the learning, and
  // the count of 7 lasts until 6 clears it.
  const Case cases[] = {
      {1, false, false, 0, 7},  // the labels do nothing
      {4, true, false, 2, 7},   // "!on"
      {7, true, true, 2, 7},    // "!pon"
      {8, true, false, 2, 7},   // "!poff"
      {5, false, false, 0, 7},  // "!off"
      {6, false, false, 0, 0},  // "!reset"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    EXPECT_TRUE(panelClick(dlgClusterPanel, c.element));
    EXPECT_EQ(memory.learning, c.learning);
    EXPECT_EQ(memory.replacing, c.replacing);
    EXPECT_EQ(memory.mode, c.mode);
    EXPECT_EQ(memory.caseCount, c.cases);
  }
  memory = kept;
}

TEST_F(PanelsTest, PokersCheatPutsFifteenChipsOf20IntoThePotAndTestfall2TimesTheWinChance) {
  cg.gameId = gidPoker;
  playerCount = 6;
  cg.gs.akspieler = 1;
  resetChipStack(8, true);
  EXPECT_TRUE(panelClick(dlgInfoPanel, 9));
  EXPECT_EQ(chipStacks[8].rows[2].count, 15);
  // 15 chips of 20 make 300.
  EXPECT_EQ(stackTypeValue(8, 5), 300);
  deal(1, {makeCard(13, 1), makeCard(13, 2)});
  EXPECT_TRUE(panelClick(dlgInfoPanel, 19));
  ASSERT_EQ(winNullMessageBoxes().size(), 1u);
  // The measured times differ from run to run, so the labels are searched for and not the whole
  // text.
  EXPECT_NE(winNullMessageBoxes()[0].find("GETWKT2.1: "), std::string::npos) << winNullMessageBoxes()[0];
  EXPECT_NE(winNullMessageBoxes()[0].find("\n\rGETWKT2.2: "), std::string::npos);
  EXPECT_NE(winNullMessageBoxes()[0].find(" ms"), std::string::npos);
  resetChipStack(8, true);
}

TEST_F(PanelsTest, PokersCheatStartsThePotsTwentiesAfreshOnlyWhileNoneIsOnItsWay) {
  struct Case {
    const char* name;
    int32_t incoming;     // chips bound for the row
    bool oneMoving;       // a chip of the row on its way out
    bool oneDeparted;     // a chip of the row arrived elsewhere
    int32_t twenties;     // the row's count afterwards
  };
  // The row starts with four chips. A count of 15 therefore means it was emptied and refilled,
  // since adding would give 19, and 4 means the click left it alone.
  const Case cases[] = {
      {"at rest", 0, false, false, 15},
      {"a departed chip waits for compaction", 0, false, true, 15},
      {"a chip on its way in", 1, false, false, 4},
      {"a chip on its way out", 0, true, false, 4},
  };
  cg.gameId = gidPoker;
  playerCount = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetChipStack(8, true);
    writeChips(8, 2, 4, -1, 0);
    writeChips(8, 3, 2, -1, 0);
    TChipRow& row = chipStacks[8].rows[2];
    row.incomingCount = c.incoming;
    if (c.oneMoving) row.at(1).state = chipMoving;
    if (c.oneDeparted) {
      // The chip's state and the stack's departedCount are set together, so that the stack agrees
      // with its row.
      row.at(1).state = chipDeparted;
      chipStacks[8].departedCount = 1;
    }
    EXPECT_TRUE(panelClick(dlgInfoPanel, 9));
    EXPECT_EQ(row.count, c.twenties);
    EXPECT_EQ(chipStacks[8].rows[3].count, 2) << "the other rows stay";
    EXPECT_EQ(chipStacks[8].departedCount, 0);
    if (c.twenties == 15) {
      EXPECT_EQ(row.incomingCount, 0);
      for (int32_t k = 0; k < 15; k++) EXPECT_EQ(row.at(k).state, chipResting) << k;
    }
  }
  resetChipStack(8, true);
}

TEST_F(PanelsTest, Testfall1ShowsSeat4sPokerChanceOnlyInPokerAndKeepsTheSeatToAct) {
  struct Case {
    const char* name;
    TGameId game;
    int seat4Cards;
    bool shown;
  };
  const Case cases[] = {
      {"Skat, three seats", gidSkat, 0, false},
      {"Skat with cards at stack 4", gidSkat, 2, false},
      {"poker, seat 4 without cards", gidPoker, 0, false},
      {"poker, seat 4 with its two cards", gidPoker, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's message boxes, as the count below is per case.
    winNullReset();
    cg.gameId = c.game;
    playerCount = c.game == gidPoker ? 6 : 3;
    cg.gs.akspieler = 2;
    // The empty list matters too: it clears the cards the case before left at stack 4.
    deal(4, c.seat4Cards == 2 ? std::vector<TCard>{makeCard(13, 1), makeCard(13, 2)} : std::vector<TCard>{});
    EXPECT_TRUE(panelClick(dlgInfoPanel, 18));
    EXPECT_EQ(cg.gs.akspieler, 2) << "the seat to act stays";
    ASSERT_EQ(winNullMessageBoxes().size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_NE(winNullMessageBoxes()[0].find("Testfall1: "), std::string::npos) << winNullMessageBoxes()[0];
      EXPECT_NE(winNullMessageBoxes()[0].find("\n\r\n\r3-GEGENSPIELER:"), std::string::npos);
    }
  }
}

TEST_F(PanelsTest, SkatCheatGivesTheUserTheTopOfTheSortedDeck) {
  std::vector<TCard> deck;
  for (int suit = 1; suit <= 4; suit++)
    for (int rank : {1, 7, 8, 9, 10, 11, 12, 13}) deck.push_back(makeCard(rank, suit));
  // Of the 32 cards, 0 to 29 go to the three hands in tens; 30 and 31 are left for stack 11.
  for (int seat = 1; seat <= 3; seat++) deal(seat, std::vector<TCard>(deck.begin() + 10 * (seat - 1), deck.begin() + 10 * seat));
  deal(11, {deck[30], deck[31]});
  THand sorted{};
  for (int i : {30, 31}) handaddk(sorted, deck[size_t(i)]);  // the stock first, then the hands
  for (int i = 0; i < 30; i++) handaddk(sorted, deck[size_t(i)]);
  sortHand(sorted, 10);
  std::vector<std::pair<int, int>> top;
  // THand counts from 1, so 32 down to 23 are the last ten cards, listed in the order they are
  // taken.
  for (int i = 32; i > 22; i--) top.emplace_back(sorted.k[i].t, sorted.k[i].f);

  EXPECT_TRUE(panelClick(dlgInfoPanel, 9));
  EXPECT_EQ(slotCards(1), top) << "the user took the sorted stock's last ten, one by one";
  for (int stack : {2, 3}) EXPECT_EQ(sp[stack].count, 10);
  EXPECT_EQ(sp[11].count, 2) << "the stock keeps the skat";
  // Single cards count 1 each, hence 32. One card lost and another doubled would give 30 + 100 =
  // 130.
  EXPECT_EQ(consistencyText(), "Summe soll:52, Summe ist: 32") << "every card is still there once";
}

TEST_F(PanelsTest, SchafkopfsCheatSwapsTheSevenAndTheAceOfSuitFourAndSortsTheUsersHand) {
  cg.gameId = gidSchafkopf;
  playerCount = 4;
  const TCardValueTable saved = cardValues;
  // The table is indexed by suit and then rank, the reverse of makeCard. After the swap the user
  // holds 8/4, 9/1 and 4/2, worth 30, 10 and 20, which sort to 8/4, 4/2, 9/1. Seat 2's hand is not
  // sorted: 1/4 takes the place of 8/4.
  cardValues[4][8] = 30;
  cardValues[2][4] = 20;
  cardValues[1][9] = 10;
  deal(1, {makeCard(1, 4), makeCard(9, 1), makeCard(4, 2)});
  deal(2, {makeCard(8, 4), makeCard(10, 3)});
  EXPECT_TRUE(panelClick(dlgInfoPanel, 9));
  EXPECT_EQ(slotCards(1), (std::vector<std::pair<int, int>>{{8, 4}, {4, 2}, {9, 1}})) << "the ace, then by value";
  EXPECT_EQ(slotCards(2), (std::vector<std::pair<int, int>>{{1, 4}, {10, 3}}));
  cardValues = saved;
}

TEST_F(PanelsTest, KtauschSwapsTwoCardsBetweenTheHands) {
  deal(1, {makeCard(7, 4), makeCard(9, 1)});
  deal(2, {makeCard(1, 4), makeCard(8, 2)});
  deal(3, {makeCard(10, 3)});
  Tglapp::ktausch(makeCard(7, 4), makeCard(1, 4));
  EXPECT_EQ(slotCards(1), (std::vector<std::pair<int, int>>{{1, 4}, {9, 1}}));
  EXPECT_EQ(slotCards(2), (std::vector<std::pair<int, int>>{{7, 4}, {8, 2}}));
  EXPECT_EQ(sp[1].slots[1].card.hi, 1) << "the place keeps its slot number";
}

TEST_F(PanelsTest, KtauschWithAMissingCardChangesNothing) {
  deal(1, {makeCard(7, 4), makeCard(9, 1)});
  deal(2, {makeCard(8, 2)});
  const auto before1 = slotCards(1), before2 = slotCards(2);
  // Here the second card is missing, in the next call the first. Either way the card that does
  // exist must stay where it is.
  Tglapp::ktausch(makeCard(7, 4), makeCard(1, 4));
  Tglapp::ktausch(makeCard(13, 2), makeCard(9, 1));
  EXPECT_EQ(slotCards(1), before1);
  EXPECT_EQ(slotCards(2), before2);
}

TEST_F(PanelsTest, KtauschTakesTheLastPlaceOfACard) {
  deal(1, {makeCard(7, 4), makeCard(9, 1)});
  deal(2, {makeCard(7, 4)});
  deal(3, {makeCard(12, 3)});
  // 7/4 lies in hands 1 and 2. The later one is swapped, and hand 1 keeps its own.
  Tglapp::ktausch(makeCard(7, 4), makeCard(12, 3));
  EXPECT_EQ(slotCards(1), (std::vector<std::pair<int, int>>{{7, 4}, {9, 1}}));
  EXPECT_EQ(slotCards(2), (std::vector<std::pair<int, int>>{{12, 3}}));
  EXPECT_EQ(slotCards(3), (std::vector<std::pair<int, int>>{{7, 4}}));
}

}  // namespace

TEST_F(PanelsTest, CanastasXSetsUpItsComputerPlayersTestSituation) {
  registerCanastaGame();
  cg.gameId = gidCanasta;
  playerCount = 2;
  deal(11, {makeCard(rank7, 1), makeCard(rankKing, 2)});
  deal(1, {makeCard(rankAce, 1), makeCard(rank5, 3), makeCard(rankQueen, 4)});
  EXPECT_TRUE(panelClick(dlgInfoPanel, 10));
  // The last slot is the top of the stock: the joker replaces the king there, and the count stays
  // at two.
  EXPECT_EQ(slotCards(11), (std::vector<std::pair<int, int>>{{rank7, 1}, {rankJoker, 1}})) << "a joker on top";
  EXPECT_EQ(slotCards(1), (std::vector<std::pair<int, int>>{{rank5, 3}})) << "the user keeps the five";
  EXPECT_EQ(cg.gs.bl.decisionKind, 81);
  // Outside Canasta the button does nothing.
  cg.gameId = gidRomme;
  // The ace is a card the Canasta set-up takes from the user, so its staying shows that nothing
  // ran.
  deal(1, {makeCard(rankAce, 1)});
  EXPECT_TRUE(panelClick(dlgInfoPanel, 10));
  EXPECT_EQ(slotCards(1), (std::vector<std::pair<int, int>>{{rankAce, 1}}));
}

TEST_F(PanelsTest, TheMeldGamesCheatDealsTheFixedHandAndCanastaTheHighestFirstMeldMinimum) {
  // The order is part of the check, and the king of suit 2 appears twice on purpose. These eleven
  // cards replace the two dealt below.
  const std::vector<std::pair<int, int>> fixed{{rank5, 2},    {rankQueen, 2}, {rank5, 3},    {rankAce, 3},
                                               {rank2, 2},    {rank2, 1},     {rankKing, 2}, {rankKing, 2},
                                               {rankKing, 4}, {rankKing, 3},  {rankKing, 1}};
  for (const TGameId game : {gidCanasta, gidRomme}) {
    cg.gameId = game;
    playerCount = 2;
    canastaArea() = TCanastaArea{};
    // Starts at 50, different from 120, so the Romme pass can show that the minimum is left
    // untouched.
    canastaArea().meldMinimum = 50;
    deal(1, {makeCard(rankAce, 1), makeCard(rank7, 4)});
    EXPECT_TRUE(panelClick(dlgInfoPanel, 9));
    EXPECT_EQ(slotCards(1), fixed) << game;
    EXPECT_EQ(canastaArea().meldMinimum, game == gidCanasta ? 120 : 50) << game;
  }
  canastaArea() = TCanastaArea{};
}
