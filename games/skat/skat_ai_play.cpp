// The Skat computer player's card play: the model of the other hands, the choice by the
// seat's place in the trick, the legality check, and what the card tells the others (voids
// shown and signalled).
//
// [SECTION] seats and hands
// [SECTION] the model of the other hands
// [SECTION] choice by place
// [SECTION] voids shown and signalled
// [SECTION] the entry
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "core/card_order.h"
#include "engine/engine_services.h"
#include "games/skat/skat_ai.h"
#include "games/skat/skat_ai_cards.h"
#include "games/skat/skat_ai_play.h"
#include "games/skat/skat_ai_state.h"
#include "games/skat/skat_card_set.h"
#include "games/skat/skat_profile.h"
#include "games/skat/skat_rating.h"
#include "games/skat/skat_rules.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

// [SECTION] seats and hands

namespace {

bool validSeat(int32_t s) { return s >= 1 && s <= 3; }

// The card is one of the seat's follow cards: the whole hand before a card is led, else read
// on the hand's set (its led class is the list's) unless the list is made already or the
// hand is no set of deck cards.
bool isFollowCard(const TSkatAIChoice& ch, const TCard& c) {
  if (ch.followListed) return hasCard(ch.follow, c);
  const int led = skatLedSuit();
  if (led == 0) return hasCard(skatAISeatHand(ch.seat), c);
  const TSkatGameMasks* m = skatGameMasks();
  TSkatCardSet own = 0;
  if (m && skatIsDeckCard(c) && skatAIHandSet(ch, ch.seat, own)) {
    const TSkatCardSet ledCards = own & skatClassSet(*m, led);
    return ((ledCards != 0 ? ledCards : own) & skatCardMask(c)) != 0;
  }
  return hasCard(skatAIFollowList(ch), c);
}

}  // namespace

// [SECTION] the model of the other hands

namespace {

// The model works on the pool's positions with each card's suit class beside it, and on the
// other seats' voids as bits by class: it runs for every card, so no list is copied or
// searched again, and a card keeps its class through the shuffle. Cards go into the models by
// position: together they never hold more cards than the pool did.
constexpr unsigned classBits = 0x5Eu;  // the classes 1..4 and suitTrumps
constexpr uint8_t noClass = 7;         // a card outside every class: never sent anywhere

// Eight bytes: the shuffle moves the cards it passes as whole words.
struct alignas(8) PoolCard {
  TCard c;
  uint8_t cls;
};

struct ModelWork {
  const TSkatGameMasks* masks = skatGameMasks();
  int n = 0;
  PoolCard pool[handCapacity];
  unsigned shown1 = 0, shown2 = 0, signalled1 = 0, signalled2 = 0;

