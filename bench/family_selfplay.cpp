// Self-play of the family games through the core's tick, headless. Mau-Mau: every seat the
// computer, or (--vs-random) seat 1 the computer against random legal answers, or (--duel)
// two strengths on two seats with the announcement rule, each deal played with the seats
// swapped (bench/duel.h). Prints games per second, refused answers, alerts, stalls and the
// slowest frame in ms; the duel also the lead in list points per game of each pair.
// Schnapsen and Sechsundsechzig: seat 2 searches at --strengths (seat 1 random answers; with
// --vs-random also the computer's mean lead in game points and its z-score), or with --duel
// two strengths, each deal with the seats swapped; also the search's nodes per
// second, its time per move and the slowest frame's search time, in wall and processor time,
// with what the search did in it by phase, the frame whose search calls took longest by the
// search's own clock, and how many search frames went over 4 ms by each of the three;
// --digest one checksum over every finished search's nodes and choice and every game's points,
// so that runs before and after a change compare by one number. The search's time limits make
// a timed run depend on the machine's load; --untimed stops the search's clock, so that only
// node budgets and limits cut slices and searches and a seed repeats the run exactly.
//
//   family_selfplay --help
// Hearts and Jass: see family_selfplay_tricks.cpp; Schwimmen, Go Fish, Old Maid and War:
// family_draw_games.cpp.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/family_draw_games.h"
#include "bench/family_selfplay_tricks.h"
#include "bench/duel.h"
#include "core/cg.h"
#include "core/core_hooks.h"
#include "core/game_areas.h"
#include "net/word_digest.h"
#include "engine/engine_services.h"
#include "engine/frame_rate.h"
#include "games/family/maumau_registration.h"
#include "games/family/maumau_results.h"
#include "games/family/maumau_rules.h"
#include "games/family/maumau_state.h"
#include "games/family/schnapsen_ai.h"
#include "games/family/schnapsen_game.h"
#include "games/family/schnapsen_registration.h"
#include "games/family/schnapsen_rules.h"
#include "games/family/schnapsen_search.h"
#include "games/skat/skat_options.h"
#include "platform/alert.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "shell/shell_hooks.h"
#include "table/animation.h"
#include "core/program_state.h"
#include "tests/support/headless_skat.h"

