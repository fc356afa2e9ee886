// Whole games of the trick-taking and family games played through the real window: the program
// started from a copy of its folder for one game with a fixed seed and one of the game's options
// changed from its preset, "Neues Spiel", "Einzelspiel" and the options' start button, then every
// decision answered by clicks on what the test report lists (option buttons, the user's cards,
// piles, the other hands' cards) until the game list shows the game's result row; War answers
// each turn the moment it is asked. No box but the result may show. The changed option shows
// in the run (the hand dealt, the list ended after one game, the hands cards are taken from,
// the wars that win, an option never offered). Pixels: the dealt cards lie where the report
// places them; the other seats' marks (name plates) and panels that show or change after the
// deal change the pixels at their seat plates, the numbers drawn on piles (book counts, trick
// points) where the report places them, and the table panel's icons (knock and pass marks) at
// theirs; War's score panels, shown from the deal on, against the same table with the interface
// hidden. A Schafkopf list goes on through the game list's "Weiter" to its third game. Every
// click waits until the report shows the pointer resting on its spot, but one: the first time
// the user must follow, a refused card is clicked the moment the pointer reaches it, and
// nothing is played.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_id.h"
#include "engine/dialog_state_files.h"
#include "shell/display_settings.h"
#include "shell/family_options_dialogs.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "shell/trick_options_dialogs.h"
#include "shell/menus.h"
#include "engine/engine_options.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/shell/window_report.h"

