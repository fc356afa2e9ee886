// Watchdogs and host migration over real loopback sockets, with the fake tick standing in
// for the Part's long silences.
#include <gtest/gtest.h>

#include "platform/tick.h"
#include "tests/net/net_machine.h"

namespace {

// Host on 127.0.0.1 and clients on .2 and .3 that mirror its seats, the game running.
struct Table {
  explicit Table(uint16_t port)
      : h(std::make_unique<Machine>("127.0.0.1", port, "Anna")), a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Carl") {
    useFakeTick(5000);
    for (Machine* m : {h.get(), &a, &b}) m->mirrorSeats();
    h->host();
    a.join();
    b.join();
    a.t->sendPlayerInfo(false, 0);
    b.t->sendPlayerInfo(false, 0);
    EXPECT_TRUE(pumpUntil([&] {
      return b.t->seats[2].address.str() == "127.0.0.2" && a.t->seats[2].substitute == 1 && b.t->seats[2].substitute == 1;
    }));
  }
  void startGame() {
    h->t->sendGameStart(0);
    ASSERT_TRUE(pumpUntil([&] { return a.t->phase == 2 && b.t->phase == 2; }));
  }
  std::unique_ptr<Machine> h;
  Machine a, b;
};

size_t countKind(NetConnection& c, uint8_t* buf, int32_t& fill, uint8_t kind) {
  size_t n = 0;
  TNetMessage r;
  while (c.available() > 0)
    if (readMessageRecord(buf, fill, c, r) == 1 && r.kind == kind) ++n;
  return n;
}

}  // namespace

TEST(NetMigration, SilentClientIsDroppedAndAnnouncedWhileARefreshingOneStays) {
  Table t(42719);
  t.startGame();
  for (int step = 1; step <= 6; ++step) {
    advanceFakeTick(5000);
    t.b.t->tick();  // b sends REFRESH after 5 s without sending; a says nothing
    ASSERT_TRUE(pumpUntil([&] { return t.h->t->seats[3].lastTick == getTickCount(); })) << step;
    t.h->t->tick();
    EXPECT_EQ(t.h->t->seats[2].state, step < 6 ? 1 : 4) << "after " << step * 5 << " s";
  }
  EXPECT_TRUE(t.h->logged("Verbindung mit Bert GEKICKT, seit 30 sec. keine Nachricht."));
  EXPECT_EQ(t.h->t->seats[3].state, 1);
  ASSERT_TRUE(pumpUntil([&] { return t.b.t->seats[2].state == 4; })) << "announced with _DISCONECT";
  EXPECT_EQ(t.b.t->seats[3].substitute, 1) << "the next client seat becomes the substitute";
}

TEST(NetMigration, ClientRefreshesEveryFiveSecondsAndCountsASilentHostLost) {
  const uint16_t port = 42642;
  useFakeTick(5000);
  auto l = netListen("127.0.0.1", port);
  ASSERT_TRUE(l);
  NetConnectionPtr host;
  l->onAccept = [&](NetConnectionPtr c) { host = c; };
  Machine a("127.0.0.2", port, "Bert");
  ASSERT_TRUE(a.t->connectAsClient(port, "127.0.0.1", false));
  ASSERT_TRUE(pumpUntil([&] { return host && host->available() >= size_t(kNetMessageSize); }));
  uint8_t buf[400];
  int32_t fill = 0;
  EXPECT_EQ(countKind(*host, buf, fill, JOINREQ), 1u);
  TNetMessage grant;
  initMessageRecord(grant);
  grant.kind = JOINRESP;
  grant.subKind = 1;
  grant.routing = routeOne;
  grant.seatBytes[0] = 2;
  grant.sender = "skata";
  const auto bytes = wireOf(grant);
  host->write(bytes.data(), bytes.size());
  ASSERT_TRUE(pumpUntil([&] { return a.t->ownSeat == 2; }));
  a.t->seats[2].lastTick = getTickCount();
  struct Step {
    uint32_t advance;
    size_t refreshes;  // REFRESH records the host has read so far
  } steps[] = {{4999, 0}, {1, 1}, {4999, 1}, {1, 2}, {5000, 3}};
  size_t seen = 0;
  for (const Step& s : steps) {
    advanceFakeTick(s.advance);
    a.t->tick();
    pumpFor(30);
    seen += countKind(*host, buf, fill, REFRESH);
    EXPECT_EQ(seen, s.refreshes) << "after +" << s.advance;
  }
  EXPECT_TRUE(a.t->isClient);
  advanceFakeTick(30000 - 15000);  // 30 s since the host's last bytes
  a.t->tick();
  EXPECT_TRUE(a.logged("c_disconnect:try reconnect to ersatz."));
  // No substitute is known here: the table is gone with error 6.
  advanceFakeTick(3000);
  a.t->tick();
  EXPECT_EQ(a.errors, std::vector<int>{6});
  EXPECT_FALSE(a.t->isClient);
}