namespace {

const char* usage =
    "usage: family_selfplay --game G [options]\n"
    "  --game G          maumau (default), schnapsen, sechsundsechzig, hearts, jass, schwimmen,\n"
    "                    gofish, oldmaid or war\n"
    "  --games N         games (deals) to play (1000)\n"
    "  --seed S          the first deal's seed\n"
    "  --seats K         seats, 2..6 (maumau, schwimmen, gofish, oldmaid: 4)\n"
    "  --strengths K     schnapsen: seat 2's strength (3); draw games: every seat's (mixed)\n"
    "  --strengths a,b,c,d  hearts, jass: the seats' strengths (3,3,3,3)\n"
    "  --vs-random       maumau, schnapsen: the computer against random legal answers\n"
    "  --fps F           schnapsen: the frame rate that sets the search's slices (60)\n"
    "  --digest          schnapsen: one checksum over the searches and game points\n"
    "  --untimed         schnapsen: the search's clock stopped, so a seed repeats the run\n"
    DUEL_USAGE;

// The arguments a game's bench reads (the others are refused).
void checkArgsOf(const std::string& game, int argc, char** argv) {
  if (game == "schnapsen" || game == "sechsundsechzig")
    checkBenchArgs(argc, argv, usage, {"--vs-random", "--digest", "--untimed"}, {"--game", "--games", "--seed", "--strengths", "--fps"},
                   {"--duel"});
  else if (game == "hearts" || game == "jass")
    checkBenchArgs(argc, argv, usage, {}, {"--game", "--games", "--seed", "--strengths"}, {"--duel"});
  else if (game == "maumau")
    checkBenchArgs(argc, argv, usage, {"--vs-random"}, {"--game", "--games", "--seed", "--seats"}, {"--duel"});
  else
    checkBenchArgs(argc, argv, usage, {}, {"--game", "--games", "--seed", "--seats", "--strengths"}, {"--duel"});
}

struct TArgs {
  std::string duelPairs;
  std::string game = "maumau";
  int games = 1000, seats = 4, strengths = 3;
  float fps = 60;
  uint64_t seed = 1;
  bool duel = false, vsRandom = false, digest = false, untimed = false;
};

struct TFigures {
  int games = 0, stalls = 0, alerts = 0, refused = 0;
  double slowestMs = 0;
  double searchMs = 0, slowestSearchFrameMs = 0;  // Schnapsen: frames of a computer seat
  double slowestSearchFrameCpuMs = 0;              // the same in the thread's processor time
  // What the search did in that frame, and its states before and after it.
  TSearchFrameStats slowestStats;
  int32_t slowestStates[2] = {0, 0};
  // The search's own time in a frame by its clock, without the game's step around it.
  int64_t slowestSearchCallsUs = 0;
  TSearchFrameStats slowestCallsStats;
  // Search frames over 4 ms by wall, processor and the search's own time.
  int overFourWall = 0, overFourCpu = 0, overFourCalls = 0;
  int timeLimited = 0;  // searches ended by their time limit
  int64_t nodes = 0;
  int searchMoves = 0;
  std::vector<double> leads;  // duel: "Profi"'s points minus "Anfänger"'s per deal
  TWordDigest digest;         // Schnapsen: searches and game points
};

TFigures figures;

// The thread's processor time: on a loaded machine a frame's wall time also holds the time
// other processes ran.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

void randomAnswer() {
  std::vector<std::pair<int, int32_t>> out;
  const TDecisionBlock& b = cg.gs.bl;
  if (b.showOptions)
    for (int i = 1; i <= b.optionCount; i++) out.push_back({2, b.optionValues[i]});
  int32_t seat = cg.gs.akspieler;
  for (int i = 1; i <= stackUsed(sp[seat]); i++)
    if (maumauIsLegalCard(sp[seat].slots[i].card)) out.push_back({0, i});
  if (b.pilesSelectable && stackUsed(sp[maumauStock]) > 0 && out.size() <= size_t(b.optionCount)) out.push_back({3, 0});
  if (out.empty()) return;
  auto [kind, v] = out[randomBelow(int32_t(out.size()))];
  cg.submitAction(kind, 0, v);
}

// One game from a fresh list; strengths by seat (0: random answers). The booked values.
std::vector<int32_t> playGame(int seats, const TMaumauState& rules, const std::vector<int>& strength, uint64_t seed) {
  resetHeadlessSkat(1, skatDefaultOptions);
  tableLandsAtOnce = true;
  playerCount = cg.seatCount = seats;
  maumauArea() = rules;
  // Fixed, so the seed repeats the run and a duel's replay is the same deal.
  randomFixSeed(seed);
  randomSeed(seed);
  cg.startGame(gidMauMau, 0);
  for (int s = 1; s <= 6; s++) {
    bool computer = s <= seats && strength[s] > 0;
    cg.seatRecords[s].kind = computer ? seatKindComputer : seatKindUser;
    cg.gs.seatProfiles[s].strength = std::max(1, strength[s]);
  }
  int idle = 0;
  while (cg.gs.phase != 5 && idle < 400) {
    idle++;
    if (cg.gs.awaitingAction == 2 && cg.gs.subState == 3) {
      idle = 0;
      if (cg.seatRecords[cg.gs.akspieler].kind == seatKindUser) randomAnswer();
    }
    auto t0 = std::chrono::steady_clock::now();
    headlessFrame();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    figures.slowestMs = std::max(figures.slowestMs, ms);
    advanceFakeTick(50);
  }
  if (cg.gs.phase != 5) {
    figures.stalls++;
    return {};
  }
  figures.games++;
  std::vector<int32_t> booked(7, 0);
  for (int s = 1; s <= seats; s++) booked[s] = cg.gs.listTotals[s];
  return booked;
}

// One Schnapsen game from a fresh list; strengths by seat (0: random offered answers). The
// game points each seat won.
std::vector<int32_t> playSchnapsen(bool variant, const std::vector<int>& strength, uint64_t seed, float fps) {
  resetHeadlessSkat(1, skatDefaultOptions);
  vtlInfo.fps = fps;  // the reset clears the frame rate, and with it each slice's node budget
  tableLandsAtOnce = true;
  playerCount = cg.seatCount = 2;
  TSchnapsenState& o = schnapsenArea();
  o.closingAllowed = o.exchangeAllowed = 1;
  o.bummerlLimit = 1;
  o.pointsPerBummerl = 7;
  // The game start reseeds the generator: fixed, the seed repeats the run and a duel's
  // second game is the same deal.
  randomFixSeed(seed);
  randomSeed(seed);
  gameAreas.setVariantFlag(gidSechsundsechzig, variant);
  schnapsenResetSearch();
  cg.startGame(gidSchnapsen, 0);
  for (int s = 1; s <= 2; s++) {
    cg.seatRecords[s].kind = strength[s] > 0 ? seatKindComputer : seatKindUser;
    cg.gs.seatProfiles[s].strength = std::max(1, strength[s]);
  }
  int idle = 0;
  while (cg.gs.phase != 5 && idle < 5000) {
    idle++;
    const bool computer = cg.seatRecords[cg.gs.akspieler].kind == seatKindComputer;
    if (cg.gs.awaitingAction == 2 && cg.gs.subState == 3) {
      idle = computer ? idle : 0;
      if (!computer) {
        std::vector<std::pair<int, int32_t>> out;
        const TDecisionBlock& b = cg.gs.bl;
        if (b.showOptions)
          for (int i = 1; i <= b.optionCount; i++) out.push_back({2, b.optionValues[i]});
        for (int i = 1; i <= stackUsed(sp[cg.gs.akspieler]); i++)
          if (schnapsenIsLegalCard(sp[cg.gs.akspieler].slots[i].card)) out.push_back({0, i});
        auto [kind, v] = out[randomBelow(int32_t(out.size()))];
        cg.submitAction(kind, 0, v);
      }
    }
    // A search frame is one that starts, continues or ends a search, or takes its move.
    const int32_t stateBefore = baumBuilder.state;
    const uint32_t recordBefore = baumBuilder.frameStats.frame;
    auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = threadCpuMs();
    headlessFrame();
    const double cpuMs = threadCpuMs() - cpu0;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    figures.slowestMs = std::max(figures.slowestMs, ms);
    if (stateBefore != 0 || baumBuilder.state != 0) {
      idle = 0;
      figures.searchMs += ms;
      figures.slowestSearchFrameMs = std::max(figures.slowestSearchFrameMs, ms);
      // A frame without a search call keeps the record of an older one.
      const TSearchFrameStats record = baumBuilder.frameStats.frame != recordBefore ? baumBuilder.frameStats : TSearchFrameStats{};
      if (cpuMs > figures.slowestSearchFrameCpuMs) {
        figures.slowestSearchFrameCpuMs = cpuMs;
        figures.slowestStats = record;
        figures.slowestStates[0] = stateBefore, figures.slowestStates[1] = baumBuilder.state;
      }
      if (record.callUs > figures.slowestSearchCallsUs) figures.slowestSearchCallsUs = record.callUs, figures.slowestCallsStats = record;
      figures.overFourWall += ms > 4;
      figures.overFourCpu += cpuMs > 4;
      figures.overFourCalls += record.callUs > 4000;
    }
    if (stateBefore != 3 && baumBuilder.state == 3) {
      figures.nodes += baumBuilder.processed, figures.searchMoves++;
      figures.timeLimited += baumBuilder.elapsedMs > baumBuilder.timeLimitMs;
      const int32_t best = baumBuilder.bestRootChild();
      figures.digest.add(baumBuilder.processed);
      figures.digest.add(best < 0 ? -1 : baumBuilder.nodes[best].moveIndex);
      figures.digest.add(best < 0 ? 0 : int64_t(baumBuilder.nodes[best].win * 1000 + baumBuilder.nodes[best].avg));
    }
    advanceFakeTick(20);
  }
  if (cg.gs.phase != 5) {
    figures.stalls++;
    return {};
  }
  figures.games++;
  figures.digest.add(cg.gs.listTotals[1]);
  figures.digest.add(cg.gs.listTotals[2]);
  return {0, 7 - cg.gs.listTotals[1], 7 - cg.gs.listTotals[2]};
}

TArgs parse(int argc, char** argv) {
  TArgs a;
  for (int i = 1; i < argc; i++) {
    std::string k = argv[i];
    auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (k == "--game") a.game = next();
    else if (k == "--games") a.games = std::atoi(next().c_str());
    else if (k == "--seed") a.seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (k == "--seats") a.seats = std::clamp(std::atoi(next().c_str()), 2, 6);
    else if (k == "--duel") {
      a.duel = true;
      if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) a.duelPairs = next();
    }
    else if (k == "--vs-random") a.vsRandom = true;
    else if (k == "--digest") a.digest = true;
    else if (k == "--untimed") a.untimed = true;
    else if (k == "--strengths") a.strengths = std::clamp(std::atoi(next().c_str()), 1, 3);
    else if (k == "--fps") a.fps = float(std::atof(next().c_str()));
  }
  return a;
}

