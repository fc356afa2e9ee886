// The records a user keeps and the menus that lead to them, through the real window: the
// program started from a copy of its folder with a fixed seed and driven with real clicks and
// keys (xdotool); places and states from the program's test report (SKAT_TEST_REPORT).
//  - "Game Menü" and both pages of Skat's options: no caption colour beside a button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_id.h"
#include "engine/dialog_state_files.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/shell/window_report.h"

namespace {
using namespace window_report;
using program_copy::readAll;
using program_copy::waitFor;

constexpr int kFastestSpeed = 6;  // "Blitzschnell"
constexpr int kShortTime = 5;     // "Sehr kurz"
constexpr int kCaptionTolerance = 60;  // the sum of three channels' differences
// The bands beside a button that a too wide caption would reach: a check box's own caption
// further off is drawn outside its element.
constexpr int kBesideWidth = 24;

// "Anzeige" at its fastest, written as the program's state file before it starts.
void writeFastDisplay(ShellRun& program) {
  const std::string file = program.settings(dlgDisplay).string();
  loadDialogState(dlgDisplay, file, 0);
  setTopIndex(dlgDisplay, elDisplaySpeedList, kFastestSpeed);
  setTopIndex(dlgDisplay, elDisplayTimeList, kShortTime);
  saveDialogState(dlgDisplay, file);
}

struct Rect {
  int x0, y0, x1, y1;  // window pixels, x1 and y1 outside
  bool holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

Rect rectOf(int32_t d, int32_t e) {
  const TVTLDialog& dlg = dialogOf(d);
  const TVTLElement& el = elementOf(d, e);
  return {int((dlg.x + el.x) * kWindowWidth / 807.0), int((dlg.y + el.y) * kWindowHeight / 607.0),
          int((dlg.x + el.x + el.width) * kWindowWidth / 807.0 + 0.999),
          int((dlg.y + el.y + el.height) * kWindowHeight / 607.0 + 0.999)};
}

}  // namespace

class RecordsWindowGL : public WindowDriver {
 protected:
  // The next frame with the pointer away from every element, so no hover look is in it.
  PpmPicture parkedShot() {
    xdotool("mousemove --window " + window + " 2 " + std::to_string(kWindowHeight - 3));
    ::usleep(400000);
    shot();
    return shot();
  }
};

namespace {

// The caption colour's pixels beside a shown button: in the bands left and right of it (a
// caption wider than its button spills there first), within its rows, and inside no other
// shown element of the dialog (a neighbour's own caption is no overflow).
int captionPixelsBeside(const PpmPicture& p, int32_t d, int32_t button, const std::vector<int>& shown,
                        TVTLPlainColour caption) {
  const Rect b = rectOf(d, button);
  std::vector<Rect> others;
  for (int e : shown) {
    const uint8_t kind = elementOf(d, e).kind;
    if (e != button && kind != ekPageGroup && kind != ekGroupBox) others.push_back(rectOf(d, e));
  }
  const int w = kBesideWidth;
  int n = 0;
  for (int y = std::max(0, b.y0); y < std::min(p.height, b.y1); y++)
    for (int x = std::max(0, b.x0 - w); x < std::min(p.width, b.x1 + w); x++) {
      if (b.holds(x, y)) continue;
      if (std::any_of(others.begin(), others.end(), [&](const Rect& r) { return r.holds(x, y); })) continue;
      const TVTLPlainColour c = p.at(x, y);
      if (std::abs(c.r - caption.r) + std::abs(c.g - caption.g) + std::abs(c.b - caption.b) <= kCaptionTolerance) n++;
    }
  return n;
}

// The pixels of the colour c inside the button.
int pixelsInside(const PpmPicture& p, int32_t d, int32_t button, TVTLPlainColour c) {
  const Rect b = rectOf(d, button);
  int n = 0;
  for (int y = std::max(0, b.y0); y < std::min(p.height, b.y1); y++)
    for (int x = std::max(0, b.x0); x < std::min(p.width, b.x1); x++) {
      const TVTLPlainColour o = p.at(x, y);
      if (std::abs(o.r - c.r) + std::abs(o.g - c.g) + std::abs(o.b - c.b) <= kCaptionTolerance) n++;
    }
  return n;
}

// A button with a caption of its own: a plain button or a picture button (a selector's text
// item belongs to its selector).
bool captionedButton(int32_t d, int32_t e) {
  const TVTLElement& el = elementOf(d, e);
  return (el.kind == ekButton || (el.kind == ekPicture && el.controller == 0)) && !getElementText(d, e).empty();
}

// The caption colour: the colour of the button's brightest pixels (the text is drawn over the
// darker button face).
TVTLPlainColour captionColour(const PpmPicture& p, int32_t d, int32_t button) {
  const Rect b = rectOf(d, button);
  TVTLPlainColour best{0, 0, 0};
  for (int y = std::max(0, b.y0); y < std::min(p.height, b.y1); y++)
    for (int x = std::max(0, b.x0); x < std::min(p.width, b.x1); x++) {
      const TVTLPlainColour c = p.at(x, y);
      if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
    }
  return best;
}

}  // namespace

// "Game Menü" and both pages of Skat's options: no button's caption runs past its rectangle.
TEST_F(RecordsWindowGL, NoCaptionRunsPastItsButtonInTheMenuAndSkatsOptions) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  launch(program, {{"SKAT_SEED", "11"}});
  if (HasFatalFailure()) return;
  const int32_t skat = dlgGameOptions[gidSkat];
  auto check = [&](int32_t d, const char* page) {
    ASSERT_TRUE(waitFor([&] { return now().shown.count(d) != 0; }, 30)) << page << tail();
    const std::vector<int> shown = now().shown.at(d);
    const PpmPicture picture = parkedShot();
    ASSERT_GT(picture.width, 0) << page;
    int buttons = 0;
    for (int e : shown) {
      if (!captionedButton(d, e)) continue;
      buttons++;
      const TVTLPlainColour colour = captionColour(picture, d, e);
      EXPECT_GT(pixelsInside(picture, d, e, colour), 10) << page << ": the caption of element " << e << " shows";
      EXPECT_EQ(captionPixelsBeside(picture, d, e, shown, colour), 0)
          << page << ": \"" << getElementText(d, e) << "\" (element " << e << ", caption colour " << int(colour.r)
          << "," << int(colour.g) << "," << int(colour.b) << ")";
    }
    EXPECT_GT(buttons, 2) << page;
  };
  check(dlgMainMenu, "Game Menü");
  clickElement(dlgMainMenu, elMainMenuNewGame);
  ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
  clickElement(dlgNewGame, elNewGameSingle);
  ASSERT_TRUE(waitForTop(skat)) << tail();
  check(skat, "Allgemein");
  const size_t before = now().shown.at(skat).size();
  clickElement(skat, elTabRulesButton[gidSkat]);
  ASSERT_TRUE(waitFor([&] { return now().shown.count(skat) != 0 && now().shown.at(skat).size() != before; }, 30))
      << tail();
  check(skat, "Regeln");
  EXPECT_EQ(program.close(), 0);
}
