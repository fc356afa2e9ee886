// The transport over real loopback sockets: a host and clients in one process, each machine
// on its own 127.0.0.x, each case on its own port.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "core/cg.h"
#include "core/program_state.h"
#include "engine/texts.h"
#include "platform/paths.h"
#include "platform/tick.h"
#include "tests/net/net_machine.h"

TEST(NetSockets, HostAndTwoClientsExchangeChatAndMovesInOrder) {
  const uint16_t port = 42611;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Carl");
  h.host();
  a.join();
  b.join();
  EXPECT_EQ(a.t->ownSeat, 2);
  EXPECT_EQ(b.t->ownSeat, 3);
  EXPECT_EQ(h.t->seats[2].substitute, 1);
  EXPECT_EQ(h.t->seats[3].substitute, 0);
  EXPECT_EQ(h.t->seats[2].socket->conn->peerAddress(), "127.0.0.2");

  a.t->sendChat("Hallo");
  ASSERT_TRUE(pumpUntil([&] { return h.chat.size() == 1; }));
  h.t->sendChat("Servus");
  ASSERT_TRUE(pumpUntil([&] { return a.chat.size() == 2 && b.chat.size() == 2; }));
  const std::vector<std::string> seen{"Bert: Hallo", "Anna: Servus"};
  EXPECT_EQ(a.chat, seen);  // a client sees its own line when the host relays it back
  EXPECT_EQ(b.chat, seen);
  EXPECT_EQ(h.chat, seen);

  // Seat 2 moves three times; the host takes them at seat 2's turn and only then relays.
  for (int m = 1; m <= 3; ++m) a.t->sendMove(0, m, 0);
  // All three wait at the host, however long a loaded machine takes to carry them.
  ASSERT_TRUE(pumpUntil([&] {
    const TNetLinkPtr& link = h.t->seats[2].socket;
    return link && link->moves.size() == 3;
  }));
  h.toAct = 3;
  EXPECT_TRUE(h.takeMoves().empty());  // not seat 2's turn yet
  EXPECT_TRUE(b.takeMoves().empty());
  h.toAct = 2;
  EXPECT_EQ(h.takeMoves(), (std::vector<int32_t>{1, 2, 3}));
  h.t->sendMove(0, 4, 0);
  ASSERT_TRUE(pumpUntil([&] { return b.t->queueHasItems(b.t->moveQueue) && b.t->moveQueue.items.size() == 4; }));
  ASSERT_TRUE(pumpUntil([&] { return a.t->moveQueue.items.size() == 1; }));
  EXPECT_EQ(b.takeMoves(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(a.takeMoves(), (std::vector<int32_t>{4}));  // its own moves do not come back
}

TEST(NetSockets, RecordSentByteByByteArrivesWhole) {
  const uint16_t port = 42612;
  Machine h("127.0.0.1", port, "Anna");
  h.host();
  auto raw = netConnect("127.0.0.1", port, "127.0.0.4");
  ASSERT_TRUE(raw);
  ASSERT_TRUE(pumpUntil([&] { return raw->isConnected(); }));
  const auto bytes = wireOf(joinRequest());
  for (uint8_t byte : bytes) {
    raw->write(&byte, 1);
    pumpFor(1);
  }
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].state == 1; }));
  EXPECT_EQ(h.t->seats[2].name.str(), "Fremder");
  // The newcomer hears _UNIINFO first, then its JOINRESP.
  ASSERT_TRUE(pumpUntil([&] { return raw->available() >= 2 * size_t(kNetMessageSize); }));
  uint8_t buf[400];
  int32_t fill = 0;
  TNetMessage r;
  ASSERT_EQ(readMessageRecord(buf, fill, *raw, r), 1);
  EXPECT_EQ(r.subKind, _UNIINFO);
  ASSERT_EQ(readMessageRecord(buf, fill, *raw, r), 1);
  EXPECT_EQ(r.kind, JOINRESP);
  EXPECT_EQ(r.seatBytes[0], 2);
  EXPECT_EQ(r.text.str(), "Teilnahme erfolgreich, Spielernr.:2");
  raw->close();
}

