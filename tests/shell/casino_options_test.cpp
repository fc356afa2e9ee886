// The options dialogs of poker, Blackjack and "17 und 4": their elements in the fixed
// numbering, what the games read from them, what they write back, their refreshes and presets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/game_names.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "games/casino/blackjack_options.h"
#include "games/casino/blackjack_registration.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/blackjack_table.h"
#include "games/casino/poker_options.h"
#include "games/casino/poker_registration.h"
#include "games/casino/poker_state.h"
#include "shell/casino_options_dialogs.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/options_frame.h"
#include "table/chips.h"
#include "core/program_state.h"
#include "tests/engine/engine_fixture.h"
#include "tests/shell/german_dialogs.h"

// Checks the options dialogs of poker, Blackjack and "17 und 4" from their elements through to the
// rules the games play by. The tests choose entries with show and tick, run a read, a write, a
// preset or a click, and compare the game's area with the dialog. Showing an entry changes just
// the element; the area and the dependent texts follow when one of those calls runs. Blackjack and
// "17 und 4" share one area and one read function, and the variant flag decides whose dialog is
// read. Dialogs, areas and flags are global, so the fixture rebuilds or resets them around a test.
class CasinoOptionsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The German texts are loaded before diagcreate and the registrations, because the tests
    // compare captions word for word.
    loadGermanEngineDialogs(folder_);
    Tglapp::diagcreate();
    registerPokerGame();
    registerBlackjackGame();
    pokerArea() = TPokerArea{};
    blackjackArea() = TBlackjackState{};
    screenMode = 0;
  }
  void TearDown() override {
    // The refreshes belong to this test's dialogs, so they are taken out before the dialog numbers
    // are cleared.
    for (TGameId g : {gidPoker, gidBlackjack, gidSiebzehnUndVier}) setOptionsRefresh(g, nullptr);
    // The hook is a pointer that may still be unset if SetUp stopped early. Clearing the flag
    // makes the next blackjackReadOptions turn to Blackjack's dialog again.
    if (gameAreas.setVariantFlag) gameAreas.setVariantFlag(gidSiebzehnUndVier, false);
    cg.gameId = gidNone;
    cg.gs.optionsGameId = 0;
    cg.pokerPotLimit = cg.pokerSplitLimit = 0;
    screenMode = 0;
    clearGameDialogNumbers();
    EngineTest::TearDown();
  }
};

namespace {

// One expected element of a dialog. The number is fixed, so inserting an element shifts the rows
// behind it; items is compared for selectors alone.
struct TRow {
  int32_t element;
  uint8_t kind;
  std::string caption;  // a selector: its first item
  int16_t page;
  int32_t items = 0;    // a selector's item count
};

// Compares the listed rows and the start and default buttons. A list may leave elements out, as
// the one for "17 und 4" does.
void checkRows(TGameId g, const std::vector<TRow>& rows) {
  SCOPED_TRACE(gameNames[g]);
  const int32_t d = dlgGameOptions[g];
  // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
  // call still run.
  ASSERT_NE(d, 0);
  EXPECT_EQ(getElementText(d, 2), "Spiel Starten");
  EXPECT_EQ(elDefaultRulesButton[g], 3);
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.element);
    const TVTLElement& el = elementOf(d, r.element);
    EXPECT_EQ(int(el.kind), int(r.kind));
    if (r.kind == ekSelector) {
      EXPECT_EQ(getItem(d, r.element, 1), r.caption);
      EXPECT_EQ(el.Stringscount, r.items);
      // A selector takes four numbers, its own and three parts that name it as their controller.
      // Selector 5 therefore owns 6 to 8, and the next label is 9.
      for (int32_t part = 1; part <= 3; part++) EXPECT_EQ(elementOf(d, r.element + part).controller, r.element);
    } else {
      EXPECT_EQ(getElementText(d, r.element), r.caption);
    }
    EXPECT_EQ(el.page, r.page);
  }
}

// The frame from its page group on: name field, strength, player count, gender, the boxes
// and the three buttons.
void checkFrame(TGameId g, int32_t pageGroup, const char* firstCount, const char* duration, int32_t after = 0) {
  SCOPED_TRACE(gameNames[g]);
  const int32_t d = dlgGameOptions[g];
  // The frame's elements keep fixed distances from the page group. With poker's 31 the name field
  // is 33, the player count 40 and the rules tab button 50.
  EXPECT_EQ(elTabGroup[g], pageGroup);
  EXPECT_EQ(getElementText(d, pageGroup + 1), "Name");
  EXPECT_EQ(elPlayerNameEdit[g], pageGroup + 2);
  EXPECT_EQ(elDifficultyList[g], pageGroup + 4);
  EXPECT_EQ(getElementText(d, pageGroup + 8), "Spielerzahl");
  EXPECT_EQ(elPlayerCountList[g], pageGroup + 9);
  EXPECT_EQ(getItem(d, pageGroup + 9, 1), firstCount);
  EXPECT_EQ(elGenderList[g], pageGroup + 13);
  EXPECT_EQ(getElementText(d, pageGroup + 15), "Spieler");
  EXPECT_EQ(getElementText(d, pageGroup + 16), duration);
  EXPECT_EQ(elBackButton[g], pageGroup + 17);
  EXPECT_EQ(elTabGeneralButton[g], pageGroup + 18);
  EXPECT_EQ(elTabRulesButton[g], pageGroup + 19);
  // The parameter after is the number of elements that follow the frame. Poker has 50 + 9 = 59:
  // four presets, three variants and the two group boxes around them.
  EXPECT_EQ(dialogOf(d).count, pageGroup + 19 + after);
}

