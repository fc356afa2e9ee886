// Self-play bench of Blackjack and "17 und 4" through the core's tick, headless, every seat a
// computer player.
//
// Prints rounds per second, refused answers, alerts, stalled rounds, failed money and card
// checks (all of which should be 0), the slowest decision of a computer player, per strength
// the house edge per chip bet with its 95 % confidence interval, and for Blackjack per
// strength the share of decisions that agree with the basic strategy, per hand and up card.
//
// Usage: blackjack_selfplay --help. --strengths gives the players' strengths in seat order,
// repeated over the seats (the dealer is passed over).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/duel.h"
#include "core/cg.h"
#include "core/core_hooks.h"
#include "core/game_areas.h"
#include "engine/engine_services.h"
#include "games/casino/bj_strategy.h"
#include "games/casino/blackjack_ai.h"
#include "games/casino/blackjack_registration.h"
#include "games/casino/blackjack_rules.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/blackjack_table.h"
#include "games/casino/chip_money.h"
#include "platform/alert.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "shell/shell_hooks.h"
#include "table/animation.h"
#include "core/program_state.h"
#include "table/stacks.h"
#include "tests/support/headless_skat.h"

namespace {

const char* usage =
    "usage: blackjack_selfplay [options]\n"
    "  --rounds N        rounds to play (1000000)\n"
    "  --seed S          the seed\n"
    "  --seats K         seats with the dealer, 2..6 (6)\n"
    "  --decks D         decks in the shoe, 1..3 (1)\n"
    "  --variant bj|17und4  Blackjack or 17 und 4 (bj)\n"
    "  --strengths 1,2,3 the players' strengths in seat order, repeated over the seats\n"
    "  --soft17          the dealer draws to a soft 17\n"
    "  --no-double       no doubling down\n"
    "  --second-card 1|2|3  when the dealer's second card is dealt (1)\n"
    "  --bets MIN,MAX    the bet limits; MAX may be \"unlimited\" (2,40)\n"
    "  --start MONEY     each player's starting money (800)\n"
    "  --every-game      a new match for every round\n"
    DUEL_USAGE
    "                    each deal one round from a fresh match (--rounds deals, 2000)\n";

// Defaults mirror the usage text, except that a duel without --rounds gets 2000 deals in main.
// strengths must never be empty, because strengthOfSeat takes a remainder by its size; parseList
// reports an empty list as a failure, which keeps the default safe from being replaced by one.
struct TOptions {
  int64_t rounds = 1000000;
  uint64_t seed = 1;
  int seats = 6, decks = 1, secondCard = 1;
  bool variant = false, soft17 = false, doubling = true, everyGame = false;
  std::vector<int> strengths{1, 2, 3};
  bool duel = false;
  std::string duelPairs;
  int32_t minBet = 2, maxBet = 40, startMoney = 800;
};

// Result per chip bet of one strength: sums for a ratio estimate.
struct TEdge {
  // The squares and the cross product let printEdges work out the spread afterwards without
  // keeping the single hands.
  int64_t hands = 0;
  double won = 0, bet = 0, wonSq = 0, wonBet = 0, betSq = 0;
};

// Decisions agreeing with the basic strategy per cell: [hard 0 / soft 1][total][up card].
struct TAgreement {
  // Totals run to 21 and up cards to 11 (the ace), so both serve as direct indexes and the low
  // rows stay empty.
  int64_t agree[2][22][12] = {}, all[2][22][12] = {};
};

struct TFigures {
  int64_t rounds = 0, matches = 0, stalled = 0, alerts = 0, refused = 0, moneyFaults = 0, cardFaults = 0;
  double slowestMs = 0;
  int64_t decisions = 0, slowDecisions = 0;  // slow: 1 ms or more
  // Indexed by strength 1 to 3; entry 0 stays unused.
  TEdge edge[4];
  TAgreement agreement[4];
};

// A duel's strengths by seat, set for each of its rounds; empty outside a duel.
std::vector<int> duelStrength;

// Gives a strength from 1 to 3. Outside a duel the seats before this one are counted without the
// dealer's, and the count picks from the list. With 6 seats the dealer is seat 4: under 1,2,3
// seats 1 to 3 get 1, 2, 3, seat 5 has k = 3 and gets 1 again, seat 6 gets 2.
int strengthOfSeat(const TOptions& o, int seat) {
  if (!duelStrength.empty()) return std::clamp(duelStrength[size_t(seat)], 1, 3);
  const int dealer = o.seats / 2 + 1;
  int k = 0;
  for (int s = 1; s < seat; s++) k += s != dealer;
  return std::clamp(o.strengths[size_t(k) % o.strengths.size()], 1, 3);
}

// Called after every startGame, for the first round of a match and for each later one. decide
// answers only for seats marked as computer, so a seat without the mark would leave its question
// open until the round counts as stalled.
void setStrengths(const TOptions& o) {
  for (int s = 1; s <= o.seats; s++) {
    cg.gs.seatProfiles[s].strength = strengthOfSeat(o, s);
    cg.seatRecords[s].kind = seatKindComputer;
  }
}

void startMatch(const TOptions& o) {
  // Draws from the random generator, so the seed has to be fixed before startMatch for a run or a
  // duel's deal to be repeatable.
  resetHeadlessSkat(1 + int(randomBelow(2)), skatDefaultOptions);
  tableLandsAtOnce = true;
  // The area is wiped first and the options are written afterwards; the other way round they would
  // be lost.
  blackjackArea() = TBlackjackState{};
  TBlackjackState& a = blackjackArea();
  a.roundLimit = blackjackNoRoundLimit;
  a.startMoney = o.startMoney;
  a.minBet = o.minBet;
  a.maxBet = o.maxBet;
  a.deckCount = o.decks;
  blackjackSetSecondCard(o.secondCard);
  a.dealerHitsSoft17 = o.soft17;
  a.doubleAllowed = o.doubling;
  a.twoAcesDouble = 1;
  a.reshuffleEveryGame = o.everyGame;
  a.currency = 2;
  playerCount = cg.seatCount = o.seats;
  screenMode = 1;
  gameAreas.setVariantFlag(gidSiebzehnUndVier, false);
  // The 0 opens a new match; main passes 1 for the next round of a running one.
  cg.startGame(o.variant ? gidSiebzehnUndVier : gidBlackjack, 0);
  setStrengths(o);
}

// The hand of the seat to act as the basic strategy reads it: total, soft (an ace counted 11).
void handShape(int32_t seat, int32_t& total, bool& soft) {
  // Every ace is first summed at its low value, and at most one is raised by 10 afterwards.
  int32_t low = 0;
  bool ace = false;
  for (int j = 1; j <= blackjackCardCount(seat); j++) {
    const TCard c = blackjackSeatCard(seat, j);
    low += blackjackCardPoints(c, true);
    ace = ace || c.t == rankAce;
  }
  // Ace and 6: low is 7, so soft 17. Ace, 6 and 9: low is 16, and 26 would be over 21, so hard 16.
  // Two aces give soft 12.
  soft = ace && low + 10 <= 21;
  total = soft ? low + 10 : low;
}

// The computer player answers the open question itself, timed, and a play decision of a
// Blackjack player is compared with the basic strategy.
void decide(const TOptions& o, TFigures& f) {
  if (cg.gs.awaitingAction != 2 || cg.seatRecords[cg.gs.akspieler].kind != seatKindComputer) return;
  // Seat, question, double option and hand are all read before the move, since answering may
  // change the game state they come from.
  const int32_t seat = cg.gs.akspieler, kind = cg.gs.bl.decisionKind;
  const bool play = (kind == 107 || kind == 109) && !o.variant && seat != blackjackDealerSeatNo();
  int32_t total = 0;
  bool soft = false;
  const bool canDouble = cg.gs.bl.optionValues[1] == 109;
  // The dealer's first card is the open one; here an ace counts 11, which matches the last column
  // of the agreement table.
  const int32_t up = blackjackCardPoints(blackjackSeatCard(blackjackDealerSeatNo(), 1), false);
  if (play) handShape(seat, total, soft);
  // Only the computer player's own move lies between the two clock readings, not the comparison
  // that follows.
  const auto t0 = std::chrono::steady_clock::now();
  blackjackAIMove();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  f.slowestMs = std::max(f.slowestMs, ms);
  f.decisions++;
  f.slowDecisions += ms >= 1;
  // If the question is still open after the move, there is no accepted answer to compare; the
  // decision has been timed and counted all the same.
  if (!play || cg.gs.awaitingAction == 2) return;
  // The same ranges as the rows printAgreement prints. Soft 12, hard 4 and any 21 are left out of
  // the comparison.
  const bool inTable = soft ? total >= 13 && total <= 20 : total >= 5 && total <= 20;
  if (!inTable || up < 2 || up > 11) return;
  const int32_t answer = cg.gs.getBlender.res_ii;
  // Whatever is neither a double nor a hit is counted as standing.
  const TBjAction chosen = answer == 109 ? bjDouble : answer == 75 ? bjHit : bjStand;
  // canDouble goes in so that a player is not marked down for missing a double that was not
  // offered.
  const TBjAction best = bjBasicStrategyAction(total, soft, up, o.soft17, canDouble);
  TAgreement& g = f.agreement[strengthOfSeat(o, seat)];
  g.all[soft][total][up]++;
  g.agree[soft][total][up] += chosen == best;
}

// With chips at rest, outside the start money: each player's money and bet equal its start
// money and its results, the bet stack holds the stake, the dealer holds nothing.
bool moneyHolds() {
  // A true result here means "nothing to check now": with chips under way the stacks do not add up
  // yet.
  if (chipAnimation.moveCount() > 0 || chipAnimation.transferCount() > 0) return true;
  const uint8_t phase = cg.gs.phase;
  if (phase == 0 || phase == 2 || phase == 5) return true;
  const TBlackjackState& a = blackjackArea();
  for (int s = 1; s <= playerCount; s++) {
    const int32_t bet = chipStackValue(s + bjBetStackOffset);
    if (s == a.dealerSeat) {
      if (chipStackValue(s) != 0 || bet != 0) return false;
      continue;
    }
    // Start 800, list total -20, stake 10: the seat must hold 770 and the bet stack 10, together
    // 780. Once the seat is settled (state 2) with 10 won, 790 is expected and the bet stack must
    // be empty.
    int64_t expected = int64_t(a.startMoney) + cg.gs.listTotals[s];
    if (a.seats[s].state == 2) expected += a.seats[s].won;
    if (chipStackValue(s) + bet != expected || bet != (a.seats[s].state == 2 ? 0 : a.seats[s].stake)) return false;
  }
  return true;
}

// Adds up the cards in the shoe, on the lift stack and at the seats. Two Blackjack decks must give
// 104, two of 17 und 4 must give 64. During phase 1 and while the chip animation has moves the
// check is passed over.
bool cardsHold() {
  if (cg.gs.phase == 1 || chipAnimation.moveCount() > 0) return true;
  const TBlackjackState& a = blackjackArea();
  int32_t n = stackUsed(sp[bjShoeStack]) + stackUsed(sp[bjLiftStack]);
  for (int s = 1; s <= playerCount; s++) n += stackUsed(sp[s]);
  return n == std::clamp(int(a.deckCount), 1, 3) * (a.variant17und4 ? 32 : 52);
}

// One round to its end; false when it stalls.
bool playRound(const TOptions& o, TFigures& f) {
  // Both flags stay set once raised, so a round adds at most one fault of each kind however many
  // frames show it. They are booked only when the round reaches its end.
  bool moneyFault = false, cardFault = false;
  // The frame limit turns a game that no longer moves on into a stalled round instead of an
  // endless loop.
  for (int frame = 0; frame < 50000; frame++) {
    if (cg.gs.phase == 5) {
      const TBlackjackState& a = blackjackArea();
      for (int s = 1; s <= playerCount; s++) {
        // The dealer and seats without a settled hand have no result of their own to book.
        if (s == a.dealerSeat || a.seats[s].state != 2) continue;
        TEdge& e = f.edge[strengthOfSeat(o, s)];
        const double w = a.seats[s].won, b = a.seats[s].stake;
        e.hands++;
        e.won += w, e.bet += b, e.wonSq += w * w, e.wonBet += w * b, e.betSq += b * b;
      }
      f.moneyFaults += moneyFault;
      f.cardFaults += cardFault;
      return true;
    }
    // The answer is given before the frame, so the tick that follows can act on it; the checks
    // then see the table after that tick.
    decide(o, f);
    headlessFrame();
    advanceFakeTick(50);
    moneyFault = moneyFault || !moneyHolds();
    cardFault = cardFault || !cardsHold();
  }
  return false;
}

void printEdges(const TFigures& f) {
  static const char* names[4] = {"", "Anfänger", "Normal", "Profi"};
  for (int k = 1; k <= 3; k++) {
    const TEdge& e = f.edge[k];
    if (e.hands == 0) continue;
    // Without this the ratio below would divide by zero.
    if (e.bet <= 0) {
      std::printf("house edge %s: no chips bet over %lld hands\n", names[k], static_cast<long long>(e.hands));
      continue;
    }
    // The house's result per chip: minus won over bet; the spread by the ratio estimate.
    const double r = e.won / e.bet;
    // The sum of (won - r * bet) squared, multiplied out. Four hands of 10 chips with three lost
    // and one won: r = -0.5, resid = 400 - 200 + 100 = 300, so half = 1.96 * 17.3 / 40, about
    // 0.85.
    const double resid = e.wonSq - 2 * r * e.wonBet + r * r * e.betSq;
    // Rounding can push a residual near zero below it, which the square root would turn into NaN.
    const double half = 1.96 * std::sqrt(std::max(0.0, resid)) / e.bet;
    // The house's figure is the player's with the sign turned, so r + half gives the lower bound
    // and r - half the upper.
    std::printf("house edge %s: %+.2f %% per chip bet (95 %% CI %+.2f .. %+.2f) over %lld hands, %.0f chips\n",
                names[k], -100 * r, -100 * (r + half), -100 * (r - half), static_cast<long long>(e.hands), e.bet);
  }
}

void printAgreement(const TFigures& f) {
  static const char* names[4] = {"", "Anfänger", "Normal", "Profi"};
  for (int k = 1; k <= 3; k++) {
    const TAgreement& g = f.agreement[k];
    int64_t agree = 0, all = 0;
    for (int soft = 0; soft < 2; soft++)
      for (int t = 0; t < 22; t++)
        for (int u = 0; u < 12; u++) agree += g.agree[soft][t][u], all += g.all[soft][t][u];
    if (all == 0) continue;
    std::printf("agreement with the basic strategy, %s: %.1f %% of %lld decisions (per cell in %%)\n", names[k],
                100.0 * double(agree) / double(all), static_cast<long long>(all));
    std::printf("          2    3    4    5    6    7    8    9   10    A\n");
    for (int soft = 0; soft < 2; soft++)
      for (int t = soft ? 13 : 5; t <= 20; t++) {
        std::printf("%s %2d ", soft ? "soft" : "hard", t);
        for (int u = 2; u <= 11; u++) {
          // A dash marks a cell that never came up, to tell it from 0 % agreement and to avoid
          // dividing by zero.
          if (g.all[soft][t][u] == 0)
            std::printf("    -");
          else
            std::printf(" %4.0f", 100.0 * double(g.agree[soft][t][u]) / double(g.all[soft][t][u]));
        }
        std::printf("\n");
      }
  }
}

// Splits at commas and skips empty items, so "1,,3" gives 1 and 3. Text that is no number becomes
// 0. False means that nothing was found.
bool parseList(const std::string& text, std::vector<int>& out) {
  out.clear();
  size_t from = 0;
  // from may equal the size after a trailing comma; substr then yields an empty item, which is
  // skipped.
  while (from <= text.size()) {
    const size_t comma = text.find(',', from);
    const std::string item = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (item == "unlimited")
      out.push_back(blackjackUnlimitedBet);
    else if (!item.empty())
      out.push_back(std::atoi(item.c_str()));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return !out.empty();
}

// Each deal is one round of a fresh match from its own seed, played once per rotation of the
// two strengths over the players' seats; a seat's result is the money it won in the round.
int runDuel(const TOptions& o, TFigures& f) {
  std::vector<TDuelPair> pairs;
  if (!parseDuelPairs(o.duelPairs, pairs)) {
    std::fprintf(stderr, "--duel wants A:B of Profi, Normal, Anfaenger (or 3, 2, 1)\n%s", usage);
    return 2;
  }
  TDuelPlan plan;
  const int dealer = o.seats / 2 + 1;
  // With 6 seats this gives 1, 2, 3, 5, 6 and therefore five rotations.
  for (int s = 1; s <= o.seats; s++)
    if (s != dealer) plan.rotated.push_back(s);
  plan.rotations = int(plan.rotated.size());
  plan.unit = "money per round";
  plan.play = [&](int deal, const std::vector<int>& strength) -> std::optional<std::vector<double>> {
    // Has to be set before startMatch, which hands the strengths to the seats, and must stay until
    // playRound has booked the results by strength.
    duelStrength = strength;
    // The seed depends on the run's seed and the deal but not on the rotation, so every rotation
    // meets the same start: seed 2, deal 5 gives 2000011.
    randomFixSeed(o.seed * 1000003ULL + uint64_t(deal));
    randomSeed(o.seed * 1000003ULL + uint64_t(deal));
    startMatch(o);
    f.matches++;
    if (!playRound(o, f)) {
      f.stalled++;
      return std::nullopt;
    }
    f.rounds++;
    // Indexed by seat number; the dealer's entry stays 0.
    std::vector<double> r(9, 0.0);
    const TBlackjackState& a = blackjackArea();
    for (int s : plan.rotated) r[size_t(s)] = a.seats[s].state == 2 ? a.seats[s].won : 0;
    return r;
  };
  runDuels(pairs, int(o.rounds), plan);
  // From here on strengthOfSeat reads the options again.
  duelStrength.clear();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  installShellHooks();
  installCoreHooks();
  checkBenchArgs(argc, argv, usage, {"--soft17", "--no-double", "--every-game"},
                 {"--rounds", "--seed", "--seats", "--decks", "--variant", "--second-card", "--start", "--strengths", "--bets"},
                 {"--duel"});
  bool explicitRounds = false;
  // Noted separately because the value alone cannot show whether --rounds was given, and a duel
  // has another default.
  for (int i = 1; i < argc; i++) explicitRounds = explicitRounds || std::string(argv[i]) == "--rounds";
  TOptions o;
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    // Steps i past the value it returns. A missing value gives an empty string, which the number
    // options read as 0 before their limits apply.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    std::vector<int> list;
    if (a == "--rounds") o.rounds = std::atoll(next().c_str());
    else if (a == "--seed") o.seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--seats") o.seats = std::clamp(std::atoi(next().c_str()), 2, 6);
    else if (a == "--decks") o.decks = std::clamp(std::atoi(next().c_str()), 1, 3);
    else if (a == "--variant") o.variant = next() == "17und4";
    else if (a == "--soft17") o.soft17 = true;
    else if (a == "--no-double") o.doubling = false;
    else if (a == "--every-game") o.everyGame = true;
    else if (a == "--duel") {
      o.duel = true;
      // The pair is optional: a following argument that starts with "--" is left for the loop as
      // the next option.
      if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) o.duelPairs = next();
    }
    else if (a == "--second-card") o.secondCard = std::clamp(std::atoi(next().c_str()), 1, 3);
    else if (a == "--start") o.startMoney = std::max(1, std::atoi(next().c_str()));
    else if (a == "--strengths" && parseList(next(), list)) o.strengths = list;
    else if (a == "--bets" && parseList(next(), list) && list.size() == 2) o.minBet = list[0], o.maxBet = list[1];
    else {
      // Also reached by --strengths with an empty list and by --bets without exactly two values.
      std::fprintf(stderr, "bad argument %s\n%s", a.c_str(), usage);
      return 2;
    }
  }
  registerBlackjackGame();
  TFigures f;
  // The sink and the trace listener share one counter, so at most five alerts are printed between
  // them while all are counted.
  setAlertSink([&](const std::string& t) {
    if (f.alerts++ < 5) std::fprintf(stderr, "alert: %s\n", t.c_str());
  });
  setTraceListener([&](std::string_view t) {
    if (t.find("ACHTUNG") != std::string_view::npos) {
      if (f.alerts++ < 5) std::fprintf(stderr, "alert: %.*s\n", int(t.size()), t.data());
    }
    if (t.find("refused") != std::string_view::npos) f.refused++;
  });
  // The game's clock moves only when playRound advances it, so waiting times in the game cost no
  // real time.
  useFakeTick(1000);
  randomFixSeed(o.seed);
  randomSeed(o.seed);
  const auto start = std::chrono::steady_clock::now();
  if (o.duel) {
    if (!explicitRounds) o.rounds = 2000;
    if (runDuel(o, f) != 0) return 2;
  }
  while (!o.duel && f.rounds < o.rounds) {
    startMatch(o);
    f.matches++;
    for (;;) {
      // A stalled round is not added to the rounds played, and its match is given up for a fresh
      // one.
      if (!playRound(o, f)) {
        if (f.stalled++ < 3)
          std::fprintf(stderr, "stalled: phase %d step %d sub-state %d seat %d awaiting %d moves %d transfers %d\n",
                       cg.gs.phase, cg.gs.step, cg.gs.subState, cg.gs.akspieler, cg.gs.awaitingAction,
                       chipAnimation.moveCount(), chipAnimation.transferCount());
        break;
      }
      f.rounds++;
      // The match ends when its list is over or the wanted number of rounds is reached, whichever
      // comes first.
      if (cg.gs.listOver || f.rounds >= o.rounds) break;
      screenMode = 1;
      cg.startGame(gidBlackjack, 1);
      setStrengths(o);
    }
  }
  randomReleaseSeed();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s, %d seats, %d decks, %lld rounds, seed %llu\n", o.variant ? "17 und 4" : "Blackjack", o.seats,
              o.decks, static_cast<long long>(f.rounds), static_cast<unsigned long long>(o.seed));
  std::printf("rounds per second: %.1f\nmatches: %lld\n", s > 0 ? double(f.rounds) / s : 0.0,
              static_cast<long long>(f.matches));
  std::printf("answers refused: %lld\nalerts: %lld\nstalled rounds: %lld\nmoney checks failed: %lld\n"
              "card checks failed: %lld\n",
              static_cast<long long>(f.refused), static_cast<long long>(f.alerts), static_cast<long long>(f.stalled),
              static_cast<long long>(f.moneyFaults), static_cast<long long>(f.cardFaults));
  std::printf("slowest decision: %.3f ms; %lld of %lld decisions took 1 ms or more\n", f.slowestMs,
              static_cast<long long>(f.slowDecisions), static_cast<long long>(f.decisions));
  printEdges(f);
  if (!o.variant) printAgreement(f);
  // Exit code 0 needs every fault counter at zero, otherwise it is 1; bad arguments return 2
  // earlier. Slow decisions are reported but do not fail the run.
  return f.alerts == 0 && f.stalled == 0 && f.refused == 0 && f.moneyFaults == 0 && f.cardFaults == 0 ? 0 : 1;
}
