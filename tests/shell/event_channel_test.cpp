// The engine's event channel: the double-click rule, table clicks into core actions, the
// typed developer words, Escape and the relayout after an aspect change.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/pointer_input.h"
#include "engine/text_width.h"
#include "engine/window_shape.h"
#include "platform/window_keys.h"
#include "core/game_dialogs.h"
#include "core/program_state.h"
#include "tests/shell/channel_fixture.h"

namespace {

// Sends events through the channel and checks what they set off: element clicks, submitted
// actions, sounds and changed engine globals. A table click carries no target, so a test first
// writes the hit into hoveredCard, pickedPile and pickedPileIndex, sets inputState to 1, and then
// sends evTableClick. A submitted action moves inputState to 2, and it must be set back to 1
// before another click counts. Time is a fake tick that moves when a test advances it, and typed
// keys gather in keyBuffer from one event to the next.
class EventChannelTest : public ChannelTest {
 protected:
  // "Spiele im Netzwerk" with its list and "Teilnehmen"; activations are recorded.
  void buildNetworkList() {
    dlgNetworkGames = createStandardDialog(1, "Spiele im Netzwerk");
    elGameLB = addElement(ekListBox, 20, 60, "", 300, 200, 0.0f, 1.0f);
    elNetworkGamesJoin = addElement(ekButton, 20, 300, "Teilnehmen", 150, 35, 0.0f, 1.0f);
    vtl.onElementClick = [this](int32_t d, int32_t e) { activated.push_back({d, e}); };
  }
  // Searches the whole record for the pair, so activations of other elements, such as the list
  // itself, do not disturb the answer.
  bool joinActivated() const {
    for (auto [d, e] : activated)
      if (d == dlgNetworkGames && e == elNetworkGamesJoin) return true;
    return false;
  }
  // Sends one event per character, so a word is recognised only through what the channel remembers
  // between events.
  void type(const std::string& keys) {
    for (char c : keys) send(evKey, c);
  }

