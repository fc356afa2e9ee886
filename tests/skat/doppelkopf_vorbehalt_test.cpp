// Doppelkopf before the first card, answered by the test for every seat: Gesund and
// Vorbehalt, solo and Hochzeit, the solo type and who leads, the announcements before the
// first card; answers that were not offered are refused and the decision stays open.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "games/skat/doppelkopf_announce.h"
#include "games/skat/doppelkopf_party.h"
#include "games/skat/doppelkopf_registration.h"
#include "games/skat/doppelkopf_vorbehalt.h"
#include "games/skat/skat_services.h"
#include "tests/skat/doppelkopf_fixture.h"

namespace {

// Seat 1 holds both Kreuz-Damen unless `split` gives seat 2 one of them.
const char* const hands[2][4] = {
    {"cQ cQ sQ sQ hA hA h10 h10 c9 c9 s9 s9", "hQ hQ dQ dQ cA cA sA sA c10 c10 s10 s10",
     "cJ cJ sJ sJ hJ hJ dJ dJ cK cK sK sK", "hK hK dK dK dA dA d10 d10 d9 d9 h9 h9"},
    {"cQ hQ sQ sQ hA hA h10 h10 c9 c9 s9 s9", "cQ hQ dQ dQ cA cA sA sA c10 c10 s10 s10",
     "cJ cJ sJ sJ hJ hJ dJ dJ cK cK sK sK", "hK hK dK dK dA dA d10 d10 d9 d9 h9 h9"},
};

// Plays the phases before the first card without the core's own stepping: deal() sets up known
// hands, run() calls the step function of the current phase and answers its questions from a
// script. Answers go through cg.submitAction, so the registered doppelkopfCheckAction decides
// whether they are taken.
class DoppelkopfVorbehaltTest : public DoppelkopfFixture {
 protected:
  // The check function is entered in the table before the table is registered, and the base
  // fixture is set up first.
  void SetUp() override {
    DoppelkopfFixture::SetUp();
    callbacks.checkAction = doppelkopfCheckAction;
    registerGameCallbacks(gidDoppelkopf, &callbacks);
    doppelkopfInstallAreaQueries(gameAreas);
  }
  // The registered table is a member of this fixture, so it must be withdrawn before the object
  // dies or the core would keep a dangling pointer.
  void TearDown() override {
    registerGameCallbacks(gidDoppelkopf, nullptr);
    resetGameAreaQueries();
    DoppelkopfFixture::TearDown();
  }

  // A game dealt by seat 4, about to ask for the Vorbehalt.
  void deal(bool split) {
    // The hands are laid after freshGame so that they belong to the new game. Seat 4 is both
    // dealer and acting seat, which makes seat 1 the first to be asked.
    freshGame();
    for (int s = 1; s <= 4; s++) setHand(s, hands[split ? 1 : 0][s - 1]);
    cg.gs.dealer = cg.gs.akspieler = 4;
    cg.gs.phase = doppelkopfPhaseVorbehalt;
    cg.gs.step = 0;
    cg.gs.awaitingAction = 0;
  }

  // Answers: by decision kind, each seat's answers in turn (the last one repeats); a seat
  // without answers for a kind gives the first option.
  using Script = std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>;

  // Runs the phases until trick play; false when a decision stays open (an answer refused).
  bool run(const Script& script) {
    // Counts the answers already given per decision kind and seat, so that a seat asked repeatedly
    // moves along its own list.
    std::map<std::pair<int32_t, int32_t>, size_t> used;
    asked.clear();
    // The bound ends a run whose phases stop making progress; it then counts as failed like a
    // refused answer.
    for (int tick = 0; tick < 500; tick++) {
      if (cg.gs.phase == doppelkopfPhaseTricks) return true;
      if (cg.gs.awaitingAction == 2) {
        const int32_t kind = cg.gs.bl.decisionKind, seat = cg.gs.akspieler;
        asked.push_back(std::to_string(kind) + ":" + std::to_string(seat));
        // Option values count from 1, so this is the first option offered.
        int32_t value = cg.gs.bl.optionValues[1];
        auto k = script.find(kind);
        if (k != script.end() && k->second.count(seat)) {
          const std::vector<int32_t>& answers = k->second.at(seat);
          size_t& n = used[{kind, seat}];
          // With {announce, none} the first question gets 89, the second 0 and further ones 0
          // again. A scripted list must hold at least one answer, because the index is capped at
          // size - 1.
          value = answers[std::min(n, answers.size() - 1)];
          n++;
        }
        cg.submitAction(2, 0, value);
        // An accepted answer clears awaitingAction at once. If it is still 2 the answer was
        // refused, and the open decision is left in place for the caller to inspect.
        if (cg.gs.awaitingAction == 2) return false;
        continue;
      }
      switch (cg.gs.phase) {
        case doppelkopfPhaseVorbehalt: doppelkopfStepVorbehalt(); break;
        case doppelkopfPhaseSolo: doppelkopfStepSolo(); break;
        case doppelkopfPhaseAnnouncements: doppelkopfStepAnnouncements(); break;
        default: return false;
      }
    }
    return false;
  }

