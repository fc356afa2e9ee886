// Message boxes: answers and the nested wait, geometry and line breaking, boxes by number,
// the notice dialog, text dialogs, alerts in the box, caption fitting and the relayout.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "engine/window_shape.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/fonts.h"
#include "engine/message_box.h"
#include "engine/modal_wait.h"
#include "engine/relayout.h"
#include "engine/text_fit.h"
#include "engine/text_width.h"
#include "engine/texts.h"
#include "platform/alert.h"
#include "platform/window.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Fragment table in German and English, one name per line with a column for each language. SetUp
// selects "deutsch", so the expected texts come from the first column: "Ja" becomes the button
// caption "!Ja", and "Fehler in" opens the notice title.
const char* const kFragments =
    "f_dialog_ok##OK#OK\r\n"
    "f_dialog_ja##Ja#Yes\r\n"
    "f_dialog_nein##Nein#No\r\n"
    "f_errorin##Fehler in#Error in\r\n"
    "f_unknownerror##Unbekannter Fehler#Unknown error\r\n";

// Each row holds a name, the number that showMessageById looks up, then title and text in German
// and in English. Row 3 repeats %2 and row 4 lists its marks backwards, so that filling only the
// first occurrence, and filling by number instead of by position, both show in the result.
const char* const kMessages =
    "mb_yesno#3#Frage %1#Wirklich %1, %2 und %2?#Question#Really?\r\n"
    "mb_ok#4#Hinweis#%4 %3 %2 %1#Note#Text\r\n";

// Runs each test against freshly written text tables and freshly created dialogs. A box blocks
// inside showMessage, so tests act on it through script(), whose steps the nested wait calls.
class MessageBox : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetTextTables();
    std::filesystem::create_directories(folder_ / "data" / "local");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before loadFragments reads it. Binary mode keeps the \r\n endings as written.
    std::ofstream(folder_ / "data" / "local" / "fragments.txt", std::ios::binary) << kFragments;
    std::ofstream(folder_ / "data" / "local" / "messages.txt", std::ios::binary) << kMessages;
    // The language is chosen before the tables are loaded, and the dialogs come last because their
    // titles and captions are built from the loaded fragments.
    setLanguage("deutsch", 1);
    loadFragments();
    loadMessageTable();
    createMessageDialogs();
  }
  void TearDown() override {
    // The installed step captures this fixture, so it must be gone before the fixture is
    // destroyed.
    setNestedFrameStep(nullptr);
    resetTextTables();
    // Aspect, screen ratio and font widths are globals that some tests change. They go back to 4:3
    // and the initial tables here, even if a test stopped at a failed assertion.
    aspectState = TVTLAspect();
    screenAspect = 4.0 / 3.0;
    initFontTables();
    EngineTest::TearDown();
  }

  // What the first paint adds: the buttons, then the saved 4:3 originals.
  void completeBox() {
    // Until this call boxOkButton is 0 and showMessage takes the system box instead, so a test
    // that scripts button presses has to call completeBox first.
    addMessageBoxButtons(0);
    relayoutDialogs(true, -1, false);
  }

  // Nested frame steps that run the given actions one per step; running out ends the wait.
  void script(std::vector<std::function<void()>> steps) {
    // Replacing the list destroys the functions in it, so a running step must not call script()
    // itself. Steps for nested boxes belong in the same list.
    steps_ = std::move(steps);
    next_ = 0;
    // The callback can be re-entered: a step that opens a box starts another wait, which calls
    // this same lambda again.
    setNestedFrameStep([this] {
      if (next_ >= steps_.size()) {
        // Running out is reported as a failure, and clearing modalWait lets showMessage return, so
        // a box that fails to close cannot hang the test run.
        ADD_FAILURE() << "the box waited longer than the script";
        vtl.modalWait = false;
        return;
      }
      // The index moves on before the step runs. A wait started inside step 0 therefore gets step
      // 1, not step 0 again.
      steps_[next_++]();
    });
  }
  // Goes straight to the dialog's action handler without mouse input, so a press also reaches an
  // element that is not visible.
  static void press(int32_t element) { messageDialogAction(vtl.boxDialog, element); }
  static TVTLDialog& box() { return dialogOf(vtl.boxDialog); }
  static TVTLElement& boxElement(int32_t e) { return elementOf(vtl.boxDialog, e); }
  static std::string boxText() { return getElementText(vtl.boxDialog, vtl.boxTextElement); }
  static std::string boxTitle() { return getElementText(vtl.boxDialog, 1); }

  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
};