TEST(NetMigration, HostIdleTowardsAClientSendsItRefresh) {
  Table t(42643);
  auto& link = t.h->t->seats[2].socket;
  ASSERT_TRUE(link);
  t.h->t->tick();
  const uint32_t before = link->lastSent;
  advanceFakeTick(5000);
  t.h->t->tick();
  EXPECT_EQ(link->lastSent, getTickCount());
  EXPECT_NE(link->lastSent, before);
  ASSERT_TRUE(pumpUntil([&] { return t.a.t->hostLink()->lastHeard == getTickCount(); }));
  EXPECT_TRUE(t.a.t->isClient) << "REFRESH is ignored by its receiver";
}

TEST(NetMigration, HostLostDuringAGameSubstituteHostsAndTheOtherRejoins) {
  Table t(42644);
  t.startGame();
  t.h.reset();  // the host's machine is gone
  ASSERT_TRUE(pumpUntil([&] { return t.a.t->isHost && t.b.t->getReconnectKind() == 2; }));
  EXPECT_TRUE(t.a.logged("create ERSATZHOST erfolgreich"));
  EXPECT_EQ(t.a.t->getReconnectKind(), 1);
  EXPECT_EQ(t.a.t->seats[1].state, 4) << "the old host's seat is played by the computer";
  EXPECT_EQ(t.a.t->seats[3].state, 4) << "lost until it comes back";
  // Records of the wait: cached on both sides, sent in order after it.
  t.a.t->sendMove(0, 5, 0);
  t.b.t->sendChat("eins");
  t.b.t->sendChat("zwei");
  t.b.t->sendMove(0, 7, 0);
  advanceFakeTick(2999);
  t.b.t->tick();
  EXPECT_EQ(t.b.t->getReconnectKind(), 2);
  advanceFakeTick(1);
  t.b.t->tick();
  ASSERT_TRUE(pumpUntil([&] { return t.b.t->ownSeat == 3 && t.a.t->seats[3].state == 1 && t.a.t->seats[3].messageCount == 2; }));
  EXPECT_EQ(t.a.t->seats[3].messageLines[1].str(), "zwei");
  EXPECT_EQ(t.a.t->seats[3].messageLines[2].str(), "eins");
  EXPECT_EQ(t.b.t->seats[2].state, 2) << "the substitute's seat is the host's now";
  EXPECT_EQ(t.b.t->seats[1].state, 4);
  t.a.toAct = 3;
  EXPECT_EQ(t.a.takeMoves(), std::vector<int32_t>{7});
  // Every seat is back: the wait, cut to 2 s from its start, ends at the next tick.
  t.a.t->tick();
  EXPECT_EQ(t.a.t->getReconnectKind(), 0);
  t.a.t->sendMove(0, 6, 0);
  ASSERT_TRUE(pumpUntil([&] { return t.b.t->moveQueue.items.size() == 2; }));
  EXPECT_EQ(t.b.takeMoves(), (std::vector<int32_t>{5, 6}));
  EXPECT_TRUE(t.a.errors.empty());
  EXPECT_TRUE(t.b.errors.empty());
}

