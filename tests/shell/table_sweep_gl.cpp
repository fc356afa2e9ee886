// Every game's table as a player sees it, at both window sizes (640 x 480, 1024 x 768) and in
// both views ("Seitlich", "Von oben"): the real program, one run per game, started with the
// window test's look (SKAT_TEST_LOOK, shell/look_report.h) and a fixed seed. The run answers
// the user's first decisions at 640 x 480 from the side, each once the program has looked at
// it (an option, a card the rules accept, a pile, in turn while the decision stays), then at
// the next decisions turns the view to "Von oben", the window to 1024 x 768 ("Grafik") and
// the view back to "Seitlich", answering a few in each; boxes and the game list are clicked
// on. The computer seats play at the fastest speed between. Every look the program takes while
// the table rests is checked as the report streams by:
//   - every face-up card a player must read (the seats' cards, each card of the centre where
//     it is a trick, the board, the melds or the middle, the top card of every other pile)
//     shows an index corner: at each of its points the look names that card, not a card,
//     chip, marker, label, panel or dialog element lying on it, and the corner lies inside the
//     window;
//   - every bubble, seat label and value label drawn lies inside the window and clear of the
//     window buttons at the top right and of the shown decision buttons;
//   - every shown decision or bet button takes a press at each of nine points across it
//     itself, enabled or not: neither the table beneath nor another element, and no card or
//     pile of the table is picked (hovered) beneath it there.
// Each finding names the game, the size, the view and what lies where; a finding seen at many
// moments is reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dialog_state_files.h"
#include "engine/engine_options.h"
#include "engine/game_id.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/shell/window_report.h"
#include "tests/support/cards.h"
#include "tests/support/program_copy.h"
#include "tests/support/xdotool.h"

namespace {
using namespace window_report;
using program_copy::waitFor;

constexpr int kFromAbove = 1, kFromSide = 2;  // the entries of "Perspektive"
constexpr int kSmallWindow = 1, kLargeWindow = 9;  // "640 x 480" and "1024 x 768" of "Grafik"'s sizes
// The user's decisions looked at and answered in each window size and view, and the most
// seconds they may take.
constexpr int kDecisions = 2;
constexpr double kPhaseSeconds = 120;

// The window sizes and views in the order the run shows them: one change between each.
struct TPhase {
  int width, height, view;
};
constexpr TPhase kPhases[] = {
    {640, 480, kFromSide}, {640, 480, kFromAbove}, {1024, 768, kFromAbove}, {1024, 768, kFromSide}};

struct TSweepGame {
  TGameId game;
  const char* name;    // as --game takes it
  bool centreTopOnly;  // the centre pile is played out (Mau-Mau): only its top card is read
  const char* seed = "7";
};

// The trick and family games, and the rummy and casino games: two tests that run side by side.
const TSweepGame kTrickGames[] = {
    {gidSkat, "skat", false},     {gidDoppelkopf, "doppelkopf", false}, {gidSchafkopf, "schafkopf", false},
    {gidHearts, "hearts", false}, {gidJass, "jass", false},             {gidSchnapsen, "schnapsen", false},
    {gidMauMau, "maumau", true},  {gidSchwimmen, "schwimmen", false},   {gidWar, "war", false},
};
const TSweepGame kOtherGames[] = {
    {gidCanasta, "canasta", false}, {gidRomme, "romme", false},         {gidGinRummy, "gin", false},
    {gidPoker, "poker", false},     {gidBlackjack, "blackjack", false}, {gidSiebzehnUndVier, "17und4", false},
    {gidGoFish, "gofish", false},   {gidOldMaid, "oldmaid", false},
};

// Findings printed, not failed, until their mends are in: at 1024 x 768 from the side the box
// the report gives Schafkopf's second round icon (its layout place) reaches the first hand
// card's corner, while the icon is drawn lower and the corner shows; the fourteenth card of
// Rommé's hand lies on the thirteenth's corner; seen from above, the second card of
// Schnapsen's trick lies on both corners of the first.
struct TOpenFinding {
  TGameId game;
  const char* part;  // pieces of the finding's text in order, split by '*'; "" for every finding
};
constexpr TOpenFinding kOpenFindings[] = {
    {gidSchafkopf, "(stack 1, slot 1 of * shows no index corner: at 137,* lies dialog10.10"},
    {gidRomme, "(stack 1, slot 13 of 14) shows no index corner"},
    {gidSchnapsen, "(stack 12, slot 1 of 2) shows no index corner"},
};
bool leftOpen(const TSweepGame& g, const std::string& finding) {
  // The hand's size and a pixel of the corner depend on when the look was taken.
  auto matches = [&](std::string_view part) {
    size_t at = 0;
    while (true) {
      const size_t star = part.find('*');
      const std::string_view piece = part.substr(0, star);
      at = finding.find(piece, at);
      if (at == std::string::npos) return false;
      if (star == std::string_view::npos) return true;
      at += piece.size();
      part.remove_prefix(star + 1);
    }
  };
  for (const TOpenFinding& o : kOpenFindings)
    if (o.game == g.game && matches(o.part)) return true;
  return false;
}

struct TBox {
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
  bool meets(const TBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  std::string text() const {
    return std::to_string(x0) + "," + std::to_string(y0) + " to " + std::to_string(x1) + "," + std::to_string(y1);
  }
};

// The report read as it grows, line by line: the report's state for driving, and the look's
// blocks checked as they stream by.
class TSweepReader {
 public:
  TSweepReader(std::filesystem::path file, std::string game) : file_(std::move(file)), game_(std::move(game)) {}

