// The table's rules string, option letters and rows, and the rules as Skat and Canasta
// options.
#include <gtest/gtest.h>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "games/rummy/canasta_state.h"
#include "games/skat/skat_bock_ramsch.h"
#include "games/skat/skat_state.h"
#include "net/net_events.h"
#include "net/net_game_calls.h"
#include "net/net_rules.h"
#include "net/net_transport.h"
#include "core/program_state.h"

namespace {
// A game of the given id on a table; restores what it changed.
struct TableFixture : ::testing::Test {
  // These initialisers run when a test's fixture is built, before SetUp and the test body, so they
  // hold the values from before the test. TearDown writes them back.
  TGameId savedGame = cg.gameId;
  int32_t savedPlayers = playerCount;
  TWaitingRoomChoices savedRoom = waitingRoom;
  // The Skat tests read their results through skatArea, so the area must be attached before the
  // body runs.
  void SetUp() override { skatAttachArea(skatGameArea()); }
  void TearDown() override {
    cg.gameId = savedGame;
    playerCount = savedPlayers;
    waitingRoom = savedRoom;
    // From here on nothing was saved: the letters, the role, the seats and the rules go back to
    // empty values, so no test inherits a host or client role from the one before it.
    lobbyOptionLetters.clear();
    netTransport.isHost = netTransport.isClient = false;
    netTransport.ownSeat = 0;
    netTransport.phase = 0;
    netTransport.tableName = "";
    netTransport.rules = tUniRegelStruktur{};
    for (int s = 1; s <= 8; s++) netTransport.seats[s] = TNetSeat{};
  }
  // Sets the eight seats from one digit each, the first for seat 1: "21055555" gives seat 1 state
  // 2, seat 2 state 1, seat 3 state 0 and the rest 5. The text must have at least eight
  // characters.
  void setStates(const char* states) {
    for (int s = 1; s <= 8; ++s) netTransport.seats[s].state = uint8_t(states[s - 1] - '0');
  }
};

// The layout is eight option digits, then three digits for each of eight seats (kind, strength,
// substitute), then the table name from position 32. Here seat 2 is "221": kind 2, strength 2,
// with a substitute.
const std::string kAbendrunde = "15422111" "320221120520520520520520" "Abendrunde";
}  // namespace

using NetRules = TableFixture;

// Builds the string from the waiting room and the seats, then reads it back into a description.
// Seat states 2, 1, 0 and 5 come out as kinds 3, 2, 1 and 5.
TEST_F(NetRules, AbendrundeBuiltAndRead) {
  cg.gameId = gidSkat;
  netTransport.isHost = true;
  netTransport.ownSeat = 1;
  setStates("21055555");
  // This becomes the last digit of seat 2's group, "221"; the other seats end in 0.
  netTransport.seats[2].substitute = 1;
  netTransport.tableName = "Abendrunde";
  const int32_t options[] = {1, 5, 4, 2, 2, 1, 1, 1};
  for (int o = 1; o <= 8; o++) waitingRoom.option[o] = options[o - 1];
  for (int s = 1; s <= 8; s++) waitingRoom.seatStrength[s] = 2;
  std::string text;
  buildRulesString(text);
  EXPECT_EQ(text, kAbendrunde);
  EXPECT_EQ(netTransport.rules.players, 3);
  // Building also fills netTransport.rules. The target is the number of games, not the option
  // digit: option 3 is 4, which stands for 12 games.
  EXPECT_EQ(netTransport.rules.target, 12);
  EXPECT_EQ(netTransport.rules.humanSeats, 2);
  EXPECT_EQ(netTransport.rules.computerSeats, 1);
  std::string line;
  formatRulesDescription(text, line);
  EXPECT_EQ(line.substr(0, 15), "Abendrunde (3/3");
  const std::string tail = ", 20 Sek. pro Zug, 12 Spiele)";
  ASSERT_GT(line.size(), tail.size());
  EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
  // The first 32 characters keep options and seats and just the name is replaced. Its 21
  // characters are cut to 18 plus two dots, 20 in total.
  formatRulesDescription(kAbendrunde.substr(0, 32) + "Einundzwanzig Zeichen", line);
  EXPECT_EQ(line.substr(0, 22), "Einundzwanzig Zeic.. (");
}