// The host left at the end of the game; before the substitute took the others back, both users
// left too. Neither wait outlives that: the next table Carl joins keeps him, long after the
// wait would have ended.
TEST(NetMigration, LeavingDuringTheWaitForASubstituteEndsIt) {
  const uint16_t port = 42647;
  Table t(port);
  t.startGame();
  t.h->t->leaveByUser();
  ASSERT_TRUE(pumpUntil([&] { return t.a.t->isHost && t.b.t->getReconnectKind() == 2; }));
  for (Machine* m : {&t.a, &t.b}) {
    m->t->leaveByUser();
    EXPECT_EQ(m->t->getReconnectKind(), 0) << m->t->ownName.str();
    EXPECT_FALSE(m->t->isReconnecting()) << m->t->ownName.str();
  }
  t.h.reset();
  Machine next("127.0.0.1", port, "Dora");
  next.host();
  t.b.join();
  for (uint32_t waited = 0; waited < 20000; waited += 250) {
    advanceFakeTick(250);
    t.b.t->tick();
    next.t->tick();
    pumpFor(2);
  }
  EXPECT_TRUE(t.b.t->isClient);
  EXPECT_EQ(next.t->seats[t.b.t->ownSeat].state, 1);
  EXPECT_TRUE(t.b.errors.empty());
  EXPECT_TRUE(t.a.errors.empty());
}

TEST(NetMigration, HostLostInTheWaitingRoomSubstituteWaitsOneSecond) {
  Table t(42645);
  t.h.reset();
  ASSERT_TRUE(pumpUntil([&] { return t.a.t->isHost; }));
  EXPECT_EQ(t.a.t->phase, 1);
  EXPECT_EQ(t.a.t->seats[1].state, 3) << "the old host's seat is open again";
  t.a.t->tick();
  EXPECT_EQ(t.a.t->statusText, "Warten.. 1000)");
  advanceFakeTick(999);
  t.a.t->tick();
  EXPECT_EQ(t.a.t->getReconnectKind(), 1);
  advanceFakeTick(1);
  t.a.t->tick();
  EXPECT_EQ(t.a.t->getReconnectKind(), 0);
  EXPECT_EQ(t.a.t->statusText, "x");
}

TEST(NetMigration, SubstituteThatCannotListenLeavesAndTheOthersGiveUpAfterTwelveSeconds) {
  const uint16_t port = 42646;
  Table t(port);
  t.startGame();
  auto blocker = netListen("127.0.0.2", port);  // the substitute's port is taken
  ASSERT_TRUE(blocker);
  int attempts = 0;
  blocker->onAccept = [&](NetConnectionPtr c) {
    ++attempts;
    c->close();
  };
  // The error box waits in frames that tick the transport again: the tick inside it must find
  // the table left (a few rounds at most are allowed here, where the program's stack would
  // overflow).
  for (Machine* m : {&t.a, &t.b})
    m->t->hooks.showNetError = [m](int code) {
      m->errors.push_back(code);
      if (m->errors.size() < 4) m->t->tick();
    };
  t.h.reset();
  ASSERT_TRUE(pumpUntil([&] { return !t.a.errors.empty() && t.b.t->getReconnectKind() == 2; }));
  EXPECT_EQ(t.a.errors, std::vector<int>{6});
  EXPECT_TRUE(t.a.logged("create ERSATZHOST fehlgeschlagen"));
  EXPECT_FALSE(t.a.t->isHost || t.a.t->isClient);
  uint32_t waited = 0;
  while (t.b.errors.empty() && waited < 20000) {
    advanceFakeTick(250);
    waited += 250;
    t.b.t->tick();
    pumpFor(3);
  }
  EXPECT_EQ(t.b.errors, std::vector<int>{6});
  EXPECT_GE(waited, 3000u + 12000u);
  EXPECT_LE(waited, 3000u + 12250u);
  EXPECT_GE(attempts, 10) << "a refused or closed connect is tried again each second";
  EXPECT_LE(attempts, 13);
  EXPECT_FALSE(t.b.t->isClient);
}