void printFigures(double secs) {
  std::printf("games %d\ngames per second %.1f\nrefused answers %d\nalerts %d\nstalls %d\nslowest frame ms %.2f\n",
              figures.games, figures.games / std::max(secs, 1e-9), figures.refused, figures.alerts, figures.stalls,
              figures.slowestMs);
}

void printLeads() {
  if (figures.leads.empty()) return;
  const TLeadStats lead = leadStats(figures.leads);
  if (!lead.difference) std::printf("mean lead: no difference\n");
  else std::printf("mean lead %.2f\nz-score %.2f\n", lead.mean, lead.z);
}

// Two seats, each deal with the strengths swapped; `play` gives each seat's result.
bool twoSeatDuel(const TArgs& a, const char* unit,
                 const std::function<std::vector<int32_t>(const std::vector<int>&, uint64_t)>& play) {
  std::vector<TDuelPair> pairs;
  if (!parseDuelPairs(a.duelPairs, pairs)) {
    std::fprintf(stderr, "--duel wants A:B of Profi, Normal, Anfaenger (or 3, 2, 1)\n%s", usage);
    return false;
  }
  TDuelPlan plan;
  plan.rotated = {1, 2};
  plan.rotations = 2;
  plan.unit = unit;
  plan.play = [&](int deal, const std::vector<int>& strength) -> std::optional<std::vector<double>> {
    const std::vector<int32_t> r = play({0, strength[1], strength[2]}, a.seed * 1000003ULL + uint64_t(deal));
    if (r.empty()) return std::nullopt;
    return std::vector<double>{0, double(r[1]), double(r[2])};
  };
  runDuels(pairs, a.games, plan);
  return true;
}

