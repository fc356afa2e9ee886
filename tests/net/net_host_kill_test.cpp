// A host killed (SIGKILL) in the middle of a Skat or Canasta list of three nettable machines:
// the two that are left take the table over and must end the list in time, alike; also when
// the new host dies too. Each moment is chosen by the dying machine's own count, so a run repeats.
// The machines step 500 frames a second instead of 60: a list takes seconds, not a minute.
#include <gtest/gtest.h>

#include <memory>

#include "tests/net/nettable_process.h"

namespace {

struct KillCase {
  const char* what;
  const char* base;  // the machines' 127.0.x. addresses
  uint16_t port;
  std::vector<std::string> kill;    // the host's kill option and its value
  std::vector<std::string> second;  // machine 2's, for when it hosts after the first
  const char* game = "skat";
  const char* options = "11442321";
  int machines = 3;
  size_t games = 12;  // the list's games; 0: as many as it takes (Canasta plays to points)
};

std::vector<std::string> killArgs(const KillCase& c, const char* cmd, int machine) {
  std::vector<std::string> a{cmd, "--game", c.game, "--addr", c.base + std::to_string(machine), "--port",
                             std::to_string(c.port), "--host", std::string(c.base) + "1", "--machines",
                             std::to_string(c.machines), "--options", c.options, "--seed", std::to_string(200 + machine),
                             "--exit-after", "150", "--name", "K" + std::to_string(machine), "--fps", "500"};
  if (machine == 1) a.insert(a.end(), c.kill.begin(), c.kill.end());
  if (machine == 2) a.insert(a.end(), c.second.begin(), c.second.end());
  return a;
}

std::vector<std::string> linesStarting(Proc& p, const std::string& start) {
  std::vector<std::string> out;
  for (auto& l : p.lines)
    if (l.rfind(start, 0) == 0) out.push_back(l);
  return out;
}

// Both survivors end the list with the same digests (as many as the list's games) and values
// and no checksum error.
void expectSameLists(Proc& a, Proc& b, const char* what, size_t games = 12) {
  EXPECT_TRUE(a.saw("list done")) << what;
  EXPECT_TRUE(b.saw("list done")) << what;
  if (games != 0) {
    EXPECT_EQ(linesStarting(a, "digest ").size(), games) << what;
  }
  EXPECT_FALSE(linesStarting(a, "digest ").empty()) << what;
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
  expectSameLists(a, b, c.what, c.games);
  more(a, b);
}

}  // namespace

TEST(NetHostKilled, SurvivorsEndTheListAlike) {
  const KillCase cases[] = {
      {"in the bidding, a client's bid read and not relayed", "127.0.9.", 42694, {"--kill-at-record", "2"}, {}},
      {"mid-trick", "127.0.10.", 42695, {"--kill-at-step", "2.16"}, {}},
      {"a client's card read and not relayed", "127.0.11.", 42696, {"--kill-at-record", "40"}, {}},
      {"in the barrier", "127.0.12.", 42697, {"--kill-in-barrier", "4"}, {}},
      {"canasta at four, mid-deal", "127.0.47.", 42753, {"--kill-at-step", "1.60"}, {}, "canasta",
       "31121121", 3, 0},
  };
  for (const KillCase& c : cases) playKillCase(c, [](Proc&, Proc&) {});
}