// The old host sent its second move to Carl alone and died before relaying Carl's move.
// After the change both machines resend the deal's moves: the new host plays the two it
// lacks in order, and every copy drops on arrival.
TEST(NetMigration, MovesTheOldHostDidNotPassOnAreResentAndCopiesDrop) {
  Table t(42693);
  t.startGame();
  for (Machine* m : {t.h.get(), &t.a, &t.b}) m->t->beginDeal(1);
  t.a.toAct = t.b.toAct = 1;
  ASSERT_TRUE(t.h->t->sendMove(0, 10, 0, nullptr, t.h->t->nextOwnMove(1)));
  ASSERT_TRUE(pumpUntil([&] { return t.a.takeMoves() == std::vector<int32_t>{10}; }));
  ASSERT_TRUE(pumpUntil([&] { return t.b.takeMoves() == std::vector<int32_t>{10}; }));
  TNetMessage second;
  initMessageRecord(second);
  second.kind = CGINPUT;
  second.valueA = 11;
  second.routing = routeOthers;
  setMoveTag(second, t.h->t->nextOwnMove(1));
  ASSERT_TRUE(sendMessageRecord(second, *t.h->t->seats[3].socket->conn));
  ASSERT_TRUE(pumpUntil([&] { return t.b.takeMoves() == std::vector<int32_t>{11}; }));
  t.b.toAct = 3;
  ASSERT_TRUE(t.b.t->sendMove(0, 12, 0, nullptr, t.b.t->nextOwnMove(3)));
  pumpFor(50);
  t.h.reset();
  ASSERT_TRUE(pumpUntil([&] { return t.a.t->isHost && t.b.t->getReconnectKind() == 2; }));
  advanceFakeTick(3000);
  t.b.t->tick();
  ASSERT_TRUE(pumpUntil([&] { return t.a.t->seats[3].state == 1 && t.a.logged("Zug verworfen (schon gespielt): 1/1.1"); }));
  pumpFor(50);
  t.a.toAct = 1;
  EXPECT_EQ(t.a.takeMoves(), std::vector<int32_t>{11});
  t.a.toAct = 3;
  EXPECT_EQ(t.a.takeMoves(), std::vector<int32_t>{12});
  EXPECT_EQ(t.a.t->movesApplied, 3);
  // The new host's log came back to Carl; the moves Carl sent do not.
  ASSERT_TRUE(pumpUntil([&] { return t.b.logged("Zug verworfen (schon gespielt): 1/1.1"); }));
  pumpFor(50);
  EXPECT_TRUE(t.b.takeMoves().empty());
  EXPECT_EQ(t.b.t->movesApplied, 3);
}

