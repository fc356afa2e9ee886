// Doppelkopf's step through the core: the deal, the dealer of a list, an announcement made
// instead of a card, and the name plates and announcement marks the table display chooses.
#include <algorithm>
#include <set>
#include <utility>

#include "core/game_start.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "games/skat/doppelkopf_announce.h"
#include "games/skat/doppelkopf_callbacks.h"
#include "games/skat/doppelkopf_game_step.h"
#include "games/skat/doppelkopf_vorbehalt.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "tests/skat/doppelkopf_play_fixture.h"

// Drives games through the core with runUntil and an answerer that replies to open decisions,
// stopping once a condition on the shared game state holds. The tests then compare seat stacks,
// dealer, acting seat and announcement levels with fixed expectations. Others skip the run: they
// write parties, levels or guesses straight into the global Doppelkopf areas, call the refresh or
// statistics function and read back the plate, panel marks or text it produced.
class DoppelkopfStepTest : public DoppelkopfPlayFixture {};

TEST_F(DoppelkopfStepTest, EachSeatGetsTwelveCardsDealtAtOnceOrInPackets) {
  for (int32_t dealMode : {1, 2}) {
    SCOPED_TRACE(dealMode);
    resetTableAndCore();
    setHeadlessDisplay(dealMode);
    start(true, doppelkopfDefaultOptions);
    TDoppelkopfAnswerer answerer;
    int dealSteps = 0;
    ASSERT_TRUE(runUntil(answerer, [&] {
      // Counted inside the stop condition, which is tested again as the game advances, so the
      // number grows with the steps spent dealing.
      if (cg.gs.phase == doppelkopfPhaseDeal) dealSteps++;
      return cg.gs.phase == doppelkopfPhaseVorbehalt && cg.gs.awaitingAction == 2;
    }));
    // Stack 11 is empty after the deal and 4 seats with 12 cards make 48, so no card was left
    // behind.
    EXPECT_EQ(sp[11].count, 0);
    THand all{};
    for (int s = 1; s <= 4; s++) {
      EXPECT_EQ(sp[s].count, 12) << "seat " << s;
      // The hand is read from the seat's slots first, since the sum below uses sp[s].hand and not
      // the slot count.
      syncHandFromSlots(sp[s]);
      appendHand(all, sp[s].hand);
    }
    EXPECT_EQ(handUsed(all), 48);
    EXPECT_EQ(cg.gs.bl.decisionKind, 66);
    EXPECT_EQ(cg.gs.akspieler, doppelkopfSeatAfter(cg.gs.dealer, 1)) << "the dealer's left is asked first";
    if (dealMode == 2) {
      // 48 cards in packets of three are 16 packets, hence at least 16 steps in mode 2.
      EXPECT_GE(dealSteps, 16) << "one packet of three per step";
    }
  }
}

TEST_F(DoppelkopfStepTest, TheDealerOfANewListAndOfTheGamesAfter) {
  // Choices 2, 4 and 5 start the list with dealer 1, 3 and 4, one less than the choice. Later
  // games move on by one seat and wrap after 4, so choice 4 gives 3, 4, 1.
  const struct { int32_t choice; int32_t dealers[3]; } cases[] = {
      {2, {1, 2, 3}}, {4, {3, 4, 1}}, {5, {4, 1, 2}}};
  for (const auto& c : cases) {
    TDoppelkopfOptions o = doppelkopfDefaultOptions;
    o.dealerChoice = c.choice;
    for (int g = 0; g < 3; g++) {
      // A new list is started for the first game alone; the next two continue it, otherwise the
      // dealer would not advance.
      start(g == 0, o);
      EXPECT_EQ(cg.gs.dealer, c.dealers[g]) << "choice " << c.choice << " game " << g;
      EXPECT_EQ(cg.gs.akspieler, c.dealers[g]);
    }
  }
}