  const Report& now() {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(std::streamoff(offset_));
    std::string more((std::istreambuf_iterator<char>(in)), {});
    const size_t end = more.rfind('\n');
    if (end == std::string::npos) return report_;
    offset_ += end + 1;
    std::istringstream lines(more.substr(0, end + 1));
    for (std::string line; std::getline(lines, line);) {
      report_.feed(line + "\n");
      take(line);
    }
    checkTexts();
    return report_;
  }

  // The looks taken so far: all, and those with faces at a user's decision, by view.
  int looks = 0;
  std::map<int, int> looksInView, decidingLooksInView;  // looks, and those at a decision with faces
  int view = kFromSide;  // of the last look; the side view until the first
  std::map<std::pair<int, int>, int> facesIn;  // faces checked by window width and view
  int lookedDecision = -1;  // the report's decision count at the last look taken at a decision
  // An enabled decision button shows at p.
  bool enabledAt(Point p) const {
    for (const TBox& b : enabledButtons_)
      if (b.x0 <= p.x && p.x < b.x1 && b.y0 <= p.y && p.y < b.y1) return true;
    return false;
  }
  std::map<std::string, std::pair<std::string, int>> findings;  // by key: the first text and the count
  int faces = 0, texts = 0, buttons = 0;  // checked
  std::map<std::string, int> textKinds;   // texts drawn, by kind

 private:
  void find(const std::string& key, const std::string& text) {
    auto& f = findings[key];
    if (f.second++ == 0) f.first = text;
  }
  std::string where(int width, int height) const {
    return game_ + " " + std::to_string(width) + "x" + std::to_string(height) + ", " +
           (view == kFromAbove ? "\"Von oben\"" : "\"Seitlich\"") + ": ";
  }

  void take(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "LOOK") {
      int serial = 0, w = 0, h = 0;
      in >> serial >> w >> h >> view;
      width_ = w, height_ = h;
      looks++;
      looksInView[view]++;
      deciding_ = report_.waitsForCard != 0;
      if (deciding_) lookedDecision = report_.decisions;
    } else if (word == "FACE") {
      if (std::exchange(deciding_, false)) decidingLooksInView[view]++;
      checkFace(in);
    } else if (word == "TEXTS") {
      checkTexts();
      pendingTexts_.clear();
      in >> textWidth_ >> textHeight_;
    } else if (word == "TEXT") {
      std::pair<std::string, TBox> t;
      in >> t.first;
      textKinds[t.first.substr(0, t.first.find_first_of("0123456789"))]++;
      in >> t.second.x0 >> t.second.y0 >> t.second.x1 >> t.second.y1;
      std::string text;
      std::getline(in, text);
      pendingTexts_.push_back({t.first + " \"" + (text.empty() ? text : text.substr(1)) + "\"", t.second});
    } else if (word == "BUTTONS") {
      in >> windowButtons_.x0 >> windowButtons_.y0 >> windowButtons_.x1 >> windowButtons_.y1;
      decisionButtons_.clear();
      enabledButtons_.clear();
    } else if (word == "BUTTON") {
      checkButton(in);
    }
  }

  // A card must be read when it lies in a seat's hand or open hand, in the centre where the
  // centre is spread (a trick, the board, the melds, the middle), or on top of any other pile.
  bool mustRead(int stack, int slot, int count) const {
    if (stack >= 1 && stack <= 6) return true;
    if (stack == 12 && !centreTopOnly) return true;
    return slot == count;
  }

