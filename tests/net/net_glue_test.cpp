// The game side of the transport: card positions moves name, the seat questions, lost
// seats, and the barrier's summary, stock and sync evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/cg.h"
#include "engine/screen_mode.h"
#include "games/rummy/canasta_rules.h"
#include "games/skat/skat_state.h"
#include "net/net_events.h"
#include "net/net_glue.h"
#include "net/net_rules.h"
#include "net/net_sync.h"
#include "net/net_transport.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "sound/voice_catalogue.h"
#include "table/stacks.h"
#include "tests/net/net_machine.h"

namespace {
struct GlueFixture : ::testing::Test {
  TGameId savedGame = cg.gameId;
  int32_t savedPlayers = playerCount;
  std::vector<std::string> protocol;
  void SetUp() override {
    skatAttachArea(skatGameArea());
    netTransport.hooks.protocol = [this](const std::string& line) { protocol.push_back(line); };
  }
  void TearDown() override {
    cg.gameId = savedGame;
    playerCount = savedPlayers;
    cg.gs.gamesPlayed = 0;
    cg.gs.akspieler = 0;
    netTransport.hooks.protocol = [](const std::string&) {};
    netTransport.isHost = netTransport.isClient = false;
    netTransport.ownSeat = 0;
    netTransport.inTransfer = netTransport.pileTaken = netTransport.gameEnded = false;
    netTransport.ownSyncValue = netTransport.syncDone = 0;
    for (int s = 1; s <= 8; s++) netTransport.seats[s] = TNetSeat{};
    for (int s = 1; s <= 20; s++) sp[s].count = 0;
  }
  void setStates(const char* states) {
    netTransport.seatCount = 8;
    for (int s = 1; s <= 8; ++s) netTransport.seats[s].state = uint8_t(states[s - 1] - '0');
  }
  bool logged(const std::string& text) const {
    return std::any_of(protocol.begin(), protocol.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

// Stack `stack` holds the cards in the given order.
void fillStack(int stack, const std::vector<TCard>& cards) {
  TSpieler& s = sp[stack];
  for (size_t i = 0; i < cards.size(); i++) s.slots[int(i + 1)].card = cards[i];
  s.count = int32_t(cards.size());
  syncHandFromSlots(s);
}

std::vector<TCard> someCards() {
  std::vector<TCard> v;
  for (int r : {rankAce, rank7, rankJack, rankTen})
    for (int f : {suitHearts, suitClubs}) v.push_back(makeCard(r, f));
  v.push_back(makeCard(rankAce, suitHearts));  // a second identical card, as two packs have
  return v;
}
}  // namespace

using NetGlue = GlueFixture;

TEST_F(NetGlue, NinetyCardsTravelAndNinetyOneDoNot) {
  THand h{};
  for (int i = 1; i <= 91; i++) handaddk(h, TCard{int8_t(i % 14 + 1), int8_t(i % 4 + 1), int16_t(i)});
  h.anz = 90;
  const std::string text = encodeHandText(h);
  EXPECT_EQ(text.size(), 183u);
  THand back{};
  ASSERT_TRUE(decodeHandText(text, back));
  EXPECT_EQ(encodeHandText(back), text);
  h.anz = 91;
  EXPECT_GT(encodeHandText(h).size(), size_t(kTextCapacity));
}

TEST_F(NetGlue, MovesNameCardsTheSameWhateverTheSlotOrder) {
  cg.gameId = gidCanasta;
  canastaInitSortKeys();
  netTransport.isClient = true;
  netTransport.ownSeat = 1;
  playerCount = 2;
  cg.gs.akspieler = 2;
  std::mt19937 rng(7);
  std::vector<TCard> cards = someCards();
  for (int round = 0; round < 5; round++) {
    // The sender's slots in one order: it picks the jack of clubs and selects two cards.
    std::shuffle(cards.begin(), cards.end(), rng);
    fillStack(2, cards);
    const auto at = [&](int r, int f) {
      for (int i = 1; i <= sp[2].count; i++)
        if (sp[2].slots[i].card.t == r && sp[2].slots[i].card.f == f) return i;
      return 0;
    };
    int32_t b = at(rankJack, suitClubs);
    ASSERT_TRUE(moveToWirePositions(0, 0, b, sp[2].hand));
    THand sel{};
    handaddk(sel, TCard{rankTen, suitHearts, int16_t(at(rankTen, suitHearts))});
    handaddk(sel, TCard{rankAce, suitHearts, int16_t(at(rankAce, suitHearts))});
    int32_t unused = 0;
    ASSERT_TRUE(moveToWirePositions(1, 0, unused, sel));
    // The receiver's slots in another order.
    std::vector<TCard> other = cards;
    std::shuffle(other.begin(), other.end(), rng);
    fillStack(2, other);
    refreshCurrentHand(false);
    EXPECT_EQ(sp[2].slots[b].card.t, rankJack);
    EXPECT_EQ(sp[2].slots[b].card.f, suitClubs);
    THand received{};
    ASSERT_TRUE(decodeHandText(encodeHandText(sel), received));
    EXPECT_TRUE(selectionHeldBySeat(received, 2));
  }
}

TEST_F(NetGlue, SelectionsOfCardsNotHeldAreRefused) {
  fillStack(3, someCards());
  const struct {
    TCard card;
    const char* why;
  } cases[] = {
      {TCard{rankAce, suitHearts, 1}, "held at its slot"},
      {TCard{rankAce, suitClubs, 1}, "another card at that slot"},
      {TCard{rankAce, suitHearts, 0}, "slot 0"},
      {TCard{rankAce, suitHearts, 10}, "beyond the stack"},
  };
  for (const auto& c : cases) {
    THand sel{};
    handaddk(sel, c.card);
    EXPECT_EQ(selectionHeldBySeat(sel, 3), c.card.hi == 1 && c.card.f == suitHearts) << c.why;
  }
  THand empty{};
  EXPECT_TRUE(selectionHeldBySeat(empty, 3));
  EXPECT_FALSE(selectionHeldBySeat(empty, 0));
}

TEST_F(NetGlue, SeatMappingForEveryOwnSeat) {
  netTransport.isClient = true;
  for (int n = 2; n <= 6; n++)
    for (int own = 1; own <= n; own++) {
      playerCount = n;
      netTransport.ownSeat = own;
      EXPECT_EQ(netSeatToLocal(own), 1);
      for (int net = 1; net <= n; net++) {
        const int32_t local = netSeatToLocal(net);
        EXPECT_EQ(local, (net - own + n) % n + 1) << n << " seats, own " << own << ", net " << net;
        EXPECT_EQ(localSeatToNet(local), net);
      }
    }
}

TEST_F(NetGlue, LostSeats) {
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  playerCount = 3;
  setStates("21155555");
  netTransport.seats[3].substitute = 1;
  netTransport.seats[3].name = "Eva";
  replaceSeatByComputer(2);
  EXPECT_EQ(netTransport.seats[2].state, 1) << "the own seat stays";
  replaceSeatByComputer(3);
  EXPECT_EQ(netTransport.seats[3].state, 4);
  EXPECT_EQ(netTransport.seats[3].substitute, 0);
  EXPECT_TRUE(logged("DISCONNECTED: Eva(3)"));
  // Local seat 2 is network seat 3: lost, but not reported before the first game.
  EXPECT_FALSE(isSeatPlayable(2));
  EXPECT_FALSE(isSeatLostInGame(2));
  cg.gs.gamesPlayed = 1;
  EXPECT_TRUE(isSeatLostInGame(2));
  EXPECT_EQ(countPlayableSeats(true), 2);
  EXPECT_EQ(countTakenSeats(), 2);
  markRemoteSeatsLost();
  EXPECT_EQ(netTransport.seats[1].state, 4);
  EXPECT_EQ(netTransport.seats[2].state, 1);
  // Every other player lost (a host change under way): this machine's own seat still plays
  // the list on, so the end of a game starts the next one.
  EXPECT_TRUE(hasHumanNetSeat());
  netTransport.isClient = false;
  EXPECT_FALSE(hasHumanNetSeat()) << "the table is gone";
}

// The game ended in the deal barrier: no stock came, and nothing is dealt from the empty
// stock; the table stays idle.
TEST_F(NetGlue, BarrierTheGameEndedInDealsNothing) {
  cg.gameId = gidSkat;
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  playerCount = 3;
  setStates("21155555");
  netTransport.gameEnded = true;
  const uint8_t savedMode = screenMode;
  screenMode = 1;
  EXPECT_TRUE(netSyncNewRound(false));
  EXPECT_EQ(sp[11].count, 0);
  EXPECT_EQ(screenMode, 2);
  EXPECT_TRUE(logged("Keine Verteilung"));
  screenMode = savedMode;
}

TEST_F(NetGlue, StateChecksum) {
  cg.gameId = gidSkat;
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  playerCount = 3;
  cg.gs.gamesPlayed = 2;
  cg.gs.akspieler = 1;
  skatArea->skatDealerSeat = 2;  // network seat 3
  cg.gs.listTotals[3] = 18;      // network seat 1
  cg.gs.listTotals[1] = -23;     // network seat 2
  cg.gs.listTotals[2] = 0;
  std::string sum;
  buildStateChecksum(sum);
  EXPECT_EQ(sum, "2_23_18-230");
  for (int s = 1; s <= 3; s++) cg.gs.listTotals[s] = 0;
}

TEST_F(NetGlue, BarrierRefusesSeatsOfAnotherList) {
  netTransport.isHost = true;
  netTransport.ownSeat = 1;
  playerCount = 2;
  cg.gs.gamesPlayed = 1;
  // Network seat 4 maps onto local seat 2, whose network seat 2 is lost.
  setStates("24515555");
  netTransport.ownSyncValue = 1;
  netTransport.seats[1].checksum = "2_1_00";
  netTransport.seats[4].syncValue = 1;
  netTransport.seats[4].checksum = "1_1_00";
  updateSeatSyncStatus();
  EXPECT_TRUE(logged("Überschneidung zweiter Art verhindert."));
  EXPECT_EQ(netTransport.syncDone, 0);
  setStates("21555555");
  netTransport.seats[2].syncValue = 1;
  netTransport.seats[2].checksum = "1_1_00";
  updateSeatSyncStatus();
  EXPECT_TRUE(logged("Überschneidung erster Art verhindert."));
  EXPECT_EQ(netTransport.syncDone, 0);
  netTransport.seats[2].checksum = "2_2_00";
  updateSeatSyncStatus();
  EXPECT_EQ(netTransport.syncDone, 1);
}

// After a host change a seat may report 0 in the same list: it passed this barrier and
// plays the deal. The new leader goes on only when it holds that deal's stock; a client
// whose new host passed goes on once it holds the stock too.
TEST_F(NetGlue, AfterAHostChangeASeatThatPassedWaitsForNoDealAnew) {
  const struct {
    int32_t value;
    const char* checksum;
    bool pileTaken;
    int32_t formerLeader;
    int32_t syncDone;
    const char* why;
  } cases[] = {
      {1, "2_2_00", false, 1, 1, "ready: the leader deals"},
      {0, "2_2_00", false, 1, 0, "passed, and the leader lacks the stock"},
      {0, "2_2_00", true, 1, 1, "passed, and the leader holds the stock"},
      {0, "1_2_00", true, 1, 0, "0 from another list"},
      {0, "2_2_00", true, 0, 0, "no host change: 0 is not ready"},
  };
  cg.gs.gamesPlayed = 2;
  playerCount = 3;
  for (const auto& c : cases) {
    // Leader: network seat 2 hosts; seat 1 led before and is played by the computer now.
    netTransport.isHost = true;
    netTransport.isClient = false;
    netTransport.ownSeat = 2;
    setStates("02155555");
    netTransport.ownSyncValue = 1;
    netTransport.ownChecksum = "2_2_00";
    netTransport.seats[2].checksum = "2_2_00";
    netTransport.seats[3].syncValue = c.value;
    netTransport.seats[3].checksum = c.checksum;
    netTransport.pileTaken = c.pileTaken;
    netTransport.formerLeader = c.formerLeader;
    netTransport.inTransfer = true;
    netTransport.syncDone = 0;
    updateSeatSyncStatus();
    EXPECT_EQ(netTransport.syncDone, c.syncDone) << "leader, " << c.why;
    // Client: network seat 3, whose host (seat 2) reports the same.
    netTransport.isHost = false;
    netTransport.isClient = true;
    netTransport.ownSeat = 3;
    setStates("02155555");
    netTransport.syncDone = 0;
    TNetMessage r;
    initMessageRecord(r);
    r.kind = SYNCHRONIZE;
    r.subKind = _STATE;
    r.valueA = 2;
    r.seatBytes[2] = int8_t(c.value);
    r.text = c.checksum;
    applyReceivedSync(r);
    EXPECT_EQ(netTransport.syncDone, c.value == 0 ? c.syncDone : 0) << "client, " << c.why;
  }
  netTransport.formerLeader = 0;
  netTransport.ownChecksum.clear();
}

TEST_F(NetGlue, StockOnlyFromTheLeaderInTheBarrier) {
  cg.gameId = gidSkat;
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  setStates("21055555");
  std::string deck = "032";
  for (int r = rank7; r <= rankAce; r++)
    for (int f = 1; f <= 4; f++) deck += char(f * 15 + r);
  std::string doubled = deck;
  doubled[4] = doubled[3];
  const struct {
    int32_t sender;
    bool inTransfer;
    std::string text;
    bool taken;
    const char* why;
  } cases[] = {
      {3, true, deck, false, "not the leader"},
      {1, false, deck, false, "outside the barrier"},
      {1, true, deck.substr(0, 30), false, "short"},
      {1, true, doubled, false, "a card twice"},
      {1, true, deck, true, "the deal"},
  };
  for (const auto& c : cases) {
    netTransport.inTransfer = c.inTransfer;
    netTransport.pileTaken = false;
    netTransport.gameEnded = false;
    protocol.clear();
    EXPECT_EQ(takeReceivedStock(c.sender, c.text), c.taken) << c.why;
    EXPECT_EQ(protocol.size(), c.taken ? 0u : 1u) << c.why;
    EXPECT_EQ(netTransport.gameEnded, !c.taken && c.sender == 1 && c.inTransfer) << c.why;
  }
  EXPECT_EQ(sp[11].count, 32);
  EXPECT_FALSE(takeReceivedStock(1, deck)) << "a second stock for the same deal";
  // Seat 3 leads after a host change; seat 1 dealt the barrier's deal before it was lost.
  setStates("01255555");
  netTransport.formerLeader = 1;
  const struct {
    int32_t sender;
    bool pileTaken;
    bool taken;
    const char* why;
  } changed[] = {
      {1, false, true, "the former leader's stock from a survivor's log"},
      {1, true, false, "the former leader's stock again"},
      {3, true, true, "the new leader deals anew before anything was played"},
      {3, true, false, "the new leader's stock again"},
      {2, false, false, "neither leader"},
  };
  for (const auto& c : changed) {
    netTransport.inTransfer = true;
    netTransport.pileTaken = c.pileTaken;
    EXPECT_EQ(takeReceivedStock(c.sender, deck), c.taken) << c.why;
  }
  EXPECT_FALSE(netTransport.gameEnded);
  netTransport.formerLeader = netTransport.stockDealer = 0;
  std::string pile;
  sp[5].count = 0;
  fillStack(5, std::vector<TCard>(20, makeCard(rank9, suitSpades)));
  encodeSeatPile(5, pile);
  EXPECT_EQ(pile, "020" + std::string(20, char(2 * 15 + rank9)));
}

// The host hands a client's move to the game only at that client's turn: the program's
// transport names the seat to act in network seats.
TEST_F(NetGlue, SeatToActInNetworkSeats) {
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  playerCount = 3;
  const int32_t expected[] = {0, 2, 3, 1};
  for (int32_t local = 0; local <= 3; local++) {
    cg.gs.akspieler = local;
    EXPECT_EQ(netTransport.hooks.seatToAct(), expected[local]) << "local seat " << local;
  }
}

// _GAMESTART is read inside the socket's read, and play starts with the first deal's barrier,
// whose frames must read the socket again: the start waits for the next frame of its own.
TEST_F(NetGlue, StartOfPlayWaitsForAFrameOutsideTheRead) {
  netTransport.isClient = true;
  netTransport.countdownRunning = true;
  netTransport.hooks.event(4, "");
  EXPECT_TRUE(netTransport.countdownRunning);
  EXPECT_TRUE(hasQueuedNetEvents());
  EXPECT_FALSE(logged("Start verweigert"));
  // Without a player count the table does not start; that it tried is what counts here.
  handleQueuedNetEvents();
  EXPECT_FALSE(hasQueuedNetEvents());
  EXPECT_FALSE(netTransport.countdownRunning);
  EXPECT_TRUE(logged("Start verweigert"));
}

// A guest on seat 2 of three hears seat 3 announce its turn clock: the clock starts for its
// local seat 2, once that seat has been asked (decision state 3), not before.
TEST_F(NetGlue, AnAnnouncedTurnClockStartsForThatSeatOnceItIsAsked) {
  TNetz& t = netTransport;
  t.isClient = true;
  t.ownSeat = 2;
  playerCount = 3;
  const int32_t savedLimit = cg.netTimeLimit;
  cg.netTimeLimit = 4;  // 15 seconds a move
  TNetMessage r;
  initMessageRecord(r);
  r.kind = INFOPUSH;
  r.subKind = _TL;
  r.routing = routeAll;
  r.seatBytes[0] = 3;
  r.valueA = 150;
  t.dispatchMessage(r, nullptr);
  cg.gs.akspieler = 2;
  cg.gs.awaitingAction = 2;
  cg.gs.subState = 0;
  handleNetEvent(25, "");
  EXPECT_FALSE(t.clockRunning) << "the seat is not asked yet";
  cg.gs.subState = 3;
  handleNetEvent(25, "");
  EXPECT_TRUE(t.clockRunning);
  EXPECT_EQ(t.clockDuration, 15000);
  EXPECT_FALSE(t.hasEvents());
  t.clockRunning = false;
  cg.gs.subState = 0;
  cg.gs.awaitingAction = 0;
  cg.netTimeLimit = savedLimit;
}

// The program's own machine joins a table as its third player: it hears the host's seat and
// the other guest's with the voices their players chose, and the others learn its own.
TEST_F(NetGlue, AGuestHearsEverySeatWithTheVoiceItsPlayerChose) {
  const uint16_t port = 42874;
  cg.gameId = gidSkat;
  cg.gs.optionsGameId = gidSkat;  // the game tag "skata"
  const int32_t savedOption = waitingRoom.option[1];
  waitingRoom.option[1] = 1;  // "3 Spieler"
  playerCount = 2;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert");
  h.voice = 2;
  a.voice = 6;
  h.host();
  a.join();
  a.t->sendPlayerInfo(false, 0);  // as a granted join does
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].voice == 6; }));
  TNetz& g = netTransport;
  g.ownName = "Cleo";
  ASSERT_TRUE(g.connectAsClient(port, "127.0.0.1", false));
  ASSERT_TRUE(pumpUntil([&] { return g.ownSeat == 3 && g.seats[1].voice == 2 && g.seats[2].voice == 6; }));

  EXPECT_EQ(playerCount, 3) << "the table's count from option 1";
  // Network seats 1 and 2 are this machine's local seats 2 and 3.
  EXPECT_EQ(seatVoiceOf(2), 2) << "the host's seat speaks with the host's voice";
  EXPECT_EQ(seatVoiceOf(3), 6);
  // Its own voice, picked as the grant opens the waiting room, goes to the others.
  const int32_t own = cg.seatVoice[1];
  EXPECT_GE(own, 1);
  EXPECT_LE(own, 6);
  EXPECT_TRUE(pumpUntil([&] { return h.t->seats[3].voice == own && a.t->seats[3].voice == own; }));
  g.closeClient();
  waitingRoom.option[1] = savedOption;
  for (int s = 1; s <= 8; s++) cg.seatVoice[s] = 0;
}