// Sets the chosen entry, counted from 1, with 0 for no choice. It writes the element directly, so
// no click handler runs; a test that needs one calls optionsDialogClick afterwards.
void show(TGameId g, int32_t element, int32_t entry) { elementOf(dlgGameOptions[g], element).TopIndex = int16_t(entry); }
// Sets this one box and runs no handler. For a radio group the callers set the pressed button and
// clear the former one themselves.
void tick(TGameId g, int32_t element, uint8_t on) { setElementChecked(dlgGameOptions[g], element, on); }

}  // namespace

// [SECTION] elements

TEST_F(CasinoOptionsTest, PokersElementsAndFrame) {
  // The amounts are those the dialog is built with. The refresh later replaces them with amounts
  // in the chosen currency, for example "2500 €" as the first start money.
  checkRows(gidPoker, {{3, ekButton, "Standardregeln", pageRules},
                       {4, ekLabel, "Startguthaben", pageRules},
                       {5, ekSelector, "1000 €", pageRules, 3},
                       {9, ekLabel, "Blinds", pageRules},
                       {10, ekSelector, "20 (B), 10 (S)", pageRules, 3},
                       {14, ekLabel, "Blinds erhöhen", pageRules},
                       {15, ekSelector, "Nie", pageRules, 7},
                       {19, ekLabel, "Spielwährung", pageRules},
                       {20, ekSelector, "Euromünzen", pageRules, 3},
                       {24, ekCheckBox, "Offizielle Pokerbegriffe verwenden (Englisch)", pageGeneral},
                       {25, ekCheckBox, "Abkürzungen verwenden (z.B. \"Paar K\" statt \"Paar König\")", pageGeneral},
                       {26, ekLabel, "Geschwindigkeit, wenn man gepasst hat", pageGeneral},
                       {27, ekSelector, "Normal", pageGeneral, 3}});
  checkFrame(gidPoker, 31, "2 Spieler", "Optionen", 9);
  // After the frame, on the rules page: the preset row and the variant, each one radio group.
  const int32_t d = dlgGameOptions[gidPoker];
  const char* const presets[4] = {"Standard No Limit", "Pot Limit (Euromünzen)", "Split Limit (Dollar)",
                                  "Eigene Regeln"};
  const char* const variants[3] = {"No Limit", "Pot Limit", "Split Limit"};
  for (int k = 1; k <= 4; k++) EXPECT_EQ(getElementText(d, elPokerPresetChecks[k]), presets[k - 1]);
  for (int k = 1; k <= 3; k++) EXPECT_EQ(getElementText(d, elPokerVariantChecks[k]), variants[k - 1]);
  // Climbs from a radio button to its group box and from there to the page group, so the boxes
  // hang in the page structure like the other elements.
  for (const int32_t* boxes : {elPokerPresetChecks, elPokerVariantChecks}) {
    const TVTLElement& box = elementOf(d, elementOf(d, boxes[1]).controller);
    EXPECT_EQ(int(box.kind), int(ekGroupBox));
    EXPECT_EQ(box.page, pageRules);
    EXPECT_EQ(elementOf(d, box.controller).kind, ekPageGroup);
  }
  // Poker has no selector for rounds or points, which the lookups report as 0.
  EXPECT_EQ(Tglapp::getRundenElem(gidPoker), 0);
  EXPECT_EQ(Tglapp::getPunkteElem(gidPoker), 0);
}

