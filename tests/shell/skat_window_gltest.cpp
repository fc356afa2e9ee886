// A whole Skat game played through the real window: the program started from a copy of its
// folder with a fixed seed, driven with real clicks (xdotool) from the main menu through the
// options dialog, the bidding, the Skat, the declaration and ten tricks to the game list, with
// screenshots checked at chosen pixels on the way. And the settings of "Anzeige" and Skat's
// options surviving a restart. Menu places come from the shell's own build without a window;
// the places of the decision panel's buttons and of the hand cards from the program's test
// report (SKAT_TEST_REPORT).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_id.h"
#include "engine/dialog_state_files.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "shell/network_dialogs.h"
#include "shell/skat_options_dialog.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/shell/window_report.h"
#include "tests/support/ppm_picture.h"
#include "tests/support/program_copy.h"
#include "tests/support/xdotool.h"

namespace {
using namespace window_report;
using program_copy::readAll;
using program_copy::waitFor;

constexpr int kBidKinds[] = {48, 49};
constexpr int kGameTypeChoice = 55;
constexpr int kPhaseBidding = 6;  // Skat's bidding phase
constexpr const char* kResultTitle = "Spielergebnis";
constexpr int kPressingDone = 53;
constexpr int kCardKinds[] = {54, 58};
constexpr int kFastestSpeed = 6;  // "Blitzschnell"
constexpr int kShortTime = 5;     // "Sehr kurz": bubbles still stay long enough for a screenshot

// The user's game mark rises from the seat plate (reported, below the window) into the corner
// left of the hand.
constexpr Point kMarkCorner{kWindowWidth / 16, kWindowHeight * 5 / 6};

template <size_t N>
bool contains(const int (&set)[N], int v) {
  return std::find(set, set + N, v) != set + N;
}

class SkatWindowGL : public ShellGL, protected ProgramWindow {
 protected:
  // The selector's arrow that shows the next entry: its rightmost child.
  static int32_t nextArrow(int32_t d, int32_t selector) {
    int32_t best = 0;
    for (int32_t e = 1; e <= dialogOf(d).count; e++)
      if (elementOf(d, e).controller == selector && (best == 0 || elementOf(d, e).x > elementOf(d, best).x)) best = e;
    return best;
  }

  // With fixedSeed unset the program seeds its generator as a user's start does.
  void launch(ShellRun& program, bool fixedSeed = true) {
    std::vector<std::pair<const char*, std::string>> env;
    if (fixedSeed) env.emplace_back("SKAT_SEED", "11");
    ProgramWindow::launch(program, {}, env);
  }
};

// "Anzeige" at its fastest, written as the program's state file before it starts.
void writeFastDisplay(ShellRun& program) {
  const std::string file = program.settings(dlgDisplay).string();
  loadDialogState(dlgDisplay, file, 0);
  setTopIndex(dlgDisplay, elDisplaySpeedList, kFastestSpeed);
  setTopIndex(dlgDisplay, elDisplayTimeList, kShortTime);
  saveDialogState(dlgDisplay, file);
}

// The option a player who wants to declare picks: always bid, a suit game (its mark is a
// suit picture), done after pressing, else the first.
const Report::Option& chosenOption(const Report& r) {
  if (r.decisionKind == kGameTypeChoice && r.options.size() >= 2) return r.options[1];
  return r.options.front();
}

}  // namespace

