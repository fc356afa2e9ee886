// nettable: one machine of a network table on the command line, for trying the transport
// by hand and for the process tests.
//   nettable host   --addr A --port P [--name N] [--seats N] [--count N]
//   nettable join   --addr A --port P --host H [--name N] [--count N]
//   nettable search --addr A --udp P --answer Q [--bcast B] [--tag T] [--wait-ms MS]
//   nettable probe  --addr A --port P --host H
//   nettable relay  --addr A --port P [--entries a,b,c] [--pieces N] [--no-end] [--bad-magic] [--tag T]
//   nettable host|join --game skat|canasta [--machines N] [--options DIGITS] [--seed S]
//     plays the game with the core (seat 1 by the computer) and prints "digest <game> <hex>"
//     and "values ..." after each game, "list done" at the end.
//     Through a relay the leading client stands for the host.
//     --kill-at-record N: the host kills itself (SIGKILL) on the Nth move it reads, before
//     relaying it; --kill-at-step D.N: once it has played move N of deal D;
//     --kill-in-barrier D: on entering the deal barrier before deal D; --kill-at-stock D.S:
//     in that barrier, once the stock went to seat S alone; --kill-at-sync D.N: once the
//     stock went to every seat and the host's last sync record of the barrier to N of them.
//     A joining machine given these dies by them once it hosts in a host change, so a
//     second host can be lost in one barrier; --kill-at-takeover: it dies as it becomes the
//     host, before anyone came back to it.
//     --stop-in-barrier D: the host stops itself (SIGSTOP) in that barrier on a client's
//     sync record, holding the others in theirs.
//     --hostile N: a joining machine also sends a random hostile record every N frames.
//     --ready: a joining machine says it is ready to start, as a waiting room's tick does.
//     --fps N: frame steps at N a second (at most 500) instead of the display's 60, so a list
//     plays in a fraction of its time on screen; the moments above are counts and stay put.
//     --shuffle-slots SEAT: this machine keeps that network seat's card slots in an order
//     of its own, shuffled after every deal and draw ("slots shuffled").
// Common: --exit-after S (always ends by itself, also from within a wait), --silence-ms MS, --refresh-ms MS, --pace-ms MS,
// --relay-mode.
// Commands on stdin: "chat <text>", "move <n>", "start", "kick <seat>", "/1", "quit".
// It prints events, errors, protocol lines and the numbers of the count game, one per line.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "core/core_hooks.h"
#include "engine/frame_pacing.h"
#include "net/net_discovery.h"
#include "net/net_transport.h"
#include "platform/tick.h"
#include "shell/network_dialogs.h"
#include "shell/shell_hooks.h"
#include "tools/nettable/fake_relay.h"
#include "tools/nettable/nettable_count.h"
#include "tools/nettable/nettable_game.h"
#include "tools/nettable/nettable_hostile.h"
#include "tools/nettable/nettable_shuffle.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::string command;
  std::map<std::string, std::string> values;
  std::string get(const std::string& k, const std::string& fallback = "") const {
    auto it = values.find(k);
    return it == values.end() ? fallback : it->second;
  }
  int num(const std::string& k, int fallback) const { return std::stoi(get(k, std::to_string(fallback))); }
  bool has(const std::string& k) const { return values.count(k) != 0; }
};

Options parse(int argc, char** argv) {
  Options o;
  if (argc > 1) o.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string k = argv[i];
    if (k.rfind("--", 0) != 0) continue;
    k = k.substr(2);
    if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) o.values[k] = argv[++i];
    else o.values[k] = "1";
  }
  return o;
}

void say(const std::string& line) {
  std::cout << line << std::endl;
}

// One line from stdin when one is ready; false when none.
bool readCommand(std::string& line) {
  static std::string pending;
  pollfd p{0, POLLIN, 0};
  while (poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP))) {
    char c;
    if (read(0, &c, 1) != 1) break;
    if (c == '\n') {
      line = pending;
      pending.clear();
      return true;
    }
    pending += c;
  }
  return false;
}

