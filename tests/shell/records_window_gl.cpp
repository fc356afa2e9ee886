// The records a user keeps and the menus that lead to them, through the real window: the
// program started from a copy of its folder with a fixed seed and driven with real clicks and
// keys (xdotool); places and states from the program's test report (SKAT_TEST_REPORT).
//  - "Game Menü" and both pages of Skat's options: no caption colour beside a button.
//  - A saved game loaded after a restart ends as the unsaved one; "Spielmenü" → "Spielliste".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/game_id.h"
#include "engine/dialog_state_files.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "shell/skat_options_dialog.h"  // elSkatLengthChoices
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
    EXPECT_TRUE(moveTo({2, kWindowHeight - 3})) << tail();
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
    // A page switch cross-fades the two pages: the captions are compared once it is over.
    ASSERT_TRUE(waitFor(
        [&] {
          const Report r = now();
          return r.shown.count(d) != 0 && (r.fading.count(d) == 0 || r.fading.at(d).empty());
        },
        30))
        << page << tail();
    const std::vector<int> shown = now().shown.at(d);
    const PpmPicture picture = parkedShot();
    ASSERT_GT(picture.width, 0) << page;
    int buttons = 0;
    for (int e : shown) {
      if (!captionedButton(d, e)) continue;
      buttons++;
      const TVTLPlainColour colour = captionColour(picture, d, e);
      EXPECT_GT(pixelsInside(picture, d, e, colour), 10) << page << ": the caption of element " << e << " shows";
      // The start screen's flying cards pass behind the translucent menu: an overflowing
      // caption shows in every frame, a passing card's white face only in some.
      int beside = captionPixelsBeside(picture, d, e, shown, colour);
      for (int i = 0; beside > 0 && i < 20; i++) beside = std::min(beside, captionPixelsBeside(shot(), d, e, shown, colour));
      EXPECT_EQ(beside, 0)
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

namespace {

constexpr const char* kResultTitle = "Spielergebnis";

// The rows of an element of a dialog the report dumps whole, empty while it is closed.
std::vector<std::string> rowsOf(const Report& r, int32_t d, int32_t e) {
  const auto dialog = r.rows.find(d);
  if (dialog == r.rows.end()) return {};
  const auto element = dialog->second.find(e);
  return element == dialog->second.end() ? std::vector<std::string>() : element->second;
}

}  // namespace

class PlayedRecordsGL : public RecordsWindowGL {
 protected:
  // From the main menu through "Einzelspiel" and "Starten" to the user's first decision.
  void startSkat() {
    clickElement(dlgMainMenu, elMainMenuNewGame);
    ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
    clickElement(dlgNewGame, elNewGameSingle);
    ASSERT_TRUE(waitForTop(dlgGameOptions[gidSkat])) << tail();
    clickElement(dlgGameOptions[gidSkat], 2);
    ASSERT_TRUE(waitFor([&] { return now().decisionKind != 0 && !now().options.empty(); }, 60)) << tail();
  }
  // Frames until the first option button holds still (its fade-in is over).
  bool optionsSettled() {
    const Report r = now();
    if (r.options.empty()) return false;
    const Point at = r.options.front().at;
    PpmPicture last = shot();
    return waitFor(
        [&] {
          const PpmPicture next = shot();
          const bool still = next.width > 0 && last.width == next.width && changedPixels(last, next, at, 8) == 0;
          last = next;
          return still;
        },
        30);
  }
  void openGameMenu() {
    clickElement(dlgMenuBar, elMenuButton);
    ASSERT_TRUE(waitForTop(dlgGameMenu)) << tail();
  }
  void closeGameMenu() {
    clickElement(dlgGameMenu, elGameMenuBack);
    ASSERT_TRUE(waitFor([&] { return now().screenMode == 1 && now().topDialog != dlgGameMenu; }, 30)) << tail();
  }
  // "Spielmenü" → "Speichern" under the name, message 8 confirming, back to the game.
  void saveAs(const std::string& name) {
    openGameMenu();
    if (HasFatalFailure()) return;
    clickElement(dlgGameMenu, elGameMenuSave);
    ASSERT_TRUE(waitForTop(dlgSave)) << tail();
    clickElement(dlgSave, elSaveName);
    xdotool("key --window " + window + " --repeat 30 BackSpace");
    type(name);
    ASSERT_TRUE(waitFor([&] { return now().focusText == name; }, 30)) << tail();
    clickElement(dlgSave, elSaveOk);
    ASSERT_TRUE(waitFor([&] { return now().box == 1; }, 30)) << tail();
    click(now().boxButtons.front());
    ASSERT_TRUE(waitFor([&] { return now().box == 0 && now().topDialog == dlgSave; }, 30)) << tail();
    clickElement(dlgSave, 2);
    ASSERT_TRUE(waitForTop(dlgGameMenu)) << tail();
    closeGameMenu();
  }
  // Plays the user's seat by clicks until the game list shows, clicking the result box away
  // (its text is kept): every bid passed, any other option the first, the hand's cards tried in
  // their order. The same game state gets the same clicks, so the game's draws stay in step.
  // False when another box opened or the list never came.
  bool toTheGameList(std::string& resultText) {
    bool alert = false;
    int lastDecisions = -1, lastHands = -1, tried = 0;
    const bool listed = waitFor(
        [&] {
          const Report r = now();
          if (r.gameList) return true;
          if (r.box) {
            if (r.boxTitle != kResultTitle || r.boxButtons.empty()) return alert = true;
            resultText = r.boxText;
            click(r.boxButtons.front());
            waitFor([&] { return now().box == 0; }, 5);
            return false;
          }
          const bool cardKind = r.decisionKind == 54 || r.decisionKind == 58;
          if (!r.options.empty() && r.decisions != lastDecisions && !cardKind) {
            lastDecisions = r.decisions;
            const bool bid = r.decisionKind == 48 || r.decisionKind == 49;
            click((bid ? r.options.back() : r.options.front()).at);
            // A click the buttons did not take yet (still fading in) is given again.
            if (!waitFor([&] { return now().decisions != r.decisions; }, 30)) lastDecisions = -1;
            return false;
          }
          if (r.waitsForCard && cardKind && r.handCount > 0 && int(r.cards.size()) == r.handCount) {
            if (r.hands != lastHands) {
              lastHands = r.hands;
              tried = 0;
            } else if (++tried > 12) {
              tried = 0;
            }
            click(r.cards[size_t(tried % r.handCount)]);
            if (waitFor([&] { return now().waitsForCard == 0; }, 0.4)) waitFor([&] { return now().hands != r.hands; }, 3);
          }
          return false;
        },
        300);
    return listed && !alert;
  }
};

// A game saved at the user's first decision and loaded after a restart ends, the user's seat
// played by the same clicks, with the result and totals of the run never saved. And in the
// list's second game "Spielmenü" → "Spielliste" (open once a game was played) shows the list,
// and "Zurück" closes it.
TEST_F(PlayedRecordsGL, ALoadedGameEndsAsTheUnsavedOneAndTheGameListOpensFromTheMenu) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  launch(program, {{"SKAT_SEED", "11"}});
  if (HasFatalFailure()) return;
  startSkat();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(optionsSettled()) << tail();
  const int decision = now().decisionKind;

  // Saved at that decision, message 8 confirming.
  saveAs("Partie");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(std::filesystem::exists(program.root / "app/save/Partie.ska"));

  // The run that was never saved.
  std::string unsavedResult;
  ASSERT_TRUE(toTheGameList(unsavedResult)) << tail();
  ASSERT_TRUE(waitFor([&] { return !rowsOf(now(), dlgGameList, elGameList2).empty(); }, 30)) << tail();
  const std::vector<std::string> unsavedTotals = rowsOf(now(), dlgGameList, elGameList2);
  EXPECT_FALSE(unsavedResult.empty()) << "the result showed";

  // The second game: the list from the game menu.
  clickElement(dlgGameList, elGameListContinue);
  ASSERT_TRUE(waitFor([&] { return !now().gameList && now().decisionKind != 0 && !now().options.empty(); }, 60))
      << tail();
  const int secondDecision = now().decisionKind;
  openGameMenu();
  if (HasFatalFailure()) return;
  clickElement(dlgGameMenu, elGameMenuGameList);
  ASSERT_TRUE(waitFor([&] { return now().gameList && now().shown.count(dlgGameList) != 0; }, 30)) << tail();
  EXPECT_FALSE(rowsOf(now(), dlgGameList, elGameList1).empty()) << "the list's rows" << tail();
  EXPECT_EQ(rowsOf(now(), dlgGameList, elGameList2), unsavedTotals);
  clickElement(dlgGameList, elGameListContinue);
  ASSERT_TRUE(waitFor([&] { return !now().gameList && now().topDialog == dlgGameMenu; }, 30))
      << "\"Zurück\" closes the list" << tail();
  EXPECT_EQ(now().box, 0) << "the list went on to its end: " << now().boxText;
  EXPECT_EQ(now().decisionKind, secondDecision) << "the game waits on";
  ASSERT_EQ(program.close(), 0);

  // After a restart: loaded, and played with the same clicks.
  launch(program, {{"SKAT_SEED", "11"}});
  if (HasFatalFailure()) return;
  clickElement(dlgMainMenu, elMainMenuLoad);
  ASSERT_TRUE(waitForTop(dlgLoad)) << tail();
  clickElement(dlgLoad, elLoadList);
  click(listRow(dlgLoad, elLoadList, 1));
  clickElement(dlgLoad, elLoadOk);
  ASSERT_TRUE(waitFor([&] { return now().screenMode == 1 && now().decisionKind == decision; }, 30)) << tail();
  std::string loadedResult;
  ASSERT_TRUE(toTheGameList(loadedResult)) << tail();
  ASSERT_TRUE(waitFor([&] { return !rowsOf(now(), dlgGameList, elGameList2).empty(); }, 30)) << tail();
  EXPECT_EQ(loadedResult, unsavedResult);
  EXPECT_EQ(rowsOf(now(), dlgGameList, elGameList2), unsavedTotals);
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
}

