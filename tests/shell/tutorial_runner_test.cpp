// The tutorial runner's tick, its wait conditions and its panel buttons, on small scripts and
// a game state set by hand.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/game_names.h"
#include "engine/dialogs.h"
#include "engine/engine_dialogs.h"
#include "engine/elements.h"
#include "engine/message_box.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "shell/tutorial_runner.h"
#include "shell/tutorial_script.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/poker_state.h"
#include "games/family/war_rules.h"
#include "games/rummy/romme_state.h"
#include "shell/shell_services.h"
#include "shell/tutorial_state.h"
#include "core/program_state.h"
#include "table/stacks.h"
#include "table/table_layout.h"
#include "shell/casino_options_dialogs.h"
#include "table/chips.h"
#include "tests/engine/temp_folder.h"
#include "tests/shell/channel_fixture.h"

namespace {

class TutorialRunnerTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    cg.gs = TGameState{};
    cg.gs.tutorialMode = 1;
    tutChapterCount = 1;
  }
  void TearDown() override {
    cg.gs.tutorialMode = 0;
    ChannelTest::TearDown();
  }
  static void load(const std::string& script) {
    std::string message;
    ASSERT_TRUE(tutLoadScriptBytes("test.txt", script, &message)) << message;
  }
  static bool shown(int32_t e) { return isElementVisible(dlgTutorialPanel, e); }
};

TEST_F(TutorialRunnerTest, WaitConditionsBySeatSubStateAndPhaseCode) {
  struct TCase {
    const char* condition;
    int32_t seat;
    uint8_t subState, phase;
    int32_t step;
    bool met;
  };
  const TCase cases[] = {
      {"a2", 2, 0, 6, 3, true},     {"a2", 3, 0, 6, 3, false},
      {"05", 1, 4, 6, 0, true},     {"05", 1, 0, 0, 5, true},  // the phase code 5 in phase 0
      {"05", 1, 3, 6, 0, false},    {"05", 1, 4 | 128, 6, 0, true},
      {"2507", 1, 0, 3, 7, true},   {"2507", 1, 0, 3, 6, false},
      {"5000", 1, 3, 6, 0, true},   {"9003", 1, 0, 10, 3, true},
      {"77", 1, 0, 11, 0, true},    {"77", 1, 0, 11, 1, false},  // past phase 10: step 0 only
  };
  for (const TCase& c : cases) {
    cg.gs.akspieler = c.seat;
    cg.gs.subState = c.subState;
    cg.gs.phase = c.phase;
    cg.gs.step = c.step;
    EXPECT_EQ(tutConditionMet(c.condition), c.met)
        << c.condition << " seat " << c.seat << " sub " << int(c.subState) << " phase " << int(c.phase) << " step "
        << c.step;
  }
}

// One chapter: no "Zurück" during steps 0..5 and "Weiter" at 260; else both, "Weiter" at 340.
TEST_F(TutorialRunnerTest, PanelButtonsByChapterCountAndStep) {
  load("6##6##6##6##6##6##6##6#");
  struct TCase {
    int32_t chapters, step;
    bool back;
    int x;
  };
  for (const TCase& c : {TCase{1, 0, false, 260}, TCase{1, 5, false, 260}, TCase{1, 6, true, 340},
                         TCase{3, 0, true, 340}}) {
    tutChapterCount = c.chapters;
    tutCurrentStep = c.step;
    tutShowPanelButtons();
    EXPECT_TRUE(shown(elTutorialContinue));
    EXPECT_EQ(shown(elTutorialBack), c.back) << c.chapters << " chapters, step " << c.step;
    EXPECT_EQ(elementOf(dlgTutorialPanel, elTutorialContinue).x, c.x) << c.chapters << " chapters, step " << c.step;
  }
  tutHidePanelButtons();
  EXPECT_FALSE(shown(elTutorialContinue));
  EXPECT_FALSE(shown(elTutorialBack));
}

