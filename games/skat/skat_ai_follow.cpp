// The second and third card of a Skat computer seat: whether to take the trick, then which
// card (the winner worth most, raised when safe; points for a partner who wins; the
// cheapest card to throw).
//
// [SECTION] Null and Ramsch
// [SECTION] whether to take the trick
// [SECTION] which card
// [SECTION] throwing and raising
// [SECTION] the rules on card sets
#include <bit>

#include "games/skat/skat_ai_cards.h"
#include "games/skat/skat_ai_play.h"
#include "games/skat/skat_card_set.h"
#include "games/skat/skat_rules.h"
#include "games/skat/skat_state.h"
#include "table/stacks.h"

namespace {

// [SECTION] Null and Ramsch

void followNullOrRamsch(TSkatAIChoice& ch) {
  THand f = skatAISeatLedSuitCards(ch.seat);
  TCard best = ch.led;
  if (ch.cardsToPlay == 0 && !isNoCard(ch.second) && skatCardBeats(ch.led, ch.second)) best = ch.second;
  if (handUsed(f) > 0) {
    ch.choice = ch.cardsToPlay == 1 ? skatStrongestCard(f) : skatLowestBeatingCard(f, best);
  } else {
    ch.choice = skatWeakestCard(skatAISeatHand(ch.seat));
  }
}

// [SECTION] whether to take the trick

// As skatCountWinningCards(of, c) > 0: after the first card that beats c only cards outside
// the deck are compared still (their comparison reports them).
bool anyBeats(const THand& of, const TCard& c) {
  if (isNoCard(c)) return false;
  skatCheckCardCode(c, "gewinnkarten");
  const TSkatGameMasks* m = skatGameMasks();
  const bool bySets = m && skatIsDeckCard(c);
  if (bySets) {
    // A list of deck cards is answered from the codes alone; any other is compared below.
    const TSkatCardSet beaters = m->beatenBy[skatCardBit(c)];
    unsigned codes = 0;
    TSkatCardSet hits = 0;
    for (int i = 1; i <= handUsed(of); i++) {
      const unsigned code = skatAICardCode(of.k[i]);
      codes |= code;
      hits |= beaters >> skatAICodeBit(code);
    }
    if ((codes & skatAICodeOutside) == 0) return (hits & 1u) != 0;
  }
  bool found = false;
  for (int i = 1; i <= handUsed(of); i++) {
    const TCard& x = of.k[i];
    if (bySets && skatIsDeckCard(x)) {
      found = found || (m->beatenBy[skatCardBit(c)] & skatCardMask(x)) != 0;
    } else if (skatCardBeats(x, c)) {
      found = true;
    }
  }
  return found;
}

int32_t pointsOf(const THand& h) { return skatPoints(h); }

// A model holds the card: while the models wait, a card neither holds needs no placing.
bool modelHolds(const TSkatAIChoice& ch, int which, const TCard& c) {
  return !skatAIModelsLackCard(ch, c) && hasCard(skatAIModel(ch, which), c);
}

// A card of either model beats c (anyBeats of each); while the models wait, the set of both
// answers for a deck card.
bool modelsBeat(const TSkatAIChoice& ch, const TCard& c) {
  const TSkatGameMasks* m = skatGameMasks();
  if (ch.modelDraws.pending && m && skatIsDeckCard(c)) return (ch.modelDraws.both & m->beatenBy[skatCardBit(c)]) != 0;
  return anyBeats(skatAIModel(ch, 1), c) || anyBeats(skatAIModel(ch, 2), c);
}

bool partnerHoldsBest(const TSkatAIChoice& ch) {
  if (ch.partner == 0 || isNoCard(ch.best)) return false;
  if (skatAIUsesModel(ch.seat)) {
    // A model holds the card, or the partner played it to this trick.
    // Only the partner's model is searched.
    auto played = [&](int32_t s) { return !isNoCard(trickBySeat.k[s]) && cardsEqual(trickBySeat.k[s], ch.best); };
    if (ch.partner == ch.o1) return modelHolds(ch, 1, ch.best) || (ch.cardsToPlay == 0 && played(ch.o1));
    if (ch.partner == ch.o2) return modelHolds(ch, 2, ch.best) || played(ch.o2);
    return false;
  }
  if (!hasCard(dealtHands[ch.partner], ch.best)) return false;
  return !(ch.cardsToPlay == 1 && ch.partner == ch.o2) || cardsEqual(ch.best, ch.led);
}

// An opponent of the seat holds a card that beats x (real hands).
bool opponentBeats(const TSkatAIChoice& ch, const TCard& x) {
  if (ch.seat == ch.declarer) return anyBeats(skatAISeatHand(ch.o1), x) || anyBeats(skatAISeatHand(ch.o2), x);
  return anyBeats(skatAISeatHand(ch.declarer), x);
}

// An Ace the others can drop their Ten or King on is kept for a later trick.
void keepTheAce(const TSkatAIChoice& ch, THand& w, THand& f) {
  if (handUsed(w) < 2) return;
  TCard ace = noCard();
  for (int i = 1; i <= handUsed(w); i++)
    if (w.k[i].t == rankAce) ace = w.k[i];
  if (isNoCard(ace) || skatIsTrump(ace)) return;
  auto guards = [&](int32_t s) {
    const THand& h = skatAISeatHand(s);
    return s != ch.partner && (hasCard(h, makeCard(rankTen, ace.f)) || hasCard(h, makeCard(rankKing, ace.f)));
  };
  if (guards(ch.o1) || guards(ch.o2)) {
    removeFirstCard(w, ace);
    removeFirstCard(f, ace);
  }
}

struct TakeState {
  THand w;
  THand l;
  bool partnerWins = false;
  bool take = false;
};

void decideTake(TSkatAIChoice& ch, TakeState& s) {
  bool declarer = ch.seat == ch.declarer;
  // Cheap ruff: a trick of few points is not worth a trump while a cheap card can go.
  if (s.take && skatIsTrump(skatHighestPointCard(s.w))) {
    int32_t v = ch.cardsToPlay == 0 ? skatCardWorth(ch.led) + skatCardWorth(ch.second)
                                    : skatCardWorth(ch.led) + skatCardWorth(ch.lowX);
    if (v < 7 && handUsed(s.l) > 0 && skatCardWorth(skatAIThrowCard(ch, s.l)) < 4) s.take = false;
  }
  // Nothing to lose: every card that would lose can be beaten anyway.
  if (!s.take && !s.partnerWins) {
    s.take = true;
    for (int i = 1; i <= handUsed(s.l) && s.take; i++)
      if (opponentBeats(ch, s.l.k[i])) s.take = false;
    if (handUsed(s.w) >= handUsed(s.l) && skatCardWorth(skatAIThrowCard(ch, s.l)) >= 2) s.take = true;
  }
  int level = skatGame->level;
  bool announced = level == skatLevelSchneiderAnnounced || level == skatLevelSchwarzAnnounced || level == skatLevelOffen;
  if (declarer && announced) s.take = true;
  bool ledPlain = !skatIsTrump(ch.led);
  bool void_ = skatCountOfClass(skatAISeatHand(ch.seat), skatSuitClass(ch.led)) == 0;
  bool highCard = ch.led.t > rank9 || (ch.cardsToPlay == 0 && ch.second.t > rank9);
  if (declarer && handUsed(s.w) > 0 && void_ && ledPlain && (ch.cardsToPlay == 1 || highCard) &&
      pointsOf(defenderTricks) >= 45)
    s.take = true;
  int32_t sixty = pointsOf(declarer ? defenderTricks : declarerTricks) + skatCardWorth(ch.led) + skatCardWorth(ch.second);
  if (sixty >= 60) s.take = true;
  if (!s.take && handUsed(s.l) == 0) s.take = true;
  if (s.take && handUsed(s.w) == 0) s.take = false;
}

// [SECTION] which card

TCard throwOff(const TSkatAIChoice& ch, const THand& l, const THand& f) {
  TCard choice = skatAIThrowCard(ch, l);
  TCard weakest = skatWeakestCard(l);
  if (choice.t == rankJack && skatIsTrump(choice) && weakest.t != rankTen && weakest.t != rankAce) choice = weakest;
  int s = choice.f;
  int inSuit = 0;
  bool tenOrKing = false;
  for (int i = 1; i <= handUsed(l); i++) {
    if (l.k[i].f != s) continue;
    inSuit++;
    if (l.k[i].t == rankTen || l.k[i].t == rankKing) tenOrKing = true;
  }
  THand rest = f;
  removeSuit(rest, s);
  bool otherSuits = handUsed(rest) > 0;
  bool threatened = skatOtherPartyHolds(ch.seat, makeCard(rankAce, s)) || skatOtherPartyHolds(ch.seat, makeCard(rankTen, s));
  if (inSuit == 2 && tenOrKing && otherSuits && !skatIsTrump(choice) && threatened) {
    TCard c2 = skatAIThrowCard(ch, rest);
    if (!isNoCard(c2) && skatCardWorth(c2) < 4) choice = c2;
  }
  return choice;
}

}  // namespace

