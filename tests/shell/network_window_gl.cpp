// Network play through the real windows: three copies of the program, each on its own X
// display, loopback address and data folder with a fixed seed, play Skat with each other over
// the loopback network. They are driven only by clicks and typing at the places the test report
// (SKAT_TEST_REPORT) gives: A opens a table from "Netzwerkspiel", B and C find it by the LAN
// search and join, chat, get ready, start, cancel and start again and play a game by clicks to
// the game list, which must read the same on every machine, then meet at A's second table and
// start its game, where each window destroyed from outside ends its program; a table whose host
// dies mid-game, which every other machine tells;
// two machines that meet in the lobby of our fake lobby server; and a table with a nettable
// machine on one seat that sends hostile records beside its play.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dialog_numbers.h"
#include "engine/message_box.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "shell/network_dialogs.h"
#include "tests/net/fake_lobby.h"
#include "tests/shell/window_report.h"

namespace {
using program_copy::readAll;
using program_copy::waitFor;
using window_report::Point;

// The ports of this test process's tables (the answer port is the next one): another test run on
// the same machine, which broadcasts on the same loopback addresses, never finds them.
const std::string kPort = std::to_string(20000 + 2 * (::getpid() % 10000));
constexpr int kGameTypeChoice = 55;
constexpr int kCardKinds[] = {54, 58};
constexpr int kBidKinds[] = {48, 49};
constexpr int kListTextTop = 5;  // a list's first row starts this far below its top

// The network dialogs' blocks of the report: per dialog its shown elements (centre and text)
// and its lists' rows, and the transport's protocol lines.
struct NetView {
  struct Element {
    Point at;
    std::string text;
  };
  std::map<int, bool> open;
  std::map<int, std::map<int, Element>> elements;
  std::map<int, std::set<int>> disabled;
  std::map<int, std::map<int, std::vector<std::string>>> rows;
  std::vector<std::string> protocol;

  explicit NetView(const std::string& report) {
    std::istringstream lines(report);
    int dialog = 0;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream in(line);
      std::string word;
      in >> word;
      if (word == "NETDIALOG") {
        int shown = 0;
        in >> dialog >> shown;
        open[dialog] = shown != 0;
        elements[dialog].clear();
        disabled[dialog].clear();
        rows[dialog].clear();
      } else if (word == "ELEMENT") {
        int e = 0;
        Element el;
        in >> e >> el.at.x >> el.at.y;
        std::getline(in, el.text);
        if (!el.text.empty()) el.text.erase(0, 1);
        elements[dialog][e] = el;
      } else if (word == "DISABLED") {
        int e = 0;
        in >> e;
        disabled[dialog].insert(e);
      } else if (word == "ROW") {
        int e = 0, row = 0;
        in >> e >> row;
        std::string text;
        std::getline(in, text);
        if (!text.empty()) text.erase(0, 1);
        rows[dialog][e].push_back(text);
      } else if (word == "PROTO") {
        protocol.push_back(line.substr(6));
      }
    }
  }
  bool shows(int d, int e) const {
    auto it = elements.find(d);
    return it != elements.end() && it->second.count(e) != 0;
  }
  std::string text(int d, int e) const { return shows(d, e) ? elements.at(d).at(e).text : std::string(); }
  bool takesInput(int d, int e) const { return shows(d, e) && !(disabled.count(d) != 0 && disabled.at(d).count(e) != 0); }
  std::vector<std::string> list(int d, int e) const {
    auto it = rows.find(d);
    if (it == rows.end() || it->second.count(e) == 0) return {};
    return it->second.at(e);
  }
};

// The game list as the report gives it: every game row's values by player name.
std::map<std::string, std::vector<std::string>> gameListByName(const std::string& report) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("GAMELIST ", 0) == 0) rows.clear();
    if (line.rfind("LISTROW 1 ", 0) != 0) continue;
    std::string cells = line.substr(line.find(' ', 10) + 1);
    std::vector<std::string> row;
    for (size_t from = 0;;) {
      const size_t bar = cells.find('|', from);
      row.push_back(cells.substr(from, bar - from));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    rows.push_back(row);
  }
  std::map<std::string, std::vector<std::string>> byName;
  if (rows.empty()) return byName;
  const std::vector<std::string>& header = rows.front();
  for (size_t c = 1; c + 1 < header.size(); c++) {
    std::string name = header[c];
    name.erase(0, name.find_first_not_of("!^"));
    if (name.empty()) continue;
    for (size_t r = 1; r < rows.size(); r++)
      if (c < rows[r].size() && !rows[r][0].empty()) byName[name].push_back(rows[r][c]);
  }
  return byName;
}

// An X server of the test's own, so every program has its display and its keyboard focus.
class OwnDisplay {
 public:
  OwnDisplay() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      // -noreset: a client connecting while the server resets after its last one left is dropped.
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&p, 1, 30000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) name = ":" + number;
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;
  ~OwnDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  std::string name;

 private:
  pid_t pid_ = -1;
};