// A met wait or a continue step shows the buttons only once no bubble and no card move are
// pending; the game steps only while a wait is not met.
TEST_F(TutorialRunnerTest, ButtonsWaitForBubblesAndCardMoves) {
  load("1#a2#6##6#");
  cg.gs.akspieler = 1;
  EXPECT_TRUE(tutRunnerTick());
  EXPECT_FALSE(tutPanelButtonsShown);
  cg.gs.akspieler = 2;
  cg.gs.anyBubble = 3;
  EXPECT_FALSE(tutRunnerTick());
  EXPECT_FALSE(tutPanelButtonsShown);
  cg.gs.anyBubble = 0;
  cg.gs.pendingMove = 3;
  EXPECT_FALSE(tutRunnerTick());
  EXPECT_FALSE(tutPanelButtonsShown);
  cg.gs.pendingMove = 0;
  EXPECT_FALSE(tutRunnerTick());
  EXPECT_TRUE(tutPanelButtonsShown);
  tutContinue();
  EXPECT_EQ(tutCurrentStep, 1);
  EXPECT_FALSE(tutPanelButtonsShown);
  EXPECT_FALSE(tutRunnerTick());
  EXPECT_TRUE(tutPanelButtonsShown);
}

// Kind 0 moves on; a text step is shown on entry and the tick moves past it; passing the last
// step ends the tutorial.
TEST_F(TutorialRunnerTest, NoOperationMovesOnAndThePastTheEndEnds) {
  load("0##2#Erster Text#6#");
  EXPECT_FALSE(tutRunnerTick());
  EXPECT_EQ(tutCurrentStep, 1);
  EXPECT_EQ(getElementText(dlgTutorialPanel, elTutorialText).substr(2), "Erster Text");
  EXPECT_FALSE(tutRunnerTick());
  EXPECT_EQ(tutCurrentStep, 2);
  tutContinue();
  EXPECT_EQ(cg.gs.tutorialMode, 0);
}

