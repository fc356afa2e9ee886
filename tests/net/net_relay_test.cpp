// Lobby requests through a relay host, against our fake relay on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "engine/env_param.h"
#include "net/net_relay.h"
#include "net/net_shell_hooks.h"
#include "tests/net/net_machine.h"
#include "tools/nettable/fake_relay.h"

namespace {

// Polls the relay (and the sockets) on this thread until done() or the time is up. The time
// outlasts a request's own time-out (7,050 ms): on a loaded machine a request still under way
// must not lose its server first.
template <class F>
bool serveUntil(FakeRelay& relay, F done, int ms = 20000) {
  return pumpUntil([&] {
    relay.pump();
    return done();
  }, ms);
}

// One request on a worker thread while this thread serves; the request slot's outcome.
void requestWhileServing(FakeRelay& relay, TPseudoNMHttp& http, const std::string& url) {
  std::thread worker([&] { http.get(url, "Bert", "skata"); });
  serveUntil(relay, [&] { return http.finished(); });
  worker.join();
}

}  // namespace

TEST(NetRelay, ParseLobbyUrl) {
  struct Case {
    const char* url;
    bool hostOnly;
    bool ok;
    uint8_t command;
    const char* text;
    int8_t local;
  } cases[] = {
      {"relay.example?ACTION=get_gamelist&PARAM1=7&LOCAL=1", false, true, 3, "7", 1},
      {"relay.example?ACTION=get_gamelist&PARAM1=7&LOCAL=1", true, true, 3, "relay.example", 1},
      {"h?action=GET_STATE2&local=12", false, true, 12, "", 0},
      {"h?action=ADDSERVER&local=a", false, true, 11, "", 0},
      {"h?action=JUMP&param1=x", false, true, 0, "x", 0},
      {"h?Action=reboot", false, true, 9, "", 0},
      {"h", false, true, 0, "", 0},
      {"h?a=1&b=2&c=3&d=4&e=5&f=6", false, true, 0, "", 0},
      {"h?a=1&b=2&c=3&d=4&e=5&f=6&g=7", false, false, 0, "", 0},
  };
  for (const Case& c : cases) {
    TNetMessage r;
    EXPECT_EQ(parseLobbyUrl(c.url, c.hostOnly, r), c.ok) << c.url;
    if (!c.ok) continue;
    EXPECT_EQ(r.subKind, c.command) << c.url;
    EXPECT_EQ(r.text.str(), c.text) << c.url;
    EXPECT_EQ(r.seatBytes[3], c.local) << c.url;
    EXPECT_EQ(r.magic, kMagic);
    EXPECT_EQ(r.routing, routeInitial);
  }
}

TEST(NetRelay, TakeToken) {
  struct Case {
    const char* source;
    const char* token;
    const char* rest;
  } cases[] = {{"a=b", "a", "b"}, {"=b", "", "b"}, {"ab", "ab", ""}, {"a=", "a", ""}, {"a=b=c", "a", "b=c"}};
  for (const Case& c : cases) {
    std::string source = c.source, token;
    takeToken('=', source, token);
    EXPECT_EQ(token, c.token) << c.source;
    EXPECT_EQ(source, c.rest) << c.source;
  }
}