TEST_F(CasinoOptionsTest, BlackjacksAndSiebzehnUndViersElementsAndFrames) {
  checkRows(gidBlackjack, {{4, ekLabel, "Kartenblatt", pageRules},
                           {5, ekSelector, "1 Satz (52 Karten)", pageRules, 3},
                           {9, ekLabel, "Startguthaben", pageRules},
                           {10, ekSelector, "1000 €", pageRules, 3},
                           {14, ekLabel, "Spielwährung", pageRules},
                           {15, ekSelector, "Euromünzen", pageRules, 3},
                           {19, ekLabel, "Mindesteinsatz", pageRules},
                           {20, ekSelector, "0 €", pageRules, 6},
                           {24, ekLabel, "Höchsteinsatz", pageRules},
                           {25, ekSelector, "250 €", pageRules, 6},
                           {29, ekLabel, "Zweite Karte", pageRules},
                           {30, ekSelector, "Bei allen offen", pageRules, 3},
                           {34, ekCheckBox, "Dealer zieht bei \"Soft 17\" (As und 6) keine weitere Karte   ", pageRules},
                           {35, ekCheckBox, "Stapel vor jedem Spiel mischen   ", pageRules},
                           {36, ekCheckBox, "Verdoppeln erlaubt  ", pageRules},
                           {37, ekLabel, "Rundenzahl", pageGeneral},
                           {38, ekSelector, "1 Runde", pageGeneral, 16}});
  checkFrame(gidBlackjack, 42, "1 Spieler", "Spieldauer");
  // Element 58 is the "Spieldauer" box, the page group 42 plus 16.
  EXPECT_EQ(elementOf(dlgGameOptions[gidBlackjack], 58).height, 82);
  EXPECT_EQ(Tglapp::getRundenElem(gidBlackjack), 38);

  // There is no doubling box here, so the round label moves up from 37 to 36, its selector from 38
  // to 37 and the frame from 42 to 41.
  checkRows(gidSiebzehnUndVier, {{5, ekSelector, "1 Satz (32 Karten)", pageRules, 3},
                                 {20, ekSelector, "25 €", pageRules, 5},
                                 {25, ekSelector, "250 €", pageRules, 5},
                                 {29, ekLabel, "Dealer wechselt", pageRules},
                                 {30, ekSelector, "Nur wenn D. pleite ist", pageRules, 4},
                                 {34, ekCheckBox, "Zwei Asse gewinnen doppelt   ", pageRules},
                                 {35, ekCheckBox, "Stapel vor jedem Spiel mischen   ", pageRules},
                                 {36, ekLabel, "Rundenzahl", pageGeneral},
                                 {37, ekSelector, "1 Runde", pageGeneral, 16}});
  checkFrame(gidSiebzehnUndVier, 41, "2 Spieler", "Spieldauer");
  EXPECT_EQ(Tglapp::getRundenElem(gidSiebzehnUndVier), 37);
}

// [SECTION] poker

TEST_F(CasinoOptionsTest, PokerReadsEveryOptionAndWritesItBack) {
  struct TCase {
    int32_t seats, money, blinds, rise, currency, speed;
    uint8_t english, abbreviations;
    int32_t startMoney, startBlind, blindEvery, nameForm;
  };
  // Entries 1 to 3 of the start money give 100, 200 and 500, those of the blinds 2, 4 and 10. The
  // name form follows the abbreviation box alone, 2 when ticked and 3 when not. In the last row
  // the lists left at 0 fall back to 200, a blind of 2, a rise every 10 and currency 2.
  const TCase cases[] = {
      {5, 1, 1, 1, 1, 1, 0, 0, 100, 2, pokerBlindNever, 3},
      {1, 2, 2, 2, 2, 2, 1, 1, 200, 4, 7, 2},
      {3, 3, 3, 7, 3, 3, 0, 1, 500, 10, 30, 2},
      {4, 0, 0, 0, 0, 0, 1, 0, 200, 2, 10, 3},  // nothing chosen: the preset
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.money * 10 + c.blinds);
    show(gidPoker, elPlayerCountList[gidPoker], c.seats);
    show(gidPoker, elPokerStartMoneyList, c.money);
    show(gidPoker, elPokerBlindsList, c.blinds);
    show(gidPoker, elPokerBlindRiseList, c.rise);
    show(gidPoker, elPokerCurrencyList, c.currency);
    show(gidPoker, elPokerSpeedList, c.speed);
    tick(gidPoker, elPokerTermsCheck, c.english);
    tick(gidPoker, elPokerAbbreviationCheck, c.abbreviations);
    pokerReadOptions();
    const TPokerArea& a = pokerArea();
    // The list begins at "2 Spieler", so entry n means n + 1 seats: entry 5 gives 6.
    EXPECT_EQ(playerCount, c.seats + 1);
    EXPECT_EQ(cg.seatCount, c.seats + 1);
    EXPECT_EQ(a.startMoney, c.startMoney);
    EXPECT_EQ(a.startBlind, c.startBlind);
    EXPECT_EQ(a.blind, c.startBlind);
    EXPECT_EQ(a.bigBet, c.startBlind);
    EXPECT_EQ(a.blindEvery, c.blindEvery);
    EXPECT_EQ(a.chipSet, c.currency == 0 ? 2 : c.currency);
    EXPECT_EQ(a.speedWhenOut, c.speed == 0 ? 1 : c.speed);
    EXPECT_EQ(a.nameForm, c.nameForm);
    EXPECT_EQ(a.germanTerms, c.english ? 0 : 1);
    EXPECT_EQ(a.startSeatMode, 1);

    // Back into a cleared dialog: the same entries (the preset's where none was chosen).
    for (int32_t e : {elPokerStartMoneyList, elPokerBlindsList, elPokerBlindRiseList, elPokerCurrencyList})
      show(gidPoker, e, 0);
    // The terms box is turned to the opposite value, so the check below passes only if
    // pokerWriteOptions sets it from the area.
    tick(gidPoker, elPokerTermsCheck, 1 - c.english);
    pokerWriteOptions();
    const int32_t d = dlgGameOptions[gidPoker];
    EXPECT_EQ(getTopIndex(d, elPlayerCountList[gidPoker]), c.seats);
    // The area holds the preset's value and not the missing choice, so a list read at 0 comes back
    // with an entry: 200 is entry 2.
    EXPECT_EQ(getTopIndex(d, elPokerStartMoneyList), c.money == 0 ? 2 : c.money);
    EXPECT_EQ(getTopIndex(d, elPokerBlindsList), c.blinds == 0 ? 1 : c.blinds);
    EXPECT_EQ(getTopIndex(d, elPokerBlindRiseList), c.rise == 0 ? 3 : c.rise);
    EXPECT_EQ(getTopIndex(d, elPokerCurrencyList), c.currency == 0 ? 2 : c.currency);
    EXPECT_EQ(getElementChecked(d, elPokerTermsCheck), c.english);
  }
}