namespace {

constexpr int kColumns = 5;  // of "Bestenliste": "!", place, points, "!", name
constexpr const char* kDefaultNames[10] = {"Anna", "Bernd", "Clara", "Dieter", "Eva",
                                           "Frank", "Greta", "Hans", "Ilse", "Jens"};
constexpr const char* kPlayerName = "Wilma";
// A seed whose three deals the computer, playing for the user too, wins for the user.
constexpr int kWinningSeed = 13;

struct Entry {
  std::string place, points, name;
};

// The ten ranked entries "Bestenliste" shows: its cells after the heading row.
std::vector<Entry> entriesOf(const Report& r) {
  const std::vector<std::string> cells = rowsOf(r, dlgHighscore, elHighscoreList);
  std::vector<Entry> entries;
  for (size_t i = kColumns; i + kColumns <= cells.size() && entries.size() < 10; i += kColumns)
    entries.push_back({cells[i + 1], cells[i + 2], cells[i + 4]});
  return entries;
}

// The place the congratulation names: "Sie haben den 3. Platz ..." gives 3; 0 for another text.
int placeIn(const std::string& text) {
  const std::string lead = "Sie haben den ";
  if (text.rfind(lead, 0) != 0) return 0;
  return std::atoi(text.c_str() + lead.size());
}

}  // namespace

