// The hand rating of the Skat computer player: table values, suit games, Grand, Hand and
// announcements, the game factor, the strength with the profile, the bid limit and Null.
//
// [SECTION] helpers
// [SECTION] suit games and Grand
// [SECTION] Hand and announcements
// [SECTION] Null
// [SECTION] the rating
#include "games/skat/skat_rating.h"

#include <algorithm>
#include <array>
#include <bit>

#include "games/skat/skat_ai_cards.h"
#include "games/skat/skat_card_set.h"
#include "games/skat/skat_rule_tables.h"
#include "games/skat/skat_rules.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"
#include "table/stack_sync.h"

// [SECTION] helpers

namespace {

void makeCurrentGame(int32_t type) {
  skatBid->gameType = type;
  skatSetRankOrder(type);
}

// How many cards of `of` beat each card of `mine`, summed.
int32_t beatCount(const THand& mine, const THand& of) {
  int32_t n = 0;
  for (int i = 1; i <= handUsed(mine); i++)
    for (int j = 1; j <= handUsed(of); j++)
      if (skatCardBeats(of.k[j], mine.k[i])) n++;
  return n;
}

// The trump duel of the current game: an opponent's trumps beat the seat's more often than
// the seat's cards beat the trumps of both opponents.
bool losesTrumpDuelBySets(const TSkatGameMasks& m, TSkatCardSet own, TSkatCardSet set1, TSkatCardSet set2) {
  TSkatCardSet trumps = own & m.trumps;
  int32_t x1 = 0, x2 = 0;
  for (TSkatCardSet s = trumps; s != 0; s &= s - 1) {
    const TSkatCardSet higher = m.beatenBy[std::countr_zero(s)];
    x1 += skatSetSize(higher & set1);
    x2 += skatSetSize(higher & set2);
  }
  // Only a higher trump beats a trump, and of two different trumps one is the higher: with no
  // card in both the seat's hand and an opponent's, the seat's wins are the pairs left over.
  int32_t y = (own & (set1 | set2)) == 0
                  ? skatSetSize(trumps) * (skatSetSize(set1 & m.trumps) + skatSetSize(set2 & m.trumps)) - x1 - x2
                  : skatBeatCount(m, set1 & m.trumps, own) + skatBeatCount(m, set2 & m.trumps, own);
  return x1 > y || x2 > y;
}

bool losesTrumpDuel(const THand& hand, const THand& other1, const THand& other2) {
  const TSkatGameMasks* m = skatGameMasks();
  TSkatCardSet own = 0, set1 = 0, set2 = 0;
  if (m && skatCardSetOf(hand, own) && skatCardSetOf(other1, set1) && skatCardSetOf(other2, set2))
    return losesTrumpDuelBySets(*m, own, set1, set2);
  THand trumps = skatCardsOfClass(hand, suitTrumps);
  int32_t x1 = beatCount(trumps, other1);
  int32_t x2 = beatCount(trumps, other2);
  int32_t y = beatCount(skatCardsOfClass(other1, suitTrumps), hand) +
              beatCount(skatCardsOfClass(other2, suitTrumps), hand);
  return x1 > y || x2 > y;
}

// A set's trumps of a trump game in trump order, the lowest at bit 0: the suit's 7, 8, 9,
// Queen, King, 10 and Ace (suitRun of trump suit t), then the Jacks from Diamonds up to Clubs
// (jackRun; the trumps of Grand).
unsigned jackRun(TSkatCardSet s) {
  return (s >> 3 & 1u) << 10 | (s >> 11 & 1u) << 9 | (s >> 19 & 1u) << 8 | (s >> 27 & 1u) << 7;
}
unsigned suitRun(TSkatCardSet s, int32_t t) {
  const unsigned suit = (s >> ((t - 1) * 8)) & 0xFFu;
  return (suit & 0x7u) | (suit >> 4) << 3;
}

// skatCardSetOf with one test for the whole list, as every seat's rating converts the deal's
// lists: a card outside the deck leaves a bit above the third in `outside`, a card held twice
// leaves the set smaller than the list.
bool dealSetOf(const THand& h, TSkatCardSet& out) {
  TSkatCardSet s = 0;
  unsigned outside = 0;
  const int n = handUsed(h);
  for (int i = 1; i <= n; i++) {
    const unsigned r = static_cast<unsigned>(h.k[i].t - 1), f = static_cast<unsigned>(h.k[i].f - 1);
    outside |= r | f << 1;
    s |= TSkatCardSet{1} << ((f * 8 + r) & 31u);
  }
  out = s;
  return outside < 8u && skatSetSize(s) == n;
}

// The hands of one deal as sets, made once for all the games rated: ok when every list is a
// set of deck cards, the Skat's cards (or the full hand) too, and Skat is the game (the lists
// answer otherwise).
struct DealSets {
  bool ok = false;
  bool apart = false;  // no card of the hand is in an opponent's
  TSkatCardSet hand = 0, skat = 0, full = 0, other1 = 0, other2 = 0;
  unsigned jacks = 0, jacks1 = 0, jacks2 = 0;  // the Jacks of hand, other1 and other2 by jackRun