TEST_F(CasinoOptionsTest, TheGameSelectionChoosesPokersVariantAndItsLimits) {
  struct TCase {
    int32_t offset;  // pressed element after poker's game button; -1 without a button
    const char* name;
    uint8_t pot, split;
    int32_t bigBet;
  };
  // Blinds entry 2 is a big blind of 4. It is also the big bet, except in Split Limit, where the
  // big bet is twice that, 8.
  const TCase cases[] = {{-1, "No Limit Poker", 0, 0, 4}, {0, "No Limit Poker", 0, 0, 4},
                         {1, "Pot Limit Poker", 1, 0, 4}, {2, "Split Limit Poker", 0, 1, 8}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A button number of 0 stands for a start screen without poker's button. Otherwise 40 is the
    // game's button, and 41 and 42 choose Pot Limit and Split Limit.
    elGameButtons[gidPoker] = c.offset < 0 ? 0 : 40;
    // Planted before each case, so the No Limit and Pot Limit rows show that selectGame clears it.
    cg.pokerSplitLimit = 1;  // a former choice does not stay
    selectGame(gidPoker, c.offset < 0 ? 0 : 40 + c.offset);
    EXPECT_EQ(gameNames[gidPoker], c.name);
    EXPECT_EQ(getElementText(dlgGameOptions[gidPoker], 1), c.name);
    show(gidPoker, elPokerBlindsList, 2);
    pokerReadOptions();
    EXPECT_EQ(pokerArea().potLimit, c.pot);
    EXPECT_EQ(pokerArea().splitLimit, c.split);
    EXPECT_EQ(pokerArea().bigBet, c.bigBet);
  }
  // The fixture does not restore this global, so the test does it here.
  elGameButtons[gidPoker] = 0;
}

// Before a match has read the dialog (the start screen's "Hilfe"), the help names the actions
// in the terms the dialog chose.
TEST_F(CasinoOptionsTest, TheHelpBeforeAMatchNamesTheActionsInTheDialogsTerms) {
  for (const auto& [english, fold] : {std::pair{0, "Passen"}, std::pair{1, "Fold"}}) {
    // A fresh area, so the terms of the previous pass cannot answer for this one.
    pokerArea() = TPokerArea{};
    setElementChecked(dlgGameOptions[gidPoker], elPokerTermsCheck, uint8_t(english));
    selectGame(gidPoker, 0);
    // The filter replaces the "@" words with the action names. Its result holds one byte for a
    // letter such as ö, hence the \xf6.
    EXPECT_EQ(Tglapp::filtertext("@fold oder @raise"), std::string(fold) + (english ? " oder Raise" : " oder Erh\xf6hen"));
  }
}