TEST(NetSockets, HostileClientLeavesTheHostServingTheOthers) {
  const uint16_t port = 42613;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert");
  h.host();
  a.join();
  h.t->sendGameStart(0);
  ASSERT_TRUE(pumpUntil([&] { return a.t->phase == 2; }));
  h.t->reconnectKind = 1;  // a wait lets a newcomer take a seat during the game
  h.t->seats[3].state = 4;
  TraceLines traces;
  auto raw = netConnect("127.0.0.1", port, "127.0.0.5");
  ASSERT_TRUE(pumpUntil([&] { return raw->isConnected(); }));
  auto sendRaw = [&](TNetMessage r) {
    const auto b = wireOf(r);
    raw->write(b.data(), b.size());
  };
  // Seatless: only JOINREQ is taken.
  TNetMessage chat;
  initMessageRecord(chat);
  chat.kind = CHATMSG;
  chat.routing = routeToHost;
  chat.text = "ohne Platz";
  sendRaw(chat);
  TNetMessage rejoin = joinRequest();
  rejoin.seatBytes[0] = 3;
  rejoin.seatFlags[0] = 1;
  sendRaw(rejoin);
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[3].state == 1; }));
  h.t->reconnectKind = 0;
  a.t->seats[3].state = 1;  // as the rules string would tell it

  struct Hostile {
    uint8_t kind, subKind;
    int32_t valueA;
    int8_t seat0;
  } hostile[] = {
      {JOINREQ, 0, 0, 2},                 // a second seat for one connection
      {INFOPUSH, _KICK, 1, 0},            // sending the host away
      {INFOPUSH, _SPIELINFO, 0, 0},       // rewriting the rules
      {INFOPUSH, _STAPEL, 2, 0},          // rewriting cards
      {INFOPUSH, _PLAYERINFO, 0, 2},      // speaking for seat 2
      {SYNCHRONIZE, _STATE, 2, 0},        // a sync of seat 2
      {CHATMSG, 2, 0, 2},                 // game chat of seat 2
      {STATUSPUSH, _DISCONECT, 2, 0},     // announcing seat 2 gone
      {JOINRESP, 1, 0, 2},
      {INFOPUSH, _TL, 9999, 3},           // malformed time
      {12, 0, 0, 0},                      // malformed kind
  };
  for (const Hostile& x : hostile) {
    TNetMessage r;
    initMessageRecord(r);
    r.kind = x.kind;
    r.subKind = x.subKind;
    r.valueA = x.valueA;
    r.seatBytes[0] = x.seat0;
    r.routing = routeToHost;
    sendRaw(r);
  }
  TNetMessage notice = chat;  // a server's notice is no client's to send
  notice.magic = 12343;
  sendRaw(notice);
  // Moves out of turn: seat 3 is not to act.
  for (int m = 1; m <= 5; ++m) {
    TNetMessage r;
    initMessageRecord(r);
    r.kind = CGINPUT;
    r.subKind = 1;
    r.valueA = 100 + m;
    r.routing = routeToHost;
    sendRaw(r);
  }
  h.toAct = 2;
  pumpUntil([&] { return traces.count("Msg verworfen") >= 13; });
  EXPECT_EQ(traces.count("Msg verworfen"), 13) << "one trace line per refused record";
  // Garbage: the stream is out of step, the connection is closed as a closed one.
  std::vector<uint8_t> garbage(kNetMessageSize, 0x5A);
  raw->write(garbage.data(), garbage.size());
  ASSERT_TRUE(pumpUntil([&] { return traces.count("Fehlerhafte Msg empfangen: ") == 1; }));
  EXPECT_TRUE(h.takeMoves().empty()) << "nothing replayed for another seat";
  EXPECT_TRUE(a.t->moveQueue.items.empty());
  EXPECT_EQ(h.t->seats[1].state, 2);
  EXPECT_EQ(h.t->seats[2].state, 1);
  EXPECT_TRUE(h.t->isHost);
  EXPECT_TRUE(h.errors.empty());
  EXPECT_TRUE(a.errors.empty());
  EXPECT_EQ(h.t->seats[3].state, 4) << "the closed connection's seat is played by the computer";
  ASSERT_TRUE(pumpUntil([&] { return a.t->seats[3].state == 4; })) << "and announced";

  // The host still serves seat 2.
  a.t->sendMove(0, 7, 0);
  ASSERT_TRUE(pumpUntil([&] { return h.t->hasInput(); }));
  EXPECT_EQ(h.takeMoves(), std::vector<int32_t>{7});
  raw->close();
}

TEST(NetSockets, SeatlessNewcomersAssembleInTheirOwnBuffers) {
  const uint16_t port = 42614;
  Machine h("127.0.0.1", port, "Anna");
  h.host();
  auto x = netConnect("127.0.0.1", port, "127.0.0.6");
  auto y = netConnect("127.0.0.1", port, "127.0.0.7");
  ASSERT_TRUE(pumpUntil([&] { return x->isConnected() && y->isConnected(); }));
  const auto bytes = wireOf(joinRequest());
  // Interleaved halves: one shared buffer would mix them into two broken records.
  x->write(bytes.data(), 100);
  pumpFor(20);
  y->write(bytes.data(), 100);
  pumpFor(20);
  x->write(bytes.data() + 100, bytes.size() - 100);
  pumpFor(20);
  y->write(bytes.data() + 100, bytes.size() - 100);
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].state == 1 && h.t->seats[3].state == 1; }));
  x->close();
  y->close();
}