  DealSets(const THand& h, const THand& o1, const THand& o2) {
    ok = skatGameMasks() && dealSetOf(h, hand) && dealSetOf(o1, other1) && dealSetOf(o2, other2);
    noteJacks();
  }
  // The same from three sets converted before.
  DealSets(TSkatCardSet h, TSkatCardSet o1, TSkatCardSet o2) : hand(h), other1(o1), other2(o2) {
    ok = skatGameMasks() != nullptr;
    noteJacks();
  }
  void noteJacks() {
    apart = (hand & (other1 | other2)) == 0;
    jacks = jackRun(hand);
    jacks1 = jackRun(other1);
    jacks2 = jackRun(other2);
  }
  // The full hand as the hand and the Skat joined: a set when the Skat's cards are apart.
  void withSkat(const THand& s) {
    ok = ok && dealSetOf(s, skat) && (skat & hand) == 0;
    full = hand | skat;
  }
  void withFull(const THand& f) { ok = ok && dealSetOf(f, full); }
  // withSkat for a Skat converted before.
  void withSkatSet(TSkatCardSet s) {
    skat = s;
    ok = ok && (skat & hand) == 0;
    full = hand | skat;
  }
};

// Counts of up to eleven bits by one lookup: a suit's eight bits, a trump run's eleven.
struct BitCounts {
  uint8_t of[2048];
  constexpr BitCounts() : of() {
    for (int bits = 1; bits < 2048; bits++) of[bits] = static_cast<uint8_t>(of[bits & (bits - 1)] + 1);
  }
};
constexpr BitCounts bitCounts;

// The trump duel of losesTrumpDuelBySets for a seat's cards apart from both opponents', in
// trump order: each opponent trump above a trump of the seat's is a pair the seat loses.
bool losesTrumpDuelInOrder(unsigned own, unsigned run1, unsigned run2) {
  int32_t x1 = 0, x2 = 0;
  for (unsigned o = own; o != 0; o &= o - 1) {
    const int above = std::countr_zero(o) + 1;
    x1 += bitCounts.of[run1 >> above];
    x2 += bitCounts.of[run2 >> above];
  }
  const int32_t y = bitCounts.of[own] * (bitCounts.of[run1] + bitCounts.of[run2]) - x1 - x2;
  return x1 > y || x2 > y;
}

// Card points of a set, as skatPoints counts its list: a sum by each suit's eight bits.
int32_t pointsOf(TSkatCardSet s) {
  static const auto bySuitBits = [] {
    std::array<int16_t, 256> sums{};
    for (int bits = 1; bits < 256; bits++)
      sums[bits] = static_cast<int16_t>(sums[bits & (bits - 1)] + skatCardPoints[std::countr_zero(unsigned(bits)) + 1]);
    return sums;
  }();
  return bySuitBits[s & 0xFFu] + bySuitBits[(s >> 8) & 0xFFu] + bySuitBits[(s >> 16) & 0xFFu] + bySuitBits[s >> 24];
}

TSkatCardSet cardBit(int rank, int suit) { return TSkatCardSet{1} << ((suit - 1) * 8 + rank - 1); }

// skatCountSpitzen of a set: from the club Jack down, the trumps held (or missing) alike.
int32_t spitzenOf(TSkatCardSet s, int32_t type) {
  static constexpr int8_t trumpRunRanks[] = {rankAce, rankTen, rankKing, rankQueen, rank9, rank8, rank7};
  const bool with = (s & cardBit(rankJack, suitClubs)) != 0;
  int32_t n = 0;
  for (int suit = suitClubs; suit <= suitDiamonds && ((s & cardBit(rankJack, suit)) != 0) == with; suit++) n++;
  if (type < skatTypeClubs || type > skatTypeDiamonds || n < 4) return n;
  for (int8_t r : trumpRunRanks) {
    if (((s & cardBit(r, type)) != 0) != with) break;
    n++;
  }
  return n;
}

int32_t countIn(TSkatCardSet s, TSkatCardSet of) { return skatSetSize(s & of); }

// The tables' file names, made once: the rating reads the tables for every deal.
const std::string& jacksTableName() {
  static const std::string name = "buben.txt";
  return name;
}
const std::string& cardsTableName() {
  static const std::string name = "karten.txt";
  return name;
}
const std::string& suitGameTableName() {
  static const std::string name = "kartenf.txt";
  return name;
}
TSkatCardSet rankSet(int rank) { return TSkatCardSet{0x01010101} << (rank - 1); }

int32_t jacksIn(const THand& h) { return countRank(h, rankJack); }
bool holds(const THand& h, int rank, int suit) { return hasCard(h, makeCard(rank, suit)); }

}  // namespace

// [SECTION] suit games and Grand