// One machine of the table: its display, its copy of the program and its report.
class Machine {
 public:
  Machine(std::string who, std::string address) : name(std::move(who)), address_(std::move(address)), program_(false) {
    report_ = program_.root / "report.txt";
  }
  // Starts the program with its own name in the waiting room's state file (and args after the
  // program's name).
  bool launch(const std::vector<std::string>& args = {}) {
    if (display_.name.empty()) return false;
    program_.writeFastDisplay();
    const std::string file = program_.settings(dlgNetwork).string();
    loadDialogState(dlgNetwork, file, 0);
    setElementText(dlgNetwork, elNetOwnName, name, 0);
    saveDialogState(dlgNetwork, file);
    program_.start("./skat", {{"DISPLAY", display_.name},
                              {"SKAT_TEST_REPORT", report_.string()},
                              {"SKAT_SEED", "23"},
                              {"SKAT_NET_ADDRESS", address_},
                              {"SKAT_NET_PORT", kPort},
                              {"SKAT_NET_BROADCAST", "127.255.255.255"}},
                   args);
    if (!waitFor([&] { return game().topDialog == dlgMainMenu; }, 60)) return false;
    use();
    return waitFor(
        [&] {
          const std::string ids = xdotool("search --name 'Velmora|Skat'");
          window_ = ids.substr(0, ids.find('\n'));
          return !window_.empty();
        },
        30);
  }
  // The following xdotool calls go to this machine's display.
  void use() const { ::setenv("DISPLAY", display_.name.c_str(), 1); }
  // A click at p; each step waits until the program's report shows it saw it.
  bool click(Point p) const {
    use();
    return window_report::clickAndWait(window_, [this] { return game(); }, p);
  }
  // The pointer rests on the element of a network dialog where the report shows it, so that a
  // later click there needs no move first.
  bool hoverShown(int32_t d, int32_t e) const {
    const NetView v = net();
    if (!v.shows(d, e)) return false;
    use();
    return window_report::moveAndWait(window_, [this] { return game(); }, v.elements.at(d).at(e).at);
  }
  // The computer plays the user's seat from now on (the developer word "DRIVA").
  bool driveByComputer() const {
    typeText("driva");  // small letters: shifted ones do not reach the typed words
    return waitFor([&] { return game().autoPlay == 1; }, 30);
  }
  // An element of the shell's model (dialogs placed as built).
  void clickModel(int32_t d, int32_t e) const {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    click({int((dlg.x + el.x + el.width / 2.0) * window_report::kWindowWidth / 807.0),
           int((dlg.y + el.y + el.height / 2.0) * window_report::kWindowHeight / 607.0)});
  }
  // An element of a network dialog where the report shows it; false while it is not shown.
  bool clickShown(int32_t d, int32_t e) const {
    const NetView v = net();
    if (!v.shows(d, e)) return false;
    click(v.elements.at(d).at(e).at);
    return true;
  }
  // Row `row` of the list e of dialog d where the report shows the list (its top row in view).
  bool clickRow(int32_t d, int32_t e, int row) const {
    const NetView v = net();
    if (!v.shows(d, e)) return false;
    const TVTLElement& el = elementOf(d, e);
    const double below = kListTextTop + (row - 0.5) * el.rowHeight - el.height / 2.0;
    const Point centre = v.elements.at(d).at(e).at;
    click({centre.x, centre.y + int(below * window_report::kWindowHeight / 607.0)});
    return true;
  }
  // Clicks the element of dialog d (on top) until the next dialog is on top: a click that
  // came while the dialog still slid into its place is given again.
  bool pressTo(int32_t d, int32_t e, int32_t next) const {
    for (int attempt = 0; attempt < 4; attempt++) {
      if (!waitTop(d)) return false;
      if (!clickShown(d, e)) clickModel(d, e);
      if (waitFor([&] { return game().topDialog == next; }, 8)) return true;
    }
    return false;
  }
  // Replaces the text of the edit field e of dialog d by text, typed once the program saw the
  // click that gave the field the keyboard.
  void type(int32_t d, int32_t e, const std::string& text) const {
    if (!clickShown(d, e)) return;
    for (int i = 0; i < 24; i++) xdotool("key --window " + window_ + " BackSpace");
    typeText(text);
  }
  void typeText(const std::string& text) const {
    use();
    xdotool("type --window " + window_ + " '" + text + "'");
  }
  void key(const std::string& k) const {
    use();
    xdotool("key --window " + window_ + " " + k);
  }
  std::string text() const { return readAll(report_); }
  window_report::Report game() const { return window_report::Report(text()); }
  NetView net() const { return NetView(text()); }
  bool waitTop(int32_t d) const {
    return waitFor([&] { return game().topDialog == d; }, 30);
  }
  // The report's last lines, without the start screen's frame counts.
  std::string tail() const {
    std::string t;
    std::istringstream lines(text());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("MENUCARDS ", 0) != 0) t += line + "\n";
    return "\n" + name + "'s report ends:\n" + t.substr(t.size() > 2500 ? t.size() - 2500 : 0);
  }
  std::string errors() const { return readAll(program_.root / "app/errors.txt"); }
  std::string proto3() const { return readAll(program_.root / "app/proto3.txt"); }
  int close() { return program_.close(); }
  // Ends the program at once, as a crash or a pulled plug would.
  void kill() { ::kill(program_.pid, SIGKILL); }
  // Destroys the window as a window manager's "kill" does (xdotool windowclose); the program's
  // exit status, -1 when it did not end within the seconds.
  int destroyWindow(double seconds) {
    use();
    xdotool("windowclose " + window_);
    return program_.waitForExit(seconds);
  }
  // Ends the program's connection to its display, as the X server's kill of a client does
  // (xkill); the program's exit status, -1 when it did not end within the seconds.
  int killDisplayConnection(double seconds) {
    use();
    if (std::system(("xkill -id " + window_ + " >/dev/null 2>&1").c_str()) != 0) return -2;
    return program_.waitForExit(seconds);
  }
  fs::path folder() const { return program_.root / "app"; }
  std::string stderrText() const { return readAll(program_.root / "stderr.txt"); }

  const std::string name;

 private:
  OwnDisplay display_;
  std::string address_;
  ShellRun program_;
  fs::path report_;
  std::string window_;
};

// The state of one machine's play: the decision it answered last and the cards it tried.
struct Player {
  Player(Machine* machine, bool bidding) : m(machine), bids(bidding) {}
  Machine* m;
  bool bids;  // bids and holds; else passes at once
  bool byComputer = false;  // the computer plays the seat: only panels and lists are clicked
  bool goesOn = true;       // a list that goes on is left with its continue button
  int lastDecisions = -1, lastHands = -1, tried = 0, cardClicks = 0;
  std::string alert;
  bool atList = false;
  int listsContinued = 0;  // game lists left with their continue button
};