namespace {
using namespace window_report;
using program_copy::readAll;
using program_copy::waitFor;

constexpr int kFastestSpeed = 6;  // "Blitzschnell"
constexpr int kShortTime = 5;     // "Sehr kurz"
constexpr const char* kResultTitle = "Spielergebnis";

// What the changed option shows in the run.
enum TOptionEffect {
  effectHandSize,   // the first hand dealt holds `value` cards
  effectListEnds,   // the game list after the first game offers "Ende"
  effectAnySeat,    // cards are offered from more than one other hand
  effectResultRow,  // the result names a seat with `value` of the game's points ("3 Wars")
  effectNotOffered, // no decision of the user offers the option of value `value`
  effectNone,       // the case stops early and looks at the table only
};

// One option of the game's dialog changed from its preset before the program starts.
struct TOptionChange {
  const char* what;
  void (*apply)(int32_t dialog);
  TOptionEffect effect;
  int value = 0;
};

// A whole game through the window: Old Maid's takes about a minute on a loaded two-core machine,
// War's two hundred quick turns two.
constexpr double kWholeGameSeconds = 900;

// The signs a game's run must show drawn: the seats' marks (name plates) or panels, the numbers
// on the cards (labels), the table panel's icons (Schwimmen's pass and knock marks).
// War's score panels show from the deal on: they are looked at against the same moment with the
// interface hidden (the developer's switch, typed).
enum TSigns { signsNone = 0, signsMarks = 1, signsPanels = 2, signsLabels = 4, signsIcons = 8, signsScorePanels = 16 };

struct TGameCase {
  TGameId game;
  const char* name;   // as --game takes it
  int raise;          // cards the user raises before answering a multi-selection (0: any one)
  const char* label;  // the test's name
  TOptionChange option;
  // Answers after which the run stops short of the game's end (sooner once its signs were looked
  // at); 0 plays to the game list.
  int answers = 0;
  // Every decision is answered the moment it shows, while the cards of the turn before may
  // still be flying, instead of after the answer was seen taken.
  bool quick = false;
  int signs = signsNone;
  // The seed of the deal (SKAT_SEED): one whose game shows what the case looks for.
  const char* seed = "7";
  // Games of the list played through its continue button ("Weiter") before the last list is
  // looked at.
  int games = 1;
};

// Half the box around a seat plate's point where its mark or panel is looked for, and the
// changed pixels there that show it drawn.
constexpr int kSignBox = 56;
constexpr int kSignPixels = 40;
// A name plate is small (about 10 pixels across) and partly behind its seat's cards: a changed
// picture changes fewer pixels.
constexpr int kMarkPixels = 15;
// The box inside an icon of the table panel (about 45 pixels across).
constexpr int kIconBox = 18;
// A label's plate is small: the box around its middle, and the pixels that show it.
constexpr int kLabelBox = 8;
constexpr int kLabelPixels = 12;

// The signs of one kind seen after the deal, by place (a seat, a stack, an icon): the picture
// each place showed at the deal (0 for a panel or label), the places and pictures looked at
// since, and the most pixels a sign new to its place changed against the dealt frame. A sign
// that changed too few pixels is looked at again on later turns (it may not be drawn yet when
// the report first names it, on a busy machine), a few times; `faint` lists those looks.
struct TSignsSeen {
  std::map<int, int> atDeal;
  std::vector<std::pair<int, int>> looked;
  std::map<std::pair<int, int>, int> tries;
  std::string faint;
  int most = -1;
};
constexpr int kSignTries = 6;

class FamilyWindowGL : public ShellGL {
 protected:
  static Point centre(int32_t d, int32_t e) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + el.width / 2.0) * kWindowWidth / 807.0),
            int((dlg.y + el.y + el.height / 2.0) * kWindowHeight / 607.0)};
  }

  void launch(ShellRun& program, const TGameCase& c) {
    report = program.root / "report.txt";
    reader = std::make_unique<ReportReader>(report);
    dump = program.root / "frame.ppm";
    program.startArgs("./skat", {"--game", c.name},
                      {{"SKAT_SEED", c.seed}, {"SKAT_FRAME_DUMP", dump.string()}, {"SKAT_TEST_REPORT", report.string()}});
    ASSERT_TRUE(waitFor([&] { return fs::exists(dump); }, 60)) << "no first frame";
    ASSERT_TRUE(waitFor([&] { return now().topDialog == dlgMainMenu; }, 30))
        << "the main menu did not come up:\n"
        << readAll(report);
    const std::string ids = xdotool("search --name 'Velmora'");
    window = ids.substr(0, ids.find('\n'));
    ASSERT_FALSE(window.empty());
    pid = program.pid;
  }
  // The game of the case started from the main menu: "Neues Spiel", "Einzelspiel" and the
  // options' start button, which takes its click once the dialog has faded in. The click is
  // pressed again only while the menus still show: the options stay the top dialog while they
  // fade out over the started table, and a press there would reach the hand beneath (on a
  // loaded machine it played the user's first card).
  void startSingleGame(const TGameCase& c) {
    clickElement(dlgMainMenu, elMainMenuNewGame);
    ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
    clickElement(dlgNewGame, elNewGameSingle);
    const int32_t options = dlgGameOptions[c.game];
    ASSERT_TRUE(waitForTop(options)) << "\"Einzelspiel\" did not open the options of " << c.name << tail();
    ASSERT_TRUE(waitFor(
        [&] {
          clickElement(options, 2);
          return waitFor([&] { return now().topDialog != options || now().screenMode != 0; }, 5);
        },
        30))
        << tail();
  }
  // The press comes once a whole frame has seen the pointer rest on the spot, so the table's
  // pick under it is current (a multi-selection toggles the picked card); the click returns
  // once the program has seen the press and the release, so no press of it is still on its way
  // when the next look at the table decides what to click (a loaded machine takes a while).
  void click(Point p) {
    xdotool("mousemove --window " + window + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    xdotool("mousemove_relative -- 1 0");
    const bool rests = waitFor(
        [&] {
          const Point at = now().pointer;
          return std::abs(at.x - (p.x + 1)) <= 1 && std::abs(at.y - p.y) <= 1;
        },
        30);
    EXPECT_TRUE(rests) << "the pointer never rested at " << p.x << "," << p.y << "; xdotool finds it at "
                       << xdotool("getmouselocation") << tail();
    xdotool("mousedown 1");
    EXPECT_TRUE(waitFor([&] { return now().buttonDown == 1; }, 30)) << "the press at " << p.x << "," << p.y << tail();
    xdotool("mouseup 1");
    EXPECT_TRUE(waitFor([&] { return now().buttonDown == 0; }, 30)) << "the release at " << p.x << "," << p.y << tail();
  }
  void clickElement(int32_t d, int32_t e) {
    ASSERT_NE(e, 0);
    click(centre(d, e));
  }
  const Report& now() { return reader->now(); }
  std::string tail() {
    const std::string text = readAll(report);
    return "\nthe report ends:\n" + text.substr(text.size() > 2500 ? text.size() - 2500 : 0);
  }
  bool waitForTop(int32_t d) {
    return waitFor([&] { return now().topDialog == d; }, 30);
  }
  PpmPicture shot() { return nextFrame(pid, dump, shots); }
  // The report's last table clicks and the decisions and hands around them.
  std::string clickLines() {
    std::istringstream in(readAll(report));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (line.rfind("TABLECLICK", 0) == 0 || line.rfind("DECISION", 0) == 0 || line.rfind("LEGAL", 0) == 0 ||
          line.rfind("HAND", 0) == 0)
        lines.push_back(line);
    std::string out;
    for (size_t i = lines.size() > 24 ? lines.size() - 24 : 0; i < lines.size(); i++) out += "\n  " + lines[i];
    return out;
  }
  // A sign appearing at a place after the deal, or a mark whose picture changed since (a plate
  // turned "Re"): its frame, once settled, against the dealt one around the place. The user's
  // seat (place 1) is left out of the seats' signs.
  void lookAtSigns(const std::map<int, Point>& shown, const std::map<int, int>& pictures, const PpmPicture& dealt,
                   TSignsSeen& seen, int enough, int box = kSignBox, bool seats = true) {
    for (const auto& [place, at] : shown) {
      const auto found = pictures.find(place);
      const int picture = found != pictures.end() ? found->second : 0;
      const std::pair<int, int> sign{place, picture};
      if ((seats && place == 1) || std::find(seen.looked.begin(), seen.looked.end(), sign) != seen.looked.end())
        continue;
      const auto before = seen.atDeal.find(place);
      if (before != seen.atDeal.end() && before->second == picture) continue;
      const int changed = changedPixels(dealt, settledShot(at, box), at, box);
      seen.most = std::max(seen.most, changed);
      if (changed <= enough) {
        seen.faint += " place " + std::to_string(place) + " picture " + std::to_string(picture) + " at " +
                      std::to_string(at.x) + "," + std::to_string(at.y) + ": " + std::to_string(changed) + ";";
        if (++seen.tries[sign] < kSignTries) continue;
      }
      seen.looked.push_back(sign);
    }
  }
  // Both seats' score panels once reported while the table waits for the user: the frame
  // settled around each panel's point against the same table once the interface is hidden
  // ("KLOMP" switches developer mode on, "WEMP" the interface off; both back after). `most`
  // keeps the fewest pixels a panel changed, so each must show.
  void lookAtScorePanels(const std::map<int, Point>& shown, TSignsSeen& seen) {
    if (shown.size() < 2 || !seen.looked.empty()) return;
    PpmPicture panels = shot();
    for (const auto& [seat, at] : shown) panels = settledShot(at, kSignBox);
    xdotool("key --window " + window + " k l o m p w e m p");
    PpmPicture bare;
    waitFor(
        [&] {
          bare = shot();
          for (const auto& [seat, at] : shown)
            if (changedPixels(panels, bare, at, kSignBox) <= kSignPixels) return false;
          return true;
        },
        30);
    for (const auto& [seat, at] : shown) bare = settledShot(at, kSignBox);
    for (const auto& [seat, at] : shown) {
      seen.looked.push_back({seat, 0});
      const int changed = changedPixels(panels, bare, at, kSignBox);
      seen.most = seen.most < 0 ? changed : std::min(seen.most, changed);
    }
    xdotool("key --window " + window + " w e m p k l o m p");
  }
  // The frame once the box around p holds still from one frame to the next (a mark's fade-in
  // is over); the last one taken when the time is over.
  PpmPicture settledShot(Point p, int r) {
    PpmPicture last = shot(), next;
    waitFor(
        [&] {
          next = shot();
          const bool still = next.width == last.width && changedPixels(last, next, p, r) == 0;
          last = next;
          return still;
        },
        30);
    return last;
  }

  fs::path report, dump;
  std::unique_ptr<ReportReader> reader;
  std::string window;
  pid_t pid = -1;
  int shots = 0;
};