namespace {

// The sets of trump game t (1..4 or Grand). Making each game current in turn only to fetch its
// sets cost more than rating it; a game's sets never change within a run, so each is fetched
// once. Only in Skat (the deal's sets are made there alone).
const TSkatGameMasks& trumpGameMasks(int32_t t) {
  static const TSkatGameMasks* kept[skatTypeGrand + 1] = {};
  if (!kept[t]) {
    makeCurrentGame(t);
    kept[t] = skatGameMasks();
  }
  return *kept[t];
}

// The suit game's deductions from the table's value v: the seat's (mine) and the opponents' (a, b)
// cards of the suit, the seat's Jacks, and whether it loses the trump duel.
int32_t suitGameFromCounts(int32_t v, int32_t mine, int32_t a, int32_t b, int32_t jacks, bool duel) {
  v += 3 * (mine - 2);
  if (a >= mine - 1 || b >= mine - 1) v -= 3;
  if (a >= mine || b >= mine) v -= 5;
  if (a > mine || b > mine) v -= 10;
  if (jacks <= 1) v -= 3;
  if (jacks == 0) v -= 5;
  if (duel) v -= 12;
  return v;
}

// The suit game t from the deal's sets and the table's value v; the current game stays as it is.
int32_t rateSuitGameBySets(int32_t t, int32_t v, const DealSets& d) {
  const int shift = (t - 1) * 8;
  const bool duel = d.apart ? losesTrumpDuelInOrder(d.jacks | suitRun(d.hand, t), d.jacks1 | suitRun(d.other1, t),
                                                    d.jacks2 | suitRun(d.other2, t))
                            : losesTrumpDuelBySets(trumpGameMasks(t), d.hand, d.other1, d.other2);
  return suitGameFromCounts(v, bitCounts.of[(d.hand >> shift) & 0xFFu], bitCounts.of[(d.other1 >> shift) & 0xFFu],
                            bitCounts.of[(d.other2 >> shift) & 0xFFu], bitCounts.of[d.jacks], duel);
}

int32_t rateSuitGame(const THand& hand, int32_t t, const THand& other1, const THand& other2, const DealSets& d) {
  if (d.ok) return rateSuitGameBySets(t, skatReadRuleTableSet(suitGameTableName(), d.hand, t, skatSlotSuitGame), d);
  makeCurrentGame(t);
  const int32_t v = skatReadRuleTable(suitGameTableName(), hand, t, skatSlotSuitGame);
  return suitGameFromCounts(v, countSuit(hand, t), countSuit(other1, t), countSuit(other2, t), jacksIn(hand),
                            losesTrumpDuel(hand, other1, other2));
}

// Grand from the table's values, the seat's Aces (with the Skat) and Tens, the seat's (mine) and
// the opponents' (a, b) Jacks, and whether it loses the trump duel.
int32_t grandFromCounts(int32_t jackValue, int32_t cardValue, int32_t aces, int32_t tens, int32_t mine, int32_t a,
                        int32_t b, bool duel) {
  int32_t g = skatRound(jackValue * 0.6 * 1.1 + cardValue * 0.2 * 1.1);
  if (aces >= 3) g += 6;
  if (aces + tens >= 5) g += 10;
  if (a >= mine || b >= mine) g -= 3;
  if (a > mine || b > mine) g -= 4;
  if (a > mine + 1 || b > mine + 1) g -= 5;
  if (mine <= 1) g -= 3;
  if (mine == 0) g -= 5;
  if (duel) g -= 7;
  return g;
}

// Grand from the deal's sets.
int32_t rateGrandBySets(int32_t jackValue, int32_t cardValue, const DealSets& d) {
  const bool duel = d.apart ? losesTrumpDuelInOrder(d.jacks, d.jacks1, d.jacks2)
                            : losesTrumpDuelBySets(trumpGameMasks(skatTypeGrand), d.hand, d.other1, d.other2);
  return grandFromCounts(jackValue, cardValue, countIn(d.full, rankSet(rankAce)), countIn(d.hand, rankSet(rankTen)),
                         bitCounts.of[d.jacks], bitCounts.of[d.jacks1], bitCounts.of[d.jacks2], duel);
}

int32_t rateGrand(const THand& hand, const THand& full, int32_t jackValue, int32_t cardValue,
                  const THand& other1, const THand& other2, const DealSets& d) {
  makeCurrentGame(skatTypeGrand);
  if (d.ok) return rateGrandBySets(jackValue, cardValue, d);
  return grandFromCounts(jackValue, cardValue, countRank(full, rankAce), countRank(hand, rankTen), jacksIn(hand),
                         jacksIn(other1), jacksIn(other2), losesTrumpDuel(hand, other1, other2));
}

}  // namespace

int32_t skatRateSuitGame(const THand& hand, int32_t t, const THand& other1, const THand& other2) {
  makeCurrentGame(t);
  return rateSuitGame(hand, t, other1, other2, DealSets(hand, other1, other2));
}

int32_t skatRateGrand(const THand& hand, const THand& full, int32_t jackValue, int32_t cardValue,
                      const THand& other1, const THand& other2) {
  DealSets d(hand, other1, other2);
  d.withFull(full);
  return rateGrand(hand, full, jackValue, cardValue, other1, other2, d);
}