// A good string is applied first, so that a refused one has something to leave untouched. Option 1
// counts from two players, so its 3 means four players.
TEST_F(NetRules, MalformedStringsAreRefusedAndTheLastGoodRulesStay) {
  cg.gameId = gidCanasta;
  const std::string good = "32121111" "320221120520520520520520" "Tisch";
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  ASSERT_EQ(rulesStringFault(good), "");
  applyRulesString(good, 1);
  ASSERT_EQ(netTransport.rules.players, 4);
  // Position 8 starts the seats and 11 is the second seat, so the two kind cases replace seat 1's
  // group alone. The first case is one character short of the 32 that options and seats need. An
  // option without values still has to carry a 1, as option 8 does in the good string.
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {good.substr(0, 31), "short"},
      {"3212111a" + good.substr(8), "letter among the options"},
      {good.substr(0, 8) + "720" + good.substr(11), "kind 7"},
      {good.substr(0, 8) + "020" + good.substr(11), "kind 0"},
      {"92121111" + good.substr(8), "option 1 beyond its values"},
      {"30121111" + good.substr(8), "option 2 of 0"},
      {"42221111" + good.substr(8), "teams with five players"},
      {"22221111" + good.substr(8), "teams with three players"},
      {"32121112" + good.substr(8), "option 8 has no values"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(rulesStringFault(c.text), "") << c.why;
    // The receiving side must refuse the string by itself, without its caller having asked
    // rulesStringFault first.
    applyRulesString(c.text, 1);
    EXPECT_EQ(netTransport.rules.players, 4) << c.why;
    EXPECT_EQ(netTransport.rules.tableName, "Tisch") << c.why;
  }
}

// A host's rules go to a joining machine as soon as it connects: once the waiting room is set
// up they hold a value for every option, so the joining machine takes them.
TEST_F(NetRules, ASetUpWaitingRoomSendsRulesEveryReceiverTakes) {
  for (TGameId game : {gidSkat, gidCanasta}) {
    cg.gameId = game;
    netTransport.isHost = true;
    netTransport.ownSeat = 1;
    setStates("23355555");
    // A 0 is no valid value for an option, so the string built from this state must be refused
    // until drawOptionRows(true) has filled in starting values.
    for (int o = 1; o <= 8; o++) waitingRoom.option[o] = 0;
    std::string text;
    buildRulesString(text);
    EXPECT_NE(rulesStringFault(text), "") << "options never set, game " << int(game);
    drawOptionRows(true);
    buildRulesString(text);
    EXPECT_EQ(rulesStringFault(text), "") << text << ", game " << int(game);
    // The same process now plays the joining machine, at seat 2.
    netTransport.isHost = false;
    netTransport.isClient = true;
    netTransport.ownSeat = 2;
    // Building the string already filled these rules on the host's side. Without the reset the
    // check below could pass on those leftovers even if applyRulesString took nothing.
    netTransport.rules = tUniRegelStruktur{};
    applyRulesString(text, 1);
    EXPECT_EQ(netTransport.rules.options[2], 1) << "game " << int(game);
    // The next game's pass sets isHost but does not touch isClient, so the client role has to end
    // here.
    netTransport.isClient = false;
  }
}

TEST_F(NetRules, DuringPlayOnlyHumanAndLostSeatsChange) {
  cg.gameId = gidSkat;
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  netTransport.phase = 2;
  // Seat 1 starts in state 2 and seat 3 is a computer, state 0. The string below sends kind 6 for
  // seat 1, which must arrive as state 4, and kind 4 for seat 3, which must be ignored.
  setStates("21055555");
  // The string below carries 9 for option 3 and 2 for option 4, so the 4 held in both places shows
  // whether either was overwritten.
  waitingRoom.option[3] = 4;
  netTransport.rules.options[4] = 4;
  netTransport.rules.players = 3;
  // Seat 1 lost (kind 6), seat 3 from computer to open (4), options changed.
  applyRulesString("15922111" "620221420520520520520520" "X", 1);
  EXPECT_EQ(netTransport.seats[1].state, 4);
  EXPECT_EQ(netTransport.seats[3].state, 0);
  EXPECT_EQ(waitingRoom.option[3], 4);
  // The rules the game starts and deals from stay too.
  EXPECT_EQ(netTransport.rules.options[4], 4);
  EXPECT_EQ(netTransport.rules.players, 3);
}