TEST_F(SkatWindowGL, AWholeGameRunsThroughTheWindowFromTheMenuToTheGameList) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  launch(program);
  if (HasFatalFailure()) return;

  // The main menu: its buttons stand out from the empty screen beside it.
  const PpmPicture menu = shot();
  ASSERT_EQ(menu.width, kWindowWidth);
  const Point newGame = centre(dlgMainMenu, elMainMenuNewGame);
  EXPECT_GT(menu.at(newGame.x, newGame.y).b - menu.at(5, kWindowHeight / 2).b, 60)
      << "\"Neues Spiel\" is drawn at " << newGame.x << "," << newGame.y;

  clickElement(dlgMainMenu, elMainMenuNewGame);
  ASSERT_TRUE(waitForTop(dlgNewGame)) << readAll(report);
  clickElement(dlgNewGame, elNewGameSingle);
  const int32_t options = dlgGameOptions[gidSkat];
  ASSERT_TRUE(waitForTop(options)) << "\"Einzelspiel\" did not open Skat's options:\n" << readAll(report);
  const Point start = centre(options, 2);
  const PpmPicture optionsShot = shotWhen([&](const PpmPicture& p) { return changedPixels(menu, p, start, 10) > 40; });
  EXPECT_GT(changedPixels(menu, optionsShot, start, 10), 40) << "\"Starten\" is drawn at " << start.x << "," << start.y;
  clickElement(options, 2);

  // The game: answer every decision, press and play by clicking hand cards.
  std::string resultText;
  PpmPicture decisionShot, rowGone, bubbleShot, bubbleGone, markShot, beforeMark;
  std::vector<Report::Option> bidOptions;
  Point bubbleAt, markAt;
  int bubbleSeat = 0, lastDecisions = -1, tried = 0, lastHands = -1, cardClicks = 0;
  bool declared = false;
  const bool finished = waitFor(
      [&] {
        const Report r = now();
        if (r.gameList) return true;
        if (r.box) {
          // The game's result shows in the box; anything else there is an alert.
          if (r.boxTitle != kResultTitle || r.boxButtons.empty()) return true;
          if (resultText.empty()) resultText = r.boxText;
          click(r.boxButtons.front());
          waitFor([&] { return now().box == 0; }, 2);
          return false;
        }
        if (decisionShot.width == 0 && contains(kBidKinds, r.decisionKind) && !r.options.empty()) {
          // The row once its buttons have faded in.
          PpmPicture last = shot();
          decisionShot = shotWhen([&](const PpmPicture& p) {
            bool still = true;
            for (const Report::Option& o : r.options) still = still && largestChange(last, p, o.at, 8) <= 6;
            last = p;
            return still;
          });
          bidOptions = r.options;
        }
        // A computer seat's bubble during the bidding, and the same place once it is gone.
        for (const auto& [seat, at] : r.bubbles)
          if (seat != 1 && bubbleShot.width == 0 && r.phase == kPhaseBidding) {
            bubbleSeat = seat;
            bubbleAt = at;
            // Past its fade-in, unless it is gone by then.
            PpmPicture last = shot();
            bubbleShot = shotWhen([&](const PpmPicture& p) {
              const bool still = largestChange(last, p, at, 25) <= 6;
              last = p;
              return still || now().bubbles.count(seat) == 0;
            });
            // A loaded machine can take the shot after the bubble went: the next one is taken.
            if (now().bubbles.count(seat) == 0) bubbleShot = {};
          }
        if (bubbleShot.width > 0 && bubbleGone.width == 0 && r.bubbles.count(bubbleSeat) == 0 &&
            r.phase == kPhaseBidding)
          bubbleGone = shot();
        if (declared && markShot.width == 0 && !r.marks.empty() && r.marks.count(1) != 0) {
          markAt = r.marks.at(1);
          markShot = shotWhen([&](const PpmPicture& p) { return changedPixels(beforeMark, p, kMarkCorner, kWindowWidth / 16) > 200; });
        }
        if (!r.options.empty() && r.decisions != lastDecisions && !contains(kCardKinds, r.decisionKind)) {
          lastDecisions = r.decisions;
          if (r.decisionKind == kGameTypeChoice) {
            beforeMark = shot();
            declared = true;
          }
          click(chosenOption(r).at);
          if (rowGone.width == 0 && !bidOptions.empty())
            rowGone = shotWhen([&](const PpmPicture& p) {
              for (const Report::Option& o : bidOptions)
                if (changedPixels(decisionShot, p, o.at, 8) <= 30) return false;
              return true;
            });
          return false;
        }
        if (r.waitsForCard && contains(kCardKinds, r.decisionKind) && r.handCount > 0 &&
            int(r.cards.size()) == r.handCount) {
          if (r.hands != lastHands) {
            lastHands = r.hands;
            tried = 0;
          } else if (++tried > 12) {
            tried = 0;  // every card was tried; the next round starts over
          }
          // The decision waits for a card: an illegal one does nothing, so the next is tried.
          const Point p = r.cards[size_t(tried % r.handCount)];
          click(p);
          cardClicks++;
          // A card taken ends the wait for the user at once.
          if (waitFor([&] { return now().waitsForCard == 0; }, 0.4)) waitFor([&] { return now().hands != r.hands; }, 3);
        }
        return false;
      },
      300);  // a loaded two-core machine plays the game in about a minute
  const Report last = now();
  const std::string text = readAll(report);
  ASSERT_TRUE(finished) << "the game list never came up; the report ends:\n"
                        << text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
  EXPECT_EQ(last.box, 0) << "an alert opened: " << last.boxTitle << "|" << last.boxText;
  EXPECT_FALSE(resultText.empty()) << "the game's result was never shown";
  EXPECT_TRUE(last.gameList);
  EXPECT_EQ(last.stillMisses, 0) << "frames where the table state said still where the drawing changed" ;
  EXPECT_GE(cardClicks, 10);

  ASSERT_GT(decisionShot.width, 0) << "no bidding row was shown";
  for (const Report::Option& o : bidOptions)
    EXPECT_GT(changedPixels(decisionShot, rowGone, o.at, 8), 30)
        << "option " << o.i << " is drawn at " << o.at.x << "," << o.at.y;
  ASSERT_GT(bubbleShot.width, 0) << "no seat spoke during the bidding";
  ASSERT_GT(bubbleGone.width, 0) << "seat " << bubbleSeat << "'s bubble never went";
  EXPECT_GT(changedPixels(bubbleGone, bubbleShot, bubbleAt, 25), 30)
      << "seat " << bubbleSeat << "'s bubble at " << bubbleAt.x << "," << bubbleAt.y;
  ASSERT_GT(markShot.width, 0) << "the declarer's game mark never showed";
  EXPECT_GT(changedPixels(beforeMark, markShot, kMarkCorner, kWindowWidth / 16), 200)
      << "the mark near " << kMarkCorner.x << "," << kMarkCorner.y << "; its plate at " << markAt.x << "," << markAt.y;

  const Point cont = centre(dlgGameList, elGameListContinue);
  const PpmPicture listShot = shotWhen([&](const PpmPicture& p) { return changedPixels(markShot, p, cont, 10) > 40; });
  EXPECT_GT(changedPixels(markShot, listShot, cont, 10), 40) << "the game list's button at " << cont.x << "," << cont.y;

  EXPECT_EQ(program.close(), 0);
  const std::string errors = readAll(program.root / "app/errors.txt");
  EXPECT_EQ(errors, "");
}