// [SECTION] the dialogs

TEST_F(MessageBox, TheConstructorsDialogsComeFirstWithTheirElements) {
  // The numbers depend on the creation order: the notice dialog is created first, then the box.
  EXPECT_EQ(vtl.noticeDialog, 1);
  EXPECT_EQ(vtl.boxDialog, 2);
  EXPECT_EQ(vtl.boxTextElement, 2) << "element 1 is the title label";
  EXPECT_EQ(boxTitle(), programFileName());
  EXPECT_EQ(getElementText(vtl.noticeDialog, 1), "Fehler in " + programFileName());
  EXPECT_EQ(getElementText(vtl.noticeDialog, vtl.noticeOkButton), "!OK");
  EXPECT_EQ(vtl.boxOkButton, 0) << "the buttons come with the first paint";
  completeBox();
  // The three buttons are added in a row as OK, Yes, No, so their numbers are consecutive.
  EXPECT_EQ(vtl.boxYesButton, vtl.boxOkButton + 1);
  EXPECT_EQ(vtl.boxNoButton, vtl.boxOkButton + 2);
  // This caption is only what the button is created with; showMessage writes the real one each
  // time a box opens.
  EXPECT_EQ(getElementText(vtl.boxDialog, vtl.boxOkButton), "!Center");
  EXPECT_EQ(boxElement(vtl.boxNoButton).x, 355);
}

// [SECTION] answers

TEST_F(MessageBox, BeforeTheFirstPaintASystemBoxAnswersOk) {
  // The recorded list may already hold boxes from earlier, so the check is for one more entry and
  // then for the last one.
  size_t before = winNullMessageBoxes().size();
  // completeBox has not run, so there are no buttons to press. The call asks for Yes/No and still
  // gets the OK answer.
  EXPECT_EQ(showMessage("Text", "Titel", kBoxYesNo), kBoxAnswerOk);
  ASSERT_EQ(winNullMessageBoxes().size(), before + 1);
  EXPECT_EQ(winNullMessageBoxes().back(), "Titel|Text");
}

// Every button ends the wait with its own code, and the press alone both closes the dialog and
// clears modalWait.
TEST_F(MessageBox, ButtonsAnswerTheirCodes) {
  completeBox();
  struct Case {
    int32_t buttons;
    const char* pressName;
    int32_t* button;
    int32_t expected;
  } cases[] = {
      {kBoxYesNo, "Ja", &vtl.boxYesButton, kBoxAnswerYes},
      {kBoxYesNo, "Nein", &vtl.boxNoButton, kBoxAnswerNo},
      {kBoxOk, "OK", &vtl.boxOkButton, kBoxAnswerOk},
  };
  for (const Case& c : cases) {
    // Capturing c by reference is fine here because showMessage runs the step before this loop
    // pass ends.
    script({[&] { press(*c.button); }});
    EXPECT_EQ(showMessage("Wirklich?", "Frage", c.buttons), c.expected) << "pressed " << c.pressName;
    EXPECT_EQ(box().open, 0) << "a press closes the box";
    EXPECT_EQ(vtl.modalWait, false);
  }
}

// The expectations sit inside the steps because captions and visibility have to be checked while
// the box is open. Each step ends with a press so that the wait returns.
TEST_F(MessageBox, ButtonCaptionsAndVisibilityFollowTheKind) {
  completeBox();
  script({[&] {
    EXPECT_EQ(getElementText(vtl.boxDialog, vtl.boxYesButton), "!Ja");
    EXPECT_EQ(getElementText(vtl.boxDialog, vtl.boxNoButton), "!Nein");
    EXPECT_EQ(boxElement(vtl.boxOkButton).visible, 0);
    EXPECT_EQ(boxElement(vtl.boxYesButton).visible, 1);
    press(vtl.boxYesButton);
  }});
  showMessage("Frage?", "", kBoxYesNo);

  // The fourth argument replaces the OK caption for kBoxOk. The same argument is passed again
  // below with kBoxOkFixed, where it has no effect.
  script({[&] {
    EXPECT_EQ(getElementText(vtl.boxDialog, vtl.boxOkButton), "!Weiter");
    EXPECT_EQ(boxElement(vtl.boxOkButton).visible, 1);
    EXPECT_EQ(boxElement(vtl.boxYesButton).visible, 0);
    press(vtl.boxOkButton);
  }});
  showMessage("Ergebnis", "Spielergebnis", kBoxOk, "!Weiter");

  script({[&] {
    EXPECT_EQ(getElementText(vtl.boxDialog, vtl.boxOkButton), "!OK") << "buttons 2 keep their caption";
    press(vtl.boxOkButton);
  }});
  showMessage("Lizenz", "", kBoxOkFixed, "!Weiter");
}