TEST(NetSockets, ClientThatStopsReadingIsClosedWhileTheOtherGetsEveryRecord) {
  const uint16_t port = 42615;
  useFakeTick(0xFFFFFFFFu - 1000);  // the stall is measured across the tick's wrap
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert");
  h.host();
  a.join();
  auto raw = netConnect("127.0.0.1", port, "127.0.0.8");
  ASSERT_TRUE(pumpUntil([&] { return raw->isConnected(); }));
  const auto req = wireOf(joinRequest());
  raw->write(req.data(), req.size());
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[3].state == 1; }));
  raw->onRead = [] {};  // reads nothing: its buffers fill up
  h.t->sendGameStart(0);
  ASSERT_TRUE(pumpUntil([&] { return a.t->phase == 2; }));
  // Turn-clock announcements to everybody until the silent reader's queue is long: its
  // system buffers are full by then.
  size_t sent = 0;
  for (; sent < 200000 && h.t->seats[3].socket && h.t->seats[3].socket->conn->queuedBytes() < 2000000; ++sent) {
    h.t->sendTimeLeft(1, 100);
    if (sent % 200 == 0) {
      netPoll();
      a.t->clearEvents();
    }
  }
  ASSERT_GT(h.t->seats[3].socket->conn->queuedBytes(), 0u);
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].socket->conn->queuedBytes() == 0; }, 10000));
  advanceFakeTick(h.t->settings.writeStallMs);
  h.t->tick();
  EXPECT_LT(getTickCount(), 10000u);
  EXPECT_EQ(h.t->seats[3].state, 4);
  EXPECT_EQ(h.t->seats[2].state, 1);
  // Client a gets every record: count the _TL events (27) it raised.
  ASSERT_TRUE(pumpUntil([&] {
    return std::count(a.events.begin(), a.events.end(), 27) == static_cast<long>(sent);
  }, 10000));
  raw->close();
  useFakeTick(1000);
}

// A machine busy for long (a slow frame on a loaded machine, the start of a game) has not
// looked at its sockets meanwhile: what its peers took and sent in that time counts before
// its watchdogs judge them. The host keeps its client's seat, the client keeps its host.
TEST(NetSockets, AMachineBusyLongerThanItsWatchdogsKeepsItsPeers) {
  struct Case {
    const char* what;
    uint16_t port;
    bool hostBusy;  // else the client was busy
    bool silence;   // the host's record came while the client was busy, past the silence limit
  } cases[] = {
      {"the host wrote, then was busy past the write stall", 42671, true, false},
      {"the client wrote, then was busy past the write stall", 42672, false, false},
      {"the host wrote while the client was busy past the silence limit", 42673, false, true},
  };
  for (const Case& c : cases) {
    useFakeTick(100000);
    Machine h("127.0.0.1", c.port, "Anna"), a("127.0.0.2", c.port, "Bert");
    h.host();
    a.join();
    ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].state == 1; })) << c.what;
    pumpFor(50);
    Machine& busy = c.hostBusy ? h : a;
    if (c.silence) {
      advanceFakeTick(a.t->settings.clientSilenceMs);
      h.t->sendChat("Moment");
    } else {
      busy.t->sendChat("Moment");
      advanceFakeTick(busy.t->settings.writeStallMs);
    }
    busy.t->tick();  // the first tick after the busy time, before any frame polled
    EXPECT_EQ(h.t->seats[2].state, 1) << c.what;
    EXPECT_TRUE(a.t->isClient) << c.what;
    EXPECT_FALSE(a.t->isHost) << c.what;
    EXPECT_EQ(a.t->getReconnectKind(), 0) << c.what;
  }
  useFakeTick(1000);
}

TEST(NetSockets, JoinRefusalsEndTheClientWithTheirErrors) {
  struct Case {
    const char* what;
    uint16_t port;
    const char* hostTag;
    const char* seats;  // the host's seats 1..8
    int32_t phase;
    int error;
  } cases[] = {
      {"a table of another game", 42631, "canas", "23333333", 1, 3},
      {"no seat free", 42632, "skata", "21155555", 1, 2},
      {"game already running", 42633, "skata", "23333333", 2, 4},
  };
  for (const Case& c : cases) {
    Machine h("127.0.0.1", c.port, "Anna"), a("127.0.0.2", c.port, "Bert");
    h.host();
    h.t->hooks.gameTag = [&] { return std::string(c.hostTag); };
    for (int s = 1; s <= 8; ++s) h.t->seats[s].state = static_cast<uint8_t>(c.seats[s - 1] - '0');
    h.t->phase = c.phase;
    ASSERT_TRUE(a.t->connectAsClient(c.port, "127.0.0.1", false));
    ASSERT_TRUE(pumpUntil([&] { return !a.errors.empty(); })) << c.what;
    EXPECT_EQ(a.errors, std::vector<int>{c.error}) << c.what;
    EXPECT_FALSE(a.t->isClient) << c.what;
    EXPECT_EQ(a.t->ownSeat, 0) << c.what;
  }
}

