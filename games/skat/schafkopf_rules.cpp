// Schafkopf's rules. Everything is a function of the cards and the applied contract, except
// the trump order, which goes into cardValues and the trump list of the area.
//
// [SECTION] deck and names
// [SECTION] bidding ranks
// [SECTION] trump order and card strength
// [SECTION] legal cards
// [SECTION] points and seats
#include "games/skat/schafkopf_rules.h"

#include "core/card_names.h"
#include "core/card_order.h"
#include "core/cg.h"
#include "engine/env_param.h"
#include "games/skat/skat_state.h"
#include "core/program_state.h"
#include "table/stack_order.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

namespace {

TSchafkopfArea& area() { return *schafkopfArea; }

// Falls back to the full table while playerCount is not set. This also keeps the count above 0 for
// the modulo in schafkopfSeatAfter.
int32_t seatsInPlay() { return playerCount >= 1 ? playerCount : schafkopfSeats; }

// Strongest first. The same row orders the trump suit and the plain suits; ranks that are trumps
// themselves are skipped when it is applied.
constexpr int8_t plainOrder[8] = {skfAss, skfZehn, skfKoenig, skfOber, skfUnter, rank9, rank8, rank7};
// In a Bettel the Ten drops from second place to just above the 9.
constexpr int8_t bettelOrder[8] = {skfAss, skfKoenig, skfOber, skfUnter, skfZehn, rank9, rank8, rank7};

// Written as exclusions, so skfNone counts Ober and Unter as trumps too: before any contract the
// cards are ordered as for a Rufspiel.
bool oberTrump(int type) { return type != skfWenz && type != skfFarbwenz && type != skfBettel; }
bool unterTrump(int type) { return type != skfGeier && type != skfFarbgeier && type != skfBettel; }

// 0 means no trump suit, as in a Wenz, Geier, Sie or Bettel.
int trumpSuit(const TContractRecord& c) {
  if (c.type == skfSolo || c.type == skfFarbwenz || c.type == skfFarbgeier) return c.suit;
  if (c.type == skfNone || c.type == skfRufspiel || c.type == skfRamsch) return suitHearts;
  return 0;
}

}  // namespace

// [SECTION] deck and names

void schafkopfBuildDeck() {
  TSpieler& stock = sp[schafkopfStockStack];
  int slot = 0;
  for (int r = rank7; r <= rankAce; r++)
    for (int s = suitClubs; s <= suitDiamonds; s++) stock.slots[++slot].card = makeCard(r, s);
  // The count is set from the constant and not from slot, so ranks times suits must equal
  // schafkopfDeckSize.
  stock.count = schafkopfDeckSize;
  shuffleStack(stock);
  syncHandFromSlots(stock);
}

std::string schafkopfSuitName(int32_t suit) {
  // An unknown card style reads the names of style 1, which keeps the table index in range.
  int style = envParam.cardStyle >= 1 && envParam.cardStyle <= 3 ? envParam.cardStyle : 1;
  return suit >= 0 && suit <= 30 ? suitNameTable[style][suit] : std::string();
}

// The long form drops "Farb" from Wenz and Geier because schafkopfContractName puts the suit in
// front, which already tells them from the plain ones.
std::string schafkopfContractTypeName(int32_t type, bool longForm) {
  switch (type) {
    case skfSie: return "Sie";
    case skfSolo: return longForm ? "Solo" : "Farbsolo";
    case skfWenz: return "Wenz";
    case skfGeier: return "Geier";
    case skfFarbwenz: return longForm ? "Wenz" : "Farbwenz";
    case skfFarbgeier: return longForm ? "Geier" : "Farbgeier";
    case skfBettel: return "Bettel";
    case skfRufspiel: return "Rufspiel";
    case skfRamsch: return "Ramsch";
    default: return "Fehler";
  }
}