namespace {

// The pixels of the element's rectangle that differ clearly between a and b.
int changedInElement(const PpmPicture& a, const PpmPicture& b, int32_t d, int32_t e) {
  const TVTLDialog& dlg = dialogOf(d);
  const TVTLElement& el = elementOf(d, e);
  const int x0 = int((dlg.x + el.x) * kWindowWidth / 807.0), y0 = int((dlg.y + el.y) * kWindowHeight / 607.0);
  const int x1 = int((dlg.x + el.x + el.width) * kWindowWidth / 807.0);
  const int y1 = int((dlg.y + el.y + el.height) * kWindowHeight / 607.0);
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.height, y1); y++)
    for (int x = std::max(0, x0); x < std::min(a.width, x1); x++)
      if (a.difference(b, x, y) > 60) n++;
  return n;
}

// The green pixels of a check box's tick: the square at the element's left.
int tickPixels(const PpmPicture& p, int32_t d, int32_t e) {
  const TVTLDialog& dlg = dialogOf(d);
  const TVTLElement& el = elementOf(d, e);
  const int x0 = int((dlg.x + el.x) * kWindowWidth / 807.0), y0 = int((dlg.y + el.y) * kWindowHeight / 607.0);
  const int y1 = int((dlg.y + el.y + el.height) * kWindowHeight / 607.0);
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(p.height, y1); y++)
    for (int x = std::max(0, x0); x < std::min(p.width, x0 + (y1 - y0) + 4); x++) {
      const TVTLPlainColour c = p.at(x, y);
      if (c.g > c.r + 50 && c.g > c.b + 50) n++;
    }
  return n;
}

constexpr Point kCloth{kWindowWidth / 2, kWindowHeight * 9 / 20};  // the middle of the table top

}  // namespace

class SkatSettingsGL : public SkatWindowGL {
 protected:
  // A frame with the pointer away from every element, so no hover look is in it, once the
  // element of dialog d holds still.
  PpmPicture parkedShot(int32_t d, int32_t e) {
    moveTo({2, kWindowHeight - 3});
    const TVTLElement& el = elementOf(d, e);
    return stillShot(centre(d, e), int(std::max(el.width, el.height) * kWindowWidth / 807.0 / 2) + 2);
  }
  // From the main menu through "Einzelspiel" to Skat's options on their rules page.
  void openSkatRules() {
    clickElement(dlgMainMenu, elMainMenuNewGame);
    ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
    clickElement(dlgNewGame, elNewGameSingle);
    ASSERT_TRUE(waitForTop(dlgGameOptions[gidSkat])) << tail();
    clickElement(dlgGameOptions[gidSkat], elTabRulesButton[gidSkat]);
  }
  void openDisplay() {
    clickElement(dlgMainMenu, elMainMenuOptions);
    ASSERT_TRUE(waitForTop(dlgOptions));
    clickElement(dlgOptions, elOptionsDisplay);
    ASSERT_TRUE(waitForTop(dlgDisplay));
  }
  // "Starten" in Skat's options; the table once the bidding asks the user.
  PpmPicture startedTable() {
    clickElement(dlgGameOptions[gidSkat], 2);
    if (!waitFor([&] { return now().decisionKind != 0 && !now().options.empty(); }, 40)) return {};
    return stillShot(kCloth, 4);
  }
};