// What the search did in a frame, by phase: calls, work and the search clock's time.
void printFrameRecord(const char* label, const TSearchFrameStats& f, const int32_t* states) {
  std::printf("%s: %d calls (%d refused, %d slices of %d, %d roots, %d choices)", label, f.calls, f.refused, f.slices, f.budget,
              f.roots, f.choices);
  if (states) std::printf(", states %d to %d", states[0], states[1]);
  std::printf(", expanded %d, children %d, skipped %d, backed up %d, page faults %lld; us: calls %lld, root %lld, expanding %lld, "
              "finishing %lld, backing up %lld, choice %lld, other %lld, longest step %lld in state %d\n",
              f.expanded, f.created, f.skipped, f.backedUp, static_cast<long long>(f.pageFaults), static_cast<long long>(f.callUs),
              static_cast<long long>(f.rootUs), static_cast<long long>(f.expandUs), static_cast<long long>(f.finishUs),
              static_cast<long long>(f.backUpUs), static_cast<long long>(f.chooseUs), static_cast<long long>(f.otherUs),
              static_cast<long long>(f.longestStepUs), f.longestStepState);
}

int runSchnapsen(const TArgs& a) {
  useFakeTick(1000);
  registerSchnapsenGame();
  if (a.untimed) setSearchClock([] { return int64_t(0); });
  setAlertSink([](const std::string&) { figures.alerts++; });
  setTraceListener([](std::string_view t) {
    if (t.find("abgelehnt") != std::string_view::npos) figures.refused++;
  });
  const bool variant = a.game == "sechsundsechzig";
  auto start = std::chrono::steady_clock::now();
  if (a.duel && !twoSeatDuel(a, "game points per game", [&](const std::vector<int>& st, uint64_t seed) {
        return playSchnapsen(variant, st, seed, a.fps);
      }))
    return 2;
  for (int g = 0; !a.duel && g < a.games; g++) {
    uint64_t seed = a.seed * 1000003ULL + uint64_t(g);
    auto won = playSchnapsen(variant, {0, 0, a.strengths}, seed, a.fps);
    if (a.vsRandom && !won.empty()) figures.leads.push_back(double(won[2] - won[1]));
  }
  randomReleaseSeed();
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  printFigures(secs);
  std::printf("nodes per second %.0f\nsearch ms per move %.1f\nslowest search frame ms %.2f\n"
              "slowest search frame processor ms %.2f\n",
              figures.nodes / std::max(figures.searchMs / 1000, 1e-9), figures.searchMs / std::max(1, figures.searchMoves),
              figures.slowestSearchFrameMs, figures.slowestSearchFrameCpuMs);
  printFrameRecord("slowest search frame", figures.slowestStats, figures.slowestStates);
  std::printf("slowest search calls of a frame ms %.2f (search clock)\n", double(figures.slowestSearchCallsUs) / 1000);
  printFrameRecord("their frame", figures.slowestCallsStats, nullptr);
  std::printf("search frames over 4 ms: %d wall, %d processor, %d search clock\nsearches ended by time %d\n", figures.overFourWall,
              figures.overFourCpu, figures.overFourCalls, figures.timeLimited);
  printLeads();
  if (a.digest) std::printf("digest: %016llx\n", static_cast<unsigned long long>(figures.digest.value));
  return figures.stalls > 0 || figures.alerts > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  installShellHooks();
  installCoreHooks();
  for (int i = 1; i < argc; i++)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      std::fputs(usage, stdout);
      return 0;
    }
  std::string game = "maumau";
  for (int i = 1; i + 1 < argc; i++)
    if (std::string(argv[i]) == "--game") game = argv[i + 1];
  checkArgsOf(game, argc, argv);
  TArgs a = parse(argc, argv);
  if (a.game == "schnapsen" || a.game == "sechsundsechzig") return runSchnapsen(a);
  if (a.game == "schwimmen" || a.game == "gofish" || a.game == "oldmaid" || a.game == "war")
    return runDrawGamesSelfPlay(argc, argv);
  if (a.game == "hearts" || a.game == "jass") return runTrickGameSelfPlay(argc, argv);
  if (a.game != "maumau") {
    logNotAvailable("family_selfplay --game " + a.game);
    std::printf("%s: not available\n", a.game.c_str());
    return 2;
  }
  useFakeTick(1000);
  registerMaumauGame();
  setAlertSink([](const std::string&) { figures.alerts++; });
  setTraceListener([](std::string_view t) {
    if (t.find("abgelehnt") != std::string_view::npos) figures.refused++;
  });
  TMaumauState rules = maumauDefaultState();
  auto start = std::chrono::steady_clock::now();
  rules.announceRule = rules.announceRule || a.duel;
  if (a.duel && !twoSeatDuel(a, "list points per game", [&](const std::vector<int>& st, uint64_t seed) {
        std::vector<int> seats(7, 0);
        seats[1] = st[1], seats[2] = st[2];
        return playGame(2, rules, seats, seed);
      }))
    return 2;
  for (int g = 0; !a.duel && g < a.games; g++) {
    uint64_t seed = a.seed * 1000003ULL + uint64_t(g);
    std::vector<int> strength(7, 3);
    if (a.vsRandom)
      for (int s = 2; s <= 6; s++) strength[s] = 0;
    auto booked = playGame(a.seats, rules, strength, seed);
    if (a.vsRandom && !booked.empty()) {
      double others = 0;
      for (int s = 2; s <= a.seats; s++) others += booked[s];
      figures.leads.push_back(booked[1] - others / (a.seats - 1));
    }
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  printFigures(secs);
  printLeads();
  return figures.stalls > 0 || figures.alerts > 0 ? 1 : 0;
}