// One step of a machine's play by clicks; true once it shows the game list.
bool playStep(Player& p) {
  const window_report::Report r = p.m->game();
  // A list that goes on is left with its continue button (its caption may carry the clock).
  if (p.goesOn && r.gameList && r.gameListCaption.rfind(lookupText("f_dialog_ende"), 0) != 0 &&
      r.gameListCaption.find(lookupText("f_dialog_weiter")) != std::string::npos) {
    if (!p.m->clickShown(dlgGameList, elGameListContinue)) return false;
    if (waitFor([&] { return !p.m->game().gameList; }, 5)) p.listsContinued++;
    return false;
  }
  if (r.gameList) return p.atList = true;
  if (r.box) {
    // The game's result shows in the box; anything else there is an alert.
    if (r.boxTitle != "Spielergebnis" || r.boxButtons.empty()) {
      p.alert = r.boxTitle + "|" + r.boxText;
      return true;
    }
    p.m->click(r.boxButtons.front());
    waitFor([&] { return p.m->game().box == 0; }, 2);
    return false;
  }
  // A game's result in a network game shows in the message panel: its "Weiter".
  if (r.topDialog == dlgMessage) {
    p.m->clickModel(dlgMessage, elMessageContinue);
    waitFor([&] { return p.m->game().topDialog != dlgMessage; }, 5);
    return false;
  }
  if (p.byComputer) return false;
  const bool cardKind = std::find(std::begin(kCardKinds), std::end(kCardKinds), r.decisionKind) != std::end(kCardKinds);
  if (!r.options.empty() && r.decisions != p.lastDecisions && !cardKind) {
    p.lastDecisions = r.decisions;
    const bool bidding = std::find(std::begin(kBidKinds), std::end(kBidKinds), r.decisionKind) != std::end(kBidKinds);
    const auto pass = std::find_if(r.options.begin(), r.options.end(),
                                   [](const auto& o) { return o.caption.find("Passen") != std::string::npos; });
    const auto& o = r.decisionKind == kGameTypeChoice && r.options.size() >= 2 ? r.options[1]
                    : bidding && !p.bids && pass != r.options.end() ? *pass
                                                                     : r.options.front();
    p.m->click(o.at);
    return false;
  }
  if (r.waitsForCard && cardKind && r.handCount > 0 && int(r.cards.size()) == r.handCount) {
    if (r.hands != p.lastHands) {
      p.lastHands = r.hands;
      p.tried = 0;
    } else if (++p.tried > 12) {
      p.tried = 0;
    }
    p.m->click(r.cards[size_t(p.tried % r.handCount)]);
    p.cardClicks++;
    if (waitFor([&] { return p.m->game().waitsForCard == 0; }, 0.4))
      waitFor([&] { return p.m->game().hands != r.hands; }, 3);
  }
  return false;
}

// Every player steps until all show the game list, each without an alert.
bool playToTheList(std::vector<Player>& players, double seconds) {
  const bool ended = waitFor(
      [&] {
        bool all = true;
        for (Player& p : players) all = (p.atList || playStep(p)) && all;
        return all;
      },
      seconds);
  for (Player& p : players) {
    EXPECT_EQ(p.alert, "") << p.m->name;
    EXPECT_TRUE(p.atList) << p.m->tail();
  }
  return ended;
}

bool anyLine(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The first moment the report shows a menu on top while a game is on the table, or "".
std::string menuOverTheGame(const std::string& report) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("SCREEN ", 0) != 0) continue;
    std::istringstream in(line.substr(7));
    int mode = 0, top = 0;
    in >> mode >> top;
    if (mode != 0 && (top == dlgMainMenu || top == dlgNewGame || top == dlgNetworkChoice)) return line;
  }
  return "";
}

// The list's end: its result box is read, then "Ende" leads back to "Game Menü".
bool leaveTheList(const Machine& m) {
  return waitFor(
      [&] {
        const window_report::Report r = m.game();
        if (r.topDialog == dlgMainMenu && r.box == 0) return true;
        if (r.box != 0 && !r.boxButtons.empty()) {
          m.click(r.boxButtons.front());
          waitFor([&] { return m.game().box == 0; }, 5);
        } else if (r.topDialog == dlgGameList) {
          m.clickShown(dlgGameList, elGameListContinue);
          waitFor([&] { return m.game().topDialog != dlgGameList; }, 5);
        }
        return false;
      },
      60);
}

// The rows of a waiting room: seats (names only) and rules.
std::string seatsAndRulesOf(const Machine& m) {
  const NetView v = m.net();
  std::string s;
  for (int i = 1; i <= 3; i++) s += v.text(dlgNetwork, elSeatName[i]) + ";";
  for (int i = 1; i <= 8; i++) s += v.text(dlgNetwork, elRuleLabel[i]) + "=" + v.text(dlgNetwork, elRuleSelector[i]) + ";";
  return s;
}

// The "not available" lines of the engine's protocol that name a part of network play.
std::string networkStandIns(const std::string& proto3) {
  std::string found;
  std::istringstream lines(proto3);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("not available") == std::string::npos) continue;
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    for (const char* word : {"net", "chat", "lobby", "protocol", "seat", "waiting", "relay", "discovery"})
      if (lower.find(word) != std::string::npos) {
        found += line + "\n";
        break;
      }
  }
  return found;
}

}  // namespace