// "Anzeige" at its fastest, written as the program's state file before it starts.
void writeFastDisplay(ShellRun& program) {
  const std::string file = program.settings(dlgDisplay).string();
  loadDialogState(dlgDisplay, file, 0);
  setTopIndex(dlgDisplay, elDisplaySpeedList, kFastestSpeed);
  setTopIndex(dlgDisplay, elDisplayTimeList, kShortTime);
  saveDialogState(dlgDisplay, file);
}

// The game's options as its "Standardregeln" set them, with the case's option changed, written
// as the program's state file of the dialog.
void writeChangedOptions(ShellRun& program, const TGameCase& c) {
  const int32_t d = dlgGameOptions[c.game];
  const fs::path settings = program.settings(d);
  const fs::path preset = settings.parent_path() / ("di_" + std::to_string(d) + "_def.dco");
  ASSERT_TRUE(loadDialogState(d, preset.string(), 0)) << preset;
  c.option.apply(d);
  saveDialogState(d, settings.string());
}

// A limit's check box ticked and its selector (right after it) at the entry.
void setLimit(int32_t d, int32_t selector, int32_t entry) {
  ASSERT_NE(selector, 0);
  setElementChecked(d, selector - 1, 1);
  setTopIndex(d, selector, entry);
}

// Pixels of a card in the box of half size r around p: a face's white or a back's red, where
// the cloth is green.
int cardPixels(const PpmPicture& p, Point at, int r) {
  int n = 0;
  for (int y = std::max(0, at.y - r); y < std::min(p.height, at.y + r); y++)
    for (int x = std::max(0, at.x - r); x < std::min(p.width, at.x + r); x++) {
      const TVTLPlainColour c = p.at(x, y);
      if ((c.r > 170 && c.g > 170 && c.b > 170) || c.r > c.g + 60) n++;
    }
  return n;
}

constexpr int32_t kOneRound = 1;  // "1 Runde"

const TOptionChange kOneRoundOnly{
    "Rundenzahl \"1 Runde\"", [](int32_t d) { setLimit(d, Tglapp::getRundenElem(optionsGameOf(d)), kOneRound); },
    effectListEnds};

// Closing the talon not allowed: the user's leads never offer "Talon sperren" (with the preset
// this seed's game offers it).
constexpr int kCloseTalon = 104;
const TOptionChange kNoClosing{"\"Sperren des Talons\" off",
                               [](int32_t d) { setElementChecked(d, elSchnapsenClosingCheck, 0); }, effectNotOffered,
                               kCloseTalon};