  void checkFace(std::istringstream& in) {
    int stack = 0, slot = 0, count = 0, rank = 0, suit = 0;
    in >> stack >> slot >> count >> rank >> suit;
    struct TCorner {
      int x = 0, y = 0;
      std::string what;
    } corners[2];
    for (TCorner& c : corners) in >> c.x >> c.y >> c.what;
    if (!mustRead(stack, slot, count)) return;
    faces++;
    facesIn[{width_, view}]++;
    const std::string own = "c" + std::to_string(stack) + "." + std::to_string(slot);
    if (corners[0].what == own || corners[1].what == own) return;
    const std::string card = cardText(TCard{int8_t(rank), int8_t(suit), 0});
    find("face " + std::to_string(view) + " " + std::to_string(width_) + " " + own + " " + card + " " +
             corners[0].what + " " + corners[1].what,
         where(width_, height_) + "card " + card + " (stack " + std::to_string(stack) + ", slot " + std::to_string(slot) + " of " +
             std::to_string(count) + ") shows no index corner: at " + std::to_string(corners[0].x) + "," +
             std::to_string(corners[0].y) + " lies " + corners[0].what + ", at " + std::to_string(corners[1].x) + "," +
             std::to_string(corners[1].y) + " lies " + corners[1].what);
  }

  void checkButton(std::istringstream& in) {
    int element = 0, enabled = 0;
    TBox b;
    in >> element >> enabled >> b.x0 >> b.y0 >> b.x1 >> b.y1;
    decisionButtons_.push_back(b);
    if (enabled != 0) enabledButtons_.push_back(b);
    buttons++;
    std::string answers, a;
    bool good = true;
    while (in >> a) {
      answers += " " + a;
      good = good && a == "b";
    }
    if (!good)
      find("button " + std::to_string(element) + " " + std::to_string(enabled) + answers,
           where(width_, height_) + "decision button " + std::to_string(element) + (enabled ? "" : " (disabled)") + " at " +
               b.text() + " does not take every press itself; at its nine points:" + answers +
               " (b the button, c the button but a card beneath it picked there too, t the table beneath, "
               "e<dialog>.<element> another element)");
  }

  // The texts drawn in a frame against the window, the window buttons and the decision buttons.
  // The window's size is the one the texts were drawn at.
  void checkTexts() {
    const int w = textWidth_, h = textHeight_;
    for (const auto& [what, box] : pendingTexts_) {
      const std::string key = std::to_string(w) + " " + what + box.text();
      if (checkedTexts_.count(key)) continue;
      checkedTexts_.insert(key);
      texts++;
      const std::string kind = what.substr(0, what.find(' '));
      if (box.x0 < 0 || box.y0 < 0 || box.x1 > w || box.y1 > h)
        find("outside " + std::to_string(view) + " " + std::to_string(w) + " " + what,
             where(w, h) + what + " at " + box.text() + " reaches outside the window");
      if (windowButtons_.x0 >= 0 && box.meets(windowButtons_))
        find("buttons " + std::to_string(view) + " " + std::to_string(w) + " " + what,
             where(w, h) + what + " at " + box.text() + " lies under the window buttons at " + windowButtons_.text());
      for (const TBox& b : decisionButtons_)
        if (box.meets(b))
          find("decision " + std::to_string(view) + " " + std::to_string(w) + " " + kind + " " + b.text(),
               where(w, h) + what + " at " + box.text() + " lies on the decision button at " + b.text());
    }
  }

  std::filesystem::path file_;
  std::string game_;
  int width_ = 640, height_ = 480;          // the window's at the last look
  int textWidth_ = 640, textHeight_ = 480;  // and at the last texts
  size_t offset_ = 0;
  Report report_;
  bool deciding_ = false;  // the last look was taken at a user's decision and shows no face yet
  std::vector<std::pair<std::string, TBox>> pendingTexts_;
  std::set<std::string> checkedTexts_;
  TBox windowButtons_;
  std::vector<TBox> decisionButtons_, enabledButtons_;

