// Skat's options read from and written to the options dialog and its sub-dialogs: element
// states to the option record and back, the typed list length, the ISkO box, the "Optionen"
// buttons and "Standardregeln".
#include <gtest/gtest.h>

#include <string>

#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_events.h"
#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "games/skat/skat_options_io.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/skat_options_dialog.h"
#include "tests/skat/skat_fixture.h"

namespace {

// Skat's options pass in both directions between skatArea->options and the elements of the options
// dialog, its Kontra, Bock/Ramsch and money sub-dialogs. A test prepares one side, calls
// skatReadOptions, skatWriteOptionElements or an element activation, and checks the other side.
// Record, elements and screenMode are state shared by the whole program, so each test starts from
// freshly created dialogs filled with the default options. activateElement also sends an event
// through the main window's channel, while tests that use setElementChecked call
// skatOptionsChanged themselves.
class SkatOptionsDialogTest : public SkatFixture {
 protected:
  void SetUp() override {
    // The order matters: the old element model is cleared before the dialogs are created, and the
    // dialog number can be looked up only after that. Writing the defaults comes last because it
    // needs the elements.
    SkatFixture::SetUp();
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    vtl.mainWindowEvent = Tglapp::FormMouseWheelDown;  // activations reach the event channel
    d = dlgGameOptions[gidSkat];
    screenMode = 0;
    skatWriteOptionElements(skatDefaultOptions);
  }
  void TearDown() override {
    clearGameDialogNumbers();
    resetEngineModel();
    SkatFixture::TearDown();
  }
  TSkatOptions& options() { return skatArea->options; }
  // Comparing with zero gives a real bool, so a test can set the result against a condition such
  // as k == c.k.
  bool on(int32_t dialog, int32_t e) { return getElementChecked(dialog, e) != 0; }
  int32_t d = 0;
};

TEST_F(SkatOptionsDialogTest, TheTypedLengthIsANumberOfAtMostTwoHundred) {
  struct Case {
    const char* typed;
    int32_t games;
    // The typed text is replaced only when the number is cut down: "500" becomes 200 in the record
    // and in the field. Text that is not wholly a number counts as 0 but stays as typed, so "7x"
    // gives 0 and not 7.
    const char* shown;
  } cases[] = {{"500", 200, "200"}, {"", 0, ""}, {"abc", 0, "abc"}, {"12", 12, "12"}, {"200", 200, "200"}, {"7x", 0, "7x"}};
  activateElement(d, elSkatLengthChoices[4]);  // "Eigene:"
  for (const Case& c : cases) {
    setElementText(d, elSkatOwnLengthEdit, c.typed, 0);
    skatReadOptions();
    EXPECT_EQ(options().ownLength, 1);
    EXPECT_EQ(options().listLength, c.games) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(getElementText(d, elSkatOwnLengthEdit), c.shown);
  }
}

TEST_F(SkatOptionsDialogTest, LengthChoicesAreOneRadioGroupAndWinOverTheTypedNumber) {
  // The 50 stays in the field throughout, yet choices 1 to 3 give 3, 36 and 72 games; it counts
  // only once choice 4 is active.
  setElementText(d, elSkatOwnLengthEdit, "50", 0);
  struct Case {
    int k;
    int32_t games;
  } cases[] = {{1, 3}, {2, 36}, {3, 72}, {4, 50}};
  for (const Case& c : cases) {
    activateElement(d, elSkatLengthChoices[c.k]);
    for (int k = 1; k <= 4; k++) EXPECT_EQ(on(d, elSkatLengthChoices[k]), k == c.k) << "choice " << c.k;
    skatReadOptions();
    EXPECT_EQ(options().listLength, c.games) << "choice " << c.k;
  }
  // "1 Runde (3 Spiele)" written back checks that choice again.
  activateElement(d, elSkatLengthChoices[1]);
  skatReadOptions();
  // Choice 3 stands for 72 games, so the 3 read just before must be gone from the record after
  // skatWriteOptions.
  activateElement(d, elSkatLengthChoices[3]);
  skatWriteOptions();
  EXPECT_EQ(options().listLength, 72);
  options().listLength = 3;
  // Cleared together with the new length, so that 3 is shown as a fixed choice and not as a typed
  // number.
  options().ownLength = 0;
  skatWriteOptionElements(options());
  EXPECT_TRUE(on(d, elSkatLengthChoices[1]));
  EXPECT_FALSE(on(d, elSkatLengthChoices[3]));
}

TEST_F(SkatOptionsDialogTest, EveryFieldGoesToItsElementAndComesBack) {
  TSkatOptions o = skatDefaultOptions;
  o.internationalRules = 0;
  o.scoring = 3;
  o.ownLength = 1;
  o.listLength = 45;
  o.firstDealer = 2;
  o.rum = o.spitze = o.grand20 = o.kontra = o.bockRamsch = 1;
  // The levels are indexed from 1, so the third value is kontraLevels[3] and checks
  // elKontraLevels[3].
  o.kontraLevels = {{0, 0, 1}};
  o.kontraAfterAnnouncement = 0;
  o.bockRounds = skatRoundsTwoRounds;
  o.ramschRounds = skatRoundsOneGame;
  o.bockAllPassed = 0;
  o.bockSchneider = 1;
  o.ramschIfNoBid = 1;
  o.jacksMayBePushed = 1;
  o.jungfrau = 0;
  o.skatToLoser = 0;
  o.money = 1;
  o.moneyRate = 4;
  skatWriteOptionElements(o);
  EXPECT_TRUE(on(d, elSkatScoringChoices[3]));
  EXPECT_TRUE(on(dlgKontra, elKontraLevels[3]));
  // A zero in the record can stand for a checked element: kontraAfterAnnouncement 0 is time choice
  // 2, and skatToLoser 0 checks elSkatToLastTrick.
  EXPECT_TRUE(on(dlgKontra, elKontraTimeChoices[2]));
  EXPECT_TRUE(on(dlgBockRamsch, elSkatToLastTrick));
  EXPECT_TRUE(on(dlgMoney, elMoneyRates[4]));
  EXPECT_EQ(getElementText(d, elSkatOwnLengthEdit), "45");
  // The record goes back to the defaults before reading, so the values checked below can come only
  // from the elements.
  options() = skatDefaultOptions;
  skatReadOptions();
  const TSkatOptions& r = options();
  EXPECT_EQ(r.scoring, 3);
  EXPECT_EQ(r.ownLength, 1);
  EXPECT_EQ(r.listLength, 45);
  EXPECT_EQ(r.firstDealer, 2);
  EXPECT_EQ(r.rum + r.spitze + r.grand20 + r.kontra + r.bockRamsch, 5);
  // Never set in this test; it is derived from grand20 while reading.
  EXPECT_EQ(r.grandBase, 20);
  EXPECT_EQ(r.kontraLevels[3], 1);
  EXPECT_EQ(r.kontraLevels[1], 0);
  EXPECT_EQ(r.kontraAfterAnnouncement, 0);
  EXPECT_EQ(r.bockRounds, skatRoundsTwoRounds);
  EXPECT_EQ(r.ramschRounds, skatRoundsOneGame);
  EXPECT_EQ(r.bockAllPassed, 0);
  EXPECT_EQ(r.bockSchneider, 1);
  EXPECT_EQ(r.ramschIfNoBid, 1);
  EXPECT_EQ(r.jacksMayBePushed, 1);
  EXPECT_EQ(r.jungfrau, 0);
  EXPECT_EQ(r.skatToLoser, 0);
  EXPECT_EQ(r.money, 1);
  EXPECT_EQ(r.moneyRate, 4);
}

TEST_F(SkatOptionsDialogTest, TheIskoBoxFollowsTheRulesAndTheOptionButtonsTheirSwitches) {
  skatOptionsChanged();
  EXPECT_TRUE(on(d, elSkatIskoCheck)) << "standard rules";
  EXPECT_TRUE(on(d, elSkatInternationalCheck));
  struct Case {
    int32_t element;
    int32_t button;  // the "Optionen" button it enables, 0 none
  } cases[] = {{elSkatSpitzeCheck, 0}, {elSkatRumCheck, 0}, {elSkatGrand20Check, 0},
               {elSkatKontraCheck, elSkatKontraOptions}, {elSkatBockRamschCheck, elSkatBockRamschOptions}};
  for (const Case& c : cases) {
    // Each case starts from the standard rules again, so the one switch under test is what clears
    // the ISkO box.
    skatWriteOptionElements(skatDefaultOptions);
    activateElement(d, c.element);  // checked, then the channel's refresh
    EXPECT_FALSE(on(d, elSkatIskoCheck)) << "element " << c.element;
    EXPECT_TRUE(on(d, elSkatOwnRulesCheck));
    EXPECT_EQ(options().internationalRules, 0);
    if (c.button != 0) {
      EXPECT_EQ(getElementEnabled(d, c.button), 1) << "element " << c.element;
    }
  }
  // "Um Geld" is no rule: the ISkO box stays, its button follows it.
  skatWriteOptionElements(skatDefaultOptions);
  EXPECT_EQ(getElementEnabled(d, elSkatMoneyOptions), 0);
  setElementChecked(d, elSkatMoneyCheck, 1);
  skatOptionsChanged();
  EXPECT_TRUE(on(d, elSkatIskoCheck));
  EXPECT_EQ(getElementEnabled(d, elSkatMoneyOptions), 1);
}

TEST_F(SkatOptionsDialogTest, TheTypedLengthIsOpenOnlyForEigeneOutsideAGame) {
  struct Case {
    int k;
    // The field opens only when choice 4 and mode 0 come together: choice 4 in mode 1 or 2 leaves
    // it closed, and so does choice 2 in mode 0. The label follows the field.
    uint8_t mode, enabled;
  } cases[] = {{4, 0, 1}, {4, 1, 0}, {4, 2, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    screenMode = c.mode;
    activateElement(d, elSkatLengthChoices[c.k]);
    skatOptionsChanged();
    EXPECT_EQ(getElementEnabled(d, elSkatOwnLengthEdit), c.enabled) << "choice " << c.k << ", mode " << int(c.mode);
    EXPECT_EQ(getElementEnabled(d, elSkatOwnLengthLabel), c.enabled);
  }
  screenMode = 0;
}

TEST_F(SkatOptionsDialogTest, IskoAppliesTheStandardRulesAndKeepsTheRest) {
  TSkatOptions o = skatDefaultOptions;
  o.rum = o.spitze = o.grand20 = o.kontra = o.bockRamsch = 1;
  o.scoring = 4;
  o.listLength = 72;
  o.firstDealer = 3;
  o.money = 1;
  o.moneyRate = 2;
  o.kontraLevels = {{0, 1, 0}};
  o.bockRounds = skatRoundsThreeRounds;
  skatWriteOptionElements(o);
  // Activating the box is enough to apply the rules; the test makes no further call before it
  // checks record and elements.
  activateElement(d, elSkatIskoCheck);
  const TSkatOptions& r = options();
  EXPECT_EQ(r.rum + r.spitze + r.grand20 + r.kontra + r.bockRamsch, 0);
  EXPECT_EQ(r.scoring, 1);
  EXPECT_TRUE(on(d, elSkatScoringChoices[1]));
  EXPECT_FALSE(on(d, elSkatSpitzeCheck));
  EXPECT_TRUE(on(d, elSkatIskoCheck));
  EXPECT_EQ(r.listLength, 72);
  EXPECT_TRUE(on(d, elSkatLengthChoices[3]));
  EXPECT_EQ(r.firstDealer, 3);
  EXPECT_EQ(r.money, 1);
  EXPECT_EQ(r.moneyRate, 2);
  // The sub-dialogs keep their settings although Kontra and Bock/Ramsch themselves are now off, so
  // switching them on again finds the earlier choices.
  EXPECT_TRUE(on(dlgKontra, elKontraLevels[2]));
  EXPECT_EQ(getTopIndex(dlgBockRamsch, elBockRounds), skatRoundsThreeRounds);
}

TEST_F(SkatOptionsDialogTest, SeatStrengthsComeFromSchwierigkeit) {
  // One list serves all three seats: its top index 3 becomes strength 3 for each, and that
  // strength then selects the profile values.
  setTopIndex(d, elDifficultyList[gidSkat], 3);
  skatReadOptions();
  for (int s = 1; s <= 3; s++) EXPECT_EQ(cg.gs.seatProfiles[s].strength, 3) << "seat " << s;
  EXPECT_EQ(cg.gs.seatProfiles[2].reizen, 60);  // "Profi" of the shipped ch.txt
}

}  // namespace
