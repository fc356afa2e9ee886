// The Skat computer player's choice of the two cards to put away after taking up the Skat,
// or to pass on in the Schieben round of a Ramsch game.
//
// [SECTION] on lists
// [SECTION] on sets
// [SECTION] the choice
#include <algorithm>
#include <vector>

#include "core/cg.h"
#include "games/skat/skat_ai.h"
#include "games/skat/skat_ai_cards.h"
#include "games/skat/skat_ai_state.h"
#include "games/skat/skat_card_set.h"
#include "games/skat/skat_rules.h"
#include "games/skat/skat_state.h"

// [SECTION] on lists

namespace {

bool isNull() { return skatBid->gameType == skatTypeNull; }
bool passingOn() { return skatGame->schiebenRound && cg.gs.phase == 9; }

THand plainSuit(const THand& a, int s) {
  THand out{};
  for (int i = 1; i <= handUsed(a); i++)
    if (a.k[i].f == s) handaddk(out, a.k[i]);
  return out;
}

// Short suits to empty: one or two cards, no Ace outside Null, no 7 or 8 in Null.
std::vector<THand> candidateSuits(const THand& a, const TSkatSeatRating& r) {
  std::vector<THand> out;
  if (handUsed(a) < 2 || (isNull() && r.nullRiskCount != 0)) return out;
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    THand b = plainSuit(a, s);
    int n = handUsed(b);
    if (n < 1 || n > 2) continue;
    bool keep = isNull() ? !hasRank(b, rank7) && !hasRank(b, rank8) : !hasRank(b, rankAce);
    if (keep) out.push_back(b);
  }
  return out;
}

// Shorter suits first outside Null; a suit with a Ten after one without.
void sortCandidates(std::vector<THand>& cands) {
  for (size_t pass = 1; pass < cands.size(); pass++) {
    for (size_t i = 0; i + 1 < cands.size(); i++) {
      const THand& x = cands[i];
      const THand& y = cands[i + 1];
      bool longer = !isNull() && handUsed(x) > handUsed(y);
      bool ten = hasRank(x, rankTen) && !hasRank(y, rankTen);
      if (longer || ten) std::swap(cands[i], cands[i + 1]);
    }
  }
}

// The cards the seat may put away: its plain cards; in the Schieben round the Jacks too when
// "Buben schieben erlaubt" is on.
THand pressable(const THand& hand) {
  THand a = hand;
  removeSuit(a, suitTrumps);
  if (passingOn()) {
    a = hand;
    if (!skatArea->options.jacksMayBePushed) removeRank(a, rankJack);
  }
  return a;
}

// When one card of second's suit would be left alone and is worth more (not an Ace), it goes
// instead: the suit is emptied.
TCard emptySuit(const THand& a, const TCard& second) {
  THand rest = plainSuit(a, second.f);
  if (handUsed(rest) != 1) return second;
  const TCard& x = rest.k[1];
  if (skatCardWorth(x) > skatCardWorth(second) && x.t != rankAce) return x;
  return second;
}

void fallbackPair(const THand& hand, THand a, const std::vector<THand>& cands, TCard& first, TCard& second) {
  if (handUsed(a) == 0) a = hand;
  bool singleCandidate = cands.size() == 1 && handUsed(cands[0]) == 1;
  first = singleCandidate ? cands[0].k[1] : skatWeakestCard(a);
  removeFirstCard(a, first);
  if (handUsed(a) == 0) a = hand;
  second = skatWeakestCard(a);
  removeFirstCard(a, second);
  if (!isNoCard(second)) second = emptySuit(a, second);
}

void choosePairOfLists(const THand& hand, const TSkatSeatRating& r, TCard& first, TCard& second) {
  THand a = pressable(hand);
  std::vector<THand> cands = candidateSuits(a, r);
  if (cands.size() >= 2 || (cands.size() == 1 && handUsed(cands[0]) == 2)) {
    sortCandidates(cands);
    THand joined{};
    for (const THand& c : cands) appendHand(joined, c);
    first = joined.k[1];
    second = joined.k[2];
  } else {
    fallbackPair(hand, a, cands, first, second);
  }
}

}  // namespace

// [SECTION] on sets
// The same choice for a hand of deck cards: the candidates are sets, and where a list's order
// decides (the first cards of a suit, the weakest card) the hand's order is read through them.

