// Network play through the real windows: three copies of the program, each on its own X
// display, loopback address and data folder with a fixed seed, play Skat with each other over
// the loopback network. They are driven only by clicks and typing at the places the test report
// (SKAT_TEST_REPORT) gives: A opens a table from "Netzwerkspiel", B and C find it by the LAN
// search and join, chat, get ready, start, cancel and start again and play a game by clicks to
// the game list, which must read the same on every machine; and a table whose host dies mid-game.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "shell/network_dialogs.h"
#include "shell/shell_globals.h"
#include "tests/shell/window_report.h"

namespace {
using program_copy::readAll;
using program_copy::waitFor;
using window_report::Point;

constexpr const char* kPort = "48530";  // shared with no other test but test_shell_net's lock
constexpr int kGameTypeChoice = 55;
constexpr int kCardKinds[] = {54, 58};
constexpr int kBidKinds[] = {48, 49};

// The network dialogs' blocks of the report: per dialog its shown elements (centre and text)
// and its lists' rows, and the transport's protocol lines.
struct NetView {
  struct Element {
    Point at;
    std::string text;
  };
  std::map<int, bool> open;
  std::map<int, std::map<int, Element>> elements;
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
        rows[dialog].clear();
      } else if (word == "ELEMENT") {
        int e = 0;
        Element el;
        in >> e >> el.at.x >> el.at.y;
        std::getline(in, el.text);
        if (!el.text.empty()) el.text.erase(0, 1);
        elements[dialog][e] = el;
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
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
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
  // Starts the program with its own name in the waiting room's state file.
  bool launch() {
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
                              {"SKAT_NET_BROADCAST", "127.255.255.255"}});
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
  void click(Point p) const {
    use();
    xdotool("mousemove --window " + window_ + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    xdotool("mousemove_relative -- 1 0");
    ::usleep(120000);
    xdotool("mousedown 1");
    ::usleep(100000);
    xdotool("mouseup 1");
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
  // Replaces the text of the edit field at p by text, typed.
  void type(Point p, const std::string& text) const {
    click(p);
    ::usleep(200000);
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
  std::string tail() const {
    const std::string t = text();
    return "\n" + name + "'s report ends:\n" + t.substr(t.size() > 2500 ? t.size() - 2500 : 0);
  }
  std::string errors() const { return readAll(program_.root / "app/errors.txt"); }
  std::string proto3() const { return readAll(program_.root / "app/proto3.txt"); }
  int close() { return program_.close(); }
  // Ends the program at once, as a crash or a pulled plug would.
  void kill() { ::kill(program_.pid, SIGKILL); }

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
  int lastDecisions = -1, lastHands = -1, tried = 0, cardClicks = 0;
  std::string alert;
  bool atList = false;
};

// One step of a machine's play by clicks; true once it shows the game list.
bool playStep(Player& p) {
  const window_report::Report r = p.m->game();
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
  const bool cardKind = std::find(std::begin(kCardKinds), std::end(kCardKinds), r.decisionKind) != std::end(kCardKinds);
  if (!r.options.empty() && r.decisions != p.lastDecisions && !cardKind) {
    p.lastDecisions = r.decisions;
    ::usleep(150000);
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

bool anyLine(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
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
  // A, B and C start; A opens a table from "Netzwerkspiel" with "1 Spiel", B and C find it by
  // the LAN search and join it.
  static void seatTable(Machine& a, Machine& b, Machine& c) {
    for (Machine* m : {&a, &b, &c}) ASSERT_TRUE(m->launch()) << m->name << " did not start" << m->tail();

    // A opens the table.
    ASSERT_TRUE(a.pressTo(dlgMainMenu, elMainMenuNewGame, dlgNewGame)) << a.tail();
    ASSERT_TRUE(a.pressTo(dlgNewGame, elNewGameNetwork, dlgNetworkChoice)) << a.tail();
    ASSERT_TRUE(a.pressTo(dlgNetworkChoice, elNetChoiceCreate, dlgNetworkCreate)) << a.tail();
    ASSERT_TRUE(a.pressTo(dlgNetworkCreate, elCreateOk, dlgNetwork)) << a.tail();
    ASSERT_TRUE(waitFor([&] { return a.net().text(dlgNetwork, elSeatName[1]).find("Host: Anna") != std::string::npos; }, 30))
        << a.tail();

    // B and C search the network one after the other (their answers share a port), each sees the
    // one table with its description and joins it.
    for (Machine* m : {&b, &c}) {
      ASSERT_TRUE(m->pressTo(dlgMainMenu, elMainMenuNewGame, dlgNewGame)) << m->tail();
      ASSERT_TRUE(m->pressTo(dlgNewGame, elNewGameNetwork, dlgNetworkChoice)) << m->tail();
      ASSERT_TRUE(m->pressTo(dlgNetworkChoice, elNetChoiceJoin, dlgNetworkJoin)) << m->tail();
      ASSERT_TRUE(m->pressTo(dlgNetworkJoin, elJoinConnect, dlgNetworkGames)) << m->tail();
      std::vector<std::string> tables;
      ASSERT_TRUE(waitFor([&] { return !(tables = m->net().list(dlgNetworkGames, elGameLB)).empty(); }, 30)) << m->tail();
      ASSERT_EQ(tables.size(), 1u) << m->name;
      EXPECT_NE(tables[0].find("Spieler"), std::string::npos) << tables[0];
      ASSERT_TRUE(m->pressTo(dlgNetworkGames, elNetworkGamesJoin, dlgNetwork)) << m->tail();
    }

    // A sets "1 Spiel" with the selector's left arrow, one step at a time.
    const int32_t games = elRuleSelector[3];
    const int32_t left = elementOf(dlgNetwork, games).children[1];
    for (int step = 0; step < 8 && a.net().text(dlgNetwork, games) != "1 Spiel"; step++) {
      const std::string before = a.net().text(dlgNetwork, games);
      ASSERT_TRUE(a.clickShown(dlgNetwork, left)) << a.tail();
      waitFor([&] { return a.net().text(dlgNetwork, games) != before; }, 10);
    }
    ASSERT_EQ(a.net().text(dlgNetwork, games), "1 Spiel") << a.tail();
  }
  // Everyone ticks "Bereit zum Start"; A's seat rows show every seat ready and "Start" shows.
  static void getReady(Machine& a, Machine& b, Machine& c) {
    for (Machine* m : {&a, &b, &c}) ASSERT_TRUE(m->clickShown(dlgNetwork, elNetReady)) << m->tail();
    const auto allReady = [&] {
      const NetView v = a.net();
      for (int i = 1; i <= 3; i++)
        if (v.text(dlgNetwork, elSeatName[i]).find('\x11') == std::string::npos) return false;
      return v.shows(dlgNetwork, elNetStart);
    };
    ASSERT_TRUE(waitFor(allReady, 30)) << a.tail();
  }
};

TEST_F(NetworkWindowGL, ThreeMachinesFindTheTableChatStartAndPlayAGameAlike) {
  Machine a("Anna", "127.0.0.171"), b("Bert", "127.0.0.172"), c("Cora", "127.0.0.173");
  seatTable(a, b, c);
  if (HasFatalFailure()) return;

  // Every waiting room shows the same seats and rules.
  const auto seatsAndRules = [](const Machine& m) {
    const NetView v = m.net();
    std::string s;
    for (int i = 1; i <= 3; i++) s += v.text(dlgNetwork, elSeatName[i]) + ";";
    for (int i = 1; i <= 8; i++) s += v.text(dlgNetwork, elRuleLabel[i]) + "=" + v.text(dlgNetwork, elRuleSelector[i]) + ";";
    return s;
  };
  ASSERT_TRUE(waitFor(
      [&] {
        const std::string s = seatsAndRules(a);
        return s.find("Cora") != std::string::npos && s.find("1 Spiel") != std::string::npos &&
               seatsAndRules(b) == s && seatsAndRules(c) == s;
      },
      30))
      << seatsAndRules(a) << "\n" << seatsAndRules(b) << "\n" << seatsAndRules(c);

  // A line typed on B and sent with Enter, one on C sent with "Senden": both in every chat list.
  const auto chatHas = [](const Machine& m, const std::string& line) {
    return anyLine(m.net().list(dlgNetwork, elNetChatList), line);
  };
  b.type(b.net().elements[dlgNetwork][elNetworkChatEdit].at, "Servus");
  b.key("Return");
  c.type(c.net().elements[dlgNetwork][elNetworkChatEdit].at, "Hallo");
  ASSERT_TRUE(c.clickShown(dlgNetwork, elNetSend));
  for (Machine* m : {&a, &b, &c})
    EXPECT_TRUE(waitFor([&] { return chatHas(*m, "Bert: Servus") && chatHas(*m, "Cora: Hallo"); }, 30)) << m->tail();

  // Everyone ready: A's "Start" shows; a countdown cancelled by "Abbruch" stops everywhere.
  getReady(a, b, c);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(b.net().shows(dlgNetwork, elNetStart));
  const std::string countdown = lookupText("f_gamestarts");
  const auto counting = [&](const Machine& m) {
    return m.net().text(dlgNetwork, elNetStatus).find(countdown) != std::string::npos;
  };
  ASSERT_TRUE(a.clickShown(dlgNetwork, elNetStart));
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
    c.type(c.net().elements[dlgChatPanel][elChatEdit].at, "Gut Blatt");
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
  }
}

// The host's program is killed during the game: C or B takes over as host, A's seat is played by
// the computer, and B and C end the game with equal game lists and no checksum error.
TEST_F(NetworkWindowGL, TheHostKilledInAGameTheOthersPlayItToEqualLists) {
  Machine a("Anna", "127.0.0.174"), b("Bert", "127.0.0.175"), c("Cora", "127.0.0.176");
  seatTable(a, b, c);
  if (HasFatalFailure()) return;
  getReady(a, b, c);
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
      400);
  ASSERT_TRUE(killed) << a.tail();
  for (size_t i = 1; i < players.size(); i++) {
    EXPECT_EQ(players[i].alert, "") << players[i].m->name;
    EXPECT_TRUE(players[i].atList) << players[i].m->tail();
  }
  ASSERT_TRUE(ended);
  const auto list = gameListByName(b.text());
  ASSERT_EQ(list.size(), 3u) << b.tail();
  EXPECT_EQ(gameListByName(c.text()), list) << c.tail();
  for (Machine* m : {&b, &c}) {
    const NetView v = m->net();
    EXPECT_FALSE(anyLine(v.protocol, "CHECKSUM-ERROR")) << m->name;
    EXPECT_EQ(networkStandIns(m->proto3()), "") << m->name;
    EXPECT_EQ(m->errors(), "") << m->name;
  }
}
