// Schnapsen's and Sechsundsechzig's rules: cards, tricks, marriages, the 66 check and the
// settlement of a finished game (winner, game points, the Bummerl countdown).
//
// [SECTION] cards and tricks
// [SECTION] points
// [SECTION] settlement
#include "games/family/schnapsen_rules.h"

#include <cctype>

#include "core/card_order.h"
#include "core/cg.h"
#include "table/stack_order.h"
#include "table/stacks.h"

// Judges cards, tricks and marriages and settles a finished game, with the shared area in cg.gs as
// the common state. The trick and option functions only read trumpSuit, variant and strictRules
// there, so these must be set before the calls. Points flow from the won piles through
// schnapsenHandPoints into schnapsenCheck66, which writes totalPoints; schnapsenSettle then reads
// them, so the check has to run first. Settling also changes the area and belongs once at the end
// of each game.
TSchnapsenState& schnapsenArea() { return gameArea<TSchnapsenState>(cg.gs.schnapsen); }

// [SECTION] cards and tricks

int32_t schnapsenCardPoints(const TCard& c) {
  switch (c.t) {
    case rankAce: return 11;
    case rankTen: return 10;
    case rankKing: return 4;
    case rankQueen: return 3;
    case rankJack: return 2;
    default: return 0;
  }
}

int32_t schnapsenHandPoints(const THand& h) {
  int32_t sum = 0;
  for (int i = 1; i <= handUsed(h); i++) sum += schnapsenCardPoints(h.k[i]);
  return sum;
}

// The variant flag must be set before this call, since it picks the lowest rank. Slots count from
// 1, so after the loops slot equals the number of cards: five ranks in four suits give 20, six
// give 24.
void schnapsenBuildDeck() {
  TSpieler& stock = sp[schnapsenStock];
  int slot = 0;
  for (int r = schnapsenArea().variant ? rank9 : rankJack; r <= rankAce; r++)
    for (int s = suitClubs; s <= suitDiamonds; s++) stock.slots[++slot].card = makeCard(r, s);
  stock.count = slot;
  shuffleStack(stock);
}

void schnapsenInitCardValues() {
  // Suits lie 100 apart and ranks stay at 14 or below, so suits never mix: rank 3 gives 403 in
  // suit 1 and 303 in suit 2. Ranks above the ace get 0.
  for (int s = 1; s <= 4; s++)
    for (int r = 1; r <= 14; r++) cardValues[s][r] = r <= rankAce ? 500 - 100 * s + r : 0;
}

int32_t schnapsenTrickWinner(const TCard& led, const TCard& answer, int32_t answeringSeat) {
  // A higher trump on a led trump is covered by the first condition. An answer of another suit
  // that is no trump loses whatever its rank.
  bool beats = (answer.f == led.f && answer.t > led.t) ||
               (answer.f == schnapsenArea().trumpSuit && led.f != schnapsenArea().trumpSuit);
  return beats ? answeringSeat : 3 - answeringSeat;
}

bool schnapsenAnswerIsLegal(const TCard& card, const TCard& led, const THand& hand, bool strict) {
  if (isNoCard(led) || !strict) return true;
  // The whole hand is scanned before judging, because the duty depends on the best the seat could
  // do, not on the card offered.
  bool canBeat = false, canFollow = false, hasTrump = false;
  for (int i = 1; i <= handUsed(hand); i++) {
    const TCard& c = hand.k[i];
    canFollow |= c.f == led.f;
    canBeat |= c.f == led.f && c.t > led.t;
    hasTrump |= c.f == schnapsenArea().trumpSuit;
  }
  // The duties are tested from strictest to loosest. Holding ace and jack against a led ten of
  // that suit, only the ace is legal; holding king and jack, either is, even if the hand has
  // trumps.
  if (canBeat) return card.f == led.f && card.t > led.t;
  if (canFollow) return card.f == led.f;
  if (hasTrump) return card.f == schnapsenArea().trumpSuit;
  return true;
}