// Over the internet the lobby chose the table: its answer is taken whatever game tag it has.
TEST(NetSockets, OverTheInternetAJoinIsGrantedWhateverTheTablesTag) {
  const uint16_t port = 42871;
  const uint8_t savedLobbyGame = cg.lobbyGame;
  cg.lobbyGame = 1;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert");
  h.host();
  h.t->hooks.gameTag = [] { return std::string("canas"); };
  a.join();
  EXPECT_EQ(a.t->ownSeat, 2);
  EXPECT_TRUE(a.errors.empty());
  EXPECT_TRUE(a.t->isClient);
  cg.lobbyGame = savedLobbyGame;
}

// A turn clock announced for a seat reaches each machine as that machine numbers the seat:
// its own seat is its local seat 1. Three seats: the host on 1, guests on 2 and 3.
TEST(NetSockets, ATurnClockAnnouncementNamesTheSeatAsEachMachineNumbersIt) {
  const uint16_t port = 42872;
  const int32_t savedPlayers = playerCount;
  playerCount = 3;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Carl");
  h.host();
  a.join();
  b.join();
  struct Heard {
    Machine* m;
    int32_t localSeat;
  };
  // Seat 3 announces 15 seconds for itself, then seat 2 for itself.
  for (const auto& [sender, netSeat, heard] :
       {std::tuple{&b, 3, std::vector<Heard>{{&h, 3}, {&a, 2}}}, std::tuple{&a, 2, std::vector<Heard>{{&h, 2}, {&b, 3}}}}) {
    sender->t->sendTimeLeft(netSeat, 150);
    for (const Heard& w : heard) {
      ASSERT_TRUE(pumpUntil([&] { return w.m->t->hasEvents(); })) << w.m->t->ownName.str();
      int32_t seat = 0, tenths = 0;
      ASSERT_TRUE(w.m->t->popEvent(seat, tenths));
      EXPECT_EQ(seat, w.localSeat) << "seat " << netSeat << " at " << w.m->t->ownName.str();
      EXPECT_EQ(tenths, 150);
    }
    EXPECT_FALSE(sender->t->hasEvents()) << "the announcer's own clock runs already";
  }
  playerCount = savedPlayers;
}

// Each player's chosen voice reaches every machine: a newcomer learns the others' from the
// host, each seat's own and not the host's for all.
TEST(NetSockets, EverySeatsVoiceReachesEveryMachine) {
  const uint16_t port = 42873;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Carl");
  h.voice = 2;
  a.voice = 5;
  b.voice = 4;
  h.host();
  a.join();
  a.t->sendPlayerInfo(false, 0);  // as a granted join does
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].voice == 5 && a.t->seats[1].voice == 2; }));
  b.join();
  b.t->sendPlayerInfo(false, 0);
  ASSERT_TRUE(pumpUntil([&] { return b.t->seats[1].voice != 0 && b.t->seats[2].voice != 0 && a.t->seats[3].voice != 0; }));
  for (Machine* m : {&h, &a, &b})
    for (const auto& [seat, voice] : {std::pair{1, 2}, std::pair{2, 5}, std::pair{3, 4}})
      EXPECT_EQ(m->t->seats[seat].voice, voice) << "seat " << seat << " at " << m->t->ownName.str();
}

