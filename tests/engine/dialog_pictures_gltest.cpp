// Dialogs kept as pictures, in a real window with the generated pictures and fonts: a dialog
// with frames, lists, texts and buttons over a coloured ground looks the same drawn from its
// picture as drawn live, in every window style; any change inside it shows in the very next
// frame; a focused edit field's blinking caret is drawn over the picture without remaking it;
// and the picture is made only for a look that held for two frames.
#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/dialog_pictures.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/fonts.h"
#include "tests/engine/ui_fixture.h"

namespace {
// Rounding differs between one blend of the picture and the live steps: a level or two.
constexpr int kTolerance = 3;

class DialogPictures : public UiFrame {
 protected:
  void SetUp() override {
    UiFrame::SetUp();
    if (!loadSkin()) GTEST_SKIP() << "no generated pictures";
    appopt.frameColours[2] = {0.1f, 0.2f, 0.6f, 0.5f};  // half transparent: the ground shows through
    appopt.textColour = {1, 1, 1, 1};
    dialog = createDialog(22, 8, 752, 575, false, "Netzwerkspiel", true, 10, 1.8f);
    vtl.diags[dialog].backPicture = 0;
    addElement(ekGroupBox, 28, 60, "Spieler", 280, 303, 0.0f, 1.0f);
    addElement(ekGroupBox, 318, 340, "Chat", 405, 187, 0.0f, 1.0f);
    label = addSimpleElement(ekLabel, 39, 95, "Host: Anna");
    selector = addElement(ekSelector, 20, 130, "HorList3", 118, 20, 0.0f, 1.0f);
    for (const char* item : {"Frei", "Computer"}) addItem(selector, item, 0);
    chat = addElement(ekListBox, 341, 376, "ChatLB", 340, 101, 0.0f, 0.87f);
    for (int i = 1; i <= 12; i++) addItem(chat, "Spieler " + std::to_string(i) + ": noch eine Runde?", 0);
    check = addSimpleElement(ekCheckBox, 32, 425, "Bereit zum Start");
    button = addElement(ekButton, 36, 482, "Start", 131, 43, 0.0f, 1.3f);
    disabled = addElement(ekButton, 178, 482, "Abbruch", 129, 43, 0.0f, 1.3f);
    setElementEnabled(dialog, disabled, 0);
    // The chat line: an edit field with a button beside it, on the same rows.
    edit = addElement(ekEdit, 341, 483, "Nachricht", 250, ifAny, 64.0f, 1.0f);
    send = addElement(ekButton, 597, 480, "Senden", 86, 31, 0.0f, 1.0f);
    openDialog(dialog);
    keepDialogAsPicture(dialog, true);
    frame(0);
    frame(kAnimationMs);
  }

  // A frame as the frame step draws it, over a ground of colour bands (the scene stands in).
  std::vector<unsigned char> frame(uint32_t ms = 16) {
    advanceFakeTick(ms);
    if (caret >= 0) {
      vtl.caretOn = uint8_t(caret);
      vtl.caretClock = INT32_MIN / 2;  // far from its next blink
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawGround();
    updateDialogAnimations();
    drawUI();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return backBufferRgba();
  }

  // The ground: colour bands, or (second ground) the bands turned the other way.
  void drawGround() const {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    static const float kColours[4][3] = {{1, 0.9f, 0.2f}, {0.1f, 0.8f, 1}, {1, 1, 1}, {0.6f, 0.1f, 0.3f}};
    static const float kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; i++) {
      const float* c = kColours[(i + ground) % 4];
      glColor3f(c[0], c[1], c[2]);
      glVertex2f(kCorners[i][0], kCorners[i][1]);
    }
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
  }

  // The dialog shown and steady, then drawn from its picture.
  std::vector<unsigned char> fromPicture() {
    dialogPictures = true;
    frame(kAnimationMs);
    std::vector<unsigned char> pixels;
    for (int i = 0; i < 3; i++) pixels = frame();
    EXPECT_TRUE(dialogDrawnFromPicture(dialog)) << "a steady dialog is drawn from its picture";
    return pixels;
  }

