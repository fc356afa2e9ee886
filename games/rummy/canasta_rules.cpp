// Canasta's rule book: wild cards and threes, melds and canastas, points, the first-meld
// minimum, the discard pile, the deal and the sides.
#include "games/rummy/canasta_rules.h"

#include "core/card_order.h"
#include "core/cg.h"
#include "games/rummy/canasta_state.h"
#include "games/rummy/meld_sides.h"
#include "games/rummy/meld_table.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

// Answers the rule questions of the game from the options, the meld table and the stacks. Small
// predicates on a list of cards decide what a valid meld is; points, canastas, refusals and the
// pile rules build on them. Hands are rebuilt from the stack slots whenever they are asked for,
// and flags such as a first meld or a canasta are kept per side, not per seat. Most functions only
// compute, but the canasta and pile questions also write their findings into the game's area, and
// the pile question relies on meld points and a minimum stored there beforehand.
TCanastaArea& canastaArea() { return gameArea<TCanastaArea>(cg.gs.can); }

namespace {

const TCanastaOptions& opts() { return canastaArea().options; }

constexpr int32_t stockStack = 11, pileStack = 13;

bool validSeat(int32_t seat) { return seat >= 1 && seat <= 6; }

int32_t countWild(const THand& h) {
  int32_t w = 0;
  for (int32_t i = 1; i <= handUsed(h); i++) w += canastaIsWildCard(h.k[i]) ? 1 : 0;
  return w;
}

// True for an empty hand too, so callers check the size themselves.
bool allThrees(const THand& h) {
  for (int32_t i = 1; i <= handUsed(h); i++)
    if (h.k[i].t != rank3) return false;
  return true;
}

// With wild canastas a list that is half wild or more must be wild alone.
bool wildShareAllowed(const THand& h) {
  int32_t n = handUsed(h), w = countWild(h);
  // Four naturals with three wild cards pass, as 6 < 7; three with three fail, as 6 is not below
  // 6.
  return !opts().wildCanastas || 2 * w < n || w == n;
}

// Two naturals are required, so a rank is always found below. Two naturals with three wild cards
// are valid, except under the wild canasta option, where the share rule refuses them (6 is not
// below 5). Threes are left to their own tests.
bool ordinaryMeld(const THand& h) {
  int32_t n = handUsed(h), w = countWild(h);
  if (n < 3 || w > 3 || n - w < 2) return false;
  int32_t rank = canastaMeldNaturalRank(h);
  return rank != rank3 && canastaIsSingleRankMeld(h);
}

// A single red three is already a meld. The size test comes first so that an empty list never
// reaches k[1].
bool redThreeMeld(const THand& h) {
  int32_t n = handUsed(h);
  return n >= 1 && countWild(h) == 0 && canastaIsRedThree(h.k[1]) && canastaIsRedThree(h.k[n]) &&
         allThrees(h);
}

// Tests only the cards; that black threes must empty the hand is checked in canastaMeldRefusalKey.
bool blackThreeMeld(const THand& h) {
  int32_t n = handUsed(h);
  return n >= 3 && countWild(h) == 0 && canastaIsBlackThree(h.k[1]) &&
         canastaIsBlackThree(h.k[2]) && canastaIsBlackThree(h.k[n]) && allThrees(h);
}

bool wildMeld(const THand& h) {
  int32_t n = handUsed(h);
  return opts().wildCanastas && n >= 3 && countWild(h) == n;
}

// Takes any stack number, the discard pile's included, and does not check it. The result refers to
// the stack's own hand, which the next call for the same stack rebuilds.
THand& seatHand(int32_t seat) {
  syncHandFromSlots(sp[seat]);
  return sp[seat].hand;
}

}  // namespace

// [SECTION] cards

bool canastaIsWildCard(const TCard& card) { return card.t == rank2 || card.t == rankJoker; }
bool canastaIsRedThree(const TCard& card) { return card.t == rank3 && (card.f == 3 || card.f == 4); }
bool canastaIsBlackThree(const TCard& card) { return card.t == rank3 && (card.f == 1 || card.f == 2); }
bool canastaIsWildOrBlackThree(const TCard& card) {
  return canastaIsWildCard(card) || canastaIsBlackThree(card);
}