const TGameCase kGames[] = {
    // The seed fixes the deal and every shuffle after it: seat 2 wins its third war at the
    // user's ninth answer (seed 7 took 95 answers, minutes at the fastest speed).
    {gidWar, "war", 0, "War",
     {"\"3 Wars\"",
      [](int32_t d) {
        for (int k = 1; k <= 4; k++) setElementChecked(d, elWarWinChoices[k], k == 1 ? 1 : 0);
      },
      effectResultRow, 3},
     0, true, signsNone, "1120"},
    // The score panels beside the piles, looked at once the table first waits for the user.
    {gidWar, "war", 0, "WarPanels", {"the preset", [](int32_t) {}, effectNone}, 20, true, signsScorePanels},
    // Two hundred turns answered the moment each is asked, while the cards of the turn before
    // still fly: collections and refills come and go with no box and no errors.txt line.
    {gidWar, "war", 0, "WarQuickTurns",
     {"\"Spielen, bis einer keine Karten mehr hat\"",
      [](int32_t d) {
        for (int k = 1; k <= 4; k++) setElementChecked(d, elWarWinChoices[k], k == 4 ? 1 : 0);
      },
      effectNone},
     200, true},
    {gidOldMaid, "oldmaid", 0, "OldMaid",
     {"\"Beliebigem Spieler\"", [](int32_t d) { setTopIndex(d, elOldMaidDrawList, 2); }, effectAnySeat}},
    // A whole game of Go Fish takes minutes of turns; its lists are played to their ends headless
    // (gofish_selfplay_test.cpp). Here: the deal of nine and the labels drawn where reported.
    {gidGoFish, "gofish", 1, "GoFish",
     {"\"9 Karten\"", [](int32_t d) { setTopIndex(d, elGoFishDealList, 5); }, effectHandSize, 9},
     40, false, signsLabels},
    {gidHearts, "hearts", 3, "Hearts", kOneRoundOnly},
    // A seat passes, then one knocks.
    {gidSchwimmen, "schwimmen", 0, "Schwimmen", kOneRoundOnly, 0, false, signsIcons, "5"},
    {gidMauMau, "maumau", 0, "MauMau",
     {"\"3 Karten\"", [](int32_t d) { setTopIndex(d, elMaumauDealList, 1); }, effectHandSize, 3}},
    // Seed 3: the user must follow a led suit in the deal's second half, so a refused card is met.
    {gidSchnapsen, "schnapsen", 0, "Schnapsen", kNoClosing, 0, false, signsLabels, "3"},
    {gidSechsundsechzig, "66", 0, "Sechsundsechzig", kNoClosing},
    {gidJass, "jass", 0, "Jass", kOneRoundOnly, 0, false, signsLabels},
    {gidDoppelkopf, "doppelkopf", 0, "Doppelkopf", kOneRoundOnly, 0, false, signsMarks | signsPanels},
    {gidSchafkopf, "schafkopf", 0, "Schafkopf", kOneRoundOnly, 0, false, signsMarks | signsPanels},
    // The preset's longer list goes on through "Weiter": each game deals anew and books its row.
    {gidSchafkopf, "schafkopf", 0, "SchafkopfThreeGames", {"the preset", [](int32_t) {}, effectNone}, 0, false,
     signsNone, "7", 3},
};

}  // namespace

class FamilyGameGL : public FamilyWindowGL, public ::testing::WithParamInterface<TGameCase> {};