// A kind-5 step acts once the seat is asked, lets the game step until the moment it acted at
// changes, then moves on; a game that asks the same seat again at the same moment refused the
// answer, and the tutorial ends instead of waiting for ever.
TEST_F(TutorialRunnerTest, AnActionWaitsForItsTurnAndForTheGameToMoveOn) {
  struct Case {
    const char* name;
    void (*after)(TGameState&);  // what the game did with the answer
    bool movesOn;
    bool ends;
  } cases[] = {
      {"next seat", [](TGameState& g) { g.akspieler = 2; }, true, false},
      {"next step", [](TGameState& g) { g.step = 4; }, true, false},
      {"next sub-state", [](TGameState& g) { g.subState = 1; }, true, false},
      {"next phase", [](TGameState& g) { g.phase = 5; }, true, false},
      {"still weighing", [](TGameState&) {}, false, false},
      {"asked again", [](TGameState& g) { g.awaitingAction = 2; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cg.gs = TGameState{};
    cg.gameId = testGame;
    cg.gs.tutorialMode = 1;
    cg.gs.akspieler = 1;
    cg.gs.phase = 4;
    cg.gs.step = 3;
    cg.gs.subState = 3;
    load("5#b1#6##");
    setTutRunState(TTutRunState{});
    actions().clear();
    EXPECT_TRUE(tutRunnerTick()) << "not asked yet: the game steps";
    EXPECT_TRUE(actions().empty());
    cg.gs.awaitingAction = 2;
    cg.gs.bl.optionValues[1] = 37;
    (void)tutRunnerTick();
    ASSERT_EQ(actions().size(), 1u);
    EXPECT_EQ(actions()[0], (TActionSeen{2, 0, 37}));
    EXPECT_EQ(cg.gs.awaitingAction, 0);
    c.after(cg.gs);
    EXPECT_EQ(tutRunnerTick(), !c.movesOn && !c.ends);
    EXPECT_EQ(tutCurrentStep, c.movesOn ? 1 : 0);
    EXPECT_EQ(cg.gs.tutorialMode, c.ends ? 0 : 1);
  }
}

// "m" selects the acting seat's cards by slot: the meld games get their own copy of the
// selection, and Gin Rummy confirms with its second option.
TEST_F(TutorialRunnerTest, MeldGamesGetTheirCopyOfTheSelectedCards) {
  struct Case {
    TGameId game;
    bool gin;
    int32_t wantB;      // the option the confirmation submits
    bool rummyCopy;     // Rommé's and Gin Rummy's copy holds the two cards
    bool canastaCopy;
  } cases[] = {{gidRomme, false, 41, true, false},
               {gidRomme, true, 42, true, false},
               {gidCanasta, false, 41, false, true},
               {gidHearts, false, 41, false, false}};
  static TGameCallbacks recorder;
  recorder.aiObserve = [](int kind, int32_t a, int32_t b) { actions().push_back({kind, a, b}); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.game) + (c.gin ? " gin" : ""));
    cg.gs = TGameState{};
    cg.gameId = c.game;
    registerGameCallbacks(c.game, &recorder);
    gameAreas.setVariantFlag(gidGinRummy, c.gin);
    cg.gs.tutorialMode = 1;
    cg.gs.akspieler = 1;
    tutSetStackCards(1, "101102103");
    gameAreas.rommeSelection() = THand{};
    gameAreas.canastaSelection() = THand{};
    load("5#m0103#6##");
    setTutRunState(TTutRunState{});
    actions().clear();
    cg.gs.awaitingAction = 2;
    cg.gs.bl.optionValues[1] = 41;
    cg.gs.bl.optionValues[2] = 42;
    (void)tutRunnerTick();
    ASSERT_EQ(actions().size(), 1u);
    EXPECT_EQ(actions()[0], (TActionSeen{2, 0, c.wantB}));
    EXPECT_EQ(handUsed(cg.gs.bl.selhand), 2);
    EXPECT_EQ(handUsed(gameAreas.rommeSelection()), c.rummyCopy ? 2 : 0);
    EXPECT_EQ(handUsed(gameAreas.canastaSelection()), c.canastaCopy ? 2 : 0);
  }
  gameAreas.setVariantFlag(gidGinRummy, false);
  sp[1].count = 0;
}

// A text slot is written once by entry; the tick then only moves on (a kind-8 text, the
// marks of a text step).
TEST_F(TutorialRunnerTest, SetUpStepsRunOnceAndTextsMarkTheirPiles) {
  load("6##83#Platz drei#257#Mit Marken#6#");
  tutContinue();
  EXPECT_EQ(tutCurrentStep, 1);
  EXPECT_EQ(tutRunState().textSlots[3].str(), "Platz drei");
  TTutRunState r = tutRunState();
  r.textSlots[3].assign("anders");
  setTutRunState(r);
  EXPECT_FALSE(tutRunnerTick());  // moves on without writing the slot again
  EXPECT_EQ(tutRunState().textSlots[3].str(), "anders");
  EXPECT_EQ(tutCurrentStep, 2);
  EXPECT_EQ(cg.gs.tutorialCardMarks[1], 5);
  EXPECT_EQ(cg.gs.tutorialCardMarks[2], 7);
  EXPECT_TRUE(tutIsMarkedPile(7));
  EXPECT_FALSE(tutIsMarkedPile(6));
}

// Going back from the first stretch finds no earlier text: the first text counts. Without
// its checkpoint the system's box names the missing file and the text shows again.
TEST_F(TutorialRunnerTest, GoingBackFromTheFirstStretchShowsTheFirstTextAgain) {
  load("6##2#Anfang#6##6#");
  tutContinue();
  tutCurrentStep = 2;
  const size_t boxes = winNullMessageBoxes().size();
  tutGoBack();
  EXPECT_EQ(tutCurrentStep, 1);
  EXPECT_EQ(getElementText(dlgTutorialPanel, elTutorialText).substr(2), "Anfang");
  ASSERT_EQ(winNullMessageBoxes().size(), boxes + 1);
  EXPECT_NE(winNullMessageBoxes().back().find("tut1."), std::string::npos) << winNullMessageBoxes().back();
  EXPECT_NE(winNullMessageBoxes().back().find("is missing."), std::string::npos);
  EXPECT_EQ(cg.gs.tutorialMode, 1);
}

