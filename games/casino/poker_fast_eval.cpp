// Building the tables of the fast evaluator: every rank multiset of five to seven cards and
// every flush mask is rated by counting, the 7,462 distinct ratings numbered in order, and
// the rank multisets placed into a hash table by displacement, so a lookup never probes.
#include "games/casino/poker_fast_eval.h"

#include <algorithm>
#include <array>
#include <bit>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/alert.h"

namespace {

constexpr int ace = 12;

// A rating as one comparable number: category, then up to five rank indexes, highest
// deciding first. Straights carry only their top rank (3 for the five-high).
uint32_t packRating(int category, std::initializer_list<int> ranks) {
  uint32_t v = uint32_t(category) << 20;
  int shift = 16;
  for (int r : ranks) {
    v |= uint32_t(r + 1) << shift;
    shift -= 4;
  }
  return v;
}

// Top rank of a straight within a 13-bit rank mask, -1 when none.
int straightTop(uint32_t mask) {
  // Runs are tried from the ace down to the six-high, ranks 0..4, so the first hit is the best
  // straight. The wheel comes last, so A-2-3-4-5-6 counts as six-high and not as five-high.
  for (int top = ace; top >= 4; top--) {
    uint32_t run = 0x1Fu << (top - 4);
    if ((mask & run) == run) return top;
  }
  uint32_t wheel = 0x100Fu;  // 5, 4, 3, 2 and the ace
  return (mask & wheel) == wheel ? 3 : -1;
}

// The n highest set ranks of a mask, highest first.
std::vector<int> topRanks(uint32_t mask, int n) {
  std::vector<int> out;
  for (int r = ace; r >= 0 && int(out.size()) < n; r--)
    if (mask & (1u << r)) out.push_back(r);
  return out;
}

// The mask must hold at least five ranks, which buildTables checks before calling; with fewer,
// r[4] would read past the vector.
uint32_t rateFlushMask(uint32_t mask) {
  int top = straightTop(mask);
  if (top == ace) return packRating(pkRoyalFlush, {top});
  if (top >= 0) return packRating(pkStraightFlush, {top});
  auto r = topRanks(mask, 5);
  return packRating(pkFlush, {r[0], r[1], r[2], r[3], r[4]});
}

// Rates by rank counts alone, suits ignored. It needs at least five cards with at most four of a
// rank; that guarantees that every kicker read below exists. The tests run from the best category
// down, so the first match is the rating.
uint32_t rateCounts(const std::array<int, 13>& count) {
  uint32_t present = 0, pairs = 0, trips = 0, quads = 0;
  for (int r = 0; r < 13; r++) {
    // The masks are nested: a rank held three times is also in pairs and present. Later steps
    // therefore clear the ranks already used before looking for the next one.
    if (count[r] >= 1) present |= 1u << r;
    if (count[r] >= 2) pairs |= 1u << r;
    if (count[r] >= 3) trips |= 1u << r;
    if (count[r] >= 4) quads |= 1u << r;
  }
  auto highest = [](uint32_t m) { return 31 - std::countl_zero(m); };
  if (quads) {
    int q = highest(quads);
    return packRating(pkFourOfAKind, {q, highest(present & ~(1u << q))});
  }
  if (trips) {
    int t = highest(trips);
    // Two sets of three also make a full house, because the lower one is still in pairs.
    // K-K-K-9-9-9-2 leaves the nines in rest and rates as kings full of nines.
    uint32_t rest = pairs & ~(1u << t);
    if (rest) return packRating(pkFullHouse, {t, highest(rest)});
  }
  // Must come before the plain three of a kind: 5-5-5-6-7-8-9 holds both, and the straight is
  // higher.
  if (int top = straightTop(present); top >= 0) return packRating(pkStraight, {top});
  if (trips) {
    int t = highest(trips);
    auto k = topRanks(present & ~(1u << t), 2);
    return packRating(pkThreeOfAKind, {t, k[0], k[1]});
  }
  if (std::popcount(pairs) >= 2) {
    auto p = topRanks(pairs, 2);
    // Seven cards can hold three pairs, and the third then competes for the kicker: A-A-K-K-Q-Q-2
    // gets the queen.
    auto k = topRanks(present & ~(1u << p[0]) & ~(1u << p[1]), 1);
    return packRating(pkTwoPairs, {p[0], p[1], k[0]});
  }
  if (pairs) {
    int p = highest(pairs);
    auto k = topRanks(present & ~(1u << p), 3);
    return packRating(pkPair, {p, k[0], k[1], k[2]});
  }
  auto k = topRanks(present, 5);
  return packRating(pkHighCard, {k[0], k[1], k[2], k[3], k[4]});
}

// The packed rating in the pattern search's terms (poker value = rank index + 9).
TPokerFastClass classOf(uint32_t packed) {
  TPokerFastClass c{};
  c.category = uint8_t(packed >> 20);
  int r[5];
  // Undoes the + 1 of packRating and moves to poker values, so nibble 13, the ace, becomes 21. An
  // empty nibble gives 8, which is no card value, so each case below reads only the ranks its
  // category packed.
  for (int i = 0; i < 5; i++) r[i] = int((packed >> (16 - 4 * i)) & 0xF) - 1 + 9;
  auto set = [&](int d1, int d2, int k1, int k2, int k3, int k4) {
    c.decisive1 = int8_t(d1); c.decisive2 = int8_t(d2);
    c.kicker1 = int8_t(k1); c.kicker2 = int8_t(k2); c.kicker3 = int8_t(k3); c.kicker4 = int8_t(k4);
  };
  switch (c.category) {
    case pkStraight: case pkStraightFlush: case pkRoyalFlush:
      // The five-high straight is matched 5-4-3-2-A: the ace first after re-sorting.
      if (r[0] == 12) set(21, 12, 10, 9, 21, 0);
      else set(r[0], r[0] - 1, r[0] - 2, r[0] - 3, r[0] - 4, 0);
      break;
    case pkFlush: set(r[0], r[1], r[2], r[3], r[4], 0); break;
    case pkFullHouse: set(r[0], r[1], 0, 0, 0, 0); break;
    case pkFourOfAKind: set(r[0], 0, r[1], 0, 0, 0); break;
    case pkThreeOfAKind: set(r[0], 0, r[1], r[2], 0, 0); break;
    case pkTwoPairs: set(r[0], r[1], r[2], 0, 0, 0); break;
    case pkPair: set(r[0], 0, r[1], r[2], r[3], 0); break;
    default: set(r[0], 0, r[1], r[2], r[3], r[4]); break;
  }
  return c;
}

struct RankSet {
  uint32_t key;
  uint32_t packed;
};

// Every multiset of 5 to 7 ranks with at most four of each rank.
void collectRankSets(std::vector<RankSet>& out, std::array<int, 13>& count, int rank, int cards, uint32_t key) {
  if (rank == 13) {
    if (cards >= 5) out.push_back({key, rateCounts(count)});
    return;
  }
  uint32_t step = 1;
  for (int i = 0; i < rank; i++) step *= 5;
  for (int n = 0; n <= 4 && cards + n <= 7; n++) {
    count[rank] = n;
    collectRankSets(out, count, rank + 1, cards + n, key + step * n);
  }
  count[rank] = 0;
}

// Finds for each row one displacement that, XORed onto the slot hashes of its keys, sends them all
// to free slots. The hashes must stay the same as in pokerFastSlot, or lookups read other slots.
// No key is stored beside the class, so a key that was not placed here cannot be recognised on
// lookup.
bool placeRows(TPokerFastTables& t, const std::vector<RankSet>& sets, std::vector<uint16_t>& classOfSet) {
  constexpr uint32_t rows = 1u << pokerFastRowBits, slots = 1u << pokerFastSlotBits;
  std::vector<std::vector<uint32_t>> byRow(rows);
  for (uint32_t i = 0; i < sets.size(); i++) byRow[(sets[i].key * pokerFastRowMul) >> (32 - pokerFastRowBits)].push_back(i);
  std::vector<uint32_t> order(rows);
  for (uint32_t r = 0; r < rows; r++) order[r] = r;
  // Full rows go first, while the table is still empty enough to fit many keys with one
  // displacement; rows with a single key fill the gaps at the end.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return byRow[a].size() > byRow[b].size(); });
  std::vector<uint8_t> used(slots, 0);
  for (uint32_t row : order) {
    const auto& members = byRow[row];
    // The rows are sorted by size, so all rows after the first empty one are empty too.
    if (members.empty()) break;
    bool placed = false;
    for (uint32_t d = 0; d < slots && !placed; d++) {
      bool fits = true;
      for (size_t m = 0; m < members.size() && fits; m++) {
        uint32_t s = ((sets[members[m]].key * pokerFastSlotMul) >> (32 - pokerFastSlotBits)) ^ d;
        if (used[s]) fits = false;
        // Slots are marked used only once the whole row fits, so members must also be checked
        // against each other. Two keys with the same slot hash collide under every displacement,
        // and the placement then fails.
        for (size_t n = 0; n < m && fits; n++)
          fits = s != (((sets[members[n]].key * pokerFastSlotMul) >> (32 - pokerFastSlotBits)) ^ d);
      }
      if (!fits) continue;
      for (uint32_t i : members) {
        uint32_t s = ((sets[i].key * pokerFastSlotMul) >> (32 - pokerFastSlotBits)) ^ d;
        used[s] = 1;
        t.slots[s] = classOfSet[i];
      }
      t.displace[row] = d;
      placed = true;
    }
    if (!placed) return false;
  }
  return true;
}

std::unique_ptr<TPokerFastTables> buildTables() {
  // make_unique zeroes the tables, so free slots and flush masks with fewer than five ranks keep
  // class 0, which stands for no class.
  auto t = std::make_unique<TPokerFastTables>();
  for (int code = 0; code < 52; code++) {
    int r = code / 4, s = code % 4;
    uint32_t key = 1;
    for (int i = 0; i < r; i++) key *= 5;
    t->rankKey[code] = key;
    t->suitStep[code] = 1u << (4 * s);
    t->cardBit[code] = uint64_t(1) << (16 * s + r);
  }
  std::vector<RankSet> sets;
  std::array<int, 13> count{};
  collectRankSets(sets, count, 0, 0, 0);
  std::vector<uint32_t> ratings;
  for (const RankSet& s : sets) ratings.push_back(s.packed);
  std::vector<uint32_t> flushRating(1 << 13, 0);
  for (uint32_t m = 0; m < (1u << 13); m++)
    if (std::popcount(m) >= 5) ratings.push_back(flushRating[m] = rateFlushMask(m));
  // Sorting the packed ratings and dropping duplicates turns strength into position: equal hands
  // share a class, and a better hand gets a higher one. Class 1 is 7-5-4-3-2 unsuited, class 7462
  // the royal flush.
  std::sort(ratings.begin(), ratings.end());
  ratings.erase(std::unique(ratings.begin(), ratings.end()), ratings.end());
  auto classNumber = [&](uint32_t packed) {
    return uint16_t(std::lower_bound(ratings.begin(), ratings.end(), packed) - ratings.begin() + 1);
  };
  for (size_t i = 0; i < ratings.size() && i < size_t(pokerFastClassCount); i++) t->classes[i + 1] = classOf(ratings[i]);
  if (ratings.size() != size_t(pokerFastClassCount)) showAlert("ATTENTION! poker tables: wrong number of classes");
  // The lookup may try flushes before rank sets: five suited cards have five different ranks, so
  // the two others of seven make at most two pairs or three of a kind, both below a flush.
  for (uint32_t m = 0; m < (1u << 13); m++)
    if (flushRating[m]) t->flush[m] = classNumber(flushRating[m]);
  std::vector<uint16_t> classOfSet(sets.size());
  for (size_t i = 0; i < sets.size(); i++) classOfSet[i] = classNumber(sets[i].packed);
  if (!placeRows(*t, sets, classOfSet)) showAlert("ATTENTION! poker tables: hash placement failed");
  return t;
}

}  // namespace