// The dialog's variant group and preset row choose the variant as the start screen's buttons
// would: its limits, the game row's name and code, the dialog's title and the highscore table;
// a loaded match shows its own variant again.
TEST_F(CasinoOptionsTest, TheDialogChoosesPokersVariantByGroupOrPreset) {
  const int32_t d = dlgGameOptions[gidPoker];
  cg.gameId = gidPoker;
  cg.gs.optionsGameId = gidPoker;
  struct TCase {
    int32_t preset, variant;  // the preset row's button pressed, else the variant group's
    const char* name;
    const char* code;
    uint8_t pot, split;
    int32_t bigBet, currency, table;
  };
  // The variant group leaves the currency at 2, while presets 2 and 3 bring their own, 1 and 3.
  // Split Limit's big bet is twice the blind: 2 * 2 = 4 by the group, but 8 under its preset,
  // which also raises the blind to 4.
  const TCase cases[] = {{0, 2, "Pot Limit Poker", "plp", 1, 0, 2, 2, 2},
                         {0, 3, "Split Limit Poker", "slp", 0, 1, 4, 2, 3},
                         {0, 1, "No Limit Poker", "nlp", 0, 0, 2, 2, 1},
                         {2, 0, "Pot Limit Poker", "plp", 1, 0, 2, 1, 2},
                         {3, 0, "Split Limit Poker", "slp", 0, 1, 8, 3, 3},
                         {1, 0, "No Limit Poker", "nlp", 0, 0, 2, 2, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.preset != 0 ? " preset" : " group"));
    // Currency and blinds go back to the same start for each case, so that what a preset writes
    // does not leak into the next row.
    show(gidPoker, elPokerCurrencyList, 2);
    show(gidPoker, elPokerBlindsList, 1);
    const int32_t* group = c.preset != 0 ? elPokerPresetChecks : elPokerVariantChecks;
    const int32_t pressed = group[c.preset != 0 ? c.preset : c.variant];
    // Leaves exactly one button of the group ticked, as a press would, because the click handler
    // reads the ticks.
    for (int k = 1; k <= (c.preset != 0 ? 4 : 3); k++) tick(gidPoker, group[k], group[k] == pressed ? 1 : 0);
    optionsDialogClick(d, pressed);
    EXPECT_EQ(gameNames[gidPoker], c.name);
    EXPECT_EQ(gameCodes[gidPoker], c.code);
    EXPECT_EQ(getElementText(d, 1), c.name);
    EXPECT_EQ(pokerHighscoreTable(), c.table);
    EXPECT_EQ(getTopIndex(d, elPokerCurrencyList), c.currency);
    if (c.preset != 0) {
      EXPECT_EQ(getTopIndex(d, elPlayerCountList[gidPoker]), 5) << "six seats";
    }
    pokerReadOptions();
    EXPECT_EQ(pokerArea().potLimit, c.pot);
    EXPECT_EQ(pokerArea().splitLimit, c.split);
    EXPECT_EQ(pokerArea().bigBet, c.bigBet);
  }
  // A preset's value changed by hand (the seat count) makes the rules the user's own.
  show(gidPoker, elPlayerCountList[gidPoker], 2);
  // The last row left preset 1 in force with six seats. Entry 2 means three seats, which no longer
  // fits it, so the tick moves to "Eigene Regeln", the fourth button.
  optionsDialogClick(d, elPlayerCountList[gidPoker]);
  EXPECT_EQ(getElementChecked(d, elPokerPresetChecks[4]), 1);
  EXPECT_EQ(getElementChecked(d, elPokerPresetChecks[1]), 0);

  // A loaded Split Limit match: the group and the matching preset show it again.
  TPokerArea& a = pokerArea();
  // These are the values of the Split Limit preset as the rows above show it: currency 3, a blind
  // of 4 for a big bet of 8, and six seats. pokerWriteOptions has to find the preset from them, as
  // the area stores no preset number here.
  a.splitLimit = 1;
  a.potLimit = 0;
  a.chipSet = 3;
  a.startMoney = 200;
  a.startBlind = 4;
  a.blindEvery = 10;
  playerCount = 6;
  pokerWriteOptions();
  EXPECT_EQ(getElementChecked(d, elPokerVariantChecks[3]), 1);
  EXPECT_EQ(getElementChecked(d, elPokerVariantChecks[1]), 0);
  EXPECT_EQ(getElementChecked(d, elPokerPresetChecks[3]), 1);
}