TEST_F(DoppelkopfStepTest, AnAnnouncementDuringPlayAsksTheSameSeatForItsCardAgain) {
  TDoppelkopfAnswerer answerer;
  // The answerer's early announcements are switched off so that levels remain to be announced when
  // the trick play is reached.
  answerer.vorbehalt = 0;
  answerer.announceEarly = 0;
  start(true, doppelkopfDefaultOptions);
  ASSERT_TRUE(runUntil(answerer, [] {
    // Waits for the second position of a trick with at least one announcement on offer, so a card
    // question and an option are open together.
    return cg.gs.phase == doppelkopfPhaseTricks && cg.gs.awaitingAction == 2 && cg.gs.bl.decisionKind == 47 &&
           cg.gs.bl.showOptions && cg.gs.bl.optionCount >= 1 && doppelkopfGameArea().trickPosition == 2;
  }));
  const int32_t seat = cg.gs.akspieler;
  // Side, level and card count are taken before the action, because the checks below compare with
  // them. The level is expected to rise by exactly one from wherever it stood.
  const bool kontra = doppelkopfIsKontraSide(seat);
  const int32_t level = doppelkopfAnnouncementLevel(kontra);
  const int32_t cards = sp[seat].count;
  // First argument 2 submits an option value instead of a card slot; the options count from 1.
  cg.submitAction(2, 0, cg.gs.bl.optionValues[1]);
  ASSERT_TRUE(runUntil(answerer, [] { return cg.gs.awaitingAction == 2; }));
  EXPECT_EQ(cg.gs.akspieler, seat);
  EXPECT_EQ(cg.gs.bl.decisionKind, 47);
  EXPECT_EQ(sp[seat].count, cards) << "no card was played";
  EXPECT_EQ(doppelkopfAnnouncementLevel(kontra), level + 1);
  EXPECT_EQ(doppelkopfAnnouncementMarkers(kontra), level + 1);
}

TEST_F(DoppelkopfStepTest, ThePlateFollowsTheUsersViewOfTheParties) {
  // In a normal game the party picks the plate. In a solo, Re gets the solo base plus the type
  // number, such as doppelkopfPlateSolo + doppelkopfHerzSolo, while Kontra and a silent solo get
  // none. An undecided party stays plain even under a Karo solo.
  const struct { int32_t type; int32_t party; int32_t plate; } cases[] = {
      {doppelkopfNormalGame, partyUndecided, doppelkopfPlatePlain},
      {doppelkopfNormalGame, partyRe, doppelkopfPlateRe},
      {doppelkopfNormalGame, partyKontra, doppelkopfPlateKontra},
      {doppelkopfNormalGame, partySilentSolo, doppelkopfPlateNone},
      {doppelkopfHerzSolo, partyRe, int32_t{doppelkopfPlateSolo} + doppelkopfHerzSolo},
      {doppelkopfFleischlos, partyRe, int32_t{doppelkopfPlateSolo} + doppelkopfFleischlos},
      {doppelkopfDamenSolo, partyKontra, doppelkopfPlateNone},
      {doppelkopfKaroSolo, partySilentSolo, doppelkopfPlateNone},
      {doppelkopfKaroSolo, partyUndecided, doppelkopfPlatePlain},
  };
  for (const auto& c : cases) {
    freshGame();
    setType(c.type, 2);
    area.views[1].party[2] = c.party;
    area.views[0].party[2] = partyKontra;  // only the user's view counts
    doppelkopfRefreshPlayers();
    EXPECT_EQ(doppelkopfSeatPlate(2), c.plate) << "type " << c.type << " party " << c.party;
  }
}