// The local static is initialised once even when several threads arrive together; late ones wait
// until the build is done.
const TPokerFastTables& pokerFastTables() {
  static const std::unique_ptr<TPokerFastTables> tables = buildTables();
  return *tables;
}

void pokerBuildFastTablesAhead() {
  // Kept until the program ends, whose static clean-up waits for a build still under way.
  static std::future<void> build;
  static std::once_flag started;
  std::call_once(started, [] {
    try {
      build = std::async(std::launch::async, [] { pokerFastTables(); });
    } catch (const std::system_error&) {
      pokerFastTables();  // no thread to be had: built here, as before
    }
  });
}

// Codes must be 0..51 and distinct, and count 5 to 7; nothing is checked here, so a -1 from
// pokerFastCode has to be sorted out by the caller.
int pokerFastRateCodes(const int* codes, int count) {
  const TPokerFastTables& t = pokerFastTables();
  TPokerFastHand h{};
  for (int i = 0; i < count; i++) pokerFastAdd(h, t, codes[i]);
  return pokerFastRate(t, h);
}

int pokerFastRate7(const int codes[7]) { return pokerFastRateCodes(codes, 7); }

int pokerFastCode(const TCard& card) {
  // Rank codes 1..8 are 7, 8, 9, jack, queen, king, ten, ace; 9..13 are 2..6.
  static const int index[14] = {-1, 5, 6, 7, 9, 10, 11, 8, 12, 0, 1, 2, 3, 4};
  if (card.t < 1 || card.t > 13 || card.f < 1 || card.f > 4) return -1;
  // A ten of suit 2 has rank code 7, hence index 8 and code 8 * 4 + 1 = 33; pokerFastCard turns 33
  // back into that card.
  return index[card.t] * 4 + (card.f - 1);
}

TCard pokerFastCard(int code) {
  static const int rank[13] = {rank2, rank3, rank4, rank5, rank6, rank7, rank8, rank9, rankTen, rankJack, rankQueen, rankKing, rankAce};
  if (code < 0 || code > 51) return noCard();
  return makeCard(rank[code / 4], code % 4 + 1);
}

TPokerHandEval pokerFastEval(int cls) {
  TPokerHandEval e{};
  // Class 0 and numbers beyond the table give an empty rating with category pkNone.
  if (cls < 1 || cls > pokerFastClassCount) return e;
  const TPokerFastClass& c = pokerFastTables().classes[cls];
  e.category = c.category;
  e.ordinal = categoryOrdinal(c.category);
  e.decisive1 = c.decisive1;
  e.decisive2 = c.decisive2;
  e.kicker1 = c.kicker1;
  e.kicker2 = c.kicker2;
  e.kicker3 = c.kicker3;
  e.kicker4 = c.kicker4;
  return e;
}