class HighscoreRecordsGL : public PlayedRecordsGL {
 protected:
  // "Extras" → "Bestenliste" from the main menu; its entries, and back to the main menu.
  // A click the program missed (the menu still fading in after a start) is given again.
  std::vector<Entry> bestenliste() {
    for (int k = 0; k < 3 && now().topDialog != dlgExtras; k++) {
      clickElement(dlgMainMenu, elMainMenuExtras);
      waitForTop(dlgExtras, 10);
    }
    std::vector<Entry> entries;
    for (int k = 0; k < 3 && entries.size() != 10; k++) {
      clickElement(dlgExtras, elExtrasHighscore);
      waitFor([&] { return (entries = entriesOf(now())).size() == 10; }, 10);
    }
    clickElement(dlgHighscore, 2);
    waitForTop(dlgExtras);
    clickElement(dlgExtras, elExtrasBack);
    waitForTop(dlgMainMenu);
    return entries;
  }
  // Every game of the list played by the computer for the user too; each box and the game list
  // clicked on until the main menu is back. The texts of the boxes on the way.
  std::vector<std::string> toTheListsEnd() {
    std::vector<std::string> boxes;
    waitFor(
        [&] {
          const Report r = now();
          if (r.box && !r.boxButtons.empty()) {
            if (boxes.empty() || boxes.back() != r.boxText) boxes.push_back(r.boxText);
            click(r.boxButtons.front());
            waitFor([&] { return now().box == 0 || now().boxText != r.boxText; }, 5);
            return false;
          }
          if (r.gameList) {
            clickElement(dlgGameList, elGameListContinue);
            waitFor([&] { return !now().gameList; }, 5);
            return false;
          }
          return r.screenMode == 0 && r.topDialog == dlgMainMenu;
        },
        600);
    // The congratulation follows the match end's box; a list without an entry shows none.
    const bool congratulated = !boxes.empty() && placeIn(boxes.back()) != 0;
    if (!congratulated && waitFor([&] { return now().box != 0 && !now().boxButtons.empty(); }, 30)) {
      boxes.push_back(now().boxText);
      click(now().boxButtons.front());
      waitFor([&] { return now().box == 0; }, 30);
    }
    return boxes;
  }
};