// [SECTION] Hand and announcements
// Grand is the current game here: suit lists leave out the Jacks, the order is A, 10, K, Q ...

namespace {

bool mayPlayHand(const THand& hand, const THand& full) {
  int32_t c1 = 0, c2 = 0;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    int n = 0;
    for (int i = 1; i <= handUsed(hand); i++)
      if (hand.k[i].f == s && hand.k[i].t != rankJack) n++;
    if (n >= 1) c1++;
    if (n >= 2) c2++;
  }
  return jacksIn(full) >= 3 && countRank(hand, rankAce) >= c1 - 2 && countRank(hand, rankTen) >= c2 - 2;
}

// The same from the deal's sets.
bool mayPlayHandBySets(const DealSets& d) {
  int32_t c1 = 0, c2 = 0;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    const int n = bitCounts.of[(d.hand >> ((s - 1) * 8)) & 0xF7u];  // the suit without its Jack
    if (n >= 1) c1++;
    if (n >= 2) c2++;
  }
  return countIn(d.full, rankSet(rankJack)) >= 3 && countIn(d.hand, rankSet(rankAce)) >= c1 - 2 &&
         countIn(d.hand, rankSet(rankTen)) >= c2 - 2;
}

// Tricks the top of each suit may lose, and the Jacks missing at the top.
int32_t countMisses(const THand& hand, const THand& full, const THand& other1, const THand& other2,
                    int32_t bestGame) {
  static constexpr int8_t tops[] = {rankAce, rankTen, rankKing};
  int32_t misses = 0;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    if (jacksIn(full) == 4 && s == bestGame) continue;
    THand own = skatCardsOfClass(hand, s);
    int lim = std::min(handUsed(own), std::max(countSuitNoTrump(other1, s), countSuitNoTrump(other2, s)));
    for (int pass = 0; pass < std::min(lim, 3); pass++) {
      TCard top = skatStrongestCard(own);
      if (top.t == tops[pass]) {
        removeCard(own, top);
      } else {
        misses += tops[pass] == rankKing ? 1 : 2;
      }
    }
  }
  if (!holds(full, rankJack, suitClubs)) misses++;
  if (!holds(full, rankJack, suitSpades)) misses++;
  if (jacksIn(hand) < 4) misses++;
  if (jacksIn(hand) < 3) misses++;
  return misses;
}

// How many tricks a card is safe for: the Jacks from the top, or the run A, 10, K, Q of a suit.
int32_t safeLength(const THand& hand, const TCard& c) {
  if (c.t == rankJack) {
    if (!holds(hand, rankJack, suitClubs)) return 0;
    int32_t k = 1 + holds(hand, rankJack, suitSpades) + holds(hand, rankJack, suitHearts);
    if (k >= 2 && (holds(hand, rankJack, suitDiamonds) || holds(hand, rankAce, c.f))) k++;
    return k;
  }
  static constexpr int8_t run[] = {rankAce, rankTen, rankKing, rankQueen};
  int32_t k = 0;
  for (int8_t r : run) {
    if (!holds(hand, r, c.f)) break;
    k++;
  }
  return k;
}

int32_t countLosers(const THand& hand, const THand& other1, const THand& other2) {
  THand others = concatHands(other1, other2);
  removeSuit(others, suitTrumps);
  int32_t losers = 0;
  for (int i = 1; i <= handUsed(hand); i++) {
    const TCard& c = hand.k[i];
    int32_t k = safeLength(hand, c);
    int32_t w = skatCountWinningCards(others, c);
    if (w - k <= 0) continue;
    if (k < 3) losers += w - k;
    if (k == 0) losers += 5;
    if (k == 1) losers += 3;
  }
  return losers;
}

// countMisses from the deal's sets.
int32_t countMissesBySets(const DealSets& d, int32_t bestGame) {
  static constexpr int8_t tops[] = {rankAce, rankTen, rankKing};
  const TSkatCardSet jacks = rankSet(rankJack);
  const bool allJacks = countIn(d.full, jacks) == 4;
  int32_t misses = 0;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    if (allJacks && s == bestGame) continue;
    const TSkatCardSet plain = skatSuitSet(s) & ~jacks;
    // The suit's ranks held, bit r - 1 for rank r: the strongest is the highest rank.
    unsigned own = (d.hand & plain) >> ((s - 1) * 8);
    int lim = std::min(skatSetSize(own), std::max(countIn(d.other1, plain), countIn(d.other2, plain)));
    for (int pass = 0; pass < std::min(lim, 3); pass++) {
      const int top = std::bit_width(own);
      if (top == tops[pass]) {
        own &= ~(1u << (top - 1));
      } else {
        misses += tops[pass] == rankKing ? 1 : 2;
      }
    }
  }
  if (!(d.full & cardBit(rankJack, suitClubs))) misses++;
  if (!(d.full & cardBit(rankJack, suitSpades))) misses++;
  if (countIn(d.hand, jacks) < 4) misses++;
  if (countIn(d.hand, jacks) < 3) misses++;
  return misses;
}