  uint8_t classOf(const TCard& c) const {
    if (masks && skatIsDeckCard(c)) return masks->classOfBit[skatCardBit(c)];
    int k = skatIsTrump(c) ? int(suitTrumps) : int(c.f);
    return k < 0 || k > suitTrumps ? noClass : static_cast<uint8_t>(k);
  }
};

void addTo(THand& h, const TCard& c) { h.k[++h.anz] = c; }

// A model starts empty with its first ten places (a whole hand) cleared as clearHandFull
// leaves them; here in two wide stores, as it happens for both models at every card.
void clearModel(THand& h) {
  h.anz = 0;
  std::memset(&h.k[1], 0, 10 * sizeof(TCard));
}

// Inline: the voids are read at every card, and the call was a good part of the reading.
__attribute__((always_inline)) inline void readVoids(const TSkatAIChoice& ch, ModelWork& w) {
  skatSuitVoidBits(skatAISeatHand(ch.o1), ch.seat, w.shown1, w.signalled1);
  skatSuitVoidBits(skatAISeatHand(ch.o2), ch.seat, w.shown2, w.signalled2);
}

// The unseen cards as skatMergeTrickHands lists them (o1's, o2's, then the pressed Skat unless
// the seat knows it), classed in the same pass.
void collectUnseenCards(TSkatAIChoice& ch, ModelWork& w) {
  const THand& h1 = skatAISeatHand(ch.o1);
  const THand& h2 = skatAISeatHand(ch.o2);
  bool declarerKnowsSkat = ch.seat == skatGame->declarer && !skatGame->handGame;
  const bool withSkat = !skatGame->rumGame && !declarerKnowsSkat;
  const int n1 = handUsed(h1), n2 = handUsed(h2), n3 = withSkat ? handUsed(pressedSkat) : 0;
  int n = 0;
  auto take = [&](const THand& h, int count) {
    const TCard* cards = &h.k[1];
    PoolCard* out = w.pool + n;
    for (int i = 0; i < count; i++) out[i] = {cards[i], w.classOf(cards[i])};
    n += count;
  };
  if (n1 + n2 + n3 > handCapacity) {  // the merge's own capacity alert
    THand merged;
    skatMergeTrickHands(ch.seat, h1, h2, merged);
    take(merged, handUsed(merged));
  } else {
    take(h1, n1);
    take(h2, n2);
    take(pressedSkat, n3);
  }
  w.n = n;
}

// Cards of a void suit go to the other model (to none when both are void), suit by suit in
// pool order; the pool keeps the other suits' cards, in order.
void applyVoids(TSkatAIChoice& ch, ModelWork& w, bool withSignals) {
  const unsigned void1 = (w.shown1 | (withSignals ? w.signalled1 : 0)) & classBits;
  const unsigned void2 = (w.shown2 | (withSignals ? w.signalled2 : 0)) & classBits;
  const unsigned dropped = void1 | void2;
  if (dropped == 0) return;
  const int n = w.n;
  if (unsigned one = void1 ^ void2) {
    for (int s : {1, 2, 3, 4, int(suitTrumps)}) {
      if (!(one & (1u << s))) continue;
      THand& to = void1 & (1u << s) ? ch.m2 : ch.m1;
      for (int i = 0; i < n; i++)
        if (w.pool[i].cls == s) addTo(to, w.pool[i].c);
    }
  }
  int kept = 0;
  for (int i = 0; i < n; i++) {
    if (dropped & (1u << w.pool[i].cls)) continue;
    w.pool[kept++] = w.pool[i];
  }
  w.n = kept;
}

// The declarer's share of the unseen trumps, by how many there are and how high the bid went.
int32_t declarerTrumpShare(int32_t m) {
  if (m <= 0) return 0;
  bool lowBid = skatGame->bidReached <= 24;
  if (m <= 3) return lowBid || m > 1 ? 1 : 0;
  if (m == 4) return lowBid ? 2 : 1;
  return skatRound(lowBid ? m / 2.5 : m / 3.0);
}

// Drawn from the pool's trumps in pool order; each drawn card leaves the pool at its first
// place of that rank and suit.
void assignDeclarerTrumps(TSkatAIChoice& ch, ModelWork& w) {
  if (skatIsNullOrRamsch() || ch.seat == ch.declarer) return;
  int n = w.n;
  TCard trumps[handCapacity];
  int t = 0;
  for (int i = 0; i < n; i++)
    if (w.pool[i].cls == suitTrumps) trumps[t++] = w.pool[i].c;
  int32_t k = declarerTrumpShare(t);
  if (n <= k) k = n - 1;
  THand& model = ch.o1 == ch.declarer ? ch.m1 : ch.m2;
  for (int i = 0; i < k && t > 0; i++) {
    int p = randomDrawPosition(t) - 1;
    TCard c = trumps[p];
    for (int j = p; j + 1 < t; j++) trumps[j] = trumps[j + 1];
    t--;
    addTo(model, c);
    for (int j = 0; j < n; j++) {
      if (!cardsEqual(w.pool[j].c, c)) continue;
      for (; j + 1 < n; j++) w.pool[j] = w.pool[j + 1];
      n--;
      break;
    }
  }
  w.n = n;
}

// Pairs of each suit neither other seat has shown void in go one to each model; the rest to
// the model with fewer cards.
void dealRest(TSkatAIChoice& ch, ModelWork& w) {
  const int n = w.n;
  if (n > 0) shuffleItems(w.pool, n);
  // A suit's plain cards are dealt in pairs in pool order and marked by their positions; the
  // pool keeps the rest, in order. One pass finds each suit's plain positions.
  int16_t plain[4][handCapacity];
  int plainCount[4] = {};
  for (int i = 0; i < n; i++) {
    int c = w.pool[i].cls;
    if (c >= suitClubs && c <= suitDiamonds) plain[c - 1][plainCount[c - 1]++] = static_cast<int16_t>(i);
  }
  bool dealt[handCapacity];
  std::fill_n(dealt, n, false);
  int left = n;
  const unsigned shown = w.shown1 | w.shown2;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    if (shown & (1u << s)) continue;
    for (int k = 0; k + 1 < plainCount[s - 1]; k += 2) {
      int a = plain[s - 1][k], b = plain[s - 1][k + 1];
      addTo(ch.m1, w.pool[a].c);
      addTo(ch.m2, w.pool[b].c);
      dealt[a] = dealt[b] = true;
      left -= 2;
    }
  }
  ch.poolDealtOut = left == 0;
  for (int i = 0; i < n; i++) {
    if (dealt[i]) continue;
    bool toFirst = ch.m1.anz < ch.m2.anz || (ch.m1.anz == ch.m2.anz && randomReal() < 0.5);
    addTo(toFirst ? ch.m1 : ch.m2, w.pool[i].c);
  }
}

// Pools of up to 32 cards (every deal of the deck) keep their cards in place and mark them by
// position in bit sets: a class's cards, the cards still in the pool. The voids, the trump
// share and the pairs are set operations then, and the shuffle draws positions. The draws,
// their order and the cards each model gets are those of the lists above.
constexpr int poolSetLimit = 32;

struct PoolSets {
  int n = 0;
  TCard card[poolSetLimit];
  uint32_t cls[poolSetLimit];  // words: a byte store would make the compiler reload every pointer
  uint32_t ofClass[8] = {};
  uint32_t live = 0;
};

// n is 0..32: the shift is made on 64 bits, so 32 needs no test.
uint32_t lowPositions(int n) { return static_cast<uint32_t>((uint64_t{1} << n) - 1); }