// A Farbwenz with Tout becomes the suit name followed by "-Wenz-Tout". Types outside the plain
// list get the suit prefix, so their suit should be set.
std::string schafkopfContractName(const TContractRecord& c) {
  bool plain = c.type == skfSie || c.type == skfWenz || c.type == skfGeier || c.type == skfBettel ||
               c.type == skfRamsch;
  std::string n = plain ? schafkopfContractTypeName(c.type, true)
                        : schafkopfSuitName(c.suit) + "-" + schafkopfContractTypeName(c.type, true);
  if (c.tout) n += "-Tout";
  return n;
}

// [SECTION] bidding ranks

int32_t schafkopfContractRank(const TContractRecord& c) {
  // By type 0..9; the second row with Tout.
  static constexpr int32_t plain[10] = {0, 13, 7, 6, 5, 4, 3, 2, 1, 0};
  // Tout adds 5 to types 2..6: 7 becomes 12 and 3 becomes 8. The lowest of these Touts thus
  // outranks the highest of them without Tout. The other types keep their rank.
  static constexpr int32_t tout[10] = {0, 13, 12, 11, 10, 9, 8, 2, 1, 0};
  // Keeps the index inside the ten entries.
  if (c.type > skfRamsch) return 0;
  return c.tout ? tout[c.type] : plain[c.type];
}

// Relies on skfSolo to skfFarbgeier being consecutive. A Tout flag on a type outside that range is
// ignored.
bool schafkopfIsToutContract(const TContractRecord& c) {
  return c.tout != 0 && c.type >= skfSolo && c.type <= skfFarbgeier;
}

bool schafkopfHasSieHand(const THand& hand) {
  return countRank(hand, skfOber) == 4 && countRank(hand, skfUnter) == 4;
}

// True when no higher bid is left. Rank 13 is only the top if Sie is allowed and some seat really
// holds it; otherwise 12 with Tout allowed, or 7 without. The check brings the hands up to date
// from the slots as it goes.
bool schafkopfIsHighestBid() {
  const TSchafkopfOptions& o = area().options;
  bool sie = false;
  for (int32_t s = 1; o.sie && s <= seatsInPlay(); s++) {
    syncHandFromSlots(sp[s]);
    sie = sie || schafkopfHasSieHand(sp[s].hand);
  }
  int32_t top = sie ? 13 : o.tout ? 12 : 7;
  return schafkopfContractRank(area().highestOffer) >= top;
}

// [SECTION] trump order and card strength

void schafkopfBuildTrumpOrder() {
  // Numbers the cards downwards from the deck size and lists the trumps in the same pass. With 32
  // cards a Rufspiel gives the Ober 32..29, the Unter 28..25, the other six hearts 24..19 and the
  // plain cards 18..1.
  TSchafkopfArea& a = area();
  const TContractRecord& c = a.contract;
  clearHand(a.trumpList);
  // Must be emptied first: the last loop takes a value of 0 as a card not yet placed.
  cardValues = TCardValueTable{};
  int32_t next = schafkopfDeckSize;
  auto trump = [&](int rank, int suit) {
    cardValues[suit][rank] = next--;
    handaddk(a.trumpList, makeCard(rank, suit));
  };
  bool ober = oberTrump(c.type), unter = unterTrump(c.type);
  if (ober)
    for (int s = suitClubs; s <= suitDiamonds; s++) trump(skfOber, s);
  if (unter)
    for (int s = suitClubs; s <= suitDiamonds; s++) trump(skfUnter, s);
  int ts = trumpSuit(c);
  // A suit still unset fails this test, so only the Ober and Unter, where they apply, become
  // trumps.
  if (ts >= suitClubs && ts <= suitDiamonds)
    for (int8_t r : plainOrder)
      if (!(r == skfOber && ober) && !(r == skfUnter && unter)) trump(r, ts);
  // Plain suits are numbered one after the other, so values of different plain suits say nothing
  // about which card wins.
  const int8_t* order = c.type == skfBettel ? bettelOrder : plainOrder;
  for (int s = suitClubs; s <= suitDiamonds; s++)
    for (int i = 0; i < 8; i++)
      if (cardValues[s][order[i]] == 0) cardValues[s][order[i]] = next--;
}

