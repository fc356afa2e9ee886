// Creating dialogs and elements of every kind, and the stack of open dialogs.
#include <gtest/gtest.h>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_options.h"
#include "engine/range_check.h"
#include "engine/text_width.h"
#include "platform/errors.h"
#include "tests/engine/engine_fixture.h"

namespace {

// The tests here share one pattern: createDialog makes a dialog and leaves it under construction
// in vtl.buildDialog, and the add functions then append elements to it. Dialogs and elements are
// both numbered from 1, so the literal 1 in elementOf(1, n) relies on the test's first dialog
// having been given that number.
class DialogTest : public EngineTest {};

// A popup dialog without a title label, made the one under construction.
int32_t plainDialog(bool popup = true) { return createDialog(10, 20, 300, 200, popup, "", false, 0, 1.0f); }

// A title makes a label only if it is not empty, not exactly "h" and does not begin with "#". The
// comparison with "h" respects case, so "H" still counts as a real title and gets its label.
TEST_F(DialogTest, TitleLabelOnlyForRealTitles) {
  struct Case {
    const char* title;
    int16_t count;
  } cases[] = {{"", 0}, {"h", 0}, {"#panel", 0}, {"Optionen", 1}, {"H", 1}};
  for (const Case& c : cases) {
    int32_t d = createDialog(0, 0, 400, 300, true, c.title, false, 0, 1.0f);
    EXPECT_EQ(dialogOf(d).count, c.count) << "title '" << c.title << "'";
  }
  // A scale of 1.5 makes both derived values visible: the label moves down to y 10 and its text
  // scale becomes 1.5 * 0.95 = 1.425. At scale 1.0 the offset would be 0 and would prove nothing.
  int32_t d = createDialog(0, 0, 400, 300, true, "Optionen", false, 0, 1.5f);
  const TVTLElement& label = elementOf(d, 1);
  EXPECT_EQ(label.kind, ekLabel);
  EXPECT_EQ(label.y, 10);  // round((1.5 - 1) * 20)
  EXPECT_EQ(label.TopIndex, 1) << "the title label is centred";
  EXPECT_EQ(label.caption.str(), "Optionen");
  EXPECT_FLOAT_EQ(label.textScale, 1.5f * 0.95f);
  EXPECT_EQ(addSimpleElement(ekButton, 0, 0, "OK"), 2) << "the caller's first element is number 2";
}

TEST_F(DialogTest, CreateDialogFields) {
  // The colour has to be in place before createDialog runs, because the new popup is expected to
  // take entry 1. Its four components all differ, so reading colour[2] as 0.3 also proves their
  // order.
  appopt.frameColours[1] = TVTLColour{0.1f, 0.2f, 0.3f, 0.4f};
  int32_t d1 = createDialog(1, 2, 3, 4, true, "#x", true, 7, 1.0f);
  int32_t d2 = createDialog(5, 6, 7, 8, false, "", false, 0, 1.0f);
  EXPECT_EQ(d1, 1);
  EXPECT_EQ(d2, 2);
  EXPECT_EQ(vtl.buildDialog, 2);
  const TVTLDialog& d = dialogOf(d1);
  EXPECT_EQ(d.inUse, 1);
  EXPECT_EQ(d.open, 0);
  // A dialog that was never opened has below = -1. This differs from 0, which a dialog gets when
  // it is opened on an empty stack.
  EXPECT_EQ(d.below, -1);
  EXPECT_EQ(d.popup, 1);
  EXPECT_EQ(d.glowFrame, 1);
  EXPECT_EQ(d.panelLevel, 7);
  EXPECT_FLOAT_EQ(d.colour[2], 0.3f);
  // 40000 is above 32767, the largest signed 16-bit value, so the coordinate has to be refused
  // instead of wrapping to a negative position.
  EXPECT_THROW(createDialog(40000, 0, 1, 1, false, "", false, 0, 1.0f), ERangeError);
}

// Types 1, 2 and 5 share one rectangle, while type 3 is the odd one: it has no glowing frame and
// has panel level 10. Each round creates a further dialog, so the checks go through the returned
// number and not through a fixed one.
TEST_F(DialogTest, StandardDialogs) {
  struct Case {
    uint8_t type;
    int16_t x, y, w, h;
    uint8_t glow;
    int16_t panel;
  } cases[] = {{0, 300, 80, 220, 410, 1, 0}, {1, 85, 38, 640, 530, 1, 0}, {2, 85, 38, 640, 530, 1, 0},
               {5, 85, 38, 640, 530, 1, 0},  {3, 260, 80, 300, 450, 0, 10}};
  for (const Case& c : cases) {
    const TVTLDialog& d = dialogOf(createStandardDialog(c.type, "T"));
    EXPECT_EQ(d.x, c.x) << "type " << int(c.type);
    EXPECT_EQ(d.y, c.y) << "type " << int(c.type);
    EXPECT_EQ(d.width, c.w) << "type " << int(c.type);
    EXPECT_EQ(d.height, c.h) << "type " << int(c.type);
    EXPECT_EQ(d.popup, 1) << "type " << int(c.type);
    EXPECT_EQ(d.glowFrame, c.glow) << "type " << int(c.type);
    EXPECT_EQ(d.panelLevel, c.panel) << "type " << int(c.type);
  }
  int32_t d = createStandardDialog(3, "Panel");
  EXPECT_EQ(elementOf(d, 1).y, 0);
  EXPECT_EQ(elementOf(d, 1).savedWidth, 225);
}

// A width or height of -1 asks for the default of the kind, and addSimpleElement gives defaults as
// well. The float before the scale means something different for each kind, so the same argument
// is read back from different fields below.
TEST_F(DialogTest, KindDefaults) {
  plainDialog();
  int32_t button = addSimpleElement(ekButton, 5, 6, "OK");
  int32_t label = addSimpleElement(ekLabel, 0, 0, "L");
  int32_t edit = addSimpleElement(ekEdit, 0, 0, "Anna");
  int32_t arrow = addSimpleElement(ekArrow, 0, 0, "A");
  int32_t group = addElement(ekGroupBox, 0, 0, "G", -1, -1, 1.0f, 0.5f);
  // The caption "a/b" must give two rows, one for each part, and the float 220 must turn up in the
  // picture field.
  int32_t page = addElement(ekPageGroup, 0, 0, "a/b", 290, 250, 220.0f, 1.0f);
  // For an edit field the numbers change their meaning: height 1 selects the filter and the float
  // 8 becomes rows, replacing the default of 20.
  int32_t edit2 = addElement(ekEdit, 0, 0, "", 89, 1, 8.0f, 1.0f);
  int32_t picture = addElement(ekPicture, 0, 0, "", 30, 0, 0.0f, 1.0f);

  const TVTLElement& b = elementOf(1, button);
  EXPECT_EQ(b.width, 140);
  EXPECT_EQ(b.height, 36);
  EXPECT_FLOAT_EQ(b.pressDepth, 0.05f);
  EXPECT_EQ(b.itemSlots, 1);
  EXPECT_EQ(b.enabled, 1);
  EXPECT_EQ(b.visible, 1);
  EXPECT_FLOAT_EQ(b.scrollOffset, -100.0f);
  EXPECT_EQ(b.showAnim.shown, 1);
  EXPECT_FLOAT_EQ(b.showAnim.progress, 1.0f);

  EXPECT_EQ(elementOf(1, label).width, 62) << "round(58 / 1.14 * 1.22)";
  EXPECT_EQ(elementOf(1, label).height, 17);
  EXPECT_EQ(elementOf(1, label).itemSlots, 2);

  const TVTLElement& e = elementOf(1, edit);
  EXPECT_EQ(e.width, 200);
  EXPECT_EQ(e.height, 26);
  EXPECT_EQ(e.rows, 20);
  EXPECT_EQ(e.shownLength, 20);
  // This is an integer division: 200 / 13 gives 15, with the remainder dropped.
  EXPECT_EQ(e.dragMark, 200 / 13);
  EXPECT_EQ(e.picture, ifAny);
  EXPECT_EQ(elementOf(1, edit2).picture, ifDigitsDefaultOne) << "the height argument is the input filter";
  EXPECT_EQ(elementOf(1, edit2).rows, 8);

  EXPECT_EQ(elementOf(1, arrow).width, 25);
  EXPECT_FLOAT_EQ(elementOf(1, arrow).pressDepth, 0.01f);

  EXPECT_EQ(elementOf(1, group).TopIndex, 1);
  // The group box was added with a scale of 0.5, yet its text scale is expected to be 1.4, so the
  // argument is not simply stored for this kind.
  EXPECT_FLOAT_EQ(elementOf(1, group).textScale, 1.4f);
  EXPECT_EQ(elementOf(1, group).width, 100);
  EXPECT_EQ(elementOf(1, page).rows, 2);
  EXPECT_EQ(elementOf(1, page).picture, 220);

  EXPECT_EQ(elementOf(1, picture).height, 30) << "height 0 makes a square";
}

TEST_F(DialogTest, CheckBoxWidthFollowsCaption) {
  // Giving 'A' a known width makes the caption measurable. The check on w below guards against a
  // width of 0, with which the formula would yield 42 for any caption.
  fontSlots[0].widths['A'] = 50;
  plainDialog();
  // The width of 999 must be ignored, since a check box is as wide as its caption demands.
  int32_t box = addElement(ekCheckBox, 0, 0, "AA", 999, -1, 0.0f, 1.0f);
  float w = textWidth("AA", false);
  EXPECT_GT(w, 0.0f);
  EXPECT_EQ(elementOf(1, box).width, roundEven(w * 11.5 + 42));
  EXPECT_EQ(elementOf(1, box).height, 26);
  EXPECT_EQ(elementOf(1, box).checked, 0);
}

// Adding a list appends four elements in a row: the list as n, then the up arrow, the down arrow
// and the scroll bar as n + 1 to n + 3. Both kinds go into the same dialog, so the list box takes
// 1 to 4 and the table 5 to 8.
TEST_F(DialogTest, ListBoxAndTableChildren) {
  plainDialog();
  for (uint8_t kind : {ekListBox, ekTable}) {
    int32_t n = addElement(kind, 10, 20, "", 200, 128, 3.0f, 1.0f);
    const TVTLElement& list = elementOf(1, n);
    ASSERT_EQ(list.childCount, 3) << "kind " << int(kind);
    EXPECT_EQ(list.children[1], n + 1);
    EXPECT_EQ(list.children[2], n + 2);
    EXPECT_EQ(list.children[3], n + 3);
    EXPECT_EQ(list.rowHeight, 24);
    // Only whole rows count: 128 / 24 gives 5, and the 8 units left over stay unused.
    EXPECT_EQ(list.rows, 128 / 24);
    // The float 3 sets the columns of a table only; a list box has one column whatever is passed.
    EXPECT_EQ(list.columns, kind == ekTable ? 3 : 1);
    EXPECT_EQ(list.itemSlots, kind == ekTable ? 2000 : 200);
    const TVTLElement& up = elementOf(1, n + 1);
    const TVTLElement& down = elementOf(1, n + 2);
    const TVTLElement& bar = elementOf(1, n + 3);
    EXPECT_EQ(up.caption.str(), "Up");
    // The arrows stand just outside the list, at its right edge: x 10 + width 200 = 210. The up
    // arrow starts 2 below the list's top, and the down arrow at 20 + 128 - 27 = 121.
    EXPECT_EQ(up.x, 210);
    EXPECT_EQ(up.y, 22);
    EXPECT_EQ(up.checked, 0);
    EXPECT_EQ(down.caption.str(), "Down");
    EXPECT_EQ(down.y, 20 + 128 - 27);
    EXPECT_EQ(down.checked, 1);
    EXPECT_EQ(bar.kind, ekScrollBar);
    EXPECT_EQ(bar.caption.str(), "UpDown");
    EXPECT_EQ(bar.x, 212);
    EXPECT_EQ(bar.height, 128 - 58);
    // Each part points back to its list through controller, the reverse of the list's children
    // array, which is filled from index 1.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(elementOf(1, n + c).controller, n);
  }
  int32_t small = addElement(ekListBox, 0, 0, "", -1, -1, 0.0f, 0.9f);
  EXPECT_EQ(elementOf(1, small).rowHeight, 19);
  EXPECT_EQ(elementOf(1, small).height, 128);
}

// The dialog's count proves that no parts were added behind the caller's back: two calls, two
// elements.
TEST_F(DialogTest, TextBoxAndLongListHaveNoChildren) {
  plainDialog();
  int32_t box = addElement(ekTextBox, 0, 0, "", -1, -1, 2.0f, 1.0f);
  int32_t longList = addElement(ekLongList, 0, 0, "", 50, 60, 0.0f, 1.0f);
  EXPECT_EQ(elementOf(1, box).childCount, 0);
  EXPECT_EQ(elementOf(1, box).columns, 2);
  EXPECT_EQ(elementOf(1, longList).childCount, 0);
  EXPECT_EQ(elementOf(1, longList).itemSlots, 2000);
  EXPECT_EQ(dialogOf(1).count, 2);
}

// The caption decides which parts a selector gets. An ordinary one gets both arrows, a slider knob
// and a "ListText" picture; "HorList2" goes without the picture; "HorList3" has a single child.
// The parts follow the selector directly, so sel + 1 to sel + 4 address them.
TEST_F(DialogTest, SelectorChildrenByCaption) {
  plainDialog();
  int32_t sel = addElement(ekSelector, 100, 50, "Auswahl", 150, 20, 0.0f, 1.0f);
  const TVTLElement& s = elementOf(1, sel);
  ASSERT_EQ(s.childCount, 4);
  EXPECT_EQ(elementOf(1, sel + 1).caption.str(), "Left");
  EXPECT_EQ(elementOf(1, sel + 1).y, 50) << "the arrows on the selector's own row";
  EXPECT_EQ(elementOf(1, sel + 2).caption.str(), "Right");
  // The right arrow stands 6 beyond the selector's right edge: 100 + 150 + 6 = 256.
  EXPECT_EQ(elementOf(1, sel + 2).x, 256);
  EXPECT_EQ(elementOf(1, sel + 2).checked, 1);
  EXPECT_EQ(elementOf(1, sel + 3).kind, ekSlider);
  EXPECT_EQ(elementOf(1, sel + 3).width, 120);
  EXPECT_EQ(elementOf(1, sel + 3).height, 24);
  EXPECT_EQ(elementOf(1, sel + 3).y, 50) << "the knob on the selector's own row";
  EXPECT_EQ(elementOf(1, sel + 4).kind, ekPicture);
  EXPECT_EQ(elementOf(1, sel + 4).caption.str(), "ListText");
  EXPECT_EQ(elementOf(1, sel + 4).picture, -1);
  EXPECT_EQ(elementOf(1, sel + 4).x, 136);
  EXPECT_EQ(s.rows, 1);

  int32_t two = addElement(ekSelector, 100, 50, "HorList2", 150, 20, 0.02f, 1.0f);
  ASSERT_EQ(elementOf(1, two).childCount, 3);
  EXPECT_EQ(elementOf(1, two + 1).y, 50) << "HorList2 arrows on the selector's row";
  EXPECT_EQ(elementOf(1, two + 3).width, 121);
  EXPECT_EQ(elementOf(1, two + 3).height, 25);

  // A width of 60 is the largest that still counts as narrow: the selector moves from x 100 to 135
  // and shrinks to 31. The next case, 61, shows the other side of the bound.
  int32_t three = addElement(ekSelector, 100, 50, "HorList3", 60, 20, 0.0f, 1.0f);
  EXPECT_EQ(elementOf(1, three).childCount, 1);
  EXPECT_EQ(elementOf(1, three).x, 135);
  EXPECT_EQ(elementOf(1, three).width, 31);
  EXPECT_EQ(elementOf(1, three).height, 25);
  int32_t wide = addElement(ekSelector, 100, 50, "HorList3", 61, 20, 0.0f, 1.0f);
  EXPECT_EQ(elementOf(1, wide).x, 100) << "wider than 60 stays in place";
}

TEST_F(DialogTest, HighlightOnlyForExactCaption) {
  plainDialog();
  EXPECT_EQ(elementOf(1, addSimpleElement(ekListBox, 0, 0, "highlight")).highlight, 1);
  EXPECT_EQ(elementOf(1, addSimpleElement(ekListBox, 0, 0, "Highlight")).highlight, 0);
}

TEST_F(DialogTest, TextElementsBySubKind) {
  // Sub-kind 12 takes its picture from this setting when the element is made, so it has to be set
  // first. The value 17 differs from the 0 and -1 of the other cases.
  vtl.symbolButtonPicture = 17;
  plainDialog();
  struct Case {
    uint8_t subKind;
    const char* caption;
    int32_t width, height;
    float pressDepth;
    int16_t picture;
  } cases[] = {{12, "x", 34, 34, 0.01f, 17}, {7, "x", 80, 90, 0.0001f, 0},  {3, "x", 34, 34, 0.005f, 0},
               {0, "ListText", 80, 90, 0.01f, -1}, {2, "x", 80, 90, 0.01f, -1}};
  for (const Case& c : cases) {
    // Each case asks for 80 by 90, so the 34 by 34 of sub-kinds 12 and 3 shows that these two
    // override the requested size.
    int32_t n = addTextElement(ekPicture, 1, 2, 80, 90, c.subKind, c.caption);
    const TVTLElement& el = elementOf(1, n);
    EXPECT_EQ(el.width, c.width) << "sub-kind " << int(c.subKind);
    EXPECT_EQ(el.height, c.height) << "sub-kind " << int(c.subKind);
    EXPECT_FLOAT_EQ(el.pressDepth, c.pressDepth) << "sub-kind " << int(c.subKind);
    EXPECT_EQ(el.picture, c.picture) << "sub-kind " << int(c.subKind);
    EXPECT_EQ(el.itemSlots, 0);
    EXPECT_EQ(el.handleBase, 0);
    EXPECT_EQ(el.showAnim.shown, 0) << "a text element starts hidden in its animation";
  }
}

TEST_F(DialogTest, AddElementExPlainButton) {
  plainDialog();
  // Sub-kind 8 turns the requested picture into a plain button: kind and sub-kind are both
  // replaced, and the height becomes 43 although 20 was asked for.
  int32_t n = addElementEx(ekPicture, 100, 40, 140, 20, 8, "Zurück", 0, 0, 0, 0, 1.0f);
  const TVTLElement& b = elementOf(1, n);
  EXPECT_EQ(b.kind, ekButton);
  EXPECT_EQ(b.subKind, 0);
  EXPECT_EQ(b.height, 43);
  EXPECT_FLOAT_EQ(b.textScale, 1.08f);
  // Sub-kind 9 keeps its extra numbers: 30, 10, 12 and 2 arrive in dragMark, rows, SelIndex and
  // TopIndex. The element grows to the left only: x goes from 100 to 90 and the width from 140 to
  // 150, so the right edge stays at 240.
  int32_t m = addElementEx(ekPicture, 100, 40, 140, 20, 9, "m", 30, 10, 12, 2, 1.2f);
  const TVTLElement& p = elementOf(1, m);
  EXPECT_EQ(p.x, 90);
  EXPECT_EQ(p.width, 150);
  EXPECT_EQ(p.dragMark, 30);
  EXPECT_EQ(p.rows, 10);
  EXPECT_EQ(p.SelIndex, 12);
  EXPECT_EQ(p.TopIndex, 2);
  EXPECT_FLOAT_EQ(p.pressDepth, 0.3f);
}

TEST_F(DialogTest, ElementLimitsAreRangeErrors) {
  plainDialog();
  // The dialog has no title label, so exactly kMaxElements calls fit; a label would have used up
  // one place.
  for (int i = 1; i <= kMaxElements; ++i) addSimpleElement(ekMarker, 0, 0, "");
  EXPECT_THROW(addSimpleElement(ekMarker, 0, 0, ""), ERangeError);
  EXPECT_EQ(dialogOf(1).count, kMaxElements) << "the refused element is not counted";
  EXPECT_THROW(elementOf(1, 139), ERangeError);
  EXPECT_THROW(elementOf(1, 0), ERangeError);

  // A second, empty dialog gives element 1 a fresh child list. The same child is added over and
  // over, so repeated numbers are accepted and each one uses a place.
  plainDialog();
  for (int i = 1; i <= kMaxChildren; ++i) addChild(1, 2);
  EXPECT_THROW(addChild(1, 2), ERangeError);
  // Element 2 still has room for children, so this error can only come from the number: 200 is
  // above 127.
  EXPECT_THROW(addChild(2, 200), ERangeError) << "a child number must fit a signed byte";
  EXPECT_THROW(addSimpleElement(ekButton, 70000, 0, ""), ERangeError);
}

// addChild makes a the controller of c. addChildToCurrent then lists c under b as well but must
// leave that controller alone, so one element can be listed by two parents and still answer to the
// first.
TEST_F(DialogTest, AddChildToCurrentKeepsController) {
  plainDialog();
  int32_t a = addSimpleElement(ekCheckBox, 0, 0, "a");
  int32_t b = addSimpleElement(ekCheckBox, 0, 0, "b");
  int32_t c = addSimpleElement(ekCheckBox, 0, 0, "c");
  addChild(a, c);
  addChildToCurrent(b, c);
  EXPECT_EQ(elementOf(1, c).controller, a);
  EXPECT_EQ(elementOf(1, b).children[1], c);
}

// [SECTION] the open-dialog stack

class DialogStackTest : public EngineTest {
 protected:
  // The base set-up runs first, then five popups are made that the tests address as 1 to 5. None
  // is open yet, and dialog 5 is left as the one under construction.
  void SetUp() override {
    EngineTest::SetUp();
    for (int i = 0; i < 5; ++i) plainDialog(true);
  }
};

// The stack is a chain: topDialog names the uppermost dialog and below leads to the next one down.
// Closing the top follows that link and then resets it to -1.
TEST_F(DialogStackTest, OpenPushesAndClosePops) {
  openDialog(1);
  openDialog(2);
  openDialog(3);
  EXPECT_EQ(vtl.topDialog, 3);
  EXPECT_EQ(vtl.keyDialog, 3);
  EXPECT_EQ(dialogOf(3).below, 2);
  closeDialog(3);
  EXPECT_EQ(vtl.topDialog, 2);
  EXPECT_EQ(dialogOf(3).open, 0);
  EXPECT_EQ(dialogOf(3).below, -1);
}

// If the top dialog were pushed again, its below would become its own number and the chain would
// never end.
TEST_F(DialogStackTest, OpenTopChangesNothing) {
  openDialog(1);
  openDialog(2);
  openDialog(2);
  EXPECT_EQ(vtl.topDialog, 2);
  EXPECT_EQ(dialogOf(2).below, 1);
  EXPECT_EQ(dialogOf(1).open, 1);
}

// Reopening a dialog deeper in the stack closes those above it. Dialog 1 is taken off as well and
// pushed anew, which is why its below is 0.
TEST_F(DialogStackTest, ReopenUnwindsAbove) {
  openDialog(1);
  openDialog(2);
  openDialog(3);
  openDialog(1);
  EXPECT_EQ(vtl.topDialog, 1);
  EXPECT_EQ(dialogOf(2).open, 0);
  EXPECT_EQ(dialogOf(3).open, 0);
  EXPECT_EQ(dialogOf(1).below, 0) << "opened on an empty stack, it keeps below = 0";
}

TEST_F(DialogStackTest, StayOpenStopsUnwinding) {
  openDialog(1);
  openDialog(2);
  openDialog(3);
  // Unwinding goes from the top down: 3 closes, then 2 refuses and ends it before 1 is reached.
  dialogOf(2).stayOpen = 1;
  openDialog(1);
  EXPECT_EQ(dialogOf(3).open, 0);
  EXPECT_EQ(dialogOf(2).open, 1);
  EXPECT_EQ(vtl.topDialog, 1);
  EXPECT_EQ(dialogOf(1).below, 2) << "pushed on top of the stay-open dialog";
}

// Only a popup can become the top again. With dialog 1 no longer a popup, closing 2 leaves both
// numbers at 0, which stands for no dialog.
TEST_F(DialogStackTest, CloseOntoNonPopupLeavesNoTop) {
  dialogOf(1).popup = 0;
  openDialog(1);
  openDialog(2);
  closeDialog(2);
  EXPECT_EQ(vtl.topDialog, 0);
  EXPECT_EQ(vtl.keyDialog, 0);
}

// Closing 2 sets the top to 0 and not to 1, so an unwinding that waited for 1 to become the top
// would run forever.
TEST_F(DialogStackTest, ReopenNonPopupBelowDoesNotHang) {
  dialogOf(1).popup = 0;
  openDialog(1);
  openDialog(2);
  openDialog(1);
  EXPECT_EQ(dialogOf(2).open, 0);
  EXPECT_EQ(dialogOf(1).open, 1);
  EXPECT_EQ(vtl.topDialog, 1);
}

TEST_F(DialogStackTest, BrokenChainDoesNotHang) {
  openDialog(1);
  openDialog(2);
  // Now 1 leads to 2 and 2 leads to 1. Dialog 4 is in neither link, so a search for it along below
  // has no natural end and must still stop.
  dialogOf(1).below = 2;  // a cycle
  openDialog(4);
  EXPECT_EQ(vtl.topDialog, 4);
  EXPECT_EQ(dialogOf(4).below, 2);
}

TEST_F(DialogStackTest, ShowDialogPlacesFocus) {
  // The set-up left dialog 5 under construction, so dialog 3 has to be selected before elements
  // are added to it.
  setCurrentDialog(3);
  addSimpleElement(ekLabel, 0, 0, "l");
  int32_t pic = addTextElement(ekPicture, 0, 0, 10, 10, 9, "free");
  int32_t ok = addSimpleElement(ekButton, 0, 0, "OK");
  (void)pic;
  vtl.keyboardNavigation = true;
  vtl.focusShown = true;
  showDialog(3);
  EXPECT_EQ(vtl.focusElement, ok) << "labels and free pictures are skipped";
  EXPECT_EQ(vtl.focusDialog, 3);
  EXPECT_EQ(dialogOf(3).markedItem, ok);
  EXPECT_EQ(dialogOf(3).below, -1) << "showDialog leaves below alone";

  openDialog(4);
  closeDialog(4);
  EXPECT_TRUE(vtl.focusShown);
  EXPECT_EQ(vtl.focusDialog, 3);
  EXPECT_EQ(vtl.focusElement, ok) << "the focus returns to the marked item";

  // A user of the pointer: the focus returns unseen, so the next click on the table is a click
  // and does not end a keyboard mode the user never began.
  vtl.focusShown = false;
  // With the focus cleared, the number expected below can only come from the markedItem of dialog
  // 3.
  vtl.focusElement = 0;
  openDialog(4);
  closeDialog(4);
  EXPECT_FALSE(vtl.focusShown);
  EXPECT_EQ(vtl.focusElement, ok);
}

TEST_F(DialogStackTest, HideAndSetOpen) {
  openDialog(1);
  hideDialog(1);
  EXPECT_EQ(dialogOf(1).open, 0);
  EXPECT_EQ(vtl.topDialog, 1) << "hiding leaves the stack alone";
  setDialogOpen(5, 1);
  EXPECT_EQ(dialogOf(5).open, 1);
  // Dialog 5 is open at this point, and the value 2 closes it: a non-zero state does not by itself
  // mean open.
  setDialogOpen(5, 2);
  EXPECT_EQ(dialogOf(5).open, 0);
}

}  // namespace
