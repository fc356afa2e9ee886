// The card a Skat computer seat leads: the trump-game lead by rules of priority 10, 20 and
// 30, and the Null and Ramsch lead.
//
// [SECTION] trump-game lead
// [SECTION] Null and Ramsch lead
#include <bit>

#include "games/skat/skat_ai_cards.h"
#include "games/skat/skat_ai_play.h"
#include "games/skat/skat_ai_state.h"
#include "games/skat/skat_card_set.h"
#include "games/skat/skat_rules.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"

// [SECTION] trump-game lead

namespace {

bool holdsTrump(const THand& h) { return skatCountOfClass(h, suitTrumps) > 0; }

// a takes the trick from the strongest card of an opponent's list; an empty list is beaten.
bool takesFrom(const TCard& a, const TCard& x) { return isNoCard(x) || skatCardBeatsInTrick(a, x); }

TCard checked(const TCard& c, const char* label) {
  if (!isNoCard(c)) skatCheckCardCode(c, label);
  return c;
}

struct LeadPick {
  TCard choice = noCard();
  int prio = 0;
};

// The current game's cards by strength: each suit class on a run of places with its strongest
// card on the highest, so a hand's strongest card of a class is one bit search and its count
// one count. Made once for each game's sets (a sets record never changes).
struct PowerOrder {
  const TSkatGameMasks* masks = nullptr;
  bool ok = false;               // the class's cards are in one order (each two compare)
  uint8_t place[32] = {};        // by card bit
  uint8_t bitAt[32] = {};        // by place
  TSkatCardSet classPlaces[7] = {};  // by suit class 1..4 and suitTrumps
};

void buildPowerOrder(PowerOrder& o, const TSkatGameMasks& m) {
  TSkatCardSet placed = 0;
  int start = 0;
  for (int cls : {1, 2, 3, 4, int(suitTrumps)}) {
    const TSkatCardSet s = skatClassSet(m, cls);
    const int size = skatSetSize(s);
    for (TSkatCardSet r = s; r != 0; r &= r - 1) {
      const int b = std::countr_zero(r);
      const int p = start + skatSetSize(m.beats[b] & s);
      o.place[b] = static_cast<uint8_t>(p);
      o.bitAt[p] = static_cast<uint8_t>(b);
      placed |= TSkatCardSet{1} << p;
    }
    o.classPlaces[cls] = size == 0 ? 0 : ((TSkatCardSet{2} << (size - 1)) - 1) << start;
    start += size;
  }
  o.ok = start == 32 && placed == ~TSkatCardSet{0};
}

// The last order asked for is tested first: a game asks for one order at every lead.
const PowerOrder& powerOrder(const TSkatGameMasks* m) {
  static PowerOrder kept[8];
  static int next = 0;
  static const PowerOrder* last = &kept[0];
  if (last->masks == m) return *last;
  for (const PowerOrder& o : kept)
    if (o.masks == m) return *(last = &o);
  PowerOrder& o = kept[next];
  next = (next + 1) % 8;
  o = PowerOrder{};
  o.masks = m;
  buildPowerOrder(o, *m);
  return *(last = &o);
}

// A list's cards as places in the power order, with their count by suit class, in one pass
// over the list; false as skatCardSetOf (a card outside the deck, or a card held twice).
// byBit, when given, gets the cards' records and cards their set.
struct LeadSet {
  TSkatCardSet places = 0;
  TSkatCardSet cards = 0;    // by card bit, made with byBit only
  uint8_t count[7] = {};     // by suit class 1..4 and suitTrumps

  // With byBit (withCards) the cards' records and set are kept too; a loop of its own for
  // each way keeps the test of byBit out of the loop.
  template <bool withCards>
  bool make(const THand& h, const PowerOrder& o, const TSkatGameMasks& m, TCard* byBit) {
    unsigned codes = 0;
    const int n = handUsed(h);
    if (n > 32) return false;
    // The sets grow in locals: the counts' bytes may alias any member. The places are a
    // second name for each card, so they count the cards held twice as well.
    TSkatCardSet p = 0, c = 0;
    for (int i = 1; i <= n; i++) {
      const unsigned code = skatAICardCode(h.k[i]);
      const unsigned b = skatAICodeBit(code);
      codes |= code;
      p |= TSkatCardSet{1} << o.place[b];
      count[m.classOfBit[b]]++;
      if constexpr (withCards) {
        c |= TSkatCardSet{1} << b;
        byBit[b] = h.k[i];
      }
    }
    places = p;
    cards = c;
    return (codes & skatAICodeOutside) == 0 && skatSetSize(p) == n;
  }
};

// The hands as lists, or as sets when all three are sets of deck cards (then the class sizes
// and strongest cards come from the sets, with the same answers).
struct LeadHands {
  const THand& f;
  const THand& x1;
  const THand& x2;
  const TSkatGameMasks* masks = skatGameMasks();
  const PowerOrder* order = nullptr;
  bool sets = false;
  LeadSet of[3];  // f, x1, x2
  TCard byBit[32];  // f's card records

