// Lists of nettable machines that reach each other only through our fake relay host: every
// machine is its client, the lowest seat leads the table, deals and starts it. Every machine
// must print the same state summaries and list values, without a checksum error or a refused
// record; when the leading machine dies mid-game, every machine left must, dropping only the
// resent moves it has played already.
// The machines step 500 frames a second instead of 60: a list takes seconds, not a minute.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/net/nettable_process.h"

namespace {

struct RelayCase {
  const char* what;
  const char* game;
  const char* options;
  const char* tag;   // the game's letters, which the relay answers a join with
  const char* base;  // the relay on .1, the machines from .2
  uint16_t port;     // the relay's requests take the next port
  int machines;
  std::vector<std::string> kill;  // the leading machine's kill option, none: it plays on
  int games;                      // 0: the whole list to the point target
};

std::vector<std::string> machineArgs(const RelayCase& c, int machine) {
  std::vector<std::string> a{"join", "--game", c.game, "--relay-mode", "--addr", c.base + std::to_string(machine),
                             "--port", std::to_string(c.port), "--host", std::string(c.base) + "1", "--machines",
                             std::to_string(c.machines), "--options", c.options, "--seed", std::to_string(500 + machine),
                             "--exit-after", "100", "--name", "R" + std::to_string(machine), "--fps", "500"};
  if (machine == 2) a.insert(a.end(), c.kill.begin(), c.kill.end());
  return a;
}

std::vector<std::string> linesStarting(Proc& p, const std::string& start) {
  std::vector<std::string> out;
  for (auto& l : p.lines)
    if (l.rfind(start, 0) == 0) out.push_back(l);
  return out;
}

void playRelayTable(const RelayCase& c) {
  Proc relay({"relay", "--addr", std::string(c.base) + "1", "--port", std::to_string(c.port), "--tag", c.tag,
              "--exit-after", "110"});
  ASSERT_TRUE(waitFor([&] { return relay.saw("ready"); }, 20000)) << c.what;
  std::vector<std::unique_ptr<Proc>> table;
  for (int m = 2; m <= c.machines + 1; m++) {
    table.push_back(std::make_unique<Proc>(machineArgs(c, m)));
    // Seats go in the order of joining: every run seats the machines alike.
    ASSERT_TRUE(waitFor([&] {
      relay.drain();
      return table.back()->saw("event 1");
    }, 20000)) << c.what << ", machine " << m;
  }
  const bool killed = !c.kill.empty();
  if (killed) {
    ASSERT_TRUE(waitFor([&] {
      relay.drain();
      for (auto& p : table) p->drain();
      return table[0]->saw("killed");
    }, 60000)) << c.what << ": the leader never reached its moment";
    table.erase(table.begin());
  }
  const bool ended = waitFor([&] {
    relay.drain();
    return allEnded(table);
  }, 90000);
  relay.send("quit");
  if (!ended)
    for (size_t m = 0; m < table.size(); m++)
      for (size_t i = table[m]->lines.size() > 8 ? table[m]->lines.size() - 8 : 0; i < table[m]->lines.size(); i++)
        std::cerr << "machine " << m + 1 << ": " << table[m]->lines[i] << "\n";
  ASSERT_TRUE(ended) << c.what;
  if (!killed) {
    EXPECT_TRUE(table[0]->saw("start ")) << c.what << ": the first seat leads";
  }
  const auto digests = linesStarting(*table[0], "digest ");
  if (c.games > 0) EXPECT_EQ(int(digests.size()), c.games) << c.what;
  else EXPECT_GE(int(digests.size()), 2) << c.what;
  for (size_t m = 0; m < table.size(); m++) {
    Proc& p = *table[m];
    EXPECT_TRUE(p.saw("list done")) << c.what << ", machine " << m + 1;
    EXPECT_EQ(linesStarting(p, "digest "), digests) << c.what << ", machine " << m + 1;
    EXPECT_EQ(linesStarting(p, "values "), linesStarting(*table[0], "values ")) << c.what << ", machine " << m + 1;
    for (const char* bad : {"proto CHECKSUM-ERROR", "proto Stapel verworfen", "alert"})
      EXPECT_FALSE(p.saw(bad)) << c.what << ", machine " << m + 1 << ": " << bad;
    // After the leader dies, a machine resends its deal's moves to the new leader, which drops
    // those it played already; no other move is refused.
    for (const std::string& l : linesStarting(p, "proto Zug verworfen"))
      EXPECT_TRUE(killed && l.rfind("proto Zug verworfen (schon gespielt)", 0) == 0) << c.what << ", machine " << m + 1
                                                                                       << ": " << l;
  }
}

}  // namespace

// Twelve games with Kontra up to Hirsch, Ramsch when nobody bids, Bock and Ramsch rounds.
TEST(NetRelayTable, SkatListAgreesOnEveryMachine) {
  playRelayTable({"skat", "skat", "11442321", "skata", "127.0.21.", 42711, 3, {}, 12});
}

// Four seats on three machines: the leader plays the computer seat.
TEST(NetRelayTable, CanastaListAgreesOnEveryMachine) {
  playRelayTable({"canasta at four", "canasta", "31121121", "canas", "127.0.33.", 42725, 3, {}, 0});
}

// The leading machine dies; the next lowest seat leads and plays the lost seat.
TEST(NetRelayTable, LeaderLostMidGameTheOthersEndAlike) {
  const RelayCase cases[] = {
      {"skat, in the bidding", "skat", "11442321", "skata", "127.0.34.", 42727, 3, {"--kill-at-step", "3.1"}, 12},
      {"skat, in the barrier", "skat", "11442321", "skata", "127.0.35.", 42729, 3, {"--kill-in-barrier", "3"}, 12},
      {"canasta, mid-game", "canasta", "31121121", "canas", "127.0.36.", 42731, 3, {"--kill-at-step", "1.20"}, 0},
      {"canasta, in the barrier", "canasta", "31121121", "canas", "127.0.37.", 42733, 3, {"--kill-in-barrier", "2"}, 0},
  };
  for (const RelayCase& c : cases) playRelayTable(c);
}