// Inline: the pool is collected at most cards, and inline in its callers it costs less. The
// hands are copied in blocks of a whole hand (and a whole Skat), each block's places past
// its count written over by the next, and classed in one pass: one loop whose end the
// hands' sizes decide, not three.
__attribute__((always_inline)) inline void collectPoolSets(const TSkatAIChoice& ch, const ModelWork& w, PoolSets& p,
                                                          int n1, int n2, int n3) {
  const THand& h1 = skatAISeatHand(ch.o1);
  const THand& h2 = skatAISeatHand(ch.o2);
  const int n = n1 + n2 + n3;
  if (n1 <= 10 && n2 <= 10 && n3 <= 2) {
    std::memcpy(p.card, &h1.k[1], 10 * sizeof(TCard));
    std::memcpy(p.card + n1, &h2.k[1], 10 * sizeof(TCard));
    std::memcpy(p.card + n1 + n2, &pressedSkat.k[1], 2 * sizeof(TCard));
  } else {
    std::copy_n(&h1.k[1], n1, p.card);
    std::copy_n(&h2.k[1], n2, p.card + n1);
    std::copy_n(&pressedSkat.k[1], n3, p.card + n1 + n2);
  }
  uint32_t ofClass[8] = {};
  for (int i = 0; i < n; i++) {
    const uint32_t k = w.classOf(p.card[i]);
    p.cls[i] = k;
    ofClass[k] |= 1u << i;
  }
  p.n = n;
  p.live = lowPositions(n);
  std::copy_n(ofClass, 8, p.ofClass);
}

// A draw of the model's placing: made now, or read back from the choice's kept draws
// (replay). The placing is made in both forms, so neither tests which it is at every draw.
template <bool replay>
int trumpDraw(TSkatAIModelDraws& d, int t) { return replay ? d.trumpAt[d.trumpsRead++] : randomDrawPosition(t); }
template <bool replay>
int dealDraw(TSkatAIModelDraws& d, int m) { return replay ? d.dealAt[d.dealsRead++] : randomDrawPosition(m); }
template <bool replay>
bool tossDraw(TSkatAIModelDraws& d) {
  return replay ? (d.tossFirst >> d.tossesRead++ & 1u) != 0 : randomReal() < 0.5;
}

// Inline: it runs at most cards, mostly with a void or two to apply.
__attribute__((always_inline)) inline void applyVoidSets(const TSkatAIChoice& ch, const ModelWork& w, PoolSets& p,
                                                        bool withSignals) {
  const unsigned void1 = (w.shown1 | (withSignals ? w.signalled1 : 0)) & classBits;
  const unsigned void2 = (w.shown2 | (withSignals ? w.signalled2 : 0)) & classBits;
  const unsigned dropped = void1 | void2;
  if (dropped == 0) return;
  const unsigned one = void1 ^ void2;
  // The void classes in the order 1..4, trumps: the order of their bits.
  for (unsigned left = dropped; left != 0; left &= left - 1) {
    const int s = std::countr_zero(left);
    const uint32_t cards = p.ofClass[s] & p.live;
    if (one & (1u << s)) {
      THand& to = void1 & (1u << s) ? ch.m2 : ch.m1;
      for (uint32_t r = cards; r != 0; r &= r - 1) addTo(to, p.card[std::countr_zero(r)]);
    }
    p.live &= ~cards;
  }
}

// A drawn trump leaves the pool at the first place of its rank and suit, as in the lists.
template <bool replay>
void assignDeclarerTrumpSets(const TSkatAIChoice& ch, PoolSets& p) {
  if (skatIsNullOrRamsch() || ch.seat == ch.declarer) return;
  const int n = skatSetSize(p.live);
  uint32_t trumps = p.ofClass[suitTrumps] & p.live;
  int t = skatSetSize(trumps);
  int32_t k = declarerTrumpShare(t);
  if (n <= k) k = n - 1;
  THand& model = ch.o1 == ch.declarer ? ch.m1 : ch.m2;
  for (int i = 0; i < k && t > 0; i++) {
    const int at = skatNthBit(trumps, trumpDraw<replay>(ch.modelDraws, t) - 1);
    const TCard c = p.card[at];
    trumps &= ~(1u << at);
    t--;
    addTo(model, c);
    for (uint32_t r = p.live; r != 0; r &= r - 1) {
      const int j = std::countr_zero(r);
      if (!cardsEqual(p.card[j], c)) continue;
      p.live &= ~(1u << j);
      break;
    }
  }
}

// a when the flag is set, else b, picked by a mask: the flag below is a random toss, and the
// compiler made a branch of a plain choice that mispredicted every other time.
TCard* pickPlace(bool flag, TCard* a, TCard* b) {
  const uintptr_t m = -static_cast<uintptr_t>(flag);
  return reinterpret_cast<TCard*>((reinterpret_cast<uintptr_t>(a) & m) | (reinterpret_cast<uintptr_t>(b) & ~m));
}