int32_t schnapsenMarriagePartner(const THand& hand, int32_t slot, int32_t suit) {
  // An empty or out-of-range slot gives 0, which callers can read as no marriage because hand
  // slots start at 1.
  if (slot < 1 || slot > handUsed(hand)) return 0;
  const TCard& c = hand.k[slot];
  if ((c.t != rankQueen && c.t != rankKing) || (suit != 0 && suit != c.f)) return 0;
  int8_t partner = c.t == rankQueen ? rankKing : rankQueen;
  for (int i = 1; i <= handUsed(hand); i++)
    if (hand.k[i].t == partner && hand.k[i].f == c.f) return i;
  return 0;
}

int32_t schnapsenTrumpExchangeCard(const THand& hand) {
  int8_t rank = schnapsenArea().variant ? rank9 : rankJack;
  for (int i = 1; i <= handUsed(hand); i++)
    if (hand.k[i].t == rank && hand.k[i].f == schnapsenArea().trumpSuit) return i;
  return 0;
}

int32_t schnapsenLeadOptions(const THand& hand, bool leads, LArray<int16_t, 1, 2>& out) {
  int32_t n = 0;
  if (!leads || schnapsenArea().strictRules) return 0;
  // Entries are packed from out[1]: if closing is not allowed, the exchange option moves to the
  // first place. Entries beyond the returned count are not written.
  if (schnapsenArea().closingAllowed) out[++n] = schnapsenOptClose;
  if (schnapsenArea().exchangeAllowed && schnapsenTrumpExchangeCard(hand) > 0) out[++n] = schnapsenOptExchange;
  return n;
}

// [SECTION] points

bool schnapsenCheck66(const LArray<int32_t, 1, 2>& wonCardPoints) {
  bool reached = false;
  for (int s = 1; s <= 2; s++) {
    // Marriage points wait for the first won card point: a trick of two nines is not enough.
    int32_t marriages = wonCardPoints[s] >= 1 ? schnapsenArea().marriagePoints[s] : 0;
    // The total is rebuilt on each call, so repeated checks add nothing twice. With 40 announced,
    // 0 card points give 0 and 26 give 66. The loop does not stop at the first seat with 66, as
    // both totals are needed later.
    schnapsenArea().totalPoints[s] = wonCardPoints[s] + marriages;
    reached |= schnapsenArea().totalPoints[s] >= 66;
  }
  return reached;
}

// [SECTION] settlement

