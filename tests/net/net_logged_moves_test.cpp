// After a host change the new host holds moves the old host made for the seats it now plays
// (computer seats, a lost player's): those are played first, as the others played them, and
// its own computer takes over from there. Its computer decides differently from the old
// host's, so a move made anew would split the table.
#include <gtest/gtest.h>

#include "core/cg.h"
#include "net/net_transport.h"
#include "core/program_state.h"
#include "tests/core/driver_fixture.h"

namespace {

// A move of the decision's option kind (2) for the network seat.
TNetMessage optionMove(int32_t value, const TMoveTag& tag) {
  TNetMessage r;
  initMessageRecord(r);
  r.kind = CGINPUT;
  r.subKind = uint8_t(toWireAction(2));
  r.valueB = value;
  setMoveTag(r, tag);
  return r;
}

}  // namespace

// Only the next number of the seat to act counts, and only at a host: a client takes the
// moves of every seat it does not play anyway.
TEST(NetLoggedMoves, HostHoldsTheNextMoveOfTheSeatToActOnly) {
  const struct {
    const char* what;
    bool host;
    TMoveTag tag;
    bool held;
  } cases[] = {
      {"next, seat to act", true, {4, 1, 3}, true},
      {"next, another seat", true, {2, 1, 3}, false},
      {"a later number", true, {4, 1, 4}, false},
      {"played already", true, {4, 1, 2}, false},
      {"at a client", false, {4, 1, 3}, false},
  };
  for (const auto& c : cases) {
    TNetz t;
    t.hooks.protocol = [](const std::string&) {};
    t.hooks.seatToAct = [] { return 4; };
    t.isHost = c.host;
    t.isClient = !c.host;
    t.beginDeal(1);
    t.movesApplied = 2;
    EXPECT_FALSE(t.holdsLoggedMove()) << c.what << ": nothing queued";
    t.queuePush(t.moveQueue, optionMove(1, c.tag), nullptr);
    EXPECT_EQ(t.holdsLoggedMove(), c.held) << c.what;
  }
}

class NetLoggedMovesDriver : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    computerMoves = 0;
    table.gameStep = [](TGameState&) {};
    table.aiMove = [] {
      if (cg.gs.awaitingAction != 2) return;
      computerMoves++;
      cg.submitAction(2, 0, 7);
    };
    table.aiObserve = [](int, int32_t, int32_t) {};
    registerGameCallbacks(gidWar, &table);
    cg.gameId = gidWar;
    playerCount = 2;
    screenMode = 1;
    savedHooks = netTransport.hooks;
    TNetz& t = netTransport;
    t.hooks.protocol = [](const std::string&) {};
    t.hooks.seatToAct = [] { return localSeatToNet(cg.gs.akspieler); };
    t.isHost = true;
    t.ownSeat = 1;
    t.seats[1].state = 1;
    t.seats[2].state = 0;
    t.beginDeal(1);
  }
  void TearDown() override {
    TNetz& t = netTransport;
    t.clearInputQueue();
    t.resetMoveOrder();
    t.isHost = false;
    t.ownSeat = 0;
    for (int s = 1; s <= 8; s++) t.seats[s] = TNetSeat{};
    t.hooks = savedHooks;
    DriverTest::TearDown();
  }
  // The computer seat 2 has a decision open, its delay passed; two frames.
  void decideSeat2() {
    cg.seatRecords[2].kind = seatKindComputer;
    cg.gs.akspieler = 2;
    cg.gs.awaitingAction = 2;
    cg.gs.lastStepTick = getTickCount() - aiDelay;
    cg.gameTick();  // the elapsed time is taken
    cg.gameTick();
  }

  TGameCallbacks table;
  TNetHooks savedHooks;
  static inline int computerMoves = 0;
};

TEST_F(NetLoggedMovesDriver, ComputerSeatPlaysTheOldHostsMoveThenDecidesItself) {
  netTransport.queuePush(netTransport.moveQueue, optionMove(5, {2, 1, 1}), nullptr);
  decideSeat2();
  EXPECT_EQ(cg.gs.getBlender.res_ii, 5) << "the old host's move";
  EXPECT_EQ(computerMoves, 0);
  EXPECT_EQ(netTransport.movesApplied, 1);
  decideSeat2();
  EXPECT_EQ(cg.gs.getBlender.res_ii, 7) << "nothing logged: the own computer";
  EXPECT_EQ(computerMoves, 1);
}