// "Teilnehmen" with an address that does not answer as a table does. The join ends with
// "Keine Verbindung zum Spieltisch möglich." (network notice 101) when the connect is never
// answered or the join is left unanswered (each at the limit), or when the connect fails at
// once for another reason than a refusal (here a loopback address cannot reach the other
// network); and with notice 102 when the connection ends before a seat was given, which no
// substitute host takes over. The silent address is a listener whose one-place queue is full:
// its system drops every further connect request unanswered, as a machine that is off does.
TEST(NetSockets, AJoinToAnAddressThatDoesNotAnswerEndsWithItsNotice) {
  const uint16_t silentPort = 42639, quietPort = 42649, closingPort = 42650;
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0), filler = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  ASSERT_GE(filler, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(silentPort);
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&at), sizeof at), 0) << "the queue's one place";
  std::vector<NetConnectionPtr> taken;
  auto quiet = netListen("127.0.0.1", quietPort), closing = netListen("127.0.0.1", closingPort);
  ASSERT_TRUE(quiet && closing);
  quiet->onAccept = [&](NetConnectionPtr c) { taken.push_back(c); };
  closing->onAccept = [](NetConnectionPtr c) { c->close(); };
  useRealTick();  // the join's limit runs on the transport's clock

  struct Case {
    const char* what;
    const char* host;
    uint16_t port;
    int notice;
    int atLeastMs;  // the join may not end much before: the limit (the clocks' steps apart)
  } cases[] = {
      {"nobody answers the connect", "127.0.0.1", silentPort, 101, 450},
      {"the connect is taken, the join left unanswered", "127.0.0.1", quietPort, 101, 450},
      {"the connect fails at once", "10.255.255.1", silentPort, 101, 0},
      {"the connection ends before a seat is given", "127.0.0.1", closingPort, 102, 0},
  };
  for (const Case& c : cases) {
    Machine a("127.0.0.2", c.port, "Bert");
    a.t->settings.connectTimeoutMs = 500;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(a.t->connectAsClient(c.port, c.host, false)) << c.what;
    ASSERT_TRUE(pumpUntil([&] {
      if (a.t->isClient) a.t->tick();  // as the program ticks a network game
      return !a.errors.empty();
    }, 8000)) << c.what << ": the join never ended";
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(a.errors, std::vector<int>{c.notice}) << c.what;
    EXPECT_GE(took.count(), c.atLeastMs) << c.what << ": ended before its limit";
    EXPECT_FALSE(a.t->isClient) << c.what;
    EXPECT_FALSE(a.t->isHost) << c.what << ": no table was taken over";
    EXPECT_EQ(a.t->phase, 0) << c.what;
  }
  useFakeTick(1000);
  ::close(filler);
  ::close(listener);
}

TEST(NetSockets, RecordsBeforeTheGrantFollowItInOrder) {
  const uint16_t port = 42634;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert");
  h.host();
  ASSERT_TRUE(a.t->connectAsClient(port, "127.0.0.1", false));
  a.t->sendChat("eins");  // the connection is not even up yet
  a.t->sendChat("zwei");
  ASSERT_TRUE(pumpUntil([&] { return h.chat.size() == 2; }));
  EXPECT_EQ(h.chat, (std::vector<std::string>{"Bert: eins", "Bert: zwei"}));
  EXPECT_EQ(a.t->ownSeat, 2);
}

TEST(NetSockets, HostClosingItsConnectionsFreesTheSeats) {
  const uint16_t port = 42635;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert");
  h.mirrorSeats();
  a.mirrorSeats();
  h.host();
  a.join();
  EXPECT_FALSE(h.t->sendChat("/1"));
  EXPECT_EQ(h.t->seats[2].state, 3) << "a closed connection in the waiting room opens its seat";
  EXPECT_TRUE(h.t->hostLinks().empty());
  // The host is gone for the client, the table is not: its substitute takes it over.
  ASSERT_TRUE(pumpUntil([&] { return a.t->isHost; }));
  EXPECT_FALSE(a.t->isClient);
  EXPECT_TRUE(a.errors.empty());
}