// A demonstration hand of ten cards: from x -200 apart by 120, each turned by 10 and lying
// at z = 50 i - 300; sixteen lie in rows of four.
TEST_F(TutorialRunnerTest, DemonstrationHandsLieAsTheirCountSays) {
  cg.gameId = gidHearts;
  tutDealFromText("101102103104105106107108201202");
  EXPECT_EQ(sp[1].count, 10);
  EXPECT_FLOAT_EQ(sp[1].restPose.x, -200.0f);
  for (int i = 1; i <= 10; i++) {
    EXPECT_FLOAT_EQ(sp[1].slots[i].pose.x, 120.0f * float(i));
    EXPECT_FLOAT_EQ(sp[1].slots[i].pose.rotY, 10.0f);
    EXPECT_FLOAT_EQ(sp[1].slots[i].pose.z, 50.0f * float(i) - 300.0f);
  }
  tutDealFromText("101102103104105106107108201202203204205206207208");
  EXPECT_EQ(sp[1].count, 16);
  EXPECT_FLOAT_EQ(sp[1].slots[6].pose.x, 175.0f * 1 + 290.0f);
  EXPECT_FLOAT_EQ(sp[1].slots[6].pose.z, 400.0f * 1 - 820.0f);
  cg.gameId = gidNone;
}

// A new table layout while the tutorial shows a demonstration hand (phase 9) lays the same
// cards out again; outside phase 9 the layout is the game's.
TEST_F(TutorialRunnerTest, TheTableLayoutKeepsTheDemonstrationHandInPhaseNine) {
  cg.gameId = gidHearts;
  playerCount = 4;
  cg.gs.tutorialMode = 1;
  tutDealFromText("101102103104105106107108201202");
  const TCardSlot third = sp[1].slots[3];
  for (uint8_t phase : {uint8_t(9), uint8_t(4)}) {
    SCOPED_TRACE(int(phase));
    cg.gs.phase = phase;
    for (int i = 1; i <= 10; i++) sp[1].slots[i].pose = TCardPose{};
    buildTableLayout(false);
    EXPECT_EQ(sp[1].count, 10);
    EXPECT_EQ(sp[1].slots[3].card.t, third.card.t);
    EXPECT_EQ(sp[1].slots[3].card.f, third.card.f);
    if (phase == 9) {
      EXPECT_FLOAT_EQ(sp[1].restPose.x, -200.0f);
      EXPECT_FLOAT_EQ(sp[1].slots[3].pose.x, third.pose.x);
      EXPECT_FLOAT_EQ(sp[1].slots[3].pose.z, third.pose.z);
    } else {
      EXPECT_NE(sp[1].restPose.x, -200.0f);
    }
  }
  cg.gs.tutorialMode = 0;
  cg.gs.phase = 0;
  playerCount = 0;
  cg.gameId = gidNone;
}