// The host dies in a barrier after some or all machines took the stock: the new host passes
// that stock on, from its own log or from the other survivor's, and deals nothing anew. Once
// the substitute has the host's last sync it may leave the barrier before it sees the host
// gone; then it deals nothing either, and the other survivor, which has the stock already,
// takes it from the new host's log of the deal.
TEST(NetHostKilled, StockOfTheBarrierIsPassedOnFromASurvivor) {
  struct StockCase {
    KillCase c;
    bool syncReached;  // the substitute had the last sync
  };
  const StockCase cases[] = {
      {{"stock sent to seat 3 alone, not to the substitute", "127.0.22.", 42713, {"--kill-at-stock", "3.3"}, {}}, false},
      {{"stock sent to every seat, before the sync", "127.0.22.1", 42713, {"--kill-at-sync", "3.0"}, {}}, false},
      {{"stock sent to every seat, the sync to the substitute alone", "127.0.22.2", 42713, {"--kill-at-sync", "3.1"}, {}},
       true},
  };
  for (const StockCase& sc : cases) {
    const KillCase& c = sc.c;
    playKillCase(c, [&](Proc& a, Proc& b) {
      const bool passedOn = a.saw("proto Stapel weitergegeben: 1/3") || b.saw("proto Stapel weitergegeben: 1/3");
      const bool hadIt = a.saw("proto Stapel schon da: 1/3") || b.saw("proto Stapel schon da: 1/3");
      EXPECT_TRUE(passedOn || (sc.syncReached && hadIt)) << c.what;
      for (Proc* p : {&a, &b}) EXPECT_FALSE(p->saw("proto Stapel verworfen")) << c.what;
    });
  }
}

// The new host dies in the same barrier as the old one. The machines left end the list
// alike within the time limit, or, when nobody is left to reach, end the game; none deals
// from an empty stock. Machines join one by one, so machine 2 is the substitute.
TEST(NetHostKilled, NewHostLostInTheSameBarrier) {
  struct SecondCase {
    KillCase c;
    const char* end;  // how the survivors end
  };
  const SecondCase cases[] = {
      {{"skat: the new host deals to seat 3 alone and dies", "127.0.31.", 42721, {"--kill-in-barrier", "3"},
        {"--kill-at-stock", "3.3"}}, "list done"},
      {{"skat: both die after sending the stock", "127.0.31.1", 42722, {"--kill-at-sync", "3.0"},
        {"--kill-at-sync", "3.0"}}, "list done"},
      {{"skat: the new host dies as it takes over", "127.0.31.2", 42723, {"--kill-in-barrier", "3"},
        {"--kill-at-takeover"}}, "game ended"},
      {{"canasta at four: the new host deals to seat 3 alone and dies", "127.0.32.", 42724,
        {"--kill-in-barrier", "2"}, {"--kill-at-stock", "2.3"}, "canasta", "31121121", 4}, "list done"},
  };
  for (const SecondCase& sc : cases) {
    const KillCase& c = sc.c;
    std::vector<std::unique_ptr<Proc>> all;
    all.push_back(std::make_unique<Proc>(killArgs(c, "host", 1)));
    ASSERT_TRUE(waitFor([&] { return all[0]->saw("ready"); }, 20000)) << c.what;
    for (int m = 2; m <= c.machines; m++) {
      all.push_back(std::make_unique<Proc>(killArgs(c, "join", m)));
      ASSERT_TRUE(waitFor([&] { return all.back()->saw("event 1"); }, 20000)) << c.what << ", machine " << m;
    }
    std::vector<std::unique_ptr<Proc>> left;
    for (size_t m = 2; m < all.size(); m++) left.push_back(std::move(all[m]));
    ASSERT_TRUE(waitFor([&] {
      for (auto& p : left) p->drain();
      return all[0]->saw("killed") && all[1]->saw("killed");
    }, 90000)) << c.what << ": a host never reached its moment";
    ASSERT_TRUE(waitFor([&] { return allEnded(left); }, 120000)) << c.what;
    for (auto& p : left) {
      EXPECT_TRUE(p->saw(sc.end)) << c.what;
      EXPECT_FALSE(p->saw("alert")) << c.what;
      EXPECT_FALSE(p->saw("proto CHECKSUM-ERROR")) << c.what;
      EXPECT_EQ(linesStarting(*p, "digest "), linesStarting(*left[0], "digest ")) << c.what;
      EXPECT_EQ(linesStarting(*p, "values "), linesStarting(*left[0], "values ")) << c.what;
    }
  }
}