  // One letter per seat as view 0 shows it; the soloist of a silent wedding and a seat on its own
  // would both come out as x.
  static std::string publicView() {
    std::string out;
    for (int s = 1; s <= 4; s++) {
      const int32_t p = doppelkopfPartyOf(s, 0);
      out += p == partyRe ? 'R' : p == partyKontra ? 'K' : p == partyUndecided ? '?' : 'x';
    }
    return out;
  }

  std::vector<std::string> asked;  // "kind:seat" of every question
  TGameCallbacks callbacks{};
};

// These are answer values, not decision kinds, although 66, 84 and 89 occur as both: answering
// vorbehalt (84) to decision 66 leads to decision 84.
constexpr int32_t gesund = 66, vorbehalt = 84, solo = 86, hochzeit = 87, announce = 89, none = 0;

TEST_F(DoppelkopfVorbehaltTest, AllHealthyPlayANormalGame) {
  deal(false);
  // All four seats decline explicitly, because a seat without a script would take the first option
  // of decision 89.
  ASSERT_TRUE(run({{89, {{1, {none}}, {2, {none}}, {3, {none}}, {4, {none}}}}}));
  EXPECT_EQ(area.doppelkopfSoloType, doppelkopfNormalGame);
  EXPECT_EQ(area.hochzeitSeat, 0);
  EXPECT_EQ(cg.gs.akspieler, 1);
  EXPECT_EQ(cg.gs.subStep, 1);
  EXPECT_EQ(skatLastSaid(1), "Keine Ansage");
  // Pins the order of the questions: the whole table is asked for Gesund or Vorbehalt before the
  // first announcement question, both rounds starting left of dealer 4.
  std::vector<std::string> expected{"66:1", "66:2", "66:3", "66:4", "89:1", "89:2", "89:3", "89:4"};
  EXPECT_EQ(asked, expected);
}

TEST_F(DoppelkopfVorbehaltTest, HochzeitOfTheSeatWithBothKreuzDamen) {
  deal(false);
  // Seats 2 to 4 have no script and take the first option of decision 66, which leaves seat 1
  // alone with its Vorbehalt.
  ASSERT_TRUE(run({{66, {{1, {vorbehalt}}}}, {84, {{1, {hochzeit}}}}}));
  EXPECT_EQ(area.hochzeitSeat, 1);
  EXPECT_EQ(area.doppelkopfSoloist, 1);
  EXPECT_EQ(area.doppelkopfSoloType, doppelkopfNormalGame);
  EXPECT_EQ(publicView(), "R???");
  EXPECT_EQ(skatLastSaid(1), "Hochzeit mit 1. fremden Stich");
  EXPECT_EQ(cg.gs.phase, doppelkopfPhaseTricks) << "nobody announces while the Hochzeit is open";
  EXPECT_EQ(cg.gs.akspieler, 1);
}

TEST_F(DoppelkopfVorbehaltTest, TheLaterOfTwoSoloWishesPlays) {
  // The dealer is seat 4 and the soloist seat 3. The normal lead falls to seat 1, the soloist's
  // lead to 3, and the lead of another seat to 4, the one after the soloist.
  const struct { int32_t lead; int32_t leader; } cases[] = {
      {doppelkopfLeadNormal, 1}, {doppelkopfLeadSoloist, 3}, {doppelkopfLeadNotSoloist, 4}};
  for (const auto& c : cases) {
    deal(false);
    area.options.soloLead = c.lead;
    // The script has no answers for decision 89, so the announcement options are zeroed for this
    // game.
    for (uint8_t& a : area.options.announcements) a = 0;
    ASSERT_TRUE(run({{66, {{2, {vorbehalt}}, {3, {vorbehalt}}}},
                     {84, {{2, {solo}}, {3, {solo}}}},
                     {88, {{3, {doppelkopfBubenSolo}}}}}));
    EXPECT_EQ(area.doppelkopfSoloType, doppelkopfBubenSolo);
    EXPECT_EQ(area.doppelkopfSoloist, 3);
    EXPECT_EQ(publicView(), "KKRK");
    EXPECT_EQ(skatLastSaid(3), "Bubensolo");
    // The trump checks show that the chosen type is already in force: in a Buben solo a Jack is
    // trump and a Queen is not.
    EXPECT_TRUE(doppelkopfIsTrump(card("dJ")));
    EXPECT_FALSE(doppelkopfIsTrump(card("cQ")));
    EXPECT_EQ(cg.gs.akspieler, c.leader) << "lead " << c.lead;
  }
}

TEST_F(DoppelkopfVorbehaltTest, SilentWeddingWhenTheHolderSaysGesund) {
  deal(false);
  // Seat 1 holds both Kreuz-Damen but has no script for decision 66, so it takes the first option
  // and keeps its wedding silent. Its own view knows it as Re while the public view shows nothing.
  ASSERT_TRUE(run({{89, {{1, {none}}, {2, {none}}, {3, {none}}, {4, {none}}}}}));
  EXPECT_EQ(area.hochzeitSeat, 0);
  EXPECT_EQ(doppelkopfPartyOf(1, 1), partyRe) << "the holder knows";
  EXPECT_EQ(publicView(), "????");
}

TEST_F(DoppelkopfVorbehaltTest, AnnouncementsGoRoundFromTheLeaderWhoLeadsAfterwards) {
  deal(true);
  // Seat 1 announces up to Schwarz; seat 2 is Re too and has nothing left to say.
  ASSERT_TRUE(run({{89, {{1, {announce, announce, announce, announce, announce}}}}}));
  // Five announcements take Re from 0 to 5. The expected list below ends with seat 1's fifth
  // question, so no other seat is asked once that level is reached.
  EXPECT_EQ(doppelkopfGameWide().doppelkopfReLevel, 5);
  EXPECT_EQ(skatLastSaid(1), "Schwarz");
  EXPECT_EQ(cg.gs.akspieler, 1) << "the leader leads, not the seat asked last";
  std::vector<std::string> expected{"66:1", "66:2", "66:3", "66:4", "89:1", "89:1", "89:1", "89:1", "89:1"};
  EXPECT_EQ(asked, expected);
}

TEST_F(DoppelkopfVorbehaltTest, KontraBeforeTheFirstCard) {
  deal(false);
  // Seat 2 holds no Kreuz-Dame here, so its announcement counts for Kontra and reveals it alone.
  // The second answer, none, stops it from going a level higher.
  ASSERT_TRUE(run({{89, {{1, {none}}, {2, {announce, none}}, {3, {none}}, {4, {none}}}}}));
  EXPECT_EQ(doppelkopfGameWide().doppelkopfKontraLevel, 1);
  EXPECT_EQ(publicView(), "?K??");
  EXPECT_EQ(skatLastSaid(2), "Kontra");
  EXPECT_EQ(skatLastSaid(3), "Keine Ansage");
}

// One answer that must be refused: the decision kind and seat it is given at, and the value
// submitted.
struct RefusedCase {
  const char* what;
  int32_t kind;
  int32_t seat;
  int32_t value;
};

TEST_F(DoppelkopfVorbehaltTest, AnswersThatWereNotOfferedAreRefused) {
  const RefusedCase cases[] = {
      {"Hochzeit without both Kreuz-Damen", 84, 2, hochzeit},
      {"Buben-Damen solo not allowed", 88, 2, doppelkopfBubenDamenSolo},
      {"a solo number outside the list", 88, 2, 9},
      {"the no-announcement value 2", 89, 1, 2},
      {"an answer of another decision", 66, 1, solo},
  };
  for (const RefusedCase& c : cases) {
    deal(false);
    // The default path takes seat 2 through Vorbehalt and solo to decision 88, so a case for that
    // decision is reached without further answers.
    Script script{{66, {{2, {vorbehalt}}}}, {84, {{2, {solo}}}}};
    // Replaces or adds a single answer list. The Hochzeit case overwrites seat 2's solo at
    // decision 84, while the last case makes run() fail at its very first question.
    script[c.kind][c.seat] = {c.value};
    EXPECT_FALSE(run(script)) << c.what;
    EXPECT_EQ(cg.gs.bl.decisionKind, c.kind) << c.what;
    EXPECT_EQ(cg.gs.akspieler, c.seat) << c.what;
    EXPECT_EQ(cg.gs.awaitingAction, 2) << "the decision stays open: " << c.what;
    EXPECT_NE(traceLog().find("Doppelkopf: abgelehnt"), std::string::npos) << c.what;
  }
}

TEST_F(DoppelkopfVorbehaltTest, OnlyALegalCardIsTakenInTrickPlay) {
  deal(false);
  cg.gs.phase = doppelkopfPhaseTricks;
  cg.gs.akspieler = 2;  // "hQ hQ dQ dQ cA cA sA sA c10 c10 s10 s10"
  // Clubs are led, so seat 2 must follow with a club: slots 5, 6, 9 and 10. Slots 1 to 4 hold
  // Queens, which are trumps, 7 is a spade, and 0 and 13 lie outside the hand.
  setTrick(1, "cK");
  // The legal cards depend on the trick and the acting seat, so they are worked out after both are
  // set.
  doppelkopfLegalCards(area.legalCards);
  const struct { int32_t slot; bool taken; } cases[] = {
      {1, false}, {3, false}, {5, true}, {9, true}, {7, false}, {13, false}, {0, false},
  };
  for (const auto& c : cases) {
    // Opened anew for each slot, because a card that is taken closes the decision.
    cg.openDecisionDialog(47);
    cg.submitAction(0, 0, c.slot);
    EXPECT_EQ(cg.gs.awaitingAction == 0, c.taken) << "slot " << c.slot;
  }
  cg.openDecisionDialog(47);
  // Slot 5 was legal as a card, but with first argument 2 the same number is read as an option
  // value and refused.
  cg.submitAction(2, 0, 5);
  EXPECT_EQ(cg.gs.awaitingAction, 2) << "no announcement was offered";
}

TEST_F(DoppelkopfVorbehaltTest, TheHochzeitIsOfferedOnlyToTheSeatHoldingBoth) {
  deal(false);
  // Both seats wish for a solo and the later one gets it. The result of run() is left unchecked,
  // since the soloist is all that matters here.
  run({{66, {{1, {vorbehalt}}, {2, {vorbehalt}}}}, {84, {{1, {solo}}, {2, {solo}}}}, {88, {{2, {1}}}}});
  EXPECT_EQ(area.doppelkopfSoloist, 2);
  // Seat 2 was asked after seat 1: its panel had no Hochzeit.
  deal(false);
  // Indexed by seat number 1 to 4; entry 0 stays unused. This game is stepped by hand because
  // run() records the questions but not the options offered with them.
  bool hochzeitOffered[5] = {};
  Script script{{66, {{1, {vorbehalt}}, {2, {vorbehalt}}}}};
  for (int tick = 0; tick < 200 && cg.gs.phase == doppelkopfPhaseVorbehalt; tick++) {
    if (cg.gs.awaitingAction == 2) {
      const int32_t seat = cg.gs.akspieler;
      if (cg.gs.bl.decisionKind == 84)
        for (int i = 1; i <= cg.gs.bl.optionCount; i++)
          if (cg.gs.bl.optionValues[i] == hochzeit) hochzeitOffered[seat] = true;
      // Seats 1 and 2 both declare a Vorbehalt so that both reach decision 84; everything else
      // takes the first option.
      const int32_t value = cg.gs.bl.decisionKind == 66 && seat <= 2 ? vorbehalt : cg.gs.bl.optionValues[1];
      cg.submitAction(2, 0, value);
      continue;
    }
    doppelkopfStepVorbehalt();
  }
  EXPECT_TRUE(hochzeitOffered[1]);
  EXPECT_FALSE(hochzeitOffered[2]);
}

}  // namespace