// "Bestenliste" first shows the default entries. With a name typed in the options, one round
// of three games played by the computer for the user (the developer's auto-play) ends with the
// congratulation box; the named entry then stands at its place, the entries below it moved one
// down, and so after a restart too.
TEST_F(HighscoreRecordsGL, AWonListEntersTheNamedUserAndTheEntryStaysAfterARestart) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  launch(program, {{"SKAT_SEED", std::to_string(kWinningSeed)}});
  if (HasFatalFailure()) return;

  const std::vector<Entry> defaults = bestenliste();
  ASSERT_EQ(defaults.size(), 10u) << tail();
  for (int n = 0; n < 10; n++) {
    EXPECT_EQ(defaults[size_t(n)].place, std::to_string(n + 1) + ".");
    EXPECT_EQ(defaults[size_t(n)].name, kDefaultNames[n]);
    EXPECT_GT(std::atoi(defaults[size_t(n)].points.c_str()), 0) << kDefaultNames[n];
  }

  // The name and the shortest list chosen in Skat's options.
  clickElement(dlgMainMenu, elMainMenuNewGame);
  ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
  clickElement(dlgNewGame, elNewGameSingle);
  const int32_t skat = dlgGameOptions[gidSkat];
  ASSERT_TRUE(waitForTop(skat)) << tail();
  clickElement(skat, elPlayerNameEdit[gidSkat]);
  xdotool("key --window " + window + " --repeat 30 BackSpace");
  type(kPlayerName);
  ASSERT_TRUE(waitFor([&] { return now().focusText == kPlayerName; }, 30)) << tail();
  clickElement(skat, elSkatLengthChoices[1]);
  clickElement(skat, 2);
  // At the user's first decision the developer's word switches the computer's play of the
  // user's seat on: the decision goes without a click.
  ASSERT_TRUE(waitFor([&] { return now().screenMode == 1 && !now().options.empty(); }, 60)) << tail();
  const int decisions = now().decisions;
  type("driva");  // the letters' keys; Shift would count as a key between them
  ASSERT_TRUE(waitFor([&] { return now().decisions > decisions || now().box || now().gameList; }, 30)) << tail();

  const std::vector<std::string> boxes = toTheListsEnd();
  ASSERT_FALSE(boxes.empty()) << tail();
  const int place = placeIn(boxes.back());
  ASSERT_GE(place, 1) << "the last box congratulates: " << boxes.back() << tail();
  ASSERT_LE(place, 10);

  auto expectEntered = [&](const std::vector<Entry>& entries, const char* when) {
    ASSERT_EQ(entries.size(), 10u) << when << tail();
    for (int n = 1; n <= 10; n++) {
      const Entry& e = entries[size_t(n - 1)];
      const Entry& was = defaults[size_t(n < place ? n - 1 : n - 2)];
      EXPECT_EQ(e.place, std::to_string(n) + ".") << when;
      if (n == place) {
        EXPECT_EQ(e.name, kPlayerName) << when;
        // The first place whose points the total reaches.
        const int points = std::atoi(e.points.c_str());
        EXPECT_GE(points, std::atoi(defaults[size_t(n - 1)].points.c_str())) << when;
        if (n > 1) {
          EXPECT_LT(points, std::atoi(defaults[size_t(n - 2)].points.c_str())) << when;
        }
      } else {
        EXPECT_EQ(e.name, was.name) << when << ", place " << n;
        EXPECT_EQ(e.points, was.points) << when << ", place " << n;
      }
    }
  };
  const std::vector<Entry> entered = bestenliste();
  expectEntered(entered, "after the list");
  ASSERT_EQ(program.close(), 0);

  launch(program, {{"SKAT_SEED", std::to_string(kWinningSeed)}});
  if (HasFatalFailure()) return;
  const std::vector<Entry> restarted = bestenliste();
  expectEntered(restarted, "after a restart");
  if (restarted.size() == 10 && entered.size() == 10) {
    EXPECT_EQ(restarted[size_t(place - 1)].points, entered[size_t(place - 1)].points);
  }
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
}