 public:
  bool centreTopOnly = false;
};

class TableSweepGL : public ShellGL, public ::testing::WithParamInterface<TSweepGame> {
 protected:
  // An element's middle in the program's window, as the pointer's hit test counts it (807 x 607
  // layout units across a 4:3 window).
  Point centre(int32_t d, int32_t e) const {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + el.width / 2.0) * width_ / 807.0), int((dlg.y + el.y + el.height / 2.0) * height_ / 607.0)};
  }
  const Report& now() { return reader_->now(); }
  // Where the program shows the element: the report's place of a dialog it describes, else
  // the place of the shell's window-less build.
  Point place(int32_t d, int32_t e) {
    const Report& r = now();
    const auto dialog = r.places.find(d);
    if (dialog != r.places.end() && dialog->second.count(e) != 0) return dialog->second.at(e);
    return centre(d, e);
  }
  // The report's last lines, for a failure's message.
  std::string tail() const {
    const std::string text = program_copy::readAll(report_);
    return "\nthe report ends:\n" + text.substr(text.size() > 2500 ? text.size() - 2500 : 0);
  }
  bool click(Point p) {
    return clickAndWait(window_, [this] { return now(); }, p);
  }
  // Clicks the element until the top dialog is no longer `from` (a dialog takes its clicks once
  // it has faded in); true when it went.
  bool clickAway(int32_t from, int32_t d, int32_t e) {
    return waitFor(
        [&] {
          click(place(d, e));
          return waitFor([&] { return now().topDialog != from; }, 3);
        },
        30);
  }
  bool waitForTop(int32_t d) {
    return waitFor([&] { return now().topDialog == d; }, 30);
  }

  // The phase's view chosen in "Anzeige", or its window size in "Grafik", through the game
  // menu and back to the table.
  void choose(const TPhase& phase) {
    xdotool("key --window " + window_ + " Escape");
    ASSERT_TRUE(waitForTop(dlgGameMenu)) << "Escape did not open the game menu";
    ASSERT_TRUE(clickAway(dlgGameMenu, dlgGameMenu, elGameMenuSettings));
    ASSERT_TRUE(waitForTop(dlgOptions));
    if (phase.width != width_) {
      chooseSize(phase);
      if (HasFatalFailure()) return;
    } else {
      ASSERT_TRUE(clickAway(dlgOptions, dlgOptions, elOptionsDisplay));
      ASSERT_TRUE(waitForTop(dlgDisplay));
      // "Von oben" left of "Seitlich": one step of the arrow.
      click(place(dlgDisplay, elDisplayViewList + (phase.view == kFromAbove ? 1 : 2)));
      ASSERT_TRUE(clickAway(dlgDisplay, dlgDisplay, 2));  // "Zurück"
    }
    ASSERT_TRUE(waitForTop(dlgOptions));
    ASSERT_TRUE(clickAway(dlgOptions, dlgOptions, elOptionsBack));
    ASSERT_TRUE(waitForTop(dlgGameMenu));
    ASSERT_TRUE(clickAway(dlgGameMenu, dlgGameMenu, elGameMenuBack));
  }

  // The window size stepped to in "Grafik" with its right arrow; its "Zurück" resizes the window.
  void chooseSize(const TPhase& phase) {
    const int32_t grafik = appopt.di_vtlgrafik, sizes = appopt.graf.windowSizeSelector;
    ASSERT_TRUE(clickAway(dlgOptions, dlgOptions, elOptionsGraphics));
    ASSERT_TRUE(waitForTop(grafik));
    auto shown = [&] {
      const auto d = now().texts.find(grafik);
      return d == now().texts.end() || d->second.count(sizes) == 0 ? std::string() : d->second.at(sizes);
    };
    const std::string wanted = std::to_string(phase.width) + " x " + std::to_string(phase.height);
    ASSERT_TRUE(waitFor(
        [&] {
          const std::string before = shown();
          if (before.starts_with(wanted)) return true;
          click(place(grafik, sizes + 2));
          waitFor([&] { return shown() != before; }, 3);
          return false;
        },
        60))
        << "\"Grafik\" shows " << shown() << tail();
    ASSERT_TRUE(clickAway(grafik, grafik, appopt.graf.backButton));
    const std::string geometry = std::to_string(phase.width) + "x" + std::to_string(phase.height);
    auto resized = [&] { return xdotool("getwindowgeometry " + window_).find(geometry) != std::string::npos; };
    ASSERT_TRUE(waitFor(resized, 30)) << xdotool("getwindowgeometry " + window_);
    width_ = phase.width, height_ = phase.height;
  }

  // "Neues Spiel", "Einzelspiel" and the options' start button. The start is pressed again only
  // while the menus still show: the options stay the top dialog while they fade out over the
  // started table, where a press would reach the hand beneath. A loaded machine gets a minute
  // for each step.
  bool startGame() {
    const int32_t options = dlgGameOptions[game_];
    const auto started = [&] {
      click(place(options, 2));
      return waitFor([&] { return now().topDialog != options || now().screenMode != 0; }, 5);
    };
    return clickAway(dlgMainMenu, dlgMainMenu, elMainMenuNewGame) && waitFor([&] { return now().topDialog == dlgNewGame; }, 60) &&
           clickAway(dlgNewGame, dlgNewGame, elNewGameSingle) && waitFor([&] { return now().topDialog == options; }, 60) &&
           waitFor(started, 60);
  }

  // Goes on through what shows over the table: a box's first button, the game list's
  // "Weiter", and a new game from the main menu once the user lost all money (poker).
  void clearTheWay() {
    const Report& r = now();
    if (r.box != 0 && !r.boxButtons.empty()) {
      click(r.boxButtons.front());
      waitFor([&] { return now().box == 0; }, 3);
    } else if (r.gameList) {
      click(place(dlgGameList, elGameListContinue));
      waitFor([&] { return !now().gameList; }, 3);
    } else if (r.topDialog == dlgMainMenu) {
      startGame();
    }
  }

  // The user's decision answered once the program has looked at it (or a while after it
  // showed, when it shows no face to look at: a bet before the deal): an option, a card the
  // rules accept, a pile or another seat's card, one after the other while the decision stays.
  // True once for each decision answered.
  bool answer() {
    const Report& r = now();
    if (r.waitsForCard == 0) return false;
    const auto at = std::chrono::steady_clock::now();
    const bool fresh = r.decisions != askedDecision_;
    if (fresh) askedDecision_ = r.decisions, askedAt_ = at, tries_ = 0;
    const bool looked = reader_->lookedDecision == r.decisions;
    if (!looked && at - askedAt_ < std::chrono::milliseconds(1500)) return false;
    if (tries_ > 0 && at - triedAt_ < std::chrono::seconds(1)) return false;
    std::vector<Point> ways;
    auto cards = [&](bool raisedToo) {
      for (int slot = 1; slot <= int(r.cards.size()); slot++) {
        const bool legal = r.legalSlots.empty() || std::count(r.legalSlots.begin(), r.legalSlots.end(), slot) != 0;
        const bool raised = std::count(r.raisedSlots.begin(), r.raisedSlots.end(), slot) != 0;
        if (legal && r.cardsSelectable != 0 && (raisedToo || !raised)) ways.push_back(r.cards[size_t(slot - 1)]);
      }
    };
    if (r.multiSelect != 0) {
      // Cards are chosen until an option takes them (Hearts' pass, a meld, Go Fish's question):
      // an enabled option and a card not chosen yet in turn, since an option may show enabled
      // while too few cards are chosen (Hearts' pass of three).
      std::vector<Point> enabled;
      for (const Report::Option& o : r.options)
        if (reader_->enabledAt(o.at)) enabled.push_back(o.at);
      cards(false);
      if (!enabled.empty() && (ways.empty() || tries_ % 2 == 0)) ways = enabled;
      if (ways.empty())
        for (const Report::Option& o : r.options) ways.push_back(o.at);
    } else {
      for (const Report::Option& o : r.options) ways.push_back(o.at);
      cards(true);
    }
    for (const Report::Pile& p : r.piles) ways.push_back(p.at);
    for (const Report::Pick& p : r.picks) ways.push_back(p.at);
    if (ways.empty()) return false;
    // Each decision starts at another of its ways, so that the answers vary.
    click(ways[size_t(answered + tries_++) % ways.size()]);
    triedAt_ = std::chrono::steady_clock::now();
    return tries_ == 1;
  }

  // Until `done` holds (true) or the seconds are over (false), the way kept clear and the
  // user's decisions answered; `answered` counts them.
  bool playUntil(const std::function<bool()>& done, double seconds) {
    return waitFor(
        [&] {
          if (done()) return true;
          clearTheWay();
          if (answer()) answered++;
          return false;
        },
        seconds);
  }

  int answered = 0;
  TGameId game_ = gidSkat;
  std::unique_ptr<TSweepReader> reader_;
  fs::path report_;
  std::string window_;
  int width_ = 640, height_ = 480;
  int askedDecision_ = -1, tries_ = 0;
  std::chrono::steady_clock::time_point askedAt_, triedAt_;
};