TEST_F(SkatSettingsGL, SpitzeAndTableThreeSurviveARestartAndTheTableIsDrawnInDesignThree) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  const int32_t skat = dlgGameOptions[gidSkat];

  // First run: a list on the first table, ended from the game menu; then the two choices.
  launch(program);
  if (HasFatalFailure()) return;
  openSkatRules();
  if (HasFatalFailure()) return;
  const PpmPicture withoutSpitze = parkedShot(skat, elSkatSpitzeCheck);
  const PpmPicture tableOne = startedTable();
  ASSERT_GT(tableOne.width, 0) << "the list did not start:\n" << readAll(report);
  clickElement(dlgMenuBar, elMenuButton);
  ASSERT_TRUE(waitForTop(dlgGameMenu)) << "the menu button did not open the game menu";
  clickElement(dlgGameMenu, elGameMenuEnd);
  ASSERT_TRUE(waitForTop(dlgMainMenu)) << "ending the game did not lead back to the main menu";
  shot();
  shot();
  ASSERT_EQ(now().topDialog, dlgMainMenu) << "the main menu stays on top for its clicks" << tail();
  openSkatRules();
  if (HasFatalFailure()) return;
  clickElement(skat, elSkatSpitzeCheck);
  // A loaded machine may draw the tick a few frames late.
  PpmPicture withSpitze = parkedShot(skat, elSkatSpitzeCheck);
  if (tickPixels(withSpitze, skat, elSkatSpitzeCheck) <= 5)
    withSpitze = shotWhen([&](const PpmPicture& p) { return tickPixels(p, skat, elSkatSpitzeCheck) > 5; });
  EXPECT_EQ(tickPixels(withoutSpitze, skat, elSkatSpitzeCheck), 0);
  EXPECT_GT(tickPixels(withSpitze, skat, elSkatSpitzeCheck), 5) << "the tick shows";
  clickElement(skat, elBackButton[gidSkat]);
  ASSERT_TRUE(waitForTop(dlgNewGame));
  clickElement(dlgNewGame, elNewGameBack);
  ASSERT_TRUE(waitForTop(dlgMainMenu));
  openDisplay();
  if (HasFatalFailure()) return;
  const PpmPicture tableOneChosen = parkedShot(dlgDisplay, elDisplayTableList);
  for (int i = 0; i < 2; i++) clickElement(dlgDisplay, nextArrow(dlgDisplay, elDisplayTableList));
  const PpmPicture tableThreeChosen = parkedShot(dlgDisplay, elDisplayTableList);
  EXPECT_GT(changedInElement(tableOneChosen, tableThreeChosen, dlgDisplay, elDisplayTableList), 10);
  clickElement(dlgDisplay, elDisplayBack);
  ASSERT_TRUE(waitForTop(dlgOptions));
  ASSERT_EQ(program.close(), 0);

  // What was written: the check and the third table.
  ASSERT_TRUE(loadDialogState(skat, program.settings(skat).string(), 0));
  EXPECT_EQ(elementOf(skat, elSkatSpitzeCheck).checked, 1);
  ASSERT_TRUE(loadDialogState(dlgDisplay, program.settings(dlgDisplay).string(), 0));
  EXPECT_EQ(getTopIndex(dlgDisplay, elDisplayTableList), 3);

  // Second run: both dialogs show the choices, and the table has the third design.
  launch(program);
  if (HasFatalFailure()) return;
  openDisplay();
  if (HasFatalFailure()) return;
  const PpmPicture displayAgain = parkedShot(dlgDisplay, elDisplayTableList);
  EXPECT_LT(changedInElement(tableThreeChosen, displayAgain, dlgDisplay, elDisplayTableList), 5)
      << "\"Anzeige\" shows \"Tisch 3\" again";
  EXPECT_GT(changedInElement(tableOneChosen, displayAgain, dlgDisplay, elDisplayTableList), 10);
  clickElement(dlgDisplay, elDisplayBack);
  ASSERT_TRUE(waitForTop(dlgOptions));
  clickElement(dlgOptions, elOptionsBack);
  ASSERT_TRUE(waitForTop(dlgMainMenu));
  openSkatRules();
  if (HasFatalFailure()) return;
  const PpmPicture rulesAgain = parkedShot(skat, elSkatSpitzeCheck);
  EXPECT_GT(tickPixels(rulesAgain, skat, elSkatSpitzeCheck), 5) << "\"Mit Spitze\" is checked again";
  const PpmPicture tableThree = startedTable();
  ASSERT_GT(tableThree.width, 0) << "the list did not start:\n" << readAll(report);
  EXPECT_GT(tableOne.difference(tableThree, kCloth.x, kCloth.y), 40)
      << "the cloth at " << kCloth.x << "," << kCloth.y << " is the first design's";
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
}

// Three starts at most, without a fixed seed: the first hands of two starts differ (two starts
// may deal the same hand by chance, a third one settles it).
TEST_F(SkatSettingsGL, EveryStartDealsANewFirstHand) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  std::vector<std::string> hands;
  for (int start = 0; start < 3; start++) {
    launch(program, false);
    if (HasFatalFailure()) return;
    clickElement(dlgMainMenu, elMainMenuNewGame);
    ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
    clickElement(dlgNewGame, elNewGameSingle);
    ASSERT_TRUE(waitForTop(dlgGameOptions[gidSkat])) << tail();
    clickElement(dlgGameOptions[gidSkat], 2);
    const auto dealt = [&] {
      const std::string cards = now().firstTen;
      return std::count(cards.begin(), cards.end(), ';') == 10;
    };
    ASSERT_TRUE(waitFor(dealt, 60)) << "no hand of ten was dealt" << tail();
    hands.push_back(now().firstTen);
    EXPECT_EQ(program.close(), 0);
    if (hands.size() >= 2 && hands[hands.size() - 1] != hands[hands.size() - 2]) break;
  }
  ASSERT_GE(hands.size(), 2u);
  EXPECT_NE(hands[hands.size() - 1], hands[hands.size() - 2]) << "three starts dealt seat 1 " << hands.back();
}