namespace {
int32_t pointsOf(const TCard& c) {
  switch (c.t) {
    case rankJoker: return opts().jokerValue;
    case rank2:
    case rankAce: return 20;
    case rank8:
    case rank9:
    case rankJack:
    case rankQueen:
    case rankKing:
    case rankTen: return 10;
    case rank7:
    case rank3:
    case rank4:
    case rank5:
    case rank6: return 5;
    default: return 0;
  }
}
}  // namespace

// The first card decides for the whole list: led by a red three it counts 0, since red threes
// score through their bonus. Use canastaHandCardPoints for mixed hands: a black three followed by
// a red one gives 10 here, but 5 there.
int32_t canastaHandPoints(const THand& h) {
  if (handUsed(h) == 0 || canastaIsRedThree(h.k[1])) return 0;
  int32_t sum = 0;
  for (int32_t i = 1; i <= handUsed(h); i++) sum += pointsOf(h.k[i]);
  return sum;
}

// Goes through a one-card hand so that the red three rule applies: a red three gives 0, a black
// one 5.
int32_t canastaCardPoints(const TCard& card) {
  THand one{};
  handaddk(one, card);
  return canastaHandPoints(one);
}

int32_t canastaHandCardPoints(const THand& h) {
  int32_t sum = 0;
  for (int32_t i = 1; i <= handUsed(h); i++) sum += canastaCardPoints(h.k[i]);
  return sum;
}

// [SECTION] melds

int32_t canastaMeldPoints(const THand& meld, int32_t part) {
  int32_t n = handUsed(meld);
  if (n == 0) return 0;
  int32_t sum = 0;
  bool red = canastaIsRedThree(meld.k[1]);
  if ((part == 0 || part == 1) && !red) sum += canastaHandPoints(meld);
  if ((part == 0 || part == 2) && red) {
    // From four red threes on, one fixed sum replaces the bonus per card.
    if (n >= 4) {
      sum += opts().fourRedThreesBonus;
    } else {
      for (int32_t i = 1; i <= n; i++) sum += canastaIsRedThree(meld.k[i]) ? opts().redThreeBonus : 0;
    }
  }
  if ((part == 0 || part == 3) && canastaIsCanasta(meld)) {
    int32_t w = countWild(meld);
    sum += w == n ? opts().wildCanastaBonus : w > 0 ? opts().mixedCanastaBonus : opts().naturalCanastaBonus;
  }
  return sum;
}

// Sets no minimum size and accepts wild cards alone, so it does not prove a list valid. It also
// fails when the share of wild cards is too high, not just on a second rank.
bool canastaIsSingleRankMeld(const THand& h) {
  int32_t rank = canastaMeldNaturalRank(h);
  for (int32_t i = 1; i <= handUsed(h); i++)
    if (!canastaIsWildCard(h.k[i]) && h.k[i].t != rank) return false;
  return wildShareAllowed(h);
}

bool canastaIsValidMeld(const THand& h) {
  return ordinaryMeld(h) || redThreeMeld(h) || blackThreeMeld(h) || wildMeld(h);
}

bool canastaIsCanasta(const THand& h) { return handUsed(h) >= 7 && canastaIsValidMeld(h); }

bool canastaMeldIsCanasta(int32_t n) {
  THand m{};
  k12.getMeld(n, m);
  return canastaIsCanasta(m);
}

// Gives 0 for an empty list or one of wild cards only.
int32_t canastaMeldNaturalRank(const THand& h) {
  for (int32_t i = 1; i <= handUsed(h); i++)
    if (!canastaIsWildCard(h.k[i])) return h.k[i].t;
  return 0;
}

// A meld of wild cards alone goes under the Joker's rank, so a side's wild meld can be found by
// rank like the others. An invalid list gives 0.
int32_t canastaMeldRank(const THand& h) {
  if (!canastaIsValidMeld(h)) return 0;
  if (opts().wildCanastas && countWild(h) == handUsed(h)) return rankJoker;
  return canastaMeldNaturalRank(h);
}

// [SECTION] sides and first melds

bool canastaPartnershipMode() { return opts().teams != 0; }

// The index for the flags kept per side. It stays within 1 to 6 even for an invalid seat, which
// gives 1. With teams and four seats, seat 3 belongs to side 1; without teams each seat is its own
// side.
int32_t canastaSide(int32_t seat) {
  if (!validSeat(seat)) return 1;
  int32_t t = canastaArea().team[seat];
  return canastaPartnershipMode() && validSeat(t) ? t : seat;
}