// The shuffle draws each place's card from the cards not drawn yet in pool order, as
// shuffleItems does on a list of them; each class lists its places in draw order for the
// pairs.
template <bool replay>
void dealRestSets(const TSkatAIChoice& ch, const ModelWork& w, const PoolSets& p) {
  const int n = skatSetSize(p.live);
  uint8_t order[poolSetLimit];
  uint8_t placesOf[8][poolSetLimit];
  int classCount[8] = {};
  uint32_t left = p.live;
  uint32_t leftSizes = skatRunningByteSizes(left);
  for (int out = 0; out < n; out++) {
    const int at = skatNthBitOf(left, leftSizes, dealDraw<replay>(ch.modelDraws, n - out) - 1);
    left &= ~(1u << at);
    leftSizes -= 0x01010101u << (at & 24);
    order[out] = static_cast<uint8_t>(at);
    const uint32_t k = p.cls[at];
    placesOf[k][classCount[k]++] = static_cast<uint8_t>(out);
  }
  // The models' counts stay in locals while their cards go in (a card's store could change
  // a count as far as the compiler knows) and are written back at the end.
  TCard* to1 = &ch.m1.k[1];
  TCard* to2 = &ch.m2.k[1];
  int n1 = handUsed(ch.m1), n2 = handUsed(ch.m2);
  // The pairs of the suits nobody is shown void in, suit after suit, in one loop: the suits'
  // places are joined into one list by whole-row copies, each written over past its pairs by
  // the next suit's, so no loop runs per suit.
  const unsigned open = ~(w.shown1 | w.shown2);
  uint8_t paired[2 * poolSetLimit];
  int pairs = 0;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    std::memcpy(paired + 2 * pairs, placesOf[s], poolSetLimit);
    pairs += classCount[s] >> 1 & -static_cast<int>(open >> s & 1u);
  }
  uint32_t dealt = 0;
  for (int j = 0; j < pairs; j++) {
    const int a = paired[2 * j], b = paired[2 * j + 1];
    to1[n1 + j] = p.card[order[a]];
    to2[n2 + j] = p.card[order[b]];
    dealt |= (1u << a) | (1u << b);
  }
  n1 += pairs;
  n2 += pairs;
  const uint32_t kept = lowPositions(n) & ~dealt;
  ch.poolDealtOut = kept == 0;
  for (uint32_t r = kept; r != 0; r &= r - 1) {
    bool toFirst = n1 < n2;
    if (n1 == n2) toFirst = tossDraw<replay>(ch.modelDraws);
    *pickPlace(toFirst, to1 + n1, to2 + n2) = p.card[order[std::countr_zero(r)]];
    n1 += toFirst;
    n2 += !toFirst;
  }
  ch.m1.anz = static_cast<int16_t>(n1);
  ch.m2.anz = static_cast<int16_t>(n2);
}

void applyOuvert(TSkatAIChoice& ch) {
  if (skatGame->level != skatLevelOffen || ch.seat == ch.declarer) return;
  if (skatGame->rumGame) {
    ch.m1 = skatAISeatHand(ch.o1);
    ch.m2 = skatAISeatHand(ch.o2);
    return;
  }
  THand& declModel = ch.o1 == ch.declarer ? ch.m1 : ch.m2;
  THand& partnerModel = ch.o1 == ch.declarer ? ch.m2 : ch.m1;
  declModel = skatAISeatHand(ch.declarer);
  partnerModel = concatHands(skatAISeatHand(ch.partner), pressedSkat);
}

// The pool's cards into the models on sets, drawing or reading back the kept draws.
template <bool replay>
void placeBySets(const TSkatAIChoice& ch, const ModelWork& w, PoolSets& p, bool skipKnowledge) {
  if (!skipKnowledge) {
    applyVoidSets(ch, w, p, true);
    if (p.live == 0 && (handUsed(ch.m1) == 0 || handUsed(ch.m2) == 0)) {
      p.live = lowPositions(p.n);
      clearModel(ch.m1);
      clearModel(ch.m2);
      applyVoidSets(ch, w, p, false);
    }
    assignDeclarerTrumpSets<replay>(ch, p);
  }
  dealRestSets<replay>(ch, w, p);
}

// The draws of placeBySets made without placing a card: whether each draw is made and its
// range follow from how many cards of each class the pool holds, so the pool's card set and
// counts stand in for its places. The draws are kept for skatAIPlaceModels, and the set of
// both models is the pool outside the classes both seats are void in. False, with nothing drawn, when the hands are
// no disjoint sets of deck cards: the caller places the cards then.
bool keepDraws(const TSkatAIChoice& ch, const ModelWork& w, int n1, int n2, int n3, bool skipKnowledge) {
  const TSkatGameMasks* m = w.masks;
  TSkatCardSet s1 = 0, s2 = 0, s3 = 0;
  if (!m || !skatAIHandSet(ch, ch.o1, s1) || !skatAIHandSet(ch, ch.o2, s2)) return false;
  if (n3 > 0 && !skatAIHandSet(ch, 0, s3)) return false;
  const TSkatCardSet pool = s1 | s2 | s3;
  if (skatSetSize(pool) != n1 + n2 + n3) return false;
  // A new choice's record is empty but for its two arrays, which are read only where written.
  TSkatAIModelDraws& d = ch.modelDraws;
  d.skipKnowledge = skipKnowledge;
  // The pool's cards not sent to a model yet, and the cards each model got so far.
  TSkatCardSet live = pool;
  int c1 = 0, c2 = 0;
  unsigned bothVoid = 0;
  // applyVoidSets on the sets: a class void for one seat goes to the other's model.
  auto applyVoids = [&](bool withSignals) __attribute__((always_inline)) {
    const unsigned void1 = (w.shown1 | (withSignals ? w.signalled1 : 0)) & classBits;
    const unsigned void2 = (w.shown2 | (withSignals ? w.signalled2 : 0)) & classBits;
    bothVoid = void1 & void2;
    c1 = skatSetSize(pool & skatClassesSet(*m, void2 & ~void1));
    c2 = skatSetSize(pool & skatClassesSet(*m, void1 & ~void2));
    live = pool & ~skatClassesSet(*m, void1 | void2);
  };
  int n = skatSetSize(live);
  if (!skipKnowledge) {
    applyVoids(true);
    if (live == 0 && (c1 == 0 || c2 == 0)) applyVoids(false);
    n = skatSetSize(live);
    // assignDeclarerTrumpSets: each drawn trump leaves the pool.
    if (!skatIsNullOrRamsch() && ch.seat != ch.declarer) {
      int t = skatSetSize(live & m->trumps);
      int32_t k = declarerTrumpShare(t);
      if (n <= k) k = n - 1;
      int& model = ch.o1 == ch.declarer ? c1 : c2;
      for (int i = 0; i < k && t > 0; i++) {
        d.trumpAt[d.trumpsKept++] = static_cast<uint8_t>(randomDrawPosition(t));
        t--;
        n--;
        model++;
      }
    }
  }
  // dealRestSets: the shuffle, the pairs of the suits nobody is shown void in, the tosses.
  // The count in a local: a byte store could change it as far as the compiler knows.
  int dealsKept = d.dealsKept;
  for (int out = 0; out < n; out++) d.dealAt[dealsKept++] = static_cast<uint8_t>(randomDrawPosition(n - out));
  d.dealsKept = static_cast<uint8_t>(dealsKept);
  // The pairs, counted by bytes: half of each shown-void-free plain suit's size, rounded down.
  const TSkatCardSet paired = live & ~m->trumps & ~skatClassesSet(*m, (w.shown1 | w.shown2) & 0x1Eu);
  const uint32_t sizes = skatByteSizes(paired);
  const int pairs = static_cast<int>((((sizes >> 1) & 0x07070707u) * 0x01010101u) >> 24);
  c1 += pairs;
  c2 += pairs;
  const int kept = n - 2 * pairs;
  ch.poolDealtOut = kept == 0;
  // The kept cards go to the smaller model until the two are even; from there a toss places
  // every other card, and the next one evens them again. So only the tosses need a loop.
  const int tosses = (kept - std::min(std::abs(c1 - c2), kept) + 1) / 2;
  uint32_t tossFirst = d.tossFirst;
  int tossesKept = d.tossesKept;
  for (int i = 0; i < tosses; i++) tossFirst |= static_cast<uint32_t>(randomReal() < 0.5) << tossesKept++;
  d.tossFirst = tossFirst;
  d.tossesKept = static_cast<uint8_t>(tossesKept);
  d.both = pool & ~(skipKnowledge ? 0 : skatClassesSet(*m, bothVoid));
  d.pending = true;
  return true;
}