// Whatever ends the wait other than a button counts as No, so callers never receive a stale or
// undefined answer.
TEST_F(MessageBox, AWaitThatEndsWithoutAPressAnswersNo) {
  completeBox();
  // The previous box was answered "Ja": that answer must not leak into the next box.
  script({[&] { press(vtl.boxYesButton); }});
  ASSERT_EQ(showMessage("Erste?", "", kBoxYesNo), kBoxAnswerYes);

  struct Case {
    const char* name;
    std::function<void()> step;
  } cases[] = {
      {"modalWait cleared", [] { vtl.modalWait = false; }},
      {"engine terminating", [] { vtl.engineState = esTerminating; }},
      {"box closed by other code", [] { closeDialog(vtl.boxDialog); }},
      {"a box element that is no button", [&] { press(vtl.boxTextElement + 0); closeDialog(vtl.boxDialog); }},
  };
  // Each pass starts right after an earlier answer or abort, and the stored answer must still read
  // 0 afterwards while the call returns kBoxAnswerNo.
  for (const Case& c : cases) {
    // The second case leaves the engine in esTerminating, which would end the waits of the later
    // cases before their own step had any effect.
    vtl.engineState = esRunning;
    script({c.step});
    EXPECT_EQ(showMessage("Zweite?", "", kBoxYesNo), kBoxAnswerNo) << c.name;
    EXPECT_EQ(vtl.boxAnswer, 0) << c.name << ": every box starts without an answer";
  }
  vtl.engineState = esRunning;
  // With no step installed nothing could ever end the wait, so showMessage has to return at once
  // instead of looping.
  setNestedFrameStep(nullptr);
  EXPECT_EQ(showMessage("Ohne Schritt?", "", kBoxYesNo), kBoxAnswerNo) << "no frame step can answer";
}

// Both boxes share one dialog. Step 1 runs in the outer wait and opens the inner box, step 2 runs
// in the inner wait and presses OK, and step 3 runs in the outer wait again once text, title and
// buttons have been put back.
TEST_F(MessageBox, ABoxOpenedDuringAWaitLeavesTheWaitingBoxItsOwnAnswer) {
  completeBox();
  // Starts at a value that is not an expected answer, so the final comparison also shows that the
  // nested call really returned.
  int32_t inner = -1;
  script({
      [&] { inner = showMessage("Innen", "Hinweis", kBoxOk); },  // the inner box's wait runs the next step
      [&] { press(vtl.boxOkButton); },
      [&] {
        EXPECT_EQ(box().open, 1) << "the waiting box is shown again";
        EXPECT_EQ(boxText(), "Außen?");
        EXPECT_EQ(boxTitle(), "Frage");
        EXPECT_EQ(boxElement(vtl.boxYesButton).visible, 1);
        // The inner box must hand the flag back still set, otherwise the outer wait would end here
        // with No before its own button is pressed.
        EXPECT_TRUE(vtl.modalWait);
        press(vtl.boxNoButton);
      },
  });
  EXPECT_EQ(showMessage("Außen?", "Frage", kBoxYesNo), kBoxAnswerNo);
  EXPECT_EQ(inner, kBoxAnswerOk);
  EXPECT_FALSE(vtl.modalWait);
}