  std::vector<std::pair<int32_t, int32_t>> activated;
};

// [SECTION] double-click rule

TEST_F(EventChannelTest, TheSecondClickOnTheListWithin300MsJoins) {
  struct Case {
    const char* name;
    bool otherDialogFirst;  // the first click is on another dialog
    uint32_t gap;
    bool joins;
  };
  const Case cases[] = {
      {"250 ms", false, 250, true},
      {"exactly 300 ms", false, 300, true},
      {"350 ms", false, 350, false},
      {"another dialog 200 ms before", true, 200, true},
  };
  buildNetworkList();
  for (const Case& c : cases) {
    activated.clear();
    // The full second keeps the previous case's last click outside the 300 ms, so only the gap set
    // below decides.
    advanceFakeTick(1000);
    if (c.otherDialogFirst)
      send(dlgGameMenu, 1);
    else
      send(dlgNetworkGames, elGameLB);
    advanceFakeTick(c.gap);
    // The rule looks at the time since the last click on any element, not at where that click
    // fell. That is why a click on another dialog 200 ms earlier also makes this one join.
    send(dlgNetworkGames, elGameLB);
    EXPECT_EQ(joinActivated(), c.joins) << c.name;
    EXPECT_EQ(lastClickTick, getTickCount()) << c.name << ": every element click notes its tick";
  }
}

TEST_F(EventChannelTest, EnterOnTheNetworkListActsAsADoubleClick) {
  buildNetworkList();
  openDialog(dlgNetworkGames);
  // The last click is put 5000 ms back, so the 300 ms rule cannot be what joins; it has to come
  // from Enter itself.
  lastClickTick = getTickCount() - 5000;
  Tglapp::specialKey13(dlgNetworkGames, 1);  // the list is taken whatever element had Enter
  EXPECT_TRUE(joinActivated());
}

// [SECTION] table clicks

TEST_F(EventChannelTest, ATableClickSubmitsThePileThenTheCardWhileTheTableWaits) {
  // Pile 11 at index 3 goes out first as {3, 11, 3}, and card 5 follows with pile 0. With index 0
  // a pile is no action of its own but travels with the card, as pile 2 does in {0, 2, 6}; without
  // a card, nothing is sent and the state stays 1. In state 2 the same pile and card are ignored.
  struct Case {
    const char* name;
    uint8_t state;
    int32_t pile, pileIndex, card;
    std::vector<TActionSeen> expected;
    uint8_t stateAfter;
  };
  const Case cases[] = {
      {"pile and card", 1, 11, 3, 5, {{3, 11, 3}, {0, 0, 5}}, 2},
      {"card only", 1, 0, 0, 4, {{0, 0, 4}}, 2},
      {"pile index 0 is no pile", 1, 13, 0, 0, {}, 1},
      {"card with the pile it is taken from", 1, 2, 0, 6, {{0, 2, 6}}, 2},
      {"an action under way", 2, 11, 3, 5, {}, 2},
  };
  cg.gs.bl.pilesSelectable = 1;
  cg.gs.bl.cardsSelectable = 1;
  for (const Case& c : cases) {
    actions().clear();
    inputState = c.state;
    pickedPile = c.pile;
    pickedPileIndex = c.pileIndex;
    hoveredCard = c.card;
    send(evTableClick, evTableClick);
    EXPECT_EQ(actions(), c.expected) << c.name;
    EXPECT_EQ(inputState, c.stateAfter) << c.name;
  }
}

TEST_F(EventChannelTest, APressInKeyboardFocusModePlaysNoCardButIPanelClicksDo) {
  cg.gs.bl.cardsSelectable = 1;
  inputState = 1;
  hoveredCard = 3;
  vtl.focusShown = true;
  send(evTableClick, evTableClick);
  EXPECT_TRUE(actions().empty()) << "the focus mode still holds during the press";
  send(dlgIPanel, elActionButtons[3]);
  EXPECT_EQ(actions(), (std::vector<TActionSeen>{{0, 0, 3}}));
  vtl.focusShown = false;
  // The panel click above submitted an action, so the state is opened again. Otherwise the empty
  // result below could come from the waiting state instead of the missing focus mode.
  inputState = 1;
  actions().clear();
  send(dlgIPanel, elActionButtons[3]);
  EXPECT_TRUE(actions().empty()) << "outside focus mode #ipanel's clicks do nothing";
}

// A press on a shown decision or bet button, enabled or not, is no press on the card beneath it;
// a hidden button leaves the card to the press.
TEST_F(EventChannelTest, APressOnAShownButtonOverTheHandPlaysNoCard) {
  // With the view as large as the pointer's own units, a position in the dialog can be written to
  // vtl.pointerX and pointerY without conversion.
  windowLayout.viewWidth = int32_t(kPointerUnitsX);
  windowLayout.viewHeight = int32_t(kPointerUnitsY);
  const TVTLDialog& d = dialogOf(dlgInGame);
  const struct {
    const char* name;
    int32_t element;
    bool shown, enabled, plays;
  } cases[] = {
      {"disabled bet button", elBetButtons[2], true, false, false},
      {"enabled bet button", elBetButtons[1], true, true, false},
      {"disabled decision button", elDecisionRow2[1], true, false, false},
      {"hidden bet button", elBetButtons[3], false, false, true},
  };
  cg.gs.bl.cardsSelectable = 1;
  for (const auto& c : cases) {
    openDialog(dlgInGame);  // a card played closes it
    // Every element is hidden first, so the case's button is the only one that can lie under the
    // pointer.
    for (int32_t e = 1; e <= d.count; e++) setElementShown(dlgInGame, e, 0);
    setElementShown(dlgInGame, c.element, c.shown ? 1 : 0);
    setElementEnabled(dlgInGame, c.element, c.enabled ? 1 : 0);
    const TVTLElement& el = elementOf(dlgInGame, c.element);
    // The pointer goes to the middle of the button, whose position is relative to its dialog. Card
    // 3 counts as hovered in every case, so only the button decides whether it is played.
    vtl.pointerX = int32_t(d.x + el.x + el.width / 2);
    vtl.pointerY = int32_t(d.y + el.y + el.height / 2);
    actions().clear();
    inputState = 1;
    hoveredCard = 3;
    send(evTableClick, evTableClick);
    EXPECT_EQ(actions().size(), c.plays ? 1u : 0u) << c.name;
  }
}

TEST_F(EventChannelTest, MultiSelectionRaisesAndLowersTheCardInsteadOfPlayingIt) {
  cg.gs.bl.cardsSelectable = 1;
  cg.gs.bl.meldingMode = 1;
  deal(1, 4);
  inputState = 1;
  hoveredCard = 2;
  // The button is disabled beforehand, so finding it enabled after the click shows that raising a
  // card did it.
  setElementEnabled(dlgInGame, elDecisionRow2[1], 0);
  send(evTableClick, evTableClick);
  const TCardSlot& slot = sp[1].slots[2];
  EXPECT_EQ(slot.moving, 1);
  EXPECT_EQ(slot.liftState, 0) << "raised";
  EXPECT_EQ(getElementEnabled(dlgInGame, elDecisionRow2[1]), 1);
  // No reset of inputState is needed here: raising a card submits nothing, so the table still
  // waits. `slot` is a reference and shows the new state after this click.
  send(evTableClick, evTableClick);
  EXPECT_EQ(slot.liftState, 1) << "lowered";
  EXPECT_EQ(sounds, (std::vector<TSoundSeen>{{soundCardRaised, 1, 2}, {soundCardRaised, 1, 2}}));
  EXPECT_TRUE(actions().empty());
  EXPECT_EQ(inputState, 1);
}

// [SECTION] keys

TEST_F(EventChannelTest, TypedWordsSwitchTheDeveloperModeAndTheInterface) {
  struct Case {
    const char* typed;
    bool devBefore;
    bool devAfter;
    bool overlayToggled;
  };
  const Case cases[] = {
      {"KLOMP", false, true, false},
      {"HKLOMPX", false, true, false},  // inside a longer word
      {"KLOMPKLOMP", false, false, false},
      {"WEMP", false, false, false},  // only in developer mode
      {"WEMP", true, true, true},
  };
  for (const Case& c : cases) {
    // Without this, keys left from the case before could complete a word in the next one.
    resetChannelMemory();
    vtl.developerMode = c.devBefore;
    vtl.uiOverlayOn = true;
    type(c.typed);
    EXPECT_EQ(vtl.developerMode, c.devAfter) << c.typed;
    // The interface starts switched on in each case, so a toggle shows as off. WEMP does this only
    // while developer mode is on, and leaves that mode as it was.
    EXPECT_EQ(vtl.uiOverlayOn, !c.overlayToggled) << c.typed;
  }
}

// The word works without KLOMP before it: the first time it turns on both developer mode and
// automatic play, the second time it turns both off.
TEST_F(EventChannelTest, DrivaHandsSeatOneToTheComputerAndLeavesDeveloperModeOnlyWhenItWasOn) {
  vtl.autoPlay = false;
  type("DRIVA");
  EXPECT_TRUE(vtl.developerMode);
  EXPECT_TRUE(vtl.autoPlay);
  type("DRIVA");
  EXPECT_FALSE(vtl.developerMode);
  EXPECT_FALSE(vtl.autoPlay);
}

TEST_F(EventChannelTest, TheKeyBufferKeepsTheLast33KeysAndEveryKeyForcesANewPick) {
  cg.lastPointerCode = 77;
  // These are 42 keys, of which the nine oldest drop out: 31 times A and "BC" make the 33 that
  // stay.
  type(std::string(40, 'A') + "BC");
  EXPECT_EQ(keyBuffer, std::string(31, 'A') + "BC");
  EXPECT_EQ(cg.lastPointerCode, 0);
}

TEST_F(EventChannelTest, EscapeClosesTheProgramOnTheStartScreenAndOpensTheMenuInAGame) {
  // The menu bar is the engine's own first panel, which a headless build has not made.
  dlgMenuBar = createDialog(740, 0, 60, 600, false, "#firstpanel", false, 0, 2.0f);
  addElement(ekPicture, 33, 3, "", 34, 34, 0.0f, 1.0f);
  screenMode = 1;
  send(evKey, kVkEscape);
  EXPECT_EQ(lastClickTick, getTickCount()) << "the menu button's click went through the channel";
  EXPECT_NE(vtl.engineState, esTerminating);

  screenMode = 0;
  dlgStartScreen = createStandardDialog(1, "Start");
  openDialog(dlgStartScreen);
  // Closing asks this callback first; answering true lets Escape carry the program on to
  // esTerminating.
  vtl.onCloseQuery = [] { return true; };
  send(evKey, kVkEscape);
  EXPECT_EQ(vtl.engineState, esTerminating);
}

// [SECTION] relayout

TEST_F(EventChannelTest, TheTableIsLaidOutAgainOncePerAspectChangeAboveFivePercent) {
  cg.gameId = gidSkat;
  playerCount = 3;
  struct Case {
    const char* name;
    double aspect;
    int32_t pending;
    bool laidOut;
  };
  // The cases build on each other, as the channel compares with the aspect last laid out. 1.64 is
  // only 0.04 from 1.6 and is passed over. The 16:9 skipped during a move must not be remembered
  // as done, or the last case, with the same aspect, would find no change.
  const Case cases[] = {
      {"4:3 as at start", 4.0 / 3.0, 0, false},
      {"16:10", 1.6, 0, true},
      {"within 0.05 of the last", 1.64, 0, false},
      {"16:9 while a card moves", 16.0 / 9.0, 1, false},
      {"16:9", 16.0 / 9.0, 0, true},
  };
  for (const Case& c : cases) {
    screenAspect = c.aspect;
    pendingMoveCount = c.pending;
    // No real layout gives this position, so any other value afterwards means seat 1 was placed
    // again.
    sp[1].restPose.x = -9999;
    send(evRelayout, 0);
    EXPECT_EQ(sp[1].restPose.x != -9999, c.laidOut) << c.name;
  }
  pendingMoveCount = 0;
}

TEST_F(EventChannelTest, TheSortMenusPictureButtonsKeepTheirDistanceFromTheRightEdge) {
  // The two pictures differ only in height and in the number 12 or 0, and only the one with 12 is
  // moved. Its new place is reckoned from the right and not from its old x: at 1.6 the factor is
  // 1.6 / (4 / 3) = 1.2, and 807 - 34 / 1.2 = 778.67 rounds to 779.
  dlgSkatSortMenu = createDialog(0, 0, 0, 0, false, "#farbsortiermenü_skat", false, 0, 2.0f);
  const int32_t button = addTextElement(ekPicture, 700, 10, 30, 30, 12, "");
  const int32_t other = addTextElement(ekPicture, 700, 50, 30, 30, 0, "");
  screenAspect = 1.6;
  send(evRelayout, 0);
  EXPECT_EQ(elementOf(dlgSkatSortMenu, button).x, int16_t(std::lround(807 - 34 / aspectFactor())));
  EXPECT_EQ(elementOf(dlgSkatSortMenu, button).x, 779);
  EXPECT_EQ(elementOf(dlgSkatSortMenu, other).x, 700);
}

}  // namespace