// The pool's cards into the models on lists: for pools of more than poolSetLimit cards, which
// no deal of the deck leaves. Out of line and cold, so that the common path's code stays
// small.
__attribute__((noinline, cold)) void placeByLists(TSkatAIChoice& ch, ModelWork& w, bool skipKnowledge) {
  collectUnseenCards(ch, w);
  if (!skipKnowledge) {
    applyVoids(ch, w, true);
    if (w.n == 0 && (handUsed(ch.m1) == 0 || handUsed(ch.m2) == 0)) {
      collectUnseenCards(ch, w);
      clearModel(ch.m1);
      clearModel(ch.m2);
      applyVoids(ch, w, false);
    }
    assignDeclarerTrumps(ch, w);
  }
  dealRest(ch, w);
}

// How many cards of the pressed Skat the pool holds: none when the seat knows them.
int skatCardsInPool(const TSkatAIChoice& ch) {
  const bool declarerKnowsSkat = ch.seat == skatGame->declarer && !skatGame->handGame;
  return !skatGame->rumGame && !declarerKnowsSkat ? handUsed(pressedSkat) : 0;
}

}  // namespace

// mayWait: the rules of this choice read the models mostly as one set (the third card's
// follow asks whether a model holds the trick's best card or a card that beats its choice),
// so the models may wait for a read (skatAIModel) with their draws made now.
void skatAIBuildModels(TSkatAIChoice& ch, bool mayWait) {
  ModelWork w;
  const THand& h1 = skatAISeatHand(ch.o1);
  const THand& h2 = skatAISeatHand(ch.o2);
  const int n1 = handUsed(h1), n2 = handUsed(h2);
  const int n3 = skatCardsInPool(ch);
  const bool bySets = n1 + n2 + n3 <= poolSetLimit;
  mayWait = mayWait && bySets && (skatGame->level != skatLevelOffen || ch.seat == ch.declarer);
  clearModel(ch.m1);
  clearModel(ch.m2);
  int32_t wafe = seatProfile[ch.seat].fields.wafe;
  bool skipKnowledge = wafe != 0 && wafe >= 100 * randomReal();
  readVoids(ch, w);
  if (mayWait && keepDraws(ch, w, n1, n2, n3, skipKnowledge)) return;
  if (bySets) {
    PoolSets p;
    collectPoolSets(ch, w, p, n1, n2, n3);
    placeBySets<false>(ch, w, p, skipKnowledge);
  } else {
    placeByLists(ch, w, skipKnowledge);
  }
  applyOuvert(ch);
}

// No hand changes while a card is chosen: the pool is the one the draws were made for.
void skatAIPlaceModels(const TSkatAIChoice& ch) {
  TSkatAIModelDraws& d = ch.modelDraws;
  if (!d.pending) return;
  d.pending = false;
  ModelWork w;
  readVoids(ch, w);
  PoolSets p;
  collectPoolSets(ch, w, p, handUsed(skatAISeatHand(ch.o1)), handUsed(skatAISeatHand(ch.o2)), skatCardsInPool(ch));
  placeBySets<true>(ch, w, p, d.skipKnowledge);
}