// safeLength of the hand's card at bit b.
int32_t safeLengthOfSet(TSkatCardSet hand, int b) {
  const int suit = b / 8 + 1;
  if (b % 8 + 1 == rankJack) {
    if (!(hand & cardBit(rankJack, suitClubs))) return 0;
    int32_t k = 1 + ((hand & cardBit(rankJack, suitSpades)) != 0) + ((hand & cardBit(rankJack, suitHearts)) != 0);
    if (k >= 2 && (hand & (cardBit(rankJack, suitDiamonds) | cardBit(rankAce, suit)))) k++;
    return k;
  }
  static constexpr int8_t run[] = {rankAce, rankTen, rankKing, rankQueen};
  int32_t k = 0;
  for (int8_t r : run) {
    if (!(hand & cardBit(r, suit))) break;
    k++;
  }
  return k;
}

// countLosers from the deal's sets (Grand is the current game); the opponents' hands apart.
int32_t countLosersBySets(const DealSets& d) {
  const TSkatGameMasks& m = trumpGameMasks(skatTypeGrand);
  const TSkatCardSet others = (d.other1 | d.other2) & ~m.trumps;
  int32_t losers = 0;
  for (TSkatCardSet h = d.hand; h != 0; h &= h - 1) {
    const int b = std::countr_zero(h);
    const int32_t w = skatSetSize(m.beatenBy[b] & others);
    if (w == 0) continue;
    const int32_t k = safeLengthOfSet(d.hand, b);
    if (w - k <= 0) continue;
    if (k < 3) losers += w - k;
    if (k == 0) losers += 5;
    if (k == 1) losers += 3;
  }
  return losers;
}

void rateAnnouncements(TSkatSeatRating& r, const THand& hand, const THand& skat, const THand& other1,
                       const THand& other2, const DealSets& d) {
  r.playHand = (d.ok ? mayPlayHandBySets(d) : mayPlayHand(hand, concatHands(hand, skat))) ? 1 : 0;
  r.announceSchneider = r.announceSchwarz = r.playOuvert = 0;
  if (!r.playHand) return;
  int32_t misses = 0;
  bool spadesJack = false;
  if (d.ok) {
    misses = countMissesBySets(d, r.bestGame);
    spadesJack = (d.full & cardBit(rankJack, suitSpades)) != 0;
  } else {
    const THand full = concatHands(hand, skat);
    misses = countMisses(hand, full, other1, other2, r.bestGame);
    spadesJack = holds(full, rankJack, suitSpades);
  }
  if (misses <= 3) r.announceSchneider = 1;
  if (!spadesJack) misses--;
  if (misses <= 1) r.announceSchwarz = r.playOuvert = 1;
  int32_t losers = d.ok && (d.other1 & d.other2) == 0 ? countLosersBySets(d) : countLosers(hand, other1, other2);
  if (losers <= 3) r.announceSchwarz = 1;
  if (losers <= 0) r.playOuvert = 1;
  if (!r.announceSchneider) r.announceSchwarz = r.playOuvert = 0;
}

}  // namespace

// [SECTION] Null