TEST(NetRelay, AnswersWholeInPiecesAndBroken) {
  struct Case {
    const char* what;
    uint16_t port;
    size_t pieces;
    bool withEnd;
    bool badMagic;
    std::vector<std::string> entries;
    const char* reply;
    bool done, failed;
  } cases[] = {
      {"three entries and END 1", 42651, 0, true, false, {"first", "second", "third"}, "1|first#second#third", true, false},
      {"in 100-byte pieces", 42652, 100, true, false, {"first", "second", "third"}, "1|first#second#third", true, false},
      {"a long entry continues in the sender field", 42653, 0, true, false, {std::string(184, 'x') + "tail"},
       "", true, false},
      {"no entries", 42654, 0, true, false, {}, "1|", true, false},
      {"no END: the time-out", 42655, 0, false, false, {"first"}, "", false, false},
      {"a bad magic value", 42656, 0, true, true, {"first"}, "", false, true},
  };
  for (const Case& c : cases) {
    FakeRelayReply reply{c.entries, 1, c.withEnd, c.badMagic, c.pieces};
    FakeRelay relay("127.0.0.1", c.port, reply);
    ASSERT_TRUE(relay.listening()) << c.what;
    TPseudoNMHttp http;
    http.port = c.port;
    // Only the case without END waits for the time-out: a busy machine may take longer than a
    // short one to answer the others.
    if (!c.withEnd) http.timeoutMs = 400;  // 7,050 in the program
    http.bindAddress = "127.0.0.2";
    requestWhileServing(relay, http, "127.0.0.1?ACTION=get_gamelist&PARAM1=7&LOCAL=1");
    ASSERT_TRUE(http.finished()) << c.what;
    EXPECT_EQ(http.done(), c.done) << c.what;
    EXPECT_EQ(http.failed(), c.failed) << c.what;
    if (c.port == 42653) EXPECT_EQ(http.reply(), "1|" + std::string(184, 'x') + "tail") << c.what;
    else EXPECT_EQ(http.reply(), c.reply) << c.what;
    ASSERT_EQ(relay.requests.size(), 1u) << c.what;
    const TNetMessage& r = relay.requests[0];
    EXPECT_EQ(r.kind, RELAYREQUEST);
    EXPECT_EQ(r.subKind, 3);
    EXPECT_EQ(r.text.str(), "skata7");
    EXPECT_EQ(r.sender.str(), "Bert");
    EXPECT_EQ(r.seatBytes[3], 1);
  }
  EXPECT_EQ(TPseudoNMHttp().timeoutMs, 7050u);
}

TEST(NetRelay, ARefusedConnectionFails) {
  TPseudoNMHttp http;
  http.port = 42657;  // nobody listens
  http.get("127.0.0.1?ACTION=get_iP", "Bert", "skata");
  ASSERT_TRUE(http.finished());
  EXPECT_FALSE(http.done());
  EXPECT_TRUE(http.failed());
  http.get("h?a=1&b=2&c=3&d=4&e=5&f=6&g=7", "Bert", "skata");
  EXPECT_TRUE(http.failed()) << "more than six pairs";
}

TEST(NetRelay, ThreeExchangesOnThreeThreadsWhileTheMainThreadPolls) {
  FakeRelay relay("127.0.0.1", 42658, FakeRelayReply{{"first", "second", "third"}, 2, true, false, 100});
  ASSERT_TRUE(relay.listening());
  TPseudoNMHttp slots[3];
  std::vector<std::thread> workers;
  for (int i = 0; i < 3; ++i) {
    slots[i].port = 42658;
    slots[i].bindAddress = "127.0.0." + std::to_string(2 + i);
    workers.emplace_back([&, i] { slots[i].get("127.0.0.1?ACTION=get_roomlist&PARAM1=" + std::to_string(i), "Bert", "skata"); });
  }
  // The main thread reads the outcome only after each slot published it.
  EXPECT_TRUE(serveUntil(relay, [&] { return slots[0].finished() && slots[1].finished() && slots[2].finished(); }));
  for (auto& w : workers) w.join();
  for (auto& s : slots) {
    EXPECT_TRUE(s.done());
    EXPECT_EQ(s.reply(), "2|first#second#third");
  }
  EXPECT_EQ(relay.requests.size(), 3u);
}