TEST_F(NetRules, OptionTextsAndNumbers) {
  cg.gameId = gidCanasta;
  std::string t;
  // Value 0 asks for the option's caption and -1 for the number of its values, as text. A value
  // past the last one gives an empty text.
  getNetOptionText(7, 0, t);
  EXPECT_EQ(t, "Nächster Geber");
  getNetOptionText(7, -1, t);
  EXPECT_EQ(t, "6");
  getNetOptionText(8, -1, t);
  EXPECT_EQ(t, "0");
  getNetOptionText(3, 8, t);
  EXPECT_EQ(t, "");
  const struct {
    const char* text;
    int32_t n;
  } numbers[] = {{"Kein Zeitlimit", 0}, {"10000 Punkte", 10000}, {"12 Spiele", 12}, {"Nach 60:60", 0}, {"", 0}};
  // The number has to stand at the start of the text: "12 Spiele" gives 12, while "Nach 60:60"
  // begins with a word and gives 0.
  for (const auto& c : numbers) EXPECT_EQ(parseLeadingNumber(c.text), c.n) << c.text;
  getGameIdText(t);
  EXPECT_EQ(t.size(), 5u);
  netTransport.isHost = true;
  // The two ports swap with the role: what the host gets for false, the other side gets for true,
  // so the two ends match up.
  EXPECT_EQ(getUdpPort(false), 1234);
  EXPECT_EQ(getUdpPort(true), 1235);
  netTransport.isHost = false;
  EXPECT_EQ(getUdpPort(false), 1235);
  EXPECT_EQ(getUdpPort(true), 1234);
}

TEST_F(NetRules, LobbyLettersAndOptionRows) {
  cg.gameId = gidCanasta;
  const struct {
    const char* letters;
    int32_t i1, f2, x3, s;
    bool b1;
  } cases[] = {
      {"i1=3", 3, -1, -1, 0, false},
      {"i1", -1, -1, -1, 0, false},
      {"i1=", -1, -1, -1, 0, false},
      {"f2:5x3-2s=4", -1, 5, 2, 4, false},
      {"b12", -1, -1, -1, 0, true},
      {"i1=a", -1, -1, -1, 0, false},
  };
  // Every lookup runs on every string, so letters that are absent are checked too. A missing or
  // non-numeric value gives -1, but 0 for s, which takes no option number. Colon, minus and equals
  // sign all separate a value, and "b12" answers for 1, so its digits are not read as twelve.
  for (const auto& c : cases) {
    lobbyOptionLetters = c.letters;
    EXPECT_EQ(getLobbyFlagI(1), c.i1) << c.letters;
    EXPECT_EQ(getLobbyFlagF(2), c.f2) << c.letters;
    EXPECT_EQ(getLobbyForcedOption(3), c.x3) << c.letters;
    EXPECT_EQ(getLobbyFlagS(), c.s) << c.letters;
    EXPECT_EQ(lobbyHasFlagB(1), c.b1) << c.letters;
  }
  // b5 hides row 5 and d4 locks row 4, which stays visible.
  lobbyOptionLetters = "b5d4";
  const TOptionRow four = optionRowLayout(4, true), five = optionRowLayout(5, true), six = optionRowLayout(6, true);
  EXPECT_TRUE(four.visible);
  EXPECT_TRUE(four.locked);
  EXPECT_FALSE(five.visible);
  // A hidden row keeps its place: row 6 stands five steps of 33 below the first, with its label at
  // 235 and its control at 239, although row 5 is not shown.
  EXPECT_EQ(six.labelY, 70 + 33 * 5);
  EXPECT_EQ(six.controlY, 74 + 33 * 5);
  EXPECT_EQ(optionRowLayout(8, true).visible, false) << "Canasta's option 8 has no values";
  cg.gameId = gidSkat;
  lobbyOptionLetters.clear();
  EXPECT_FALSE(optionRowLayout(1, true).visible) << "one value only";
  EXPECT_EQ(optionRowLayout(2, true).labelY, 70 + 33 * 1);
  EXPECT_EQ(optionRowLayout(3, true).value, 4) << "12 Spiele";
  lobbyOptionLetters = "f3=2";
  // The f letter decides the value even when the row is laid out with false.
  EXPECT_EQ(optionRowLayout(3, false).value, 2);
}