namespace {

// [SECTION] choice by place

// The best of the Null and Ramsch lead's fallback: the strongest card of a suit the declarer
// has not shown (or, in pass 1, signalled) void in, the suit of highest order value winning.
TCard nullLeadFallback(const TSkatAIChoice& ch) {
  const THand& declHand = skatAISeatHand(ch.declarer);
  for (int pass = 1; pass <= 2; pass++) {
    TCard pick = noCard();
    for (int s = suitClubs; s <= suitDiamonds; s++) {
      THand own = skatCardsOfClass(skatAIFollowList(ch), s);
      if (handUsed(own) == 0) continue;
      if (skatSuitShownVoid(declHand, s) || (pass == 1 && skatSuitSignalledVoid(declHand, s, ch.seat))) continue;
      TCard c = skatStrongestCard(own);
      if (isNoCard(pick) || skatRankOrder[c.t] > skatRankOrder[pick.t]) pick = c;
    }
    if (!isNoCard(pick)) return pick;
  }
  return noCard();
}

TCard chooseLead(TSkatAIChoice& ch) {
  if (ch.poolDealtOut && (handUsed(skatAIModel(ch, 1)) == 0 || handUsed(skatAIModel(ch, 2)) == 0))
    logProtocol("UBEKANZ1/2=0");
  if (!skatIsNullOrRamsch()) return skatAILeadCard(ch);
  bool useModel = skatAIUsesModel(ch.seat);
  const THand& a = useModel ? skatAIModel(ch, 1) : skatAISeatHand(ch.o1);
  const THand& b = useModel ? skatAIModel(ch, 2) : skatAISeatHand(ch.o2);
  TCard c = skatAINullLeadCard(skatAIFollowList(ch), a, b, ch.declarer, ch.partner, ch.seat);
  if (isNoCard(c) && ch.seat != ch.declarer) c = nullLeadFallback(ch);
  if (isNoCard(c)) c = skatStrongestCard(skatAIFollowList(ch));
  return c;
}

// skatLosingCards of a card (not noCard) without its card check.
THand losingCards(const THand& hand, const TCard& card) {
  const TSkatGameMasks* m = skatGameMasks();
  THand out;
  out.anz = 0;
  out.extras = THandExtras{};
  for (int i = 1; i <= handUsed(hand); i++)
    if (!skatBeatsBy(m, hand.k[i], card)) out.k[++out.anz] = hand.k[i];
  return out;
}

// How many cards of the list beat the card c (a deck card) by the game's sets m, as
// skatCountWinningCards counts them; false when the list holds a card outside the deck (the
// codes are or-ed and tested once).
bool countBeatingBySets(const TSkatGameMasks& m, const THand& h, const TCard& c, int32_t& count) {
  const TSkatCardSet beaters = m.beatenBy[skatCardBit(c)];
  unsigned codes = 0;
  int32_t n = 0;
  for (int i = 1; i <= handUsed(h); i++) {
    const unsigned code = skatAICardCode(h.k[i]);
    codes |= code;
    n += (beaters >> skatAICodeBit(code)) & 1u;
  }
  count = n;
  return (codes & skatAICodeOutside) == 0;
}

// The second seat guesses o1's answer to the led card. Inline in the entry: the tests'
// calls of both ways would otherwise make a call of it.
__attribute__((always_inline)) inline void predictThirdCard(TSkatAIChoice& ch, bool setsMayAnswer) {
  THand x = skatAIUsesModel(ch.seat) ? skatAIFollowCards(ch.o1, skatAIModel(ch, 1)) : skatAISeatFollowCards(ch.o1);
  if (handUsed(x) == 0) x = skatCardsOfClass(skatAISeatHand(ch.o1), suitTrumps);
  ch.lowX = skatLowestRankCard(x);
  TCard pred = handUsed(x) > 0 ? x.k[1] : noCard();
  ch.best = ch.led;
  if (!isNoCard(ch.led) && ch.o1 != ch.partner) {
    // The strongest card that beats the led one (skatStrongestCard of skatWinningCards) in
    // one pass: only the partner's rule below needs the lists.
    skatCheckCardCode(ch.led, "gewinnkarten");
    skatCheckCardCode(ch.led, "verlierkarten");
    const TSkatGameMasks* m = skatGameMasks();
    bool any = false;
    for (int i = 1; i <= handUsed(x); i++) {
      const TCard& c = x.k[i];
      if (!skatBeatsBy(m, c, ch.led)) continue;
      if (!any || skatBeatsBy(m, c, pred)) pred = c;
      any = true;
    }
    if (any && skatCardBeatsInTrick(pred, ch.led)) ch.best = pred;
    ch.second = pred;
    return;
  }
  // The partner's rule on a list of deck cards (no card check can report one): the weakest
  // winner or loser is picked from x as it stands, no list of them is made.
  const TSkatGameMasks* m = skatGameMasks();
  if (int32_t winners = 0;
      setsMayAnswer && m && skatIsDeckCard(ch.led) && countBeatingBySets(*m, x, ch.led, winners)) {
    if (winners > 0) {
      const bool fromWinners = skatCardWorth(ch.led) >= 10 || winners == handUsed(x);
      pred = skatWeakestCardOf(x, ch.led, fromWinners);
      if (skatCardBeatsInTrick(pred, ch.led)) ch.best = pred;
    }
    ch.second = pred;
    return;
  }
  THand w = skatWinningCards(x, ch.led);
  // The losing cards are listed only when the partner's rule below reads them; their card
  // check stays where skatLosingCards made it.
  if (!isNoCard(ch.led)) skatCheckCardCode(ch.led, "verlierkarten");
  if (handUsed(w) > 0) {
    pred = skatStrongestCard(w);
    if (ch.o1 == ch.partner) {
      if (skatCardWorth(ch.led) >= 10) pred = skatWeakestCard(w);
      else pred = handUsed(w) < handUsed(x) ? skatWeakestCard(losingCards(x, ch.led)) : skatWeakestCard(w);
    }
    if (skatCardBeatsInTrick(pred, ch.led)) ch.best = pred;
  }
  ch.second = pred;
}

}  // namespace