namespace {

TSkatCardSet rankSet(int rank) { return TSkatCardSet{0x01010101} << (rank - 1); }

// The first card of s in the hand's order; noCard() for none.
TCard firstInHandOrder(const THand& hand, TSkatCardSet s) {
  for (int i = 1; i <= handUsed(hand); i++)
    if (s & skatCardMask(hand.k[i])) return hand.k[i];
  return noCard();
}

// skatWeakestCard of the cards of s as the list of them in the hand's order would be.
TCard weakestOf(const THand& hand, TSkatCardSet s) {
  THand list;  // only the count and the used places are read
  int n = 0;
  for (int i = 1; i <= handUsed(hand); i++)
    if (s & skatCardMask(hand.k[i])) list.k[++n] = hand.k[i];
  list.anz = static_cast<int16_t>(n);
  return skatWeakestCard(list);
}

// The cards the seat may put away, as pressable.
TSkatCardSet pressableSet(const TSkatListSet& h) {
  if (!passingOn()) return h.set & ~h.masks->trumps;
  return skatArea->options.jacksMayBePushed ? h.set : h.set & ~rankSet(rankJack);
}

// The short suits to empty, as candidateSuits picks them, sorted as sortCandidates sorts them.
int candidateSets(TSkatCardSet a, const TSkatSeatRating& r, TSkatCardSet (&cands)[4]) {
  int n = 0;
  if (skatSetSize(a) < 2 || (isNull() && r.nullRiskCount != 0)) return 0;
  const TSkatCardSet kept = isNull() ? rankSet(rank7) | rankSet(rank8) : rankSet(rankAce);
  for (int s = suitClubs; s <= suitDiamonds; s++) {
    TSkatCardSet b = a & skatSuitSet(s);
    int size = skatSetSize(b);
    if (size >= 1 && size <= 2 && (b & kept) == 0) cands[n++] = b;
  }
  const TSkatCardSet tens = rankSet(rankTen);
  for (int pass = 1; pass < n; pass++) {
    for (int i = 0; i + 1 < n; i++) {
      bool longer = !isNull() && skatSetSize(cands[i]) > skatSetSize(cands[i + 1]);
      bool ten = (cands[i] & tens) != 0 && (cands[i + 1] & tens) == 0;
      if (longer || ten) std::swap(cands[i], cands[i + 1]);
    }
  }
  return n;
}

// fallbackPair on the set a of the cards that may go.
void fallbackPairOfSets(const THand& hand, TSkatCardSet handSet, TSkatCardSet a, TSkatCardSet single,
                        TCard& first, TCard& second) {
  if (a == 0) a = handSet;
  first = single ? firstInHandOrder(hand, single) : weakestOf(hand, a);
  if (!isNoCard(first)) a &= ~skatCardMask(first);
  if (a == 0) a = handSet;
  second = weakestOf(hand, a);
  if (isNoCard(second)) return;
  a &= ~skatCardMask(second);
  // emptySuit: the one card left of second's suit goes instead when it is worth more.
  const TSkatCardSet rest = a & skatSuitSet(second.f);
  if (skatSetSize(rest) != 1) return;
  const TCard x = firstInHandOrder(hand, rest);
  if (skatCardWorth(x) > skatCardWorth(second) && x.t != rankAce) second = x;
}

void choosePairOfSets(const THand& hand, const TSkatListSet& h, const TSkatSeatRating& r, TCard& first,
                      TCard& second) {
  const TSkatCardSet a = pressableSet(h);
  TSkatCardSet cands[4];
  const int n = candidateSets(a, r, cands);
  if (n >= 2 || (n == 1 && skatSetSize(cands[0]) == 2)) {
    first = firstInHandOrder(hand, cands[0]);
    // The joined candidates' second card: the suit's other card, or the next suit's first.
    second = firstInHandOrder(hand, skatSetSize(cands[0]) == 2 ? cands[0] & ~skatCardMask(first) : cands[1]);
  } else {
    fallbackPairOfSets(hand, h.set, a, n == 1 ? cands[0] : 0, first, second);
  }
}

}  // namespace

// [SECTION] the choice

namespace {

void chooseDiscard(const TSpieler& stack, bool setsMayAnswer, THand& pair) {
  const THand& hand = stack.hand;
  TSkatSeatRating r = skatSeatRating(stack);
  TCard first = noCard(), second = noCard();
  // The seat presses twice, so the choice is made for every card pressed: on sets when it can.
  const TSkatListSet h(hand);
  if (setsMayAnswer && h.ok) choosePairOfSets(hand, h, r, first, second);
  else choosePairOfLists(hand, r, first, second);
  if (r.bestGame == skatTypeNull) {
    if (r.nullRiskCount >= 1 && !cardsEqual(r.nullRiskCard1, first) && !cardsEqual(r.nullRiskCard1, second))
      first = r.nullRiskCard1;
    if (r.nullRiskCount >= 2 && !cardsEqual(r.nullRiskCard2, first)) second = r.nullRiskCard2;
  }
  clearHandFull(pair);
  handaddk(pair, first);
  handaddk(pair, second);
}

}  // namespace

void skatAIChooseDiscard(TSpieler& stack, uint8_t, THand& pair) { chooseDiscard(stack, true, pair); }

void skatAIChooseDiscardOnLists(const TSpieler& stack, THand& pair) { chooseDiscard(stack, false, pair); }