// The host leaves ("Abbruch" in the waiting room, "Spiel beenden" between two games): the
// substitute hosts the table, and every machine left says who left and who hosts now, since
// the seats alone change without a word: the waiting room in its chat list, a game at the new
// host's seat (the one who left has a lost seat, which shows no lines) and in the game list's
// title, which covers the seats between games. A table named after the host who left
// ("Einleiten" offers "Annas Spiel") takes the new host's name; a name the user typed stays.
TEST(NetSockets, TheHostLeavingIsToldAtEveryMachineLeftAndItsTableRenamed) {
  struct Case {
    const char* when;
    bool playing;
    const char* host;
    const char* substitute;
    const char* name;
    const char* renamed;
    std::vector<std::string> told;  // the chat list's or the new host's seat lines, top first
    uint16_t port;
  };
  const Case cases[] = {
      {"in the waiting room", false, "Anna", "Bert", "Annas Spiel", "Berts Spiel",
       {"Anna hat den Tisch verlassen; Bert ist jetzt Host."}, 42762},
      {"between games", true, "Anna", "Bert", "Annas Spiel", "Berts Spiel",
       {"Anna hat den Tisch verlassen; Bert ist jetzt Host."}, 42763},
      {"in the waiting room, a typed name", false, "Anna", "Bert", "Abendrunde", "Abendrunde",
       {"Anna hat den Tisch verlassen; Bert ist jetzt Host."}, 42764},
      {"between games, names too long for one seat line", true, "Anna-Katharina", "Bert-Alexander",
       "Abendrunde", "Abendrunde", {"Anna-Katharina hat den Tisch verlassen;", "Bert-Alexander ist jetzt Host."}, 42765},
  };
  const std::string folder = programFolder();
  setProgramFolder(SKAT_SOURCE_DIR);
  setLanguage("deutsch", 1);
  loadFragments();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Machine h("127.0.0.1", c.port, c.host), a("127.0.0.2", c.port, c.substitute), b("127.0.0.3", c.port, "Carl");
    for (Machine* m : {&h, &a, &b}) {
      m->mirrorSeats();
      m->t->tableName = c.name;
    }
    h.host();
    a.join();
    b.join();
    ASSERT_TRUE(pumpUntil([&] { return b.t->seats[2].substitute == 1; }));
    if (c.playing) {
      h.t->sendGameStart(0);
      ASSERT_TRUE(pumpUntil([&] { return a.t->phase == 2 && b.t->phase == 2; }));
    }
    h.t->leaveByUser();
    ASSERT_TRUE(pumpUntil([&] { return a.t->isHost && b.t->getReconnectKind() == 2; }));
    for (Machine* m : {&a, &b}) {
      SCOPED_TRACE(m->t->ownName.str());
      const TNetSeat& newHost = m->t->seats[2];
      std::vector<std::string> lines;
      for (int i = 1; i <= newHost.messageCount; i++) lines.push_back(newHost.messageLines[i].str());
      if (c.playing) {
        EXPECT_TRUE(m->chat.empty()) << "a game has no chat list to show it";
        EXPECT_EQ(lines, c.told) << "at the new host's seat";
        EXPECT_EQ(m->listTitle, c.told.size() == 1 ? c.told[0] : c.told[0] + " " + c.told[1]) << "the game list's title";
        EXPECT_EQ(m->t->seats[1].state, 4) << "the computer plays the seat of the one who left";
      } else {
        EXPECT_EQ(m->chat, c.told);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(m->listTitle, "");
        EXPECT_EQ(m->title, c.renamed == std::string(c.name) ? "" : c.renamed) << "the waiting room's title";
        EXPECT_EQ(a.t->seats[1].state, 3) << "the host's seat is free";
      }
      EXPECT_EQ(m->t->tableName.str(), c.renamed);
    }
    EXPECT_TRUE(h.chat.empty()) << "the one who left is not told";
    EXPECT_EQ(h.t->seats[2].messageCount, 0);
    a.t->leaveByUser();
    b.t->leaveByUser();
  }
  resetTextTables();
  setProgramFolder(folder);
}

TEST(NetSockets, ClientShowsServerNoticesAndLeavesAStreamOutOfStep) {
  const uint16_t port = 42636;
  auto l = netListen("127.0.0.1", port);
  ASSERT_TRUE(l);
  NetConnectionPtr host;
  l->onAccept = [&](NetConnectionPtr c) { host = c; };
  Machine a("127.0.0.2", port, "Bert");
  std::vector<std::string> notices;
  a.t->hooks.showNotice = [&](const std::string& t, const std::string& caption) {
    notices.push_back(caption.empty() ? t : caption + ": " + t);
  };
  ASSERT_TRUE(a.t->connectAsClient(port, "127.0.0.1", false));
  ASSERT_TRUE(pumpUntil([&] { return host && host->available() >= size_t(kNetMessageSize); }));
  uint8_t buf[400];
  int32_t fill = 0;
  TNetMessage req;
  ASSERT_EQ(readMessageRecord(buf, fill, *host, req), 1);
  EXPECT_EQ(req.kind, JOINREQ);
  EXPECT_EQ(req.routing, routeToHost);
  EXPECT_EQ(req.text.str(), "Bert");
  EXPECT_EQ(req.sender.str(), "skata");
  EXPECT_EQ(req.seatBytes[0], 0) << "any seat";
  EXPECT_EQ(req.seatBytes[3], 1) << "the language column";
  EXPECT_EQ(req.seatFlags[0], 0) << "no rejoin in the waiting room";
  auto sendRecord = [&](TNetMessage r) {
    const auto b = wireOf(r);
    host->write(b.data(), b.size());
  };
  TNetMessage grant;
  initMessageRecord(grant);
  grant.kind = JOINRESP;
  grant.subKind = 1;
  grant.routing = routeOne;
  grant.seatBytes[0] = 4;
  grant.sender = "skata";
  sendRecord(grant);
  ASSERT_TRUE(pumpUntil([&] { return a.t->ownSeat == 4; }));

  // Each notice shows, and each is then handled by its kind: 12342 titled by its sender, 12343
  // followed by it, 12344 as its protocol text.
  TNetMessage notice;
  initMessageRecord(notice);
  notice.kind = CHATMSG;
  notice.routing = routeAll;
  notice.text = "Wartung um 22 Uhr";
  notice.sender = "Server";
  for (int32_t magic : {12342, 12343, 12344}) {
    notice.magic = magic;
    sendRecord(notice);
  }
  ASSERT_TRUE(pumpUntil([&] { return a.chat.size() == 3; }));
  EXPECT_EQ(notices, (std::vector<std::string>{"Server: Wartung um 22 Uhr", "Wartung um 22 Uhr Server",
                                               "CHATMSG,  z°:0,  i°:0,  i^:0,  s:Wartung um 22 Uhr,  sht:Server"}));
  EXPECT_EQ(a.chat[0], "Server: Wartung um 22 Uhr") << "then handled by its kind";

  TraceLines traces;
  TNetMessage shifted = notice;
  shifted.magic = 4711;
  sendRecord(shifted);
  ASSERT_TRUE(pumpUntil([&] { return !a.t->isClient; }));
  EXPECT_EQ(traces.count("Fehlerhafte Msg empfangen: "), 1);
  EXPECT_EQ(a.chat.size(), 3u) << "not dispatched";
  EXPECT_EQ(a.errors, std::vector<int>{101}) << "a connection error in the waiting room: the table cannot be reached";
  EXPECT_FALSE(a.t->isHost) << "no takeover";
  EXPECT_EQ(a.t->getReconnectKind(), 0) << "no takeover";
  EXPECT_EQ(a.events.back(), 14);
}