// Answers from the list built last. After a change of contract schafkopfBuildTrumpOrder has to run
// first, or the old trumps still count.
bool schafkopfIsTrump(const TCard& c) { return hasCard(area().trumpList, c); }

// Here a is the later card. Against a trump the values suffice, since each trump is numbered above
// the plain cards. Between two plain cards the suit must match, so a discard never wins.
bool schafkopfBeats(const TCard& a, const TCard& b) {
  int32_t va = prlwert(a), vb = prlwert(b);
  if (schafkopfIsTrump(b)) return va > vb;
  if (schafkopfIsTrump(a)) return true;
  return a.f == b.f && va > vb;
}

namespace {
// Expects at least one card; its callers handle the empty trick.
int bestPosition(const THand& trick) {
  int best = 1;
  for (int i = 2; i <= handUsed(trick); i++)
    if (schafkopfBeats(trick.k[i], trick.k[best])) best = i;
  return best;
}
}  // namespace

int32_t schafkopfTrickWinner(const THand& trick) {
  if (handUsed(trick) == 0) return 0;
  // Only the first card's seat is read; the winner is counted on from it in playing order. If seat
  // 3 led and the third card is best, the result is seat 1.
  return schafkopfSeatAfter(trick.k[1].hi, bestPosition(trick) - 1);
}

TCard schafkopfTrickWinningCard(const THand& trick) {
  return handUsed(trick) == 0 ? noCard() : trick.k[bestPosition(trick)];
}

TCard schafkopfLedCard() { return handUsed(trickCards) == 0 ? noCard() : trickCards.k[1]; }

// [SECTION] legal cards

bool schafkopfIsLegalCard(const TCard& a, const TCard& led) {
  if (isNoCard(led)) return true;
  if (schafkopfIsTrump(led)) return schafkopfIsTrump(a);
  // An Ober or Unter that is trump does not follow its printed suit. That a seat without a
  // matching card may play anything is settled in schafkopfLegalCards.
  return a.f == led.f && !schafkopfIsTrump(a);
}

bool schafkopfIsLegalNow(const TCard& a) { return schafkopfIsLegalCard(a, schafkopfLedCard()); }

namespace {

bool isCalledAce(const TCard& c) {
  const TContractRecord& k = area().contract;
  return k.type == skfRufspiel && c.t == skfAss && c.f == k.suit;
}

// The holder of the called Ace leads its suit only with the Ace unless he holds four plain
// cards of it.
void keepCalledSuitLeadToAce(THand& h) {
  // With Ace, King and 9 of the called suit, King and 9 are removed and the Ace is the one lead
  // left in it. With a fourth plain card nothing is removed.
  int suit = area().contract.suit;
  bool holdsAce = false;
  for (int i = 1; i <= handUsed(h); i++) holdsAce = holdsAce || isCalledAce(h.k[i]);
  if (!holdsAce) return;
  int plain = 0;
  for (int i = 1; i <= handUsed(h); i++) plain += h.k[i].f == suit && !schafkopfIsTrump(h.k[i]);
  if (plain >= 4) return;
  // Runs backwards so that a deletion does not shift the cards still to be looked at.
  for (int i = handUsed(h); i >= 1; i--)
    if (h.k[i].f == suit && !schafkopfIsTrump(h.k[i]) && !isCalledAce(h.k[i])) deleteCardAt(h, i);
}

}  // namespace