TEST_P(FamilyGameGL, AWholeGameRunsThroughTheWindowToTheGameList) {
  const TGameCase& c = GetParam();
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeFastDisplay(program);
  writeChangedOptions(program, c);
  if (HasFatalFailure()) return;
  launch(program, c);
  if (HasFatalFailure()) return;

  startSingleGame(c);
  if (HasFatalFailure()) return;

  std::string resultText, alerts;
  PpmPicture dealt;
  Point dealtCard;
  int firstHand = -1;
  std::vector<int> pickSeats, offered;  // the seats cards were picked from; option values offered
  bool marked = false;  // a seat's mark (Schafkopf's and Doppelkopf's name plates) showed
  TSignsSeen marksSeen, panelsSeen, labelsSeen, iconsSeen;
  int lastKind = -1, lastHands = -1, tried = 0, pileTried = 0, optionTry = 0, clicks = 0, freshTurns = 0;
  int listsSeen = 0, results = 0;  // game lists gone on from through "Weiter"; result boxes
  bool refusedTried = false;        // a refused card was clicked
  const bool finished = waitFor(
      [&] {
        const Report r = now();
        if (r.gameList && listsSeen + 1 >= c.games) return true;
        if (r.gameList) {
          EXPECT_EQ(r.gameListCaption.substr(0, 6), "Weiter") << c.name << " after game " << listsSeen + 1;
          clickElement(dlgGameList, elGameListContinue);
          if (!waitFor([&] { return !now().gameList; }, 10)) return false;
          listsSeen++;
          resultText.clear();
          return false;
        }
        // A short case stops after its answers, or once every sign it looks for was looked at.
        const bool looked = c.signs != signsNone && ((c.signs & signsMarks) == 0 || marksSeen.most > kMarkPixels) &&
                            ((c.signs & signsPanels) == 0 || panelsSeen.most > kSignPixels) &&
                            ((c.signs & signsScorePanels) == 0 || panelsSeen.most >= 0) &&
                            ((c.signs & signsLabels) == 0 || labelsSeen.most > kLabelPixels) &&
                            ((c.signs & signsIcons) == 0 || iconsSeen.most >= 0);
        if (c.answers > 0 && (clicks >= c.answers || looked) && !r.box) return true;
        if (r.box) {
          if (r.boxButtons.empty()) return false;
          if (r.boxTitle == kResultTitle && resultText.empty()) resultText = r.boxText, results++;
          if (r.boxTitle != kResultTitle && alerts.find(r.boxText) == std::string::npos) alerts += r.boxText + "\n";
          click(r.boxButtons.front());
          waitFor([&] { return now().box == 0; }, 3);
          return false;
        }
        if (firstHand < 0 && r.handCount > 0) firstHand = r.handCount;
        if (dealt.width == 0 && r.handCount > 0 && int(r.cards.size()) == r.handCount) {
          // The hand is at rest: its last card shows once the frame after it is drawn.
          dealtCard = r.cards.back();
          waitFor([&] { return cardPixels(dealt = shot(), dealtCard, 12) > 30; }, 30);
          // What shows at the deal already cannot show against the dealt frame.
          for (const auto& [seat, picture] : r.markPictures) marksSeen.atDeal[seat] = picture;
          for (const auto& [seat, at] : r.bubbles) panelsSeen.atDeal[seat] = 0;
          for (const auto& [element, icon] : r.icons) iconsSeen.atDeal[element] = icon.first;
        }
        if (!r.marks.empty()) marked = true;
        if (dealt.width > 0 && (c.signs & signsMarks) != 0) lookAtSigns(r.marks, r.markPictures, dealt, marksSeen, kMarkPixels);
        if (dealt.width > 0 && (c.signs & signsPanels) != 0) lookAtSigns(r.bubbles, {}, dealt, panelsSeen, kSignPixels);
        if (dealt.width > 0 && (c.signs & signsScorePanels) != 0 && r.waitsForCard) lookAtScorePanels(r.bubbles, panelsSeen);
        if (dealt.width > 0 && (c.signs & signsLabels) != 0) {
          std::map<int, Point> labels;  // by stack: a pile's first label is looked at
          for (const Report::Label& l : r.labelsAt) labels[l.stack] = l.at;
          lookAtSigns(labels, {}, dealt, labelsSeen, kLabelPixels, kLabelBox, false);
        }
        if (dealt.width > 0 && (c.signs & signsIcons) != 0) {
          std::map<int, Point> icons;
          std::map<int, int> pictures;
          for (const auto& [element, icon] : r.icons) {
            icons[element] = icon.second;
            pictures[element] = icon.first;
          }
          lookAtSigns(icons, pictures, dealt, iconsSeen, kSignPixels, kIconBox, false);
        }
        for (const Report::Pick& k : r.picks)
          if (std::find(pickSeats.begin(), pickSeats.end(), k.seat) == pickSeats.end()) pickSeats.push_back(k.seat);
        if (!r.waitsForCard) return false;
        for (const Report::Option& o : r.options)
          if (std::find(offered.begin(), offered.end(), o.value) == offered.end()) offered.push_back(o.value);
        // A new decision or a changed hand: every card is worth a try again.
        if (r.decisionKind != lastKind || r.hands != lastHands) {
          lastKind = r.decisionKind;
          lastHands = r.hands;
          tried = 0;
          pileTried = 0;
        }
        // Once a run, while the user must follow: a card the rules refuse, reached in one step
        // and pressed at once, plays nothing (nor the card beneath it) and the bubble says why.
        if (!refusedTried && r.multiSelect == 0 && r.cardsSelectable != 0 && r.picks.empty() &&
            !r.legalSlots.empty() && int(r.legalSlots.size()) < r.handCount && int(r.cards.size()) == r.handCount) {
          refusedTried = true;
          const int slot = refusedSlot(r);
          jumpAndClick(window, r.cards[size_t(slot - 1)]);
          EXPECT_TRUE(waitFor([&] { return saysRefusal(now()); }, 30))
              << c.name << ": slot " << slot << " at " << r.cards[size_t(slot - 1)].x << "," << r.cards[size_t(slot - 1)].y
              << "; the table's clicks:" << clickLines() << tail();
          EXPECT_EQ(now().faces, r.faces) << c.name << ": a refused card played";
          EXPECT_TRUE(now().waitsForCard) << c.name << ": the table no longer waits after a refused card";
          return false;
        }
        const int before = r.decisions;
        auto clicked = [&](Point p) {
          click(p);
          clicks++;
          if (!c.quick)
            waitFor([&] { const Report& n = now(); return n.decisions != before || !n.waitsForCard; }, 0.6);
        };
        if (r.multiSelect != 0 && r.cardsSelectable != 0) {
          const int need = std::max(c.raise, 1);
          if (r.raised < need && !r.cards.empty()) {
            click(r.cards[size_t(tried++ % int(r.cards.size()))]);
            waitFor([&] { return now().raised != r.raised; }, 2);
            return false;
          }
          if (!r.options.empty()) clicked(r.options[size_t(optionTry++ % int(r.options.size()))].at);
          return false;
        }
        if (!r.picks.empty()) {
          clicked(r.picks[size_t(tried++ % int(r.picks.size()))].at);
          return false;
        }
        // Now and then an option offered beside the cards (knocking, closing the talon, an
        // announcement), so the games get to their ends and the buttons are used.
        if (tried == 0 && !r.options.empty() && r.cardsSelectable != 0 && ++freshTurns % 6 == 0) {
          clicked(r.options[size_t(optionTry++ % int(r.options.size()))].at);
          return false;
        }
        if (r.cardsSelectable != 0 && !r.cards.empty() && tried < int(r.cards.size())) {
          clicked(r.cards[size_t(tried++)]);
          return false;
        }
        // A pile, or the decision's button when the pile did not take the click.
        if (!r.piles.empty() && (pileTried++ < 2 || r.options.empty())) {
          clicked(r.piles.front().at);
          return false;
        }
        if (!r.options.empty()) clicked(r.options[size_t(optionTry++ % int(r.options.size()))].at);
        tried = 0;  // every way was tried: the cards again
        pileTried = 0;
        return false;
      },
      kWholeGameSeconds);
  const Report last = now();
  ASSERT_TRUE(finished) << c.name << ": the game list never came up" << tail();
  EXPECT_GT(clicks, 0);
  EXPECT_EQ(last.stillMisses, 0) << c.name << ": frames where the table state said still where the drawing changed";
  EXPECT_EQ(alerts, "") << c.name << ": boxes other than the result showed";
  // A case that looks for no sign plays all its answers.
  if (c.answers > 0 && c.signs == signsNone) {
    EXPECT_GE(clicks, c.answers) << c.name << ": answers given";
  }
  if (c.answers == 0) {
    // A case that stops after its answers sees no result.
    EXPECT_EQ(listsSeen + 1, c.games) << c.name << ": games played through the list" << tail();
    EXPECT_EQ(results, c.games) << c.name << ": results shown";
    EXPECT_TRUE(last.gameList);
    EXPECT_FALSE(resultText.empty()) << c.name << ": the game's result was never shown";
  }
  ASSERT_GT(dealt.width, 0) << c.name << ": the user's hand was never reported";
  EXPECT_GT(cardPixels(dealt, dealtCard, 12), 30)
      << c.name << ": a card lies at " << dealtCard.x << "," << dealtCard.y;
  switch (c.option.effect) {
    case effectHandSize: EXPECT_EQ(firstHand, c.option.value) << c.name << ": " << c.option.what; break;
    case effectListEnds:
      EXPECT_EQ(last.gameListCaption.substr(0, 4), "Ende") << c.name << ": " << c.option.what;
      break;
    case effectAnySeat: EXPECT_GT(pickSeats.size(), 1u) << c.name << ": " << c.option.what; break;
    case effectResultRow:
      EXPECT_NE(resultText.find(": " + std::to_string(c.option.value) + " "), std::string::npos)
          << c.name << ": " << c.option.what << "\n" << resultText;
      break;
    case effectNone: break;
    case effectNotOffered:
      EXPECT_EQ(std::count(offered.begin(), offered.end(), c.option.value), 0) << c.name << ": " << c.option.what;
      EXPECT_GE(clicks, 3) << c.name << ": too few answers to show " << c.option.what;
      break;
  }
  if (c.game == gidSchafkopf || c.game == gidDoppelkopf) {
    EXPECT_TRUE(marked) << c.name << ": no name plate showed";
  }
  // Pixels: the marks and panels that showed after the deal are drawn at their seats.
  if ((c.signs & signsMarks) != 0) {
    EXPECT_GT(marksSeen.most, kMarkPixels) << c.name << ": no seat's mark changed the pixels at its plate; faint looks:" << marksSeen.faint;
  }
  if ((c.signs & signsPanels) != 0) {
    EXPECT_GT(panelsSeen.most, kSignPixels) << c.name << ": no seat's panel changed the pixels at its plate; faint looks:" << panelsSeen.faint;
  }
  if ((c.signs & signsScorePanels) != 0) {
    EXPECT_EQ(panelsSeen.looked.size(), 2u) << c.name << ": the two seats' score panels were never reported";
    EXPECT_GT(panelsSeen.most, kSignPixels) << c.name << ": a score panel drew nothing where the report places it";
  }
  if ((c.signs & signsLabels) != 0) {
    EXPECT_GT(labelsSeen.most, kLabelPixels) << c.name << ": no label changed the pixels where it was drawn; faint looks:" << labelsSeen.faint;
  }
  if ((c.signs & signsIcons) != 0) {
    EXPECT_GT(iconsSeen.most, kSignPixels) << c.name << ": no icon changed the pixels where it shows" << tail();
    EXPECT_GE(iconsSeen.looked.size(), 2u) << c.name << ": the pass mark and the knock mark were not both seen";
  }

  // The games whose rules make the user follow meet a refused card in their run.
  for (TGameId g : {gidHearts, gidMauMau, gidSchnapsen, gidJass, gidDoppelkopf, gidSchafkopf})
    if (c.game == g && c.answers == 0) {
      EXPECT_TRUE(refusedTried) << c.name << ": no refused card was clicked";
    }
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
  // The game's own parts are all there: no stand-in of its options, marks, comments or
  // statistics wrote its "not available" line.
  std::istringstream proto(readAll(program.root / "app/proto3.txt"));
  for (std::string line; std::getline(proto, line);)
    for (const char* part : {"options", "Options", "Marks", "mark", "sayComment", "addStatistic", "picture"})
      if (line.find("not available") != std::string::npos && line.find(part) != std::string::npos)
        ADD_FAILURE() << c.name << ": " << line;
}

