// The answers to laying out as the step reads them. Rommé's "Fertig": one raised card is the
// discard; several raised cards that form no meld bring the user back to laying out with the
// cards still raised; no card, the card just taken from the pile alone, or a computer seat go
// on to the discard decision. Gin Rummy's "Neu beginnen": the seat's melds and its lay-offs on
// the knocker's melds come back into its hand. A lay-off into a Joker's place says whose hand
// the Joker goes to.
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "games/rummy/romme_step.h"
#include "platform/window.h"
#include "shell/game_dialogs.h"
#include "table/stack_sync.h"
#include "tests/rummy/program_texts.h"
#include "tests/rummy/romme_fixture.h"

namespace {

using RommeMeldAnswersTest = RommeTest;

void answer(int16_t value) {
  cg.gs.phase = 4;
  cg.gs.step = 3;
  cg.gs.getBlender = TGetBlender{0, value, 2};
  rommeGameStep(cg.gs);
}

TEST_F(RommeMeldAnswersTest, FertigWithRaisedCardsGoesWhereTheSelectionSays) {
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
    answer(rommeAnswerDone);
    EXPECT_EQ(cg.gs.step, c.step) << c.what;
    for (int p : c.raised) {
      const TCardSlot& s = sp[1].slots[p];
      const bool raised = s.moving && s.animType == 1 && s.liftState != 1;
      EXPECT_EQ(raised, c.stayRaised) << c.what << ", position " << p;
    }
    TearDown();
  }
}

TEST_F(RommeMeldAnswersTest, NeuBeginnenTakesTheSeatsMeldsAndLayOffsBackIntoItsHand) {
  gin();
  TRommeArea& a = rommeArea();
  a.knocked = a.layOffStage = a.knockerDone = 1;
  a.knocker = 2;
  giveHand(1, "h9 hK");
  layMeld(1, "c2 c3 c4");
  layMeld(1, "dQ hQ sQ");
  const int32_t knockers = layMeld(2, "s5 s6 s7 s8");  // s8 laid off by seat 1
  a.knockerLayOffs = handOf("s8");
  a.knockerLayOffs.k[1].hi = int16_t(knockers);
  answer(rommeAnswerRestart);
  syncHandFromSlots(sp[1]);
  THand hand = sp[1].hand;
  EXPECT_EQ(handUsed(hand), 9) << handText(hand);
  for (const char* card : {"h9", "hK", "c2", "c3", "c4", "dQ", "hQ", "sQ", "s8"})
    EXPECT_TRUE(hasCard(hand, ::card(card))) << card << " is not back in " << handText(hand);
  EXPECT_EQ(k12.ownMeldCount, 0);
  ASSERT_EQ(k12.otherMeldCount, 1);
  THand left{};
  k12.getMeld(21, left);
  EXPECT_EQ(handText(left), "s5 s6 s7");
  EXPECT_EQ(stackUsed(sp[12]), 3);
  EXPECT_EQ(handUsed(a.knockerLayOffs), 0);
}

TEST_F(RommeMeldAnswersTest, ALayOffIntoAJokersPlaceSaysWhoseHandTheJokerGoesTo) {
  const ProgramTexts texts;
  struct Case {
    int seat;
    const char* laid;  // laid off on the first meld "h5 x h7"
    const char* bubble;
  } cases[] = {
      {2, "h6", "Ich nehme den Joker auf die Hand."},
      {1, "h6", "Der Joker geht auf Ihre Hand."},
      {2, "h8", ""},  // no Joker's place taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seat) + " " + c.laid);
    SetUp();
    resetEngineModel();
    winSetBackend(WindowBackend::null);
    winNullReset();
    clearGameDialogNumbers();
    buildGameDialogs();
    cg.gameId = gidRomme;  // the dialogs are built for the start screen's game
    cg.gs.akspieler = c.seat;
    giveHand(c.seat, std::string(c.laid) + " c9 s4");
    layMeld(c.seat == 1 ? 2 : 1, "h5 x h7");
    layMeld(c.seat, "dQ hQ sQ");
    cg.gs.bl.selhand = handOf(std::string(c.laid) + "#1");
    cg.gs.phase = 4;
    cg.gs.step = 3;
    cg.gs.getBlender = TGetBlender{12, 2, 3};
    rommeGameStep(cg.gs);
    EXPECT_EQ(cg.gs.step, 4) << "the lay-off was taken";
    const int32_t e = elSpeechBubble[c.seat];
    // The bubble's text carries its own mark in front.
    EXPECT_EQ(isElementVisible(dlgIPanel, e) ? getElementText(dlgIPanel, e) : "", *c.bubble ? "?" + std::string(c.bubble) : "");
    clearGameDialogNumbers();
    resetEngineModel();
    TearDown();
  }
}

}  // namespace
