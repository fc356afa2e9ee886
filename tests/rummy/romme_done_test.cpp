// Rommé's "Fertig" as the step reads it: one raised card is the discard; several raised cards
// that form no meld bring the user back to laying out with the cards still raised; no card, the
// card just taken from the pile alone, or a computer seat go on to the discard decision.
#include "games/rummy/romme_step.h"
#include "table/stack_sync.h"
#include "tests/rummy/romme_fixture.h"

namespace {

using RommeDoneTest = RommeTest;

TEST_F(RommeDoneTest, FertigWithRaisedCardsGoesWhereTheSelectionSays) {
  struct Case {
    const char* what;
    std::initializer_list<int> raised;  // hand positions of "c2 h9 sK d5 c7"
    int takenAt;                        // the card taken from the pile, 0 none
    uint8_t seatKind;
    int step;    // where the step goes: 2 laying out again, 5 the discard decision, 6 the discard
    bool stayRaised;
  } cases[] = {
      {"one card", {2}, 0, seatKindUser, 6, false},
      {"three cards that form no meld", {1, 2, 3}, 0, seatKindUser, 2, true},
      {"two cards", {4, 5}, 0, seatKindUser, 2, true},
      {"two cards, the taken one first", {1, 3}, 1, seatKindUser, 5, false},
      {"two cards, the taken one second", {1, 3}, 3, seatKindUser, 2, true},
      {"the taken card alone", {3}, 3, seatKindUser, 5, false},
      {"no card", {}, 0, seatKindUser, 5, false},
      {"a computer seat's three cards", {1, 2, 3}, 0, seatKindComputer, 5, false},
  };
  for (const Case& c : cases) {
    SetUp();
    giveHand(1, "c2 h9 sK d5 c7");
    cg.seatRecords[1].kind = c.seatKind;
    if (c.takenAt != 0) {
      rommeArea().takenDiscard = sp[1].hand.k[c.takenAt];
      rommeArea().takenDiscard.hi = int16_t(c.takenAt);
    }
    THand sel{};
    for (int p : c.raised) handaddk(sel, TCard{sp[1].hand.k[p].t, sp[1].hand.k[p].f, int16_t(p)});
    cg.gs.bl.selhand = sel;
    cg.gs.phase = 4;
    cg.gs.step = 3;
    cg.gs.getBlender = TGetBlender{0, rommeAnswerDone, 2};
    rommeGameStep(cg.gs);
    EXPECT_EQ(cg.gs.step, c.step) << c.what;
    for (int p : c.raised) {
      const TCardSlot& s = sp[1].slots[p];
      const bool raised = s.moving && s.animType == 1 && s.liftState != 1;
      EXPECT_EQ(raised, c.stayRaised) << c.what << ", position " << p;
    }
    TearDown();
  }
}

}  // namespace