// A press ends just the innermost box, but clearing modalWait from outside ends them all. The
// script has two steps only: if the outer box went on waiting, it would run out and report a
// failure.
TEST_F(MessageBox, ClearingTheWaitFromOutsideEndsEveryWaitingBox) {
  completeBox();
  int32_t inner = -1;
  script({[&] { inner = showMessage("Innen", "", kBoxOk); }, [] { vtl.modalWait = false; }});
  EXPECT_EQ(showMessage("Außen?", "", kBoxYesNo), kBoxAnswerNo);
  EXPECT_EQ(inner, kBoxAnswerNo);
}

// An exception leaves showMessage through the nested wait, and the bookkeeping for waiting boxes
// has to be undone on that path too.
TEST_F(MessageBox, AFrameStepThatRaisesLeavesNoWaitBehind) {
  completeBox();
  script({[] { throw std::runtime_error("frame step failed"); }});
  EXPECT_THROW(showMessage("Erste?", "", kBoxYesNo), std::runtime_error);
  EXPECT_FALSE(vtl.modalWait) << "no box waits any more";

  // A later box must not hand the dialog back to the box whose wait was left by the failure.
  closeDialog(vtl.boxDialog);
  script({[&] { press(vtl.boxOkButton); }});
  EXPECT_EQ(showMessage("Zweite", "", kBoxOk), kBoxAnswerOk);
  // A leftover entry for the first box would reopen the dialog with "Erste?" after this answer,
  // which is what an open value of 1 would reveal.
  EXPECT_EQ(box().open, 0) << "the box of the failed wait was shown again";
  EXPECT_FALSE(vtl.modalWait);
}

TEST_F(MessageBox, ABoxInsideAModalWaitLeavesThatWaitRunning) {
  completeBox();
  // The box has to remember that a wait was already running and restore the flag to true after its
  // own press, instead of simply clearing it.
  vtl.modalWait = true;  // as runModal holds it
  script({[&] { press(vtl.boxOkButton); }});
  showMessage("Hinweis", "", kBoxOk);
  EXPECT_TRUE(vtl.modalWait);
  vtl.modalWait = false;
}

// With the last argument true the dialog is marked open but is not put on top, so topDialog keeps
// the value read before the call.
TEST_F(MessageBox, KeepStackOnlyMarksTheBoxOpen) {
  completeBox();
  int32_t top = vtl.topDialog;
  script({[&] {
    EXPECT_EQ(box().open, 1);
    EXPECT_EQ(vtl.topDialog, top);
    // The wait is ended through the flag because this test looks only at the dialog stack, not at
    // an answer.
    vtl.modalWait = false;
  }});
  showMessage("Text", "", kBoxOk, "", kBoxLayoutStandard, true);
}

// [SECTION] geometry

