// Self-play bench of War: computer seats play lists headless through the core's
// tick in screen mode 1 and the bench prints games per second, the list scores, answers
// refused, alerts, stalled games, the longest game (in frames) and the slowest decision.
//
// --duel [A:B] plays each deal with the two strengths swapped over the seats (bench/duel.h);
// War holds no choice, so it shows "no difference".
//
// Usage: war_selfplay --help
// A War game past 10,000 rounds counts as stalled; so does any game past its frame limit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/duel.h"
#include "core/cg.h"
#include "core/core_hooks.h"
#include "engine/engine_services.h"
#include "games/family/war_registration.h"
#include "games/family/war_rules.h"
#include "platform/alert.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "shell/shell_hooks.h"
#include "table/animation.h"
#include "core/program_state.h"
#include "tests/support/headless_skat.h"

namespace {

const char* usage =
    "usage: war_selfplay [options]\n"
    "  --game war        the game (only war)\n"
    "  --games N         games to play (1000)\n"
    "  --seed S          the first deal's seed\n"
    "  --seats K         read for the other games; War is played by two\n"
    "  --strengths K     read for the other games; War has no strengths\n"
    DUEL_USAGE;

struct TOptions {
  bool duel = false;
  std::string duelPairs;
  std::string game = "war";
  int games = 1000;
  uint64_t seed = 1;
  int seats = 2;  // War is always played by two seats; --seats is read for the other games
};

struct TFigures {
  int games = 0, stalled = 0, alerts = 0, refused = 0, longest = 0;
  double slowestMs = 0;
  int64_t totals[7] = {};
};

void resetTable(int seats) {
  resetHeadlessSkat(1, skatDefaultOptions);
  tableLandsAtOnce = true;
  playerCount = seats;
  cg.seatCount = seats;
}

// One list of a game per deal seed; each game is one list of one game.
bool playOne(const TOptions& o, int g, TFigures& f, const std::vector<int>& strength = {}) {
  const int seats = 2;
  resetTable(seats);
  randomFixSeed(o.seed * 1000003ULL + uint64_t(g));
  randomSeed(o.seed * 1000003ULL + uint64_t(g));
  warArea().gameLimit = 1;
  warArea().jokerWars = g % 2;
  warArea().warsToWin = (g % 4) * 3;
  screenMode = 1;
  cg.startGame(gidWar, 0);
  for (int s = 1; s <= seats; s++) {
    cg.seatRecords[s].kind = seatKindComputer;
    if (!strength.empty()) cg.gs.seatProfiles[s].strength = strength[size_t(s)];
  }
  int frames = 0;
  const int limit = 600000;
  for (; frames < limit && cg.gs.phase != 5; frames++) {
    auto t0 = std::chrono::steady_clock::now();
    headlessFrame();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    f.slowestMs = std::max(f.slowestMs, ms);
    advanceFakeTick(50);
    if (cg.gs.gameCounter > 10000) break;  // past 10,000 rounds: stalled
  }
  f.longest = std::max(f.longest, frames);
  if (cg.gs.phase != 5) {
    f.stalled++;
    return false;
  }
  f.games++;
  for (int s = 1; s <= seats; s++) f.totals[s] += cg.gs.listTotals[s];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  installShellHooks();
  installCoreHooks();
  checkBenchArgs(argc, argv, usage, {}, {"--game", "--games", "--seed", "--seats", "--strengths"}, {"--duel"});
  TOptions o;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (a == "--game") o.game = next();
    else if (a == "--games") o.games = std::atoi(next().c_str());
    else if (a == "--seed") o.seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--seats") o.seats = std::atoi(next().c_str());
    else if (a == "--strengths") next();  // War and Old Maid have no strengths
    else if (a == "--duel") {
      o.duel = true;
      if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) o.duelPairs = next();
    }
  }
  if (o.game != "war") {
    std::printf("not available: %s (built: war)\n", o.game.c_str());
    return 2;
  }
  registerWarGame();
  TFigures f;
  setAlertSink([&](const std::string&) { f.alerts++; });
  setTraceListener([&](std::string_view t) {
    if (t.find("abgelehnt") != std::string_view::npos) f.refused++;
  });
  useFakeTick(1000);
  auto start = std::chrono::steady_clock::now();
  if (o.duel) {
    std::vector<TDuelPair> pairs;
    if (!parseDuelPairs(o.duelPairs, pairs)) {
      std::fprintf(stderr, "--duel wants A:B of Profi, Normal, Anfaenger (or 3, 2, 1)\n%s", usage);
      return 2;
    }
    TDuelPlan plan;
    plan.rotated = {1, 2};
    plan.rotations = 2;
    plan.unit = "list points per game";
    plan.play = [&](int deal, const std::vector<int>& strength) -> std::optional<std::vector<double>> {
      if (!playOne(o, deal, f, strength)) return std::nullopt;
      return std::vector<double>{0, double(cg.gs.listTotals[1]), double(cg.gs.listTotals[2])};
    };
    runDuels(pairs, o.games, plan);
  }
  for (int g = 0; !o.duel && g < o.games; g++) playOne(o, g, f);
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("game %s, %d games, seed %llu\n", o.game.c_str(), o.games, static_cast<unsigned long long>(o.seed));
  std::printf("games per second: %.1f\n", s > 0 ? f.games / s : 0.0);
  std::printf("list scores:");
  for (int i = 1; i <= 6; i++) std::printf(" %lld", static_cast<long long>(f.totals[i]));
  std::printf("\nanswers refused: %d\nalerts: %d\nstalled games: %d\n", f.refused, f.alerts, f.stalled);
  std::printf("longest game: %d frames\nslowest decision: %.2f ms\n", f.longest, f.slowestMs);
  return f.alerts == 0 && f.stalled == 0 && f.refused == 0 ? 0 : 1;
}