class NetworkWindowGL : public ShellGL {
 protected:
  // A opens a table from "Netzwerkspiel", named as the create dialog offers or by `name`.
  static void openTable(Machine& a, const std::string& name = "") {
    ASSERT_TRUE(a.pressTo(dlgMainMenu, elMainMenuNewGame, dlgNewGame)) << a.tail();
    ASSERT_TRUE(a.pressTo(dlgNewGame, elNewGameNetwork, dlgNetworkChoice)) << a.tail();
    ASSERT_TRUE(a.pressTo(dlgNetworkChoice, elNetChoiceCreate, dlgNetworkCreate)) << a.tail();
    if (!name.empty()) {
      const auto typed = [&] {
        a.type(dlgNetworkCreate, elCreateNameEdit, name);
        return waitFor([&] { return a.net().text(dlgNetworkCreate, elCreateNameEdit) == name; }, 5);
      };
      ASSERT_TRUE(waitFor(typed, 30)) << a.tail();
    }
    ASSERT_TRUE(a.pressTo(dlgNetworkCreate, elCreateOk, dlgNetwork)) << a.tail();
    ASSERT_TRUE(waitFor([&] { return a.net().text(dlgNetwork, elSeatName[1]).find("Host: Anna") != std::string::npos; }, 30))
        << a.tail();
  }
  // m searches the network, sees the one table with its description and joins it (machines
  // search one after the other: their answers share a port).
  static void joinBySearch(Machine& m) {
    ASSERT_TRUE(m.pressTo(dlgMainMenu, elMainMenuNewGame, dlgNewGame)) << m.tail();
    ASSERT_TRUE(m.pressTo(dlgNewGame, elNewGameNetwork, dlgNetworkChoice)) << m.tail();
    ASSERT_TRUE(m.pressTo(dlgNetworkChoice, elNetChoiceJoin, dlgNetworkJoin)) << m.tail();
    ASSERT_TRUE(m.pressTo(dlgNetworkJoin, elJoinConnect, dlgNetworkGames)) << m.tail();
    std::vector<std::string> tables;
    ASSERT_TRUE(waitFor([&] { return !(tables = m.net().list(dlgNetworkGames, elGameLB)).empty(); }, 30)) << m.tail();
    ASSERT_EQ(tables.size(), 1u) << m.name;
    EXPECT_NE(tables[0].find("Spieler"), std::string::npos) << tables[0];
    ASSERT_TRUE(m.pressTo(dlgNetworkGames, elNetworkGamesJoin, dlgNetwork)) << m.tail();
  }
  // A sets the list's length (games, such as "1 Spiel") with the selector's left arrow, one
  // step at a time.
  static void setLength(Machine& a, const std::string& games) {
    const int32_t length = elRuleSelector[3];
    const int32_t left = elementOf(dlgNetwork, length).children[1];
    for (int step = 0; step < 8 && a.net().text(dlgNetwork, length) != games; step++) {
      const std::string before = a.net().text(dlgNetwork, length);
      ASSERT_TRUE(a.clickShown(dlgNetwork, left)) << a.tail();
      waitFor([&] { return a.net().text(dlgNetwork, length) != before; }, 10);
    }
    ASSERT_EQ(a.net().text(dlgNetwork, length), games) << a.tail();
  }
  // A, B and C start; A opens a table with the list's length games, B and C join it.
  static void seatTable(Machine& a, Machine& b, Machine& c, const std::string& games) {
    for (Machine* m : {&a, &b, &c}) ASSERT_TRUE(m->launch()) << m->name << " did not start" << m->tail();
    openTable(a);
    if (HasFatalFailure()) return;
    for (Machine* m : {&b, &c}) {
      joinBySearch(*m);
      if (HasFatalFailure()) return;
    }
    setLength(a, games);
  }
  // Everyone ticks "Bereit zum Start"; A's seat rows show every seat ready and "Start" shows.
  static void getReady(Machine& a, const std::vector<Machine*>& others, int seats = 3) {
    ASSERT_TRUE(a.clickShown(dlgNetwork, elNetReady)) << a.tail();
    for (Machine* m : others) ASSERT_TRUE(m->clickShown(dlgNetwork, elNetReady)) << m->tail();
    const auto allReady = [&] {
      const NetView v = a.net();
      for (int i = 1; i <= seats; i++)
        if (v.text(dlgNetwork, elSeatName[i]).find('\x11') == std::string::npos) return false;
      return v.shows(dlgNetwork, elNetStart);
    };
    ASSERT_TRUE(waitFor(allReady, 30)) << a.tail();
  }
  void playWithTheHostKilled(Machine& a, Machine& b, Machine& c, const std::string& games, size_t count);
  // What A and B show of a table with a nettable machine on seat 3.
  struct NettableRun {
    std::map<std::string, std::vector<std::string>> listA, listB;
    std::string table, chat;  // A's seats and rules at the start; the chat lists' lengths then
  };
  void playBesideNettable(const std::vector<std::string>& addresses, bool hostile, NettableRun& run);
};

class NetworkWindowLong : public NetworkWindowGL {};