void skatAIPredictThirdCardOnLists(TSkatAIChoice& ch) { predictThirdCard(ch, false); }

void skatAIPredictThirdCard(TSkatAIChoice& ch) { predictThirdCard(ch, true); }

// [SECTION] voids shown and signalled

namespace {

// The winner of the trick as it stands with the chosen card as the third.
int32_t thirdCardWinner(const TSkatAIChoice& ch, const TCard& chosen) {
  int32_t winner = ch.o1;
  TCard best = ch.led;
  if (skatCardBeatsInTrick(ch.second, best)) {
    winner = ch.o2;
    best = ch.second;
  }
  if (skatCardBeatsInTrick(chosen, best)) winner = ch.seat;
  return winner;
}

// The chosen card is the most valuable of its suit that observer x cannot see: x may take the
// seat as holding no more of the led suit.
bool signalsVoidByLists(const TSkatAIChoice& ch, const TCard& chosen, int32_t x, int cs) {
  int32_t third = 6 - ch.seat - x;
  THand unseen{};
  skatMergeTrickHands(x, skatAISeatHand(ch.seat), skatAISeatHand(third), unseen);
  THand suit = skatCardsOfClass(unseen, cs);
  TCard t1 = skatBid->gameType == skatTypeNull ? skatStrongestCard(suit) : skatHighestPointCard(suit);
  TCard t2 = skatStrongestCard(suit);
  return cardsEqual(chosen, t1) && (cs != suitTrumps || cardsEqual(chosen, t2));
}

// The hands that decide what the card signals, as sets made once for both observers: the
// seat's, the other two seats' and the pressed Skat. ok is false when a hand is no set of
// deck cards, the seat does not hold the card or no game's sets are in force.
struct SignalSets {
  const TSkatGameMasks* m = skatGameMasks();
  bool ok = false;
  bool skatOk = false;
  TSkatCardSet own = 0, skat = 0;
  TSkatCardSet hand[4] = {};
  bool handOk[4] = {};

  SignalSets(const TSkatAIChoice& ch, const TCard& chosen) {
    if (!m || !skatIsDeckCard(chosen) || !skatAIHandSet(ch, ch.seat, own) || !(own & skatCardMask(chosen)))
      return;
    for (int32_t s : {ch.o1, ch.o2})
      if (s >= 1 && s <= 3) handOk[s] = skatAIHandSet(ch, s, hand[s]);
    skatOk = skatAIHandSet(ch, 0, skat);
    ok = true;
  }
};

// The same from the hands as sets: the unseen cards are the seat's, the third seat's and the
// pressed Skat unless x knows it (skatMergeTrickHands). Of equal card points the list order
// picks the first, and the seat's own cards come first in it. False in ok when some hand is
// no set of deck cards or the hands share a card: the lists decide then.
bool signalsVoidBySets(const TSkatAIChoice& ch, const SignalSets& h, const TCard& chosen, int32_t x, int cs,
                       bool& ok) {
  ok = false;
  const int32_t third = 6 - ch.seat - x;
  if (!h.ok || third < 1 || third > 3 || !h.handOk[third]) return false;
  const TSkatGameMasks* m = h.m;
  const THand& own = skatAISeatHand(ch.seat);
  const TSkatCardSet ownSet = h.own, thirdSet = h.hand[third];
  // The tests below are joined by & and |, not && and ||: each is cheap, and their outcomes
  // follow the cards, so separate branches mispredicted.
  const bool withSkat = !skatGame->rumGame & !((x == skatGame->declarer) & !skatGame->handGame);
  if (withSkat & !h.skatOk) return false;
  const TSkatCardSet skatSet = h.skat & -static_cast<TSkatCardSet>(withSkat);
  if (((ownSet & thirdSet) | (ownSet & skatSet) | (thirdSet & skatSet)) != 0) return false;
  ok = true;
  const TSkatCardSet classCards = static_cast<unsigned>(cs) < 8u ? skatClassesSet(*m, 1u << cs) : 0;
  const TSkatCardSet suit = (ownSet | thirdSet | skatSet) & classCards;
  const int bit = skatCardBit(chosen);
  const bool strongest = skatStrongestIs(*m, suit, bit);
  if (skatBid->gameType == skatTypeNull) return strongest;
  const int32_t top = skatTopWorth(suit);
  if (skatCardWorth(chosen) != top) return false;
  for (int i = 1; i <= handUsed(own); i++) {
    const TCard& c = own.k[i];
    if (skatCardBit(c) == bit) break;
    if ((suit & skatCardMask(c)) && skatCardWorth(c) == top) return false;
  }
  return cs != suitTrumps || strongest;
}

void signalVoid(const TSkatAIChoice& ch, const TCard& chosen, int ledSuit) {
  int cs = skatSuitClass(chosen);
  const SignalSets sets(ch, chosen);
  for (int32_t x : {ch.o2, ch.o1}) {
    bool ok = false;
    bool match = signalsVoidBySets(ch, sets, chosen, x, cs, ok);
    if (!ok) match = signalsVoidByLists(ch, chosen, x, cs);
    if (match) skatSetSuitSignalledVoid(sp[ch.seat].hand, ledSuit, x, true);
  }
}

// Inline: it runs after every following card, and its own work is a few tests.
__attribute__((always_inline)) inline void recordVoids(const TSkatAIChoice& ch, const TCard& chosen) {
  int ledSuit = skatSuitClass(ch.led);
  int cs = skatSuitClass(chosen);
  THand& own = sp[ch.seat].hand;
  if (cs != ledSuit) {
    skatSetSuitShownVoid(own, ledSuit, true);
  } else {
    skatClearSuitSignalledVoid(own, ledSuit);
  }
  bool signal = false;
  if (ch.cardsToPlay == 0) {
    int32_t winner = thirdCardWinner(ch, chosen);
    signal = winner != ch.seat && winner != ch.partner;
  } else {
    signal = skatBeatsBy(skatGameMasks(), ch.led, chosen) && ch.o2 != ch.partner;
  }
  if (signal) signalVoid(ch, chosen, ledSuit);
}

}  // namespace

