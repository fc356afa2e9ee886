// Applying a Schafkopf contract: the declarer, the Laufende of each contract (its trumps
// only, the partner's cards with the declarer's), the user's hand sorted in the new order.
#include "core/card_order.h"
#include "tests/skat/schafkopf_fixture.h"

namespace {

using SchafkopfContractTest = SchafkopfFixture;

TEST_F(SchafkopfContractTest, LaufendeCountOnlyTheContractsTrumps) {
  struct Case {
    const char* what;
    TContractRecord contract;
    std::vector<std::string> hands;  // named cards per seat, the rest dealt from the sevens up
    int32_t laufende;                // of the declarer, seat 1
  } cases[] = {
      {"Solo up to the opponent's Ober", {skfSolo, 1, 0}, {"cQ sQ hQ", "dQ"}, 3},
      {"Wenz: plain Aces and Tens are no Laufende", {skfWenz, 0, 0}, {"cJ sJ hJ dJ cA c10 sA s10"}, 4},
      {"Wenz up to the opponent's Unter", {skfWenz, 0, 0}, {"cJ sJ", "hJ"}, 2},
      {"Geier: no run past the Ober", {skfGeier, 0, 0}, {"cQ sQ hQ dQ cA c10 cK"}, 4},
      {"Farbwenz with every trump", {skfFarbwenz, 4, 0}, {"cJ sJ hJ dJ dA d10 dK dQ"}, 8},
      {"Sie", {skfSie, 0, 0}, {"cQ sQ hQ dQ cJ sJ hJ dJ"}, 8},
      {"Bettel has no trumps", {skfBettel, 0, 0}, {"cQ sQ hQ dQ cJ sJ hJ dJ"}, 0},
      {"Rufspiel with the partner's Ober", {skfRufspiel, 1, 0}, {"cQ sQ", "dQ", "cA hQ"}, 3},
      {"Rufspiel: the top Ober elsewhere", {skfRufspiel, 1, 0}, {"sQ hQ", "cQ", "cA dQ"}, 0},
      {"own Ace called: counted once", {skfRufspiel, 1, 0}, {"cQ sQ cA c7", "hQ"}, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    deal(c.hands);
    apply(c.contract.type, c.contract.suit, c.contract.tout, 1);
    EXPECT_EQ(schafkopfArea->seats[1].laufende, c.laufende) << c.what;
    EXPECT_EQ(schafkopfArea->declarerSeat, 1) << c.what;
    EXPECT_EQ(schafkopfArea->soloistSeat, 1) << c.what;
  }
}

TEST_F(SchafkopfContractTest, CalledAceHolderAndTheSortedUserHand) {
  deal({"c7 s9 hA cQ dJ d10 sK c8", "", "cA"});
  apply(skfRufspiel, 1, 0, 2);
  EXPECT_EQ(schafkopfCalledAceHolder(), 3);
  EXPECT_EQ(schafkopfArea->declarerSeat, 2);
  EXPECT_EQ(handText(sp[1].hand), "cQ dJ hA c8 c7 sK s9 d10");
  for (int i = 1; i <= 8; i++) EXPECT_TRUE(cardsEqual(sp[1].slots[i].card, sp[1].hand.k[i])) << i;
}

// The contract (decision 92) or suit (91) under the pointer is previewed: it becomes the
// current contract and the user's hand is sorted by its trumps. 43 is the Rufspiel, whose
// suit is then no choice.
TEST_F(SchafkopfContractTest, HoveringAContractOrSuitSortsTheHandByItsTrumps) {
  struct Case {
    uint8_t typeBefore;
    int32_t kind, value;
    uint8_t type, suit;
    std::string first;  // the user's first cards after the preview
  } cases[] = {
      {skfNone, 92, 43, skfRufspiel, 3, "cQ dJ hA c8 c7 sK s9 d10"},
      {skfNone, 92, skfWenz, skfWenz, 0, "dJ"},
      {skfSolo, 91, 4, skfSolo, 4, "cQ dJ d10"},
      {skfRufspiel, 91, 4, skfRufspiel, 1, "c7 s9"},  // a Rufspiel's suit is not previewed
      {skfSolo, 90, 4, skfSolo, 1, "c7 s9"},         // another decision: nothing
  };
  for (const Case& c : cases) {
    SetUp();
    deal({"c7 s9 hA cQ dJ d10 sK c8"});
    schafkopfArea->contract = TContractRecord{c.typeBefore, 1, 0};
    cg.gs.bl.decisionKind = c.kind;
    schafkopfPreviewContract(2, c.value);
    const std::string at = std::to_string(c.kind) + "/" + std::to_string(c.value);
    EXPECT_EQ(schafkopfArea->contract.type, c.type) << at;
    EXPECT_EQ(schafkopfArea->contract.suit, c.suit) << at;
    syncHandFromSlots(sp[1]);
    const THand expected = handOf(c.first);
    THand first{};
    for (int i = 1; i <= expected.anz; i++) handaddk(first, sp[1].hand.k[i]);
    EXPECT_EQ(handText(first), c.first) << at;
  }
  cg.gs.bl.decisionKind = 0;
}

TEST_F(SchafkopfContractTest, KontraReText) {
  const char* texts[] = {"", "Kontra", "Re"};
  for (int level = 0; level <= 2; level++) {
    schafkopfArea->kontraLevel = level;
    EXPECT_EQ(schafkopfKontraReText(), texts[level]);
  }
}

}  // namespace