// Teams need four or six players: otherwise the row is locked at "Ohne Teams" at the
// leading machine; elsewhere it is locked too and keeps what the table sent.
TEST_F(NetRules, CanastaTeamsFollowThePlayerCount) {
  cg.gameId = gidCanasta;
  struct Case {
    bool leads;
    int players;
    int teams;  // option 4 after the redraw, from "2er Teams"
    bool locked;
  };
  const Case cases[] = {
      {true, 2, 1, true},  {true, 3, 1, true},  {true, 4, 2, false},  {true, 5, 1, true},   {true, 6, 2, false},
      {false, 2, 2, true}, {false, 4, 2, false}, {false, 5, 2, true},
  };
  for (const Case& c : cases) {
    netTransport.isHost = c.leads;
    netTransport.isClient = !c.leads;
    netTransport.ownSeat = c.leads ? 1 : 2;
    // Option 1 holds the player count less one, so five players are value 4.
    waitingRoom.option[1] = c.players - 1;
    waitingRoom.option[4] = 2;
    // The redraw does the correcting. Leading with five players, option 4 goes from 2 back to 1;
    // joined with five, it stays 2 and the row is merely locked.
    drawOptionRows(false);
    const std::string at = std::to_string(c.players) + (c.leads ? " players, leading" : " players, joined");
    EXPECT_EQ(waitingRoom.option[4], c.teams) << at;
    EXPECT_EQ(optionRowLayout(4, false).locked, c.locked) << at;
    EXPECT_EQ(optionRowLayout(4, false).visible, true) << at;
    EXPECT_EQ(optionRowLayout(5, false).locked, false) << at << ": no other row is locked";
    EXPECT_EQ(isForcedOptionValue(c.players), true) << at;
  }
}

TEST_F(NetRules, SkatOptionsFromEveryValue) {
  cg.gameId = gidSkat;
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  playerCount = 3;
  // Indexed by the digit of option 3, so entry 0 is just a filler: digit 4 gives 12 games.
  const int32_t games[] = {0, 1, 3, 6, 12, 18, 24, 30, 48, 60};
  // One option at a time runs through its values while the others keep those of the base string.
  // Because the expectations are computed from the parsed rules, they hold for the unchanged
  // options as well.
  for (int o = 3; o <= 8; o++)
    for (int v = 1; v <= getNetOptionCount(o); v++) {
      std::string rules = "12422111" "320221120520520520520520";
      rules[size_t(o - 1)] = char('0' + v);
      ASSERT_TRUE(parseRulesString(rules, netTransport.rules)) << rules;
      applyTableRulesToGame();
      const TSkatOptions& s = skatArea->options;
      const std::string at = "option " + std::to_string(o) + " value " + std::to_string(v);
      const tUniRegelStruktur& r = netTransport.rules;
      EXPECT_EQ(s.listLength, games[r.options[3]]) << at;
      // Local seats count from the machine's own seat. With own seat 2 of three, network seat 2 is
      // local 1, seat 3 is local 2 and seat 1 is local 3.
      EXPECT_EQ(s.firstDealer, 3) << at << ": network seat 1 deals first";
      EXPECT_EQ(s.scoring, 1) << at;
      EXPECT_EQ(s.kontra, r.options[4] >= 2) << at;
      // Exactly the chosen level is on, not those below it: option 4 at 3 sets level 2 alone.
      for (int k = 1; k <= 3; k++) EXPECT_EQ(s.kontraLevels[k], r.options[4] == k + 1) << at;
      EXPECT_EQ(s.ramschIfNoBid, r.options[5] == 2) << at;
      EXPECT_EQ(s.bockRamsch, r.options[6] > 1 || r.options[7] > 1) << at;
      EXPECT_EQ(s.bockRounds, r.options[6] > 1 ? skatRoundsOneRound : skatRoundsNone) << at;
      EXPECT_EQ(s.ramschRounds, r.options[7] > 1 ? skatRoundsOneRound : skatRoundsNone) << at;
      // Options 6 and 7 share one set of trigger switches. With option 6 at 1 and option 7 at 4,
      // both Grand Hand switches are on, yet bockRounds stays none and just ramschRounds is set.
      auto either = [&](int x) { return r.options[6] == x || r.options[7] == x; };
      EXPECT_EQ(s.bockSixtyAll, either(2)) << at;
      EXPECT_EQ(s.bockKontraLost, either(3)) << at;
      EXPECT_EQ(s.bockGrandHandWon && s.bockGrandHandLost, either(4)) << at;
      EXPECT_EQ(s.bockOver100, either(5)) << at;
      EXPECT_EQ(s.rum, r.options[8] == 2) << at;
      EXPECT_EQ(s.spitze, r.options[8] == 3) << at;
      EXPECT_EQ(s.grandBase, r.options[8] == 4 ? 20 : 24) << at;
      // The table has no option for these six switches, so they must be off whatever the string
      // says.
      EXPECT_EQ(s.money + s.jungfrau + s.grandHand + s.durchmarsch + s.bockAllPassed + s.bockListEnd, 0) << at;
    }
}