namespace {

// 1 point against 33 or more, 2 against fewer, 3 against none.
int32_t pointsAgainst(int32_t loserPoints) { return loserPoints > 32 ? 1 : loserPoints >= 1 ? 2 : 3; }

void chooseWinner(TSchnapsenOutcome& o, int32_t seatToAct, const std::string* names) {
  const LArray<int32_t, 1, 2>& t = schnapsenArea().totalPoints;
  // A closed talon is decided first and by the closer's total alone: with 65 the closer loses,
  // whatever the other seat has.
  if (schnapsenArea().closed && schnapsenArea().closer >= 1 && schnapsenArea().closer <= 2) {
    int32_t c = schnapsenArea().closer;
    bool made = t[c] >= 66;
    o.winner = made ? c : 3 - c;
    o.reason = names[c] + " hat mit " + std::to_string(t[c]) + (made ? " Augen gewonnen." : " Augen verloren.");
  } else if (schnapsenArea().lastTrickSeat >= 1 && schnapsenArea().lastTrickSeat <= 2 && schnapsenArea().variant) {
    // The 10 go straight into the area's totals, so this must happen before chooseGamePoints reads
    // them, and a second settlement would add them again.
    schnapsenArea().totalPoints[schnapsenArea().lastTrickSeat] += 10;
    o.winner = seatToAct;
    o.reason = names[schnapsenArea().lastTrickSeat] + " erhält zusätzlich 10 Augen für den letzten Stich.";
  } else if (schnapsenArea().lastTrickSeat >= 1 && schnapsenArea().lastTrickSeat <= 2) {
    o.winner = schnapsenArea().lastTrickSeat;
    o.reason = names[o.winner] + " hat den letzten Stich erzielt.";
  } else {
    // Reached when the talon was not closed and no last trick was recorded. Equal totals would
    // name seat 2.
    o.winner = t[1] > t[2] ? 1 : 2;
    o.reason = names[o.winner] + " hat " + std::to_string(t[o.winner]) + " Augen erzielt.";
  }
}

void chooseGamePoints(TSchnapsenOutcome& o, const std::string* names) {
  int32_t w = o.winner, l = 3 - w;
  bool closerWon = schnapsenArea().closed && schnapsenArea().closer == w;
  bool closerLost = schnapsenArea().closed && schnapsenArea().closer == l;
  if (closerLost) {
    // A failed closing costs at least 2 points, and 3 if the winner had nothing when the talon was
    // closed.
    o.gamePoints = schnapsenArea().pointsAtClosing[w] <= 0 ? 3 : 2;
    if (o.gamePoints == 3) o.secondLine = names[w] + " hatte beim Sperren des Talons 0 Augen.";
    return;
  }
  // After a successful closing the loser is measured by the points held at that moment. With 20
  // then and 40 at the end the winner gets 2 points, not 1.
  int32_t against = closerWon ? schnapsenArea().pointsAtClosing[l] : schnapsenArea().totalPoints[l];
  o.gamePoints = pointsAgainst(against);
  const char* texts[2][2] = {{" hat weniger als 33 Augen.", " hat 0 Augen."},
                             {" hatte beim Sperren des Talons weniger als 33 Augen.",
                              " hatte beim Sperren des Talons 0 Augen."}};
  // The row tells whether the closer won, the column is gamePoints - 2. The guard keeps 1 point
  // from indexing column -1.
  if (o.gamePoints >= 2) o.secondLine = names[l] + texts[closerWon ? 1 : 0][o.gamePoints - 2];
}

}  // namespace

TSchnapsenOutcome schnapsenSettle(int32_t seatToAct, const LArray<int32_t, 1, 6>& listTotals,
                                  const std::string& name1, const std::string& name2) {
  const std::string names[3] = {"", name1, name2};
  TSchnapsenOutcome o;
  chooseWinner(o, seatToAct, names);
  chooseGamePoints(o, names);
  int32_t w = o.winner, n = o.gamePoints;
  o.remaining[1] = listTotals[1];
  o.remaining[2] = listTotals[2];
  o.remaining[w] = listTotals[w] - n;
  o.pointsText = names[w] + " erhält " + std::to_string(n) + (n == 1 ? " Punkt" : " Punkte");
  // Surplus points are dropped: with 2 left, winning 3 gives -1, stored as 0. That 0 in the game's
  // row is also what makes the score sheet start a new Bummerl on the next one.
  if (o.remaining[w] <= 0) {
    o.remaining[w] = 0;
    o.bummerl = true;
    schnapsenArea().bummerlWon[w]++;
    o.pointsText += " und erhält ein Bummerl.";
  } else {
    o.pointsText += ".";
  }
  return o;
}

int32_t schnapsenOptionNumber(const std::string& text) {
  int32_t number = 99999;
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return number;
  // Each blank parses again from the start, and the cut to 9 characters keeps std::stoi within
  // range. "7 Punkte" gives 7, while "12" without a blank stays 99999.
  for (size_t i = 0; i < text.size(); i++)
    if (text[i] == ' ') number = std::stoi(text.substr(0, std::min<size_t>(i, 9)));
  return number;
}

bool schnapsenIsListOver(int32_t winner) {
  // The seat range is tested first, so a winner of 0 gives false without indexing bummerlWon.
  return winner >= 1 && winner <= 2 && schnapsenArea().bummerlWon[winner] >= schnapsenArea().bummerlLimit;
}