namespace {

// Trick order of Null: 7, 8, 9, 10, Jack, Queen, King, Ace.
constexpr int8_t nullPlace[] = {0, 1, 2, 3, 5, 6, 7, 4, 8};
int nullRank(const TCard& c) { return c.t >= 1 && c.t <= 8 ? nullPlace[c.t] : 0; }

// An opponent's cards of one suit as the risk test reads them: how many there are with a
// Null place, and the lowest place among them.
struct SuitHold {
  int32_t n = 0;
  int32_t lowest = 9;
};

SuitHold suitHold(const THand& cards, int s) {
  SuitHold h;
  for (int i = 1; i <= handUsed(cards); i++) {
    int place = nullRank(cards.k[i]);
    if (cards.k[i].f != s || place < 1) continue;
    h.n++;
    h.lowest = std::min(h.lowest, place);
  }
  return h;
}

// The Null places of an eight-bit rank set as an eight-bit place set (bit p - 1 for place p): a
// suit's cards are then read in trick order by their bits.
struct PlaceBits {
  uint8_t of[256];
  constexpr PlaceBits() : of() {
    for (int bits = 0; bits < 256; bits++) {
      int places = 0;
      for (int r = 1; r <= 8; r++)
        if (bits & (1 << (r - 1))) places |= 1 << (nullPlace[r] - 1);
      of[bits] = static_cast<uint8_t>(places);
    }
  }
};
constexpr PlaceBits placeBits;

// suitHold from a hand's set (every deck card has a Null place): the lowest place is the
// lowest bit of the suit's place set.
SuitHold suitHoldOfSet(TSkatCardSet cards, int s) {
  const unsigned bits = (cards >> ((s - 1) * 8)) & 0xFFu;
  const unsigned places = placeBits.of[bits];
  return SuitHold{bitCounts.of[bits], places != 0 ? std::countr_zero(places) + 1 : 9};
}

// An opponent holding cards of the suit can duck under c for as long as it has cards left
// beyond those c's lower partners draw. The tests are combined without branches: they depend
// on the deal alone, and the rating asks them for every card of every hand.
bool riskyAgainst(int place, const SuitHold& h, int32_t kept) {
  return (h.n > 0) & (place >= h.lowest) & (h.n > kept + 1);
}

// Card c of a suit at Null place `place`, taken in place order: risky against either
// opponent's holding (the first two risky cards are kept), else one more card kept. The
// counts move by the test's value; only keeping a card is a branch, and it is rare.
void countRisk(const TCard& c, int place, const SuitHold& h1, const SuitHold& h2, int32_t& kept, int32_t& risky,
               TCard& first, TCard& second) {
  const bool r = riskyAgainst(place, h1, kept) | riskyAgainst(place, h2, kept);
  risky += r;
  kept += !r;
  if (r & (risky <= 2)) (risky == 1 ? first : second) = c;
}

// The rank at each Null place 1..8.
constexpr int8_t rankAtPlace[] = {0, 1, 2, 3, 7, 4, 5, 6, 8};

// Own cards as a set with each card's record by bit (the risk cards are handed back as held).
struct OwnCards {
  TSkatCardSet set = 0;
  TCard byBit[32];
};

bool ownCardsOf(const THand& h, OwnCards& out) {
  const int n = handUsed(h);
  for (int i = 1; i <= n; i++) {
    const TCard& c = h.k[i];
    if (!skatIsDeckCard(c) || (out.set & skatCardMask(c))) return false;
    out.set |= skatCardMask(c);
    out.byBit[skatCardBit(c)] = c;
  }
  return true;
}

// The risk count of own cards none of which is held twice: in each suit the cards go by
// Null place, the order the list below is sorted in.
int32_t countSureTricksBySets(const OwnCards& cards, TSkatCardSet own, TSkatCardSet set1, TSkatCardSet set2,
                              TCard& first, TCard& second) {
  int32_t risky = 0;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    const int shift = (s - 1) * 8;
    unsigned places = placeBits.of[(own >> shift) & 0xFFu];
    if (places == 0) continue;
    SuitHold h1 = suitHoldOfSet(set1, s);
    SuitHold h2 = suitHoldOfSet(set2, s);
    int32_t kept = 0;
    for (; places != 0; places &= places - 1) {
      const int place = std::countr_zero(places) + 1;
      const TCard& c = cards.byBit[shift + rankAtPlace[place] - 1];
      countRisk(c, place, h1, h2, kept, risky, first, second);
    }
  }
  return risky;
}

// countSureTricksBySets with the cards found reset first, as skatAICountSureTricks answers; own
// is cards.set or a part of it.
int32_t countSureTricksOfSets(const OwnCards& cards, TSkatCardSet own, TSkatCardSet set1, TSkatCardSet set2,
                              TCard& first, TCard& second) {
  first = second = noCard();
  return countSureTricksBySets(cards, own, set1, set2, first, second);
}

}  // namespace

int32_t skatAICountSureTricks(const THand& own, const THand& other1, const THand& other2,
                              TCard& first, TCard& second) {
  makeCurrentGame(skatTypeNull);
  first = second = noCard();
  // The hands as sets when they are sets of deck cards (the rating's case).
  TSkatCardSet set1 = 0, set2 = 0;
  const bool sets = skatCardSetOf(other1, set1) && skatCardSetOf(other2, set2);
  if (OwnCards cards; sets && ownCardsOf(own, cards))
    return countSureTricksBySets(cards, cards.set, set1, set2, first, second);
  // Own cards of the suits 1..4 with a Null place, ordered by suit, then place, then position
  // (a stable counting sort: equal cards keep their order).
  constexpr int keys = 4 * 8;
  int start[keys + 1] = {};
  int n = handUsed(own);
  auto keyOf = [](const TCard& c) {
    return c.f >= 1 && c.f <= 4 && nullRank(c) >= 1 ? (c.f - 1) * 8 + nullRank(c) - 1 : -1;
  };
  for (int i = 1; i <= n; i++)
    if (int k = keyOf(own.k[i]); k >= 0) start[k + 1]++;
  for (int k = 0; k < keys; k++) start[k + 1] += start[k];
  TCard sorted[handCapacity];
  for (int i = 1; i <= n; i++)
    if (int k = keyOf(own.k[i]); k >= 0) sorted[start[k]++] = own.k[i];
  int32_t risky = 0;
  int next = 0;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    SuitHold h1 = sets ? suitHoldOfSet(set1, s) : suitHold(other1, s);
    SuitHold h2 = sets ? suitHoldOfSet(set2, s) : suitHold(other2, s);
    int32_t kept = 0;
    for (; next < start[s * 8 - 1]; next++) {
      countRisk(sorted[next], nullRank(sorted[next]), h1, h2, kept, risky, first, second);
    }
  }
  return risky;
}