namespace {

using DoppelkopfPreviewTest = DoppelkopfFixture;

// While the pointer rests on a solo of decision 88 the solo's trumps are in force and the
// user's hand is sorted by them; another decision's options change nothing.
TEST_F(DoppelkopfPreviewTest, HoveringASoloSortsTheHandByItsTrumps) {
  // This fixture is a plain alias without the callback setup used above, so the game has to be
  // registered here for the preview to reach it.
  registerDoppelkopfGame();
  const std::string hand = "hA cJ c9 cQ sK dQ";
  struct Case {
    int32_t kind, value;
    int32_t soloType;   // after the preview
    std::string first;  // the user's first cards then
  } cases[] = {
      {88, doppelkopfDamenSolo, doppelkopfDamenSolo, "cQ dQ"},
      {88, doppelkopfBubenSolo, doppelkopfBubenSolo, "cJ"},
      {87, doppelkopfBubenSolo, doppelkopfNormalGame, "hA cJ"},  // no solo choice: untouched
  };
  for (const Case& c : cases) {
    freshGame();
    setHand(1, hand);
    // The preview depends on the open decision, so the kind is set before the call. The same Buben
    // solo value sorts the hand under kind 88 and leaves it alone under 87.
    cg.gs.bl.decisionKind = c.kind;
    gameDecisionPreview(2, c.value);
    EXPECT_EQ(doppelkopfArea->doppelkopfSoloType, c.soloType) << c.kind << "/" << c.value;
    syncHandFromSlots(sp[1]);
    const THand expected = handOf(c.first);
    THand first{};
    // Takes as many cards from the front of the hand as the case names, so the order of the
    // remaining cards is left open.
    for (int i = 1; i <= expected.anz; i++) handaddk(first, sp[1].hand.k[i]);
    EXPECT_EQ(handText(first), c.first) << c.kind << "/" << c.value;
  }
  // The game state is global; without this the last case's kind 87 would carry over into later
  // tests.
  cg.gs.bl.decisionKind = 0;
}

}  // namespace
