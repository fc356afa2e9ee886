// Compact card sets for the inner loops of the Skat computer player and the card rules: a
// card of the Skat deck (rank 1..8, suit 1..4) is one bit of a 32-bit set, and the current
// game's trumps, plain suits and "which cards beat this card" are sets too. The card lists
// stay the records the rest of the program reads; a decision converts its lists once and then
// counts with set operations instead of comparing card by card.
#pragma once

#include <bit>
#include <cstdint>

#include "core/cards.h"
#include "core/skat_codes.h"
#include "games/skat/skat_rules.h"

using TSkatCardSet = uint32_t;

// Rank 1..8 and suit 1..4 in one test: rank - 1 < 8 and 2 x (suit - 1) < 8, neither with a
// bit above the third (a negative difference sets them all).
inline bool skatIsDeckCard(const TCard& c) {
  return (static_cast<unsigned>(c.t - 1) | (static_cast<unsigned>(c.f - 1) << 1)) < 8u;
}
// The card's bit: (suit - 1) x 8 + rank - 1. Only for a deck card.
inline int skatCardBit(const TCard& c) { return (c.f - 1) * 8 + (c.t - 1); }
inline TSkatCardSet skatCardMask(const TCard& c) { return TSkatCardSet{1} << skatCardBit(c); }
// How many cards each byte (each suit's eight places) of the set holds, byte by byte.
// Counted inline: without a processor flag std::popcount is a library call, and the player
// counts sets in its inner loops.
inline uint32_t skatByteSizes(TSkatCardSet s) {
  s = s - ((s >> 1) & 0x55555555u);
  s = (s & 0x33333333u) + ((s >> 2) & 0x33333333u);
  return (s + (s >> 4)) & 0x0F0F0F0Fu;
}
inline int skatSetSize(TSkatCardSet s) { return static_cast<int>((skatByteSizes(s) * 0x01010101u) >> 24); }

// Per byte of a set: where its p-th card (from 0) lies.
struct TSkatBytePositions {
  uint8_t at[256][8];
  constexpr TSkatBytePositions() : at() {
    for (int b = 0; b < 256; b++)
      for (int i = 0, n = 0; i < 8; i++)
        if (b >> i & 1) at[b][n++] = static_cast<uint8_t>(i);
  }
};
inline constexpr TSkatBytePositions skatBytePositions;

// The running sizes of a set's bytes: byte k counts the set's cards in bytes 0..k. Taking
// out the card of bit b takes 0x01010101 << (b & 24) away from them.
inline uint32_t skatRunningByteSizes(TSkatCardSet s) { return skatByteSizes(s) * 0x01010101u; }

// The bit of the set's p-th card (from 0) in bit order, the set holding more than p; upTo
// is the set's skatRunningByteSizes. The byte that holds the card is counted from upTo, not
// searched by a loop that stops early: the model draws random places, and the stop
// mispredicted.
inline int skatNthBitOf(TSkatCardSet s, uint32_t upTo, int p) {
  // The top bit of bytes 0..2 where p is at least upTo's byte (both below 128: no borrow).
  const uint32_t past = ((static_cast<uint32_t>(p) * 0x01010101u | 0x80808080u) - upTo) & 0x00808080u;
  const unsigned shift = (((past >> 7) * 0x01010101u) >> 24) * 8;  // 8 x the bytes passed
  const unsigned before = ((upTo << 8) >> shift) & 0xFFu;
  return static_cast<int>(shift) + skatBytePositions.at[(s >> shift) & 0xFFu][(p - before) & 7u];
}
inline int skatNthBit(TSkatCardSet s, int p) { return skatNthBitOf(s, skatRunningByteSizes(s), p); }

// The set of a list's cards. False when the list is no set of deck cards (a card outside the
// deck, or a card held twice): the caller then keeps to the list, which counts such cards.
// Inline: the player converts the hands for every card it chooses.
inline bool skatCardSetOf(const THand& h, TSkatCardSet& out) {
  TSkatCardSet s = 0;
  const int n = handUsed(h);
  for (int i = 1; i <= n; i++) {
    const TCard c = h.k[i];
    if (static_cast<unsigned>(c.t - 1) > 7u || static_cast<unsigned>(c.f - 1) > 3u) {
      out = s;
      return false;
    }
    const TSkatCardSet bit = TSkatCardSet{1} << ((c.f - 1) * 8 + (c.t - 1));
    if (s & bit) {
      out = s;
      return false;
    }
    s |= bit;
  }
  out = s;
  return true;
}

// The current game's sets, as skatIsTrump and skatCardBeats answer under the bid record's game
// type and the rank order in force.
struct TSkatGameMasks {
  TSkatCardSet trumps;
  TSkatCardSet beatenBy[32];  // by card bit: the cards x with skatCardBeats(x, card)
  TSkatCardSet beats[32];     // by card bit: the cards y with skatCardBeats(card, y)
  uint8_t classOfBit[32];     // by card bit: suitTrumps for a trump, else the card's suit
};

// The last answer of skatGameMasks and the game type it was made for; the rank order's writers
// empty it when they change the order. The player asks for the sets of every card it looks
// at, so that answer is checked inline.
struct TSkatMasksCache {
  const TSkatGameMasks* last = nullptr;
  int32_t type = -1;
};
extern TSkatMasksCache skatMasksCache;
const TSkatGameMasks* skatGameMasksBuilt();