// [SECTION] the rules on card sets
// The same rules once more on card sets, for a deal of deck cards (every card play of a real
// game): the hands are converted once per card, and the seat's hand order, which the lists
// keep, decides between cards of equal value.

namespace {

// A set that only answers "is the card there" for a deck card: other entries (a trick's empty
// places) are left out.
TSkatCardSet looseSet(const THand& h) {
  TSkatCardSet s = 0;
  for (int i = 1; i <= handUsed(h); i++)
    if (skatIsDeckCard(h.k[i])) s |= skatCardMask(h.k[i]);
  return s;
}


// The deck's ranks grouped by their card points, most points first, each group as the set of
// its cards in the four suits. Made once from the points table.
struct WorthGroups {
  TSkatCardSet bySet[8] = {};  // unused groups stay empty
};

const WorthGroups& worthGroups() {
  static const WorthGroups groups = [] {
    WorthGroups g;
    int n = 0;
    bool done[9] = {};
    for (int k = 0; k < 8; k++) {
      int top = 0;  // the rank of most points not yet grouped
      for (int r = 1; r <= 8; r++)
        if (!done[r] && (top == 0 || skatCardWorth(makeCard(r, 1)) > skatCardWorth(makeCard(top, 1)))) top = r;
      if (top == 0) break;
      for (int r = 1; r <= 8; r++) {
        if (done[r] || skatCardWorth(makeCard(r, 1)) != skatCardWorth(makeCard(top, 1))) continue;
        done[r] = true;
        g.bySet[n] |= TSkatCardSet{0x01010101u} << (r - 1);
      }
      n++;
    }
    return g;
  }();
  return groups;
}

struct FollowSets {
  const TSkatGameMasks* m = skatGameMasks();
  bool ok = false;
  int n = 0;
  uint8_t order[32];    // the seat's cards in hand order, as bits
  TCard byBit[32];      // the seat's card records
  TSkatCardSet hand[4] = {};  // the seats' hands (0 for no seat)
  TSkatCardSet follow = 0;