namespace {

// The centre of row r (1-based) of a list, as the pointer's hit test counts.
Point listRow(int32_t d, int32_t e, int r) {
  const TVTLDialog& dlg = dialogOf(d);
  const TVTLElement& el = elementOf(d, e);
  return {int((dlg.x + el.x + 60) * kWindowWidth / 807.0),
          int((dlg.y + el.y + (r - 1) * el.rowHeight + el.rowHeight / 2.0 + 3) * kWindowHeight / 607.0)};
}

}  // namespace

namespace {

// The last line of the report that begins with start, "" when none.
std::string lastLine(const std::string& text, const std::string& start) {
  std::string found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(start, 0) == 0) found = line;
  return found;
}

}  // namespace

TEST_F(SkatWindowGL, HelpAndHighscoresFromExtrasAndHelpInTheGameOnF1) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  launch(program);
  if (HasFatalFailure()) return;

  // "Extras" → "Hilfe": the Skat book, its first leaf shown.
  clickElement(dlgMainMenu, elMainMenuExtras);
  ASSERT_TRUE(waitForTop(dlgExtras)) << tail();
  clickElement(dlgExtras, elExtrasHelp);
  ASSERT_TRUE(waitForTop(dlgHelp)) << tail();
  ASSERT_TRUE(waitFor([&] { return now().helpLines > 2; }, 30)) << tail();
  const Point text = centre(dlgHelp, elHelpText);
  const PpmPicture first = stillShot(text, 120);
  clickElement(dlgHelp, elHelpContents);  // the focus to the list first
  click(listRow(dlgHelp, elHelpContents, 4));
  const PpmPicture fourth = shotWhen([&](const PpmPicture& p) { return changedPixels(first, p, text, 120) > 150; });
  EXPECT_GT(changedPixels(first, fourth, text, 120), 150) << "another chapter's text shows";

  // A search with several hits turns to the results page and marks the hits.
  clickElement(dlgHelp, elHelpSearchEdit);
  ASSERT_TRUE(typeText("Trumpf")) << tail();
  clickElement(dlgHelp, elHelpSearchButton);
  ASSERT_TRUE(waitFor([&] { return now().helpPage == 2 && now().helpResults >= 2; }, 30)) << tail();
  const PpmPicture found = shotWhen([&](const PpmPicture& p) { return changedPixels(fourth, p, text, 120) > 150; });
  EXPECT_GT(changedPixels(fourth, found, text, 120), 150) << "the best chapter shows with its hits";
  clickElement(dlgHelp, 2);
  ASSERT_TRUE(waitForTop(dlgExtras)) << tail();

  // "Bestenliste" shows the default table: its rows are drawn over the empty screen.
  const Point rows = centre(dlgHighscore, elHighscoreList);
  const PpmPicture extras = stillShot(rows, 100);
  clickElement(dlgExtras, elExtrasHighscore);
  ASSERT_TRUE(waitForTop(dlgHighscore)) << tail();
  const PpmPicture table = shotWhen([&](const PpmPicture& p) { return changedPixels(extras, p, rows, 100) > 300; });
  EXPECT_GT(changedPixels(extras, table, rows, 100), 300) << "the rows show";
  clickElement(dlgHighscore, 2);
  ASSERT_TRUE(waitForTop(dlgExtras)) << tail();
  clickElement(dlgExtras, elExtrasBack);
  ASSERT_TRUE(waitForTop(dlgMainMenu)) << tail();

  // In a game, at the user's first decision: F1 opens "#helppanel" and hides "?".
  clickElement(dlgMainMenu, elMainMenuNewGame);
  ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
  clickElement(dlgNewGame, elNewGameSingle);
  ASSERT_TRUE(waitForTop(dlgGameOptions[gidSkat])) << tail();
  clickElement(dlgGameOptions[gidSkat], 2);
  ASSERT_TRUE(waitFor([&] { return now().helpButton == 1; }, 60)) << "\"?\" shows at the user's decision" << tail();
  const PpmPicture before = shot();
  xdotool("key --window " + window + " F1");
  ASSERT_TRUE(waitFor([&] { return now().helpPanel == 1 && now().helpButton == 0; }, 30)) << tail();
  const Point panelText = centre(dlgHelpPanel, elHelpPanelText);
  const PpmPicture panel = shotWhen([&](const PpmPicture& p) { return changedPixels(before, p, panelText, 60) > 100; });
  EXPECT_GT(changedPixels(before, panel, panelText, 60), 100) << "the panel's text";
  clickElement(dlgHelpPanel, elHelpPanelClose);
  ASSERT_TRUE(waitFor([&] { return now().helpPanel == 0 && now().helpButton == 1; }, 30)) << "closing brings \"?\" back" << tail();
  xdotool("key --window " + window + " F1");
  ASSERT_TRUE(waitFor([&] { return now().helpPanel == 1; }, 30)) << tail();

  // "Spielmenü" → "Hilfe" opens the book.
  clickElement(dlgMenuBar, elMenuButton);
  ASSERT_TRUE(waitForTop(dlgGameMenu)) << tail();
  clickElement(dlgGameMenu, elGameMenuHelp);
  ASSERT_TRUE(waitForTop(dlgHelp)) << tail();
  EXPECT_EQ(program.close(), 0);
}

