// The order of moves: seat, deal and number tags, the host's stamp and relay for a client's
// own seat only, and the machines' choice of the next move.
#include <gtest/gtest.h>

#include "tests/net/net_machine.h"

namespace {
TNetMessage taggedMove(int32_t value, const TMoveTag& tag) {
  TNetMessage r;
  initMessageRecord(r);
  r.kind = CGINPUT;
  r.subKind = uint8_t(toWireAction(0));
  r.valueA = value;
  setMoveTag(r, tag);
  return r;
}
}  // namespace

TEST(NetMoveOrder, TagTravelsInTheRecordAndZeroMeansAnOlderPeer) {
  TNetMessage r = taggedMove(1, {7, 300, 513});
  const auto bytes = wireOf(r);
  TNetMessage back;
  decodeMessage(bytes.data(), back);
  const TMoveTag t = moveTagOf(back);
  EXPECT_EQ(t.seat, 7);
  EXPECT_EQ(t.deal, 300);
  EXPECT_EQ(t.number, 513);
  initMessageRecord(r);
  EXPECT_FALSE(moveTagOf(r).tagged());
}

// A machine takes the next number for the seat to act, refuses another seat's record of that
// number, drops numbers it has played and keeps later ones for their turn.
TEST(NetMoveOrder, NextNumberForTheSeatToActOnly) {
  TNetz t;
  std::vector<std::string> protocol;
  t.hooks.protocol = [&](const std::string& l) { protocol.push_back(l); };
  int32_t toAct = 3;
  t.hooks.seatToAct = [&] { return toAct; };
  t.isClient = true;
  t.beginDeal(2);
  EXPECT_EQ(t.nextOwnMove(1).number, 1);  // this machine's own first move
  struct Queued {
    int32_t value;
    TMoveTag tag;
  };
  const Queued queued[] = {
      {1, {3, 1, 9}},  // an earlier deal
      {2, {3, 2, 1}},  // played already
      {3, {2, 2, 2}},  // the right number for another seat
      {4, {3, 2, 3}},  // later
      {5, {3, 2, 2}},  // next
      {6, {3, 2, 2}},  // its copy
  };
  for (const Queued& q : queued) t.queuePush(t.moveQueue, taggedMove(q.value, q.tag), nullptr);
  EXPECT_TRUE(t.holdsNextMove());
  std::vector<int32_t> taken;
  TNetMove m;
  while (t.popInput(m)) taken.push_back(m.a);
  EXPECT_FALSE(t.holdsNextMove());
  EXPECT_EQ(taken, (std::vector<int32_t>{5, 4}));
  EXPECT_EQ(t.movesApplied, 3);
  EXPECT_EQ(t.nextOwnMove(1).number, 4);
  EXPECT_EQ(protocol.size(), 4u) << "one line per refused record";
  EXPECT_EQ(protocol[2], "Zug verworfen (Platz nicht am Zug): 2/2.2");
  EXPECT_EQ(t.dealLog.size(), 2u);
  // A move the game refuses for its content leaves its number to the seat's real move.
  t.queuePush(t.moveQueue, taggedMove(8, {3, 2, 5}), nullptr);
  t.queuePush(t.moveQueue, taggedMove(9, {3, 2, 5}), nullptr);
  ASSERT_TRUE(t.popInput(m));
  t.refuseTakenMove();
  ASSERT_TRUE(t.popInput(m));
  EXPECT_EQ(m.a, 9);
  EXPECT_EQ(t.dealLog.size(), 3u);
  // An older peer's move is taken as it comes and counted.
  t.queuePush(t.moveQueue, taggedMove(7, {}), nullptr);
  ASSERT_TRUE(t.popInput(m));
  EXPECT_EQ(t.movesApplied, 6);
  // Only the seat to act's next number counts as held: a later one or another seat's does not.
  t.queuePush(t.moveQueue, taggedMove(10, {3, 2, 8}), nullptr);
  t.queuePush(t.moveQueue, taggedMove(11, {2, 2, 7}), nullptr);
  EXPECT_FALSE(t.holdsNextMove());
  toAct = 2;
  EXPECT_TRUE(t.holdsNextMove());
}

TEST(NetMoveOrder, HostRelaysAClientsMoveOnlyForItsSeatAndStampsUntaggedOnes) {
  const uint16_t port = 42691;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Cleo");
  h.host();
  a.join();
  b.join();
  for (Machine* m : {&h, &a, &b}) m->t->beginDeal(1);
  h.toAct = b.toAct = 2;
  ASSERT_TRUE(a.t->sendMove(0, 5, 0));                           // an older client: no tag
  ASSERT_TRUE(a.t->sendMove(0, 6, 0, nullptr, {3, 1, 2}));       // for Cleo's seat
  ASSERT_TRUE(a.t->sendMove(0, 7, 0, nullptr, {2, 1, 1}));       // a copy of its first
  ASSERT_TRUE(pumpUntil([&] { return h.logged("Zug verworfen (für Platz 3 von Platz 2)"); }));
  EXPECT_EQ(h.takeMoves(), std::vector<int32_t>{5});
  EXPECT_TRUE(h.logged("Zug verworfen (schon gespielt): 2/1.1"));
  std::vector<int32_t> atB;
  ASSERT_TRUE(pumpUntil([&] {
    for (int32_t v : b.takeMoves()) atB.push_back(v);
    return !atB.empty();
  }));
  pumpFor(100);
  for (int32_t v : b.takeMoves()) atB.push_back(v);
  EXPECT_EQ(atB, std::vector<int32_t>{5});
  EXPECT_TRUE(b.logged("c_read CGINPUT[]")) << "the relayed move";
  ASSERT_EQ(b.t->dealLog.size(), 1u);
  const TMoveTag stamp = moveTagOf(b.t->dealLog[0]);
  EXPECT_EQ(stamp.seat, 2);
  EXPECT_EQ(stamp.number, 1);
}

// In the barrier after deal 2, a survivor's log may bring deal 2's stock again: dealt from, it
// would replay that deal. Only the next deal's stock is taken.
TEST(NetMoveOrder, BarrierTakesOnlyTheNextDealsStock) {
  TNetz t;
  std::vector<std::string> protocol;
  t.hooks.protocol = [&](const std::string& l) { protocol.push_back(l); };
  std::vector<int> events;
  t.hooks.event = [&](int code, const std::string&) {
    events.push_back(code);
    t.pileTaken = true;
    ++t.stocksTaken;
  };
  t.isClient = true;
  t.beginDeal(2);
  t.stockDealer = 1;
  t.formerLeader = 1;
  t.inTransfer = true;
  for (const int32_t deal : {1, 2, 3}) {
    TNetMessage stock;
    initMessageRecord(stock);
    stock.kind = INFOPUSH;
    stock.subKind = _STAPEL;
    stock.seatFlags[0] = 1;
    setMoveTag(stock, TMoveTag{1, deal, 0});
    stock.text = "002AB";
    t.receiveStock(stock);
  }
  EXPECT_EQ(events, std::vector<int>{11});
  EXPECT_EQ(t.dealNumber, 3);
  EXPECT_EQ(protocol, (std::vector<std::string>{"Stapel schon da: 1/1", "Stapel schon da: 1/2"}));
}
