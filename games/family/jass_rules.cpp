// Jass's rules. Orders: ranks 6..ace worth 10..90 (reversed in Undenufe), plus 100 per suit
// below clubs; a trump card 1000 more, its nine 2040 and its jack 3060. Points: 152 in every
// mode, 5 more for the last trick. Bookings of a trick follow the counting order, and the
// first team reaching the target stops the rest.
//
// [SECTION] modes and card order
// [SECTION] card points and the deck
// [SECTION] seats and teams
// [SECTION] legal cards and the trick
// [SECTION] Stöck and bookings
#include "games/family/jass_rules.h"

#include "core/card_names.h"
#include "core/card_order.h"
#include "core/cg.h"
#include "sound/speech.h"
#include "table/stack_order.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

// Rates, orders and books cards by what the shared Jass area holds: the mode fixes the trump suit
// and the card points, and jassRankOrder turns it into the global value table that the legal-card
// test and the trick winner compare by. That table is state of its own, so jassSetMode or
// jassApplyRankOrder has to run before those comparisons, and again when a Slalom moves on to its
// next trick. Points are booked per seat and summed per team; Stöck and Weis wait as pending
// amounts until the booking functions move them over.
TJassState& jassArea() { return gameArea<TJassState>(cg.gs.jass); }

// [SECTION] modes and card order

namespace {

// Base order value by rank code (1..14); 0 for ranks outside the Jass deck.
constexpr int32_t baseValues[15] = {0, 20, 30, 40, 60, 70, 80, 50, 90, 0, 0, 0, 0, 10, 0};

// The parity of tricksDone turns the order round in the Slaloms: Slalom Undenufe is reversed at 0,
// 2, 4 finished tricks and Slalom Obenabe at 1, 3, 5. The answer is therefore right for the coming
// trick only once tricksDone has been counted up.
bool reversedNow() {
  const TJassState& a = jassArea();
  return a.mode == jassUndenufe || (a.mode == jassSlalomUndenufe && a.tricksDone % 2 == 0) ||
         (a.mode == jassSlalomObenabe && a.tricksDone % 2 == 1);
}

// Looks at the mode alone and ignores tricksDone, so for a Slalom it gives the direction of the
// first trick.
bool lowMode(int32_t mode) { return mode == jassUndenufe || mode == jassSlalomUndenufe; }

}  // namespace

void jassRankOrder(bool reverse, bool secondTable, bool noTrump) {
  TCardValueTable& table = secondTable ? cardValues0 : cardValues;
  const int32_t mode = jassArea().mode;
  for (int suit = 1; suit <= 4; suit++)
    for (int rank = 1; rank <= 14; rank++) {
      int32_t base = baseValues[rank];
      // Ranks outside the deck leave here, before the reversal would turn their 0 into 100, more
      // than any real rank has.
      if (base == 0) {
        table[suit][rank] = 0;
        continue;
      }
      // Mirrors the ranks within 10..90: a six goes from 10 to 90, an ace from 90 to 10, and the
      // ten stays at 50.
      if (reverse) base = 100 - base;
      // The bands of 100 keep the suits apart, as no base exceeds 90: the six of suit 1 gets 310
      // and the ace of suit 2 gets 290.
      int32_t v = base + (4 - suit) * 100;
      if (!reverse && !noTrump && suit == mode) {
        // A trump drops its suit band, so its ace is 80 + 10 + 1000 = 1090: above every plain
        // card, whose most is 390, and still below the trump nine and jack.
        v = base + 1000;
        if (rank == rankJack) v += 2000;
        if (rank == rank9) v += 1000;
      }
      table[suit][rank] = v;
    }
}

// Trumps stay in the order here; a trump mode is never reversed, so the two cases don't meet in
// one table.
void jassApplyRankOrder(bool secondTable) { jassRankOrder(reversedNow(), secondTable, false); }

// The order is written first because the sort depends on it. The user's hand is then read from the
// slots, sorted, renumbered and written back, so that hand and slots agree again.
void jassSetMode(int32_t mode) {
  TJassState& a = jassArea();
  a.mode = mode == jassSlalom ? jassSlalomObenabe : mode;
  jassRankOrder(lowMode(a.mode), false, false);
  TSpieler& user = sp[1];
  syncHandFromSlots(user);
  sortHandByValue(user.hand, 1, 0, false);
  renumberHand(user.hand);
  syncSlotsFromHand(user);
}

// Codes outside the two ranges, such as -1 before the choice, give an empty name, which
// jassFinishRound takes as the sign to leave its text empty.
std::string jassModeName(int32_t mode) {
  if (mode == jassSlalom) mode = jassSlalomObenabe;
  if ((mode >= 1 && mode <= 4) || (mode >= jassObenabe && mode <= jassSlalomUndenufe)) return suitNameTable[1][mode];
  return {};
}