  LeadHands(const THand& f_, const THand& x1_, const THand& x2_, bool setsMayAnswer) : f(f_), x1(x1_), x2(x2_) {
    // Ramsch covers a card by another order of the Jacks than its sets (skatCardBeats2).
    if (!setsMayAnswer || !masks || skatBid->gameType == skatTypeRamsch) return;
    order = &powerOrder(masks);
    sets = order->ok && of[0].make<true>(f, *order, *masks, byBit) && of[1].make<false>(x1, *order, *masks, nullptr) &&
           of[2].make<false>(x2, *order, *masks, nullptr);
  }

  bool holdsTrump(int which) const {
    if (sets) return of[which].count[suitTrumps] > 0;
    return ::holdsTrump(which == 0 ? f : which == 1 ? x1 : x2);
  }
  bool holdsSuit(int suit) const { return sets ? (of[0].cards & skatSuitSet(suit)) != 0 : countSuit(f, suit) > 0; }
  // The list's strongest card of class t and the class's count.
  TCard strongest(int which, int t, int32_t& n) const {
    return skatStrongestOfClass(which == 0 ? f : which == 1 ? x1 : x2, t, n);
  }
  // On sets: the place of the hand's strongest card of class t, -1 when it holds none. The
  // set is counted one place up with a bit below it, so the count never meets an empty set
  // and needs no test for it.
  int topPlace(int which, int t) const {
    const uint64_t s = uint64_t{of[which].places & order->classPlaces[t]} << 1 | 1u;
    return 62 - __builtin_clzll(s);
  }
};

// a stays above the opponent's strongest card, or the opponent is out of the suit and of trumps.
bool coveredAgainst(const TCard& a, int32_t listSize, const TCard& top, const LeadHands& h, int which) {
  if (listSize > 0) {
    // Outside Ramsch the game's sets answer skatCardBeats2 for deck cards: its Jacks keep
    // their order there.
    const TSkatGameMasks* m = h.masks;
    if (m && skatBid->gameType != skatTypeRamsch && skatIsDeckCard(a) && skatIsDeckCard(top))
      return (m->beatenBy[skatCardBit(top)] & skatCardMask(a)) != 0;
    return skatCardBeats2(a, top);
  }
  return !h.holdsTrump(which);
}

// The pick on sets: the power place of the card picked (-1 for none) and its priority.
struct PlacePick {
  int place = -1;
  int prio = 0;
};

// rateCandidate on sets, for a class the hand holds. The strongest cards of one class compare
// by their places; the class is the trumps' exactly when its cards are trumps; the sets hold
// deck cards only, so there is nothing to report. The rules' tests are combined without
// branches and the pick moves by selects: they depend on the cards alone, and branches on
// them mispredict.
void rateBySets(PlacePick& pick, int t, const LeadHands& h) {
  const int32_t a = h.of[0].count[t], b = h.of[1].count[t], c = h.of[2].count[t];
  const int pa = h.topPlace(0, t), pb = h.topPlace(1, t), pc = h.topPlace(2, t);
  const bool aTrump = t == suitTrumps;
  const bool othersOut = (b == 0) & (c == 0);
  const bool trumpless1 = h.of[1].count[suitTrumps] == 0, trumpless2 = h.of[2].count[suitTrumps] == 0;
  auto raise = [&](bool when, int prio) {
    pick.place = skatAISelect(when, pa, pick.place);
    pick.prio = skatAISelect(when, prio, pick.prio);
  };
  raise(othersOut & !aTrump & (pick.prio < 20), 20);
  // Only the trumps ask the trick rule, and only when the rest of the rule holds.
  const bool longest = (a >= b) & (a >= c);
  const bool othersHold = !othersOut | (handUsed(h.f) == a);
  if (aTrump & longest & othersHold) {
    const TCard ta = h.byBit[h.order->bitAt[pa]];
    auto takes = [&](int p) { return p < 0 || skatCardBeatsInTrick(ta, skatCardOfBit(h.order->bitAt[p])); };
    if (takes(pb) && takes(pc)) raise(true, 20);
  }
  // The card stays above the other's strongest, or the other holds none (place -1, which
  // every place is above) and no trump either.
  auto covers = [&](int p, bool trumpless) { return (pa > p) & ((p >= 0) | trumpless); };
  const bool jack = h.byBit[h.order->bitAt[pa]].t == rankJack;
  const bool covered = covers(pb, trumpless1) & covers(pc, trumpless2) & ((!jack) | (aTrump & !othersOut));
  raise(covered & (pick.prio < 10), 10);
  raise(covered & (pick.prio < 30) & trumpless1 & trumpless2, 30);
}

void rateCandidate(LeadPick& pick, int t, const LeadHands& h) {
  // Only the class's size and strongest card of each list count: no lists are built.
  int32_t a = 0, b = 0, c = 0;
  TCard ta = h.strongest(0, t, a);
  if (a == 0) return;
  TCard tb = h.strongest(1, t, b);
  TCard tc = h.strongest(2, t, c);
  checked(ta, "vorhand.ak1");
  checked(tb, "vorhand.ak2");
  checked(tc, "vorhand.ak3");
  bool aTrump = skatIsTrump(ta);
  if (b == 0 && c == 0 && !aTrump && pick.prio < 20) pick = {ta, 20};
  bool longest = a >= b && a >= c;
  bool othersHold = b > 0 || c > 0 || handUsed(h.f) == a;
  if (aTrump && longest && takesFrom(ta, tb) && takesFrom(ta, tc) && othersHold) pick = {ta, 20};
  bool covered = coveredAgainst(ta, b, tb, h, 1) && coveredAgainst(ta, c, tc, h, 2) &&
                 (ta.t != rankJack || (!isNoCard(tb) && skatIsTrump(tb)) || (!isNoCard(tc) && skatIsTrump(tc)));
  if (covered && pick.prio < 10) pick = {ta, 10};
  if (covered && pick.prio < 30 && !h.holdsTrump(1) && !h.holdsTrump(2)) pick = {ta, 30};
}

// The declarer leads the lowest of a run of Jacks (and trumps below them) it holds or that
// were played already.
TCard lowestOfRun(const TCard& jack, const LeadHands& h) {
  const THand& f = h.f;
  auto held = [&](const TCard& c) {
    return h.sets && skatIsDeckCard(c) ? (h.of[0].cards & skatCardMask(c)) != 0 : hasCard(f, c);
  };
  TCard cur = jack;
  while (true) {
    TCard n = skatNextLowerCard(cur);
    if (cardsEqual(n, cur) || (!held(n) && !hasCard(playedCards, n))) break;
    cur = n;
  }
  return held(cur) ? cur : jack;
}

// Under an Ace of a suit both others still hold twice, a low card of the suit may go first.
TCard underTheAce(const TCard& ace, const LeadHands& h) {
  const THand& f = h.f;
  auto count = [&](int which, const THand& x) {
    return h.sets ? int32_t{h.of[which].count[ace.f]} : skatCountOfClass(x, ace.f);
  };
  if (count(1, h.x1) <= 1 || count(2, h.x2) <= 1) return ace;
  // skatLowestRankCard of the suit's plain cards, without listing them.
  TCard low = noCard();
  for (int i = 1; i <= handUsed(f); i++) {
    const TCard& c = f.k[i];
    if (skatSuitClass(c) == ace.f && (isNoCard(low) || c.t < low.t)) low = c;
  }
  return !isNoCard(low) && low.t <= rank9 ? low : ace;
}

TCard leadCard(const TSkatAIChoice& ch, bool setsMayAnswer) {
  const THand& f = skatAISeatHand(ch.seat);
  bool useModel = skatAIUsesModel(ch.seat);
  const THand& x1 = useModel ? skatAIModel(ch, 1) : skatAISeatHand(ch.o1);
  const THand& x2 = useModel ? skatAIModel(ch, 2) : skatAISeatHand(ch.o2);
  LeadPick pick;
  const LeadHands hands{f, x1, x2, setsMayAnswer};
  if (hands.sets) {
    // The classes held, walked as bits: one loop instead of a test for each class.
    const uint8_t* n = hands.of[0].count;
    unsigned held = unsigned{n[1] != 0} << 1 | unsigned{n[2] != 0} << 2 | unsigned{n[3] != 0} << 3 |
                    unsigned{n[4] != 0} << 4 | unsigned{n[suitTrumps] != 0} << suitTrumps;
    PlacePick onSets;
    for (; held != 0; held &= held - 1) rateBySets(onSets, __builtin_ctz(held), hands);
    if (onSets.place >= 0) pick = {hands.byBit[hands.order->bitAt[onSets.place]], onSets.prio};
  } else {
    for (int i = 1; i <= 5; i++) {
      int t = i <= 4 ? i : suitTrumps;
      bool held = i <= 4 ? hands.holdsSuit(i) : hands.holdsTrump(0);
      if (held) rateCandidate(pick, t, hands);
    }
  }
  TCard choice = pick.choice;
  if (isNoCard(choice)) {
    choice = skatLowestRankCard(f);
    bool jack = !isNoCard(choice) && choice.t == rankJack && skatIsTrump(choice);
    // The weakest card is searched only when it is asked for, or when its comparisons may
    // report a card outside the deck (lists).
    if (jack || !hands.sets) {
      TCard weakest = skatWeakestCard(f);
      if (jack && weakest.t != rankTen && weakest.t != rankAce) choice = weakest;
    }
  }
  if (ch.seat == ch.declarer && choice.t == rankJack && skatIsTrump(choice)) choice = lowestOfRun(choice, hands);
  if (choice.t == rankAce && randomReal() < 0.5 && !skatIsTrump(choice)) choice = underTheAce(choice, hands);
  return choice;
}

}  // namespace