// The old host sent the barrier's stock to Carl alone and died. Carl's log brings it to the
// new host: taken there while it waits in its barrier, held until its barrier otherwise;
// passed on, it drops at Carl as a copy.
TEST(NetMigration, BarrierStockFromASurvivorsLogReachesTheNewHost) {
  for (const bool inBarrier : {true, false}) {
    Table t(42714);
    t.startGame();
    std::vector<std::string> taken[2];
    Machine* machines[2] = {&t.a, &t.b};
    for (int i = 0; i < 2; ++i) {
      Machine* m = machines[i];
      // What the glue does with a stock it takes.
      m->t->hooks.event = [m, &list = taken[i]](int code, const std::string& text) {
        m->events.push_back(code);
        if (code != 11 || !m->t->inTransfer || m->t->pileTaken) return;
        m->t->pileTaken = true;
        m->t->stockDealer = m->t->pileSeat;
        ++m->t->stocksTaken;
        list.push_back(text);
      };
    }
    t.a.t->inTransfer = inBarrier;
    t.b.t->inTransfer = true;
    TNetMessage stock;
    initMessageRecord(stock);
    stock.kind = INFOPUSH;
    stock.subKind = _STAPEL;
    stock.valueA = 11;
    stock.seatFlags[0] = 1;
    setMoveTag(stock, TMoveTag{1, 1, 0});
    stock.text = "002AB";
    stock.routing = routeOthers;
    ASSERT_TRUE(sendMessageRecord(stock, *t.h->t->seats[3].socket->conn));
    ASSERT_TRUE(pumpUntil([&] { return t.b.t->pileTaken; }));
    EXPECT_EQ(t.b.t->dealNumber, 1);
    t.h.reset();
    ASSERT_TRUE(pumpUntil([&] { return t.a.t->isHost && t.b.t->getReconnectKind() == 2; }));
    EXPECT_EQ(t.a.t->formerLeader, 1);
    advanceFakeTick(3000);
    t.b.t->tick();
    ASSERT_TRUE(pumpUntil([&] { return t.a.t->seats[3].state == 1 && (t.a.t->pileTaken || t.a.t->hasHeldStock); }))
        << "in the barrier: " << inBarrier;
    if (!inBarrier) {
      EXPECT_TRUE(t.a.logged("Stapel gehalten bis zur Verteilung: 1/1"));
      EXPECT_TRUE(taken[0].empty());
      continue;
    }
    EXPECT_EQ(taken[0], std::vector<std::string>{"002AB"});
    EXPECT_EQ(t.a.t->dealNumber, 1);
    t.a.t->tick();  // every seat is back: the wait ends
    ASSERT_EQ(t.a.t->getReconnectKind(), 0);
    ASSERT_TRUE(t.a.t->passOnStock());
    ASSERT_TRUE(pumpUntil([&] { return t.b.logged("Stapel schon da: 1/1"); }));
    EXPECT_EQ(taken[1].size(), 1u);
    EXPECT_TRUE(t.a.errors.empty());
    EXPECT_TRUE(t.b.errors.empty());
  }
}

// Every machine played deal 1 out and waits in its barrier when the host dies. Each survivor
// knows from the other's state summary that it holds the whole deal: no record of it goes
// again, and none comes back to be dropped.
TEST(NetMigration, DealPlayedOutEverywhereIsNotResent) {
  Table t(42739);
  t.startGame();
  for (Machine* m : {t.h.get(), &t.a, &t.b}) m->t->beginDeal(1);
  for (Machine* m : {&t.a, &t.b})  // the summaries, as the glue keeps them
    m->t->hooks.applyReceivedSync = [m](const TNetMessage& r) {
      if (m->t->seats.inRange(r.valueA)) m->t->seats[r.valueA].checksum = r.text.view().substr(0, 32);
    };
  t.a.toAct = t.b.toAct = 1;
  ASSERT_TRUE(t.h->t->sendMove(0, 10, 0, nullptr, t.h->t->nextOwnMove(1)));
  ASSERT_TRUE(pumpUntil([&] { return t.a.takeMoves() == std::vector<int32_t>{10}; }));
  ASSERT_TRUE(pumpUntil([&] { return t.b.takeMoves() == std::vector<int32_t>{10}; }));
  for (Machine* m : {&t.a, &t.b}) {
    m->t->inTransfer = true;
    m->t->ownChecksum = "1_11_000";
  }
  // Bert's summary reaches Carl through the old host; Carl's reaches Bert as Carl comes back.
  t.a.t->sendSync(false);
  ASSERT_TRUE(pumpUntil([&] { return t.b.t->seats[2].checksum.str() == "1_11_000"; }));
  t.h.reset();
  ASSERT_TRUE(pumpUntil([&] { return t.a.t->isHost && t.b.t->getReconnectKind() == 2; }));
  advanceFakeTick(3000);
  t.b.t->tick();
  ASSERT_TRUE(pumpUntil([&] { return t.a.logged("Züge des Spiels nicht erneut gesendet: Platz 3"); }));
  EXPECT_TRUE(t.b.logged("Züge des Spiels nicht erneut gesendet: Platz 2"));
  pumpFor(50);
  for (Machine* m : {&t.a, &t.b}) {
    EXPECT_FALSE(m->logged("Zug verworfen")) << m->t->ownName.str();
    EXPECT_FALSE(m->logged("Züge des Spiels erneut gesendet")) << m->t->ownName.str();
  }
}