// A game the script starts after a demonstration hand (the step from chapter I to II) lays the
// user's seat out as the table of the game, not as the demonstration: laid out once more, the
// seat keeps its place. Both the new game and the next game of a list.
TEST_F(TutorialRunnerTest, AGameStartedAfterTheDemonstrationHandLaysTheUsersSeatOutForTheGame) {
  const TGameCallbacks* recording = registeredGameCallbacks(testGame);
  static TGameCallbacks preparing;
  preparing.newGame = [](bool) {
    cg.seatCount = 3;
    cg.prepareNewGame();
  };
  registerGameCallbacks(testGame, &preparing);
  for (const char* start : {"34##", "32##"}) {
    SCOPED_TRACE(start);
    cg.gs = TGameState{};
    cg.gameId = testGame;
    cg.gs.tutorialMode = 1;
    load(std::string("99#101102103104105106107108201202#") + start + "6##");
    tutCurrentStep = 0;
    tutRunStep();
    ASSERT_EQ(cg.gs.phase, 9) << "the demonstration hand";
    tutNextStep();  // the start is performed as the runner moves onto it
    ASSERT_EQ(tutCurrentStep, 1);
    EXPECT_EQ(cg.gs.tutorialMode, 1);
    const TCardPose dealt = sp[1].restPose;
    EXPECT_FLOAT_EQ(spLayout[1].restPose.z, dealt.z) << "the layout copy the dealt cards fly to";
    buildTableLayout(false);
    EXPECT_FLOAT_EQ(sp[1].restPose.x, dealt.x);
    EXPECT_FLOAT_EQ(sp[1].restPose.y, dealt.y);
    EXPECT_FLOAT_EQ(sp[1].restPose.z, dealt.z);
    EXPECT_FLOAT_EQ(sp[1].restPose.rotX, dealt.rotX);
  }
  registerGameCallbacks(testGame, recording);
  cg.gs.tutorialMode = 0;
  playerCount = 0;
}

// Damaged copies of a script of the runner's own steps either are refused or run a while
// through the tick, "Weiter" and going back without fault (under the sanitizers in their
// build).
TEST_F(TutorialRunnerTest, SeededFuzzOfARunnerDryRun) {
  const std::string base =
      "0##1#a2#1#05#2#Text %1 %n %b#6##83#Platz#31#101102#35#201#99#101102103#5#b1#1#2507#4#Box %a#6##2#Ende#";
  const std::string alphabet = "0123456789#|/\r\n%abmk ";
  std::mt19937 rng(815);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  int ran = 0;
  for (int round = 0; round < 400; ++round) {
    std::string script = base;
    for (int m = 0, n = 1 + int(pick(3)); m < n && !script.empty(); ++m) {
      const std::size_t at = pick(script.size());
      if (pick(2) == 0)
        script[at] = alphabet[pick(alphabet.size())];
      else
        script.erase(at, 1 + pick(3));
    }
    if (!tutLoadScriptBytes("fuzz.txt", script)) continue;
    ++ran;
    cg.gs = TGameState{};
    cg.gs.tutorialMode = 1;
    for (int tick = 0; tick < 60 && cg.gs.tutorialMode != 0; ++tick) {
      cg.gs.akspieler = 1 + int32_t(pick(3));
      cg.gs.awaitingAction = pick(3) == 0 ? 2 : 0;
      (void)tutRunnerTick();
      if (tutPanelButtonsShown) pick(4) == 0 ? tutGoBack() : tutContinue();
      ASSERT_GE(tutCurrentStep, 0);
      ASSERT_LT(tutCurrentStep, tutStepCount);
    }
  }
  EXPECT_GT(ran, 50);
}

}  // namespace