TEST_F(NetworkWindowGL, ThreeMachinesFindTheTableChatStartAndPlayAGameAlikeThenMeetAtASecondTable) {
  Machine a("Anna", "127.0.0.171"), b("Bert", "127.0.0.172"), c("Cora", "127.0.0.173");
  seatTable(a, b, c, "1 Spiel");
  if (HasFatalFailure()) return;

  // Every waiting room shows the same seats and rules.
  ASSERT_TRUE(waitFor(
      [&] {
        const std::string s = seatsAndRulesOf(a);
        return s.find("Cora") != std::string::npos && s.find("1 Spiel") != std::string::npos &&
               seatsAndRulesOf(b) == s && seatsAndRulesOf(c) == s;
      },
      30))
      << seatsAndRulesOf(a) << "\n" << seatsAndRulesOf(b) << "\n" << seatsAndRulesOf(c);

  // A line typed on B and sent with Enter, one on C sent with "Senden": both in every chat list.
  const auto chatHas = [](const Machine& m, const std::string& line) {
    return anyLine(m.net().list(dlgNetwork, elNetChatList), line);
  };
  b.type(dlgNetwork, elNetworkChatEdit, "Servus");
  b.key("Return");
  c.type(dlgNetwork, elNetworkChatEdit, "Hallo");
  ASSERT_TRUE(c.clickShown(dlgNetwork, elNetSend));
  for (Machine* m : {&a, &b, &c})
    EXPECT_TRUE(waitFor([&] { return chatHas(*m, "Bert: Servus") && chatHas(*m, "Cora: Hallo"); }, 30)) << m->tail();

  // Everyone ready: A's "Start" shows; a countdown cancelled by "Abbruch" stops everywhere.
  getReady(a, {&b, &c});
  if (HasFatalFailure()) return;
  EXPECT_FALSE(b.net().shows(dlgNetwork, elNetStart));
  const std::string countdown = lookupText("f_gamestarts");
  const auto counting = [&](const Machine& m) {
    return m.net().text(dlgNetwork, elNetStatus).find(countdown) != std::string::npos;
  };
  ASSERT_TRUE(a.clickShown(dlgNetwork, elNetStart));
  // The pointer waits on "Abbruch" meanwhile: the countdown is short beside a loaded machine's frames.
  EXPECT_TRUE(a.hoverShown(dlgNetwork, elNetAbort)) << a.tail();
  for (Machine* m : {&a, &b, &c}) ASSERT_TRUE(waitFor([&] { return counting(*m); }, 30)) << m->tail();
  ASSERT_TRUE(a.clickShown(dlgNetwork, elNetAbort));
  for (Machine* m : {&a, &b, &c}) {
    EXPECT_TRUE(waitFor([&] { return !counting(*m); }, 30)) << m->tail();
    EXPECT_EQ(m->game().topDialog, dlgNetwork) << m->tail();
  }

  // "Start" again: every machine comes to the table.
  ASSERT_TRUE(waitFor([&] { return a.clickShown(dlgNetwork, elNetStart); }, 30)) << a.tail();
  for (Machine* m : {&a, &b, &c})
    ASSERT_TRUE(waitFor([&] { return m->game().screenMode == 1; }, 60)) << m->tail();

  // Everyone plays by clicks to the game list. Once C played a card and waits for the others,
  // a line typed there shows at C's seat on the others.
  const auto seatMessage = [](const Machine& m) {
    std::istringstream lines(m.text());
    std::string seat;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("SEATMSG ", 0) == 0 && line.find("Gut Blatt") != std::string::npos) seat = line.substr(8, 1);
    return seat;
  };
  bool chatTried = false, chatTyped = false;
  const auto chatOnC = [&] {
    chatTried = true;
    c.key("Return");
    if (!waitFor([&] { return c.net().open[dlgChatPanel]; }, 10)) return;
    c.type(dlgChatPanel, elChatEdit, "Gut Blatt");
    chatTyped = waitFor([&] { return c.net().text(dlgChatPanel, elChatEdit) == "Gut Blatt"; }, 10);
    c.key("Return");
  };
  // A bids, B and C pass: one declarer, and no bidding past the highest value.
  std::vector<Player> players{Player(&a, true), Player(&b, false), Player(&c, false)};
  const bool ended = waitFor(
      [&] {
        bool all = true;
        for (Player& p : players) all = (p.atList || playStep(p)) && all;
        if (!chatTried && players[2].cardClicks > 0 && !players[2].atList) {
          const window_report::Report r = c.game();
          if (!r.waitsForCard && r.box == 0) chatOnC();
        }
        return all;
      },
      400);
  EXPECT_TRUE(chatTyped) << c.tail();
  for (Machine* m : {&a, &b}) EXPECT_NE(seatMessage(*m), "") << m->name << " never showed C's line";
  for (Machine* m : {&a, &b}) EXPECT_NE(seatMessage(*m), "1") << m->name << " showed C's line at its own seat";
  for (Player& p : players) {
    EXPECT_EQ(p.alert, "") << p.m->name;
    EXPECT_TRUE(p.atList) << p.m->tail();
  }
  ASSERT_TRUE(ended);
  const auto list = gameListByName(a.text());
  ASSERT_EQ(list.size(), 3u) << a.tail();
  EXPECT_EQ(list.at("Anna").size(), 1u);
  EXPECT_EQ(gameListByName(b.text()), list) << b.tail();
  EXPECT_EQ(gameListByName(c.text()), list) << c.tail();

  for (Machine* m : {&a, &b, &c}) {
    const NetView v = m->net();
    EXPECT_FALSE(anyLine(v.protocol, "Regeln verworfen")) << m->name;
    EXPECT_FALSE(anyLine(v.protocol, "CHECKSUM-ERROR")) << m->name;
    EXPECT_EQ(networkStandIns(m->proto3()), "") << m->name;
    EXPECT_EQ(m->errors(), "") << m->name;
    EXPECT_EQ(menuOverTheGame(m->text()), "") << m->name << ": a menu came up over the game";
  }

  // The list's "Ende" brings everyone back to the menu; A opens a second table, B and C join
  // it: each waiting room carries that table's name, shows none of the first table's chat and
  // takes the ready boxes until "Start" shows; "Start" deals the second table's game.
  for (Machine* m : {&a, &b, &c}) ASSERT_TRUE(leaveTheList(*m)) << m->tail();
  openTable(a, "Revanche");
  if (HasFatalFailure()) return;
  for (Machine* m : {&b, &c}) {
    joinBySearch(*m);
    if (HasFatalFailure()) return;
  }
  for (Machine* m : {&a, &b, &c}) {
    EXPECT_TRUE(waitFor([&] { return m->net().text(dlgNetwork, 1) == "Revanche"; }, 30)) << m->tail();
    EXPECT_FALSE(chatHas(*m, "Servus") || chatHas(*m, "Hallo")) << m->name << " shows the first table's chat";
  }
  b.type(dlgNetwork, elNetworkChatEdit, "Noch eine");
  b.key("Return");
  for (Machine* m : {&a, &b, &c}) EXPECT_TRUE(waitFor([&] { return chatHas(*m, "Bert: Noch eine"); }, 30)) << m->tail();
  getReady(a, {&b, &c});
  if (HasFatalFailure()) return;
  // The second table's seats are its players': A's rows offer no free seat to choose.
  for (int i = 2; i <= 3; i++) EXPECT_FALSE(a.net().shows(dlgNetwork, elSeatKind[i])) << "seat " << i << a.tail();

  // "Start" there: the game starts on every machine, each with its own ten cards at rest.
  ASSERT_TRUE(a.clickShown(dlgNetwork, elNetStart)) << a.tail();
  for (Machine* m : {&a, &b, &c}) {
    const auto dealt = [&] {
      const window_report::Report r = m->game();
      return r.screenMode == 1 && r.topDialog != dlgNetwork && r.box == 0 &&
             r.handCount == 10 && r.cards.size() == 10;
    };
    EXPECT_TRUE(waitFor(dealt, 60)) << m->tail();
  }
  for (Machine* m : {&a, &b, &c}) EXPECT_EQ(m->errors(), "") << m->name;

  // Each window in turn destroyed from outside at the table, by a window manager's "kill" or,
  // at the host, with the program's whole connection to its display (where Xlib's own end
  // waited for good): its user has gone, so the program asks nothing, writes its settings and
  // ends with status 0.
  for (Machine* m : {&b, &a, &c}) {
    // Read at the start; only the close writes it again.
    const fs::path options = m->folder() / "data/vitrel/vtlgraph.dco";
    fs::remove(options);
    EXPECT_EQ(m == &a ? m->killDisplayConnection(10) : m->destroyWindow(10), 0) << m->tail() << m->stderrText();
    EXPECT_TRUE(fs::exists(options)) << m->name << ": closing writes the engine's options";
  }
}