NetSettings settingsOf(const Options& o) {
  NetSettings s;
  s.localAddress = o.get("addr", "127.0.0.1");
  s.tcpPort = static_cast<uint16_t>(o.num("port", 1234));
  s.udpPort = static_cast<uint16_t>(o.num("udp", s.tcpPort));
  s.udpAnswerPort = static_cast<uint16_t>(o.num("answer", s.udpPort + 1));
  if (o.has("bcast")) s.broadcastTargets = {o.get("bcast")};
  if (o.has("silence-ms")) s.clientSilenceMs = static_cast<uint32_t>(o.num("silence-ms", 30000));
  if (o.has("refresh-ms")) s.refreshAfterMs = static_cast<uint32_t>(o.num("refresh-ms", 5000));
  return s;
}

void printHooks(TNetz& t, const Options& o) {
  t.ownName = o.get("name", o.command == "host" ? "Gastgeber" : "Gast");
  t.hooks.event = [](int code, const std::string& text) { say("event " + std::to_string(code) + (text.empty() ? "" : " " + text)); };
  t.hooks.showNetError = [](int code) { say("error " + std::to_string(code)); };
  t.hooks.protocol = [](const std::string& line) { say("proto " + line); };
  t.hooks.addChatLine = [](const std::string& line) { say("chat " + line); };
  t.hooks.showNotice = [](const std::string& text, const std::string&) { say("notice " + text); };
  t.hooks.gameTag = [tag = o.get("tag", "skata")] { return tag; };
  t.hooks.buildRulesString = [&t] { return "13311111" + buildSeatDigits(t) + "nettable"; };
  t.hooks.applyRulesString = [&t](const std::string& rules, int) { applySeatDigits(t, rules); };
  t.hooks.applyReceivedSync = [](const TNetMessage&) {};
  t.hooks.setFpsSuffix = [](const std::string&) {};
  t.hooks.resetSeatSyncFlags = [] {};
  t.hooks.drawWaitingRoom = [] { say("waiting room"); };
  t.hooks.showStartCountdown = [](int32_t) {};
  t.hooks.isRelayMode = [relay = o.has("relay-mode")] { return relay; };
  t.discovery->formatRulesDescription = [](const std::string& rules) { return rules.substr(32) + " (" + rules.substr(0, 8) + ")"; };
  t.discovery->pumpOnce = [] {
    netPoll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
}

void handleCommand(TNetz& t, CountGame& game, const std::string& line) {
  std::istringstream in(line);
  std::string word, rest;
  in >> word;
  std::getline(in, rest);
  if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  if (word == "chat") t.sendChat(rest);
  else if (word == "/1") t.sendChat("/1");
  else if (word == "move") t.sendMove(0, std::stoi(rest), 0);
  else if (word == "start") game.start();
  else if (word == "kick") t.sendKick(std::stoi(rest));
}

// Runs a table machine until quit, the count's end or the time limit.
// Hosts with seats beyond `closedFrom` closed, or joins; says "ready" or why not.
bool openTable(TNetz& t, const Options& o, int closedFrom) {
  if (o.command == "host") {
    t.openAllSeats();
    for (int s = closedFrom; s <= 8; ++s) t.seats[s].state = 5;
    if (!t.createHost(1, false)) {
      say("error listen");
      return false;
    }
  } else if (!t.connectAsClient(t.settings.tcpPort, o.get("host", "127.0.0.1"), false)) {
    say("error connect");
    return false;
  }
  say("ready");
  return true;
}

int runTable(const Options& o) {
  TNetz t(settingsOf(o));
  printHooks(t, o);
  CountGame game(t, o.num("count", 0), static_cast<uint32_t>(o.num("pace-ms", 100)));
  // A seat granted: its name and address go to the table, as the waiting room sends them.
  bool granted = false;
  t.hooks.event = [&granted](int code, const std::string& text) {
    say("event " + std::to_string(code) + (text.empty() ? "" : " " + text));
    granted = granted || code == 1;
  };
  if (!openTable(t, o, o.num("seats", 8) + 1)) return 1;
  const auto end = Clock::now() + std::chrono::seconds(o.num("exit-after", 60));
  auto lastTick = Clock::now();
  bool hadTable = false;
  while (Clock::now() < end) {
    netPoll();
    std::string line;
    if (readCommand(line)) {
      if (line == "quit") break;
      handleCommand(t, game, line);
    }
    if (Clock::now() - lastTick >= std::chrono::milliseconds(15)) {
      lastTick = Clock::now();
      if (t.isHost || t.isClient) t.tick();
    }
    if (granted) t.sendPlayerInfo(false, 0);
    granted = false;
    game.step();
    hadTable = hadTable || t.isHost || t.isClient;
    if (game.finished()) {
      say("count done");
      break;
    }
    if (hadTable && !t.isHost && !t.isClient && t.getReconnectKind() == 0 && !t.isReconnecting()) {
      say("left the table");
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Let the last records leave.
  const auto drain = Clock::now() + std::chrono::milliseconds(300);
  while (Clock::now() < drain) {
    netPoll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}

// This machine leads the table: the host, or through a relay the leading client.
bool leadsTable() {
  const TNetz& t = netTransport;
  return t.isHost || (t.isClient && t.isRelayMode() && isGameMaster(t));
}

// The moments a host may die at, for the tests of a host change; 0 never.
struct KillPlan {
  int32_t atRecord = 0;
  int32_t stepDeal = 0, stepMove = 0;
  int32_t inBarrier = 0;
  int32_t stockBarrier = 0, stockSeat = 0;
  int32_t syncBarrier = 0, syncSeats = 0;
  int32_t stopInBarrier = 0;
  bool atTakeover = false;
  int32_t recordsRead = 0, barriers = 0, syncsSent = 0;
};

// "D.N" as two numbers.
void dottedPair(const std::string& text, int32_t& a, int32_t& b) {
  const size_t dot = text.find('.');
  a = std::stoi(text.substr(0, dot));
  b = dot == std::string::npos ? 0 : std::stoi(text.substr(dot + 1));
}

KillPlan killPlanOf(const Options& o) {
  KillPlan k;
  k.atRecord = o.num("kill-at-record", 0);
  k.inBarrier = o.num("kill-in-barrier", 0);
  k.stopInBarrier = o.num("stop-in-barrier", 0);
  k.atTakeover = o.has("kill-at-takeover");
  dottedPair(o.get("kill-at-stock", "0.0"), k.stockBarrier, k.stockSeat);
  dottedPair(o.get("kill-at-sync", "0.0"), k.syncBarrier, k.syncSeats);
  dottedPair(o.get("kill-at-step", "0.0"), k.stepDeal, k.stepMove);
  return k;
}

// Lets what the host wrote so far reach its clients first (at most two seconds).
void flushHostLinks() {
  const auto end = Clock::now() + std::chrono::seconds(2);
  auto queued = [] {
    size_t n = 0;
    for (auto& l : netTransport.hostLinks()) n += l->conn->isOpen() ? l->conn->queuedBytes() : 0;
    return n;
  };
  while (queued() > 0 && Clock::now() < end) {
    netPoll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void dieNow(const std::string& why) {
  static bool dying = false;  // flushing reads too, and the protocol comes back here
  if (dying) return;
  dying = true;
  flushHostLinks();
  say("killed " + why);
  raise(SIGKILL);
}

// The stock of the barrier to seat S alone: the record the host is about to send everyone.
void sendStockToOneSeat(int32_t seat) {
  TNetz& t = netTransport;
  if (!t.seats.inRange(seat) || !t.seats[seat].socket || t.dealLog.empty()) return;
  sendMessageRecord(t.dealLog.back(), *t.seats[seat].socket->conn);
}

// Watches the host's protocol: a move read from a client, the barrier entered, its stock
// and its last sync record going out.
void watchForKill(KillPlan& k, const std::string& line) {
  // Barriers count on every machine: a substitute becomes the host within one.
  if (line.rfind(">in - TRANSFER", 0) == 0) ++k.barriers;
  if (!leadsTable()) return;
  if (k.atTakeover && line.rfind("create ERSATZHOST erfolgreich", 0) == 0) dieNow("at the takeover");
  if (k.atRecord > 0 && line.rfind("h_c_read CGINPUT", 0) == 0 && ++k.recordsRead == k.atRecord) dieNow("at record");
  if (line.rfind(">in - TRANSFER", 0) == 0 && k.barriers == k.inBarrier) dieNow("in barrier");
  if (k.stockBarrier > 0 && k.barriers == k.stockBarrier && line.rfind("send_msg _STAPEL", 0) == 0) {
    sendStockToOneSeat(k.stockSeat);
    dieNow("with the stock at seat " + std::to_string(k.stockSeat) + " alone");
  }
  // Each line comes before its write: the Nth + 1 comes once N seats have the record.
  if (k.syncBarrier > 0 && k.barriers == k.syncBarrier &&
      line.rfind("send_msg _STATE(" + std::to_string(netTransport.ownSeat) + "): 1 alls:TRUE", 0) == 0 &&
      k.syncsSent++ == k.syncSeats)
    dieNow("with the stock at every seat and the last sync at " + std::to_string(k.syncSeats));
  // Stopped once a machine's sync record of that barrier came in: it is waiting there too.
  if (k.stopInBarrier > 0 && k.barriers == k.stopInBarrier && line.rfind("h_c_read _STATE", 0) == 0) {
    say("stopped in barrier");
    raise(SIGSTOP);
  }
}

void checkStepKill(const KillPlan& k) {
  const TNetz& t = netTransport;
  if (k.stepDeal > 0 && leadsTable() && t.dealNumber == k.stepDeal && t.movesApplied >= k.stepMove) dieNow("at step");
}

// A machine of a table that plays a real game on the program's transport.
int runGameTable(const Options& o) {
  TNetz& t = netTransport;
  t.settings = settingsOf(o);
  t.ownName = o.get("name", o.command == "host" ? "Gastgeber" : "Gast");
  t.hooks.showNetError = [](int code) { say("error " + std::to_string(code)); };
  static KillPlan kill;
  kill = killPlanOf(o);
  t.hooks.protocol = [](const std::string& line) {
    say("proto " + line);
    watchForKill(kill, line);
  };
  t.hooks.addChatLine = [](const std::string& line) { say("chat " + line); };
  t.hooks.showNotice = [](const std::string& text, const std::string&) { say("notice " + text); };
  t.hooks.setFpsSuffix = [](const std::string&) {};
  t.hooks.drawWaitingRoom = [] {};
  t.hooks.showStartCountdown = [](int32_t) {};
  TableGameSettings g;
  g.game = o.get("game", "skat");
  g.machines = o.num("machines", 1);
  g.options = o.get("options", "");
  g.seed = static_cast<uint64_t>(std::stoull(o.get("seed", "1")));
  const auto end = Clock::now() + std::chrono::seconds(o.num("exit-after", 120));
  g.endAt = end;
  setUpTableGame(g, say);
  if (o.has("fps")) setFramePacingRate(o.num("fps", 60), false);
  setUpSlotShuffle(o.num("shuffle-slots", 0), g.seed);
  t.hooks.isRelayMode = [relay = o.has("relay-mode")] { return relay; };
  if (!openTable(t, o, 9)) return 1;
  bool informed = false;
  const int32_t hostileEvery = o.num("hostile", 0);
  uint32_t hostileRandom = uint32_t(g.seed), frame = 0;
  while (Clock::now() < end) {
    std::string line;
    if (readCommand(line) && line == "quit") break;
    if (!informed && t.ownSeat != 0 && t.isClient) {
      t.ownReady = o.has("ready");
      t.sendPlayerInfo(false, 0);
      informed = true;
    }
    if (tableGameReady()) startTableGame();
    tableGameFrame();
    if (shuffleSlotsAfterDeal()) say("slots shuffled");
    checkStepKill(kill);
    if (hostileEvery > 0 && ++frame % uint32_t(hostileEvery) == 0) injectHostileRecord(t, hostileRandom);
    if (tableGameOver()) {
      say(t.gameEnded ? "game ended" : "list done");
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Let the last records leave and the others finish their barrier.
  const auto drain = Clock::now() + std::chrono::milliseconds(o.num("linger-ms", 1500));
  while (Clock::now() < drain) {
    netPoll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}

int runSearch(const Options& o) {
  TNetz t(settingsOf(o));
  printHooks(t, o);
  t.discovery->pumpFrames = [] {
    for (int i = 0; i < 5; ++i) {
      netPoll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  std::vector<std::string> descriptions, addresses;
  t.discovery->searchLanTables(descriptions, addresses, o.get("host"), static_cast<uint32_t>(o.num("wait-ms", 3000)));
  for (size_t i = 0; i < descriptions.size(); ++i) say("table " + addresses[i] + " " + descriptions[i]);
  say("found " + std::to_string(descriptions.size()));
  return 0;
}

int runProbe(const Options& o) {
  TNetz t(settingsOf(o));
  printHooks(t, o);
  tSimpleConnector c(*t.discovery, t.settings.localAddress);
  std::string description;
  c.probe(o.get("host", "127.0.0.1"), t.settings.tcpPort, description, static_cast<uint32_t>(o.num("wait-ms", 3000)));
  say(description.empty() ? "no table" : "table " + description);
  return 0;
}

int runRelay(const Options& o) {
  const std::string addr = o.get("addr", "127.0.0.1");
  const uint16_t port = static_cast<uint16_t>(o.num("port", 1234));
  FakeRelayReply reply;
  std::string list = o.get("entries", "first,second,third"), entry;
  std::istringstream in(list);
  while (std::getline(in, entry, ',')) reply.entries.push_back(entry);
  reply.pieceSize = static_cast<size_t>(o.num("pieces", 0));
  reply.withEnd = !o.has("no-end");
  reply.badMagic = o.has("bad-magic");
  FakeRelay relay(addr, static_cast<uint16_t>(port + 1), reply);
  FakeRelayHub hub(addr, port, o.get("tag", "skata"));
  if (!relay.listening() || !hub.listening()) {
    say("error listen");
    return 1;
  }
  hub.transport().hooks.protocol = [](const std::string& line) { say("proto " + line); };
  say("ready");
  const auto end = Clock::now() + std::chrono::seconds(o.num("exit-after", 60));
  size_t requests = 0;
  while (Clock::now() < end) {
    netPoll();
    relay.pump();
    hub.pump();
    for (; requests < relay.requests.size(); ++requests) say("request " + describeMessage(relay.requests[requests]));
    std::string line;
    if (readCommand(line)) {
      if (line == "quit") break;
      if (line == "start") hub.transport().sendGameStart(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  installShellHooks();
  installCoreHooks();
  const Options o = parse(argc, argv);
  useRealTick();
  installNetworkDialogCalls();
  if ((o.command == "host" || o.command == "join") && o.has("game")) return runGameTable(o);
  if (o.command == "host" || o.command == "join") return runTable(o);
  if (o.command == "search") return runSearch(o);
  if (o.command == "probe") return runProbe(o);
  if (o.command == "relay") return runRelay(o);
  std::cerr << "nettable host|join|search|probe|relay [options]\n";
  return 2;
}