TEST(NetRelay, TwoMachinesThroughTheHubLowestSeatLeadsAndTheHubsEndEndsTheTable) {
  const uint16_t port = 42659;
  std::vector<std::string> hubLines;  // outlives the hub
  auto hub = std::make_unique<FakeRelayHub>("127.0.0.1", port);
  ASSERT_TRUE(hub->listening());
  hub->transport().hooks.protocol = [&](const std::string& line) { hubLines.push_back(line); };
  Machine a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Carl");
  for (Machine* m : {&a, &b}) {
    m->mirrorSeats();
    m->t->hooks.isRelayMode = [] { return true; };
  }
  a.join();
  b.join();
  EXPECT_EQ(a.t->ownSeat, 1) << "seats in connection order";
  EXPECT_EQ(b.t->ownSeat, 2);
  ASSERT_TRUE(pumpUntil([&] { return b.t->seats[1].state == 1 && a.t->seats[2].state == 1; }));
  EXPECT_TRUE(isGameMaster(*a.t));
  EXPECT_FALSE(isGameMaster(*b.t));
  // Once seats are taken the hub asks every machine for its infos: the leader answers with
  // its rules, so the others hold the table's and not the hub's.
  std::string bRules;
  b.t->hooks.applyRulesString = [&](const std::string& rules, int) {
    bRules = rules;
    applySeatDigits(*b.t, rules);
  };
  ASSERT_TRUE(pumpUntil([&] {
    hub->pump();
    return bRules.ends_with("Tisch");
  }));
  // The leader sends what a host would: the hub passes it to the others, not back, and
  // refuses it from anyone else.
  auto read = [](Machine& m, const std::string& start) {
    return int(std::count_if(m.protocol.begin(), m.protocol.end(), [&](auto& l) { return l.rfind("c_read " + start, 0) == 0; }));
  };
  const int rulesAtB = read(b, "_SPIELINFO"), rulesAtA = read(a, "_SPIELINFO");
  // A machine that does not lead sends no start of its own; one sent anyway is refused.
  EXPECT_FALSE(b.t->sendGameStart(0));
  TNetMessage start;
  b.t->initNetMessage(start);
  start.kind = STATUSPUSH;
  start.subKind = _GAMESTART;
  start.routing = routeAll;
  b.t->send(start, nullptr);
  a.t->sendGameInfo();
  ASSERT_TRUE(pumpUntil([&] { return read(b, "_SPIELINFO") > rulesAtB; }));
  b.t->phase = 1;
  a.t->sendGameStart(0);
  ASSERT_TRUE(pumpUntil([&] { return b.t->phase == 2 && hub->transport().phase == 2; }));
  pumpFor(100);
  EXPECT_EQ(read(a, "_SPIELINFO"), rulesAtA);
  EXPECT_EQ(a.count(a.events, 4), 0) << "the leader's own start does not come back";
  EXPECT_EQ(b.count(b.events, 4), 1);
  EXPECT_TRUE(hub->transport().seats[2].state == 1);
  b.t->sendPile(11);
  a.t->sendPile(11);
  ASSERT_TRUE(pumpUntil([&] { return b.count(b.events, 11) == 1; }));
  pumpFor(100);
  EXPECT_EQ(a.count(a.events, 11), 0) << "a follower's stock goes nowhere";
  EXPECT_EQ(b.t->pileSeat, 1);
  a.t->sendKick(2);
  ASSERT_TRUE(pumpUntil([&] { return b.count(b.errors, 7) == 1; }));
  // B's start and B's stock reach the hub on B's own connection, in no fixed order with A's.
  const auto refusedAtHub = [&] {
    return std::count(hubLines.begin(), hubLines.end(), "Msg verworfen (nicht vom Leiter des Tisches)");
  };
  pumpUntil([&] { return refusedAtHub() >= 2; });
  EXPECT_EQ(refusedAtHub(), 2);
  // The leading client's moves reach the other through the hub.
  a.t->sendMove(0, 3, 0);
  ASSERT_TRUE(pumpUntil([&] {
    hub->pump();
    return b.t->hasInput();
  }));
  EXPECT_EQ(b.takeMoves(), std::vector<int32_t>{3});
  // The leader's move for a computer seat: in relay mode the seat is the sender's word.
  for (Machine* m : {&a, &b}) m->t->beginDeal(1);
  b.toAct = 3;
  a.t->sendMove(0, 4, 0, nullptr, a.t->nextOwnMove(3));
  ASSERT_TRUE(pumpUntil([&] {
    hub->pump();
    return b.t->hasInput();
  }));
  EXPECT_EQ(b.takeMoves(), std::vector<int32_t>{4});
  hub.reset();
  ASSERT_TRUE(pumpUntil([&] { return !a.t->isClient && !b.t->isClient; }));
  EXPECT_EQ(a.errors, std::vector<int>{1});
  EXPECT_EQ(b.errors, (std::vector<int>{7, 1}));
  for (Machine* m : {&a, &b}) {
    EXPECT_EQ(m->count(m->events, 7), 1);
    EXPECT_FALSE(m->t->isHost) << "no takeover in relay mode";
  }
}