// Canasta between two machines ("--game canasta"), each seat played by its computer: both
// waiting rooms show two players without teams and the team row locked, and the game lists
// after the first hand agree (minutes on a loaded machine: the label long).
TEST_F(NetworkWindowLong, TwoMachinesPlayAHandOfCanastaToEqualGameLists) {
  Machine a("Anna", "127.0.0.189"), b("Bert", "127.0.0.190");
  for (Machine* m : {&a, &b}) {
    ASSERT_TRUE(m->launch({"--game", "canasta"})) << m->name << " did not start" << m->tail();
    ASSERT_TRUE(m->driveByComputer()) << m->tail();
  }
  openTable(a);
  if (HasFatalFailure()) return;
  joinBySearch(b);
  if (HasFatalFailure()) return;
  const auto alike = [&] {
    const std::string s = seatsAndRulesOf(a);
    return s.find("Bert") != std::string::npos && seatsAndRulesOf(b) == s;
  };
  ASSERT_TRUE(waitFor(alike, 30)) << seatsAndRulesOf(a) << "\n" << seatsAndRulesOf(b);
  const std::string table = seatsAndRulesOf(a);
  EXPECT_NE(table.find("Spielerzahl=2 Spieler;"), std::string::npos) << table;
  EXPECT_NE(table.find("Teammodus=Ohne Teams;"), std::string::npos) << table;
  EXPECT_TRUE(a.net().takesInput(dlgNetwork, elRuleSelector[2])) << "the host chooses the rules";
  for (Machine* m : {&a, &b}) EXPECT_FALSE(m->net().takesInput(dlgNetwork, elRuleSelector[4])) << m->name << ": teams of two players";
  getReady(a, {&b}, 2);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(a.clickShown(dlgNetwork, elNetStart)) << a.tail();
  for (Machine* m : {&a, &b})
    ASSERT_TRUE(waitFor([&] { return m->game().screenMode == 1; }, 60)) << m->tail();

  std::vector<Player> players{Player(&a, true), Player(&b, true)};
  for (Player& p : players) p.byComputer = true, p.goesOn = false;
  ASSERT_TRUE(playToTheList(players, 600));
  const auto list = gameListByName(a.text());
  ASSERT_EQ(list.size(), 2u) << a.tail();
  EXPECT_EQ(gameListByName(b.text()), list) << b.tail();
  for (Machine* m : {&a, &b}) {
    const NetView v = m->net();
    EXPECT_FALSE(anyLine(v.protocol, "Regeln verworfen")) << m->name;
    EXPECT_FALSE(anyLine(v.protocol, "CHECKSUM-ERROR")) << m->name;
    EXPECT_EQ(networkStandIns(m->proto3()), "") << m->name;
    EXPECT_EQ(m->errors(), "") << m->name;
  }
}

// The host's program is killed in the first game: C or B takes over as host, A's seat shows
// it is lost and is played by the computer, and B and C play the list to its end with equal game
// lists and no checksum error.
void NetworkWindowGL::playWithTheHostKilled(Machine& a, Machine& b, Machine& c, const std::string& games, size_t count) {
  seatTable(a, b, c, games);
  if (HasFatalFailure()) return;
  getReady(a, {&b, &c});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitFor([&] { return a.clickShown(dlgNetwork, elNetStart); }, 30)) << a.tail();
  for (Machine* m : {&a, &b, &c})
    ASSERT_TRUE(waitFor([&] { return m->game().screenMode == 1; }, 60)) << m->tail();

  // A declares and plays its first card; then its program dies.
  std::vector<Player> players{Player(&a, true), Player(&b, false), Player(&c, false)};
  bool killed = false;
  const bool ended = waitFor(
      [&] {
        if (!killed && players[0].cardClicks > 0 && a.game().waitsForCard == 0) {
          a.kill();
          killed = true;
        }
        bool all = true;
        for (size_t i = killed ? 1 : 0; i < players.size(); i++)
          all = (players[i].atList || playStep(players[i])) && all;
        return killed && all;
      },
      400 * double(count));
  ASSERT_TRUE(killed) << a.tail();
  // A's seat on the others: the lost player's mark at another seat than the user's own.
  const auto lostMark = [](const Machine& m) {
    std::istringstream lines(m.text());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("NETSTATUS ", 0) == 0 && line.compare(10, 2, "1 ") != 0 && line.find('\x01') != std::string::npos)
        return true;
    return false;
  };
  // Who left and who hosts now, said on every screen left: at the new host's seat, and in the
  // title of the list, which covers the seats between games.
  const auto hostLeftTold = [](const Machine& m) {
    std::istringstream lines(m.text());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("SEATMSG ", 0) == 0 && line.find("Anna hat den Tisch verlassen;") != std::string::npos &&
          line.find(" ist jetzt Host.") != std::string::npos)
        return true;
    return false;
  };
  for (size_t i = 1; i < players.size(); i++) {
    EXPECT_TRUE(hostLeftTold(*players[i].m)) << players[i].m->name << " never said that Anna left" << players[i].m->tail();
    EXPECT_EQ(players[i].m->net().text(dlgGameList, 1).rfind("Anna hat den Tisch verlassen;", 0), 0u)
        << players[i].m->name << ": " << players[i].m->net().text(dlgGameList, 1);
    EXPECT_EQ(players[i].alert, "") << players[i].m->name;
    EXPECT_TRUE(players[i].atList) << players[i].m->tail();
    EXPECT_EQ(players[i].listsContinued, int(count) - 1) << players[i].m->name;
    EXPECT_EQ(players[i].m->game().gameListCaption.substr(0, 4), "Ende") << players[i].m->tail();
    EXPECT_TRUE(lostMark(*players[i].m)) << players[i].m->name << " never marked A's seat as lost";
  }
  ASSERT_TRUE(ended);
  const auto list = gameListByName(b.text());
  ASSERT_EQ(list.size(), 3u) << b.tail();
  for (const auto& [name, values] : list) EXPECT_EQ(values.size(), count) << name;
  EXPECT_EQ(gameListByName(c.text()), list) << c.tail();
  for (Machine* m : {&b, &c}) {
    const NetView v = m->net();
    EXPECT_FALSE(anyLine(v.protocol, "CHECKSUM-ERROR")) << m->name;
    EXPECT_EQ(networkStandIns(m->proto3()), "") << m->name;
    EXPECT_EQ(m->errors(), "") << m->name;
  }
}

