// Gin Rummy's exact remainder: the melds a hand holds as masks over its positions, then every
// family of disjoint melds, each weighed by what it leaves.
#include "games/rummy/gin_remainder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/card_order.h"
#include "games/rummy/romme_rules.h"

namespace {

constexpr int32_t maxCards = 30;  // masks of 32 bits; a Gin hand holds 11 at most

struct TWeigh {
  int32_t n;
  bool oneToDiscard;
  std::vector<std::vector<uint32_t>> byLowest;  // melds by their lowest position (0-based)
  int32_t values[maxCards];
  int32_t best;
  uint32_t bestRest;
};

int32_t runOrder(const TCard& c) { return c.f >= 1 && c.f <= 4 && c.t >= 1 && c.t <= 14 ? cardValues0[c.f][c.t] : 0; }

// The cards of the mask in run order, as the meld test reads them.
THand meldOf(const THand& hand, uint32_t mask) {
  THand m{};
  for (int32_t i = 0; i < maxCards; i++)
    if (mask & (1u << i)) handaddk(m, hand.k[i + 1]);
  std::stable_sort(&m.k[1], &m.k[1] + handUsed(m),
                   [](const TCard& a, const TCard& b) { return runOrder(a) < runOrder(b); });
  return m;
}

// Every subset of three or more cards of the group that the game takes as a meld.
void addMelds(const THand& hand, const std::vector<int32_t>& group, std::vector<uint32_t>& out) {
  const int32_t g = int32_t(group.size());
  if (g < 3 || g > 16) return;
  for (uint32_t pick = 0; pick < (1u << g); pick++) {
    if (std::popcount(pick) < 3) continue;
    uint32_t mask = 0;
    for (int32_t b = 0; b < g; b++)
      if (pick & (1u << b)) mask |= 1u << group[size_t(b)];
    if (rommeIsValidMeld(meldOf(hand, mask), 0, false, true)) out.push_back(mask);
  }
}

void weigh(TWeigh& w, uint32_t covered, bool meldOfFour) {
  int32_t value = 0, highest = 0;
  uint32_t rest = 0;
  for (int32_t i = 0; i < w.n; i++) {
    if (covered & (1u << i)) continue;
    rest |= 1u << i;
    value += w.values[i];
    highest = std::max(highest, w.values[i]);
  }
  int32_t score = value;
  if (w.oneToDiscard) {
    // The discard may come from a meld only when the meld stays one without it.
    if (rest == 0 && !meldOfFour) return;
    score = value - highest;
  }
  if (score < w.best) {
    w.best = score;
    w.bestRest = rest;
  }
}

// Position i stays in the remainder or opens one of the melds that begin there.
void search(TWeigh& w, int32_t i, uint32_t covered, bool meldOfFour) {
  if (i == w.n) {
    weigh(w, covered, meldOfFour);
    return;
  }
  if (covered & (1u << i)) {
    search(w, i + 1, covered, meldOfFour);
    return;
  }
  search(w, i + 1, covered, meldOfFour);
  for (uint32_t m : w.byLowest[size_t(i)])
    if ((m & covered) == 0) search(w, i + 1, covered | m, meldOfFour || std::popcount(m) >= 4);
}

}  // namespace

THand ginBestRemainder(const THand& hand, bool oneToDiscard) {
  const int32_t n = handUsed(hand);
  if (n > maxCards) return hand;
  TWeigh w{};
  w.n = n;
  w.oneToDiscard = oneToDiscard;
  w.best = 1 << 30;
  std::vector<int32_t> ranks[15], suits[5];
  for (int32_t i = 0; i < n; i++) {
    const TCard& c = hand.k[i + 1];
    w.values[i] = rommeCardValue(c);
    if (c.t >= 1 && c.t <= 14) ranks[c.t].push_back(i);
    if (c.f >= 1 && c.f <= 4) suits[c.f].push_back(i);
  }
  std::vector<uint32_t> melds;
  for (const auto& group : ranks) addMelds(hand, group, melds);
  for (const auto& group : suits) addMelds(hand, group, melds);
  std::sort(melds.begin(), melds.end());
  melds.erase(std::unique(melds.begin(), melds.end()), melds.end());
  w.byLowest.assign(size_t(std::max(n, 1)), {});
  for (uint32_t m : melds) w.byLowest[size_t(std::countr_zero(m))].push_back(m);
  search(w, 0, 0, false);
  THand rest{};
  for (int32_t i = 0; i < n; i++)
    if (w.bestRest & (1u << i)) handaddk(rest, hand.k[i + 1]);
  return rest;
}