// The range test matters in the modes without trump: a card whose suit code happened to equal such
// a mode would otherwise count as trump.
bool jassIsTrump(const TCard& c) {
  const int32_t mode = jassArea().mode;
  return mode >= 1 && mode <= 4 && c.f == mode;
}

// [SECTION] card points and the deck

namespace {

// Points by rank code: trump suit, other suits, Obenabe, Undenufe.
struct TPointRow {
  int8_t rank;
  int32_t trump, plain, high, low;
};
// Each way of counting adds up to 152: a trump suit has 62 and three plain suits 30 each, while
// Obenabe and Undenufe have 38 in each of four suits. A change to one value breaks that sum unless
// another makes up for it.
constexpr TPointRow pointRows[] = {
    {rank6, 0, 0, 0, 11},      {rank7, 0, 0, 0, 0},         {rank8, 0, 0, 8, 8},
    {rank9, 14, 0, 0, 0},      {rankTen, 10, 10, 10, 10},   {rankJack, 20, 2, 2, 2},
    {rankQueen, 3, 3, 3, 3},   {rankKing, 4, 4, 4, 4},      {rankAce, 11, 11, 11, 0},
};

// The stock's fill order: ranks 7, 8, 9, jack, queen, king, 10, ace, 6, each in suits 1..4.
constexpr int8_t deckRanks[9] = {rank7, rank8, rank9, rankJack, rankQueen, rankKing, rankTen, rankAce, rank6};

}  // namespace

// The points follow the stored mode, not the trick: in Slalom Obenabe an ace counts 11 and a six 0
// even in the tricks whose order is reversed.
int32_t jassCardPoints(const TCard& c) {
  const int32_t mode = jassArea().mode;
  for (const TPointRow& r : pointRows) {
    if (r.rank != c.t) continue;
    if (mode == jassObenabe || mode == jassSlalomObenabe) return r.high;
    if (mode == jassUndenufe || mode == jassSlalomUndenufe) return r.low;
    return jassIsTrump(c) ? r.trump : r.plain;
  }
  return 0;
}

int32_t jassSetPoints(const THand& h) {
  int32_t sum = 0;
  for (int i = 1; i <= handUsed(h); i++) sum += jassCardPoints(h.k[i]);
  return sum;
}

// Counts the cards lying in the slots, where jassSetPoints counts a hand; a stack number out of
// range gives 0.
int32_t jassStackPoints(int32_t stack) {
  if (stack < 1 || stack > stackCount) return 0;
  int32_t sum = 0;
  for (int k = 1; k <= stackUsed(sp[stack]); k++) sum += jassCardPoints(sp[stack].slots[k].card);
  return sum;
}

void jassStackPointsText(int32_t stack, std::string& text) { text = std::to_string(jassStackPoints(stack)); }

void jassBuildDeck() {
  TSpieler& stock = sp[jassStockStack];
  // Emptying the stock first keeps it at 9 x 4 = 36 cards however often the deck is built.
  clearHand(stock.hand);
  for (int8_t rank : deckRanks)
    for (int suit = 1; suit <= 4; suit++) handaddk(stock.hand, makeCard(rank, suit));
  syncSlotsFromHand(stock);
  shuffleStack(stock);
}

// [SECTION] seats and teams

namespace {

int32_t wrapSeat(int32_t s) {
  // Falls back to four seats while no seat count is set; with n at 0 the loops below would never
  // end.
  const int32_t n = cg.seatCount >= 1 ? cg.seatCount : jassSeats;
  while (s < 1) s += n;
  while (s > n) s -= n;
  return s;
}

}  // namespace

int32_t seatBefore(int32_t seat, int32_t n) { return wrapSeat((seat == -1 ? cg.gs.akspieler : seat) - n); }
int32_t seatAfter(int32_t seat, int32_t n) { return wrapSeat((seat == -1 ? cg.gs.akspieler : seat) + n); }
// Play runs downwards through the seats: 1, 4, 3, 2 and back to 1.
void jassPrevSeat() { cg.gs.akspieler = seatBefore(-1, 1); }
void jassNextSeat() { cg.gs.akspieler = seatAfter(-1, 1); }
int32_t jassPartner(int32_t seat) { return wrapSeat(seat + 2); }
int32_t jassTeamOf(int32_t seat) { return seat % 2 == 1 ? 1 : 2; }

// Counts booked points only: pending Stöck and Weis don't show here, and so can't reach the
// target, before they are booked. Either partner's seat gives the same sum.
int32_t jassTeamPoints(int32_t seat) {
  const TJassState& a = jassArea();
  int32_t sum = 0;
  for (int32_t s : {wrapSeat(seat), jassPartner(seat)})
    sum += a.weisPoints[s] + a.trickPoints[s] + a.stoeckPoints[s] + a.lastTrickBonus[s];
  return sum;
}