namespace {

// The tutorial's fixed options of War and Blackjack, only in tutorial mode.
TEST_F(TutorialRunnerTest, GamePresetsFixWarsJokersBlackjacksAndPokersTableAndRommesDealer) {
  struct Case {
    TGameId game;
    uint8_t mode;
    int32_t seats;      // tutSeatCount
    int32_t wantSeats;  // playerCount after the presets
  } cases[] = {{gidWar, 1, 0, 2},       {gidWar, 0, 0, 2},   {gidBlackjack, 1, 0, 5}, {gidBlackjack, 1, 3, 3},
               {gidBlackjack, 0, 0, 2}, {gidRomme, 1, 0, 2}, {gidRomme, 0, 0, 2},
               {gidPoker, 1, 4, 4},     {gidPoker, 1, 0, 2}, {gidPoker, 0, 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.game) + " mode " + std::to_string(c.mode) + " seats " + std::to_string(c.seats));
    cg.gs = TGameState{};
    cg.gameId = c.game;
    cg.gs.tutorialMode = c.mode;
    tutSeatCount = c.seats;
    playerCount = cg.seatCount = 2;
    warArea().jokerWars = 1;
    blackjackArea().startMoney = 800;
    blackjackArea().deckCount = 3;
    rommeArea().options.firstDealer = 1;
    tutApplyGamePresets();
    // Rommé's first dealer is the last seat, not one drawn at random: the user begins.
    const int32_t dealer = c.mode ? c.wantSeats + 1 : 1;
    if (c.game == gidRomme) {
      EXPECT_EQ(rommeArea().options.firstDealer, dealer);
    }
    EXPECT_EQ(playerCount, c.wantSeats);
    EXPECT_EQ(cg.seatCount, c.wantSeats);
    if (c.game == gidWar) {
      EXPECT_EQ(warArea().jokerWars, c.mode ? 0 : 1);
    }
    if (c.game == gidBlackjack && c.mode) {
      const TBlackjackState& a = blackjackArea();
      EXPECT_EQ(a.roundLimit, 200);
      EXPECT_EQ(a.startMoney, 200);
      EXPECT_EQ(a.minBet, 4);
      EXPECT_EQ(a.maxBet, 20);
      EXPECT_EQ(a.dealerHitsSoft17, 1);
      EXPECT_EQ(a.doubleAllowed, 1);
      EXPECT_EQ(a.deckCount, 2);
    } else if (c.game == gidBlackjack) {
      EXPECT_EQ(blackjackArea().startMoney, 800);
    }
  }
  tutSeatCount = 0;
  cg.gs = TGameState{};
  cg.gameId = gidNone;
  playerCount = 0;
}

}  // namespace