  explicit FollowSets(const TSkatAIChoice& ch) {
    if (!m || !skatIsDeckCard(ch.led) || (!isNoCard(ch.best) && !skatIsDeckCard(ch.best))) return;
    // The seat's set is made in the pass that orders its cards (the codes or-ed and tested
    // once, a card held twice counted by the set's size) and kept in the choice: the void
    // signals read it after the card is chosen.
    if (ch.seat < 1 || ch.seat > 3) return;
    const THand& own = skatAISeatHand(ch.seat);
    n = handUsed(own);
    if (n > 32) return;
    unsigned codes = 0;
    TSkatCardSet set = 0;
    for (int i = 0; i < n; i++) {
      const unsigned code = skatAICardCode(own.k[i + 1]);
      const int b = static_cast<int>(skatAICodeBit(code));
      codes |= code;
      set |= TSkatCardSet{1} << b;
      order[i] = static_cast<uint8_t>(b);
      byBit[b] = own.k[i + 1];
    }
    if ((codes & skatAICodeOutside) != 0 || skatSetSize(set) != n) return;
    skatAIKeepHandSet(ch, ch.seat, set);
    hand[ch.seat] = set;
    // The follow cards are the hand's cards of the led class, or the whole hand when it holds
    // none (skatAIFollowCardsInto, whose class test the game's sets answer for deck cards):
    // taken from the hand's set, no list is made.
    const TSkatCardSet led = hand[ch.seat] & skatClassSet(*m, m->classOfBit[skatCardBit(ch.led)]);
    follow = led != 0 ? led : hand[ch.seat];
    ok = true;
  }
  // The other seats' hands, read only when a rule asks for them: a single follow card needs
  // none. False when one is no set of deck cards.
  bool readOthers(const TSkatAIChoice& ch) {
    for (int32_t s : {ch.o1, ch.o2})
      if (s >= 1 && s <= 3 && !skatAIHandSet(ch, s, hand[s])) return false;
    return true;
  }

