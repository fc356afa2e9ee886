// Options of Rommé and Gin Rummy chosen in their dialogs reach the game: a new list started
// through the core reads the dialog, and the effect shows in the first hand.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/cg.h"
#include "core/seat_record.h"
#include "engine/elements.h"
#include "games/rummy/romme_ai.h"
#include "games/rummy/romme_controls.h"
#include "games/rummy/romme_registration.h"
#include "games/rummy/romme_rules.h"
#include "games/rummy/romme_state.h"
#include "games/rummy/romme_step.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "platform/random.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "shell/rummy_options_dialogs.h"
#include "table/move_queue.h"
#include "tests/engine/engine_fixture.h"
#include "tests/shell/german_dialogs.h"
#include "tests/support/cards.h"
#include "tests/support/headless_skat.h"

namespace {

class RummyOptionsPlayTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadGermanEngineDialogs(folder_);
    Tglapp::diagcreate();
    registerRommeGame();
  }
  void TearDown() override {
    setOptionsRefresh(gidRomme, nullptr);
    randomReleaseSeed();
    cg.gameId = gidNone;
    playerCount = 0;
    clearGameDialogNumbers();
    EngineTest::TearDown();
  }
  // A new list of Rommé or Gin Rummy with the dialog as the test left it; the computer player
  // answers for every seat until `until` holds.
  static bool play(bool gin, const std::function<bool()>& until) {
    randomFixSeed(5);
    randomSeed(5);
    resetHeadlessSkat(1, skatDefaultOptions);
    tableLandsAtOnce = true;
    rommeArea() = TRommeArea{};
    rommeArea().ginRummy = gin ? 1 : 0;
    cg.startGame(gidRomme, 0);
    for (int s = 1; s <= 8; s++) cg.seatRecords[s].kind = seatKindUser;
    for (int f = 0; f < 20000 && !until(); f++) {
      if (cg.gs.awaitingAction == 2 && pendingMoveCount == 0) rommeAIMove();
      headlessFrame();
      advanceFakeTick(50);
    }
    tableLandsAtOnce = false;
    return until();
  }
  static void show(TGameId g, int32_t element, const std::string& item) {
    const int32_t d = dlgGameOptions[g];
    for (int32_t i = 1; i <= elementOf(d, element).Stringscount; i++)
      if (getItem(d, element, i) == item) setTopIndex(d, element, i);
    ASSERT_EQ(getItem(d, element, getTopIndex(d, element)), item);
  }
};

TEST_F(RummyOptionsPlayTest, OklahomaGinTakesItsKnockLimitFromTheUpCard) {
  for (const uint8_t oklahoma : {1, 0}) {
    writeRummyPreset(gidGinRummy);
    setElementChecked(dlgGameOptions[gidGinRummy], elGinOklahomaCheck, oklahoma);
    ASSERT_TRUE(play(true, [] { return cg.gs.phase == 4; }));
    ASSERT_EQ(stackUsed(sp[13]), 1);
    const TCard up = sp[13].slots[1].card;
    EXPECT_EQ(rommeArea().knockLimit, oklahoma ? rommeCardValue(up) : 10) << cardText(up);
  }
}

// "Sortieren nach": each rank's cards lie together by "Kartenwert", each suit's by "Kartenfarbe"
// (a card once left behind never comes back; Jokers aside).
TEST_F(RummyOptionsPlayTest, TheSortEntryOrdersTheUsersHand) {
  for (const bool byRank : {true, false}) {
    SCOPED_TRACE(byRank ? "Kartenwert" : "Kartenfarbe");
    writeRummyPreset(gidRomme);
    show(gidRomme, elRommeSortList, byRank ? "Kartenwert" : "Kartenfarbe");
    ASSERT_TRUE(play(false, [] { return cg.gs.phase == 4 && pendingMoveCount == 0; }));
    const TSpieler& user = sp[1];
    ASSERT_GT(stackUsed(user), 10);
    std::set<int16_t> left;
    int16_t last = 0;
    for (int32_t i = 1; i <= stackUsed(user); i++) {
      const TCard& c = user.slots[i].card;
      if (c.t == 14) continue;
      const int16_t key = byRank ? c.t : c.f;
      if (last != 0 && key != last) left.insert(last);
      EXPECT_EQ(left.count(key), 0u) << "card " << i << " comes back to " << key;
      last = key;
    }
  }
}

// "1. Satz ab": a raised 30-point run goes down with "0 Punkte" but not with "40 Punkte", whose
// minimum the text line names.
TEST_F(RummyOptionsPlayTest, TheFirstMeldMinimumDecidesWhetherA30PointMeldGoesDown) {
  for (const bool forty : {true, false}) {
    SCOPED_TRACE(forty ? "40 Punkte" : "0 Punkte");
    writeRummyPreset(gidRomme);
    show(gidRomme, elRommeFirstMeldList, forty ? "40 Punkte" : "0 Punkte");
    ASSERT_TRUE(play(false, [] {
      return cg.gs.akspieler == 1 && cg.gs.awaitingAction == 2 && cg.gs.bl.decisionKind == rommeDecisionMeld;
    }));
    TSpieler& user = sp[1];
    const THand hand = handOf("cJ cQ cK h2 h9");
    user.count = 0;
    for (int32_t i = 1; i <= hand.anz; i++) user.slots[++user.count].card = hand.k[i];
    syncHandFromSlots(user);
    for (int32_t i = 1; i <= 3; i++) setCardLift(user.slots[i], 0, 1, i);
    rommeUpdateHumanControls();
    const TRommeControls& k = rommeControls();
    EXPECT_EQ(k.optionEnabled(rommeAnswerMeld), !forty);
    if (forty) {
      EXPECT_NE(k.text.find("40"), std::string::npos) << k.text;
    }
  }
}

}  // namespace