TEST_F(NetworkWindowGL, TheHostKilledInAGameTheOthersPlayItToEqualLists) {
  Machine a("Anna", "127.0.0.174"), b("Bert", "127.0.0.175"), c("Cora", "127.0.0.176");
  playWithTheHostKilled(a, b, c, "1 Spiel", 1);
}

// The same over a list of three games: minutes on a loaded machine (the label long).
TEST_F(NetworkWindowLong, TheHostKilledInTheFirstOfThreeGamesTheOthersPlayTheListToEqualLists) {
  Machine a("Anna", "127.0.0.177"), b("Bert", "127.0.0.178"), c("Cora", "127.0.0.179");
  playWithTheHostKilled(a, b, c, "3 Spiele", 3);
}

// "Internetspiel" against our fake lobby server, named by the "serverlist:" parameter: A logs in,
// sees the room list, enters the room, announces a table and opens it; B logs in with a private
// key, which enters the first room at once, sees A's table with the description A's program
// answers, and joins it. A's "Abbruch" withdraws the table.
TEST_F(NetworkWindowGL, TwoMachinesMeetInTheLobbyOneOpensATableTheOtherJoinsIt) {
  const int kLobbyPort = std::stoi(kPort) + 20000;  // this process's own, as the tables' ports
  FakeLobby lobby("127.0.0.180", kLobbyPort);
  lobby.reply("/list", "GET_SERVERLIST", "1|" + lobby.url("/lobby") + "|1|60|0|Testlobby#");
  lobby.reply("/list", "GET_IP", "4|127.0.0.181");
  lobby.reply("/lobby", "GET_STATE", "5|OK");
  lobby.reply("/lobby", "GET_STATE2", "12|Willkommen");
  lobby.reply("/lobby", "GET_ROOMLIST", "2|Lounge|1|0|0|Plaudern|#");
  lobby.reply("/lobby", "GET_GAMELIST", "3|");
  lobby.reply("/lobby", "CREATE", "6|OK");
  lobby.reply("/lobby", "CLOSE", "7|OK");
  lobby.reply("/lobby", "IPREFRESH", "0|OK");
  const std::vector<std::string> args{"serverlist:" + lobby.url("/list")};
  Machine a("Anna", "127.0.0.181"), b("Bert", "127.0.0.182");
  for (Machine* m : {&a, &b}) ASSERT_TRUE(m->launch(args)) << m->name << " did not start" << m->tail();
  const auto sent = [&](const std::string& part) {
    const std::vector<std::string> targets = lobby.targets();
    return std::find_if(targets.begin(), targets.end(), [&](const std::string& t) {
             return t.find(part) != std::string::npos;
           }) != targets.end();
  };
  const auto requests = [&] {
    std::string all = "\nthe lobby's requests:\n";
    for (const std::string& t : lobby.targets()) all += t + "\n";
    return all;
  };
  const auto title = [](const Machine& m) { return m.net().text(dlgInternet, elInternetText); };
  const auto rows = [](const Machine& m) { return m.net().list(dlgInternet, elInternetTableList); };

  // A logs in with its own name and gets the room list.
  ASSERT_TRUE(a.pressTo(dlgMainMenu, elMainMenuNewGame, dlgNewGame)) << a.tail();
  ASSERT_TRUE(a.pressTo(dlgNewGame, elNewGameInternet, dlgNetworkCreate)) << a.tail();
  EXPECT_EQ(a.net().text(dlgNetworkCreate, elCreateNameEdit), "Anna");
  ASSERT_TRUE(a.pressTo(dlgNetworkCreate, elCreateOk, dlgInternet)) << a.tail() << requests();
  ASSERT_TRUE(waitFor([&] { return anyLine(rows(a), "Lounge"); }, 30)) << a.tail();
  EXPECT_NE(title(a).find("Testlobby"), std::string::npos) << title(a);
  EXPECT_TRUE(sent("ACTION=GET_ROOMLIST&LOCAL=1&IDF=skata"));

  // A enters the room: its (empty) table list, then announces a table and opens it.
  ASSERT_TRUE(a.clickShown(dlgInternet, elInternetButton[1])) << a.tail();
  ASSERT_TRUE(waitFor([&] { return title(a).find("Lounge") != std::string::npos; }, 30)) << a.tail();
  EXPECT_TRUE(sent("ACTION=GET_GAMELIST&PARAM1=1&LOCAL=1&IDF=skata"));
  ASSERT_TRUE(waitFor([&] { return a.net().text(dlgInternet, elInternetButton[2]) == lookupText("f_open"); }, 30))
      << a.tail();
  ASSERT_TRUE(a.pressTo(dlgInternet, elInternetButton[2], dlgNetworkCreate)) << a.tail();
  EXPECT_TRUE(sent("ACTION=CREATE&PARAM1=1"));
  ASSERT_TRUE(a.pressTo(dlgNetworkCreate, elCreateOk, dlgNetwork)) << a.tail();
  ASSERT_TRUE(waitFor([&] { return a.net().text(dlgNetwork, elSeatName[1]).find("Host: Anna") != std::string::npos; }, 30))
      << a.tail();
  lobby.reply("/lobby", "GET_GAMELIST", "3|127.0.0.181|0|0|0|#");

  // B logs in with a private key: straight into the first room, where A's table shows with the
  // description A's program answers.
  ASSERT_TRUE(b.pressTo(dlgMainMenu, elMainMenuNewGame, dlgNewGame)) << b.tail();
  ASSERT_TRUE(b.pressTo(dlgNewGame, elNewGameInternet, dlgNetworkCreate)) << b.tail();
  ASSERT_TRUE(b.clickShown(dlgNetworkCreate, elCreatePrivate)) << b.tail();
  // The key field takes typing once the box enabled it: typed again until it holds the key.
  const auto keyTyped = [&] {
    b.type(dlgNetworkCreate, elCreatePasswordEdit, "ab");
    return waitFor([&] { return b.net().text(dlgNetworkCreate, elCreatePasswordEdit) == "ab"; }, 5);
  };
  ASSERT_TRUE(waitFor(keyTyped, 30)) << b.tail();
  ASSERT_TRUE(b.pressTo(dlgNetworkCreate, elCreateOk, dlgInternet)) << b.tail() << requests();
  ASSERT_TRUE(waitFor([&] { return anyLine(rows(b), "127.0.0.181"); }, 30)) << b.tail();
  EXPECT_EQ(title(b).rfind(lookupText("f_spieleprivat"), 0), 0u) << title(b);
  EXPECT_TRUE(sent("ACTION=GET_GAMELIST&PARAM1=1!ab        &LOCAL=1&IDF=skata"));
  const std::vector<std::string> tables = rows(b);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_NE(tables[0].find("Spieler"), std::string::npos) << tables[0];

  // B joins: both waiting rooms show both seats.
  ASSERT_TRUE(b.clickRow(dlgInternet, elInternetTableList, 1)) << b.tail();
  ASSERT_TRUE(b.pressTo(dlgInternet, elInternetButton[1], dlgNetwork)) << b.tail();
  for (Machine* m : {&a, &b}) {
    const auto seated = [&] {
      const NetView v = m->net();
      std::string seats;
      for (int i = 1; i <= 3; i++) seats += v.text(dlgNetwork, elSeatName[i]) + ";";
      return seats.find("Anna") != std::string::npos && seats.find("Bert") != std::string::npos;
    };
    EXPECT_TRUE(waitFor(seated, 30)) << m->tail();
  }

  // A's "Abbruch" withdraws the table from the lobby.
  ASSERT_TRUE(a.clickShown(dlgNetwork, elNetAbort)) << a.tail();
  EXPECT_TRUE(waitFor([&] { return sent("ACTION=CLOSE&PARAM1=1"); }, 30)) << a.tail();
  for (Machine* m : {&a, &b}) {
    const NetView v = m->net();
    EXPECT_FALSE(anyLine(v.protocol, "Regeln verworfen")) << m->name;
    EXPECT_EQ(networkStandIns(m->proto3()), "") << m->name;
    EXPECT_EQ(m->errors(), "") << m->name;
  }
}