namespace {

// What each kind of step does as the runner enters it (or, for an action, in the tick that
// performs it): one script per case, its second step the one under test.
TEST_F(TutorialRunnerTest, EachKindDoesWhatItsStepSays) {
  struct Case {
    const char* name;
    TGameId game;
    const char* script;
    void (*prepare)();
    void (*act)();
    void (*check)();
  } cases[] = {
      {"3, sub-command 4: a new poker hand the user sits out", gidPoker, "6##34##6##",
       [] { pokerArea().seats[1].state = 1; }, tutContinue,
       [] { EXPECT_EQ(pokerArea().seats[1].state, 0); }},
      {"4: the box ends the keyboard focus", testGame, "6##4#Eine Box#6##", [] { vtl.focusShown = true; },
       tutContinue, [] { EXPECT_FALSE(vtl.focusShown); }},
      {"7 without parameter: the seats' anchors fade in from now", testGame, "6##7#3#6##",
       [] {
         playerCount = 3;
         for (int i = 1; i <= 4; i++) elementOf(dlgIPanel, elActionButtons[i]).showAnim.start = 7;
         advanceFakeTick(500);
       },
       tutContinue,
       [] {
         for (int i = 1; i <= 3; i++)
           EXPECT_EQ(elementOf(dlgIPanel, elActionButtons[i]).showAnim.start, int32_t(getTickCount())) << i;
         EXPECT_EQ(elementOf(dlgIPanel, elActionButtons[4]).showAnim.start, 7) << "no seat of its own";
       }},
      {"9, position: the runner's step stays, poker's terms follow the box", testGame, "6##91#pos#6##6##",
       [] {
         // The position was saved at another step with German terms; the box asks for English.
         cg.gs.tutorialStep = 40;
         pokerArea().germanTerms = 1;
         ASSERT_FALSE(cg.saveGame(programPath("\\data\\help\\pos"), "pos", true));
         cg.gs.tutorialStep = 0;
         ASSERT_NE(elPokerTermsCheck, 0);
         setElementChecked(dlgGameOptions[gidPoker], elPokerTermsCheck, 1);
       },
       tutContinue,
       [] {
         EXPECT_EQ(tutCurrentStep, 2) << "the step after the position";
         EXPECT_EQ(cg.gs.tutorialMode, 1);
         EXPECT_EQ(pokerArea().germanTerms, 0);
       }},
      {"9 without a position: seat 2's chips", testGame, "6##91##6##",
       [] {
         resetChipStack(2, true);
         addChipsToStack(2, 0, 10);
         addChipsToStack(2, 2, 4);
       },
       tutContinue,
       [] {
         EXPECT_EQ(chipStacks[2].rows[2].count, 0);
         EXPECT_EQ(chipStacks[2].rows[1].count, 3);
         EXPECT_EQ(chipStacks[2].rows[0].count, 7);
         resetChipStack(2, true);
       }},
      {"5: an action the game takes up at once moves on in the same tick", testGame, "5#b1#6##",
       [] {
         static TGameCallbacks stepsAtOnce;
         stepsAtOnce.aiObserve = [](int, int32_t, int32_t) { cg.gs.step++; };
         registerGameCallbacks(testGame, &stepsAtOnce);
         cg.gs.awaitingAction = 2;
       },
       [] { EXPECT_FALSE(tutRunnerTick()); },
       [] { EXPECT_EQ(tutCurrentStep, 1); }},
      {"5, k: a card click names no seat; Old Maid draws it from the neighbour", gidOldMaid, "5#k02#6##",
       [] {
         playerCount = 3;
         sp[2].count = 2;
         sp[3].count = 3;
         cg.gs.bl.decisionKind = 122;
         cg.gs.awaitingAction = 2;
       },
       [] { tutRunnerTick(); },
       [] {
         EXPECT_EQ(cg.gs.awaitingAction, 0) << "the draw was taken";
         EXPECT_EQ(cg.gs.getBlender.kind, 0);
         EXPECT_EQ(cg.gs.getBlender.res_i, 0);
         EXPECT_EQ(cg.gs.getBlender.res_ii, 2);
         sp[2].count = 0;
         sp[3].count = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempProgramFolder folder;
    std::filesystem::create_directories(folder.root() + "/data/help");
    cg.gs = TGameState{};
    cg.gameId = c.game;
    cg.gs.tutorialMode = 1;
    cg.gs.akspieler = 1;
    load(c.script);
    setTutRunState(TTutRunState{});
    c.prepare();
    if (HasFatalFailure()) return;
    c.act();
    c.check();
    playerCount = 0;
  }
}

// The chapter dialog hides every chapter without a title, also one in the middle, and offers
// the chapters before the first missing one.
TEST_F(TutorialRunnerTest, AChapterMissingInTheMiddleHidesItsButton) {
  TempProgramFolder folder;
  std::filesystem::create_directories(folder.root() + "/data/help");
  cg.gameId = testGame;
  folder.write("\\data\\help\\" + std::string(gameKeys[testGame]) + "t.txt",
               "0##2#I. Eins#6##2#III. Drei#6##2#IV. Vier#6##");
  tutOpenChapterDialog();
  ASSERT_TRUE(dialogOf(dlgTutorial).open);
  EXPECT_EQ(tutChapterCount, 1);
  const bool shownWanted[] = {true, false, true, true, false};
  for (int i = 1; i <= 5; i++)
    EXPECT_EQ(isElementVisible(dlgTutorial, elTutorialChapterButtons[i]), shownWanted[i - 1]) << "button " << i;
  EXPECT_EQ(getElementText(dlgTutorial, elTutorialChapterButtons[3]), "III. Drei");
}

TEST_F(TutorialRunnerTest, OpeningTheChaptersEndsTheKeyboardFocus) {
  TempProgramFolder folder;
  std::filesystem::create_directories(folder.root() + "/data/help");
  cg.gameId = testGame;
  folder.write("\\data\\help\\" + std::string(gameKeys[testGame]) + "t.txt", "0##2#I. Eins#6##");
  vtl.focusShown = true;
  tutOpenChapterDialog();
  ASSERT_TRUE(dialogOf(dlgTutorial).open);
  EXPECT_FALSE(vtl.focusShown);
}

}  // namespace