TEST(NetSockets, MoveQueueOverflowClosesOnlyThatConnection) {
  const uint16_t port = 42637;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert");
  h.host();
  a.join();
  h.toAct = 1;  // the host's own turn: nobody else's moves are taken
  for (int m = 1; m <= kRecordLimit; ++m) a.t->sendMove(0, m, 0);
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].socket && h.t->seats[2].socket->moves.size() == size_t(kRecordLimit); }));
  TraceLines traces;
  a.t->sendMove(0, kRecordLimit + 1, 0);
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].state == 3; }));
  EXPECT_EQ(traces.count("Verbindung geschlossen: zu viele Züge"), 1);
  EXPECT_TRUE(h.errors.empty()) << "no error box at the host";
}

// A flood of records of any kind in a running game closes that connection, and the computer
// plays the seat; the other client keeps its seat.
TEST(NetSockets, FloodClosesThatConnectionDuringAGame) {
  const uint16_t port = 42692;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Cleo");
  h.host();
  a.join();
  b.join();
  h.t->phase = 2;
  TNetMessage chat;
  initMessageRecord(chat);
  chat.kind = CHATMSG;
  chat.routing = routeToHost;
  chat.text = "x";
  const auto bytes = wireOf(chat);
  std::vector<uint8_t> flood;
  for (int i = 0; i < 10000; ++i) flood.insert(flood.end(), bytes.begin(), bytes.end());
  a.t->hostLink()->conn->write(flood.data(), flood.size());
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].state == 4; }, 10000)) << "the computer plays the seat";
  EXPECT_TRUE(h.logged("Verbindung geschlossen: zu viele Nachrichten (Platz 2)"));
  EXPECT_EQ(h.t->seats[3].state, 1);
}

// Only records the table cannot use count towards the flood limit: an honest client may send
// as fast as it likes, and a thousand refused records a second are still borne.
TEST(NetSockets, FloodLimitCountsUnusableRecordsNotAnHonestRate) {
  const uint16_t port = 42693;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert"), b("127.0.0.3", port, "Cleo");
  h.host();
  a.join();
  b.join();
  h.t->phase = 2;
  const int honest = 5 * kRecordLimit;
  for (int i = 0; i < honest; ++i) {
    a.t->sendTimeLeft(2, 100);
    if (i % 64 == 0) pumpFor(1);
  }
  ASSERT_TRUE(pumpUntil([&] { return b.count(b.events, 27) == honest; }, 10000)) << "every turn-clock record relayed";
  EXPECT_EQ(h.t->seats[2].state, 1);

  TNetMessage notFromClient, foreignSeat;
  initMessageRecord(notFromClient);
  notFromClient.kind = STATUSPUSH;
  notFromClient.routing = routeToHost;
  initMessageRecord(foreignSeat);
  foreignSeat.kind = INFOPUSH;
  foreignSeat.subKind = _PLAYERINFO;
  foreignSeat.routing = routeToHost;
  foreignSeat.seatBytes[0] = 3;
  std::vector<uint8_t> refused;
  for (int i = 0; i < kRecordLimit; ++i) {
    const auto bytes = wireOf(i % 2 ? notFromClient : foreignSeat);
    refused.insert(refused.end(), bytes.begin(), bytes.end());
  }
  a.t->hostLink()->conn->write(refused.data(), refused.size());
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].socket->wasteCount == kRecordLimit; }, 10000));
  EXPECT_EQ(h.t->seats[2].state, 1) << "a thousand refused records are borne";
  const auto last = wireOf(notFromClient);
  a.t->hostLink()->conn->write(last.data(), last.size());
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].state == 4; }, 10000)) << "one more closes the connection";
  EXPECT_TRUE(h.logged("Verbindung geschlossen: zu viele Nachrichten (Platz 2)"));
  EXPECT_EQ(h.t->seats[3].state, 1);
}