// Returns the meld's number on the meld table, taken from the hi word of the list entry, or 0 for
// none. If several melds match, the last one listed wins.
int32_t canastaFindTeamRankMeld(int32_t seat, int32_t rank) {
  THand list{}, meld{};
  k12.meldsOfTeam(seat, list);
  int32_t found = 0;
  for (int32_t i = 1; i <= handUsed(list); i++) {
    k12.getMeld(list.k[i].hi, meld);
    if (canastaMeldRank(meld) == rank) found = list.k[i].hi;
  }
  return found;
}

bool canastaTeamHasRankMeldB(int32_t seat, int32_t rank) { return canastaFindTeamRankMeld(seat, rank) != 0; }

// Threes never count as already lying, so red and black threes, which share a rank, do not block
// each other.
bool canastaTeamHasRankMeld(int32_t seat, int32_t rank) {
  return rank != rank3 && canastaTeamHasRankMeldB(seat, rank);
}

// Works the flag out anew from the melds on the table, so it cannot outlive a meld that has gone.
// The network digest includes this flag.
bool canastaUpdateTeamCanastaFlag(int32_t seat) {
  uint8_t& flag = canastaArea().teamCanasta[canastaSide(seat)];
  flag = 0;
  THand list{}, meld{};
  k12.meldsOfTeam(seat, list);
  for (int32_t i = 1; i <= handUsed(list); i++) {
    k12.getMeld(list.k[i].hi, meld);
    if (canastaIsCanasta(meld)) flag = 1;
  }
  return flag != 0;
}

// Not a pure question: each call also rewrites the side's stored flag.
bool canastaTeamHasCanasta(int32_t seat) { return canastaUpdateTeamCanastaFlag(seat); }

bool canastaNeedsFirstMeld(int32_t seat) { return canastaArea().firstMeldMade[canastaSide(seat)] == 0; }

bool canastaCurrentNeedsFirstMeld() { return canastaNeedsFirstMeld(cg.gs.akspieler); }

// Each limit belongs to the higher step: a total of 0 needs 50, 1500 needs 90 and 3000 needs 120.
int32_t canastaMinimumForTotal(int32_t listTotal) {
  if (listTotal < 0) return 15;
  if (listTotal < 1500) return 50;
  if (listTotal < 3000) return 90;
  return 120;
}

// Either partner of the seat that went out gets the full amount. The concealed bonus replaces the
// ordinary one and is not added to it.
int32_t canastaGoingOutBonus(int32_t seat) {
  const TCanastaArea& can = canastaArea();
  int32_t out = can.wentOutSeat;
  if (out == 0 || !validSeat(seat) || !validSeat(out)) return 0;
  if (seat != out && !(canastaPartnershipMode() && can.team[seat] == can.team[out])) return 0;
  return can.wentOutConcealed ? opts().concealedBonus : opts().goingOutBonus;
}

// [SECTION] laying down

int32_t canastaHandCount(int32_t seat) {
  return validSeat(seat) ? handUsed(seatHand(seat)) : 0;
}

// Two cards left are enough in any case, one to discard and one to keep. With one or none left the
// side needs a canasta, which this very move may complete. Using more cards than the hand holds is
// refused.
bool canastaKeepsCardsAfter(int32_t seat, int32_t used, bool moveMakesCanasta) {
  int32_t r = canastaHandCount(seat) - used;
  if (r >= 2) return true;
  return r >= 0 && (moveMakesCanasta || canastaTeamHasCanasta(seat));
}