// A relay table's REFRESH carries each machine's four speed settings, and the lobby's own
// REFRESH sets them: a negative entry leaves its setting, and on request the values derived
// from the first two are computed anew. A lobby of variant 3 or 7 hears none.
TEST(NetRelay, RefreshCarriesTheSpeedsAndTheLobbysRefreshSetsThem) {
  const uint16_t port = 42875;
  const TEnvParam savedEnv = envParam;
  const TNetShellHooks savedShell = netShellHooks;
  static int32_t pokerSpeed = 3;
  netShellHooks.pokerSpeedWhenOut = [] { return pokerSpeed; };
  netShellHooks.setPokerSpeedWhenOut = [](int32_t speed) { pokerSpeed = speed; };
  auto hub = std::make_unique<FakeRelayHub>("127.0.0.1", port);
  ASSERT_TRUE(hub->listening());
  Machine a("127.0.0.2", port, "Bert");
  a.mirrorSeats();
  a.t->hooks.isRelayMode = [] { return true; };
  bool speedsOn = true;
  a.t->hooks.relaySpeeds = [&] { return speedsOn; };
  a.join();
  envParam.gameSpeed = 2;
  envParam.displayTime = 5;
  envParam.dealMode = 1;
  ASSERT_TRUE(a.t->sendRefreshRequest());
  ASSERT_TRUE(pumpUntil([&] { return hub->speedsOf.count(1) != 0; }));
  EXPECT_EQ(hub->speedsOf[1], (std::array<int32_t, 4>{2, 5, 1, 3}));
  speedsOn = false;
  ASSERT_TRUE(a.t->sendRefreshRequest());
  ASSERT_TRUE(pumpUntil([&] { return hub->speedsOf[1][0] == 0; })) << "no speeds for a lobby of variant 3 or 7";
  speedsOn = true;
  envParam.gameSpeed = 30;
  EXPECT_FALSE(a.t->sendRefreshRequest()) << "a setting the record cannot carry: nothing is sent";
  envParam.gameSpeed = 2;

  hub->pushSpeeds({4, -1, 2, 1}, true);
  ASSERT_TRUE(pumpUntil([&] { return envParam.gameSpeed == 4; }));
  EXPECT_EQ(envParam.displayTime, 5) << "a negative entry leaves its setting";
  EXPECT_EQ(envParam.dealMode, 2);
  EXPECT_EQ(pokerSpeed, 1);
  EXPECT_EQ(envParam.animSpeed, 22);
  EXPECT_EQ(envParam.aiDelay, 140);
  EXPECT_EQ(envParam.bubbleTime, 400);
  speedsOn = false;
  hub->pushSpeeds({6, 6, 1, 2}, false);
  pumpFor(200);
  EXPECT_EQ(envParam.gameSpeed, 4) << "a lobby of variant 3 or 7 sets nothing";
  envParam = savedEnv;
  netShellHooks = savedShell;
}

// A relay client that fails in the waiting room goes back to the lobby: error 1 ("f_1s"), the
// other seats lost, the table lost (event 7).
TEST(NetRelay, AClientFailingInTheWaitingRoomLosesTheTable) {
  const uint16_t port = 42876;
  auto hub = std::make_unique<FakeRelayHub>("127.0.0.1", port);
  ASSERT_TRUE(hub->listening());
  Machine a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Carl");
  for (Machine* m : {&a, &b}) {
    m->mirrorSeats();
    m->t->hooks.isRelayMode = [] { return true; };
    m->join();
  }
  ASSERT_TRUE(pumpUntil([&] { return a.t->seats[2].state == 1; }));
  ASSERT_EQ(a.t->phase, 1);
  a.t->chatConnectionError();  // as the chat word "error" does
  EXPECT_EQ(a.errors, std::vector<int>{1});
  EXPECT_EQ(a.count(a.events, 7), 1);
  EXPECT_EQ(a.t->seats[2].state, 4) << "the other seat is lost";
  EXPECT_FALSE(a.t->isClient);
}