TEST_F(NetRules, SpecialRoundsAgreedByTheTable) {
  cg.gameId = gidSkat;
  netTransport.isClient = true;
  netTransport.ownSeat = 1;
  // The kind is also the number of the option that governs it: 6 for Bock rounds, 7 for Ramsch
  // rounds.
  for (int kind : {6, 7})
    for (int v = 1; v <= 5; v++) {
      std::string rules = "12411111" "320221120520520520520520";
      rules[size_t(kind - 1)] = char('0' + v);
      ASSERT_TRUE(parseRulesString(rules, netTransport.rules));
      for (int code : {0, 2, 3, 4, 5})
        EXPECT_EQ(skatSpecialRoundAgreed(kind, code), v >= 2 && code == v) << kind << " " << v << " " << code;
      // With v at 1 this asks for code 1 while the other option is 1 too. That is still no
      // agreement, since 1 means no special rounds.
      EXPECT_FALSE(skatSpecialRoundAgreed(kind == 6 ? 7 : 6, v)) << "the other option stays 1";
    }
  // Bock rounds after 60:60, Ramsch rounds after a Grand Hand: both triggers are on (the
  // options' switches serve both kinds), but each starts only the rounds the table names it for.
  ASSERT_TRUE(parseRulesString("12411241" "320221120520520520520520", netTransport.rules));
  EXPECT_TRUE(skatSpecialRoundAgreed(6, 2));
  EXPECT_FALSE(skatSpecialRoundAgreed(7, 2));
  EXPECT_FALSE(skatSpecialRoundAgreed(6, 4));
  EXPECT_TRUE(skatSpecialRoundAgreed(7, 4));
  netTransport.isClient = false;
  EXPECT_TRUE(skatSpecialRoundAgreed(6, 0)) << "a local game agrees to every trigger";
}