// Fills the list for the seat whose turn it is; without a valid seat the list is empty.
void schafkopfLegalCards(THand& out) {
  int32_t seat = cg.gs.akspieler;
  clearHand(out);
  if (seat < 1 || seat > seatsInPlay()) return;
  syncHandFromSlots(sp[seat]);
  THand hand = sp[seat].hand;  // slot numbers from the stack
  // Sorts the copy, so the seat's own hand keeps its order.
  sortHandByValue(hand, 1, 0, false);
  TCard led = schafkopfLedCard();
  if (isNoCard(led)) {
    out = hand;
    if (area().contract.type == skfRufspiel) keepCalledSuitLeadToAce(out);
    return;
  }
  bool calledAce = false;
  for (int i = 1; i <= handUsed(hand); i++)
    if (schafkopfIsLegalCard(hand.k[i], led)) {
      handaddk(out, hand.k[i]);
      calledAce = calledAce || isCalledAce(hand.k[i]);
    }
  // No card follows the lead, so the whole hand may be played.
  if (handUsed(out) == 0) out = hand;
  // The called suit was led and its Ace is held. The list then has only plain cards of that suit,
  // so dropping all but Aces leaves just the called one.
  if (calledAce)
    for (int i = handUsed(out); i >= 1; i--)
      if (out.k[i].t != skfAss) deleteCardAt(out, i);
}

// The list belongs to the last schafkopfLegalCards call that filled it, which askCard makes before
// each card is asked for.
bool schafkopfIsInLegalList(const TCard& c) { return hasCard(area().legalCards, c); }

bool schafkopfIsLegalFollow(const TCard& a, const TCard& led) {
  return cg.gs.phase == 4 && schafkopfIsLegalCard(a, led);
}

bool schafkopfIsLegalCard(const TCard& c) { return cg.gs.phase == 4 && schafkopfIsInLegalList(c); }

// Hearts cannot be called, being trumps in a Rufspiel. An Ober alone is not enough in the suit,
// but a Ten is. The Ace itself also counts as the plain card, though it only helps when ownAce is
// on.
bool schafkopfCanCallSuit(const THand& hand, int32_t suit) {
  if (suit < suitClubs || suit > suitDiamonds || suit == suitHearts) return false;
  bool plainCard = false;
  for (int i = 1; i <= handUsed(hand); i++) {
    const TCard& c = hand.k[i];
    // The Rufspiel's trumps, whatever contract orders the cards now.
    plainCard = plainCard || (c.f == suit && c.t != skfOber && c.t != skfUnter);
  }
  return plainCard && (area().options.ownAce || !hasCard(hand, makeCard(skfAss, suit)));
}

// False, for instance, when ownAce is off and the hand holds all three Aces that could be called.
bool schafkopfRufspielPossible(const THand& hand) {
  for (int32_t s = suitClubs; s <= suitDiamonds; s++)
    if (schafkopfCanCallSuit(hand, s)) return true;
  return false;
}

// [SECTION] points and seats

int32_t schafkopfCardPoints(const TCard& c) {
  // The Augen of the ranks are Skat's card points.
  return c.t >= 1 && c.t <= 15 ? skatCardPoints[c.t] : 0;
}

int32_t schafkopfPointsOfCards(const THand& cards) {
  int32_t sum = 0;
  for (int i = 1; i <= handUsed(cards); i++) sum += schafkopfCardPoints(cards.k[i]);
  return sum;
}

// Counts the stacks' slots and not the hand lists. The step machine ends the tricks when this
// reaches 0.
int32_t schafkopfCardsInHands() {
  int32_t n = 0;
  for (int32_t s = 1; s <= seatsInPlay(); s++) n += stackUsed(sp[s]);
  return n;
}

int32_t schafkopfSeatAfter(int32_t seat, int32_t n) {
  if (seat == -1) seat = cg.gs.akspieler;
  int32_t count = seatsInPlay();
  // The second modulo handles negative steps: one seat before seat 1 at a table of four gives -1,
  // then 3, and so seat 4.
  return ((seat - 1 + n) % count + count) % count + 1;
}

// A seat of -1 passes through and is resolved to the current seat in schafkopfSeatAfter.
int32_t schafkopfSeatBefore(int32_t seat, int32_t n) { return schafkopfSeatAfter(seat, -n); }

void schafkopfStepToNextSeat() { cg.gs.akspieler = schafkopfSeatAfter(-1, 1); }
void schafkopfStepToPreviousSeat() { cg.gs.akspieler = schafkopfSeatBefore(-1, 1); }

bool schafkopfIsBettelOrRamsch() {
  int type = area().contract.type;
  return type == skfBettel || type == skfRamsch;
}
