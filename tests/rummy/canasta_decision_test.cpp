// Canasta's answers to the core's questions: when decision 82 offers "done", the pile and
// the turn's counters, and the open hands at the end of a hand.
#include "core/game_areas.h"
#include "games/rummy/canasta_registration.h"
#include "games/rummy/canasta_state.h"
#include "tests/rummy/canasta_fixture.h"
#include "tests/rummy/program_texts.h"
#include "tests/rummy/sentence_shape.h"

namespace {

using CanastaDecisionTest = CanastaTest;

// Looks for value 37 among the options of the open decision. Options count from 1, and the limit
// of 8 keeps the search bounded should optionCount be larger.
bool offersDone() {
  const TDecisionBlock& b = cg.gs.bl;
  for (int n = 1; n <= b.optionCount && n <= 8; n++)
    if (b.optionValues[n] == 37) return true;
  return false;
}

// Three rules can each withhold "done": a last card without a canasta, a pile card still to be
// laid, and a first meld begun but short of its minimum. With 40 of 50 points the turn cannot end,
// with 50 of 50 it can. Once the first meld was made in an earlier turn, the minimum no longer
// counts, so 10 of 50 is enough.
TEST_F(CanastaDecisionTest, DoneIsOfferedOnlyWhenTheTurnMayEnd) {
  struct Case {
    const char* what;
    const char* hand;
    bool canasta, pileCardPending, firstMeldMade, meldedThisTurn;
    int turnPoints, minimum;
    bool done;
    // Only the two rows about a taken pile give this last value; the others draw from the stock.
    int drawnFrom = 11;
  } cases[] = {
      {"cards left", "c7 c8 c9", false, false, true, false, 0, 0, true},
      {"one card, no canasta", "c7", false, false, true, false, 0, 0, false},
      {"one card and a canasta", "c7", true, false, true, false, 0, 0, true},
      {"no card and a canasta", "", true, false, true, false, 0, 0, true},
      {"pile card to lay", "c7 c8 c9", false, true, true, false, 0, 0, false},
      {"first meld short", "c7 c8 c9", false, false, false, true, 40, 50, false},
      {"first meld reached", "c7 c8 c9", false, false, false, true, 50, 50, true},
      {"first meld not begun", "c7 c8 c9", false, false, false, false, 0, 50, true},
      {"first meld short, pile taken", "c7 c8 c9", false, false, false, true, 40, 50, false, 13},
      {"first meld reached, pile taken", "c7 c8 c9", false, false, false, true, 50, 50, true, 13},
      {"first meld made in an earlier turn", "c7 c8 c9", false, false, true, true, 10, 50, true},
  };
  for (const Case& c : cases) {
    // Both the meld table and the count of stack 12 are reset, because layMeld appends after the
    // last used slot and a canasta from an earlier case would otherwise stay on the table.
    k12.clear();
    sp[12].count = 0;
    if (c.canasta) layMeld(1, "cA hA sA dA cA hA sA");
    giveHand(1, c.hand);
    TCanastaArea& can = canastaArea();
    can.kartenzwang = c.pileCardPending ? card("hK") : noCard();
    can.firstMeldMade[1] = c.firstMeldMade;
    can.meldedThisTurn[1] = c.meldedThisTurn;
    can.turnPoints = c.turnPoints;
    can.meldMinimum = c.minimum;
    can.drawnFrom = c.drawnFrom;
    resetGameAreaQueries();
    // An empty block makes sure that an option found by offersDone was put there for this case.
    cg.gs.bl = TDecisionBlock{};
    cg.buildDecisionDialog(82);
    EXPECT_EQ(offersDone(), c.done) << c.what;
  }
}

// Every note of decision 82 with the values it carries: the points toward each first-meld
// minimum of the list totals, the pile's card still to lay, both, and none. The note says why
// "done" is withheld: while it is offered (nothing laid yet, or the minimum reached) there is
// none.
TEST_F(CanastaDecisionTest, TheMeldNoteReadsAsASentence) {
  const ProgramTexts texts;
  struct Case {
    const char* what;
    bool firstMeldMade;
    int turnPoints, minimum;
    const char* pileCard;
    std::string text;  // "" hides the note
  } cases[] = {
      {"points toward the first meld", false, 30, 50, "", "30 von 50 Mindestpunkte"},
      {"nothing laid yet, below 0 in the list", false, 0, 15, "", ""},
      {"from 1,500 in the list", false, 85, 90, "", "85 von 90 Mindestpunkte"},
      {"from 3,000 in the list, reached", false, 125, 120, "", ""},
      {"the pile's card still to lay", true, 0, 0, "hK", "Bitte noch eine Karte legen"},
      {"both", false, 30, 50, "hK", "30 von 50 Mindestpunkte, bitte noch eine Karte legen"},
      {"nothing to say", true, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    giveHand(1, "c7 c8 c9 hK");
    TCanastaArea& can = canastaArea();
    // Seat 3 gets the same flag as seat 1, so the two opposite seats agree on whether the first
    // meld was made.
    can.firstMeldMade[1] = can.firstMeldMade[3] = c.firstMeldMade;
    can.turnPoints = c.turnPoints;
    can.meldedThisTurn[1] = c.turnPoints > 0 ? 1 : 0;  // as the step keeps it
    can.meldMinimum = c.minimum;
    can.kartenzwang = *c.pileCard ? card(c.pileCard) : noCard();
    resetGameAreaQueries();
    cg.gs.bl = TDecisionBlock{};
    cg.buildDecisionDialog(82);
    const std::string shown(cg.gs.bl.questionText.view());
    // A shown note starts with "!", which the table leaves out. 30 of 50 points gives "!30 von 50
    // Mindestpunkte", while 125 against 120 has reached the minimum and must give nothing, not a
    // lone mark.
    EXPECT_EQ(shown, c.text.empty() ? "" : "!" + c.text) << c.what;
    if (!shown.empty()) {
      // Only a note that is shown goes through the sentence check; a hidden one has no sentence to
      // judge.
      EXPECT_EQ(sentenceFault(shown), "") << c.what << ": " << shown;
    }
  }
}

// The core reaches Canasta's turn state through gameAreas: the move count comes from hcount, the
// planned first meld from aiPlannedThisTurn.
TEST_F(CanastaDecisionTest, TurnCountersAndSelection) {
  resetGameAreaQueries();
  canastaArea().hcount = 3;
  canastaArea().aiPlannedThisTurn = 1;
  EXPECT_EQ(gameAreas.canastaMovesThisTurn(), 3);
  EXPECT_TRUE(gameAreas.canastaFirstMeldPlanned());
  // The selection is handed out by reference, so assigning to it must change the area's own
  // selhand. With a returned copy the next check would find the old cards.
  gameAreas.canastaSelection() = handOf("cK hK");
  EXPECT_EQ(handText(canastaArea().selhand), "cK hK");
}

// At step 10 in phase 4 the hand of seat 2 is open but that of seat 1 is not. Step 9 is too early,
// and step 10 alone is not enough: in phases 1 and 3 the hand stays closed, in phase 5 it is open.
TEST_F(CanastaDecisionTest, OtherHandsOpenOnceTheHandEnded) {
  struct Case {
    int seat, step, phase;
    bool open;
  } cases[] = {{2, 10, 4, true}, {1, 10, 4, false}, {2, 9, 4, false}, {2, 10, 1, false}, {2, 10, 3, false},
               {3, 10, 5, true}};
  for (const Case& c : cases) {
    cg.gs.step = c.step;
    cg.gs.phase = static_cast<uint8_t>(c.phase);
    EXPECT_EQ(canastaIsSeatHandOpen(c.seat), c.open) << c.seat << " " << c.step << " " << c.phase;
  }
}

}  // namespace
