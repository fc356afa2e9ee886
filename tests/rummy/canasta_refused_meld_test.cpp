// "Auslegen" for cards that may not go down as a new meld: the answer is refused, the
// decision stays open and the user's bubble says which rule the cards break.
#include <initializer_list>
#include <string>

#include "core/seat_record.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "games/rummy/canasta_step.h"
#include "shell/game_dialogs.h"
#include "tests/rummy/canasta_fixture.h"
#include "tests/rummy/program_texts.h"

namespace {

class CanastaRefusedMeldTest : public CanastaTest {
 protected:
  void SetUp() override {
    CanastaTest::SetUp();
    resetEngineModel();
    dlgIPanel = createDialog(0, 0, 800, 600, false, "#ipanel", false, 0, 1.0f);
    elSpeechBubble[1] = addSimpleElement(1, 10, 10, "");
    // The refusal shows the decision again, with the panel's hotspots for hand and piles.
    for (int i = 1; i <= 54; i++) elActionButtons[i] = addSimpleElement(1, 0, 0, "");
  }
  void TearDown() override {
    elSpeechBubble[1] = 0;
    for (int i = 1; i <= 54; i++) elActionButtons[i] = 0;
    dlgIPanel = 0;
    resetEngineModel();
    CanastaTest::TearDown();
  }
  static std::string bubble() {
    return isElementVisible(dlgIPanel, elSpeechBubble[1]) ? getElementText(dlgIPanel, elSpeechBubble[1]) : "";
  }
  // Decision 82 open for the user with the hand's cards at `picked` (1-based) raised.
  static void offerMeld(std::initializer_list<int> picked) {
    cg.gs.phase = 4;
    cg.gs.akspieler = 1;
    cg.seatRecords[1].kind = seatKindUser;
    cg.gs.bl = TDecisionBlock{};
    cg.gs.bl.decisionKind = canastaDecisionMeld;
    cg.gs.awaitingAction = 0;
    syncHandFromSlots(sp[1]);
    for (int p : picked) {
      TCard c = sp[1].hand.k[p];
      c.hi = int16_t(p);
      handaddk(cg.gs.bl.selhand, c);
    }
  }
};

TEST_F(CanastaRefusedMeldTest, TheBubbleSaysWhichRuleTheCardsBreak) {
  const ProgramTexts texts;
  struct Case {
    const char* what;
    const char* hand;
    std::initializer_list<int> picked;
    const char* sideMeld;  // a meld of the user's side already on the table, "" none
    bool wildCanastas;
    const char* said;  // "" when the meld goes down
  } cases[] = {
      {"two ranks (6 6 5)", "h6 c6 d5 c9 hK sK", {1, 2, 3}, "", false,
       "Die natürlichen Karten einer Meldung müssen alle den gleichen Rang haben."},
      {"nothing raised", "h6 c6 d6 c9 hK", {}, "", false, "Heben Sie zuerst die Karten an, die Sie auslegen wollen."},
      {"two cards", "h6 c6 d6 c9 hK", {1, 2}, "", false, "Eine Meldung braucht mindestens drei Karten."},
      {"one natural card", "h6 c2 d2 c9 hK", {1, 2, 3}, "", false,
       "Eine Meldung braucht mindestens zwei natürliche Karten."},
      {"four wild cards", "h6 c6 c2 d2 h2 s2 hK sK", {1, 2, 3, 4, 5, 6}, "", false,
       "Eine Meldung darf höchstens drei Joker und Zweier enthalten."},
      {"half wild with wild canastas", "h6 c6 c2 d2 hK sK", {1, 2, 3, 4}, "", true,
       "Eine Meldung braucht mehr natürliche Karten als Joker und Zweier."},
      {"a three among sixes", "h6 c6 s3 hK sK", {1, 2, 3}, "", false,
       "Dreier werden nur mit Dreiern gemeldet, ohne andere Karten."},
      {"red and black threes", "h3 c3 s3 hK sK", {1, 2, 3}, "", false,
       "Rote und schwarze Dreier werden nicht zusammen gemeldet."},
      {"black threes that do not go out", "c3 s3 c3 hK sK", {1, 2, 3}, "", false,
       "Schwarze Dreier dürfen Sie nur melden, wenn Sie damit ausmachen."},
      {"one card left without a canasta", "h6 c6 d6 hK", {1, 2, 3}, "", false,
       "Ohne Canasta müssen nach dem Auslegen noch zwei Karten in der Hand bleiben."},
      {"the side's rank already down", "h6 c6 d6 hK sK", {1, 2, 3}, "s6 s6 c6", false,
       "Ihre Seite hat diesen Rang schon gemeldet: legen Sie die Karten dort an."},
      {"a meld", "h6 c6 d6 hK sK", {1, 2, 3}, "", false, ""},
  };
  for (const Case& c : cases) {
    k12.clear();
    sp[12].count = 0;
    if (*c.sideMeld) layMeld(1, c.sideMeld);
    canastaArea().options.wildCanastas = c.wildCanastas;
    giveHand(1, c.hand);
    setElementText(dlgIPanel, elSpeechBubble[1], "", 0);
    setElementVisible(dlgIPanel, elSpeechBubble[1], 0);
    offerMeld(c.picked);
    const bool accepted = canastaCheckAction(2, 0, canastaAnswerMeld);
    EXPECT_EQ(accepted, *c.said == 0) << c.what;
    EXPECT_EQ(bubble(), *c.said ? "?" + std::string(c.said) : "") << c.what;
    if (!accepted) {
      EXPECT_EQ(cg.gs.awaitingAction, 2) << c.what << ": the decision stays open";
    }
  }
}

// A computer seat's refused answer is its own affair: no bubble speaks for it.
TEST_F(CanastaRefusedMeldTest, AComputerSeatsRefusedMeldSaysNothing) {
  const ProgramTexts texts;
  giveHand(1, "h6 c6 d5 c9 hK sK");
  offerMeld({1, 2, 3});
  cg.seatRecords[1].kind = seatKindComputer;
  EXPECT_FALSE(canastaCheckAction(2, 0, canastaAnswerMeld));
  EXPECT_EQ(bubble(), "");
}

}  // namespace
