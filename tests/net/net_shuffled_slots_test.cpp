// One machine of a table keeps a seat's card slots in an order of its own, shuffled after
// every deal and draw. Moves name cards by their place in the hand as every machine sorts
// it, so every machine must still print the same state summary after every game and the
// same list values, and none may refuse a move or report a checksum error.
// The machines step 500 frames a second instead of 60: a list takes seconds, not a minute.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "tests/net/nettable_process.h"

namespace {

struct ShuffleCase {
  const char* game;
  const char* base;
  uint16_t port;
  int machines;
  const char* options;
  int shuffler;  // the machine that shuffles
  int seat;      // the network seat whose slots it shuffles
};

std::vector<std::string> linesStarting(Proc& p, const std::string& start) {
  std::vector<std::string> out;
  for (auto& l : p.lines)
    if (l.rfind(start, 0) == 0) out.push_back(l);
  return out;
}

std::vector<std::string> machineArgs(const ShuffleCase& c, const char* cmd, int machine) {
  std::vector<std::string> a{cmd, "--game", c.game, "--addr", c.base + std::to_string(machine), "--port",
                             std::to_string(c.port), "--host", std::string(c.base) + "1", "--machines",
                             std::to_string(c.machines), "--options", c.options, "--seed",
                             std::to_string(500 + machine), "--exit-after", "80", "--name", "S" + std::to_string(machine), "--fps", "500"};
  if (machine == c.shuffler) a.insert(a.end(), {"--shuffle-slots", std::to_string(c.seat)});
  return a;
}

void playShuffled(const ShuffleCase& c) {
  std::vector<std::unique_ptr<Proc>> table;
  table.push_back(std::make_unique<Proc>(machineArgs(c, "host", 1)));
  ASSERT_TRUE(waitFor([&] { return table[0]->saw("ready"); }, 20000));
  // Seats go in the order of joining: machine m holds network seat m.
  for (int m = 2; m <= c.machines; m++) {
    table.push_back(std::make_unique<Proc>(machineArgs(c, "join", m)));
    ASSERT_TRUE(waitFor([&] {
      for (auto& p : table) p->drain();
      return table.back()->saw("event 1");
    }, 20000));
  }
  const bool ended = waitFor([&] { return allEnded(table); }, 70000);
  if (!ended)
    for (size_t m = 0; m < table.size(); m++)
      for (size_t i = table[m]->lines.size() > 8 ? table[m]->lines.size() - 8 : 0; i < table[m]->lines.size(); i++)
        std::cerr << "machine " << m + 1 << ": " << table[m]->lines[i] << "\n";
  ASSERT_TRUE(ended);
  EXPECT_TRUE(table[size_t(c.shuffler - 1)]->saw("slots shuffled"));
  const auto digests = linesStarting(*table[0], "digest ");
  EXPECT_GE(digests.size(), 2u);
  for (size_t m = 0; m < table.size(); m++) {
    Proc& p = *table[m];
    EXPECT_TRUE(p.saw("list done")) << "machine " << m + 1;
    EXPECT_EQ(linesStarting(p, "digest "), digests) << "machine " << m + 1;
    EXPECT_EQ(linesStarting(p, "values "), linesStarting(*table[0], "values ")) << "machine " << m + 1;
    EXPECT_FALSE(p.saw("proto Zug verworfen")) << "machine " << m + 1;
    EXPECT_FALSE(p.saw("proto Zug nennt Karten")) << "machine " << m + 1;
    EXPECT_FALSE(p.saw("proto CHECKSUM-ERROR")) << "machine " << m + 1;
  }
}

}  // namespace

// Twelve Skat games on three machines; the second machine shuffles its own seat, whose
// moves it sends.
TEST(NetShuffledSlots, SkatListAgreesWhenOneMachineShufflesItsSeat) {
  playShuffled({"skat", "127.0.23.", 42715, 3, "11442321", 2, 2});
}

// Canasta at three to 2500 on two machines; the host shuffles the computer seat it plays,
// which draws every turn.
TEST(NetShuffledSlots, CanastaListAgreesWhenTheLeaderShufflesAComputerSeat) {
  playShuffled({"canasta", "127.0.24.", 42716, 2, "21111141", 1, 3});
}