// Each announced level shows a mark of its own on the table panel: Kontra's on the column of
// suit icons, Re's on the column beside it, every mark at a place no other mark takes.
TEST_F(DoppelkopfStepTest, EachAnnouncedLevelShowsAMarkOfItsOwn) {
  // The engine model is emptied before the dialogs are created, so the element numbers scanned
  // below belong to this test's dialogs.
  resetEngineModel();
  createMessageDialogs();
  createEngineDialogs();
  Tglapp::diagcreate();
  cg.gameId = gidDoppelkopf;
  layoutSeats();
  // The cases run on the same dialogs without a reset. Going from {5, 5} to {1, 4} and then {0, 0}
  // therefore also checks that a refresh hides marks shown before.
  const struct { int32_t re, kontra; } cases[] = {{5, 0}, {0, 5}, {3, 2}, {5, 5}, {1, 4}, {0, 0}};
  for (const auto& c : cases) {
    doppelkopfGameWide().doppelkopfReLevel = c.re;
    doppelkopfGameWide().doppelkopfKontraLevel = c.kontra;
    doppelkopfRefreshPlayers();
    int shownAt[2] = {0, 0};  // marks at x 20 (Kontra) and x 80 (Re)
    std::set<std::pair<int, int>> places;
    for (int32_t e = 1; e <= dialogOf(dlgIPanel).count; e++) {
      const TVTLElement& el = elementOf(dlgIPanel, e);
      const bool icon = std::count(elSuitIcons.begin(), elSuitIcons.end(), e) + std::count(elRoundIcons.begin(), elRoundIcons.end(), e) +
                            std::count(elContractIcons.begin(), elContractIcons.end(), e) > 0;
      if (!icon || !el.visible) continue;
      EXPECT_EQ(el.width, 50) << "element " << e;
      // The insert fails when a visible mark already sits at the same x and y, which exposes two
      // levels drawn over each other.
      EXPECT_TRUE(places.insert({el.savedX, el.y}).second) << "element " << e << " lies on another mark";
      if (el.savedX == 20) shownAt[0]++;
      if (el.savedX == 80) shownAt[1]++;
    }
    EXPECT_EQ(shownAt[0], c.kontra) << "Re " << c.re << ", Kontra " << c.kontra;
    EXPECT_EQ(shownAt[1], c.re) << "Re " << c.re << ", Kontra " << c.kontra;
    // Catches a mark in a wrong column: it would add a place without raising either count. For {3,
    // 2} the panel needs 2 marks at x 20, 3 at x 80 and 5 places.
    EXPECT_EQ(int(places.size()), c.re + c.kontra) << "Re " << c.re << ", Kontra " << c.kontra;
  }
  clearGameDialogNumbers();
  resetEngineModel();
}

TEST_F(DoppelkopfStepTest, PartyGuessesAreCountedUndecidedRightOrWrong) {
  setHand(2, "cQ hA");
  setHand(3, "dA hA");
  // With every party decided as Kontra no guess is counted, so the three entries opened below are
  // the whole sample.
  for (int v = 1; v <= 4; v++)
    for (int s = 1; s <= 4; s++) area.views[v].party[s] = partyKontra;
  // View 1 guesses seat 2 (a Kreuz-Dame holder) right, view 4 guesses seat 3 wrong, view 2
  // has no guess for seat 3.
  area.views[1].party[2] = partyUndecided, area.views[1].partyGuess[2] = partyRe;
  area.views[4].party[3] = partyUndecided, area.views[4].partyGuess[3] = partyRe;
  area.views[2].party[3] = partyUndecided, area.views[2].partyGuess[3] = partyUndecided;
  doppelkopfShowPartyGuessStats();
  EXPECT_EQ(doppelkopfPartyGuessText(), "Unknown: 33.33% (1)\nRichtig: 33.33% (1)\nFalsch: 33.33% (1)");
  // Deciding these two entries leaves view 1's right guess as the one new count. The totals go
  // from 1, 1, 1 to 1, 2, 1, and one of four is 25.00%.
  area.views[4].party[3] = partyKontra;
  area.views[2].party[3] = partyKontra;
  doppelkopfShowPartyGuessStats();
  EXPECT_EQ(doppelkopfPartyGuessText(), "Unknown: 25.00% (1)\nRichtig: 50.00% (2)\nFalsch: 25.00% (1)")
      << "the totals run on over the list";
}