namespace {

// A table of the game list as rows of its cells: the report gives its items in order.
std::vector<std::vector<std::string>> tableRows(const Report& r, int32_t list, size_t columns) {
  const std::vector<std::string> cells = rowsOf(r, dlgGameList, list);
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 0; i + columns <= cells.size(); i += columns)
    rows.emplace_back(cells.begin() + long(i), cells.begin() + long(i + columns));
  return rows;
}

// The games the first table lists: each game's row ("!n.") with its description, the rows that
// go on with it (no number, no values) joined to it. Empty when a value stands in such a row.
std::vector<std::string> listedGames(const Report& r) {
  std::vector<std::string> games;
  bool alone = true;
  for (const std::vector<std::string>& row : tableRows(r, elGameList1, 5)) {
    if (row[0] == "!" + std::to_string(games.size() + 1) + ".") {
      games.push_back(row[4]);
      continue;
    }
    if (games.empty() || row[4].empty()) continue;
    for (size_t c = 0; c < 4; c++) alone = alone && row[c].empty();
    games.back() += " " + row[4];
  }
  return alone ? games : std::vector<std::string>();
}

std::string summaryOf(const Report& r) {
  const auto d = r.texts.find(dlgGameList);
  if (d == r.texts.end()) return "";
  const auto e = d->second.find(elGameListCaption);
  return e == d->second.end() ? "" : e->second;
}

}  // namespace

