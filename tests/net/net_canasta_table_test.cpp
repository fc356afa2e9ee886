// Canasta at a network table, in one process: a machine that deals from the leader's stock,
// the next dealer by the list, and the computer seats' strengths.
#include <gtest/gtest.h>

#include <string>

#include "core/cg.h"
#include "core/game_list.h"
#include "engine/engine_events.h"
#include "games/rummy/canasta_new_game.h"
#include "games/skat/skat_options_io.h"
#include "games/skat/skat_profile.h"
#include "games/skat/skat_state.h"
#include "net/net_glue.h"
#include "net/net_sync.h"
#include "net/net_transport.h"
#include "tests/rummy/canasta_fixture.h"

namespace {

struct NetCanasta : CanastaTest {
  void TearDown() override {
    setEngineEventHandler(nullptr);
    TNetz& t = netTransport;
    t.isHost = t.isClient = false;
    t.ownSeat = 0;
    t.inTransfer = t.pileTaken = t.gameEnded = false;
    t.ownSyncValue = t.syncDone = 0;
    for (int s = 1; s <= 8; s++) t.seats[s] = TNetSeat{};
    cg.gs.gamesPlayed = 0;
    CanastaTest::TearDown();
  }
  // This machine is a client on `own`; states per network seat as digits.
  static void table(int own, const char* states) {
    TNetz& t = netTransport;
    t.isClient = true;
    t.ownSeat = own;
    t.seatCount = 8;
    for (int s = 1; s <= 8; ++s) t.seats[s].state = uint8_t(states[s - 1] - '0');
  }
};

// Two packs in suit-and-rank order, as a stock record.
std::string twoPackStock() {
  std::string text = "108";
  for (int p = 1; p <= 2; p++)
    for (int r = 1; r <= rankJoker; r++)
      for (int f = 1; f <= 4; f++)
        if (r != rankJoker || f < 3) text += char(f * 15 + r);
  return text;
}

}  // namespace

// The second deal of a list on a machine that takes the leader's stock instead of building a
// deck: the last game's melds must go, or its computer lays off onto melds nobody else has.
TEST_F(NetCanasta, DealFromTheLeadersStockStartsWithoutMelds) {
  seats(2);
  table(2, "21555555");
  cg.gs.gamesPlayed = 1;
  layMeld(1, "cK hK dK");
  layMeld(2, "c5 h5 d5");
  setEngineEventHandler([](uint8_t, int32_t x, int32_t) {
    if (x != evFrame || netTransport.syncDone == 1) return;
    ASSERT_TRUE(takeReceivedStock(1, twoPackStock()));
    netTransport.syncDone = 1;  // the leader's release of the barrier
  });
  canastaNewGame(false);
  EXPECT_EQ(sp[11].count, 108);
  EXPECT_EQ(k12.ownMeldCount + k12.otherMeldCount, 0);
  for (int32_t s = 1; s <= 2; s++) {
    THand melds{};
    k12.meldsOfSeat(s, melds);
    EXPECT_EQ(handUsed(melds), 0) << "seat " << s;
  }
}

// "Gewinner" and "Verlierer": the best or worst row of the last game deals, a tie going to
// the lowest network seat whatever seat this machine holds; partners always tie.
TEST_F(NetCanasta, NextDealerTiesGoToTheLowestNetworkSeat) {
  seats(4);
  teams();
  cg.gs.gamesPlayed = 3;
  const int32_t row[5] = {0, 100, 340, 100, 340};  // by network seat
  const struct {
    int32_t rule, dealer;
  } cases[] = {{3, 2}, {4, 1}};
  for (int own = 1; own <= 4; own++) {
    table(own, "21115555");
    for (int n = 1; n <= 4; n++) setGameListCell(std::to_string(row[n]), 3, netSeatToLocal(n));
    for (const auto& c : cases) {
      canastaArea().options.nextDealer = c.rule;
      EXPECT_EQ(localSeatToNet(canastaChooseDealer(false)), c.dealer) << "own seat " << own << ", rule " << c.rule;
    }
  }
}

// The leader plays the table's computer seats at their strength, Skat's with the profile of
// that strength; a lost player's seat plays "Normal" whatever it held before.
TEST_F(NetCanasta, ComputerSeatsTakeTheTablesStrength) {
  seats(4);
  table(3, "10245555");  // network seat 2 a computer, 4 lost, this machine hosts seat 3
  netTransport.isClient = false;
  netTransport.isHost = true;
  netTransport.seats[2].strength = 3;
  netTransport.seats[4].strength = 1;
  cg.prepareNewGame();
  const int32_t expected[5] = {0, 2, 3, 2, 2};  // by network seat; the own seat counts as 3
  for (int n = 1; n <= 4; n++) {
    if (n == 3) continue;
    EXPECT_EQ(cg.gs.seatProfiles[netSeatToLocal(n)].strength, expected[n]) << "network seat " << n;
  }
  EXPECT_EQ(cg.gs.seatProfiles[1].strength, 3);

  cg.gameId = gidSkat;
  seats(3);
  table(3, "10255555");
  netTransport.isClient = false;
  netTransport.isHost = true;
  netTransport.seats[2].strength = 1;
  skatAttachArea(skatGameArea());
  skatReadOptions();
  const int32_t computer = netSeatToLocal(2), human = netSeatToLocal(1);
  const TSeatProfile read[2] = {cg.gs.seatProfiles[computer], cg.gs.seatProfiles[human]};
  for (int k = 0; k < 2; k++) {
    skatLoadSeatProfile(computer, k == 0 ? 1 : 2);
    EXPECT_EQ(read[k].strength, k == 0 ? 1 : 2);
    EXPECT_EQ(read[k].reizen, seatProfile[computer].fields.reizen) << k;
    EXPECT_EQ(read[k].krafe, seatProfile[computer].fields.krafe) << k;
  }
}
