// Self-play bench of Texas Hold'em through the core's tick, headless.
//
// Plain: every seat answers at random among the options its question offers, with a legal
// amount for a raise; prints hands per second, matches, refused answers, alerts, stalls,
// money checks that failed and the slowest frame.
// --duel [A:B]: the computer player itself, through the benches' duel (bench/duel.h). Each
// deal is played once per rotation of the two strengths over seats 2..K (seat 1 always plays
// as "Profi" and is left out of the tally), every time from equal stacks; prints the lead in
// money per hand of each pair and each strength's money won per hand. --duel memory:
// "Normal" seats, half of them asking the shipped case memory after the flop and half going
// by the rules alone.
//
// Usage: poker_selfplay --help
// --brain reads that memory file instead of the program's (make_brain --learned writes one).
// --stats (with --duel): per strength, street and answer the count, the mean money paid, the
// mean raise and the mean pot before it; and each strength's result by how its hands ended.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "bench/duel.h"
#include "core/cg.h"
#include "core/core_hooks.h"
#include "engine/engine_services.h"
#include "games/casino/chip_money.h"
#include "games/casino/poker_ai.h"
#include "games/casino/poker_betting.h"
#include "games/casino/poker_cases.h"
#include "games/casino/poker_lists.h"
#include "games/casino/poker_registration.h"
#include "games/casino/poker_state.h"
#include "platform/alert.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "shell/shell_hooks.h"
#include "table/animation.h"
#include "core/program_state.h"
#include "tests/support/headless_skat.h"