TEST_F(CasinoOptionsTest, PokersRefreshWritesMoneyTextsTermsAndLocksTheRulesDuringAGame) {
  const int32_t d = dlgGameOptions[gidPoker];
  cg.gameId = gidPoker;
  cg.gs.optionsGameId = gidPoker;
  struct TCase {
    int32_t currency;
    const char* money1;
    const char* blinds3;
  };
  // Start money entry 1 is 100 units and blinds entry 3 is 10 and 5. A unit is worth 2 ct in coins
  // and 25 in the other two currencies, which gives 2,00 € or 2500 €. The literals are split after
  // \x1a because a hex escape would otherwise swallow the digits that follow.
  const TCase cases[] = {{1, "2,00 €", "20 ct (B), 10 ct (S)"},
                         {2, "2500 €", "250 € (B), 125 € (S)"},
                         {3, "$\x1a" "2500", "$\x1a" "250 (B), $\x1a" "125 (S)"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.currency);
    show(gidPoker, elPokerCurrencyList, c.currency);
    show(gidPoker, elPokerStartMoneyList, 2);
    Tglapp::CallEinzelspielDialog();  // the refresh as the dialog opens
    EXPECT_EQ(pokerArea().chipSet, c.currency);
    EXPECT_EQ(getItem(d, elPokerStartMoneyList, 1), c.money1);
    EXPECT_EQ(getItem(d, elPokerBlindsList, 3), c.blinds3);
    // The refresh rewrites the items each time it runs. Appending would leave six after the second
    // one, and clearing the list must not lose the chosen entry.
    EXPECT_EQ(elementOf(d, elPokerStartMoneyList).Stringscount, 3) << "filled again, not appended";
    EXPECT_EQ(getTopIndex(d, elPokerStartMoneyList), 2) << "the choice stays";
  }

  // English terms: the flag and the abbreviations' caption flip with the box.
  pokerArea().germanTerms = 1;
  tick(gidPoker, elPokerTermsCheck, 1);
  optionsDialogClick(d, elPokerTermsCheck);
  EXPECT_EQ(pokerArea().germanTerms, 0);
  EXPECT_EQ(getElementText(d, elPokerAbbreviationCheck),
            "Abkürzungen verwenden (z.B. \"Paar K\" statt \"Pair King\")");
  // Neither of these two is clicked. The click on the terms box below must carry them into the
  // area too, as name form 2 and speed 3.
  tick(gidPoker, elPokerAbbreviationCheck, 1);
  show(gidPoker, elPokerSpeedList, 3);
  tick(gidPoker, elPokerTermsCheck, 0);
  optionsDialogClick(d, elPokerTermsCheck);
  EXPECT_EQ(pokerArea().germanTerms, 1);
  EXPECT_EQ(pokerArea().nameForm, 2);
  EXPECT_EQ(pokerArea().speedWhenOut, 3);
  EXPECT_EQ(getElementText(d, elPokerAbbreviationCheck),
            "Abkürzungen verwenden (z.B. \"Paar K\" statt \"Paar König\")");

  // The rules are usable only under "Eigene Regeln" and while no game is on the table; the
  // first page always.
  tick(gidPoker, elPokerPresetChecks[1], 1);
  // Both buttons are set by hand, since tick changes one box at a time.
  tick(gidPoker, elPokerPresetChecks[4], 0);
  optionsDialogClick(d, elPokerPresetChecks[1]);
  // A second click, on an element that has nothing to do with the rules, shows that the lock holds
  // through a further refresh.
  optionsDialogClick(d, elPokerSpeedList);
  // Elements 4 to 23 run from the start money label to the last part of the currency selector, 20
  // + 3. From 24 on the general page begins.
  for (int32_t e = 4; e <= 23; e++) EXPECT_EQ(getElementEnabled(d, e), 0) << "under a preset " << e;
  EXPECT_EQ(getElementEnabled(d, elPokerVariantChecks[2]), 0);
  tick(gidPoker, elPokerPresetChecks[1], 0);
  tick(gidPoker, elPokerPresetChecks[4], 1);
  // With "Eigene Regeln" chosen, the screen mode alone decides: 0 leaves the rules open, 1 and 2
  // lock them.
  for (uint8_t mode : {0, 1, 2}) {
    SCOPED_TRACE(int(mode));
    screenMode = mode;
    optionsDialogClick(d, elPokerSpeedList);
    for (int32_t e = 4; e <= 23; e++) EXPECT_EQ(getElementEnabled(d, e), mode == 0 ? 1 : 0) << e;
    EXPECT_EQ(getElementEnabled(d, elPokerVariantChecks[2]), mode == 0 ? 1 : 0);
    // The terms box is on the general page and stays usable in all three modes.
    EXPECT_EQ(getElementEnabled(d, elPokerTermsCheck), 1);
  }
}

// [SECTION] Blackjack and "17 und 4"

