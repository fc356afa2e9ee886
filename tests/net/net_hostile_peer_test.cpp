// A hostile machine at a Skat table of three nettable processes plays its seat and sends the
// host records no honest peer sends. Every machine, the hostile one too, must play the same
// list as the same seeded table without it, and each record is refused with a protocol line.
// The machines step 500 frames a second instead of 60: a list takes seconds, not a minute.
#include <gtest/gtest.h>

#include "tests/net/nettable_process.h"

namespace {

// Skat's rules as digits: the third is the list's length ("12 Spiele" or "3 Spiele").
constexpr const char* kTwelveGames = "11442321";
constexpr const char* kThreeGames = "11242321";

std::vector<std::string> tableArgs(const std::string& base, uint16_t port, const char* cmd, int machine,
                                   const char* options) {
  return {cmd, "--game", "skat", "--addr", base + std::to_string(machine), "--port", std::to_string(port), "--host",
          base + "1", "--machines", "3", "--options", options, "--seed", std::to_string(300 + machine),
          "--exit-after", "150", "--name", "H" + std::to_string(machine), "--fps", "500"};
}

std::vector<std::string> linesStarting(Proc& p, const std::string& start) {
  std::vector<std::string> out;
  for (auto& l : p.lines)
    if (l.rfind(start, 0) == 0) out.push_back(l);
  return out;
}

// The digest lines of every machine of one table; the third machine hostile or not.
std::vector<std::vector<std::string>> playTable(const std::string& base, uint16_t port, bool hostile,
                                                std::vector<std::unique_ptr<Proc>>& table,
                                                const char* options = kTwelveGames) {
  table.push_back(std::make_unique<Proc>(tableArgs(base, port, "host", 1, options)));
  EXPECT_TRUE(waitFor([&] { return table[0]->saw("ready"); }, 20000));
  table.push_back(std::make_unique<Proc>(tableArgs(base, port, "join", 2, options)));
  // Seats go in the order of joining: both runs seat every machine alike.
  EXPECT_TRUE(waitFor([&] { return table[1]->saw("event 1"); }, 20000));
  auto third = tableArgs(base, port, "join", 3, options);
  if (hostile) third.insert(third.end(), {"--hostile", "20"});
  table.push_back(std::make_unique<Proc>(third));
  EXPECT_TRUE(waitFor([&] { return allEnded(table); }, 120000));
  std::vector<std::vector<std::string>> digests;
  for (auto& p : table) digests.push_back(linesStarting(*p, "digest "));
  return digests;
}

}  // namespace

TEST(NetHostilePeer, HonestMachinesPlayTheListAsWithoutIt) {
  std::vector<std::unique_ptr<Proc>> clean, hostile;
  const auto expected = playTable("127.0.13.", 42698, false, clean);
  const auto got = playTable("127.0.14.", 42699, true, hostile);
  ASSERT_EQ(expected[0].size(), 12u);
  for (size_t m = 0; m < got.size(); m++) {
    EXPECT_EQ(got[m], expected[0]) << "machine " << m + 1;
    EXPECT_TRUE(hostile[m]->saw("list done")) << "machine " << m + 1;
    EXPECT_FALSE(hostile[m]->saw("proto CHECKSUM-ERROR")) << "machine " << m + 1;
  }
  Proc& host = *hostile[0];
  for (const char* refusal : {"proto Zug verworfen (für Platz", "proto Zug verworfen (schon gespielt)",
                              "proto Zug verworfen (außerhalb des Spiels)", "proto Zug verworfen: Karten, die der Platz nicht hält",
                              "proto Zug verworfen: Wert außerhalb des Bereichs", "proto Msg verworfen (nicht vom Client)"})
    EXPECT_TRUE(host.saw(refusal)) << refusal;
}

// The short list the sanitizer build runs: the same table, three games.
TEST(NetHostilePeer, HonestMachinesPlayAShortListAsWithoutIt) {
  std::vector<std::unique_ptr<Proc>> clean, hostile;
  const auto expected = playTable("127.0.15.", 42702, false, clean, kThreeGames);
  const auto got = playTable("127.0.16.", 42703, true, hostile, kThreeGames);
  ASSERT_EQ(expected[0].size(), 3u);
  for (size_t m = 0; m < got.size(); m++) {
    EXPECT_EQ(got[m], expected[0]) << "machine " << m + 1;
    EXPECT_TRUE(hostile[m]->saw("list done")) << "machine " << m + 1;
    EXPECT_FALSE(hostile[m]->saw("proto CHECKSUM-ERROR")) << "machine " << m + 1;
  }
  EXPECT_TRUE(hostile[0]->saw("proto Zug verworfen")) << "the host refused no hostile move";
}