namespace {

struct TOptions {
  int hands = 10000;
  uint64_t seed = 1;
  int seats = 6;
  std::string variant = "nl";
  std::string duel;   // "", "strength" or "memory"
  std::string brain;  // another memory file for the memory duel
  std::string duelPairs;  // "A:B", or "" for every pair
};

const char* usage =
    "usage: poker_selfplay [options]\n"
    "  --hands N, --games N  hands to play (plain 10000, duel 2000 deals)\n"
    "  --seed S          the first deal's seed\n"
    "  --seats K         seats at the table, 2..6 (6)\n"
    "  --variant nl|pl|sl  No Limit, Pot Limit or Split Limit (nl)\n"
    DUEL_USAGE
    "                    seat 1 plays Profi and is left out; seats 2..K rotate\n"
    "  --duel memory     Normal seats, half asking the shipped case memory after the flop\n"
    "  --brain FILE      read that memory file instead of the program's\n"
    "  --stats           with --duel: per strength, street and answer where the money goes\n";

struct TFigures {
  int hands = 0, matches = 0, stalled = 0, alerts = 0, refused = 0, moneyFaults = 0;
  double slowestMs = 0;     // wall time: what a player would wait
  double slowestCpuMs = 0;  // this thread's processor time, free of other programs' load
  std::string slowestWhere;  // the frame of most processor time: hand, frame, step, board
  int frames = 0, framesOver5Ms = 0;
};

double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// One frame through the core, timed; the slowest frame keeps where it happened.
void timedFrame(TFigures& f, int frame) {
  const int32_t stepBefore = cg.gs.step, seatBefore = cg.gs.akspieler;
  const bool asked = cg.gs.awaitingAction == 2;
  const double cpu0 = threadCpuMs();
  auto t0 = std::chrono::steady_clock::now();
  headlessFrame();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  const double cpuMs = threadCpuMs() - cpu0;
  f.frames++;
  f.framesOver5Ms += ms > 5;
  f.slowestMs = std::max(f.slowestMs, ms);
  if (cpuMs <= f.slowestCpuMs) return;
  f.slowestCpuMs = cpuMs;
  char where[160];
  std::snprintf(where, sizeof where, "hand %d, frame %d, step %d to %d, seat %d%s, board %d cards", f.hands + 1,
                frame, stepBefore, cg.gs.step, seatBefore, asked ? " (asked)" : "", sp[12].count);
  f.slowestWhere = where;
}

void printFrames(const TFigures& f) {
  std::printf("slowest frame: %.2f ms; of processor time %.2f ms (%s)\nframes over 5 ms: %d of %d\n", f.slowestMs,
              f.slowestCpuMs, f.slowestWhere.c_str(), f.framesOver5Ms, f.frames);
}

// Where each strength's money goes in a duel: per strength, street and answer the count,
// the money paid and the pot before it; per strength the result by how the hand ended.
struct TActionStats {
  static constexpr int answers = 6;  // fold, check, call, raise, all-in, other
  int64_t count[4][8][answers] = {};
  double paid[4][8][answers] = {}, potBefore[4][8][answers] = {}, raised[4][8][answers] = {};
  // ended: 0..7 folded on that street, 8 won without showdown, 9 showdown won, 10 showdown lost
  int64_t endCount[4][11] = {};
  double endMoney[4][11] = {};
};
TActionStats actionStats;
bool statsWanted = false;

int answerIndex(int action) {
  switch (action) {
    case 7: return 0;
    case 3: return 1;
    case 1: return 2;
    case 4: case 5: return 3;
    case 2: return 4;
    default: return 5;
  }
}

void printStats() {
  static const char* names[] = {"fold", "check", "call", "raise", "all-in", "other"};
  static const char* strengths[] = {"", "Anfaenger", "Normal", "Profi"};
  for (int k : {3, 2, 1}) {
    std::printf("%s answers (street: count, mean paid, mean raise, mean pot before)\n", strengths[k]);
    for (int st : {1, 3, 5, 7}) {
      std::printf("  street %d:", st);
      for (int a = 0; a < TActionStats::answers; a++) {
        const int64_t n = actionStats.count[k][st][a];
        if (n == 0) continue;
        std::printf(" %s %lld (%.1f, %.1f, %.1f)", names[a], static_cast<long long>(n), actionStats.paid[k][st][a] / n,
                    actionStats.raised[k][st][a] / n, actionStats.potBefore[k][st][a] / n);
      }
      std::printf("\n");
    }
    std::printf("  ends (count, money):");
    static const char* ends[] = {"", "fold pre", "", "fold flop", "", "fold turn", "", "fold river", "uncontested",
                                 "showdown won", "showdown lost"};
    for (int e = 1; e <= 10; e++)
      if (actionStats.endCount[k][e] > 0)
        std::printf(" %s %lld %.0f;", ends[e], static_cast<long long>(actionStats.endCount[k][e]), actionStats.endMoney[k][e]);
    std::printf("\n");
  }
}

// Per side of a duel: money won over all its seats' hands, and the hands played.
struct TSide {
  double won = 0;
  int64_t hands = 0;
};

void startMatch(const TOptions& o) {
  resetHeadlessSkat(1 + int(randomBelow(2)), skatDefaultOptions);
  tableLandsAtOnce = true;
  pokerArea() = TPokerArea{};
  TPokerArea& a = pokerArea();
  a.potLimit = o.variant == "pl";
  a.splitLimit = o.variant == "sl";
  a.startMoney = 200;
  a.startBlind = 2;
  a.blindEvery = 10;
  a.chipSet = 2;
  playerCount = o.seats;
  cg.seatCount = o.seats;
  screenMode = 1;
  cg.startGame(gidPoker, 0);
  for (int s = 1; s <= o.seats; s++) cg.seatRecords[s].kind = seatKindComputer;
}

void answer() {
  if (cg.gs.awaitingAction != 2 || cg.gs.bl.decisionKind != 98) return;
  const int32_t seat = cg.gs.akspieler;
  int32_t offered[5], n = 0;
  for (int32_t code : {pokerCheck, pokerFold, pokerCall, pokerRaise, pokerAllIn})
    if (pokerAnswerOffered(seat, code)) offered[n++] = code;
  const int32_t code = offered[randomBelow(n)];
  int32_t amount = 0;
  if (code == pokerRaise) {
    const TPokerArea& a = pokerArea();
    const int32_t room = chipStackValue(seat) - pokerAmountToCall(seat);
    const int32_t top = std::max(a.minRaise, std::min(a.maxRaise, std::min(room, 4 * a.minRaise)));
    amount = a.minRaise + randomBelow(top - a.minRaise + 1);
  }
  cg.submitAction(2, amount, code);
}

bool moneyHolds(int32_t total) {
  if (chipAnimation.moveCount() > 0 || chipAnimation.transferCount() > 0) return true;
  if (cg.gs.phase == 2 || (cg.gs.phase == 0 && cg.gs.gamesPlayed == 0)) return true;
  int32_t sum = chipStackValue(8);
  for (int s = 1; s <= playerCount; s++) {
    if (chipStackValue(s) < 0) return false;
    sum += chipStackValue(s);
  }
  return sum == total && (cg.gs.phase == 5 || chipStackValue(8) == pokerArea().pot);
}

// One hand to its end; false when it stalls.
bool playHand(TFigures& f) {
  const int32_t total = playerCount * pokerArea().startMoney;
  bool faulty = false;
  for (int frame = 0; frame < 50000; frame++) {
    if (cg.gs.phase == 5) {
      f.moneyFaults += faulty;
      return true;
    }
    answer();
    timedFrame(f, frame);
    advanceFakeTick(50);
    faulty = faulty || !moneyHolds(total);
  }
  return false;
}

// One hand of a duel from equal stacks with the given seat roles (1 Anfänger, 2 Normal, 3
// Profi; in the memory duel 1 rules, 3 memory); each seat's result. False when it stalls.
bool duelHand(const TOptions& o, uint64_t dealSeed, const int roles[7], int32_t result[7], TFigures& f) {
  randomSeed(dealSeed);
  startMatch(o);
  for (int s = 2; s <= o.seats; s++) {
    cg.gs.seatProfiles[s].strength = o.duel == "memory" ? 2 : roles[s];
    pokerSeatAsksMemory[s] = o.duel == "memory" && roles[s] == 3;
  }
  const int32_t total = playerCount * pokerArea().startMoney;
  bool faulty = false;
  int foldStreet[7] = {};
  for (int frame = 0; frame < 50000; frame++) {
    if (cg.gs.phase == 5) {
      const TPokerArea& a = pokerArea();
      for (int s = 1; s <= o.seats; s++) {
        const TChipSeat& seat = a.seats[s];
        result[s] = (seat.state == 1 && seat.winner ? seat.won : 0) + a.refund[s] - seat.stake;
        if (s == 1) continue;
        int end = foldStreet[s];
        if (end == 0) end = seatsInGame() == 1 ? 8 : seat.winner ? 9 : 10;
        actionStats.endCount[roles[s]][end]++;
        actionStats.endMoney[roles[s]][end] += result[s];
      }
      f.moneyFaults += faulty;
      return true;
    }
    const bool answering = statsWanted && cg.gs.phase == 4 && cg.gs.subState == 3;
    const int32_t seat = cg.gs.akspieler;
    const int32_t stake = pokerArea().seats[std::clamp(seat, 1, 6)].stake, pot = pokerArea().pot;
    const int32_t level = pokerArea().betLevel, street = pokerArea().street;
    timedFrame(f, frame);
    if (answering && cg.gs.subState != 3 && seat >= 2 && seat <= o.seats) {
      const TChipSeat& s = pokerArea().seats[seat];
      const int k = roles[seat], st = std::clamp(int(street), 0, 7), ans = answerIndex(s.action);
      actionStats.count[k][st][ans]++;
      actionStats.paid[k][st][ans] += s.stake - stake;
      actionStats.raised[k][st][ans] += pokerArea().betLevel - level;
      actionStats.potBefore[k][st][ans] += pot;
      if (ans == 0) foldStreet[seat] = st;
    }
    advanceFakeTick(50);
    faulty = faulty || !moneyHolds(total);
  }
  return false;
}

int runDuel(const TOptions& o, TFigures& f) {
  const bool memory = o.duel == "memory";
  std::vector<TDuelPair> pairs;
  if (memory) pairs = {{3, 1}};
  else if (!parseDuelPairs(o.duelPairs, pairs)) {
    std::fprintf(stderr, "--duel wants A:B of Profi, Normal, Anfaenger (or 3, 2, 1)\n%s", usage);
    return 2;
  }
  TSide side[4];
  std::printf("poker %s duel (%s), %d seats, %d deals x %d rotations, seed %llu\n", o.variant.c_str(),
              memory ? "shipped memory against the rules alone" : "strengths", o.seats, o.hands, o.seats - 1,
              static_cast<unsigned long long>(o.seed));
  if (memory) std::printf("cases in the memory: %d (Profi: memory, Anfaenger: rules alone)\n", clusterer().caseCount);
  TDuelPlan plan;
  for (int s = 2; s <= o.seats; s++) plan.rotated.push_back(s);  // seat 1 plays "Profi", left out
  plan.rotations = o.seats - 1;
  plan.unit = "money per hand";
  plan.play = [&](int deal, const std::vector<int>& strength) -> std::optional<std::vector<double>> {
    int roles[7] = {};
    for (int s = 2; s <= o.seats; s++) roles[s] = strength[size_t(s)];
    int32_t result[7] = {};
    if (!duelHand(o, o.seed * 1000003ull + uint64_t(deal), roles, result, f)) {
      f.stalled++;
      return std::nullopt;
    }
    f.hands++;
    std::vector<double> r(7, 0.0);
    for (int s = 2; s <= o.seats; s++) {
      r[size_t(s)] = result[s];
      side[roles[s]].won += result[s];
      side[roles[s]].hands++;
    }
    return r;
  };
  auto start = std::chrono::steady_clock::now();
  runDuels(pairs, o.hands, plan);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (int k : {3, 2, 1})
    if (side[k].hands > 0)
      std::printf("%s: %.3f per hand over %lld seat-hands\n", strengthName(k), side[k].won / side[k].hands,
                  static_cast<long long>(side[k].hands));
  std::printf("hands per second: %.1f\nalerts: %d\nstalled hands: %d\nmoney checks failed: %d\n", secs > 0 ? f.hands / secs : 0.0,
              f.alerts, f.stalled, f.moneyFaults);
  printFrames(f);
  if (statsWanted) printStats();
  return f.alerts == 0 && f.stalled == 0 && f.moneyFaults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  installShellHooks();
  installCoreHooks();
  checkBenchArgs(argc, argv, usage, {"--stats"}, {"--hands", "--games", "--seed", "--seats", "--variant", "--brain"}, {"--duel"});
  TOptions o;
  bool explicitHands = false;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (a == "--hands" || a == "--games") {
      o.hands = std::atoi(next().c_str());
      explicitHands = true;
    }
    else if (a == "--seed") o.seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--seats") o.seats = std::clamp(std::atoi(next().c_str()), 2, 6);
    else if (a == "--variant") o.variant = next();
    else if (a == "--brain") o.brain = next();
    else if (a == "--stats") statsWanted = true;
    else if (a == "--duel") {
      o.duel = "strength";
      if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) o.duelPairs = next();
      if (o.duelPairs == "memory") o.duel = "memory";
    }
  }
  if (o.variant != "nl" && o.variant != "pl" && o.variant != "sl") {
    std::printf("unknown variant %s (nl, pl, sl)\n", o.variant.c_str());
    return 2;
  }
  registerPokerGame();
  // The preflop table and the case memory come from the program's data built beside it.
  setProgramFolder(POKER_APP_DIR);
  TFigures f;
  setAlertSink([&](const std::string& t) {
    if (f.alerts++ < 5) std::fprintf(stderr, "alert: %s\n", t.c_str());
  });
  setTraceListener([&](std::string_view t) {
    if (t.find("ACHTUNG") != std::string_view::npos || t.find("ATTENTION") != std::string_view::npos) {
      if (f.alerts++ < 5) std::fprintf(stderr, "alert: %.*s\n", int(t.size()), t.data());
    }
    if (t.find("was not offered") != std::string_view::npos) f.refused++;
  });
  useFakeTick(1000);
  randomFixSeed(o.seed);
  randomSeed(o.seed);
  if (!o.brain.empty() && !clusterer().loadFromFile(o.brain)) {
    std::printf("cannot read the memory %s\n", o.brain.c_str());
    return 2;
  }
  if (!o.duel.empty()) {
    if (o.hands == 10000 && !explicitHands) o.hands = 2000;
    const int rc = runDuel(o, f);
    randomReleaseSeed();
    return rc;
  }
  auto start = std::chrono::steady_clock::now();
  while (f.hands < o.hands) {
    startMatch(o);
    f.matches++;
    for (;;) {
      if (!playHand(f)) {
        if (f.stalled++ < 3)
          std::fprintf(stderr, "stalled: phase %d step %d round %d seat %d awaiting %d moves %d transfers %d\n",
                       cg.gs.phase, cg.gs.step, cg.gs.subState, cg.gs.akspieler, cg.gs.awaitingAction,
                       chipAnimation.moveCount(), chipAnimation.transferCount());
        break;
      }
      f.hands++;
      if (cg.gs.listOver || f.hands >= o.hands) break;
      screenMode = 1;
      cg.startGame(gidPoker, 1);
      for (int s = 1; s <= o.seats; s++) cg.seatRecords[s].kind = seatKindComputer;
    }
  }
  randomReleaseSeed();
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("poker %s, %d seats, %d hands, seed %llu\n", o.variant.c_str(), o.seats, f.hands,
              static_cast<unsigned long long>(o.seed));
  std::printf("hands per second: %.1f\nmatches: %d\n", s > 0 ? f.hands / s : 0.0, f.matches);
  std::printf("answers refused: %d\nalerts: %d\nstalled hands: %d\nmoney checks failed: %d\n", f.refused, f.alerts,
              f.stalled, f.moneyFaults);
  printFrames(f);
  return f.alerts == 0 && f.stalled == 0 && f.refused == 0 && f.moneyFaults == 0 ? 0 : 1;
}