TEST_F(CasinoOptionsTest, BlackjackAndSiebzehnUndVierReadTheirOwnDialogs) {
  // Blackjack: three seats, three decks, 400 units, coins, bets 6 to unlimited, the dealer's
  // card hidden, the dealer draws on soft 17, no doubling, nine rounds.
  const TBlackjackElements& b = blackjackElements(gidBlackjack);
  // Both games take the entry plus one as playerCount, 2 giving 3 here and 5 giving 6 below,
  // although Blackjack's list begins at "1 Spieler" and the other at "2 Spieler".
  show(gidBlackjack, elPlayerCountList[gidBlackjack], 2);
  show(gidBlackjack, b.deckList, 3);
  show(gidBlackjack, b.startMoneyList, 3);
  show(gidBlackjack, b.currencyList, 1);
  show(gidBlackjack, b.minBetList, 4);
  show(gidBlackjack, b.maxBetList, 6);
  show(gidBlackjack, b.cardList, 2);
  show(gidBlackjack, elRoundsList[gidBlackjack], 5);
  tick(gidBlackjack, b.soft17Check, 0);
  tick(gidBlackjack, b.doubleCheck, 0);
  tick(gidBlackjack, b.reshuffleCheck, 1);
  blackjackReadOptions();
  // A reference to the area both games share, so the second read below shows through it without
  // fetching it again.
  const TBlackjackState& a = blackjackArea();
  EXPECT_EQ(playerCount, 3);
  EXPECT_EQ(a.variant17und4, 0);
  EXPECT_EQ(a.deckCount, 3);
  EXPECT_EQ(a.startMoney, 400);
  EXPECT_EQ(a.currency, 1);
  EXPECT_EQ(a.minBet, 6);
  EXPECT_EQ(a.maxBet, blackjackMaxBetValueIn(false, 6));
  EXPECT_FALSE(a.dealerCardOpen);
  EXPECT_TRUE(a.playerCardOpen);
  // The box says that the dealer does not draw, so the flag is its opposite: unticked gives 1.
  EXPECT_EQ(a.dealerHitsSoft17, 1);
  EXPECT_EQ(a.doubleAllowed, 0);
  EXPECT_EQ(a.reshuffleEveryGame, 1);
  EXPECT_EQ(a.roundLimit, 9);
  // formatMoney takes the currency from the game in cg.gameId, so the game is set for this one
  // check. In currency 1 two units are 4 ct.
  cg.gameId = gidBlackjack;
  EXPECT_EQ(formatMoney(2), "4 ct") << "Blackjack's money texts follow its own currency";
  cg.gameId = gidNone;

  // "17 und 4" with its variant flag: its own dialog, six seats, bets 5 to 40, the dealer
  // every five rounds, two aces double, no round limit; no doubling whatever Blackjack says.
  const TBlackjackElements& s = blackjackElements(gidSiebzehnUndVier);
  gameAreas.setVariantFlag(gidSiebzehnUndVier, true);
  // Ticked in Blackjack's dialog on purpose: if the read took the wrong dialog, doubleAllowed
  // would come out as 1.
  tick(gidBlackjack, b.doubleCheck, 1);
  show(gidSiebzehnUndVier, elPlayerCountList[gidSiebzehnUndVier], 5);
  show(gidSiebzehnUndVier, s.deckList, 2);
  show(gidSiebzehnUndVier, s.startMoneyList, 3);
  show(gidSiebzehnUndVier, s.currencyList, 3);
  show(gidSiebzehnUndVier, s.minBetList, 4);
  show(gidSiebzehnUndVier, s.maxBetList, 4);
  // In this game the field cardList names the "Dealer wechselt" selector, and entry 3 means every
  // five rounds. Both cards stay hidden without any choice of the user.
  show(gidSiebzehnUndVier, s.cardList, 3);
  show(gidSiebzehnUndVier, elRoundsList[gidSiebzehnUndVier], 16);
  tick(gidSiebzehnUndVier, s.twoAcesCheck, 1);
  blackjackReadOptions();
  EXPECT_EQ(playerCount, 6);
  EXPECT_EQ(a.variant17und4, 1);
  EXPECT_EQ(a.deckCount, 2);
  EXPECT_EQ(a.startMoney, 400);
  EXPECT_EQ(a.currency, 3);
  EXPECT_EQ(a.minBet, 5);
  EXPECT_EQ(a.maxBet, 40);
  EXPECT_EQ(a.dealerChange, 5);
  EXPECT_EQ(a.twoAcesDouble, 1);
  EXPECT_EQ(a.doubleAllowed, 0);
  EXPECT_FALSE(a.dealerCardOpen || a.playerCardOpen);
  // The last of the 16 entries stands for no limit and is stored as a constant of its own, not as
  // a count.
  EXPECT_EQ(a.roundLimit, blackjackNoRoundLimit);
}