TEST_F(NetRules, CanastaOptions) {
  cg.gameId = gidCanasta;
  netTransport.isClient = true;
  netTransport.ownSeat = 3;
  playerCount = 4;
  const struct {
    const char* options;
    int32_t pointLimit, packs, nextDealer;
    bool teams, wild, red, negative, frozen;
  } cases[] = {
      {"31121111", 2500, 2, 2, true, false, false, false, false},
      {"37722221", 15000, 3, 3, true, true, false, false, false},
      {"12115161", 2500, 2, 7, false, false, false, false, true},
      {"34313141", 5000, 2, 5, false, false, true, false, false},
      {"55514251", 7500, 3, 6, false, false, false, true, false},
  };
  // Option 4 at 2 turns teams on. Option 5 picks at most one extra rule: 2 wild, 3 red, 4
  // negative, 5 frozen. Packs are option 6 plus one and nextDealer is option 7 plus one, so
  // "55514251" gives three packs and nextDealer 6.
  for (const auto& c : cases) {
    // The string ends after the seats: an empty table name is accepted.
    ASSERT_TRUE(parseRulesString(std::string(c.options) + "320221120520520520520520", netTransport.rules)) << c.options;
    applyTableRulesToGame();
    const TCanastaOptions& o = canastaArea().options;
    EXPECT_EQ(o.pointLimit, c.pointLimit) << c.options;
    EXPECT_EQ(o.packs, c.packs) << c.options;
    EXPECT_EQ(o.nextDealer, c.nextDealer) << c.options;
    EXPECT_EQ(bool(o.teams), c.teams) << c.options;
    EXPECT_EQ(bool(o.wildCanastas), c.wild) << c.options;
    EXPECT_EQ(bool(o.redThreesAlwaysPositive), c.red) << c.options;
    EXPECT_EQ(bool(o.negativeWithoutCanasta), c.negative) << c.options;
    EXPECT_EQ(bool(o.pileAlwaysFrozen), c.frozen) << c.options;
    EXPECT_EQ(o.listLength, 99999);
    // Here the value is the local seat plus one, while the Skat tests expect the local seat
    // itself.
    EXPECT_EQ(o.firstDealer, 4) << "network seat 1 is local seat 3 here";
    EXPECT_EQ(o.cardsDealt, 0);
    // These values do not depend on the table's options, so one sum serves for every row.
    EXPECT_EQ(o.cardsPerHand + o.goingOutBonus + o.concealedBonus + o.mixedCanastaBonus + o.naturalCanastaBonus +
                  o.wildCanastaBonus + o.redThreeBonus + o.fourRedThreesBonus + o.jokerValue + o.drawCount,
              11 + 100 + 200 + 300 + 500 + 1000 + 100 + 800 + 50 + 1);
  }
}

// The start of play fills the seats before the first deal attaches the Skat area, and a
// client's player count may still be another game's: the first dealer must be network seat 1
// on every machine all the same.
TEST_F(NetRules, SkatOptionsAtTheStartOfPlay) {
  cg.gameId = gidSkat;
  netTransport.isClient = true;
  netTransport.ownSeat = 2;
  ASSERT_TRUE(parseRulesString("11442321" "320321320520520520520520", netTransport.rules));
  // None of these counts is right for Skat. Turning the seats with a stale 4 would put network
  // seat 1 at local seat 4 instead of 3.
  for (int32_t before : {2, 4, 6}) {
    playerCount = before;
    skatArea = nullptr;
    // Cleared through skatGameArea() because skatArea is null at this point. The 3 expected below
    // must then have been written by this pass.
    skatGameArea().options.firstDealer = 0;
    // This call must come before the attach, as at the start of play. It has to correct the player
    // count and deliver the rules while skatArea is still null.
    fillEmptySeatsWithComputers();
    skatAttachArea(skatGameArea());
    EXPECT_EQ(playerCount, 3) << before;
    EXPECT_EQ(skatGameArea().options.firstDealer, 3) << before << ": network seat 1 is local seat 3 here";
    EXPECT_EQ(skatGameArea().options.kontraLevels[3], 1) << before;
  }
}

// A game offered for network play registers its part of it with its table of calls: without
// that part a network deal has no deck and the table's rules never reach the game.
TEST(NetGameCalls, EveryGameOfferedForNetworkPlayRegistersItsPart) {
  int offered = 0;
  for (int id = 0; id < gidNone; id++) {
    if (!gameFactsOf(TGameId(id)).sharesNetworkDeal) continue;
    ++offered;
    const TNetGameCalls* calls = netGameCalls(id);
    // Stops the test here, because the next check reads through the pointer.
    ASSERT_NE(calls, nullptr) << "game " << id;
    EXPECT_TRUE(calls->buildDeck && calls->deckContents && calls->applyTableRules && calls->addToDigest)
        << "game " << id;
  }
  // Without this the test would pass without checking anything if no game were marked as sharing a
  // network deal.
  EXPECT_GE(offered, 2);  // Skat and Canasta
}