// A list of three Skat games played by the computer for the user: at its end the game list
// shows each game's row with its description on rows of its own, each seat's sum and "3 Spiele
// von 3 gespielt". A game saved after the first game and loaded after the list's end shows "1
// Spiel von 3 gespielt" in the list from the game menu, not the line of the list before.
TEST_F(HighscoreRecordsGL, AThreeGameListShowsItsGamesSumsAndCountAndALoadedListItsOwnCount) {
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  launch(program, {{"SKAT_SEED", std::to_string(kWinningSeed)}});
  if (HasFatalFailure()) return;
  clickElement(dlgMainMenu, elMainMenuNewGame);
  ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
  clickElement(dlgNewGame, elNewGameSingle);
  const int32_t skat = dlgGameOptions[gidSkat];
  ASSERT_TRUE(waitForTop(skat)) << tail();
  clickElement(skat, elSkatLengthChoices[1]);
  clickElement(skat, 2);
  ASSERT_TRUE(waitFor([&] { return now().screenMode == 1 && !now().options.empty(); }, 60)) << tail();
  type("driva");
  // The result box clicked away as a user would, until the list shows.
  auto toTheList = [&] {
    return waitFor(
        [&] {
          const Report r = now();
          if (r.box && !r.boxButtons.empty() && !r.gameList) {
            click(r.boxButtons.front());
            waitFor([&] { return now().box == 0 || now().boxText != r.boxText; }, 5);
            return false;
          }
          return r.gameList && !rowsOf(r, dlgGameList, elGameList1).empty();
        },
        120);
  };
  ASSERT_TRUE(toTheList()) << tail();
  EXPECT_EQ(summaryOf(now()), "!1 Spiel von 3 gespielt");

  // The second game, the user's seat back in the user's hands, saved at its first decision.
  type("driva");
  ASSERT_TRUE(waitFor([&] { return now().autoPlay == 0; }, 30)) << tail();
  clickElement(dlgGameList, elGameListContinue);
  ASSERT_TRUE(waitFor([&] { return !now().gameList && now().decisionKind != 0 && !now().options.empty(); }, 60))
      << tail();
  ASSERT_TRUE(optionsSettled()) << tail();
  saveAs("Mitte");
  if (HasFatalFailure()) return;

  // The rest of the list by the computer, to its last game list.
  type("driva");
  for (int list = 2; list <= 3; list++) {
    ASSERT_TRUE(toTheList()) << tail();
    if (listedGames(now()).size() >= 3) break;
    clickElement(dlgGameList, elGameListContinue);
    ASSERT_TRUE(waitFor([&] { return !now().gameList; }, 30)) << tail();
  }
  const Report end = now();
  const std::vector<std::string> games = listedGames(end);
  ASSERT_EQ(games.size(), 3u) << "each game's row, its description's rows after it" << tail();
  for (const std::string& text : games) EXPECT_GT(text.size(), 5u) << "a game's description";
  const std::vector<std::vector<std::string>> totals = tableRows(end, elGameList2, 6);
  ASSERT_GE(totals.size(), 2u) << tail();
  for (size_t seat = 1; seat <= 3; seat++) EXPECT_GT(totals[1][seat].size(), 1u) << "the sum of seat " << seat;
  EXPECT_EQ(summaryOf(end), "!3 Spiele von 3 gespielt");

  // To the main menu, the user's seat the user's again, the save loaded: its list has one game.
  toTheListsEnd();
  type("driva");
  ASSERT_TRUE(waitFor([&] { return now().autoPlay == 0 && now().topDialog == dlgMainMenu; }, 30)) << tail();
  clickElement(dlgMainMenu, elMainMenuLoad);
  ASSERT_TRUE(waitForTop(dlgLoad)) << tail();
  clickElement(dlgLoad, elLoadList);
  click(listRow(dlgLoad, elLoadList, 1));
  clickElement(dlgLoad, elLoadOk);
  ASSERT_TRUE(waitFor([&] { return now().screenMode == 1 && now().decisionKind != 0; }, 30)) << tail();
  ASSERT_TRUE(optionsSettled()) << tail();
  openGameMenu();
  if (HasFatalFailure()) return;
  clickElement(dlgGameMenu, elGameMenuGameList);
  ASSERT_TRUE(waitFor([&] { return now().gameList && now().shown.count(dlgGameList) != 0; }, 30)) << tail();
  EXPECT_EQ(summaryOf(now()), "!1 Spiel von 3 gespielt") << tail();
  EXPECT_EQ(listedGames(now()).size(), 1u);
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
}