TEST_F(CasinoOptionsTest, BlackjacksRefreshWritesTheMoneyListsInTheChosenCurrency) {
  struct TCase {
    TGameId g;
    int32_t currency;
    std::string start4, min2, maxLast;
    int32_t minItems, maxItems;
  };
  // Start money entry 4 is 800 units, so 20000 € at 25 each and 16,00 € at 2 ct. Blackjack's
  // highest bet ends in a word for no limit, while "17 und 4" ends at 50 units, $1250.
  const TCase cases[] = {
      {gidBlackjack, 2, "20000 €", "50 €", lookupText("f_unbegrenzt"), 6, 6},
      {gidBlackjack, 1, "16,00 €", "4 ct", lookupText("f_unbegrenzt"), 6, 6},
      {gidSiebzehnUndVier, 3, "$\x1a" "20000", "$\x1a" "50", "$\x1a" "1250", 5, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(gameNames[c.g]);
    const int32_t d = dlgGameOptions[c.g];
    const TBlackjackElements& e = blackjackElements(c.g);
    cg.gameId = c.g;
    cg.gs.optionsGameId = c.g;
    show(c.g, e.currencyList, c.currency);
    show(c.g, e.minBetList, 2);
    // The click runs the refresh that fills the money lists; choosing the currency with show alone
    // would leave the old texts.
    optionsDialogClick(d, e.currencyList);
    EXPECT_EQ(blackjackArea().currency, c.currency);
    EXPECT_EQ(getItem(d, e.startMoneyList, 4), c.start4);
    EXPECT_EQ(getItem(d, e.minBetList, 2), c.min2);
    EXPECT_EQ(elementOf(d, e.minBetList).Stringscount, c.minItems);
    // An ASSERT, because the next line reads the item with this number.
    ASSERT_EQ(elementOf(d, e.maxBetList).Stringscount, c.maxItems);
    EXPECT_EQ(getItem(d, e.maxBetList, c.maxItems), c.maxLast);
    EXPECT_EQ(getTopIndex(d, e.minBetList), 2);
  }
}

// [SECTION] presets

TEST_F(CasinoOptionsTest, EverySelectorShowsAnEntryUnderThePreset) {
  for (TGameId g : {gidPoker, gidBlackjack, gidSiebzehnUndVier}) {
    SCOPED_TRACE(gameNames[g]);
    writeCasinoPreset(g);
    const int32_t d = dlgGameOptions[g];
    // Goes through the whole dialog by its element count, so the selectors of the frame, such as
    // strength and player count, are covered as well.
    for (int32_t e = 1; e <= dialogOf(d).count; e++) {
      const TVTLElement& el = elementOf(d, e);
      if (el.kind != ekSelector) continue;
      // Entries count from 1, so a selector left at 0 has no text to show.
      EXPECT_GE(el.TopIndex, 1) << "selector " << e << " would show a blank";
      EXPECT_LE(el.TopIndex, el.Stringscount) << "selector " << e;
    }
  }
}

TEST_F(CasinoOptionsTest, TheOpenedDialogShowsTheStartMoneyTheGamePlays) {
  for (TGameId g : {gidBlackjack, gidSiebzehnUndVier}) {
    SCOPED_TRACE(gameNames[g]);
    writeCasinoPreset(g);
    cg.gameId = g;
    cg.gs.optionsGameId = g;
    // Set in both passes, to false for Blackjack, so that the read below takes the dialog that was
    // just opened.
    gameAreas.setVariantFlag(gidSiebzehnUndVier, g == gidSiebzehnUndVier);
    Tglapp::CallEinzelspielDialog();
    const int32_t d = dlgGameOptions[g];
    const int32_t list = blackjackElements(g).startMoneyList;
    // Taken before blackjackReadOptions, so it is what the user saw on opening, and then compared
    // with the amount the game will really use.
    const std::string shown = getItem(d, list, getTopIndex(d, list));
    blackjackReadOptions();
    EXPECT_EQ(shown, formatMoneyIn(blackjackArea().startMoney, blackjackArea().currency));
  }
}

TEST_F(CasinoOptionsTest, ThePresetsAreTheStandardRules) {
  // All three presets are written first, so the two Blackjack reads below also show that neither
  // dialog's values spill into the other.
  for (TGameId g : {gidPoker, gidBlackjack, gidSiebzehnUndVier}) writeCasinoPreset(g);
  show(gidPoker, elPlayerCountList[gidPoker], 5);
  pokerReadOptions();
  const TPokerArea& p = pokerArea();
  EXPECT_EQ(playerCount, 6);
  EXPECT_EQ(p.startMoney, 200);
  EXPECT_EQ(p.startBlind, 2);
  EXPECT_EQ(p.blindEvery, 10);
  EXPECT_EQ(p.chipSet, 2) << "no cents";
  EXPECT_FALSE(p.potLimit || p.splitLimit) << "No Limit";

  blackjackReadOptions();
  const TBlackjackState& b = blackjackArea();
  EXPECT_EQ(b.deckCount, 2);
  EXPECT_EQ(b.startMoney, 200);
  EXPECT_EQ(b.minBet, 0);
  // Entry 6 of Blackjack's list, the unlimited one.
  EXPECT_EQ(b.maxBet, blackjackMaxBetValueIn(false, 6));
  EXPECT_EQ(b.doubleAllowed, 1);
  // The preset has the "Soft 17" box ticked, which means the dealer stands.
  EXPECT_EQ(b.dealerHitsSoft17, 0);

  // The same area is read again, now from the other dialog; b then shows the values of "17 und 4",
  // with one deck in place of two and bets from 1 to 50.
  gameAreas.setVariantFlag(gidSiebzehnUndVier, true);
  blackjackReadOptions();
  EXPECT_EQ(b.deckCount, 1);
  EXPECT_EQ(b.minBet, 1);
  EXPECT_EQ(b.maxBet, 50);
  EXPECT_EQ(b.dealerChange, -1);
  EXPECT_EQ(b.twoAcesDouble, 1);
  EXPECT_EQ(b.reshuffleEveryGame, 1);
}