TEST(NetSockets, BytesAloneRenewASeatsLastTick) {
  const uint16_t port = 42638;
  Machine h("127.0.0.1", port, "Anna");
  h.host();
  auto raw = netConnect("127.0.0.1", port, "127.0.0.11");
  ASSERT_TRUE(raw);
  ASSERT_TRUE(pumpUntil([&] { return raw->isConnected(); }));
  const auto req = wireOf(joinRequest());
  raw->write(req.data(), req.size());
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].state == 1; }));
  advanceFakeTick(20000);
  const uint32_t now = getTickCount();
  EXPECT_NE(h.t->seats[2].lastTick, now);
  raw->write(req.data(), 10);  // the start of a record, nothing whole
  ASSERT_TRUE(pumpUntil([&] { return h.t->seats[2].lastTick == now; }));
  raw->close();
}

TEST(NetSockets, SelectionMovesCarryTheirCards) {
  const uint16_t port = 42616;
  Machine h("127.0.0.1", port, "Anna"), a("127.0.0.2", port, "Bert");
  h.host();
  a.join();
  THand& sel = cg.gs.bl.selhand;
  const THand before = sel;
  sel.anz = 2;
  sel.k[1] = TCard{3, 2, 5};
  sel.k[2] = TCard{8, 4, 9};
  ASSERT_TRUE(a.t->sendMove(1, 0, 0));
  sel.anz = 91;  // one card more than a record's text holds
  EXPECT_FALSE(a.t->sendMove(1, 0, 0)) << "a cut selection would replay other cards";
  sel = before;
  h.toAct = 2;
  TNetMove m;
  ASSERT_TRUE(pumpUntil([&] { return h.t->popInput(m); }));
  EXPECT_EQ(fromWireAction(m.wireAction), 1);
  THand got{};
  ASSERT_TRUE(decodeHandText(m.cardText, got));
  ASSERT_EQ(got.anz, 2);
  EXPECT_TRUE(cardsIdentical(got.k[2], TCard{8, 4, 9}));
  pumpFor(50);
  EXPECT_FALSE(h.t->popInput(m)) << "the refused selection never left";
}

TEST(NetSockets, PrivateKeyTagStaysOffTableRecords) {
  for (const bool relay : {false, true}) {
    const uint16_t port = relay ? 42641 : 42640;
    auto l = netListen("127.0.0.1", port);
    ASSERT_TRUE(l);
    NetConnectionPtr host;
    l->onAccept = [&](NetConnectionPtr c) { host = c; };
    Machine a("127.0.0.2", port, "Bert<geheim    >");
    a.t->hooks.isPrivateLobby = [] { return true; };
    a.t->hooks.isRelayMode = [relay] { return relay; };
    ASSERT_TRUE(a.t->connectAsClient(port, "127.0.0.1", false));
    ASSERT_TRUE(pumpUntil([&] { return host && host->available() >= size_t(kNetMessageSize); }));
    uint8_t buf[400];
    int32_t fill = 0;
    TNetMessage req;
    ASSERT_EQ(readMessageRecord(buf, fill, *host, req), 1);
    EXPECT_EQ(req.text.str(), relay ? "Bert<geheim    >" : "Bert") << "only a relay sees the key";
  }
  // Chat and player records carry the same name as the join request.
  const std::pair<const char*, const char*> names[] = {
      {"Bert<geheim    >", "Bert"}, {"Bert<geheim", "Bert"}, {"Bert", "Bert"}};
  for (auto& [own, sent] : names) {
    TNetz t;
    t.ownName = own;
    t.hooks.isPrivateLobby = [] { return true; };
    EXPECT_EQ(t.untaggedOwnName(), sent) << own;
  }
}