  std::vector<unsigned char> live() {
    dialogPictures = false;
    frame(kAnimationMs);
    std::vector<unsigned char> pixels = frame();
    dialogPictures = true;
    return pixels;
  }

  // Pixels off by more than the tolerance in any channel.
  static long differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    long off = 0;
    for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
      for (size_t c = 0; c < 3; c++)
        if (std::abs(int(a[i + c]) - int(b[i + c])) > kTolerance) {
          off++;
          break;
        }
    return off;
  }

  // The edit field focused, holding `text` with the caret after `at` characters.
  void focusEdit(const std::string& text, int32_t at) {
    setElementText(dialog, edit, text, 0);
    TVTLElement& el = vtl.diags[dialog].elements[edit];
    el.focused = 1;
    el.SelIndex = int16_t(at);
  }

  int ground = 0;
  int caret = -1;  // the caret held on (1) or off (0); -1 blinking with the clock
  int32_t dialog = 0, label = 0, selector = 0, chat = 0, check = 0, button = 0, disabled = 0, edit = 0, send = 0;
};
}  // namespace

TEST_F(DialogPictures, APictureLooksAsTheLiveDialogInEveryWindowStyle) {
  struct Case {
    int32_t style;
    int32_t detail;
    int32_t highlight;
  };
  for (const Case& c : std::vector<Case>{{1, 2, 1}, {2, 5, 1}, {3, 2, 2}, {4, 2, 1}, {1, 5, 3}}) {
    appopt.windowStyle = c.style;
    appopt.detailLevel = c.detail;
    appopt.highlightStyle = c.highlight;
    const std::vector<unsigned char> drawn = live();
    const std::vector<unsigned char> kept = fromPicture();
    EXPECT_EQ(differing(drawn, kept), 0) << "window style " << c.style << ", detail " << c.detail;
  }
}

// The scene behind changes every frame; the picture was made once and must let the new ground
// through as the live dialog does.
TEST_F(DialogPictures, TheGroundBehindAPictureShowsThroughAsItChanges) {
  for (int next : {1, 2, 3}) {
    ground = 0;
    fromPicture();
    ground = next;
    const std::vector<unsigned char> kept = frame();
    EXPECT_TRUE(dialogDrawnFromPicture(dialog)) << "the ground is not part of the dialog's look";
    EXPECT_EQ(differing(kept, live()), 0) << "ground " << next;
  }
}

// Each change is made to a dialog drawn from its picture; the next frame must show it as the
// live drawing does, and the frame after (a new picture) too.
TEST_F(DialogPictures, AChangeInsideTheDialogShowsInTheNextFrame) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"a label's text", [&] { setElementText(dialog, label, "Host: Bernd", 0); }},
      {"a chat line", [&] { addItem(chat, "Bernd: los geht's", 0); }},
      {"a list selection", [&] { setSelIndex(dialog, chat, 3); }},
      {"a seat's entry", [&] { setTopIndex(dialog, selector, 2); }},
      {"a check box", [&] { setElementChecked(dialog, check, 1); }},
      {"a button enabled", [&] { setElementEnabled(dialog, disabled, 1); }},
      {"a button's caption", [&] { setElementText(dialog, button, "Start 3", 0); }},
      {"a pressed button", [&] { vtl.diags[dialog].elements[button].look = 2; }},
      {"the text colour", [&] { appopt.textColour = {1, 0.8f, 0.2f, 1}; }},
      {"the frame colour", [&] { appopt.frameColours[2] = {0.5f, 0.1f, 0.1f, 0.6f}; }},
      {"the edit field focused, caret on", [&] { caret = 1, focusEdit("Hallo", 5); }},
      {"the caret off", [&] { caret = 0; }},
      {"a letter typed", [&] { caret = 1, focusEdit("Hallo!", 6); }},
      {"the edit field left", [&] { vtl.diags[dialog].elements[edit].focused = 0; }},
      {"the window style", [&] { appopt.windowStyle = 3; }},
  };
  for (const Case& c : cases) {
    fromPicture();
    c.change();
    const std::vector<unsigned char> next = frame();
    const std::vector<unsigned char> after = frame();
    const std::vector<unsigned char> drawn = live();
    EXPECT_EQ(differing(next, drawn), 0) << c.what << ": the frame after the change";
    EXPECT_EQ(differing(after, drawn), 0) << c.what << ": the frame after that";
  }
}

