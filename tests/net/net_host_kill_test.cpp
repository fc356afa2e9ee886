// A host killed (SIGKILL) in the middle of a Skat list of three nettable machines: the two
// that are left take the table over and must end the list in time, alike. Each moment is
// chosen by the host's own count, so a run repeats.
#include <gtest/gtest.h>

#include <memory>

#include "tests/net/nettable_process.h"

namespace {

struct KillCase {
  const char* what;
  const char* base;  // the machines' 127.0.x. addresses
  uint16_t port;
  std::vector<std::string> kill;  // the host's kill option and its value
};

std::vector<std::string> killArgs(const KillCase& c, const char* cmd, int machine) {
  std::vector<std::string> a{cmd, "--game", "skat", "--addr", c.base + std::to_string(machine), "--port",
                             std::to_string(c.port), "--host", std::string(c.base) + "1", "--machines", "3",
                             "--options", "11442321", "--seed", std::to_string(200 + machine), "--exit-after",
                             "150", "--name", "K" + std::to_string(machine)};
  if (machine == 1) a.insert(a.end(), c.kill.begin(), c.kill.end());
  return a;
}

std::vector<std::string> linesStarting(Proc& p, const std::string& start) {
  std::vector<std::string> out;
  for (auto& l : p.lines)
    if (l.rfind(start, 0) == 0) out.push_back(l);
  return out;
}

// Both survivors end the list with the same twelve digests and values and no checksum error.
void expectSameLists(Proc& a, Proc& b, const char* what) {
  EXPECT_TRUE(a.saw("list done")) << what;
  EXPECT_TRUE(b.saw("list done")) << what;
  EXPECT_EQ(linesStarting(a, "digest ").size(), 12u) << what;
  EXPECT_EQ(linesStarting(a, "digest "), linesStarting(b, "digest ")) << what;
  EXPECT_EQ(linesStarting(a, "values "), linesStarting(b, "values ")) << what;
  for (Proc* p : {&a, &b}) EXPECT_FALSE(p->saw("proto CHECKSUM-ERROR")) << what;
}

// Starts the host, then the two clients; false when the host never reached its moment.
bool runUntilKilled(Proc& host, Proc& a, Proc& b) {
  return waitFor([&] {
    a.drain();
    b.drain();
    return host.saw("killed");
  }, 60000);
}

bool bothEnded(Proc& a, Proc& b) {
  return waitFor([&] {
    const bool endedA = a.saw("list done") || a.saw("game ended");  // read both every pass
    const bool endedB = b.saw("list done") || b.saw("game ended");
    return endedA && endedB;
  }, 120000);
}

// Plays one case to its end: the host dies at its moment, both survivors end the list alike;
// `more` checks what else the case asks of them.
template <class More>
void playKillCase(const KillCase& c, More more) {
  Proc host(killArgs(c, "host", 1));
  ASSERT_TRUE(waitFor([&] { return host.saw("ready"); }, 20000)) << c.what;
  Proc a(killArgs(c, "join", 2)), b(killArgs(c, "join", 3));
  ASSERT_TRUE(runUntilKilled(host, a, b)) << c.what << ": the host never reached its moment";
  ASSERT_TRUE(bothEnded(a, b)) << c.what;
  expectSameLists(a, b, c.what);
  more(a, b);
}

}  // namespace

TEST(NetHostKilled, SurvivorsEndTheListAlike) {
  const KillCase cases[] = {
      {"in the bidding, a client's bid read and not relayed", "127.0.9.", 42694, {"--kill-at-record", "2"}},
      {"mid-trick", "127.0.10.", 42695, {"--kill-at-step", "2.16"}},
      {"a client's card read and not relayed", "127.0.11.", 42696, {"--kill-at-record", "40"}},
      {"in the barrier", "127.0.12.", 42697, {"--kill-in-barrier", "4"}},
  };
  for (const KillCase& c : cases) playKillCase(c, [](Proc&, Proc&) {});
}

// The host dies in a barrier after some or all machines took the stock: the new host passes
// that stock on, from its own log or from the other survivor's, and deals nothing anew.
TEST(NetHostKilled, StockOfTheBarrierIsPassedOnFromASurvivor) {
  const KillCase cases[] = {
      {"stock sent to seat 3 alone, not to the substitute", "127.0.22.", 42713, {"--kill-at-stock", "3.3"}},
      {"stock sent to every seat, before the sync", "127.0.22.1", 42713, {"--kill-at-sync", "3.0"}},
      {"stock sent to every seat, the sync to the substitute alone", "127.0.22.2", 42713, {"--kill-at-sync", "3.1"}},
  };
  for (const KillCase& c : cases) {
    playKillCase(c, [&](Proc& a, Proc& b) {
      EXPECT_TRUE(a.saw("proto Stapel weitergegeben: 1/3") || b.saw("proto Stapel weitergegeben: 1/3")) << c.what;
      for (Proc* p : {&a, &b}) EXPECT_FALSE(p->saw("proto Stapel verworfen")) << c.what;
    });
  }
}