// Adds the list total of one seat only, since each partner's entry already holds the whole team's
// points; adding both would count them twice.
int32_t jassTeamScore(int32_t seat) { return jassTeamPoints(seat) + cg.gs.listTotals[wrapSeat(seat)]; }

// [SECTION] legal cards and the trick

TCard jassLeadCard() {
  const THand& t = jassArea().trick;
  return handUsed(t) == 0 ? noCard() : t.k[1];
}

namespace {

// Reads the main table, so the result belongs to whichever order was written last.
int32_t valueOf(const TCard& c) { return cardValues[c.f][c.t]; }

// Asked only after a trump lead, when the mode is sure to be a suit.
bool holdsOnlyTrumpJack(const THand& h) {
  const int32_t trump = jassArea().mode;
  return countSuit(h, trump) == 1 && hasCard(h, makeCard(rankJack, trump));
}

}  // namespace

bool jassLegalFollow(const TCard& card, const TCard& lead, const THand& hand) {
  if (handUsed(jassArea().trick) == 0 || isNoCard(lead)) return true;
  bool legal;
  if (!jassIsTrump(lead)) {
    // A trump may be played on a plain lead even by a hand that could follow suit.
    legal = card.f == lead.f || jassIsTrump(card) || countSuit(hand, lead.f) == 0;
    // No under-trumping of a plain trick that a trump already wins.
    const TCard best = jassTrickWinningCard();
    // With the trump nine (2040) winning, the trump ace (1090) is refused. A hand left with
    // nothing but lower trumps is not stuck: legalFrom then offers all of it.
    if (legal && jassIsTrump(card) && jassIsTrump(best) && valueOf(card) < valueOf(best)) legal = false;
  } else {
    const int32_t trumps = countSuit(hand, lead.f);
    // The trump jack is never forced out: a hand with no other trump may play any card.
    legal = trumps == 0 || holdsOnlyTrumpJack(hand) || jassIsTrump(card);
  }
  return legal;
}

bool jassFollowsLead(const TCard& card, const THand& hand) { return jassLegalFollow(card, jassLeadCard(), hand); }

namespace {

void legalFrom(const THand& hand, int32_t position, THand& list) {
  clearHand(list);
  const bool leading = position <= 1 || handUsed(jassArea().trick) == 0;
  if (!leading)
    for (int i = 1; i <= handUsed(hand); i++)
      if (jassFollowsLead(hand.k[i], hand)) handaddk(list, hand.k[i]);
  // An empty list means the seat leads or every card was refused; either way the whole hand
  // becomes playable, so a seat holding cards always has a choice.
  if (handUsed(list) == 0) list = hand;
}

}  // namespace

void jassLegalCards(int32_t seat, int32_t position, THand& list) {
  if (seat == 0) seat = cg.gs.akspieler;
  if (position == 0) position = jassArea().trickPosition;
  clearHand(list);
  if (seat < 1 || seat > jassSeats) return;
  TSpieler& s = sp[seat];
  syncHandFromSlots(s);
  sortHandByValue(s.hand, 1, 0, false);
  // Renumbering comes before the list is built, because the list copies the cards together with
  // their slot numbers.
  renumberHand(s.hand);
  syncSlotsFromHand(s);
  legalFrom(s.hand, position, list);
}

void jassLegalCardsNoSlots(int32_t seat, int32_t position, THand& list) {
  if (seat == 0) seat = cg.gs.akspieler;
  if (position == 0) position = jassArea().trickPosition;
  clearHand(list);
  if (seat < 1 || seat > jassSeats) return;
  // Works on a copy and doesn't read the slots first, so the stored hand must be up to date when
  // this is called.
  THand hand = sp[seat].hand;
  sortHandByValue(hand, 1, 0, false);
  legalFrom(hand, position, list);
}

bool jassIsInLegalList(const TCard& card) { return hasCard(jassArea().legalCards, card); }

TCard jassTrickWinningCard() {
  const THand& t = jassArea().trick;
  if (handUsed(t) == 0) return noCard();
  TCard best = t.k[1];
  const int8_t led = t.k[1].f;
  for (int i = 2; i <= handUsed(t); i++) {
    const TCard& c = t.k[i];
    // Discards are left out by suit, not by value: the six of suit 1 (310) would otherwise beat a
    // led ace of suit 4 (90).
    if ((c.f == led || jassIsTrump(c)) && valueOf(c) > valueOf(best)) best = c;
  }
  return best;
}

