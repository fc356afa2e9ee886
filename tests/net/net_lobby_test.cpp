// The lobby client against our fake lobby server (and the fake relay) on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "core/cg.h"
#include "engine/error_log.h"
#include "net/net_lobby.h"
#include "net/net_rules.h"
#include "net/net_transport.h"
#include "platform/tick.h"
#include "tests/net/fake_lobby.h"
#include "tests/net/net_machine.h"
#include "tools/nettable/fake_relay.h"

namespace {

// The fake servers share this port and are told apart by their loopback address, so most tests
// take an address of their own.
constexpr int kPort = 47311;

// Runs the real client in the test's own thread. makeClient replaces its dialogs and the frame
// loop with hooks that count calls or collect what would be shown, and the tests compare these
// records, the client's state and the requests the fake server received. The client, the
// transport, the option letters and cg are globals, so SetUp and TearDown must put back whatever a
// test changes.
class Lobby : public ::testing::Test {
 protected:
  void SetUp() override {
    useRealTick();
    keptGame = cg.gameId;
    keptOptionsGame = cg.gs.optionsGameId;
    cg.gameId = gidSkat;
    cg.gs.optionsGameId = gidSkat;
    netTransport.ownName = "";
    netTransport.kickFlag = false;
    // StatesOfRoomsTablesAndKeepAlive expects this name in the login after connecting, without
    // setting it itself.
    waitingRoom.name = "Bert";
    lobbyOptionLetters.clear();
    // The process id keeps test processes that run side by side from reading each other's error
    // log.
    errorsPath = (std::filesystem::temp_directory_path() /
                  ("lobby_errors_" + std::to_string(::getpid()) + ".txt")).string();
    // Process ids come round again, so a log left by an aborted run could otherwise satisfy a
    // search for an expected line.
    std::filesystem::remove(errorsPath);
    setErrorLogFile(errorsPath);
  }
  void TearDown() override {
    // The client lives in a global and its hooks hold this fixture's pointer, so it has to go
    // before the fixture does.
    lobbyClient.reset();
    setErrorLogFile("");
    std::filesystem::remove(errorsPath);
    useFakeTick(1000);
    cg.gameId = keptGame;
    cg.gs.optionsGameId = keptOptionsGame;
    lobbyOptionLetters.clear();
    netTransport.ownName = "";
  }
  // A second call within a test destroys the previous client, and its state with it. The fixture's
  // counters and lists stay, so a test that loops must clear them itself.
  void makeClient(const std::string& commandLine) {
    lobbyClient = std::make_unique<THTTPServer>(false, commandLine);
    // Only an alias: lobbyClient owns the object, and this pointer dangles once lobbyClient is
    // reset.
    client = lobbyClient.get();
    TLobbyHooks& h = client->hooks;
    // Called again and again while the client waits for an answer. The fake relay has no other
    // pump in these tests, so without the call here a relay request would only run into its time
    // limit. The sleep keeps the wait from spinning.
    h.frame = [this] {
      ++frames;
      netPoll();
      if (relay) relay->pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    h.messageBox = [this](int32_t id) {
      boxes.push_back(id);
      return boxAnswer;
    };
    h.showText = [this](const std::string& text, const std::string&, int32_t) {
      texts.push_back(text);
      return 1;
    };
    h.openLoginDialog = [this] { ++loginOpened; };
    h.pressCreateTable = [this] { ++created; };
    h.pressJoin = [this](const std::string& host) { joins.push_back(host); };
    h.closeWaitingRoom = [] {};
    h.showHelpEula = [this] { ++eula; };
    // Gives one answer per address in the same order, since rows and answers are matched by
    // position. An address without an entry in probeAnswers gets an empty text, like a table that
    // does not respond.
    h.probeTables = [this](const std::vector<std::string>& addresses, uint32_t, std::vector<std::string>& answers) {
      answers.clear();
      for (auto& a : addresses) answers.push_back(probeAnswers.count(a) ? probeAnswers[a] : "");
    };
  }
  // A lobby at /lobby listed by /list, with rooms, tables and plain answers.
  void standardLobby(FakeLobby& fake, const std::string& letters = "") {
    // Each body starts with the id of the request it answers, here 1 for the server list; a body
    // with another id is refused. After it come records closed by '#', with fields split by '|':
    // address, up to three numbers, text, name.
    fake.reply("/list", "GET_SERVERLIST", "1|" + fake.url("/lobby") + "|1|60|0|Testlobby" + letters + "#");
    fake.reply("/list", "GET_IP", "4|10.1.2.3");
    fake.reply("/lobby", "GET_STATE", "5|OK");
    fake.reply("/lobby", "GET_STATE2", "12|Hallo");
    fake.reply("/lobby", "GET_ROOMLIST", "2|Lounge|1|0|0|Plaudern|#Turnier|2|0|0|Ernst|Profis#");
    fake.reply("/lobby", "GET_GAMELIST", "3|127.0.0.70|0|0|0|Tisch#127.0.0.71#");
    fake.reply("/lobby", "CREATE", "6|OK");
    fake.reply("/lobby", "CLOSE", "7|OK");
    fake.reply("/lobby", "IPREFRESH", "0|OK");
  }
  // Reads the file afresh at each call and returns everything logged since SetUp, so a line from
  // an earlier step of the same test is still found. A file not yet written gives an empty text.
  std::string errorLog() const {
    std::ifstream in(errorsPath);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  THTTPServer* client = nullptr;
  std::unique_ptr<FakeRelay> relay;
  std::string errorsPath;
  decltype(cg.gameId) keptGame{};
  decltype(cg.gs.optionsGameId) keptOptionsGame{};
  int frames = 0, loginOpened = 0, created = 0, eula = 0;
  // What each message box returns. The "banned" case of ConnectOutcomes sets 6 and expects the
  // help page to open once; with 7 it stays closed.
  int32_t boxAnswer = 7;
  std::vector<int32_t> boxes;
  std::vector<std::string> texts, joins;
  std::map<std::string, std::string> probeAnswers;
};

}  // namespace

TEST(LobbyList, ParsesRecordsAndRefusesDamage) {
  const std::string longText(200, 't');
  std::string many, tooMany;
  // 201 records are the most a list takes; the one added below makes 202, and then the whole list
  // is refused rather than cut.
  for (int i = 0; i < 201; ++i) many += "r|1#";
  tooMany = many + "r|1#";
  struct Case {
    std::string reply;
    bool ok;
    int32_t count;
    int32_t a, b, c, d;
    std::string address, text, name;
  } cases[] = {
      {"h|3|9|60|Server/Zx1_2|x#", true, 1, 3, 9, 60, 60, "h", "Server/Zx1_2", "x"},
      {"h|1|2#", true, 1, 1, 2, 0, 0, "h", "", ""},  // three fields
      {"h||-5|7|t|n|extra|more#second|1", true, 2, 0, -5, 7, 7, "h", "t", "n"},
      {"h|1|2|3|" + longText + "|" + longText + "#", true, 1, 1, 2, 3, 3, "h", std::string(128, 't'), std::string(18, 't')},
      {"h\x01\x1f|1|2|3|a\tb|c#", true, 1, 1, 2, 3, 3, "h", "ab", "c"},
      {"", true, 0, 0, 0, 0, 0, "", "", ""},
      {many, true, 201, 1, 0, 0, 0, "r", "", ""},
      {tooMany, false, 0, 0, 0, 0, 0, "", "", ""},
      {"h|x|2#", false, 0, 0, 0, 0, 0, "", "", ""},
      {"h|1|2|3.5#", false, 0, 0, 0, 0, 0, "", "", ""},
      {"h|1|99999999999#", false, 0, 0, 0, 0, 0, "", "", ""},
  };
  // The accepted cases fix the lenient side: an empty number reads as 0, fields after the sixth
  // are ignored, a last record without '#' still counts, control characters are dropped, and text
  // and name are cut to 128 and 18 characters. The third number lands in both c and d. A field
  // that is no whole number, or one too big for 32 bits, refuses the whole list.
  for (const Case& c : cases) {
    TLobbyList list;
    // Count and loaded start out wrong on purpose, so a parser that left either untouched would
    // fail.
    list.count = 5;
    list.loaded = !c.ok;
    EXPECT_EQ(parseLobbyList(list, c.reply), c.ok) << c.reply.substr(0, 40);
    EXPECT_EQ(list.loaded, c.ok);
    EXPECT_EQ(list.count, c.count) << c.reply.substr(0, 40);
    // Entries count from 1, and an empty or refused list has none to compare.
    if (c.count == 0) continue;
    const TLobbyListEntry& e = list.entries[1];
    EXPECT_EQ(std::vector<int32_t>({e.a, e.b, e.c, e.d}), std::vector<int32_t>({c.a, c.b, c.c, c.d})) << c.reply;
    EXPECT_EQ(e.address.str(), c.address);
    EXPECT_EQ(e.text.str(), c.text);
    EXPECT_EQ(e.name.str(), c.name);
  }
}

TEST(LobbyList, OwnAddressAnswers) {
  const std::pair<const char*, bool> cases[] = {
      {"10.1.2.3", true},          {"192.168.100.200", true}, {"1.2.3", false},       {"lobby.example.org", false},
      {"1.2.3.4a", false},         {"1..2.3", true},          {"12.34.56.78 ", true}, {"1.2.3.4.5.6.7.8.9.1.2.3.4.5.6.7.8", false},
      {"\xe4.1.2.3", false},       {"", false},               {"1.2.3.4:80", true},   {"123456789012345678901.1.1", false},
  };
  // The check looks at the shape of the text, not at whether it is a valid address: an empty part
  // as in "1..2.3", a trailing blank or a port pass, while letters, a byte above 127 or just three
  // parts fail.
  for (auto& [text, ok] : cases) EXPECT_EQ(isOwnIpAnswer(text), ok) << text;
}

TEST_F(Lobby, EachActionSendsItsRequest) {
  FakeLobby fake("127.0.0.61", kPort);
  standardLobby(fake);
  makeClient("serverlist:" + fake.url("/list"));
  client->connectServer();
  ASSERT_EQ(client->state, isWelcome);
  client->login.name = "Bert";
  // With a private key loginConfirmed skips the choice of a room: it loads the room list and
  // enters the first room at once, which gives two requests in a row.
  client->login.privateArea = true;
  client->login.key = "geheim";
  client->loginConfirmed();
  EXPECT_EQ(client->state, isInRoom);
  // The key is padded with blanks to ten characters: "geheim" has six, so four follow. The same
  // padded form goes into PARAM1 of GET_GAMELIST after "1!".
  EXPECT_EQ(netTransport.ownName.str(), "Bert<geheim    >");
  client->createLobbyGame();
  // A negative period is due at every tick, so the next one sends the request without waiting.
  client->keepAlivePeriod = -1;
  client->tick();  // the own table is announced again
  // The first step back closes the own table, which sends CLOSE with the room number; the second
  // leaves the lobby and sends CLOSE without one.
  client->stepBack();
  client->stepBack();  // private lobby: closes the connection
  EXPECT_EQ(client->state, isNotConnected);
  std::string ip;
  // Goes to the server-list address, not to the lobby, so it still works after the connection is
  // closed.
  client->getOwnIp("", ip);
  EXPECT_EQ(ip, "10.1.2.3");
  const std::vector<std::string> expected = {
      "/list?ACTION=GET_SERVERLIST",
      "/lobby?ACTION=GET_STATE",
      "/lobby?ACTION=GET_STATE2&LOCAL=1&IDF=skata",
      "/lobby?ACTION=GET_ROOMLIST&LOCAL=1&IDF=skata",
      "/lobby?ACTION=GET_GAMELIST&PARAM1=1!geheim    &LOCAL=1&IDF=skata",
      "/lobby?ACTION=CREATE&PARAM1=1",
      "/lobby?ACTION=CREATE&PARAM1=1",
      "/lobby?ACTION=CLOSE&PARAM1=1",
      "/lobby?ACTION=CLOSE",
      "/list?ACTION=GET_IP",
  };
  // The whole sequence is compared, so an extra request fails the test just as a missing or
  // misplaced one does.
  EXPECT_EQ(fake.targets(), expected);
}

// One client walks through all states, and each block starts from the state the block before left
// behind.
TEST_F(Lobby, StatesOfRoomsTablesAndKeepAlive) {
  FakeLobby fake("127.0.0.62", kPort);
  standardLobby(fake);
  makeClient("serverlist:" + fake.url("/list"));
  client->connectServer();
  ASSERT_EQ(client->state, isWelcome);
  EXPECT_EQ(client->savedState, isConnected);
  EXPECT_EQ(loginOpened, 1);
  EXPECT_EQ(client->login.name, "Bert");
  EXPECT_NE(client->login.welcome.find("Hallo"), std::string::npos);
  EXPECT_EQ(client->serverName, "Testlobby");

  client->loginConfirmed();
  ASSERT_EQ(client->state, isConnected);
  // A row shows the room's name field before its text. Lounge has no name, so its text "Plaudern"
  // moves up into that place; Turnier has both and shows "Profis", then "Ernst".
  EXPECT_EQ(client->view.rows, (std::vector<std::string>{"Lounge|Plaudern||", "Turnier|Profis|Ernst|"}));
  EXPECT_EQ(client->view.selected, 1);
  EXPECT_FALSE(client->view.button2Visible);

  // Must be set before the room is entered, because entering it probes the tables and builds the
  // rows from the answers.
  probeAnswers["127.0.0.70"] = "Skat 2/3";
  client->handleButton(1);
  ASSERT_EQ(client->state, isInRoom);
  EXPECT_EQ(client->roomNumber, 1);
  EXPECT_EQ(client->view.rows, (std::vector<std::string>{"127.0.0.70|Skat 2/3", "127.0.0.71||"}));
  EXPECT_TRUE(client->view.button1Enabled);
  EXPECT_TRUE(client->view.button2Visible);

  client->handleButton(2);
  EXPECT_EQ(client->state, isInGame);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(client->ownTableAnnounced);
  client->stepBack();
  EXPECT_EQ(client->state, isInRoom);
  EXPECT_FALSE(client->ownTableAnnounced);

  // A server that forces an option value ("Z", "x"): a table not showing it cannot be joined.
  client->optionLetters = lobbyOptionLetters = "Zx3_2";
  std::string forced;
  getNetOptionText(3, 2, forced);
  // An empty text would be found in every table's answer, and the refusal below could not happen.
  ASSERT_FALSE(forced.empty());
  std::vector<int> netErrors;
  // The hook below captures a local by reference while netTransport outlives the test, so the old
  // one must be put back. Use no ASSERT before that line: it would return early and leave the hook
  // dangling.
  const auto keep = netTransport.hooks.showNetError;
  netTransport.hooks.showNetError = [&](int code) { netErrors.push_back(code); };
  client->view.selected = 2;
  client->handleButton(1);
  EXPECT_EQ(netErrors, std::vector<int>{11});
  EXPECT_EQ(client->state, isInRoom);
  probeAnswers["127.0.0.71"] = "Skat " + forced;
  // Probes the tables again, now with the forced text in the answer; the selection stays on row 2.
  client->showGameList(false);
  client->handleButton(1);
  netTransport.hooks.showNetError = keep;
  EXPECT_EQ(netErrors.size(), 1u);
  EXPECT_EQ(client->state, isDirectConnecting);
  EXPECT_EQ(joins, (std::vector<std::string>{" 127.0.0.71"}));
  showLobbyScreen();  // the join did not get through
  EXPECT_EQ(boxes, (std::vector<int32_t>{27}));
  EXPECT_EQ(client->state, isInRoom);

  // Keep-alive: a negative period asks at every tick, one below 5 s waits 5 s.
  fake.clearTargets();
  client->keepAlivePeriod = -3;
  client->tick();
  client->tick();
  client->keepAlivePeriod = 0;
  client->tick();
  // Three ticks, two requests: both ticks with period -3 send one, while the third follows at once
  // and its five seconds have not passed.
  EXPECT_EQ(fake.targets(), (std::vector<std::string>{"/lobby?ACTION=IPREFRESH", "/lobby?ACTION=IPREFRESH"}));

  client->stepBack();
  EXPECT_EQ(client->state, isConnected);
  fake.clearTargets();
  // In the room list the keep-alive fetches the rooms again instead of sending IPREFRESH.
  client->keepAlivePeriod = -1;
  client->tick();
  EXPECT_EQ(fake.targets(), (std::vector<std::string>{"/lobby?ACTION=GET_ROOMLIST&LOCAL=1&IDF=skata"}));
  client->stepBack();
  EXPECT_EQ(client->state, isNotConnected);
  EXPECT_FALSE(client->isOnline());
  std::string name;
  getLobbyStateName(name);
}

TEST_F(Lobby, ConnectOutcomes) {
  FakeLobby fake("127.0.0.63", kPort);
  const std::string a = fake.url("/a"), b = fake.url("/b");
  struct Case {
    const char* what;
    std::string list;
    std::vector<std::array<std::string, 3>> replies;
    int32_t boxAnswer;
    uint8_t state;
    std::vector<int32_t> boxes;
    std::vector<std::string> texts;
    std::string server;
  } cases[] = {
      {"first accepting", "1|" + a + "|1|60|0|A#" + b + "|1|60|0|B#", {{"/a", "GET_STATE", "5|NO"}, {"/b", "GET_STATE", "5|OK"}}, 7,
       isWelcome, {}, {}, b},
      {"plain lines", a + "|1|60|0|A\n" + b + "|1|60|0|B\n", {{"/b", "GET_STATE", "5|OK"}}, 7, isWelcome, {}, {}, b},
      {"message entry", "1|x|10|20|0|Wartung heute/abc#" + a + "|1#", {{"/a", "GET_STATE", "5|OK"}}, 7, isNotConnected, {},
       {"Wartung heute"}, "x"},
      {"short message passed over", "1|x|10|9|0|Wartung#" + a + "|1#", {{"/a", "GET_STATE", "5|OK"}}, 7, isWelcome, {}, {}, a},
      {"update entry", "1|http://update.invalid/neu|20|20|0|Neue Version#", {}, 7, isNotConnected, {},
       {"Neue Version\r\rhttp://update.invalid/neu"}, "http://update.invalid/neu"},
      {"banned", "1|" + a + "|1#", {{"/a", "GET_STATE", "5|BANNED"}}, 6, isNotConnected, {39}, {}, ""},
      {"star welcome", "1|" + a + "|1#", {{"/a", "GET_STATE", "5|OK"}, {"/a", "GET_STATE2", "12|*Voll"}}, 7, isNotConnected,
       {28}, {}, ""},
      {"bang welcome", "1|" + a + "|1#", {{"/a", "GET_STATE2", "12|!Heute zu"}}, 7, isNotConnected, {}, {"Heute zu"}, ""},
      {"nobody", "1|", {}, 7, isNotConnected, {28}, {}, ""},
  };
  // The list is tried from the top until an entry accepts or ends the attempt. In "first
  // accepting", /a answers NO and /b is taken; a message or update entry instead shows its text
  // and stops there. A welcome starting with '*' gives box 28, one starting with '!' shows the
  // rest of its text, and neither connects. The list may also come as plain lines without its id,
  // as in "plain lines".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeLobby* f = &fake;
    f->reply("/list", "GET_SERVERLIST", c.list);
    // The fake keeps its replies from case to case. Without this, "bang welcome" would still get
    // the "5|OK" that "star welcome" set for /a.
    for (auto p : {"/a", "/b"})
      for (auto act : {"GET_STATE", "GET_STATE2"}) f->reply(p, act, "");
    for (auto& r : c.replies) f->reply(r[0], r[1], r[2]);
    // A new client for each case, so no state or server address carries over; the fixture's
    // records are emptied by hand below.
    makeClient("serverlist:" + fake.url("/list"));
    boxes.clear();
    texts.clear();
    eula = 0;
    boxAnswer = c.boxAnswer;
    client->connectServer();
    EXPECT_EQ(client->state, c.state);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(client->serverAddress, c.server);
    EXPECT_EQ(eula, c.boxAnswer == 6 ? 1 : 0);
    EXPECT_FALSE(client->view.progressOpen);
  }
}

TEST_F(Lobby, DamagedReplies) {
  FakeLobby fake("127.0.0.64", kPort);
  standardLobby(fake);
  makeClient("serverlist:" + fake.url("/list"));
  // A reply whose id is not the request's is refused in every state, with an error-log line.
  fake.reply("/lobby", "GET_ROOMLIST", "3|Lounge|1#");
  // Relies on the states being consecutive numbers. There are ten, which is why ten log lines are
  // expected below.
  for (uint8_t s = isNotConnected; s <= isError; ++s) {
    client->state = s;
    // Starts non-empty to prove that a refused reply clears the caller's text instead of leaving
    // it as it was.
    std::string reply = "old";
    EXPECT_FALSE(client->request(fake.url("/lobby") + "?ACTION=GET_ROOMLIST", 2, reply, 3, "")) << int(s);
    EXPECT_EQ(reply, "");
  }
  size_t lines = 0;
  // The step past each match keeps the search from finding the same line again.
  for (size_t at = 0; (at = errorLog().find("Lobby reply refused: wanted=2, received=3", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 10u);

  // The loop left the client in isError, and it never connected, so state and address are set by
  // hand for loadRoomList.
  client->state = isConnected;
  client->serverAddress = fake.url("/lobby");
  struct Case {
    const char* what;
    std::string body;
    bool loaded;
    int32_t count;
  } cases[] = {
      {"whole", "2|Lounge|1#", true, 1},
      {"no prefix: an empty list", "Lounge|1#", true, 0},
      {"non-number", "2|Lounge|x#", false, 0},
      {"oversize: an empty list", "2|" + std::string(300 * 1024, 'a') + "|1#", true, 0},
      {"just under the cap", "2|" + std::string(200 * 1024, 'a') + "|1#", true, 1},
  };
  // "loaded" tells two kinds of failure apart. A refused or oversize reply leaves an empty text,
  // which parses as a valid list of no records; a reply that arrives but holds a bad number counts
  // as not loaded.
  for (const Case& c : cases) {
    fake.reply("/lobby", "GET_ROOMLIST", c.body);
    client->loadRoomList(false);
    EXPECT_EQ(client->roomList.loaded, c.loaded) << c.what;
    EXPECT_EQ(client->roomList.count, c.count) << c.what;
  }

  // A truncated answer: the connection closes before its length is reached.
  {
    // The body has 11 of the 100 bytes promised. It starts with the right id and would parse, so
    // only the length check can refuse it. The port is one higher because the fake lobby already
    // holds kPort on this address.
    CannedServer canned("127.0.0.64", kPort + 1, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n2|Lounge|1#");
    std::string reply;
    EXPECT_FALSE(client->request("http://127.0.0.64:" + std::to_string(kPort + 1) + "/?ACTION=GET_ROOMLIST", 2, reply, 1, ""));
    EXPECT_EQ(reply, "");
  }

  // Server-list addresses with ports: the relay port, or 0 when the port is refused.
  fake.reply("/list", "GET_SERVERLIST", "1|127.0.0.5:4711|10|0|7|M#127.0.0.6:99999|10|0|7|M#127.0.0.7:x|10|0|7|M#");
  client->connectServer();
  const std::vector<std::pair<std::string, int32_t>> split = {{"127.0.0.5", 4711}, {"127.0.0.6", 0}, {"127.0.0.7", 0}};
  ASSERT_EQ(client->serverList.count, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(client->serverList.entries[i].address.str(), split[size_t(i - 1)].first);
    // Parsing puts the third number, 7, into both c and d; the port split off the address then
    // replaces c alone. 4711 is kept, while 99999 is beyond 65535 and "x" is no number, so both
    // give 0.
    EXPECT_EQ(client->serverList.entries[i].c, split[size_t(i - 1)].second);
    EXPECT_EQ(client->serverList.entries[i].d, 7);
  }
}

TEST_F(Lobby, ServerThatNeverAnswers) {
  CannedServer silent("127.0.0.65", kPort, "", false);
  makeClient("");
  client->httpLimitMs = 400;
  std::string reply;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(client->request("http://127.0.0.65:" + std::to_string(kPort) + "/?ACTION=GET_STATE", 5, reply, 1, "x"));
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The limit is 400 ms. The lower bound leaves room for coarse timers, the upper one for a busy
  // machine.
  EXPECT_GE(ms, 350);
  EXPECT_LT(ms, 3000);
  EXPECT_GT(frames, 20);  // the frames went on meanwhile
  EXPECT_FALSE(client->view.progressOpen);
  // A request that timed out must leave the client ready for the next one.
  EXPECT_TRUE(client->isIdle());
}

TEST_F(Lobby, RelayEntry) {
  FakeLobby fake("127.0.0.66", kPort);
  FakeRelayReply answer;
  answer.entries = {"OK"};
  // The fake gives this one answer to every request. The 5 fits GET_STATE but not GET_STATE2,
  // which wants 12, and the client still reaches isWelcome.
  answer.resultCode = 5;
  // Listens one port above the 47317 in the server list, because the client sends its requests to
  // the relay port plus one.
  relay = std::make_unique<FakeRelay>("127.0.0.66", 47318, answer);
  ASSERT_TRUE(relay->listening());
  fake.reply("/list", "GET_SERVERLIST", "1|127.0.0.66|3|9|47317|Relais/ab#");
  makeClient("serverlist:" + fake.url("/list"));
  client->connectServer();
  EXPECT_EQ(client->state, isWelcome);
  EXPECT_TRUE(client->isRelayServer());
  EXPECT_EQ(client->variantDigit, 7);
  EXPECT_EQ(client->optionLetters, "ab");
  ASSERT_EQ(relay->requests.size(), 2u);
  EXPECT_EQ(relay->requests[0].subKind, 5);  // GET_STATE
  EXPECT_EQ(relay->requests[1].subKind, 12);  // GET_STATE2
  EXPECT_EQ(relay->requests[1].text.str(), "skata");
  client->login.name = "Bert";
  client->login.privateArea = true;
  client->login.key = "geheim";
  client->loginConfirmed();  // the relay's answers carry id 5: no room list
  ASSERT_EQ(relay->requests.size(), 3u);
  EXPECT_EQ(relay->requests[2].sender.str(), "Bert<geheim    >");  // only lobby servers see the key
  EXPECT_EQ(client->roomList.count, 0);
}

// A relay whose port leaves no request port above it (a server sent 2147483647) is asked
// nothing: the request fails with one protocol line.
TEST_F(Lobby, RelayPortOutsideItsRangeIsRefused) {
  FakeLobby fake("127.0.0.66", kPort);
  makeClient("serverlist:" + fake.url("/list"));
  // 65535 plus one is no port any more, and 2147483647 plus one would overflow 32 bits; 0 and -5
  // are no ports to begin with.
  for (int32_t port : {2147483647, 65535, 0, -5}) {
    client->serverType = 3;
    client->relayPort = port;
    client->serverAddress = "127.0.0.66";
    client->loginConfirmed();
    // The log keeps the lines of earlier rounds, but the port in the text ties each match to its
    // own round.
    EXPECT_NE(errorLog().find("Lobby: relay port " + std::to_string(port) + " refused"), std::string::npos) << port;
  }
}

// A list reply with more records than a list holds, or a count that is no number, empties the
// list with one protocol line; so does a relay lobby in the server list whose port has no
// request port above it.
TEST_F(Lobby, ListsOutsideTheirCountsAreRefusedWithAProtocolLine) {
  std::string tooMany;
  // The "<=" makes one record more than the capacity.
  for (int i = 0; i <= kLobbyListCapacity; ++i) tooMany += "r|1#";
  TLobbyList list;
  EXPECT_FALSE(parseLobbyList(list, tooMany));
  EXPECT_NE(errorLog().find("Lobby list refused: more than 201 records"), std::string::npos);
  // The first record is good, yet it is not kept: one bad field anywhere empties the list.
  EXPECT_FALSE(parseLobbyList(list, "h|1|2#h|1|99999999999#"));
  EXPECT_NE(errorLog().find("Lobby list refused: record 2 holds a field that is no number"), std::string::npos);
  EXPECT_EQ(list.count, 0);

  FakeLobby fake("127.0.0.74", kPort);
  fake.reply("/list", "GET_SERVERLIST", "1|127.0.0.74|3|9|65535|Relais/ab#");
  makeClient("serverlist:" + fake.url("/list"));
  client->connectServer();
  EXPECT_NE(client->state, isWelcome);
  EXPECT_NE(errorLog().find("Lobby server list: relay port 65535 refused"), std::string::npos) << errorLog();
}

TEST_F(Lobby, PrivateKeyNeverReachesOutput) {
  FakeLobby fake("127.0.0.67", kPort);
  standardLobby(fake);
  // The key stands where the id belongs, so a refusal that logged the received id as it came would
  // give it away.
  fake.reply("/list", "GET_IP", "geheim|10.1.2.3");  // a wrong id that echoes the key
  TraceLines traces;
  makeClient("serverlist:" + fake.url("/list"));
  client->connectServer();
  client->login.name = "Bert";
  client->login.privateArea = true;
  client->login.key = "geheim";
  client->loginConfirmed();
  client->keepAlivePeriod = -1;
  client->tick();
  std::string ip;
  client->getOwnIp("", ip);
  client->disconnect(false, "");
  for (auto& l : traces.lines) EXPECT_EQ(l.find("geheim"), std::string::npos) << l;
  // Shows that the refusal really was logged; otherwise the search for the key in the log would
  // pass without testing anything.
  EXPECT_NE(errorLog().find("Lobby reply refused"), std::string::npos);
  EXPECT_EQ(errorLog().find("geheim"), std::string::npos);
  EXPECT_EQ(netTransport.statusText.find("geheim"), std::string::npos);
  EXPECT_EQ(netTransport.panelText.find("geheim"), std::string::npos);
}

TEST_F(Lobby, CommandLine) {
  struct Case {
    const char* line;
    bool single;
    const char* address;
  } cases[] = {{"-serverlist:http://h/l", false, "http://h/l"}, {"server:relay.example", true, "relay.example"}, {"", false, nullptr}};
  // The leading '-' is optional. "server:" names one server to use without a list, and an empty
  // command line falls back to a built-in list address.
  for (const Case& c : cases) {
    THTTPServer s(true, c.line);
    EXPECT_EQ(s.singleServer, c.single);
    if (c.address) {
      EXPECT_EQ(s.serverListAddress, c.address);
    }
    EXPECT_FALSE(s.serverListAddress.empty());
  }
  // One server given: no server-list request, a relay entry with keep-alive 9 and port 60.
  makeClient("server:127.0.0.68");
  // Nothing answers at this address, so the short limit keeps the wait brief before box 28 reports
  // that no server was reached.
  client->relayLimitMs = 300;
  client->connectServer();
  ASSERT_EQ(client->serverList.count, 1);
  const TLobbyListEntry& e = client->serverList.entries[1];
  EXPECT_EQ(std::vector<int32_t>({e.a, e.b, e.c}), std::vector<int32_t>({3, 9, 60}));
  EXPECT_EQ(client->state, isNotConnected);
  EXPECT_EQ(boxes, (std::vector<int32_t>{28}));
}

namespace {

TEST_F(Lobby, APrivateKeyEntersTheFirstRoomAndWithoutRoomsShowsTheEmptyList) {
  for (bool rooms : {true, false}) {
    FakeLobby fake("127.0.0.168", kPort);
    standardLobby(fake);
    // The right id with nothing behind it: a valid list without rooms, not a failed request.
    if (!rooms) fake.reply("/lobby", "GET_ROOMLIST", "2|");
    makeClient("serverlist:" + fake.url("/list"));
    client->connectServer();
    client->login.name = "Bert";
    client->login.privateArea = true;
    client->login.key = "ab";
    client->loginConfirmed();
    // "ab" is padded with eight blanks to the same ten characters.
    EXPECT_EQ(netTransport.ownName.str(), "Bert<ab        >") << rooms;
    if (rooms) {
      EXPECT_EQ(client->state, isInRoom);
      EXPECT_EQ(client->roomNumber, 1);
      EXPECT_EQ(netTransport.relayRoom, 1);
    } else {
      EXPECT_EQ(client->state, isConnected);
      EXPECT_TRUE(client->view.open);
      EXPECT_TRUE(client->view.rows.empty());
    }
    // The client goes before this round's fake server does, and the room number is cleared so that
    // the round without rooms does not start with room 1. TearDown does not reset it.
    lobbyClient.reset();
    netTransport.relayRoom = 0;
  }
}

}  // namespace