namespace {

bool anyThree(const THand& h) {
  for (int32_t i = 1; i <= handUsed(h); i++)
    if (h.k[i].t == rank3) return true;
  return false;
}

bool mixedThrees(const THand& h) {
  bool red = false, black = false;
  for (int32_t i = 1; i <= handUsed(h); i++) {
    red = red || canastaIsRedThree(h.k[i]);
    black = black || canastaIsBlackThree(h.k[i]);
  }
  return red && black;
}

// Which rule an invalid list breaks, in the order a player would look for it.
const char* invalidMeldKey(const THand& h) {
  const int32_t n = handUsed(h), w = countWild(h);
  if (n == 0) return "f_canasta_meld_keinekarte";
  // Two black threes pass both tests here and are then refused below for having fewer than three
  // cards.
  if (anyThree(h)) {
    if (w > 0 || !allThrees(h)) return "f_canasta_meld_dreier";
    if (mixedThrees(h)) return "f_canasta_meld_dreierfarben";
  }
  if (n < 3) return "f_canasta_meld_dreikarten";
  // The single-rank test also fails on too many wild cards; the second condition leaves that case
  // to its own message further down.
  if (!canastaIsSingleRankMeld(h) && wildShareAllowed(h)) return "f_canasta_meld_rang";
  if (n - w < 2) return "f_canasta_meld_natuerlich";
  if (w > 3) return "f_canasta_meld_wild";
  if (!wildShareAllowed(h)) return "f_canasta_meld_mehrnatuerlich";
  return "f_canasta_meld_ungueltig";
}

}  // namespace

// Returns nullptr when the meld is allowed. Validity is tested before the rest, which reads the
// first card and so needs a list that is not empty.
const char* canastaMeldRefusalKey(const THand& list) {
  const int32_t seat = cg.gs.akspieler;
  const int32_t n = handUsed(list);
  if (!validSeat(seat)) return "f_canasta_meld_ungueltig";
  if (!canastaIsValidMeld(list)) return invalidMeldKey(list);
  const int32_t h = canastaHandCount(seat);
  // Black threes may be melded only when they are the last cards of the hand.
  if (canastaIsBlackThree(list.k[1]) && h - n > 0) return "f_canasta_meld_schwarzedreier";
  // Going out needs a canasta; red threes are replaced at once and never empty the hand.
  if (!canastaIsRedThree(list.k[1]) && !canastaKeepsCardsAfter(seat, n, canastaIsCanasta(list)))
    return "f_canasta_meld_zweibehalten";
  // A second meld of a rank is refused; further cards of it are laid off on the existing one.
  if (canastaTeamHasRankMeld(seat, canastaMeldRank(list))) return "f_canasta_meld_rangliegt";
  const bool own = samePartnership(1, seat);
  if (own ? k12.ownMeldCount >= ownMeldCapacity : k12.otherMeldCount >= otherMeldCapacity)
    return "f_canasta_meld_keinplatz";
  return nullptr;
}

bool canastaCanMeld(const THand& list) { return canastaMeldRefusalKey(list) == nullptr; }

// The formed meld is examined because a card that completes a canasta, say the seventh, lets the
// seat go down to one card or none.
bool canastaCanLayOffOn(const THand& cards, int32_t n) {
  if (!k12.canLayOff(cards, n)) return false;
  THand formed{};
  k12.calegenanhand(cards, n, 0, formed);
  return canastaKeepsCardsAfter(cg.gs.akspieler, handUsed(cards), canastaIsCanasta(formed));
}

// [SECTION] the discard pile

TCard canastaDiscardTop() {
  const THand& pile = seatHand(pileStack);
  return handUsed(pile) > 0 ? pile.k[handUsed(pile)] : noCard();
}

bool canastaHoldsRankPair(int32_t seat, int32_t rank) {
  return validSeat(seat) && countRank(seatHand(seat), rank) >= 2;
}

// The rest of the pile joins the hand and counts as kept. With three cards in hand and two used, a
// rest of one gives 2 and passes, while no rest gives 1 and needs a canasta. The new three-card
// meld can never supply that canasta itself.
bool canastaKeepsEnoughCards(int32_t n, int32_t seat, int32_t restOfPile) {
  int32_t r = canastaHandCount(seat) - n + (restOfPile > 0 ? restOfPile : 0);
  if (r >= 2) return true;
  return r >= 0 && canastaTeamHasCanasta(seat);
}