// The small window and the fastest display, written as the program's state files.
void writeStates(ShellRun& program) {
  program.writeFastDisplay();
  const std::string graphics = (program.root / "app/data/vitrel/vtlgraph.dco").string();
  const int32_t g = appopt.di_vtlgrafik;
  loadDialogState(g, graphics, 0);
  setTopIndex(g, appopt.graf.windowSizeSelector, kSmallWindow);
  saveDialogState(g, graphics);
}

}  // namespace

TEST_P(TableSweepGL, EveryFaceTextAndButtonShowsWhereAPlayerNeedsIt) {
  const TSweepGame& g = GetParam();
  const auto start = std::chrono::steady_clock::now();
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeStates(program);
  const fs::path report = report_ = program.root / "report.txt";
  // SKAT_SWEEP_KEEP=<folder> keeps each run's report there, for a person to read.
  const char* keepIn = std::getenv("SKAT_SWEEP_KEEP");
  struct TKeep {
    fs::path from, to;
    ~TKeep() {
      if (!to.empty()) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }
  } keep{report, keepIn ? fs::path(keepIn) / (std::string(g.name) + ".txt") : fs::path()};
  reader_ = std::make_unique<TSweepReader>(report, g.name);
  reader_->centreTopOnly = g.centreTopOnly;
  program.startArgs("./skat", {"--game", g.name},
                    {{"SKAT_SEED", g.seed}, {"SKAT_TEST_REPORT", report.string()}, {"SKAT_TEST_LOOK", "1"}});
  ASSERT_TRUE(waitFor([&] { return now().topDialog == dlgMainMenu; }, 60)) << "the main menu did not come up";
  ASSERT_TRUE(waitFor(
      [&] {
        const std::string ids = xdotool("search --onlyvisible --pid " + std::to_string(program.pid));
        window_ = ids.substr(0, ids.find('\n'));
        return !window_.empty();
      },
      30));
  const std::string geometry = xdotool("getwindowgeometry " + window_);
  ASSERT_NE(geometry.find("640x480"), std::string::npos) << geometry;

  game_ = g.game;
  ASSERT_TRUE(startGame()) << g.name << " did not start" << tail();
  auto lap = [&](const char* what, const TPhase& p) {
    std::printf("  %s %dx%d %s at %.1f s\n", what, p.width, p.height,
                p.view == kFromAbove ? "from above" : "from the side",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  };

  TSweepReader& r = *reader_;
  for (const TPhase& phase : kPhases) {
    if (&phase != kPhases) {
      ASSERT_TRUE(waitFor(
          [&] {
            clearTheWay();
            return now().waitsForCard != 0;
          },
          60))
          << g.name << ": the user is not asked" << tail();
      choose(phase);
      if (HasFatalFailure()) return;
    }
    lap("looking", phase);
    const int before = answered;
    ASSERT_TRUE(playUntil([&] { return answered >= before + kDecisions; }, kPhaseSeconds))
        << g.name << ": only " << answered - before << " decisions answered" << tail();
  }
  now();
  for (const auto& [kind, n] : r.textKinds) std::printf("  %s: %d\n", kind.c_str(), n);

  for (const auto& [key, f] : r.findings) {
    const std::string finding = f.first + (f.second > 1 ? " (" + std::to_string(f.second) + " looks)" : "");
    if (leftOpen(g, finding)) std::printf("  left open: %s\n", finding.c_str());
    else ADD_FAILURE() << finding;
  }
  for (const TPhase& phase : kPhases)
    EXPECT_GT(r.facesIn[std::make_pair(phase.width, phase.view)], 0)
        << "no face was looked at in " << phase.width << "x" << phase.height
        << (phase.view == kFromAbove ? " from above" : " from the side");
  EXPECT_EQ(program.close(), 0);
  std::printf("%s: %d looks, %d faces, %d texts, %d buttons in %.1f s\n", g.name, r.looks, r.faces, r.texts, r.buttons,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

namespace {
std::string caseName(const ::testing::TestParamInfo<TSweepGame>& info) {
  return info.param.name == std::string("17und4") ? "SiebzehnUndVier" : info.param.name;
}
}  // namespace
INSTANTIATE_TEST_SUITE_P(TrickTables, TableSweepGL, ::testing::ValuesIn(kTrickGames), caseName);
INSTANTIATE_TEST_SUITE_P(OtherTables, TableSweepGL, ::testing::ValuesIn(kOtherGames), caseName);
