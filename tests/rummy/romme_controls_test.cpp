// The user's panel while laying out: which buttons are enabled and what the text line says,
// and the options dialog's dealer and pack entries.
#include "core/core_messages.h"
#include "games/rummy/romme_controls.h"
#include "games/rummy/romme_step.h"
#include "tests/rummy/program_texts.h"
#include "tests/rummy/sentence_shape.h"
#include "tests/rummy/romme_fixture.h"

namespace {

// Checks what the panel offers the user for a given hand, selection and open decision. Each test
// sets the rules, gives seat 1 its cards, lifts some where needed, lets offer() open a decision,
// calls rommeUpdateHumanControls and then reads the enabled buttons and the text line from
// rommeControls. The inputs are global state, so they must all stand before the update call. SetUp
// swaps the text lookup for one that returns the key, which lets the tests compare notes without
// depending on their wording.
class RommeControlsTest : public RommeTest {
 protected:
  void SetUp() override {
    RommeTest::SetUp();
    TCoreMessageRoutes routes;
    // A key comes back in braces, with its first parameter after a colon, so
    // "{f_ginrummy_needed:10}" shows both which note was chosen and the limit passed to it. The
    // other parameters are dropped.
    routes.lookupText = [](std::string_view key, std::string_view p1, std::string_view, std::string_view,
                           std::string_view) {
      return "{" + std::string(key) + (p1.empty() ? "" : ":" + std::string(p1)) + "}";
    };
    saved = setCoreMessageRoutes(routes);
  }
  void TearDown() override {
    setCoreMessageRoutes(saved);
    RommeTest::TearDown();
  }
  // The open decision's buttons, as the core's builder offers them.
  static void offer(int32_t kind, std::initializer_list<int16_t> values) {
    TDecisionBlock& bl = cg.gs.bl;
    bl.showOptions = 1;
    bl.decisionKind = kind;
    bl.optionCount = 0;
    // Option values are stored from index 1; raising the count first leaves entry 0 unused.
    for (int16_t v : values) bl.optionValues[++bl.optionCount] = v;
  }
  TCoreMessageRoutes saved;
};

TEST_F(RommeControlsTest, RommePanelFollowsTheSelectionAndTheFirstMeldMinimum) {
  // J Q K make 30, short of 40, so only "done" is enabled; three aces make 45 and swap the two
  // buttons. With cards that form no meld the note shows the minimum alone and is disabled, and
  // with a minimum of 0 there is no note.
  struct Case {
    int32_t minimum;
    const char* hand;
    std::initializer_list<int> lifted;
    bool meld, done;
    const char* text;
    bool textEnabled;
  } cases[] = {
      {40, "cJ cQ cK h2 h9", {1, 2, 3}, false, true, "!30{f_dialog_von}40{f_romme_mindestpunktzahl}", true},
      {40, "cA hA sA h2 h9", {1, 2, 3}, true, false, "!45{f_dialog_von}40{f_romme_mindestpunktzahl}", true},
      {40, "cJ cQ cK h2 h9", {1, 4}, false, true, "!40{f_romme_mindestpunktzahl}", false},
      // Two melds raised together (57 points) do not make a first meld: each one must reach it.
      {40, "cQ sQ hQ c9 s9 h9", {1, 2, 3, 4, 5, 6}, false, true, "!40{f_romme_mindestpunktzahl}", false},
      {0, "cJ cQ cK h2 h9", {1, 2, 3}, true, false, "", false},
  };
  for (const Case& c : cases) {
    SetUp();
    rommeArea().options.firstMeldMinimum = c.minimum;
    giveHand(1, c.hand);
    lift(c.lifted);
    offer(rommeDecisionMeld, {rommeAnswerMeld, rommeAnswerDone});
    rommeUpdateHumanControls();
    const TRommeControls& k = rommeControls();
    EXPECT_EQ(k.optionEnabled(rommeAnswerMeld), c.meld) << c.hand;
    EXPECT_EQ(k.optionEnabled(rommeAnswerDone), c.done) << c.hand;
    EXPECT_EQ(k.text, c.text) << c.hand;
    EXPECT_EQ(k.textEnabled, c.textEnabled) << c.hand;
    TearDown();
  }
}

// Every note of Rommé's meld panel with the values it carries: the points of a meld toward
// each first-meld minimum the options offer, and the minimum alone for cards that form none.
TEST_F(RommeControlsTest, TheFirstMeldNoteReadsAsASentence) {
  // Must be created after SetUp, because it replaces the key-returning lookup and the notes then
  // come in the program's own words. It is destroyed before TearDown runs.
  const ProgramTexts texts;
  struct Case {
    int minimum;
    const char* hand;
    std::initializer_list<int> lifted;
    const char* text;
  } cases[] = {
      {40, "cJ cQ cK h2 h9", {1, 2, 3}, "!30 von 40 Punkte, nötig für die erste Kombination allein"},
      {40, "cJ cQ cK h2 h9", {1, 4}, "!40 Punkte, nötig für die erste Kombination allein"},
      {20, "c2 c3 c4 h2 h9", {1, 2, 3}, "!15 von 20 Punkte, nötig für die erste Kombination allein"},
      {25, "cA hA sA h2 h9", {1, 2, 3}, "!45 von 25 Punkte, nötig für die erste Kombination allein"},
      {30, "cJ cQ cK h2 h9", {}, "!30 Punkte, nötig für die erste Kombination allein"},
      {35, "cJ cQ cK h2 h9", {1}, "!35 Punkte, nötig für die erste Kombination allein"},
  };
  // The points are not the sum of the ranks: 2 3 4 is expected to count 15 here, although the same
  // cards count 9 in Gin Rummy further down.
  for (const Case& c : cases) {
    rommeArea().options.firstMeldMinimum = c.minimum;
    giveHand(1, c.hand);
    lift(c.lifted);
    offer(rommeDecisionMeld, {rommeAnswerMeld, rommeAnswerDone});
    rommeUpdateHumanControls();
    EXPECT_EQ(rommeControls().text, c.text) << c.hand;
    EXPECT_EQ(sentenceFault(rommeControls().text), "") << rommeControls().text;
    // All cases share one SetUp, so the lifted marks on the five hand cards are cleared here
    // before the next selection.
    for (int i = 1; i <= 5; i++) sp[1].slots[i].moving = 0;
  }
}

TEST_F(RommeControlsTest, TheCardTakenFromThePileKeepsTheMeldButtonOff) {
  giveHand(1, "cJ cQ cK h2");
  rommeArea().takenDiscard = sp[1].hand.k[4];
  // hi holds the card's position in the hand, which ties takenDiscard to h2 at 4. The lifted J Q K
  // would be a meld by themselves, but they leave the taken card out, so only "done" is offered.
  rommeArea().takenDiscard.hi = 4;
  lift({1, 2, 3});
  offer(rommeDecisionMeld, {rommeAnswerMeld, rommeAnswerDone});
  rommeUpdateHumanControls();
  EXPECT_FALSE(rommeControls().optionEnabled(rommeAnswerMeld));
  EXPECT_TRUE(rommeControls().optionEnabled(rommeAnswerDone));
}

TEST_F(RommeControlsTest, GinPanelShowsTheDeadwoodAndTheLimit) {
  gin();
  rommeArea().knockLimit = 10;
  rommeArea().upCardOffers = 2;
  // The figure is the deadwood left after the best discard from eleven cards. In the first hand
  // three runs leave d3 and d4, and throwing d4 leaves 3, within the limit of 10. In the second 9,
  // 10, 10, 8 and 4 remain, 41 in all, and throwing a ten leaves 31, too many to knock.
  struct Case {
    const char* hand;
    bool knock;
    const char* text;
  } cases[] = {
      {"c2 c3 c4 h5 h6 h7 s9 s10 sJ d3 d4", true, "!3 {f_ginrummy_restpunktemöglich} {f_ginrummy_needed:10}"},
      {"c2 c3 c4 h5 h6 h7 s9 dJ sK d8 d4", false, "!31 {f_ginrummy_restpunktemöglich} {f_ginrummy_needed:10}"},
  };
  for (const Case& c : cases) {
    giveHand(1, c.hand);
    offer(rommeDecisionKnock, {rommeAnswerKnock});
    rommeUpdateHumanControls();
    EXPECT_EQ(rommeControls().optionEnabled(rommeAnswerKnock), c.knock) << c.hand;
    EXPECT_EQ(rommeControls().text, c.text) << c.hand;
  }
}

TEST_F(RommeControlsTest, GinKnockerFinishesOnlyWithinTheLimit) {
  gin();
  TRommeArea& a = rommeArea();
  a.knockLimit = 10;
  a.upCardOffers = 2;
  a.knocked = 1;
  a.layOffStage = 1;
  a.knocker = 1;
  // While the knocker is not done, its loose cards must fit the limit: 5 and 9 make 14 and block
  // "done", 5 and 2 make 7 and allow it. Once knockerDone is set the limit no longer counts and
  // drops out of the note.
  struct Case {
    const char* hand;
    bool knockerDone, done;
    const char* text;
  } cases[] = {
      {"h5 h9", false, false, "!{f_ginrummy_punkte}: 0,  {f_ginrummy_restpunkte}: 14 {f_ginrummy_neededdone:10}"},
      {"h5 h2", false, true, "!{f_ginrummy_punkte}: 0,  {f_ginrummy_restpunkte}: 7 {f_ginrummy_neededdone:10}"},
      {"h5 h9", true, true, "!{f_ginrummy_punkte}: 0,  {f_ginrummy_restpunkte}: 14"},
  };
  for (const Case& c : cases) {
    a.knockerDone = c.knockerDone;
    giveHand(1, c.hand);
    offer(rommeDecisionLayOut, {rommeAnswerRestart, rommeAnswerMeld, rommeAnswerDone});
    rommeUpdateHumanControls();
    EXPECT_EQ(rommeControls().optionEnabled(rommeAnswerDone), c.done) << c.hand;
    EXPECT_FALSE(rommeControls().optionEnabled(rommeAnswerRestart)) << "no meld of its own yet";
    EXPECT_EQ(rommeControls().text, c.text) << c.hand;
  }
  // layMeld adds to the table without taking from the hand, so the 14 of the last case stays while
  // the points rise from 0 to 2 + 3 + 4 = 9. An own meld on the table is what enables "restart".
  layMeld(1, "c2 c3 c4");
  rommeUpdateHumanControls();
  EXPECT_TRUE(rommeControls().optionEnabled(rommeAnswerRestart));
  EXPECT_EQ(rommeControls().text, "!{f_ginrummy_punkte}: 9,  {f_ginrummy_restpunkte}: 14");  // knockerDone
}

TEST_F(RommeControlsTest, DealerEntryStepsPastSeatsBeyondThePlayerCount) {
  // Valid entries run from 1 to the player count plus one. Beyond that, stepping forwards wraps to
  // 1, while stepping backwards lands on the highest valid entry: 7 with four players becomes 5.
  struct Case {
    int32_t entry, players;
    bool backwards;
    int32_t result;
  } cases[] = {{1, 2, false, 1}, {3, 2, false, 3}, {4, 2, false, 1}, {4, 2, true, 3},
               {7, 4, true, 5},  {6, 4, false, 1}, {7, 6, false, 7}, {5, 3, true, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(rommeDealerEntryAfterChange(c.entry, c.players, c.backwards), c.result)
        << c.entry << " with " << c.players << " players";
  // One pack is raised to two from four players on; larger choices are kept.
  struct Packs {
    int32_t entry, players, result;
  } packs[] = {{1, 3, 1}, {1, 4, 2}, {1, 6, 2}, {3, 4, 3}, {2, 2, 2}};
  for (const Packs& p : packs) EXPECT_EQ(rommePackEntryAfterChange(p.entry, p.players), p.result);
}

}  // namespace