TEST_F(MessageBox, CountingWrapCountsColumnsAndInnerLineBreaks) {
  // 4:3: textFactor 1.14 gives the text width 81 and a line of 70 columns.
  struct Case {
    std::string text;
    // This is the number of breaks, not of rows: 140 characters fill two rows of 70 and count 1,
    // while 150 need a third row and count 2. The size test below grows its boxes by the same
    // count.
    int32_t lines;
  } cases[] = {
      {std::string(140, 'x'), 1},
      {std::string(150, 'x'), 2},
      {"\rab\rcd\r\r", 1},  // only the CR at 4 counts: not first, not among the last two
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(boxCountLines(c.text, 81), c.lines) << c.text;
}

// All expected values are literal, so a change to any layout constant shows up here and has to be
// made on purpose.
TEST_F(MessageBox, TheBoxSizeFollowsTheLineCountAndTheButtons) {
  completeBox();
  struct Case {
    const char* name;
    std::string text;
    int32_t buttons;
    int32_t layout;
    // Each counted line adds 27 to the height and to buttonY, and y moves up by half the growth.
    // Two lines turn 180 into 234, 115 into 169 and 210 into 183, which keeps the middle at 300.
    // One line in the lower box moves y by 13, since half of 27 is cut to an integer.
    int32_t height, y, buttonY, textY, boxX, boxWidth, okX;
  } cases[] = {
      {"standard, no line", "kurz", kBoxOk, 0, 180, 210, 115, 60, 100, 600, 225},
      {"standard, two lines", std::string(150, 'x'), kBoxYesNo, 0, 234, 183, 169, 60, 100, 600, 225},
      {"lower OK box", "kurz", kBoxOkLow, 0, 150, 450, 97, 50, 100, 600, 225},
      {"lower, one line", std::string(100, 'x'), kBoxOkLow, 0, 177, 437, 124, 50, 100, 600, 225},
      {"odd layout acts as standard", "kurz", kBoxOk, 7, 180, 210, 115, 60, 100, 600, 225},
      {"side box", "kurz", kBoxOk, 100, 120, 480, 57, 15, 370, 420, 125},
      {"meld result", "kurz", kBoxOk, -77, 170, 430, 105, 60, 100, 600, 225},
  };
  for (const Case& c : cases) {
    // Pressing OK and then Yes lets one script serve both kinds of box; the answer is not checked
    // here.
    script({[&] { press(vtl.boxOkButton); press(vtl.boxYesButton); }});
    showMessage(c.text, "Titel", c.buttons, "", c.layout);
    SCOPED_TRACE(c.name);
    // Closing the box leaves its geometry in place, so it can be checked after showMessage has
    // returned.
    EXPECT_EQ(box().height, c.height);
    EXPECT_EQ(box().y, c.y);
    EXPECT_EQ(boxElement(vtl.boxOkButton).y, c.buttonY);
    // The buttons move together, including those that the current kind of box does not show.
    EXPECT_EQ(boxElement(vtl.boxNoButton).y, c.buttonY);
    EXPECT_EQ(boxElement(vtl.boxTextElement).y, c.textY);
    EXPECT_EQ(box().x, c.boxX) << "the relayout turns the 4:3 values into the live ones";
    EXPECT_EQ(box().width, c.boxWidth);
    EXPECT_EQ(boxElement(vtl.boxOkButton).x, c.okX);
  }
}

TEST_F(MessageBox, TitlesComeFromTheCaptionOrStay) {
  completeBox();
  // One step for each of the three calls below; the position in the script carries over from one
  // showMessage to the next.
  script({[&] { press(vtl.boxOkButton); }, [&] { press(vtl.boxOkButton); }, [&] { press(vtl.boxOkButton); }});
  showMessage("a", "Erster Titel", kBoxOk);
  showMessage("ACHTUNG! b", "", kBoxOk);
  EXPECT_EQ(boxTitle(), "Erster Titel") << "an empty caption keeps the title";
  // A caption is passed on purpose: the side layout has to clear the title in spite of it.
  showMessage("c", "Titel", kBoxOk, "", kBoxLayoutSide);
  EXPECT_EQ(boxTitle(), "") << "the side box has no title";
}

TEST_F(MessageBox, LongTextsGoThroughTheStringContainer) {
  completeBox();
  // 200 characters without a blank have to come back from the element character for character,
  // neither shortened nor altered.
  std::string text(200, 'y');
  script({[&] {
    EXPECT_EQ(boxText(), text);
    press(vtl.boxOkButton);
  }});
  showMessage(text, "", kBoxOk);
}

// [SECTION] measured wrap

class MeasuredWrap : public MessageBox {
 protected:
  // Widths that put about 75 characters on a line of the standard box.
  void SetUp() override {
    // The first measurement gives the result for a width of 100, and dividing by it brings one
    // character close to 1. The quotient is cut to an integer, so charWidth is measured again
    // instead of being assumed to be 1.
    MessageBox::SetUp();
    setWidths(100);
    setWidths(int16_t(100 / measure()));
    charWidth = measure();
  }
  // Writes the slot that measure() selects through currentFont; the two have to stay on the same
  // font.
  static void setWidths(int16_t w) {
    for (int c = 0; c < 256; c++) fontSlots[2].widths[c] = w;
  }
  // Expected break positions are derived from this value, so its font and its factor 2 must agree
  // with how boxBreakLines measures. It leaves currentFont at 0, which the first wrap test relies
  // on.
  static float measure() {
    currentFont = 2;
    float w = textWidth("x", false) * 2;
    currentFont = 0;
    return w;
  }
  // The position (1-based) at which a text of equal characters first overflows width w.
  int overflowAt(int32_t w) const {
    float run = 0.0f;
    for (int i = 1;; i++) {
      run += charWidth;
      if (run > w - 5) return i;
    }
  }
  float charWidth = 0.0f;
};

TEST_F(MeasuredWrap, BreaksAtTheLastBlankBeforeTheOverflow) {
  ASSERT_GT(charWidth, 0.0f);
  const int at = overflowAt(81);
  // The blank lies nine positions before the overflow. With at = 77 there are 67 letters, the
  // blank at index 67 and 40 more letters, which fit on the second line, so one break is enough.
  // The CR replaces the blank and the length stays the same.
  std::string text = std::string(at - 10, 'a') + " " + std::string(40, 'b');
  int32_t lines = -1;
  std::string broken = boxBreakLines(text, 81, lines);
  std::string expected = text;
  expected[at - 10] = '\r';
  EXPECT_EQ(broken, expected);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(currentFont, 0) << "the font is restored";
}

TEST_F(MeasuredWrap, CutsAWordLongerThan64CharactersSixtyFiveBack) {
  const int at = overflowAt(81);
  // Keeps the break index below from going negative.
  ASSERT_GT(at, 66) << "the font must fit more than 65 characters on a line for this case";
  // The only blank is at position 2, too far back from the overflow to be used. With at = 77 the
  // CR lands on index 11 and overwrites a letter there instead of being inserted; the 70
  // characters after it fit on one line.
  std::string text = "x " + std::string(at + 3, 'w');
  int32_t lines = -1;
  std::string broken = boxBreakLines(text, 81, lines);
  std::string expected = text;
  expected[at - 65 - 1] = '\r';
  EXPECT_EQ(broken, expected);
  EXPECT_EQ(lines, 1);
}

// The text is far shorter than a line, so the CR can only come from the @ mark, and only the
// layout differs between the two calls.
TEST_F(MeasuredWrap, BreakMarksBreakOnlyInResultBoxes) {
  completeBox();
  script({[&] { press(vtl.boxOkButton); }, [&] { press(vtl.boxOkButton); }});
  showMessage("Gewinner@Verlierer", "", kBoxOk, "", kBoxLayoutResult);
  EXPECT_EQ(boxText(), "Gewinner\rVerlierer");
  showMessage("Gewinner@Verlierer", "", kBoxOk, "", kBoxLayoutStandard);
  EXPECT_EQ(boxText(), "Gewinner@Verlierer");
}

// [SECTION] boxes of the message table

TEST_F(MessageBox, BoxesByNumberFillTheirMarksOnce) {
  completeBox();
  struct Case {
    int32_t id;
    const char* p1;
    const char* p2;
    // Each mark is filled at its first occurrence only, so the second %2 stays. In the second row
    // p1 is itself "%2"; filling the marks one after the other on the growing text would put B in
    // its place and give "Wirklich B, %2 und %2?".
    const char* text;
    const char* title;
    bool yesNo;
  } cases[] = {
      {3, "A", "B", "Wirklich A, B und %2?", "Frage A", true},
      {3, "%2", "B", "Wirklich %2, B und %2?", "Frage %2", true},  // a value's own mark stays
      {4, "1", "2", "  2 1", "Hinweis", false},
      {99, "x", "", "", "", false},
  };
  for (const Case& c : cases) {
    script({[&] {
      EXPECT_EQ(boxText(), c.text) << "message " << c.id;
      // The unknown number 99 has an empty caption, which leaves the title of the box before it,
      // so there is nothing fixed to compare.
      if (c.title[0] != 0) {
        EXPECT_EQ(boxTitle(), c.title) << "message " << c.id;
      }
      EXPECT_EQ(boxElement(vtl.boxYesButton).visible, c.yesNo ? 1 : 0) << "message " << c.id;
      press(c.yesNo ? vtl.boxYesButton : vtl.boxOkButton);
    }});
    // The table row decides which buttons appear. An unknown number still opens an OK box with
    // empty text, so the call waits and answers as usual.
    EXPECT_EQ(showMessageById(c.id, c.p1, c.p2), c.yesNo ? kBoxAnswerYes : kBoxAnswerOk);
  }
}

// [SECTION] notices and text dialogs

TEST_F(MessageBox, NoticesAreSizedByTheirLengthAndClosedByOk) {
  // Notices do not wait: the call returns with the dialog still open, so no script is needed and
  // the OK press comes afterwards.
  showError(std::string(94, 'e'));
  TVTLDialog& notice = dialogOf(vtl.noticeDialog);
  EXPECT_EQ(notice.height, 184);
  // The notice is centred on 300: 208 plus half of 184.
  EXPECT_EQ(notice.y, 208);
  EXPECT_EQ(elementOf(vtl.noticeDialog, vtl.noticeOkButton).y, 139);
  EXPECT_EQ(notice.open, 1);
  EXPECT_EQ(getElementText(vtl.noticeDialog, 1), "Fehler in " + programFileName()) << "no title: kept";
  // The handler returns true because it recognised the notice's own button.
  EXPECT_TRUE(messageDialogAction(vtl.noticeDialog, vtl.noticeOkButton));
  EXPECT_EQ(notice.open, 0);

  showException(std::runtime_error("kaputt"), "OpenGL Information");
  EXPECT_EQ(getElementText(vtl.noticeDialog, 1), "OpenGL Information");
  EXPECT_EQ(getElementText(vtl.noticeDialog, vtl.noticeTextElement), "kaputt");
  // The size is worked out anew for each notice: the short text brings the height down again from
  // 184.
  EXPECT_EQ(notice.height, 140);
}

TEST_F(MessageBox, ATextDialogIsSizedToItsLines) {
  // addElement takes no dialog number and adds to the dialog created last, so the label and the
  // button have to follow directly.
  int32_t d = createDialog(0, 0, 300, 200, true, "Meldung", false, 0, 1.0f);
  int32_t label = addElement(ekLabel, 0, 0, "", 40, 2, 0.0f, 1.0f);
  int32_t button = addElement(ekButton, 0, 0, "!OK", 120, 32, 0.0f, 1.0f);
  // Makes this dialog the one the main window knows as its message dialog, which the savedX
  // expectation below depends on. It is reset at the end because it is a global.
  dlgMessage = d;
  EXPECT_EQ(fillTextDialog(d, label, std::string(50, 'z') + "\rEnde", false), 0);
  TVTLDialog& dlg = dialogOf(d);
  // 43 columns wrap once, the CR once: two lines.
  EXPECT_EQ(dlg.height, 169);
  EXPECT_EQ(dlg.y, 430);
  EXPECT_EQ(dlg.x, 370);
  EXPECT_EQ(dlg.width, 420);
  EXPECT_EQ(elementOf(d, label).y, 23);
  EXPECT_EQ(elementOf(d, label).width, 48);
  // Only the label is passed to fillTextDialog, yet the button is placed as well, below the text.
  EXPECT_EQ(elementOf(d, button).y, 111);
  EXPECT_EQ(elementOf(d, button).x, 125);
  EXPECT_EQ(elementOf(d, button).savedX, 180) << "the main window's message dialog";
  EXPECT_EQ(dlg.open, 1);
  dlgMessage = 0;
}

// [SECTION] alerts

TEST_F(MessageBox, AlertsShowInTheBoxWithAnEmptyCaption) {
  completeBox();
  // Installing the box's sink replaces a global, so the current one is fetched first and put back
  // after the alert.
  AlertSink previous = setAlertSink(nullptr);
  installMessageBoxAlertSink();
  std::string shown;
  script({[&] {
    // The text is copied out during the wait and compared afterwards, so a step that never ran
    // would leave it empty and fail the test.
    shown = boxText();
    // An alert passes no caption, so the title set when the dialogs were created stays.
    EXPECT_EQ(boxTitle(), programFileName());
    press(vtl.boxOkButton);
  }});
  showAlert("ACHTUNG! handaddk: Fehler bei Bereichsüberprüfung");
  setAlertSink(previous);
  EXPECT_EQ(shown, "ACHTUNG! handaddk: Fehler bei Bereichsüberprüfung");
}

// [SECTION] caption fitting

TEST_F(MessageBox, CaptionsShrinkUntilTheyFit) {
  // Equal, known widths for all characters make the caption's measured width independent of the
  // font tables.
  for (int c = 0; c < 256; c++) fontSlots[2].widths[c] = 100;
  int32_t d = createDialog(0, 0, 300, 200, true, "", false, 0, 1.0f);
  int32_t e = addElement(ekButton, 0, 0, "Ein langer Knopftext", 140, 36, 0.0f, 1.0f);
  TVTLElement& el = elementOf(d, e);
  currentFont = 2;
  // The caption's width at scale 1, in the units of savedWidth; the checks below multiply it by
  // the scale.
  const float width = textWidth("Ein langer Knopftext", false) * 17;
  currentFont = 0;

  el.savedWidth = int32_t(width * 2);  // fits at 1.35 already
  fitElementText(d, e, 0, 1.35f, 0.5f);
  EXPECT_FLOAT_EQ(el.textScale, 1.35f);

  // The scale falls from 1.35 in steps of 0.03 until the text fits. For 0.8 of the width that is
  // 0.78, since 0.81 is still too wide. The two checks pin this from both sides: the result fits
  // and one step more would not.
  el.savedWidth = int32_t(width * 0.8f);
  fitElementText(d, e, 1, 1.35f, 0.5f);
  EXPECT_LE(el.textScale * width, float(el.savedWidth)) << "scale " << el.textScale;
  EXPECT_GT((el.textScale + 0.03f) * width, float(el.savedWidth));

  // Nothing fits into a width of 1, so the minimum ends the search: from 1.4 the scale reaches
  // 1.07, still above 1.05, and the next step to 1.04 stops it.
  el.savedWidth = 1;
  fitElementText(d, e, 1, 1.4f, 1.05f);
  EXPECT_NEAR(el.textScale, 1.04f, 1e-4) << "one step below the minimum";

  // savedWidth is still 1, so any fitting at all would change this value.
  el.textScale = 0.7f;
  fitElementText(d, e, 2, 1.35f, 0.5f);
  EXPECT_FLOAT_EQ(el.textScale, 0.7f) << "mode 2 changes nothing";
  EXPECT_EQ(currentFont, 0);
}

// [SECTION] relayout

TEST_F(MessageBox, WideClassesMoveTheBoxToTheRightEdgeAndCentreOthers) {
  completeBox();
  int32_t centredDialog = createDialog(100, 100, 600, 300, true, "", false, 0, 1.0f);
  int32_t leftDialog = createDialog(10, 100, 200, 300, true, "", false, 0, 1.0f);
  // Saves the 4:3 values of the two dialogs just created; completeBox ran before they existed.
  relayoutDialogs(true, -1, false);
  aspectState.aspect43 = false;
  aspectState.aspect169 = true;
  screenAspect = 16.0 / 9.0;

  relayoutAllDialogs();
  // Widths do not shrink by one common factor: 600 becomes 450, three quarters, while 200 becomes
  // 165. The dialog near the left edge keeps its x of 10.
  EXPECT_EQ(dialogOf(centredDialog).width, 450);
  EXPECT_EQ(dialogOf(centredDialog).x, 173);
  EXPECT_EQ(dialogOf(leftDialog).width, 165);
  EXPECT_EQ(dialogOf(leftDialog).x, 10);

  script({[&] { press(vtl.boxOkButton); }});
  showMessage("Seite", "", kBoxOk, "", kBoxLayoutSide);
  EXPECT_EQ(box().width, 315);
  // The side box ends exactly at 807 in this class, so its x follows from its narrowed width.
  EXPECT_EQ(box().x, 807 - 315);

  aspectState = TVTLAspect();
  screenAspect = 4.0 / 3.0;
  // The live values are taken from the saved originals rather than scaled back, so switching
  // between classes adds up no rounding errors.
  relayoutAllDialogs();
  EXPECT_EQ(dialogOf(centredDialog).x, 100) << "back at the 4:3 originals";
  EXPECT_EQ(dialogOf(centredDialog).width, 600);
}

// relayoutDialogs(true, -1, false) is left out on purpose. Without saved values there is nothing
// to compute from, and the dialog must keep its size instead of collapsing to zero.
TEST_F(MessageBox, WithoutSavedOriginalsTheRelayoutChangesNothing) {
  int32_t d = createDialog(100, 100, 600, 300, true, "", false, 0, 1.0f);
  aspectState.aspect43 = false;
  aspectState.aspect169 = true;
  screenAspect = 16.0 / 9.0;
  relayoutAllDialogs();
  EXPECT_EQ(dialogOf(d).width, 600);
  aspectState = TVTLAspect();
  screenAspect = 4.0 / 3.0;
}

}  // namespace
