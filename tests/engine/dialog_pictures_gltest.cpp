// Dialogs kept as pictures, in a real window with the generated pictures and fonts: a dialog
// with frames, lists, texts and buttons over a coloured ground looks the same drawn from its
// picture as drawn live, in every window style; any change inside it shows in the very next
// frame; and the picture is made only for a look that held for two frames.
#include <GL/gl.h>

#include <algorithm>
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
    openDialog(dialog);
    keepDialogAsPicture(dialog, true);
    frame(0);
    frame(kAnimationMs);
  }

  // A frame as the frame step draws it, over a ground of colour bands (the scene stands in).
  std::vector<unsigned char> frame(uint32_t ms = 16) {
    advanceFakeTick(ms);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawGround();
    updateDialogAnimations();
    drawUI();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    int32_t w = 0, h = 0;
    winClientSize(w, h);
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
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

  int ground = 0;
  int32_t dialog = 0, label = 0, selector = 0, chat = 0, check = 0, button = 0, disabled = 0;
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