namespace {
// The case of `game` in kGames.
const TGameCase& gameCase(TGameId game) {
  return *std::find_if(std::begin(kGames), std::end(kGames), [game](const TGameCase& g) { return g.game == game; });
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Games, FamilyGameGL, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<TGameCase>& info) { return std::string(info.param.label); });

// A click acts on the card under the pointer at the click, or on nothing. The pointer rests on
// one card of Hearts' pass (its pick has run), then jumps onto another and presses at once,
// before a frame could pick there: the card jumped onto is raised, not the one the pointer came
// from; a jump beside the cards and a press there change nothing.
TEST_F(FamilyWindowGL, AClickRightAfterAJumpRaisesTheCardUnderThePointer) {
  const TGameCase& hearts = gameCase(gidHearts);
  ShellRun program(false);
  program.writeFastDisplay();
  launch(program, hearts);
  if (HasFatalFailure()) return;
  startSingleGame(hearts);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitFor(
      [&] {
        const Report& r = now();
        return r.waitsForCard && r.multiSelect && r.cardsSelectable && r.handCount == 13 && r.cards.size() == 13u;
      },
      60))
      << "the pass was never asked for" << tail();
  const std::vector<Point> cards = now().cards;
  ASSERT_TRUE(moveAndWait(window, [this] { return now(); }, cards[1])) << tail();
  const Point target = cards[10];
  xdotool("mousemove --window " + window + " " + std::to_string(target.x) + " " + std::to_string(target.y) +
          " click 1");
  ASSERT_TRUE(waitFor([&] { return now().raised == 1; }, 30)) << "the click raised no card" << tail();
  EXPECT_EQ(now().raisedSlots, std::vector<int>{11}) << "expected the card under the pointer (slot 11) raised";
  // From a card the pointer jumps beside the hand and presses at once: no card is under the
  // pointer, so none is raised or lowered (not the card hovered last).
  ASSERT_TRUE(moveAndWait(window, [this] { return now(); }, cards[3])) << tail();
  const Point cloth{kWindowWidth / 2, kWindowHeight / 3};
  jumpAndClick(window, cloth);
  ASSERT_TRUE(waitFor([&] { return now().pointer.x == cloth.x && now().pointer.y == cloth.y && now().picked; }, 30))
      << tail();
  EXPECT_EQ(now().raisedSlots, std::vector<int>{11}) << "a click beside the cards changed the selection";
  EXPECT_EQ(program.close(), 0);
}