namespace {

struct NullTest {
  bool possible = false;
  bool hand = false;
  bool ouvert = false;
};

// The first Null test found the cards safe enough: store its count and cards.
void storeRisk(TSkatSeatRating& r, int32_t n, const TCard& first, const TCard& second) {
  r.nullRiskCount = static_cast<int16_t>(n);
  r.nullRiskCard1 = first;
  r.nullRiskCard2 = second;
}

// A suit without a 7, 8 or 9 leaves a card that takes a trick once the suit is led to it.
bool hasUnprotectedSuit(const THand& hand) {
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    bool any = false;
    int lowest = 0;
    for (int i = 1; i <= handUsed(hand); i++) {
      if (hand.k[i].f != s || (any && hand.k[i].t >= lowest)) continue;
      lowest = hand.k[i].t;
      any = true;
    }
    if (any && lowest >= rankJack) return true;
  }
  return false;
}

void rateNull(TSkatSeatRating& r, const THand& hand, const THand& skat, const THand& other1,
              const THand& other2, const DealSets& d) {
  makeCurrentGame(skatTypeNull);
  NullTest test;
  TCard first = noCard(), second = noCard();
  // The hand with the Skat, then the hand alone against one opponent and the other with the
  // Skat: both own card sets from one conversion when the deal's sets answer.
  OwnCards full;
  const bool sets = d.ok && (d.other2 & d.skat) == 0 && ownCardsOf(hand, full) && ownCardsOf(skat, full);
  int32_t n = sets ? countSureTricksOfSets(full, full.set, d.other1, d.other2, first, second)
                   : skatAICountSureTricks(concatHands(hand, skat), other1, other2, first, second);
  if (n < 3) {
    test.possible = true;
    test.ouvert = n < 2;
    storeRisk(r, n, first, second);
  }
  n = sets ? countSureTricksOfSets(full, d.hand, d.other1, d.other2 | d.skat, first, second)
           : skatAICountSureTricks(hand, other1, concatHands(other2, skat), first, second);
  if (n == 1 && r.nullRiskCount < 2) {
    storeRisk(r, 1, first, second);
    test = {true, true, false};
  } else if (n == 0) {
    storeRisk(r, 0, first, second);
    test = {true, true, true};
  }
  if ((test.hand || test.ouvert) && hasUnprotectedSuit(hand)) test.hand = test.ouvert = false;
  r.nullKind = 0;
  if (!test.possible) return;
  r.bidLimit = 23;
  if (test.hand && !test.ouvert) {
    r.nullKind = 1;
    r.bidLimit = 35;
  }
  if (test.ouvert) {
    r.nullKind = 2;
    r.bidLimit = test.hand ? 59 : 46;
  }
  r.bestGame = skatTypeNull;
}

}  // namespace

// [SECTION] the rating

namespace {

int32_t bestSuitAndGrand(const TSkatSeatRating& r) {
  int32_t best = 0;
  int32_t bestValue = -1000;
  for (int t = 1; t <= 4; t++) {
    if (r.gameValues[t] > bestValue) {
      bestValue = r.gameValues[t];
      best = t;
    }
  }
  if (r.gameValues[skatTypeGrand] > bestValue || r.gameValues[skatTypeGrand] >= 14) best = skatTypeGrand;
  return best;
}

void rateFactor(TSkatSeatRating& r, const THand& hand, const THand& skat, const DealSets& d) {
  skatGame->gameType = r.bestGame;
  skatGame->level = skatLevelNormal;
  skatGame->handGame = 0;
  if (r.playHand) {
    r.spitzenFactor = static_cast<int16_t>(skatGameMultiplier(hand) + 1 + 2 * r.announceSchneider +
                                           2 * r.announceSchwarz + r.playOuvert);
  } else {
    // skatGameMultiplier for the game as recorded above, Normal and not Hand: the Spitzen + 1.
    r.spitzenFactor = static_cast<int16_t>(d.ok ? spitzenOf(d.full, r.bestGame) + 1
                                                : skatGameMultiplier(concatHands(hand, skat)));
  }
  r.maxGameValue = static_cast<int16_t>(r.spitzenFactor * skatBaseValue[r.bestGame]);
}

int32_t rateStrength(const TSkatSeatRating& r, const TSkatProfileFields& profile) {
  int32_t s = skatRound(r.handValue * 0.6 + r.gameValues[r.bestGame] * 2.4);
  const TSkatOptions& o = skatArea->options;
  int32_t p = o.bockRamsch && o.ramschIfNoBid ? profile.reizenr : profile.reizen;
  if (p != 0) s = skatRound(s * ((p - 50) / 100.0 + 1));
  if (profile.wafe != 0) s += skatRound((randomReal() - 0.4) * 1.4 * profile.wafe);
  return s;
}

}  // namespace