namespace {

// The button of the engine's box: Yes is left of No; OK stands alone.
Point boxButton(const Report& r, bool yes) {
  Point p = r.boxButtons.front();
  for (const Point& b : r.boxButtons)
    if (yes ? b.x < p.x : b.x > p.x) p = b;
  return p;
}

std::string fileBytes(const fs::path& p) { return readAll(p); }

constexpr int kTrickCard = 58;  // a card of the tricks asked for

// The table waits for the user's card of a trick, the hand at rest where the report shows it.
bool waitsForTrickCard(const Report& r) {
  return r.waitsForCard && r.decisionKind == kTrickCard && !r.legalSlots.empty() && r.handCount > 0 &&
         int(r.cards.size()) == r.handCount;
}

}  // namespace

// A game played by clicks that land at once (the first card right after the last button, a
// refused card while following), saved there, refused as damaged files and loaded after a
// restart: the loaded hand is drawn, lifted and played as before saving.
TEST_F(SkatWindowGL, ASavedGameLoadsAfterARestartAndDamagedFilesAreRefused) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  launch(program);
  if (HasFatalFailure()) return;
  clickElement(dlgMainMenu, elMainMenuNewGame);
  ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
  clickElement(dlgNewGame, elNewGameSingle);
  ASSERT_TRUE(waitForTop(dlgGameOptions[gidSkat])) << tail();
  clickElement(dlgGameOptions[gidSkat], 2);

  auto jumpAndClick = [&](Point p) { window_report::jumpAndClick(window, p); };
  // The card of a slot left the hand: the hand at rest holds one card less, and not that one;
  // or the table asked for the user's card again with the hand as it was (the click was lost).
  auto played = [&](const Report& before, int slot) {
    const std::pair<int, int> face = before.faces[size_t(slot - 1)];
    EXPECT_TRUE(waitFor(
        [&] {
          const Report r = now();
          const bool fewer = r.handCount == before.handCount - 1 && int(r.cards.size()) == r.handCount;
          return fewer || (waitsForTrickCard(r) && r.decisions > before.decisions + 1 && r.handCount == before.handCount);
        },
        30))
        << tail();
    const Report r = now();
    return r.handCount == before.handCount - 1 && std::find(r.faces.begin(), r.faces.end(), face) == r.faces.end();
  };
  auto refusalSaid = [&] { return saysRefusal(now()); };
  // A refused card clicked: the user's bubble says why, the hand stays and the table waits on.
  auto refused = [&](const Report& before, int slot) {
    ASSERT_TRUE(waitFor([&] { return !refusalSaid(); }, 30)) << "the word of before stays" << tail();
    jumpAndClick(before.cards[size_t(slot - 1)]);
    EXPECT_TRUE(waitFor(refusalSaid, 30)) << "slot " << slot << ": no word" << tail();
    const Report r = now();
    EXPECT_EQ(r.faces, before.faces) << "slot " << slot << " refused: the hand stays";
    EXPECT_TRUE(r.waitsForCard) << "slot " << slot << " refused: the table still waits";
  };

  // The decisions answered by their buttons (a suit game declared, two cards pressed); right
  // after the last button the pointer goes in one step onto a playable card and presses at
  // once: that card is played, the first card click of the game is not lost.
  int lastDecisions = -1;
  ASSERT_TRUE(waitFor(
      [&] {
        const Report r = now();
        if (waitsForTrickCard(r)) return true;
        if (!r.options.empty() && r.decisions != lastDecisions && r.waitsForCard &&
            !contains(kCardKinds, r.decisionKind)) {
          lastDecisions = r.decisions;
          click(chosenOption(r).at);
        } else if (r.waitsForCard && r.decisionKind == kCardKinds[0] && int(r.cards.size()) == r.handCount &&
                   r.handCount > 0) {
          click(r.cards.front());  // a card pressed into the Skat
          waitFor([&] { return now().handCount != r.handCount; }, 5);
        }
        return false;
      },
      90))
      << "the first trick never asked the user" << tail();
  const Report first = now();
  jumpAndClick(first.cards[size_t(first.legalSlots.front() - 1)]);
  EXPECT_TRUE(played(first, first.legalSlots.front())) << "the first card click after the last button" << tail();

  // Tricks on until the user must follow with cards the rules refuse in the hand: a click on one
  // plays nothing. There the game is saved.
  Report midTrick;
  ASSERT_TRUE(waitFor(
      [&] {
        const Report r = now();
        if (!waitsForTrickCard(r)) return false;
        if (int(r.legalSlots.size()) < r.handCount) {
          midTrick = r;
          return true;
        }
        click(r.cards[size_t(r.legalSlots.front() - 1)]);
        waitFor([&] { return now().handCount != r.handCount; }, 10);
        return false;
      },
      120))
      << "the user never had to follow" << tail();
  refused(midTrick, refusedSlot(midTrick));
  if (HasFatalFailure()) return;
  const std::vector<std::pair<int, int>> hand = now().faces;
  // The playable cards as drawn before saving, the pointer away from the hand and the word gone.
  moveTo({kWindowWidth - 3, kWindowHeight / 2});
  ASSERT_TRUE(waitFor([&] { return !refusalSaid(); }, 30)) << tail();
  const Point playable = midTrick.cards[size_t(midTrick.legalSlots.front() - 1)];
  const PpmPicture beforeSaving = stillShot(playable, 6);

  // Save mid-game under a typed name: message 8 confirms.
  auto saveAs = [&](const std::string& name) {
    clickElement(dlgMenuBar, elMenuButton);
    ASSERT_TRUE(waitForTop(dlgGameMenu)) << tail();
    clickElement(dlgGameMenu, elGameMenuSave);
    ASSERT_TRUE(waitForTop(dlgSave)) << tail();
    clickElement(dlgSave, elSaveName);
    ASSERT_TRUE(typeText(name)) << tail();
    clickElement(dlgSave, elSaveOk);
    ASSERT_TRUE(waitFor([&] { return now().box == 1; }, 30)) << tail();
  };
  saveAs("Partie");
  if (HasFatalFailure()) return;
  EXPECT_EQ(now().boxTitle, "Speichern");
  EXPECT_NE(now().boxText.find("Partie"), std::string::npos) << now().boxText;
  click(now().boxButtons.front());
  ASSERT_TRUE(waitFor([&] { return now().box == 0 && now().topDialog == dlgSave; }, 30)) << tail();
  const fs::path saved = program.root / "app/save/Partie.ska";
  ASSERT_TRUE(fs::exists(saved));
  const std::string bytes = fileBytes(saved);

  // The same name again asks (message 7): "Nein" keeps the file, "Ja" rewrites it and confirms.
  clickElement(dlgSave, elSaveOk);
  ASSERT_TRUE(waitFor([&] { return now().box == 1 && now().boxButtons.size() == 2; }, 30)) << tail();
  click(boxButton(now(), false));
  ASSERT_TRUE(waitFor([&] { return now().box == 0; }, 30)) << tail();
  EXPECT_EQ(fileBytes(saved), bytes);
  fs::remove(saved);
  std::ofstream(saved, std::ios::binary) << "alt";  // "Ja" must write the game over it
  clickElement(dlgSave, elSaveOk);
  ASSERT_TRUE(waitFor([&] { return now().box == 1 && now().boxButtons.size() == 2; }, 30)) << tail();
  click(boxButton(now(), true));
  ASSERT_TRUE(waitFor([&] { return now().box == 1 && now().boxButtons.size() == 1; }, 30)) << "message 8" << tail();
  click(now().boxButtons.front());
  ASSERT_TRUE(waitFor([&] { return now().box == 0; }, 30)) << tail();
  EXPECT_EQ(fileBytes(saved).size(), bytes.size()) << "\"Ja\" rewrote the file";
  ASSERT_EQ(program.close(), 0);

  // Damaged files beside it.
  std::string cut = fileBytes(saved);
  ASSERT_GT(cut.size(), 1000u);
  std::ofstream(program.root / "app/save/kaputt.ska", std::ios::binary) << cut.substr(0, cut.size() / 2);
  std::string noise(cut.size(), '\0');
  for (size_t i = 0; i < noise.size(); i++) noise[i] = char(i * 7919u >> 3);
  std::ofstream(program.root / "app/save/zufall.ska", std::ios::binary) << noise;

  // After a restart "Spiel laden" lists them: the damaged ones are refused with a message.
  launch(program);
  if (HasFatalFailure()) return;
  clickElement(dlgMainMenu, elMainMenuLoad);
  ASSERT_TRUE(waitForTop(dlgLoad)) << tail();
  for (int row : {1, 3}) {  // "kaputt", "Partie", "zufall"
    clickElement(dlgLoad, elLoadList);
    click(listRow(dlgLoad, elLoadList, row));
    clickElement(dlgLoad, elLoadOk);
    ASSERT_TRUE(waitFor([&] { return now().box == 1; }, 30)) << "row " << row << tail();
    click(now().boxButtons.front());
    ASSERT_TRUE(waitFor([&] { return now().box == 0; }, 30)) << tail();
    EXPECT_EQ(now().topDialog, dlgLoad) << "row " << row;
    EXPECT_EQ(now().screenMode, 0) << "row " << row;
  }
  EXPECT_GT(shot().width, 0) << "frames go on";
  click(listRow(dlgLoad, elLoadList, 2));
  clickElement(dlgLoad, elLoadOk);
  ASSERT_TRUE(waitFor([&] { return now().screenMode == 1 && !now().faces.empty(); }, 30)) << tail();
  EXPECT_EQ(now().faces, hand) << "the loaded game shows the same hand";

  // The loaded table waits for the same card: the playable cards are drawn as before saving,
  // not shaded as refused; the card under the pointer rises; a refused card clicked plays
  // nothing and a playable one is played.
  ASSERT_TRUE(waitFor([&] { return waitsForTrickCard(now()); }, 30)) << tail();
  const Report loaded = now();
  EXPECT_EQ(loaded.legalSlots, midTrick.legalSlots);
  moveTo({kWindowWidth - 3, kWindowHeight / 2});
  const PpmPicture afterLoading = stillShot(playable, 6);
  for (int slot : loaded.legalSlots) {
    const Point p = loaded.cards[size_t(slot - 1)];
    EXPECT_LE(changedPixels(beforeSaving, afterLoading, p, 4), 6) << "playable slot " << slot << " at " << p.x << ","
                                                                 << p.y << " is drawn as before saving";
  }
  const int up = loaded.legalSlots.front();
  ASSERT_TRUE(moveTo(loaded.cards[size_t(up - 1)])) << tail();
  EXPECT_TRUE(waitFor([&] { return now().raisedSlots == std::vector<int>{up}; }, 30))
      << "the playable card under the pointer rises" << tail();
  moveTo({kWindowWidth - 3, kWindowHeight / 2});
  refused(loaded, refusedSlot(loaded));
  const Report still = now();
  jumpAndClick(still.cards[size_t(up - 1)]);
  EXPECT_TRUE(played(still, up)) << "a playable card of the loaded game" << tail();
  EXPECT_EQ(program.close(), 0);
}