// The sets of the current game, built at their first use and kept; nullptr while another
// game than Skat is played (the shared trump test answers then).
inline const TSkatGameMasks* skatGameMasks() {
  if (cg.gameId != gidSkat) return nullptr;
  if (skatMasksCache.last && skatBid->gameType == skatMasksCache.type) return skatMasksCache.last;
  return skatGameMasksBuilt();
}

// How many cards of `of` beat each card of `mine`, summed (the same count as comparing every
// pair with skatCardBeats).
inline int32_t skatBeatCount(const TSkatGameMasks& m, TSkatCardSet mine, TSkatCardSet of) {
  int32_t n = 0;
  for (TSkatCardSet s = mine; s != 0; s &= s - 1) n += skatSetSize(m.beatenBy[std::countr_zero(s)] & of);
  return n;
}

// skatIsTrump answered from the game's sets m (from skatGameMasks, may be nullptr).
inline bool skatIsTrumpBy(const TSkatGameMasks* m, const TCard& c) {
  return m && skatIsDeckCard(c) ? (m->trumps & skatCardMask(c)) != 0 : skatIsTrump(c);
}

// skatCardBeats answered from the game's sets m (may be nullptr): loops fetch the sets once.
inline bool skatBeatsBy(const TSkatGameMasks* m, const TCard& x, const TCard& y) {
  if (m && skatIsDeckCard(x) && skatIsDeckCard(y)) return (m->beatenBy[skatCardBit(y)] & skatCardMask(x)) != 0;
  return skatCardBeats(x, y);
}

// The plain cards of a suit 1..4, or the trumps (suitTrumps), of the game's sets m.
inline TSkatCardSet skatClassSet(const TSkatGameMasks& m, int suitClass) {
  if (suitClass == suitTrumps) return m.trumps;
  if (suitClass < suitClubs || suitClass > suitDiamonds) return 0;
  return (TSkatCardSet{0xFF} << ((suitClass - 1) * 8)) & ~m.trumps;
}

// The cards of the classes in `classes` (bit 1 << suit for the suits 1..4, 1 << suitTrumps),
// as skatClassSet ORs them, without a loop over the classes: bits 1..4 spread to bytes 0..3.
inline TSkatCardSet skatClassesSet(const TSkatGameMasks& m, unsigned classes) {
  const TSkatCardSet suits = (((classes >> 1 & 0xFu) * 0x00204081u) & 0x01010101u) * 0xFFu;
  return (suits & ~m.trumps) | (m.trumps & -static_cast<TSkatCardSet>(classes >> suitTrumps & 1u));
}

// Every card of a suit 1..4 as printed, trumps of the suit included.
inline TSkatCardSet skatSuitSet(int suit) {
  return suit >= suitClubs && suit <= suitDiamonds ? TSkatCardSet{0xFF} << ((suit - 1) * 8) : 0;
}

// The card none of the set's others beats: within one suit class every two cards compare,
// so it is the card skatStrongestCard finds in the class's list, whatever its order.
// -1 for an empty set.
inline int skatStrongestBit(const TSkatGameMasks& m, TSkatCardSet s) {
  for (TSkatCardSet r = s; r != 0; r &= r - 1) {
    int b = std::countr_zero(r);
    if ((m.beatenBy[b] & s) == 0) return b;
  }
  return -1;
}

// skatStrongestBit(m, s) == b for a set s within one class, without its loop: the card of b is
// in the set and none of the set's cards beats it (in a class only the strongest is so).
inline bool skatStrongestIs(const TSkatGameMasks& m, TSkatCardSet s, int b) {
  return ((s >> b & 1u) != 0) & ((m.beatenBy[b] & s) == 0);
}

// The most card points of a card of the set (0 for none), without a loop over its cards: the
// points rise with the rank 1..8 (7 up to the ace), so the highest rank held has them.
inline int32_t skatTopWorth(TSkatCardSet s) {
  s |= s >> 16;
  s |= s >> 8;
  const int rank = std::bit_width(s & 0xFFu);  // 0 for an empty set
  return rank > 0 ? skatCardPoints[rank] : 0;
}

inline TCard skatCardOfBit(int b) { return makeCard(b % 8 + 1, b / 8 + 1); }

// A list as a set, with each card's record (its slot number too) by bit. ok is false when the
// list is no set of deck cards or no game's sets are in force: the caller keeps to the list.
struct TSkatListSet {
  const TSkatGameMasks* masks = nullptr;
  TSkatCardSet set = 0;
  bool ok = false;
  TCard byBit[32];

  explicit TSkatListSet(const THand& h) : masks(skatGameMasks()) {
    if (!masks) return;
    int n = handUsed(h);
    for (int i = 1; i <= n; i++) {
      const TCard& c = h.k[i];
      if (!skatIsDeckCard(c)) return;
      TSkatCardSet bit = skatCardMask(c);
      if (set & bit) return;
      set |= bit;
      byBit[skatCardBit(c)] = c;
    }
    ok = true;
  }
  // The class's strongest card (noCard() when none) and the class's count.
  TCard strongestOfClass(int suitClass, int32_t& count) const {
    TSkatCardSet s = set & skatClassSet(*masks, suitClass);
    count = skatSetSize(s);
    int b = skatStrongestBit(*masks, s);
    return b < 0 ? noCard() : byBit[b];
  }
};
