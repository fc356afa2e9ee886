// A Skat list of three nettable machines that reach each other only through our fake relay
// host: every machine is its client, the lowest seat leads the table, deals and starts it.
// Every machine must print the same state summaries and list values, without a checksum
// error or a refused record.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/net/nettable_process.h"

namespace {

const std::string kBase = "127.0.21.";
constexpr uint16_t kPort = 42711;  // the relay's requests take the next port

std::vector<std::string> machineArgs(int machine) {
  return {"join", "--game", "skat", "--relay-mode", "--addr", kBase + std::to_string(machine), "--port",
          std::to_string(kPort), "--host", kBase + "1", "--machines", "3", "--options", "11442321", "--seed",
          std::to_string(500 + machine), "--exit-after", "100", "--name", "R" + std::to_string(machine)};
}

std::vector<std::string> linesStarting(Proc& p, const std::string& start) {
  std::vector<std::string> out;
  for (auto& l : p.lines)
    if (l.rfind(start, 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

// Twelve games with Kontra up to Hirsch, Ramsch when nobody bids, Bock and Ramsch rounds.
TEST(NetRelayTable, SkatListAgreesOnEveryMachine) {
  Proc relay({"relay", "--addr", kBase + "1", "--port", std::to_string(kPort), "--exit-after", "110"});
  ASSERT_TRUE(waitFor([&] { return relay.saw("ready"); }, 20000));
  std::vector<std::unique_ptr<Proc>> table;
  for (int m = 2; m <= 4; m++) {
    table.push_back(std::make_unique<Proc>(machineArgs(m)));
    // Seats go in the order of joining: every run seats the machines alike.
    ASSERT_TRUE(waitFor([&] {
      relay.drain();
      return table.back()->saw("event 1");
    }, 20000)) << "machine " << m;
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
  ASSERT_TRUE(ended);
  EXPECT_TRUE(table[0]->saw("start 3 players")) << "the first seat leads";
  const auto digests = linesStarting(*table[0], "digest ");
  EXPECT_EQ(digests.size(), 12u);
  for (size_t m = 0; m < table.size(); m++) {
    Proc& p = *table[m];
    EXPECT_TRUE(p.saw("list done")) << "machine " << m + 1;
    EXPECT_EQ(linesStarting(p, "digest "), digests) << "machine " << m + 1;
    EXPECT_EQ(linesStarting(p, "values "), linesStarting(*table[0], "values ")) << "machine " << m + 1;
    EXPECT_FALSE(p.saw("proto CHECKSUM-ERROR")) << "machine " << m + 1;
    EXPECT_FALSE(p.saw("proto Stapel verworfen")) << "machine " << m + 1;
    EXPECT_FALSE(p.saw("proto Zug verworfen")) << "machine " << m + 1;
  }
}