// Go Fish's "Frage ..." buttons lie over the hand's cards: a press on one is the button's, never
// the card's beneath it. Pressed before a card is chosen, the button chooses the seat and the
// panel says that a card is still wanted; the card under the button is not lifted while the
// pointer rests on the button. With a card raised, a press in the button's middle, made right
// after the table's pick has run under the pointer, puts the question.
TEST_F(FamilyWindowGL, GoFishAsksThroughTheButtonsOverTheHand) {
  const TGameCase& fish = gameCase(gidGoFish);
  ShellRun program(false);
  program.writeFastDisplay();
  launch(program, fish);
  if (HasFatalFailure()) return;
  startSingleGame(fish);
  if (HasFatalFailure()) return;
  // The user's question, nothing raised: other decisions are answered with their button.
  auto question = [&] {
    return waitFor(
        [&] {
          const Report& r = now();
          if (r.box || r.gameList) return true;
          if (!r.waitsForCard || r.options.empty() || int(r.cards.size()) != r.handCount) return false;
          if (r.decisionKind == 118 && r.multiSelect != 0 && r.raised == 0) return true;
          if (r.decisionKind != 118 && r.options.size() == 1u) click(r.options.front().at);
          return false;
        },
        120);
  };
  auto panelText = [&] {
    const Report& r = now();
    const auto panel = r.texts.find(dlgInGame);
    if (panel == r.texts.end() || panel->second.count(elDecisionText) == 0) return std::string();
    return panel->second.at(elDecisionText);
  };
  ASSERT_TRUE(question()) << tail();
  ASSERT_FALSE(now().box || now().gameList) << "the game ended before the user asked" << tail();
  const Report::Option first = now().options.front();
  ASSERT_TRUE(clickAndWait(window, [this] { return now(); }, first.at)) << tail();
  ASSERT_TRUE(waitFor([&] { return now().decisionKind == 118 && now().multiSelect == 0 && now().waitsForCard; }, 30))
      << "the button chose no seat" << tail();
  EXPECT_TRUE(waitFor([&] { return panelText().find("Karte") != std::string::npos; }, 10))
      << "the panel does not say that a card is wanted: \"" << panelText() << "\"" << tail();
  // The pointer rests on the button a while: the card beneath it stays down.
  const int frames = shots;
  for (int k = 0; k < 4; k++) shot();
  EXPECT_GT(shots, frames);
  EXPECT_EQ(now().raised, 0) << "the card under the button was lifted" << tail();
  // The card asks for its rank now.
  click(now().cards.front());
  ASSERT_TRUE(question()) << tail();
  if (now().box || now().gameList) return;
  // The next question: a card raised first, then the button pressed in its middle.
  const Report r = now();
  ASSERT_TRUE(clickAndWait(window, [this] { return now(); }, r.cards.back())) << tail();
  ASSERT_TRUE(waitFor([&] { return now().raised == 1; }, 10)) << "the card was not raised" << tail();
  const size_t askedAt = readAll(report).size();
  ASSERT_TRUE(clickAndWait(window, [this] { return now(); }, r.options.back().at)) << tail();
  EXPECT_TRUE(waitFor([&] { return readAll(report).find("BUBBLE 1 ", askedAt) != std::string::npos; }, 30))
      << "the press on \"" << r.options.back().caption << "\" with a card raised put no question" << tail();
  EXPECT_EQ(program.close(), 0);
}