// Tries the card in the real trick and takes it out again, so the trick needs room for one more
// card.
bool jassWouldWinTrick(const TCard& card) {
  THand& t = jassArea().trick;
  TCard c = card;
  c.hi = int16_t(cg.gs.akspieler);
  handaddk(t, c);
  const TCard best = jassTrickWinningCard();
  // Without this the trial card would stay in the shared trick and be counted and booked with it.
  t.anz -= 1;
  return cardsEqual(best, card);
}

TCard jassHighestCard(const THand& h) {
  if (handUsed(h) == 0) return noCard();
  TCard best = h.k[1];
  for (int i = 2; i <= handUsed(h); i++)
    if (valueOf(h.k[i]) > valueOf(best)) best = h.k[i];
  return best;
}

// [SECTION] Stöck and bookings

void jassCheckStoeck(int32_t seat, const TCard& card) {
  TJassState& a = jassArea();
  if (!a.stoeckOn || seat < 1 || seat > jassSeats || card.f < 1 || card.f > 4) return;
  if (card.t != rankQueen && card.t != rankKing) return;
  const TCard other = makeCard(card.t == rankQueen ? rankKing : rankQueen, card.f);
  syncHandFromSlots(sp[seat]);
  // With the other card of the pair still in hand this is the first one played, and the state
  // becomes 1. When the second follows, the other is gone and the state is 1, so 20 points become
  // pending. A seat that never had both stays at 0 and gets nothing.
  if (hasCard(sp[seat].hand, other)) {
    a.stoeckState[seat][card.f] = 1;
  } else if (a.stoeckState[seat][card.f] == 1) {
    a.pendingStoeck[seat] = 20;
    a.stoeckState[seat][card.f] = 2;
    say("Stöck", seat, 0, false);
  }
}

void jassAddNote(int32_t team, const std::string& note) {
  TJassState& a = jassArea();
  // A team has room for three notes, one for each kind of booking; further ones are dropped.
  if (team < 1 || team > 2 || a.noteCount[team] >= 3) return;
  a.noteCount[team] += 1;
  a.notes[team][a.noteCount[team]] = note;
}

void jassClearNotes() {
  TJassState& a = jassArea();
  // Resetting the counts is enough, as the old texts are read only up to the count. The bookings
  // don't clear the notes themselves.
  a.noteCount[1] = a.noteCount[2] = 0;
}

void jassBookStoeck() {
  TJassState& a = jassArea();
  // Keeps the team's note single when both partners have Stöck pending.
  bool noted[3] = {false, false, false};
  for (int32_t s = 1; s <= jassSeats; s++) {
    if (a.pendingStoeck[s] == 0) continue;
    a.stoeckPoints[s] += a.pendingStoeck[s];
    // Clearing the amount keeps a later call from booking it again.
    a.pendingStoeck[s] = 0;
    say("+20 Punkte", s, 0, false);
    if (!noted[jassTeamOf(s)]) jassAddNote(jassTeamOf(s), "Stöck");
    noted[jassTeamOf(s)] = true;
  }
}

void jassBookWeis() {
  TJassState& a = jassArea();
  int32_t amount[3] = {0, 0, 0};
  for (int32_t s = 1; s <= jassSeats; s++) {
    amount[jassTeamOf(s)] += a.pendingWeis[s];
    a.weisPoints[s] += a.pendingWeis[s];
    a.pendingWeis[s] = 0;
  }
  for (int32_t team = 1; team <= 2; team++)
    if (amount[team] > 0) jassAddNote(team, "Weis");
}

// Needs trickWinner set and the trick's cards still in place. It doesn't clear the trick, so a
// second call would book the same cards twice.
void jassBookTrick() {
  TJassState& a = jassArea();
  const int32_t winner = a.trickWinner;
  if (winner < 1 || winner > jassSeats) return;
  const int32_t points = jassSetPoints(a.trick);
  a.trickPoints[winner] += points;
  if (points > 0) jassAddNote(jassTeamOf(winner), "Stich");
}

bool jassTargetReached() {
  const int32_t limit = jassArea().pointsLimit;
  return limit > 0 && (jassTeamScore(1) >= limit || jassTeamScore(2) >= limit);
}

bool jassBookInCountingOrder() {
  using TBooking = void (*)();
  static constexpr TBooking orders[3][3] = {
      {jassBookStoeck, jassBookWeis, jassBookTrick},
      {jassBookStoeck, jassBookTrick, jassBookWeis},
      {jassBookTrick, jassBookStoeck, jassBookWeis},
  };
  int32_t order = jassArea().countingOrder;
  // An unknown counting order is played as the first, Stöck, Weis, Stich.
  if (order < 1 || order > 3) order = 1;
  for (TBooking book : orders[order - 1]) {
    book();
    // The target is checked after a whole step, with all seats booked. With a target of 1000 and a
    // team at 990, Stöck first makes 1010, and neither Weis nor the trick is booked any more.
    if (jassTargetReached()) return true;
  }
  return false;
}