// The caret blinks about three times a second while the user types in the chat line: each blink
// drawn over the picture, not remaking it, and looking as the live drawing, wherever the caret
// stands and in every window style.
TEST_F(DialogPictures, AFocusedEditFieldsCaretBlinksOverThePicture) {
  struct Case {
    int32_t style;
    const char* text;
    int32_t at;
  };
  for (const Case& c : std::vector<Case>{{1, "", 0}, {1, "Hallo", 5}, {1, "Hallo", 2}, {3, "noch eine?", 4}, {4, "ja", 2}}) {
    appopt.windowStyle = c.style;
    focusEdit(c.text, c.at);
    caret = 1;
    fromPicture();
    for (int on : {0, 1, 0, 1}) {
      caret = on;
      const std::vector<unsigned char> kept = frame();
      EXPECT_TRUE(dialogDrawnFromPicture(dialog)) << "style " << c.style << ", \"" << c.text << "\": caret " << on
                                                  << " remade the picture";
      EXPECT_EQ(differing(kept, live()), 0) << "style " << c.style << ", \"" << c.text << "\", caret " << on;
    }
  }
}

// With the caret left to blink on the clock, the frames over two seconds are all drawn from one
// picture.
TEST_F(DialogPictures, ABlinkingCaretKeepsThePicture) {
  focusEdit("Hallo", 5);
  fromPicture();
  int blinks = 0, fromLive = 0;
  uint8_t was = vtl.caretOn;
  for (int i = 0; i < 125; i++) {
    frame();
    if (vtl.caretOn != was) blinks++, was = vtl.caretOn;
    if (!dialogDrawnFromPicture(dialog)) fromLive++;
  }
  EXPECT_GE(blinks, 4) << "the caret blinks on the clock";
  EXPECT_EQ(fromLive, 0) << "frames drawn live while the caret blinked";
}

TEST_F(DialogPictures, ThePictureIsMadeForALookThatHeldTwoFramesAndDrawsNothingLive) {
  // Stamps frame by frame, and whether `draw` ran live (0), made the picture (2 drawings:
  // over black and over white) or was not called as the picture stood in (0 with picture).
  struct Step {
    uint64_t stamp;
    int draws;
    bool picture;
  };
  const std::vector<Step> steps = {
      {5, 1, false}, {5, 2, true}, {5, 0, true}, {5, 0, true},  // steady: made once, then kept
      {7, 1, false}, {7, 2, true},                              // a change: live, then a new one
      {0, 1, false}, {0, 1, false},                             // moving: always live
      {8, 1, false}, {9, 1, false}, {8, 1, false},              // changing every frame: live
  };
  closeDialog(dialog);
  const int32_t d = plainDialog(100, 100, 300, 200, false);
  keepDialogAsPicture(d, true);
  int draws = 0;
  const auto draw = [&] {
    draws++;
    glColor4f(0.2f, 0.4f, 0.8f, 0.5f);
    glRectf(-0.2f, -0.2f, 0.2f, 0.2f);
  };
  int n = 0;
  for (const Step& s : steps) {
    draws = 0;
    const bool picture = drawDialogThroughPicture(d, s.stamp, draw);
    EXPECT_EQ(draws, s.draws) << "step " << n << ", stamp " << s.stamp;
    EXPECT_EQ(picture, s.picture) << "step " << n;
    EXPECT_EQ(dialogDrawnFromPicture(d), s.picture) << "step " << n;
    n++;
  }
  keepDialogAsPicture(d, false);
  draws = 0;
  EXPECT_FALSE(drawDialogThroughPicture(d, 5, draw)) << "a dialog no longer kept is drawn live";
  EXPECT_EQ(draws, 1);
}