// Schwimmen's swap of one card: the middle card under the pointer is the one taken. Each turn
// the user lays a hand card into the middle, then points at another middle card (the first
// place on the first turn, the next on the following) and clicks: that card joins the hand and
// the card laid stays in the middle.
TEST_F(FamilyWindowGL, SchwimmenTakesTheMiddleCardUnderThePointer) {
  const TGameCase& schwimmen = gameCase(gidSchwimmen);
  ShellRun program(false);
  program.writeFastDisplay();
  launch(program, schwimmen);
  if (HasFatalFailure()) return;
  startSingleGame(schwimmen);
  if (HasFatalFailure()) return;
  constexpr int kTurns = 4;
  std::vector<Point> places;  // the middle's four places, as the first swap showed them
  for (int turn = 0; turn < kTurns; turn++) {
    // The user's turn: the dealer's choice on the way is kept.
    ASSERT_TRUE(waitFor(
        [&] {
          const Report& r = now();
          if (r.box || r.gameList) return true;
          if (r.waitsForCard && r.decisionKind == 69 && !r.options.empty()) {
            clickAndWait(window, [this] { return now(); }, r.options.back().at);
            return false;
          }
          return r.waitsForCard && (r.decisionKind == 70 || r.decisionKind == 76) && r.handCount == 3 &&
                 r.cards.size() == 3u;
        },
        60))
        << "turn " << turn << ": the user's turn never came" << tail();
    if (now().box || now().gameList) break;  // a seat knocked or held 31 early: the turns so far count
    const std::pair<int, int> laid = now().faces.front();
    ASSERT_TRUE(clickAndWait(window, [this] { return now(); }, now().cards.front())) << tail();
    // From the second swap on the pointer goes to a middle place at once, while the card laid
    // flies in and its neighbours make room, and rests there.
    const size_t early = size_t(turn) % 4;
    if (!places.empty())
      xdotool("mousemove --window " + window + " " + std::to_string(places[early].x) + " " +
              std::to_string(places[early].y));
    ASSERT_TRUE(waitFor(
        [&] {
          const Report& r = now();
          return r.waitsForCard && r.decisionKind == 75 && r.pileCards.size() == 4u;
        },
        30))
        << "turn " << turn << ": the middle card was never asked for" << tail();
    const std::vector<Report::PileCard> middle = now().pileCards;
    if (places.empty())
      for (const Report::PileCard& c : middle) places.push_back(c.at);
    std::string row;
    for (const Report::PileCard& c : middle)
      row += " " + std::to_string(c.slot) + ":" + std::to_string(c.rank) + "/" + std::to_string(c.suit) + "@" +
             std::to_string(c.at.x) + "," + std::to_string(c.at.y);
    // Another card than the one laid.
    size_t chosen = early;
    if (middle[chosen].rank == laid.first && middle[chosen].suit == laid.second) chosen = (chosen + 1) % 4;
    const Report::PileCard want = middle[chosen];
    if (turn > 0 && chosen == early) {
      xdotool("mousedown 1");
      waitFor([&] { return now().buttonDown == 1; }, 30);
      xdotool("mouseup 1");
    } else {
      ASSERT_TRUE(clickAndWait(window, [this] { return now(); }, want.at)) << tail();
    }
    ASSERT_TRUE(waitFor(
        [&] {
          const Report& r = now();
          return r.handCount == 3 && r.cards.size() == 3u &&
                 std::find(r.faces.begin(), r.faces.end(), laid) == r.faces.end();
        },
        30))
        << "turn " << turn << ": the hand took back the card laid; wanted slot " << want.slot << " of the middle:" << row
        << tail();
    const std::vector<std::pair<int, int>> hand = now().faces;
    EXPECT_NE(std::find(hand.begin(), hand.end(), std::make_pair(want.rank, want.suit)), hand.end())
        << "turn " << turn << ": clicked slot " << want.slot << " of the middle:" << row;
  }
  EXPECT_EQ(program.close(), 0);
}

// "Grafik" set to 1280 x 720 on a 1024 x 768 screen: the window becomes 1024 x 576 (16:9) and
// the dialog's arrows react where they are drawn, off the window's middle too: a click on the
// left arrow of the window sizes, found drawn at the report's point, steps the size back.
TEST_F(FamilyWindowGL, AWideWindowsDialogArrowsReactWhereTheyAreDrawn) {
  const TGameCase& any = kGames[0];
  ShellRun program(false);
  launch(program, any);
  if (HasFatalFailure()) return;
  const int32_t grafik = appopt.di_vtlgrafik, sizes = appopt.graf.windowSizeSelector;
  const int32_t left = sizes + 1, right = sizes + 2;
  clickElement(dlgMainMenu, elMainMenuOptions);
  ASSERT_TRUE(waitForTop(dlgOptions)) << tail();
  clickElement(dlgOptions, elOptionsGraphics);
  ASSERT_TRUE(waitForTop(grafik)) << tail();
  auto text = [&](int32_t e) {
    const auto d = now().texts.find(grafik);
    return d == now().texts.end() || d->second.count(e) == 0 ? std::string() : d->second.at(e);
  };
  auto place = [&](int32_t e) {
    const auto d = now().places.find(grafik);
    return d == now().places.end() || d->second.count(e) == 0 ? Point{} : d->second.at(e);
  };
  ASSERT_EQ(text(left), "Left");
  ASSERT_EQ(text(right), "Right");
  ASSERT_TRUE(waitFor(
      [&] {
        if (text(sizes) == "1280 x 720 (16:9)") return true;
        const std::string before = text(sizes);
        click(place(right));
        waitFor([&] { return text(sizes) != before; }, 5);
        return false;
      },
      60))
      << "the right arrow never reached 1280 x 720: " << text(sizes) << tail();
  const Point narrow = place(left);
  click(place(appopt.graf.applyButton));
  ASSERT_TRUE(waitFor([&] { return xdotool("getwindowgeometry " + window).find("1024x576") != std::string::npos; }, 30))
      << xdotool("getwindowgeometry " + window) << tail();
  // The report's places follow the relayout of the 16:9 class.
  ASSERT_TRUE(waitFor([&] { return place(left).x != narrow.x; }, 30)) << tail();
  const Point arrow = place(left);
  ASSERT_TRUE(waitFor([&] { return shot().width == 1024; }, 30));
  EXPECT_TRUE(waitFor(
      [&] {
        const PpmPicture p = shot();
        int bright = 0;
        for (int y = arrow.y - 5; y <= arrow.y + 5; y++)
          for (int x = arrow.x - 5; x <= arrow.x + 5; x++) {
            const TVTLPlainColour c = p.at(x, y);
            if (c.r > 190 && c.g > 190 && c.b > 190) bright++;
          }
        return bright >= 8;
      },
      30))
      << "no arrow drawn at " << arrow.x << "," << arrow.y;
  click(arrow);
  EXPECT_TRUE(waitFor([&] { return text(sizes) == "1200 x 900"; }, 10))
      << "a click on the left arrow drawn at " << arrow.x << "," << arrow.y << " left the size at " << text(sizes)
      << tail();
  EXPECT_EQ(program.close(), 0);
}