TCard skatAILeadCard(const TSkatAIChoice& ch) { return leadCard(ch, true); }

TCard skatAILeadCardOnLists(const TSkatAIChoice& ch) { return leadCard(ch, false); }

// [SECTION] Null and Ramsch lead
// "Beats" and "strongest" as the helpers mean them: in Null the lower card beats.

namespace {

TCard declarerNullLead(const THand& f, const THand& a, const THand& b) {
  THand s{};
  for (int i = 1; i <= handUsed(f); i++) {
    const TCard& c = f.k[i];
    for (const THand* other : {&a, &b}) {
      int32_t n = 0;
      const TCard top = skatStrongestOfClass(*other, c.f, n);
      if (n > 0 && skatCardBeats(c, top)) handaddk(s, c);
    }
  }
  if (handUsed(s) == 0) return noCard();
  TCard choice = s.k[handUsed(s)];
  for (int i = 1; i <= handUsed(s); i++) {
    const TCard& p = s.k[i];
    TCard x = skatNextHigherCard(p), y = skatNextLowerCard(p);
    bool low = p.t <= rank9;
    if ((hasCard(f, x) && x.t != p.t) || (hasCard(f, y) && y.t != p.t && low)) choice = p;
  }
  for (int i = 1; i <= handUsed(s); i++) {
    const TCard& p = s.k[i];
    TCard x = skatNextHigherCard(p), y = skatNextLowerCard(p);
    int n = skatCountOfClass(f, p.f);
    bool shortSuit = n == 1 || (n == 2 && (hasCard(f, x) || hasCard(f, y)));
    if (shortSuit && p.t <= rank8) choice = p;
  }
  return choice;
}

// The strongest card of a suit in one hand and how many it holds.
struct SuitTop {
  TCard card = noCard();
  int32_t count = 0;
};

TCard defenderNullLead(const THand& f, int32_t declarer, int32_t partner) {
  const THand& partnerHand = skatAISeatHand(partner);
  const THand& declarerHand = skatAISeatHand(declarer);
  // Each suit's strongest cards are searched once while both hands hold deck cards only (no
  // comparison can report a card then), else for every card as they come.
  TSkatCardSet unused = 0;
  const bool once = skatCardSetOf(partnerHand, unused) && skatCardSetOf(declarerHand, unused);
  SuitTop partnerTop[5], declarerTop[5];
  bool searched[5] = {};
  TCard choice = noCard();
  for (int i = 1; i <= handUsed(f); i++) {
    const TCard& c = f.k[i];
    // Only the strongest card of the suit and whether there is one count: no lists are built.
    SuitTop pt, dt;
    if (once && c.f >= suitClubs && c.f <= suitDiamonds) {
      if (!searched[c.f]) {
        partnerTop[c.f].card = skatStrongestOfClass(partnerHand, c.f, partnerTop[c.f].count);
        declarerTop[c.f].card = skatStrongestOfClass(declarerHand, c.f, declarerTop[c.f].count);
        searched[c.f] = true;
      }
      pt = partnerTop[c.f];
      dt = declarerTop[c.f];
    } else {
      pt.card = skatStrongestOfClass(partnerHand, c.f, pt.count);
      dt.card = skatStrongestOfClass(declarerHand, c.f, dt.count);
    }
    const int32_t np = pt.count, nd = dt.count;
    const TCard p = pt.card, d = dt.card;
    TCard m = c;
    if (np > 0 && skatCardBeats(c, p)) m = p;
    if (nd > 0 && !skatCardBeats(d, m)) choice = c;
  }
  return choice;
}

}  // namespace

TCard skatAINullLeadCard(const THand& f, const THand& a, const THand& b, int32_t declarer,
                         int32_t partner, int32_t seat) {
  if (seat == declarer) return declarerNullLead(f, a, b);
  return defenderNullLead(f, declarer, partner);
}