  TCard card(int b) const { return byBit[b]; }
  bool trump(const TCard& c) const { return skatIsDeckCard(c) && (m->trumps & skatCardMask(c)) != 0; }
  // x beats y (both deck cards).
  bool beats(int x, int y) const { return (m->beatenBy[y] >> x) & 1; }
  TSkatCardSet beating(const TCard& c) const { return m->beatenBy[skatCardBit(c)]; }
  TSkatCardSet beatenBy(int b) const { return m->beatenBy[b]; }

  int first(TSkatCardSet s) const {
    for (int i = 0; i < n; i++)
      if (s >> order[i] & 1) return order[i];
    return -1;
  }
  // skatHighestPointCard: the first card of most points. The richest group of the set is
  // looked up first; the hand order decides only between cards of equal points.
  int highestPoints(TSkatCardSet s) const {
    for (TSkatCardSet g : worthGroups().bySet) {
      const TSkatCardSet in = s & g;
      if (in != 0) return (in & (in - 1)) != 0 ? first(in) : std::countr_zero(in);
    }
    return -1;
  }
  // skatWeakestCard of a trump game: the first card, replaced by every later card it beats.
  // The cards are replaced by selects (skatAISelect), without a branch for each.
  int weakest(TSkatCardSet s) const {
    int w = first(s);
    if (w < 0) return w;
    for (int i = 0; i < n; i++) {
      const int b = order[i];
      w = skatAISelect(((s >> b) & static_cast<TSkatCardSet>(beats(w, b))) != 0, b, w);
    }
    if (skatAIPassingOn()) {
      for (int i = 0; i < n; i++) {
        int b = order[i];
        const TCard c = card(b), cw = card(w);
        if ((s >> b & 1) && c.t == rankJack && (cw.t != rankJack || c.f < cw.f)) w = b;
      }
    }
    return w;
  }
  TCard cardOr(int b) const { return b < 0 ? noCard() : card(b); }
  int32_t points(TSkatCardSet s) const {
    int32_t p = 0;
    for (TSkatCardSet r = s; r != 0; r &= r - 1) p += skatCardWorth(skatCardOfBit(std::countr_zero(r)));
    return p;
  }
};

// skatSetSize(a) + skatSetSize(b) in one count: each set in one half of a 64-bit word.
int32_t sizeOfBoth(TSkatCardSet a, TSkatCardSet b) {
  uint64_t s = uint64_t{b} << 32 | a;
  s = s - ((s >> 1) & 0x5555555555555555ull);
  s = (s & 0x3333333333333333ull) + ((s >> 2) & 0x3333333333333333ull);
  s = (s + (s >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int32_t>((s * 0x0101010101010101ull) >> 56);
}

// skatAIThrowCard on a set: the card that beats fewest of the opponents' cards. Every card of
// the hand is scored and the pick moves by selects: the tests that pick a card depend on the
// cards alone, and branches on them mispredict.
int throwBit(const TSkatAIChoice& ch, const FollowSets& h, TSkatCardSet list) {
  bool declarer = ch.seat == ch.declarer;
  TSkatCardSet opp = h.hand[declarer ? ch.o1 : ch.declarer];
  TSkatCardSet opp2 = declarer ? h.hand[ch.o2] : 0;
  int pick = -1;
  int32_t pickScore = 100;
  int kt = 0;  // the pick's rank, 0 before a pick
  for (int i = 0; i < h.n; i++) {
    const int p = h.order[i];
    const int32_t score = sizeOfBoth(h.m->beats[p] & opp, h.m->beats[p] & opp2);
    const int pt = h.card(p).t;
    const bool lower = score < pickScore;
    const bool sameLower = (score == pickScore) & (pt < kt);
    const bool tenOverAce = (pt == rankTen) & (kt == rankAce) & (score == pickScore + 1);
    const bool take = ((list >> p) & 1u) & (lower | sameLower | tenOverAce);
    pick = take ? p : pick;
    pickScore = take ? score : pickScore;
    kt = take ? pt : kt;
  }
  return pick;
}

// The cards of the seat's opponents (real hands).
TSkatCardSet opponents(const TSkatAIChoice& ch, const FollowSets& h) {
  return ch.seat == ch.declarer ? h.hand[ch.o1] | h.hand[ch.o2] : h.hand[ch.declarer];
}

// The cards of the other party (skatOtherPartyHolds on sets): none without a declarer.
TSkatCardSet otherPartySet(const TSkatAIChoice& ch, const FollowSets& h) {
  int32_t declarer = skatBid->declarer;
  if (declarer < 1 || declarer > 3) return 0;
  return ch.seat != declarer ? h.hand[declarer] : h.hand[ch.o1] | h.hand[ch.o2];
}

struct TakeSets {
  TSkatCardSet w = 0, l = 0;
  bool partnerWins = false;
  bool take = false;
  int throwPick = -2;  // throwBit of l once asked (-2 before)

  // The card to throw of l: the rules ask for it up to three times, it is searched once.
  int throwOfLosers(const TSkatAIChoice& ch, const FollowSets& h) {
    if (throwPick == -2) throwPick = throwBit(ch, h, l);
    return throwPick;
  }
};

void keepTheAceSets(const TSkatAIChoice& ch, const FollowSets& h, TakeSets& s, TSkatCardSet& f) {
  if (skatSetSize(s.w) < 2) return;
  // The last Ace of the winners in hand order; the order is searched only between two.
  const TSkatCardSet aces = s.w & (TSkatCardSet{0x01010101u} << (rankAce - 1));
  if (aces == 0) return;
  int ace = std::countr_zero(aces);
  if ((aces & (aces - 1)) != 0)
    for (int i = 0; i < h.n; i++)
      if (aces >> h.order[i] & 1) ace = h.order[i];
  if (h.trump(h.card(ace))) return;
  int suit = h.card(ace).f;
  TSkatCardSet guards = skatCardMask(makeCard(rankTen, suit)) | skatCardMask(makeCard(rankKing, suit));
  auto guarded = [&](int32_t seat) { return seat != ch.partner && (h.hand[seat] & guards) != 0; };
  if (guarded(ch.o1) || guarded(ch.o2)) {
    s.w &= ~(TSkatCardSet{1} << ace);
    f &= ~(TSkatCardSet{1} << ace);
  }
}

void decideTakeSets(const TSkatAIChoice& ch, const FollowSets& h, TakeSets& s) {
  bool declarer = ch.seat == ch.declarer;
  if (s.take && h.trump(h.cardOr(h.highestPoints(s.w)))) {
    int32_t v = ch.cardsToPlay == 0 ? skatCardWorth(ch.led) + skatCardWorth(ch.second)
                                    : skatCardWorth(ch.led) + skatCardWorth(ch.lowX);
    if (v < 7 && s.l != 0 && skatCardWorth(h.cardOr(s.throwOfLosers(ch, h))) < 4) s.take = false;
  }
  if (!s.take && !s.partnerWins) {
    // Whether an opponent beats any of the losers: their beaters are gathered, then met once.
    TSkatCardSet beaters = 0;
    for (TSkatCardSet r = s.l; r != 0; r &= r - 1) beaters |= h.beatenBy(std::countr_zero(r));
    s.take = (beaters & opponents(ch, h)) == 0;
    if (skatSetSize(s.w) >= skatSetSize(s.l) && skatCardWorth(h.cardOr(s.throwOfLosers(ch, h))) >= 2) s.take = true;
  }
  // The tests on the cards are combined without branches (they depend on the deal); the
  // tricks' points are summed only while they can still change the answer.
  int level = skatGame->level;
  bool announced = (level == skatLevelSchneiderAnnounced) | (level == skatLevelSchwarzAnnounced) | (level == skatLevelOffen);
  s.take |= declarer & announced;
  bool ledPlain = !h.trump(ch.led);
  bool void_ = (h.hand[ch.seat] & skatClassSet(*h.m, skatSuitClass(ch.led))) == 0;
  bool highCard = (ch.led.t > rank9) | ((ch.cardsToPlay == 0) & (ch.second.t > rank9));
  bool mayRuff = !s.take & declarer & (s.w != 0) & void_ & ledPlain & ((ch.cardsToPlay == 1) | highCard);
  if (mayRuff && skatPoints(defenderTricks) >= 45) s.take = true;
  if (!s.take) {
    int32_t sixty = skatPoints(declarer ? defenderTricks : declarerTricks) + skatCardWorth(ch.led) + skatCardWorth(ch.second);
    if (sixty >= 60) s.take = true;
  }
  s.take = (s.take | (s.l == 0)) & (s.w != 0);
}

TCard throwOffSets(const TSkatAIChoice& ch, const FollowSets& h, TakeSets& t, TSkatCardSet f) {
  const TSkatCardSet l = t.l;
  TCard choice = h.cardOr(t.throwOfLosers(ch, h));
  // The weakest card is searched only when a trump Jack would go.
  if (choice.t == rankJack && h.trump(choice)) {
    TCard weakest = h.cardOr(h.weakest(l));
    if (weakest.t != rankTen && weakest.t != rankAce) choice = weakest;
  }
  if (isNoCard(choice)) return choice;
  int s = choice.f;
  TSkatCardSet inSuit = l & skatSuitSet(s);
  bool tenOrKing = (inSuit & (skatCardMask(makeCard(rankTen, s)) | skatCardMask(makeCard(rankKing, s)))) != 0;
  TSkatCardSet rest = f & ~skatClassSet(*h.m, s);
  bool threatened = (otherPartySet(ch, h) & (skatCardMask(makeCard(rankAce, s)) | skatCardMask(makeCard(rankTen, s)))) != 0;
  if ((skatSetSize(inSuit) == 2) & tenOrKing & (rest != 0) & !h.trump(choice) & threatened) {
    int c2 = throwBit(ch, h, rest);
    if (c2 >= 0 && skatCardWorth(h.card(c2)) < 4) choice = h.card(c2);
  }
  return choice;
}

TCard raiseSets(const TSkatAIChoice& ch, const FollowSets& h, TSkatCardSet list, bool partnerWins) {
  if (list == 0) return noCard();
  int c = h.highestPoints(list);
  const TCard first = h.card(h.first(list));
  if (!isNoCard(ch.best) && !h.trump(ch.best) && !h.trump(first)) {
    TSkatCardSet cls = skatClassSet(*h.m, ch.best.f);
    TSkatCardSet s = list & cls & ~(TSkatCardSet{1} << c);
    TSkatCardSet o1 = h.hand[ch.o1] & cls, o2 = h.hand[ch.o2] & cls;
    if (s != 0 && o1 != 0 && o2 != 0 && h.points(list) <= 20) {
      TCard top = skatCardOfBit(skatStrongestBit(*h.m, s));
      if (skatCardBeatsInTrick(skatCardOfBit(skatStrongestBit(*h.m, o1)), top) &&
          skatCardBeatsInTrick(skatCardOfBit(skatStrongestBit(*h.m, o2)), top))
        c = h.weakest(list);
    }
  }
  if (h.trump(first)) c = h.weakest(list);
  // The cards played are looked at here only: their sets are made when a card is raised.
  TSkatCardSet gone = looseSet(declarerTricks) | looseSet(defenderTricks) | (partnerWins ? looseSet(trickBySeat) : 0) |
                      (ch.partner != 0 ? h.hand[ch.partner] : 0);
  auto isGone = [&](const TCard& x) { return (gone & skatCardMask(x)) != 0; };
  auto isTop = [](const TCard& x) { return cardsEqual(skatNextHigherCard(x), x); };
  TCard cc = h.card(c);
  TCard n = skatNextHigherCard(cc);
  bool stepped = false;
  do {
    stepped = false;
    while (isGone(n) && !isTop(n)) n = skatNextHigherCard(n);
    if ((list & skatCardMask(n)) && skatCardWorth(n) >= skatCardWorth(cc) && !cardsEqual(n, cc)) {
      cc = n;
      n = skatNextHigherCard(n);
      stepped = true;
    }
  } while (stepped && !isTop(n));
  return cc;
}

// The trump-game follow on sets; false when the hands are no sets of deck cards.
bool followBySets(TSkatAIChoice& ch) {
  FollowSets h(ch);
  if (!h.ok) return false;
  TakeSets s;
  TSkatCardSet f = h.follow;
  // A single follow card is what every rule below ends on, the list way's too: only the
  // partner's rule draws from the dice, and it draws as it would. The other hands are not read.
  if (f != 0 && (f & (f - 1)) == 0) {
    if (ch.seat != ch.declarer) partnerHoldsBest(ch);
    if (!isNoCard(ch.best)) skatCheckCardCode(ch.best, "spielta.mithint.wink");
    ch.choice = h.card(std::countr_zero(f));
    return true;
  }
  // The other hands are read before the dice: a hand that is no set leaves the choice to the
  // list way, which draws them.
  if (!h.readOthers(ch)) return false;
  if (ch.seat != ch.declarer) s.partnerWins = partnerHoldsBest(ch);
  if (!isNoCard(ch.best)) skatCheckCardCode(ch.best, "spielta.mithint.wink");
  s.w = isNoCard(ch.best) ? 0 : f & h.beating(ch.best);
  s.l = f & ~s.w;
  s.take = s.w != 0 && !s.partnerWins;
  keepTheAceSets(ch, h, s, f);
  decideTakeSets(ch, h, s);
  if (s.take) {
    int c = h.highestPoints(s.w);
    ch.choice = h.card(c);
    if (!modelsBeat(ch, ch.choice)) ch.choice = raiseSets(ch, h, s.w, s.partnerWins);
  } else if (s.partnerWins) {
    ch.choice = h.cardOr(h.highestPoints(s.l));
    if (!isNoCard(ch.choice) && h.trump(ch.choice)) {
      int32_t above = skatSetSize(h.hand[ch.declarer] & h.beating(ch.choice));
      int32_t trumps = skatSetSize(h.hand[ch.seat] & h.m->trumps);
      if (above < trumps - 1) ch.choice = raiseSets(ch, h, s.l, s.partnerWins);
    }
  } else {
    ch.choice = throwOffSets(ch, h, s, f);
  }
  if (isNoCard(ch.choice)) ch.choice = h.cardOr(h.first(f));
  return true;
}

}  // namespace

namespace {

void followCard(TSkatAIChoice& ch, bool setsMayAnswer) {
  if (skatIsNullOrRamsch()) {
    followNullOrRamsch(ch);
    return;
  }
  if (setsMayAnswer && followBySets(ch)) return;
  TakeState s;
  THand f = skatAIFollowList(ch);
  if (ch.seat != ch.declarer) s.partnerWins = partnerHoldsBest(ch);
  if (!isNoCard(ch.best)) skatCheckCardCode(ch.best, "spielta.mithint.wink");
  s.w = skatWinningCards(f, ch.best);
  s.l = skatLosingCards(f, ch.best);
  s.take = handUsed(s.w) > 0 && !s.partnerWins;
  keepTheAce(ch, s.w, f);
  decideTake(ch, s);
  if (s.take) {
    ch.choice = skatHighestPointCard(s.w);
    if (!modelsBeat(ch, ch.choice)) ch.choice = skatAIRaiseCard(ch, s.w, s.partnerWins);
  } else if (s.partnerWins) {
    ch.choice = skatHighestPointCard(s.l);
    if (!isNoCard(ch.choice) && skatIsTrump(ch.choice)) {
      int32_t above = skatCountWinningCards(skatAISeatHand(ch.declarer), ch.choice);
      int32_t trumps = skatCountOfClass(skatAISeatHand(ch.seat), suitTrumps);
      if (above < trumps - 1) ch.choice = skatAIRaiseCard(ch, s.l, s.partnerWins);
    }
  } else {
    ch.choice = throwOff(ch, s.l, f);
  }
  if (isNoCard(ch.choice)) ch.choice = handUsed(f) > 0 ? f.k[1] : noCard();
}

}  // namespace

void skatAIFollowCard(TSkatAIChoice& ch) { followCard(ch, true); }

void skatAIFollowCardOnLists(TSkatAIChoice& ch) { followCard(ch, false); }

// [SECTION] throwing and raising

TCard skatAIThrowCard(const TSkatAIChoice& ch, const THand& list) {
  if (handUsed(list) == 0) return noCard();
  // The opponents' cards the card beats, counted in their hands as they are.
  bool declarer = ch.seat == ch.declarer;
  const THand& opp = skatAISeatHand(declarer ? ch.o1 : ch.declarer);
  TCard pick = noCard();
  int32_t pickScore = 100;
  for (int i = 1; i <= handUsed(list); i++) {
    const TCard& p = list.k[i];
    int32_t score = skatCountLosingCardsB(opp, p);
    if (declarer) score += skatCountLosingCardsB(skatAISeatHand(ch.o2), p);
    bool lower = score < pickScore;
    bool sameLower = score == pickScore && p.t < pick.t;
    bool tenOverAce = p.t == rankTen && pick.t == rankAce && score == pickScore + 1;
    if (lower || sameLower || tenOverAce) {
      pick = p;
      pickScore = score;
    }
  }
  return pick;
}

namespace {

// A card that cannot be met any more: already played, in the trick to a winning partner,
// or in the partner's hand.
bool gone(const TSkatAIChoice& ch, const TCard& n, bool partnerWins) {
  return hasCard(declarerTricks, n) || hasCard(defenderTricks, n) || (partnerWins && hasCard(trickBySeat, n)) ||
         (ch.partner != 0 && hasCard(skatAISeatHand(ch.partner), n));
}

}  // namespace

TCard skatAIRaiseCard(const TSkatAIChoice& ch, const THand& list, bool partnerWins) {
  if (handUsed(list) == 0) return noCard();
  TCard c = skatHighestPointCard(list);
  const TCard& first = list.k[1];
  if (!isNoCard(ch.best) && !skatIsTrump(ch.best) && !skatIsTrump(first)) {
    THand s = skatCardsOfClass(list, ch.best.f);
    removeFirstCard(s, c);
    THand o1 = skatCardsOfClass(skatAISeatHand(ch.o1), ch.best.f);
    THand o2 = skatCardsOfClass(skatAISeatHand(ch.o2), ch.best.f);
    if (handUsed(s) > 0 && handUsed(o1) > 0 && handUsed(o2) > 0 && skatPoints(list) <= 20) {
      TCard top = skatStrongestCard(s);
      if (skatCardBeatsInTrick(skatStrongestCard(o1), top) && skatCardBeatsInTrick(skatStrongestCard(o2), top))
        c = skatWeakestCard(list);
    }
  }
  if (skatIsTrump(first)) c = skatWeakestCard(list);
  auto isTop = [](const TCard& x) { return cardsEqual(skatNextHigherCard(x), x); };
  TCard n = skatNextHigherCard(c);
  bool stepped = false;
  do {
    stepped = false;
    while (gone(ch, n, partnerWins) && !isTop(n)) n = skatNextHigherCard(n);
    if (hasCard(list, n) && skatCardWorth(n) >= skatCardWorth(c) && !cardsEqual(n, c)) {
      c = n;
      n = skatNextHigherCard(n);
      stepped = true;
    }
  } while (stepped && !isTop(n));
  return c;
}