// "Netzwerkspiel" → "Einleiten" → "OK" opens a table on this machine's own loopback address
// and shows the waiting room with the own seat as host; "Abbruch" leaves it again.
TEST_F(SkatWindowGL, ATableOpensFromNetzwerkspielAndAbbruchLeavesIt) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  ::setenv("SKAT_NET_ADDRESS", "127.0.0.150", 1);
  ::setenv("SKAT_NET_PORT", "48510", 1);
  ::setenv("SKAT_NET_BROADCAST", "127.255.255.255", 1);
  launch(program);
  ::unsetenv("SKAT_NET_ADDRESS");
  ::unsetenv("SKAT_NET_PORT");
  ::unsetenv("SKAT_NET_BROADCAST");
  if (HasFatalFailure()) return;

  clickElement(dlgMainMenu, elMainMenuNewGame);
  ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
  clickElement(dlgNewGame, elNewGameNetwork);
  ASSERT_TRUE(waitForTop(dlgNetworkChoice)) << tail();
  clickElement(dlgNetworkChoice, elNetChoiceCreate);
  ASSERT_TRUE(waitForTop(dlgNetworkCreate)) << tail();
  clickElement(dlgNetworkCreate, elCreateOk);
  ASSERT_TRUE(waitForTop(dlgNetwork)) << tail();
  const std::string seatLine = "ELEMENT " + std::to_string(elSeatName[1]) + " ";
  ASSERT_TRUE(waitFor([&] { return lastLine(readAll(report), seatLine).find("Host: ") != std::string::npos; }, 30))
      << tail();
  EXPECT_EQ(now().box, 0) << tail();

  // A line typed into the message field and sent shows in the chat list.
  clickElement(dlgNetwork, elNetworkChatEdit);
  ASSERT_TRUE(typeText("Hallo")) << tail();
  clickElement(dlgNetwork, elNetSend);
  const std::string row = "ROW " + std::to_string(elNetChatList) + " ";
  EXPECT_TRUE(waitFor([&] { return lastLine(readAll(report), row).find("Hallo") != std::string::npos; }, 30)) << tail();

  clickElement(dlgNetwork, elNetAbort);
  const std::string closed = "NETDIALOG " + std::to_string(dlgNetwork) + " 0";
  ASSERT_TRUE(waitFor([&] { return lastLine(readAll(report), "NETDIALOG " + std::to_string(dlgNetwork) + " ") == closed; },
                      30))
      << tail();
  EXPECT_EQ(now().box, 0) << tail();
}