namespace {

// A nettable machine beside the programs: its output goes to a file, it ends with the test.
class NettableMachine {
 public:
  NettableMachine(std::vector<std::string> args, const std::string& output) {
    args.insert(args.begin(), NETTABLE_PATH);
    pid_ = ::fork();
    if (pid_ != 0) return;
    if (!std::freopen(output.c_str(), "w", stdout) || !std::freopen("/dev/null", "r", stdin)) _exit(126);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(NETTABLE_PATH, argv.data());
    _exit(127);
  }
  NettableMachine(const NettableMachine&) = delete;
  NettableMachine& operator=(const NettableMachine&) = delete;
  ~NettableMachine() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace

// A and B play a game with a nettable machine on seat 3, which may send hostile records on the
// side: what A and B show of the table and the game. Every seat is played by its computer, so
// the same seeds give the same game.
void NetworkWindowGL::playBesideNettable(const std::vector<std::string>& addresses, bool hostile, NettableRun& run) {
  Machine a("Anna", addresses[0]), b("Bert", addresses[1]);
  for (Machine* m : {&a, &b}) {
    ASSERT_TRUE(m->launch()) << m->name << " did not start" << m->tail();
    ASSERT_TRUE(m->driveByComputer()) << m->tail();
  }
  openTable(a);
  if (HasFatalFailure()) return;
  joinBySearch(b);
  if (HasFatalFailure()) return;
  std::vector<std::string> args{"join",   "--game", "skat",  "--addr", addresses[2], "--port", kPort, "--host",
                                addresses[0], "--name", "Nils", "--ready", "--seed", "23", "--exit-after", "600"};
  if (hostile) args.insert(args.end(), {"--hostile", "5"});
  NettableMachine nils(args, (fs::path(::testing::TempDir()) / ("nettable-" + addresses[2] + ".txt")).string());
  ASSERT_TRUE(waitFor([&] { return seatsAndRulesOf(a).find("Nils") != std::string::npos; }, 30)) << a.tail();
  setLength(a, "1 Spiel");
  if (HasFatalFailure()) return;
  getReady(a, {&b});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitFor([&] { return seatsAndRulesOf(b) == seatsAndRulesOf(a); }, 30)) << b.tail();
  run.table = seatsAndRulesOf(a);
  for (Machine* m : {&a, &b}) run.chat += m->name + ":" + std::to_string(m->net().list(dlgNetwork, elNetChatList).size()) + ";";
  ASSERT_TRUE(a.clickShown(dlgNetwork, elNetStart)) << a.tail();
  for (Machine* m : {&a, &b})
    ASSERT_TRUE(waitFor([&] { return m->game().screenMode == 1; }, 60)) << m->tail();

  std::vector<Player> players{Player(&a, true), Player(&b, false)};
  for (Player& p : players) p.byComputer = true;
  ASSERT_TRUE(playToTheList(players, 400));
  run.listA = gameListByName(a.text());
  run.listB = gameListByName(b.text());
  for (Machine* m : {&a, &b}) {
    EXPECT_EQ(m->text().find("SEATMSG "), std::string::npos) << m->name << " showed a seat message";
    EXPECT_EQ(networkStandIns(m->proto3()), "") << m->name;
    EXPECT_EQ(m->errors(), "") << m->name;
  }
}

// A machine on seat 3 that sends hostile records beside its play: A's and B's game lists equal
// each other and those of the same table without it; no box, chat row or rule change from it.
TEST_F(NetworkWindowLong, AHostileMachineOnSeatThreeChangesNothingTheOthersShow) {
  NettableRun honest, hostile;
  playBesideNettable({"127.0.0.183", "127.0.0.184", "127.0.0.185"}, false, honest);
  if (HasFatalFailure()) return;
  playBesideNettable({"127.0.0.186", "127.0.0.187", "127.0.0.188"}, true, hostile);
  if (HasFatalFailure()) return;
  ASSERT_EQ(honest.listA.size(), 3u);
  EXPECT_EQ(honest.listB, honest.listA);
  EXPECT_EQ(hostile.listA, honest.listA);
  EXPECT_EQ(hostile.listB, hostile.listA);
  EXPECT_EQ(hostile.table, honest.table);
  EXPECT_EQ(hostile.chat, honest.chat);
}