int32_t skatRatingBidLimit(int32_t strength, int32_t maxGameValue) {
  int32_t limit = strength < skatStrengthBid18 ? 0 : strength < skatStrengthBidFull ? 19 : maxGameValue;
  return std::min(limit, maxGameValue);
}

namespace {

// The rating with the deal's sets made by the caller (d.withSkat done).
TSkatSeatRating rateHandBySets(const THand& hand, const THand& skat, const THand& other1,
                               const THand& other2, const TSkatProfileFields& profile, const DealSets& d) {
  TSkatSeatRating r{};
  // The joined list only where the sets do not answer.
  THand full;
  if (!d.ok) full = concatHands(hand, skat);
  r.cardPoints = static_cast<int16_t>(d.ok ? pointsOf(d.full) : skatPoints(full));
  int32_t jacks = d.ok ? skatReadRuleTableSet(jacksTableName(), d.full, 0, skatSlotJacks)
                       : skatReadRuleTable(jacksTableName(), full, 0, skatSlotJacks);
  r.jackValue = static_cast<int16_t>(skatRound(jacks / 2.0));
  r.cardValue = static_cast<int16_t>(d.ok ? skatReadRuleTableSet(cardsTableName(), d.full, 0, skatSlotCards)
                                          : skatReadRuleTable(cardsTableName(), full, 0, skatSlotCards));
  r.handValue = static_cast<int16_t>(r.jackValue * 6 + r.cardValue * 2 + r.cardPoints);
  if (d.ok) {
    // The table's values of the four suit games in one reading.
    int32_t values[5];
    skatReadRuleTableSuitValues(suitGameTableName(), d.hand, skatSlotSuitGame, values);
    for (int t = 1; t <= 4; t++) r.gameValues[t] = static_cast<int16_t>(rateSuitGameBySets(t, values[t], d));
  } else {
    for (int t = 1; t <= 4; t++) r.gameValues[t] = static_cast<int16_t>(rateSuitGame(hand, t, other1, other2, d));
  }
  r.gameValues[skatTypeGrand] =
      static_cast<int16_t>(rateGrand(hand, full, r.jackValue, r.cardValue, other1, other2, d));
  r.bestGame = static_cast<int16_t>(bestSuitAndGrand(r));
  rateAnnouncements(r, hand, skat, other1, other2, d);
  rateFactor(r, hand, skat, d);
  r.strength = static_cast<int16_t>(rateStrength(r, profile));
  r.bidLimit = static_cast<int16_t>(skatRatingBidLimit(r.strength, r.maxGameValue));
  if (r.strength <= skatStrengthSchneider) r.announceSchneider = 0;
  r.nullRiskCount = 10;
  if (r.strength < skatStrengthNoNull) rateNull(r, hand, skat, other1, other2, d);
  return r;
}

}  // namespace

TSkatSeatRating skatRateHand(const THand& hand, const THand& skat, const THand& other1,
                             const THand& other2, const TSkatProfileFields& profile) {
  // The hands as sets once: every game rated counts in them.
  DealSets d(hand, other1, other2);
  d.withSkat(skat);
  return rateHandBySets(hand, skat, other1, other2, profile, d);
}

void skatAIEvaluateHand(TSpieler& stack) {
  int32_t seat = handOwner(stack);
  if (seat < 1 || seat > 3) seat = stack.stackNo >= 1 && stack.stackNo <= 3 ? stack.stackNo : 1;
  int32_t o1 = skatNextPlayer(seat);
  int32_t o2 = skatNextPlayer(o1);
  TSkatSeatRating r = skatRateHand(stack.hand, pressedSkat, sp[o1].hand, sp[o2].hand,
                                   seatProfile[seat].fields);
  syncHandFromSlots(stack);
  dealtHands[seat] = stack.hand;
  dealtSkat = pressedSkat;
  skatStoreSeatRating(stack, r);
}

void skatAIEvaluateHands() {
  // The deal's four lists as sets once for the three ratings; the rating changes no hand.
  // A list that is no set takes the seats' own way, which answers it by the lists.
  TSkatCardSet sets[4] = {};
  bool ok = dealSetOf(pressedSkat, sets[0]);
  for (int32_t s = 1; s <= 3; s++) ok = dealSetOf(sp[s].hand, sets[s]) && ok;
  if (!ok) {
    for (int32_t s = 3; s >= 1; s--) skatAIEvaluateHand(sp[s]);
    return;
  }
  for (int32_t seat = 3; seat >= 1; seat--) {
    const int32_t o1 = skatNextPlayer(seat);
    const int32_t o2 = skatNextPlayer(o1);
    DealSets d(sets[seat], sets[o1], sets[o2]);
    d.withSkatSet(sets[0]);
    TSpieler& stack = sp[seat];
    TSkatSeatRating r = rateHandBySets(stack.hand, pressedSkat, sp[o1].hand, sp[o2].hand,
                                       seatProfile[seat].fields, d);
    dealtHands[seat] = stack.hand;
    skatStoreSeatRating(stack, r);
  }
  dealtSkat = pressedSkat;
}
