// The computer seat of Schnapsen: the root of the search from the table (hidden cards
// guessed by strength), the slices, and the move taken from a finished tree. A tree is used
// only for the position and the seat it was built for; any other position searches anew.
//
// [SECTION] the root
// [SECTION] the position a tree belongs to
// [SECTION] choosing the move
// [SECTION] the calls
#include "games/family/schnapsen_ai.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/cg.h"
#include "engine/engine_services.h"
#include "engine/frame_rate.h"
#include "games/family/schnapsen_rules.h"
#include "games/family/schnapsen_search.h"
#include "platform/random.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

namespace {

// One tree is shared by the whole program. State 0 means there is no usable tree, 3 that it is
// finished, and 1, 2 and 4 that it needs more slices. Resetting only sets the state and leaves the
// nodes in place.
tBaumBuilder& tree() { return baumBuilder; }
TSchnapsenState& st() { return schnapsenArea(); }
int32_t otherSeat(int32_t s) { return s == 1 ? 2 : 1; }

// A seat outside 1..6 counts as strength 3.
int32_t strengthOf(int32_t seat) { return seat >= 1 && seat <= 6 ? cg.gs.seatProfiles[seat].strength : 3; }

THand25 hand25(int32_t stack) {
  // Cards lie in slots 1..anz, and cards beyond the 25th are left out.
  THand25 h{};
  const TSpieler& s = sp[stack];
  for (int i = 1; i <= stackUsed(s) && h.anz < 25; i++) handaddk(h, s.slots[i].card);
  return h;
}

// [SECTION] the root

// The hidden cards (stock, then the opponent's hand) dealt anew at random: the guessed stock
// and the opponent's guessed hand, the card the user points at kept in its hand.
void guessHiddenCards(TSearchNode& r, int32_t opponent, int32_t liftedSlot, TCard& lifted) {
  // The order matters for the index below: the stock comes first, then the opponent's hand. With
  // 10 stock cards, slot 3 of the hand is at index 10 + 3 - 1 = 12. The lifted card is taken out
  // before the draws so that it cannot be dealt twice.
  std::vector<TCard> hidden;
  const THand25 stock = hand25(schnapsenStock), opp = hand25(opponent);
  for (int i = 1; i <= stock.anz; i++) hidden.push_back(cardAt(stock, i));
  for (int i = 1; i <= opp.anz; i++) hidden.push_back(cardAt(opp, i));
  THand25 guessedStock{}, guessedHand{};
  if (liftedSlot >= 1 && liftedSlot <= opp.anz) {
    lifted = cardAt(opp, liftedSlot);
    hidden.erase(hidden.begin() + stock.anz + liftedSlot - 1);
    handaddk(guessedHand, lifted);
  }
  auto draw = [&] {
    int32_t i = randomBelow(int32_t(hidden.size()));
    TCard c = hidden[size_t(i)];
    hidden.erase(hidden.begin() + i);
    return c;
  };
  // The stock's first card keeps its place and is not guessed. It is still at the front, since the
  // erased card came from behind the stock.
  if (stock.anz > 0) {
    handaddk(guessedStock, hidden.front());
    hidden.erase(hidden.begin());
  }
  while (guessedStock.anz < stock.anz && !hidden.empty()) handaddk(guessedStock, draw());
  while (guessedHand.anz < opp.anz && !hidden.empty()) handaddk(guessedHand, draw());
  // Strength 1 always searches with the guess and strength 2 in about half of the searches.
  // Otherwise the root keeps the cards as they lie on the table. The lifted card is reported in
  // either case.
  int32_t s = strengthOf(tree().searchSeat);
  if (s == 1 || (s == 2 && randomReal() < 0.5)) {
    r.stock = guessedStock;
    r.hands[opponent - 1] = guessedHand;
  }
}

void buildTreeRoot(int32_t depth) {
  tBaumBuilder& t = tree();
  TSchnapsenState& a = st();
  const int32_t me = t.searchSeat, opponent = otherSeat(me);
  t.rules = TSearchRules{a.trumpSuit, a.variant != 0, a.closingAllowed != 0,
                         stackUsed(sp[schnapsenTrumpPile]) >= 1 ? sp[schnapsenTrumpPile].slots[1].card : noCard()};
  t.start(depth);
  TSearchNode& r = t.root();
  r = TSearchNode{};
  r.parent = -1;
  r.bestChild = -1;
  r.parentSide = 3;
  r.side = 1;
  r.mover = r.nextSeat = me;
  r.strict = a.strictRules;
  r.closer = uint8_t(std::clamp<int32_t>(a.closer, 0, 2));
  // Card points are added up anew from the won piles; marriage points are kept apart in bonus,
  // clamped to what a byte holds.
  for (int s = 1; s <= 2; s++) {
    r.hands[s - 1] = hand25(s);
    r.won[s - 1] = hand25(schnapsenWonPile1 + s - 1);
    int32_t pts = 0;
    for (int i = 1; i <= r.won[s - 1].anz; i++) pts += schnapsenCardPoints(cardAt(r.won[s - 1], i));
    r.points[s - 1] = uint8_t(pts);
    r.bonus[s - 1] = uint8_t(std::clamp<int32_t>(a.marriagePoints[s], 0, 255));
  }
  r.stock = hand25(schnapsenStock);
  const TSpieler& trick = sp[schnapsenTrick];
  r.trickCount = uint8_t(std::min(stackUsed(trick), 2));
  r.leadCard = r.trickCount >= 1 ? trick.slots[1].card : noCard();
  r.answerCard = r.trickCount >= 2 ? trick.slots[2].card : noCard();
  // Outside any hand slot, as a hand holds at most 25 cards, and different from 0, which
  // chooseMove reads as closing the stock.
  r.moveIndex = 100;
  r.leads = r.trickCount == 0 ? 1 : 0;
  const bool pending = schnapsenPrecomputePending();
  TCard lifted = noCard();
  // The card is passed on only if it belongs to the opponent; 0 means that no card is kept.
  guessHiddenCards(r, opponent, pending && a.precomputeSeat == opponent ? a.precomputeCard : 0, lifted);
  if (pending) {
    // The user's card is played into the root; the tree answers it.
    r.mover = cg.gs.akspieler;
    if (r.mover != a.precomputeSeat) trace("Fehler bei precalc");
    const THand25& h = r.hands[a.precomputeSeat - 1];
    // The guess puts the lifted card first in the opponent's hand, so its table slot may no longer
    // fit and the card is looked up by rank and suit. The slot number itself serves only when that
    // finds nothing.
    int32_t slot = 0;
    for (int i = 1; i <= h.anz; i++)
      if (cardAt(h, i).t == lifted.t && cardAt(h, i).f == lifted.f) slot = i;
    if (slot == 0 && a.precomputeCard <= h.anz) slot = a.precomputeCard;
    if (slot >= 1) {
      // The move is worked out from a copy, because the root is overwritten with the result.
      // Afterwards the root's depth, parent and move index are set back, so that the search starts
      // from the position after the user's card.
      TSearchNode parent = r;
      parent.nextSeat = a.precomputeSeat;
      parent.side = 0;
      parent.depth = 0;
      r.moveIndex = uint8_t(slot);
      t.applyNodeMove(r, parent);
      r.depth = 0;
      r.moveIndex = 100;
      r.parent = -1;
      r.leads = r.trickCount == 0 ? 1 : 0;
      // Side 1 stands for the searching seat to move and 0 for its opponent. A side above 1 set by
      // the move is left alone, and for 2 no children are generated below.
      if (r.side <= 1) r.side = r.nextSeat == me ? 1 : 0;
      t.maxDepth = 0;
    }
  }
  if (r.nextSeat == me && r.side != 2) t.generateChildren(0, 1);
}

// [SECTION] the position a tree belongs to

// What the searching seat knows of a position: its hand, the won piles, the trick, the
// stock's size and the rules in force, and who moves.
std::string positionKey(const TSearchNode& n, int32_t searchSeat) {
  // The opponent's hand and the stock enter by size only, so a guess made for the root does not
  // change the key.
  std::string k;
  auto cards = [&](const THand25& h, bool sorted) {
    std::vector<int> v;
    // Rank and suit packed into one number: rank 14, suit 4 gives 116, still below the separator
    // '|' (124). Sorting makes the key independent of how a hand is arranged.
    for (int i = 1; i <= h.anz; i++) v.push_back(h.k[i].t * 8 + h.k[i].f);
    if (sorted) std::sort(v.begin(), v.end());
    for (int c : v) k += char(c);
    k += '|';
  };
  k += char(searchSeat);
  k += char(n.nextSeat);
  cards(n.hands[searchSeat - 1], true);
  k += char(n.hands[otherSeat(searchSeat) - 1].anz);
  cards(n.won[0], true);
  cards(n.won[1], true);
  k += char(n.stock.anz);
  k += char(n.trickCount);
  if (n.trickCount == 1) k += char(n.leadCard.t * 8 + n.leadCard.f);
  k += char(n.strict);
  k += char(n.closer);
  k += char(n.bonus[0]);
  k += char(n.bonus[1]);
  return k;
}

std::string treeKey;
// Nodes per slice set from outside; 0 takes the budget from the frame rate.
int32_t fixedBudget = 0;

std::string currentKey() {
  // Only the fields positionKey reads are filled, seen from the seat to act. Both ways of making a
  // key have to treat them alike, or a finished tree would never match.
  TSearchNode n{};
  TSchnapsenState& a = st();
  n.nextSeat = cg.gs.akspieler;
  for (int s = 1; s <= 2; s++) {
    n.hands[s - 1] = hand25(s);
    n.won[s - 1] = hand25(schnapsenWonPile1 + s - 1);
    n.bonus[s - 1] = uint8_t(std::clamp<int32_t>(a.marriagePoints[s], 0, 255));
  }
  n.stock = hand25(schnapsenStock);
  n.trickCount = uint8_t(std::min(stackUsed(sp[schnapsenTrick]), 2));
  if (n.trickCount >= 1) n.leadCard = sp[schnapsenTrick].slots[1].card;
  n.strict = a.strictRules;
  n.closer = uint8_t(std::clamp<int32_t>(a.closer, 0, 2));
  return positionKey(n, cg.gs.akspieler);
}

void startTreeSearch(int32_t depth) {
  tBaumBuilder& t = tree();
  t.allocate();
  // Has to be set before the root is built, which takes both the viewpoint and the strength from
  // it.
  t.searchSeat = schnapsenAISeat();
  const int32_t strength = strengthOf(t.searchSeat);
  t.timeLimitMs = strength == 1 ? 100 : strength == 2 ? 150 : 200;
  t.nodeLimit = searchNodeLimit;
  const bool pending = schnapsenPrecomputePending();
  // A search ahead goes one level deeper: 11 instead of 10, or 9 instead of 8 in the variant.
  buildTreeRoot(depth + (pending ? 1 : 0));
  // Taken from the root, where a card searched ahead is already played. The key therefore matches
  // the table only once the user has really played that card.
  treeKey = positionKey(t.root(), t.searchSeat);
}

// [SECTION] choosing the move

void submit(int kind, int32_t b) { cg.submitAction(kind, 0, b); }

bool optionOffered(int16_t value) {
  const TDecisionBlock& bl = cg.gs.bl;
  if (!bl.showOptions) return false;
  for (int i = 1; i <= bl.optionCount && i <= 8; i++)
    if (bl.optionValues[i] == value) return true;
  return false;
}

void fallbackMove() {
  st().precomputeCard = 0;
  schnapsenResetSearch();
  const TDecisionBlock& bl = cg.gs.bl;
  const int32_t seat = cg.gs.akspieler;
  // About one time in ten the first offered option is taken, otherwise the first card that is
  // legal against the lead.
  if (bl.showOptions && bl.optionCount >= 1 && randomReal() > 0.9) {
    submit(2, bl.optionValues[1]);
    return;
  }
  if (bl.cardsSelectable) {
    syncHandFromSlots(sp[seat]);
    const TSpieler& h = sp[seat];
    for (int i = 1; i <= stackUsed(h); i++) {
      // A card has to be answered only when exactly one lies in the trick; else the seat leads and
      // there is no card to follow.
      TCard led = stackUsed(sp[schnapsenTrick]) == 1 ? sp[schnapsenTrick].slots[1].card : noCard();
      if (schnapsenAnswerIsLegal(h.slots[i].card, led, h.hand, st().strictRules != 0)) {
        submit(0, i);
        return;
      }
    }
  }
  trace("Schnapsen: der Computer findet keinen Zug");
}

void chooseMove() {
  tBaumBuilder& t = tree();
  const int32_t seat = cg.gs.akspieler;
  // The finished tree is used for one choice only. Its nodes stay readable below, as just the
  // state is cleared.
  t.state = 0;
  // The weakest strength ignores its tree in a quarter of its moves.
  if (strengthOf(seat) == 1 && randomReal() < 0.25) {
    fallbackMove();
    return;
  }
  const int32_t best = t.bestRootChild();
  if (best < 0) {
    fallbackMove();
    return;
  }
  const int32_t kind = cg.gs.bl.decisionKind;
  // In these two decisions an offered exchange goes before whatever the tree prefers. Nothing is
  // lost by it, since the next call searches the new position.
  if ((kind == 106 || kind == 108) && optionOffered(schnapsenOptExchange)) {
    submit(2, schnapsenOptExchange);
    return;
  }
  const TSearchNode& c = t.nodes[best];
  if (c.moveIndex == 0) {
    if (optionOffered(schnapsenOptClose))
      submit(2, schnapsenOptClose);
    else
      fallbackMove();
    return;
  }
  syncHandFromSlots(sp[seat]);
  const THand25& mine = t.root().hands[seat - 1];
  // The index refers to the root's hand, while the hand on the table may be arranged differently
  // by now. The card is therefore looked up there and its present slot submitted.
  if (c.moveIndex <= mine.anz && c.moveIndex <= stackUsed(sp[seat])) {
    int slot = indexOfCard(sp[seat].hand, cardAt(mine, c.moveIndex));
    if (slot >= 1) {
      submit(0, slot);
      return;
    }
  }
  // The card was not found, so nothing is submitted; with the tree dropped, the next call searches
  // again.
  st().precomputeCard = 0;
  schnapsenResetSearch();
}

}  // namespace

