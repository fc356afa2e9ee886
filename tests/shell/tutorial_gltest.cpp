// Skat's tutorial through the real window: "Extras", the tutorial, the last chapter, "Weiter"
// and OK clicked as the program's report asks, one "Zurück" on the way, to the closing box
// and back to the main menu with its flying cards. And a broken script: its message, and
// "Extras" stays.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/menus.h"
#include "shell/tutorial_runner.h"
#include "tests/shell/window_steps.h"

namespace {

using program_copy::readAll;
using program_copy::waitFor;

// The last TUTORIAL block of the report.
struct TutorialState {
  int running = 0, step = -1, kind = -1, panel = 0, buttons = 0;
  window_report::Point next, back;
  std::string text;

  explicit TutorialState(const std::string& report) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream in(line);
      std::string word;
      in >> word;
      if (word == "TUTORIAL") {
        *this = TutorialState("");
        in >> running >> step >> kind >> panel >> buttons;
      } else if (word == "TUTCONTINUE") {
        in >> next.x >> next.y;
      } else if (word == "TUTBACK") {
        in >> back.x >> back.y;
      } else if (word == "TUTTEXT") {
        text = line.substr(8);
      }
    }
  }
};

// Pixels that differ clearly in the panel's text lines between two frames.
int textPixelsChanged(const PpmPicture& a, const PpmPicture& b) {
  int n = 0;
  for (int y = 352; y < 400 && y < a.height; y++)
    for (int x = 40; x < 600 && x < a.width; x++)
      if (a.difference(b, x, y) > 60) n++;
  return n;
}

class TutorialGL : public WindowSteps {
 protected:
  TutorialState tutorial() const { return TutorialState(text()); }

  void openChapterDialog() {
    clickElement(dlgMainMenu, elMainMenuExtras);
    ASSERT_TRUE(waitForTop(dlgExtras)) << tail();
    clickElement(dlgExtras, elExtrasTutorial);
  }
};

TEST_F(TutorialGL, TheLastChapterRunsByClicksWithOneStepBackToTheMainMenu) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  launch(program, "skat", {{"SKAT_SEED", "7"}});
  if (HasFatalFailure()) return;
  openChapterDialog();
  ASSERT_TRUE(waitForTop(dlgTutorial)) << tail();
  clickElement(dlgTutorial, elTutorialChapterButtons[5]);
  ASSERT_TRUE(waitFor([&] { return tutorial().running == 1 && tutorial().panel == 1; }, 30)) << tail();
  const int chapter = tutorial().step;
  const std::string chapterText = tutorial().text;
  EXPECT_EQ(chapterText.find("V. "), 2u) << chapterText;  // behind the font switch

  // "Zurück" from under the chapter's text: the text before it, on its own position.
  ASSERT_TRUE(waitFor([&] { return tutorial().buttons == 1 && tutorial().back.x > 0; }, 30)) << tail();
  const PpmPicture before = shot();
  click(tutorial().back);
  ASSERT_TRUE(waitFor([&] { return tutorial().step < chapter && tutorial().panel == 1; }, 30)) << tail();
  ASSERT_TRUE(waitFor([&] { return tutorial().buttons == 1; }, 30)) << tail();
  EXPECT_NE(tutorial().text, chapterText);
  EXPECT_EQ(now().handCount, 6) << "the position after the fourth trick";
  EXPECT_GT(textPixelsChanged(before, shot()), 100) << "the panel shows the earlier text";

  // On to the end: "Weiter" whenever offered, OK on the closing box.
  std::string closing;
  const bool ended = waitFor(
      [&] {
        const window_report::Report r = now();
        if (r.box) {
          if (r.boxButtons.empty()) return false;
          closing = r.boxText;
          click(r.boxButtons.front());
          waitFor([&] { return now().box == 0; }, 5);
          return false;
        }
        const TutorialState t = tutorial();
        if (t.running == 0) return r.screenMode == 0 && r.topDialog == dlgMainMenu;
        if (t.buttons == 1 && t.next.x > 0) {
          click(t.next);
          waitFor([&] { return tutorial().buttons == 0 || tutorial().step != t.step; }, 5);
        }
        return false;
      },
      240);
  ASSERT_TRUE(ended) << tail();
  EXPECT_NE(closing.find("Lernmodus"), std::string::npos) << closing;
  // Back on the start screen the cards fly again.
  const int flown = menuCardCount(text());
  EXPECT_TRUE(waitFor([&] { return menuCardCount(text()) > flown; }, 30)) << tail();
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
  EXPECT_EQ(program.close(), 0);
}

TEST_F(TutorialGL, ABrokenScriptIsNamedAndExtrasStays) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  {
    std::ofstream broken(program.root / "app/data/help/skatt.txt", std::ios::binary | std::ios::trunc);
    broken << "2#I. Anfang\r\n%nText#5#s21#";
  }
  launch(program, "skat");
  if (HasFatalFailure()) return;
  openChapterDialog();
  ASSERT_TRUE(waitFor([&] { return now().box == 1 && !now().boxButtons.empty(); }, 30)) << tail();
  EXPECT_NE(now().boxText.find("skatt.txt"), std::string::npos) << now().boxText;
  click(now().boxButtons.front());
  ASSERT_TRUE(waitFor([&] { return now().box == 0; }, 30)) << tail();
  EXPECT_EQ(now().topDialog, dlgExtras);
  EXPECT_EQ(tutorial().running, 0);
  EXPECT_EQ(program.close(), 0);
}

}  // namespace
