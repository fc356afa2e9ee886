// say's bubble: the text in the seat's speech bubble element, the timed bubble state, its
// duration and the keep flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/texts.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/poker_state.h"
#include "platform/tick.h"
#include "shell/game_dialogs.h"
#include "sound/speech.h"

namespace {

// Without opening a device, these tests call say and check both places it writes to: the seat's
// bubble element on the panel, and the bubble state and entry in cg.gs that time it. SetUp builds
// a panel with bubbles for seats 1 to 3 and collects trace lines, so a test can also check that no
// missing sample was reported. The panel, element handles and game state are globals, so TearDown
// clears them along with the engine model they refer to.
class SpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineModel();
    cg.gs = TGameState{};
    cg.gameId = gidSkat;
    envParam.bubbleTime = 1530;
    dlgIPanel = createDialog(0, 0, 800, 600, false, "#ipanel", false, 0, 1.0f);
    for (int s = 1; s <= 3; s++) elSpeechBubble[s] = addSimpleElement(1, 10 * s, 10, "");
    setTraceListener([this](std::string_view t) { traces.emplace_back(t); });
  }
  void TearDown() override {
    // The listener writes into this fixture's traces, so it is removed before they go away.
    setTraceListener({});
    textTables.fastMode = false;
    for (int s = 1; s <= 3; s++) elSpeechBubble[s] = 0;
    dlgIPanel = 0;
    cg.gs = TGameState{};
    cg.gameId = gidNone;
    envParam = TEnvParam{};
    resetEngineModel();
  }
  bool traced(const std::string& part) const {
    for (const std::string& t : traces)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> traces;
};

TEST_F(SpeechTest, BubbleShowsTheTextForTheBubbleTime) {
  struct Case {
    int seat;
    bool keep;
  } cases[] = {{2, false}, {3, true}, {1, false}};
  for (const Case& c : cases) {
    const uint32_t before = getTickCount();
    say("Achtzehn", c.seat, 0, c.keep);
    const int32_t el = elSpeechBubble[c.seat];
    EXPECT_EQ(getElementText(dlgIPanel, el), "?Achtzehn") << c.seat;
    EXPECT_TRUE(isElementVisible(dlgIPanel, el)) << c.seat;
    EXPECT_EQ(cg.gs.bubbleState[c.seat], 3) << c.seat;
    const TBubbleEntry& b = cg.gs.bubbles[c.seat];
    EXPECT_EQ(b.duration, 1530) << c.seat;
    EXPECT_EQ(b.dialog, dlgIPanel) << c.seat;
    // A kept bubble still gets its duration and state 3, so the game waits as usual; only the
    // element to hide is left out.
    EXPECT_EQ(b.element, c.keep ? 0 : el) << "keep: the tick leaves the bubble shown";
    // Unsigned subtraction survives a wrap of the tick counter, and a start earlier than before
    // would turn into a huge number and fail.
    EXPECT_LE(b.startTick - before, 1000u) << "started now";
  }
  // Each of the three calls counts once, whatever its seat or keep flag.
  EXPECT_EQ(cg.gs.commentCount, 3);
  EXPECT_FALSE(traced("not available")) << "kind 0 speaks nothing";
}

TEST_F(SpeechTest, EmptyTextLeavesTheMarkAndSeatZeroOnlyHolds) {
  say("", 2, 0, false);
  // The question mark is put in front of any text, so an empty one leaves it standing alone.
  EXPECT_EQ(getElementText(dlgIPanel, elSpeechBubble[2]), "?");
  say("warten..", 0, 0, false);
  EXPECT_EQ(cg.gs.bubbleState[0], 3) << "the game waits out the bubble time";
  EXPECT_EQ(cg.gs.bubbles[0].element, 0) << "seat 0 has no bubble to hide";
  for (int s : {1, 3}) EXPECT_EQ(getElementText(dlgIPanel, elSpeechBubble[s]), "") << s;
}

TEST_F(SpeechTest, AChipGameKeepsTheSaidTextAsTheSeatsSpeech) {
  for (TGameId game : {gidSkat, gidPoker, gidBlackjack}) {
    SCOPED_TRACE(game);
    cg.gameId = game;
    // Both areas start afresh for each game, or the speech of the previous round would pass for
    // this one's.
    pokerArea() = TPokerArea{};
    blackjackArea() = TBlackjackState{};
    // A value say has to overwrite: chip games set it to 0, Skat leaves it. 0.5 is exact in
    // binary, so comparing for equality works.
    pokerArea().seats[2].speechTimer = 0.5f;
    say("Ich halte", 2, 0, false);
    const bool chips = game != gidSkat;
    EXPECT_EQ(std::string(pokerArea().seats[2].speech.view()), chips ? "Ich halte" : "");
    EXPECT_EQ(pokerArea().seats[2].speechTimer, chips ? 0.0f : 0.5f);
    EXPECT_EQ(std::string(blackjackArea().seats[2].speech.view()), game == gidBlackjack ? "Ich halte" : "")
        << "Blackjack's step copies its own records back over the poker ones";
  }
  // TearDown does not reset these two areas itself, so the test clears them here.
  pokerArea() = TPokerArea{};
  blackjackArea() = TBlackjackState{};
}

TEST_F(SpeechTest, ANewTextReplacesTheShownBubble) {
  say("Achtzehn", 2, 0, false);
  // The second text comes while the first is still showing: it replaces it without waiting out the
  // bubble time.
  say("Zwanzig", 2, 0, false);
  EXPECT_EQ(getElementText(dlgIPanel, elSpeechBubble[2]), "?Zwanzig");
  EXPECT_TRUE(isElementVisible(dlgIPanel, elSpeechBubble[2]));
  EXPECT_EQ(cg.gs.bubbleState[2], 3);
}

TEST_F(SpeechTest, FastSimulationShowsNothing) {
  // Fast mode leaves both the element and the state untouched, so there is no bubble time to wait
  // out; TearDown switches it off again.
  textTables.fastMode = true;
  say("Passe", 2, 0, false);
  EXPECT_EQ(getElementText(dlgIPanel, elSpeechBubble[2]), "");
  EXPECT_EQ(cg.gs.bubbleState[2], 0);
}

TEST_F(SpeechTest, WithoutADeviceTheBubbleShowsAtOnce) {
  // Kind 1 asks for a voice, unlike the 0 used above. With no device there is no sample start to
  // wait for, so the bubble must not be held back.
  say("Passe", 2, 1, false);
  EXPECT_EQ(getElementText(dlgIPanel, elSpeechBubble[2]), "?Passe");
  EXPECT_EQ(cg.gs.bubbleState[2], 3);
  EXPECT_FALSE(traced("not available"));
}

}  // namespace