// Tries three ways in turn: a natural pair from the hand, one natural with a wild card, and laying
// the pile card off on a meld of the side. Whether the pile is frozen is for the caller to
// consider.
bool canastaMayTakePileWith(int32_t seat, const TCard& pileCard, int32_t restOfPile) {
  if (pileCard.t == 0 || stackUsed(sp[pileStack]) == 0 || !validSeat(seat)) return false;
  const THand hand = seatHand(seat);
  int32_t same = countRank(hand, pileCard.t);
  if (same >= 2 && canastaKeepsEnoughCards(2, seat, restOfPile)) return true;
  if (same == 1 && countWild(hand) >= 1 && canastaKeepsEnoughCards(2, seat, restOfPile)) return true;
  THand list{}, one{}, formed{};
  handaddk(one, pileCard);
  k12.meldsOfTeam(seat, list);
  // Cards left after taking the rest of the pile and discarding one; the top card itself goes to
  // the meld. At 0 the seat would go out, so a canasta must exist or be formed by this card.
  int32_t left = handUsed(hand) + restOfPile - 1;
  for (int32_t i = 1; i <= handUsed(list); i++) {
    k12.calegenanhand(one, list.k[i].hi, 0, formed);
    if (handUsed(formed) == 0) continue;
    if (left > 0 || (left == 0 && (canastaTeamHasCanasta(seat) || canastaIsCanasta(formed)))) return true;
  }
  return false;
}

// Refreshes the frozen flag and clears the take state before any refusal, so a failed call leaves
// no old permission behind. The kind and the top card are stored only on success. bestPoints,
// bestPointsWithPile and meldMinimum must be up to date beforehand.
bool canastaCanTakePile() {
  TCanastaArea& can = canastaArea();
  int32_t seat = cg.gs.akspieler;
  const THand pile = seatHand(pileStack);
  // A wild card anywhere in the pile freezes it, not just one on top.
  can.pileFrozen = countWild(pile) > 0 || opts().pileAlwaysFrozen ? 1 : 0;
  can.pileTakeKind = 0;
  can.pileTaken = 0;
  TCard top = canastaDiscardTop();
  int32_t rest = handUsed(pile) - 1;
  if (handUsed(pile) == 0 || canastaIsWildOrBlackThree(top)) return false;
  if (handUsed(pile) == 1 && canastaHandCount(seat) == 1) return false;
  bool ok;
  int32_t kind;
  // Frozen is tested first, so a frozen pile is kind 1 even when the side still needs its first
  // meld.
  if (can.pileFrozen) {
    if (can.bestPointsWithPile < can.meldMinimum) return false;
    // The forced three-card meld must leave the seat a card to discard and one to keep.
    ok = can.bestPointsWithPile > 0 ? canastaKeepsEnoughCards(2, seat, rest)
                                    : canastaMayTakePileWith(seat, top, rest);
    kind = 1;
  } else if (canastaNeedsFirstMeld(seat)) {
    if (can.bestPoints < can.meldMinimum) return false;
    ok = canastaMayTakePileWith(seat, top, rest);
    kind = 2;
  } else {
    ok = canastaMayTakePileWith(seat, top, rest);
    kind = 3;
  }
  if (!ok) return false;
  can.pileTakeKind = kind;
  can.pileTopCard = top;
  return true;
}

// [SECTION] the deal

int32_t canastaCardsToDeal() {
  if (opts().cardsDealt != 0) return opts().cardsDealt;
  int32_t n = 13;
  if (opts().packs == 2) n = 11;
  if (playerCount == 3) n = 13;
  if (playerCount == 2) n = 15;
  if (cg.gs.tutorialMode) n = 13;
  return n;
}

void canastaInitSortKeys() {
  // 2 < 3 < ... < king < ace < Joker; suits 1 to 4 within a rank.
  static const int32_t key[15] = {0, 14, 15, 16, 18, 19, 20, 17, 21, 9, 10, 11, 12, 13, 22};
  // The step of 5 exceeds the highest suit number, so ranks never overlap: the highest card of key
  // 14 has 74, the lowest of key 15 has 76.
  for (int32_t suit = 1; suit <= 4; suit++)
    for (int32_t rank = 1; rank <= 14; rank++) cardValues[suit][rank] = key[rank] * 5 + suit;
}

// Sets only the bonuses and the Joker's value. Network tables use these in place of the dialog's
// value fields.
void setPublishedCanastaValues(TCanastaOptions& o) {
  o.goingOutBonus = 100;
  o.concealedBonus = 200;
  o.mixedCanastaBonus = 300;
  o.naturalCanastaBonus = 500;
  o.wildCanastaBonus = 1000;
  o.redThreeBonus = 100;
  o.fourRedThreesBonus = 800;
  o.jokerValue = 50;
}