// [SECTION] the calls

void schnapsenResetSearch() { tree().state = 0; }
void schnapsenReserveSearch() { tree().allocate(); }
bool schnapsenSearchFinished() { return tree().state == 3; }
bool schnapsenPrecomputePending() { return st().precomputeSeat >= 1 && st().precomputeCard >= 1; }
// During a search ahead the user is still the seat to act, so the computer's seat 2 is named
// directly.
int32_t schnapsenAISeat() { return schnapsenPrecomputePending() ? 2 : std::clamp<int32_t>(cg.gs.akspieler, 1, 2); }

void schnapsenAIMove() {
  tBaumBuilder& t = tree();
  // Every call, the root's and the move choice's too, counts against the frame's allowance.
  if (!t.beginCall()) return;
  // A tree of another seat or position is no answer here.
  if (t.state != 0 && !schnapsenPrecomputePending() && (t.searchSeat != schnapsenAISeat() || treeKey != currentKey()))
    t.state = 0;
  // Each call does one piece of work: the root, one slice or the choice. A move therefore takes
  // several calls, and the caller has to keep calling until one is submitted.
  switch (t.state) {
    case 0:
      startTreeSearch(st().variant ? 8 : 10);
      t.endCall(TSearchCall::root);
      break;
    case 1:
    case 2:
    case 4:
      t.treeTimeSlice(fixedBudget > 0 ? fixedBudget : searchNodeBudget(vtlInfo.fps));
      // Ends the search ahead but keeps the tree; from now on it has to pass the key comparison
      // above before it is used.
      if (t.state == 3) st().precomputeSeat = st().precomputeCard = 0;
      t.endCall(TSearchCall::slice);
      break;
    default:
      chooseMove();
      t.endCall(TSearchCall::choice);
      break;
  }
}

// Zero or a negative number returns to the budget taken from the frame rate.
void setSearchSliceBudget(int32_t nodes) { fixedBudget = std::max(0, nodes); }

void schnapsenFrameSearch() {
  // Stops by itself, because the finishing slice clears the pending card. Choosing the move is
  // left to a later call of schnapsenAIMove.
  if (schnapsenPrecomputePending() && !schnapsenSearchFinished()) schnapsenAIMove();
}

void schnapsenPrecomputeAnswer(int32_t slot, int32_t seat) {
  // Seat and card are set before the search begins, since together they make it pending and so
  // decide the searching seat and the root. The first call builds the root if the frame allows it;
  // schnapsenFrameSearch carries on from there.
  st().precomputeSeat = seat;
  st().precomputeCard = slot;
  schnapsenResetSearch();
  schnapsenAIMove();
}