// A card the rules may not play (not in the hand, or not following suit) is replaced by a
// legal one, and the trace log tells which.
TCard skatAIEnsureLegal(int32_t seat, const TCard& chosen) {
  const THand& hand = skatAISeatHand(seat);
  if (handUsed(hand) == 0) return chosen;
  // A held card of the led suit, or any held card when the seat has none of it, is legal:
  // the list of legal cards is built only for a card that is not.
  if (skatHolds(hand, chosen)) {
    int led = skatLedSuit();
    if (led == 0 || skatSuitClass(chosen) == led || skatCountOfClass(hand, led) == 0) return chosen;
  }
  THand legal = skatAIFollowCards(seat, hand);
  if (skatHolds(legal, chosen)) return chosen;
  TCard fallback = skatWeakestCard(legal);
  if (isNoCard(fallback)) fallback = legal.k[1];
  logProtocol("FALSCHE KARTE GESPIELT! Spieler " + std::to_string(seat) + ": Rang " +
              std::to_string(chosen.t) + " Farbe " + std::to_string(chosen.f) + " ersetzt durch Rang " +
              std::to_string(fallback.t) + " Farbe " + std::to_string(fallback.f));
  return fallback;
}

void skatAIRecordVoids(int32_t seat, int32_t cardsToPlay, const TCard& led, const TCard& second,
                       const TCard& chosen) {
  TSkatAIChoice ch;
  ch.seat = seat;
  ch.o1 = skatNextPlayer(seat);
  ch.o2 = skatNextPlayer(ch.o1);
  ch.declarer = skatBid->declarer;
  ch.cardsToPlay = cardsToPlay;
  if (ch.o1 != ch.declarer) ch.partner = ch.o1;
  if (ch.o2 != ch.declarer) ch.partner = ch.o2;
  if (ch.seat == ch.declarer) ch.partner = 0;
  ch.led = led;
  ch.second = second;
  recordVoids(ch, chosen);
}

// [SECTION] the entry

namespace {

// The seat's partner, 0 for the declarer, by selects: the seat to play changes with every
// card, and tests on it mispredict.
int32_t partnerOf(const TSkatAIChoice& ch) {
  int32_t p = ch.o1 != ch.declarer ? ch.o1 : 0;
  p = ch.o2 != ch.declarer ? ch.o2 : p;
  return ch.seat == ch.declarer ? 0 : p;
}

}  // namespace

TCard skatAIChooseCard(TSpieler& stack, int32_t cardsToPlay, uint8_t record) {
  TSkatAIChoice ch;
  ch.seat = handOwner(stack);
  if (!validSeat(ch.seat)) ch.seat = validSeat(stack.stackNo) ? stack.stackNo : 1;
  ch.o1 = skatNextPlayer(ch.seat);
  ch.o2 = skatNextPlayer(ch.o1);
  ch.declarer = skatBid->declarer;
  ch.cardsToPlay = cardsToPlay;
  ch.strengthPlay = seatProfile[ch.seat].fields.krafe > 100 * randomReal();
  ch.partner = partnerOf(ch);
  const bool following = (cardsToPlay < 2) & (handUsed(trickCards) > 0);
  skatAIBuildModels(ch, following && cardsToPlay == 0);
  if (!following) {
    ch.choice = chooseLead(ch);
  } else if (cardsToPlay == 1) {
    ch.led = trickCards.k[1];
    predictThirdCard(ch, true);
    if (ch.strengthPlay) ch.choice = skatStrongestCard(skatAIFollowList(ch));
    else skatAIFollowCard(ch);
  } else {
    ch.led = trickCards.k[1];
    ch.second = handUsed(trickCards) >= 2 ? trickCards.k[2] : noCard();
    ch.best = !isNoCard(ch.second) && skatCardBeatsInTrick(ch.second, ch.led) ? ch.second : ch.led;
    skatAIFollowCard(ch);
  }
  // A card of the follow cards is held and follows suit: the legality check has nothing to do.
  const bool followsSuit = !isNoCard(ch.choice) && isFollowCard(ch, ch.choice);
  TCard chosen = followsSuit ? ch.choice : skatAIEnsureLegal(ch.seat, ch.choice);
  if (record && following) recordVoids(ch, chosen);
  return chosen;
}
