// Hearts' computer players. All strengths pass alike (the high spades, then a lone club,
// diamond or heart, then the highest key). The beginner plays its first legal card, the
// normal player keeps the queen of spades and penalty cards away from itself, and the
// strongest leads with at most seven cards by simulating the rest of the deal.
//
// [SECTION] card measures and orders
// [SECTION] the strategy base: passing, lists, beginner play
// [SECTION] normal play
// [SECTION] strongest play and the simulation
// [SECTION] the card-AI object
#include "games/family/hearts_ai.h"

#include <algorithm>

#include "core/card_names.h"
#include "core/card_order.h"
#include "core/cg.h"
#include "engine/engine_services.h"
#include "games/family/hearts_rules.h"
#include "games/skat/skat_services.h"
#include "sound/sound_events.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

// [SECTION] card measures and orders

int32_t heartsFaceValue(const TCard& c) {
  // Indexed by rank code, where the ten (7) comes after the king and the ace (8) before the two
  // (9). The table puts them back in order of height, the ten as 10 and the ace as 14.
  static constexpr int32_t values[15] = {0, 7, 8, 9, 11, 12, 13, 10, 14, 2, 3, 4, 5, 6, 0};
  return c.t >= 1 && c.t <= 14 ? values[c.t] : 0;
}

int32_t heartsCardPenalty(const TCard& c) {
  if (c.f == suitHearts) return 1;
  return isQueenOfSpades(c) ? 13 : 0;
}

int32_t heartsSortKey(const TCard& c) {
  static constexpr int32_t weights[5] = {0, 0, 3, 2, 1};  // clubs, spades, hearts, diamonds
  // Suits lie only 10 apart while face values run from 2 to 14, so neighbouring suits overlap: the
  // ace of hearts (34) sorts above the two of spades (32).
  return heartsFaceValue(c) + 10 * (c.f >= 1 && c.f <= 4 ? weights[c.f] : 0);
}

namespace {

bool keyDescending(const TCard& a, const TCard& b) { return heartsSortKey(a) > heartsSortKey(b); }
bool keyAscending(const TCard& a, const TCard& b) { return heartsSortKey(a) < heartsSortKey(b); }

// Spades first, the low ones before the queen, king and ace; highest key first in a group.
bool lowSpadesFirst(const TCard& a, const TCard& b) {
  // Group 0 is the spades up to the jack, 1 the queen, king and ace, 2 the other suits. From king,
  // jack and five of spades the jack comes first.
  auto group = [](const TCard& c) { return c.f != suitSpades ? 2 : heartsFaceValue(c) < 12 ? 0 : 1; };
  if (group(a) != group(b)) return group(a) < group(b);
  return keyDescending(a, b);
}

// Queen of spades, ace of spades, king of spades, hearts, then the highest key.
bool penaltyDumpOrder(const TCard& a, const TCard& b) {
  auto rank = [](const TCard& c) {
    if (isQueenOfSpades(c)) return 0;
    if (c.f == suitSpades && c.t == rankAce) return 1;
    if (c.f == suitSpades && c.t == rankKing) return 2;
    return c.f == suitHearts ? 3 : 4;
  };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  return keyDescending(a, b);
}

void sortBy(THeartsCards& list, bool (*order)(const TCard&, const TCard&)) {
  // Different cards can share a key, such as the ace of clubs and the four of diamonds (both 14);
  // the stable sort leaves those in their earlier order.
  std::stable_sort(list.begin(), list.end(), order);
}

bool listHasSuit(const THeartsCards& list, int suit) {
  return std::any_of(list.begin(), list.end(), [&](const TCard& c) { return c.f == suit; });
}

bool listHasCard(const THeartsCards& list, int suit, int rank) {
  return std::any_of(list.begin(), list.end(), [&](const TCard& c) { return c.f == suit && c.t == rank; });
}

const THand& heartsTrick() { return heartsArea().trick; }
int32_t trickCardCount() { return handUsed(heartsTrick()); }
int32_t trickPenaltyPoints() {
  int32_t p = 0;
  for (int i = 1; i <= trickCardCount(); i++) p += heartsCardPenalty(heartsTrick().k[i]);
  return p;
}
// Only the king and ace beat the queen of spades, so with one of them on the table she can be
// played without taking the trick.
bool trickHasHighSpade() {
  return hasCard(heartsTrick(), makeCard(rankKing, suitSpades)) || hasCard(heartsTrick(), makeCard(rankAce, suitSpades));
}
TCard trickHighestOfSuit(int suit) {
  // Stays noCard when the suit is not in the trick. For the lead suit there is always a result,
  // since card 1 set it.
  TCard best = noCard();
  for (int i = 1; i <= trickCardCount(); i++) {
    const TCard& c = heartsTrick().k[i];
    if (c.f == suit && (isNoCard(best) || heartsFaceValue(c) > heartsFaceValue(best))) best = c;
  }
  return best;
}

const char* suitEnglishName(int suit) {
  switch (suit) {
    case suitClubs: return "Clubs";
    case suitSpades: return "Spades";
    case suitHearts: return "Hearts";
    case suitDiamonds: return "Diamonds";
    default: return "Unbekannte Farbe!";
  }
}

// Turns the hand's places from 1 into list indexes from 0; the playCard methods add the 1 back
// when they return a slot.
THeartsCards handCards(const THand& h) {
  THeartsCards out;
  for (int i = 1; i <= handUsed(h); i++) out.push_back(h.k[i]);
  return out;
}

}  // namespace

// [SECTION] the strategy base: passing, lists, beginner play

THeartsCards THeartsAIPlayer::cards() const {
  TSpieler& s = sp[Seat];
  // The slots are the current state; without the sync the hand could still list cards from before
  // the last change.
  syncHandFromSlots(s);
  return handCards(s.hand);
}

THeartsCards THeartsAIPlayer::legalCards(bool all) const {
  if (all) return cards();
  // The rules decide what may be played. The hi of these cards is used as the slot number, by the
  // beginner's playCard and by the fallback in play().
  THand legal;
  heartsLegalCards(Seat, 0, legal);
  THeartsCards out = handCards(legal);
  for (const TCard& c : out) log("could play card: " + cardName(c));
  return out;
}

// Gives an index from 0 into cards(), or -1 with a log line. Callers add 1 for the slot and turn
// -1 into 0, which play() takes as no card.
int32_t THeartsAIPlayer::findCard(int suit, int rank) const {
  THeartsCards list = cards();
  for (size_t i = 0; i < list.size(); i++)
    if (list[i].f == suit && list[i].t == rank) return int32_t(i);
  log("snh: karte by descriptor not found: farbe: " + std::to_string(suit) + " karte:" + std::to_string(rank));
  return -1;
}

int32_t THeartsAIPlayer::findCardByRecord(const TCard& card) const {
  THeartsCards list = cards();
  for (size_t i = 0; i < list.size(); i++)
    if (cardsIdentical(list[i], card)) return int32_t(i);
  log("snh: karte by struct not found: " + cardName(card));
  return -1;
}

void THeartsAIPlayer::passCards() {
  THeartsCards chosen, rest;
  for (const TCard& c : cards()) {
    // These three go whatever else the hand holds, so at most three cards are chosen before the
    // loop below fills up.
    bool highSpade = c.f == suitSpades && (c.t == rankQueen || c.t == rankKing || c.t == rankAce);
    (highSpade ? chosen : rest).push_back(c);
  }
  static const struct {
    int suit;
    const char* note;
  } loners[] = {{suitClubs, "found only one club and tries to get rid of it"},
                {suitDiamonds, "found only one diamond and tries to get rid of it"},
                {suitHearts, "found only one heart and tries to get rid of it"}};
  // Each round counts the suits again, since a card given away can leave another suit with a
  // single card. The test for an empty rest keeps the erase below from getting the end iterator.
  while (chosen.size() < 3 && !rest.empty()) {
    auto pick = rest.end();
    for (const auto& l : loners) {
      if (std::count_if(rest.begin(), rest.end(), [&](const TCard& c) { return c.f == l.suit; }) != 1) continue;
      pick = std::find_if(rest.begin(), rest.end(), [&](const TCard& c) { return c.f == l.suit; });
      log(l.note);
      break;
    }
    if (pick == rest.end()) {
      // Without a lone card the highest key goes. Spades weigh most, so a jack of spades (41)
      // leaves before an ace of hearts (34). The iterator is taken after the sort, which moves the
      // cards.
      sortBy(rest, keyAscending);
      pick = rest.end() - 1;
    }
    chosen.push_back(*pick);
    rest.erase(pick);
  }
  for (const TCard& c : chosen) {
    log("schiebt " + cardName(c));
    // Adds to the selection without emptying it; play() clears it before the call.
    handaddk(heartsArea().passSelection, c);
  }
}

int32_t THeartsAIPlayer::playCard() {
  THeartsCards legal = legalCards(false);
  // The first legal card in the order the rules list them; 0 when there is none.
  return legal.empty() ? 0 : legal.front().hi;
}

// [SECTION] normal play

namespace {

TCard firstNotQueenOfSpades(const THeartsCards& list, const THeartsAIPlayer& p) {
  // The queen is passed over only if a second card exists; alone she must be played. The list must
  // not be empty and must already be sorted as the caller wants it.
  if (list.size() >= 2 && isQueenOfSpades(list[0])) {
    p.log("play high on spades");
    return list[1];
  }
  return list.front();
}

TCard followWithoutPoints(THeartsCards& list, int lead, const THeartsAIPlayer& p) {
  int32_t seat = p.Seat;
  // Without the lead suit the card cannot win the trick, so the costliest one goes: the queen of
  // spades, then her ace and king, then hearts.
  if (!listHasSuit(list, lead)) {
    p.log("hat die Farbe nicht und will ein Herz loswerden!");
    sortBy(list, penaltyDumpOrder);
    if (isQueenOfSpades(list.front()))
      soundContainer.sayComment(seat, 0, 3, 3, 90);
    else
      soundContainer.sayComment(seat, 0, 1, 2, 70);
    return list.front();
  }
  sortBy(list, keyDescending);
  if (lead != suitSpades) {
    p.log("versucht eine hohe Karte loszuwerden!");
    return list.front();
  }
  // A king or ace of spades already lies there, so the 13 points go to another seat.
  if (listHasCard(list, suitSpades, rankQueen) && trickHasHighSpade()) {
    p.log("sieht das die Pik Dame abgeworfen werden kann.");
    return makeCard(rankQueen, suitSpades);
  }
  // Three cards lie, so this seat plays last and nobody can add points. A high spade costs nothing
  // here unless it is the queen herself, so the next one below her is taken if there is one.
  if (trickCardCount() == 3) {
    if (isQueenOfSpades(list.front()) && list.size() >= 2) return list[1];
    if (isQueenOfSpades(list.front())) soundContainer.sayComment(seat, 0, -3, -2, 70);
    return list.front();
  }
  p.log("hat Angst die Dame zu spielen, weil noch jemand Pik spielen muss und bedient deshalb mit niedrigem Pik.");
  // Others still play after this seat. A jack goes before any higher spade; with only ace, king
  // and queen left the ace goes first and the queen last.
  sortBy(list, lowSpadesFirst);
  return list.front();
}

TCard followWithPoints(THeartsCards& list, int lead, const THeartsAIPlayer& p) {
  if (!listHasSuit(list, lead)) {
    p.log("hat die angespielte Farbe nicht und versucht eine Strafkarte loszuwerden!");
    sortBy(list, penaltyDumpOrder);
    return list.front();
  }
  // The card to stay under: only the lead suit can win, so its highest card holds the trick so
  // far.
  TCard best = trickHighestOfSuit(lead);
  sortBy(list, keyDescending);
  TCard choice = list.front();
  for (size_t i = 0; i < list.size(); i++) {
    // A card of another suit or below the best one cannot win. If the highest card already loses,
    // it goes at once: a nine and a five under a ten give the nine.
    if (list[i].f != best.f || heartsFaceValue(list[i]) < heartsFaceValue(best)) {
      p.log("spielt eine hohe Karte die den Stich nicht holt!");
      return list[i];
    }
    if (trickCardCount() == 3) {
      p.log("muss den Stich nehmen und tut dies mit der höchsten Stichkarte aber versucht die Pik Dame zu meiden!");
      soundContainer.sayComment(p.Seat, 0, -1, -1, 70);
      return firstNotQueenOfSpades(list, p);
    }
    p.log("spielt eine niedrige Karte und hofft noch geschlagen zu werden!");
    sortBy(list, keyAscending);
    // Kept for the end of the loop: if no card stays under the best one, the lowest is played.
    choice = list.front();
  }
  return choice;
}

}  // namespace

// Leads or follows by the trick so far. A trick without points may be won with a high card, one
// with points is better left to others, so the sum of penalties picks the helper.
int32_t THeartsProAIPlayer::playCard() {
  THeartsCards list = legalCards(false);
  if (list.empty()) return 0;
  TCard card;
  if (trickCardCount() == 0) {
    log("spielt an mit der niedrigsten gültigen Karte die nicht Pik Dame ist");
    // Lowest key, not lowest face: clubs have weight 0, so a nine of clubs (9) is led before a two
    // of diamonds (12).
    sortBy(list, keyAscending);
    card = firstNotQueenOfSpades(list, *this);
  } else {
    int lead = heartsTrick().k[1].f;
    if (trickPenaltyPoints() == 0) {
      log(std::string("bedient werden muss: ") + suitEnglishName(lead));
      card = followWithoutPoints(list, lead, *this);
    } else {
      card = followWithPoints(list, lead, *this);
    }
  }
  log("spielt Karte: " + cardName(card));
  // Looked up by suit and rank because the chosen card may come from makeCard, which knows nothing
  // of the slot it lies in.
  int32_t at = findCard(card.f, card.t);
  return at < 0 ? 0 : at + 1;
}

// [SECTION] strongest play and the simulation

namespace {

THeartsCards seatCardsInHandOrder(int32_t seat) {
  syncHandFromSlots(sp[seat]);
  // A copy is sorted, so the seat's real hand and slots keep their order. Indexes into the result
  // are therefore not slot numbers.
  THand h = sp[seat].hand;
  sortHandByValueN0(h, 1, 0, false);
  return handCards(h);
}

}  // namespace

// Plays one trick and then, through itself, each way the winner can go on. The hands come by
// value, so every branch takes cards from its own copy; moves and scores are shared and add up
// over all branches. The leader counts from 1, leadIndex from 0.
void simulateTricks(std::array<THeartsCards, 4> hands, int32_t leader, int32_t leadIndex, int32_t& moves,
                    std::array<int32_t, 4>& scores) {
  int32_t first = leader - 1;
  if (first < 0 || first > 3 || hands[first].empty() || leadIndex < 0 || leadIndex >= int32_t(hands[first].size()))
    return;
  int lead = hands[first][leadIndex].f;
  std::array<TCard, 4> trick{};
  for (int32_t k = 0; k < 4; k++) {
    THeartsCards& h = hands[(first + k) % 4];
    // A hand that runs out ends the branch before the trick is counted or scored.
    if (h.empty()) return;
    auto it = std::find_if(h.begin(), h.end(), [&](const TCard& c) { return c.f == lead; });
    // A seat without the lead suit gives its first card; other discards are not tried.
    if (it == h.end()) it = h.begin();
    trick[k] = *it;
    h.erase(it);
  }
  moves += 1;
  // Position 0 is the leader's card, which has the lead suit, so a card of another suit never
  // becomes the winner.
  int32_t winPos = 0, penalty = 0;
  for (int32_t k = 0; k < 4; k++) {
    penalty += heartsCardPenalty(trick[k]);
    const TCard& c = trick[k];
    const TCard& w = trick[winPos];
    if (c.f == lead && cardValues[c.f][c.t] > cardValues[w.f][w.t]) winPos = k;
  }
  // winPos counts from the leader: with seat 3 leading (first 2) and the last card winning (3),
  // the sum 5 gives index 1, seat 2.
  int32_t winner = (winPos + first) % 4;
  scores[winner] += penalty;
  // The branches multiply: with seven cards in each hand one first lead already means 1957 tricks,
  // with eight 13700.
  for (int32_t i = 0; i < int32_t(hands[winner].size()); i++) simulateTricks(hands, winner + 1, i, moves, scores);
}

int32_t THeartsUltraProAIPlayer::playCard() {
  THeartsCards own = cards();
  // The simulation starts from an empty trick, and its cost grows too fast for larger hands; in
  // both other cases the normal player decides.
  if (trickCardCount() != 0 || own.size() >= 8) return THeartsProAIPlayer::playCard();
  THeartsCards legal = legalCards(false);
  std::array<THeartsCards, 4> hands;
  // The simulation works with the cards all four seats really hold, not with guesses about them.
  for (int32_t s = 1; s <= 4; s++) hands[s - 1] = seatCardsInHandOrder(s);
  const THeartsCards& mine = hands[Seat - 1];
  int32_t best = -1, bestScore = 0;
  for (size_t i = 0; i < mine.size(); i++) {
    // Compared by suit and rank, since the sorted copy and the legal list have different orders.
    if (!listHasCard(legal, mine[i].f, mine[i].t)) continue;
    int32_t moves = 0;
    std::array<int32_t, 4> scores{};
    simulateTricks(hands, Seat, int32_t(i), moves, scores);
    traceStep("simulating done for card: " + cardName(mine[i]) + " score: " + std::to_string(scores[Seat - 1]) +
              " züge: " + std::to_string(moves));
    // The score is the sum of this seat's penalties over all branches, so less is better. On a tie
    // the earlier card stays.
    if (best < 0 || scores[Seat - 1] < bestScore) best = int32_t(i), bestScore = scores[Seat - 1];
  }
  if (best < 0) return THeartsProAIPlayer::playCard();
  log("should play card at index: " + std::to_string(best));
  // best points into the sorted copy; the slot has to be found again in the real hand.
  int32_t at = findCard(mine[best].f, mine[best].t);
  return at < 0 ? 0 : at + 1;
}

// [SECTION] the card-AI object

namespace {

std::unique_ptr<THeartsAIPlayer> makePlayer(int32_t seat, int32_t strength) {
  if (strength == 1) return createAIPlayer<THeartsAIPlayer>(seat);
  if (strength == 2) return createAIPlayer<THeartsProAIPlayer>(seat);
  return createAIPlayer<THeartsUltraProAIPlayer>(seat);
}

int32_t profileStrength(int32_t seat) {
  // Seats outside 1..6, such as the unused entry 0, count as strength 3, and so does any stored
  // value other than 1 or 2.
  int32_t s = seat >= 1 && seat <= 6 ? cg.gs.seatProfiles[seat].strength : 3;
  return s == 1 || s == 2 ? s : 3;
}

bool isPassDecision() {
  const TDecisionBlock& bl = cg.gs.bl;
  return bl.showOptions != 0 && bl.decisionKind >= 114 && bl.decisionKind <= 116;
}

bool isPlayDecision() {
  const TDecisionBlock& bl = cg.gs.bl;
  return bl.cardsSelectable != 0 && (bl.decisionKind == 117 || bl.decisionKind == 118);
}

}  // namespace

THeartsAIImpl::THeartsAIImpl() : TAbstractCardAIImpl("Hearts KI", gidHearts) {
  log("creating");
  // Entry 0 is a filler, so that a seat number is its own index in players.
  for (int32_t seat = 0; seat <= std::max<int32_t>(playerCount, heartsSeats); seat++)
    players.push_back(makePlayer(seat, profileStrength(seat)));
  log("creation done");
}

void THeartsAIImpl::cleanup() {
  log("Cleaning up ...");
  players.clear();
  log("Cleaning up done!");
}

void THeartsAIImpl::followProfiles() {
  // Replaces only the missing players and those whose profile now has another strength, so a
  // change during the game takes effect at the next decision.
  for (int32_t seat = 1; seat < int32_t(players.size()); seat++)
    if (!players[seat] || players[seat]->strength() != profileStrength(seat)) players[seat] = makePlayer(seat, profileStrength(seat));
}

const THeartsAIPlayer* THeartsAIImpl::player(int32_t seat) const {
  return seat >= 0 && seat < int32_t(players.size()) ? players[seat].get() : nullptr;
}

void THeartsAIImpl::play() {
  log("--------------------- Nächster Spieler ---------------------");
  int32_t seat = cg.gs.akspieler;
  // The seat is checked before it is used as an index; at any other step nothing is submitted.
  if (seat < 1 || seat > heartsSeats || cg.gs.subState != 3) return;
  // After cleanup() the list is empty. The resize adds null entries and followProfiles fills them,
  // so both must run before the player is used.
  if (players.size() <= size_t(heartsSeats)) players.resize(heartsSeats + 1);
  followProfiles();
  THeartsAIPlayer& p = *players[seat];
  if (isPassDecision()) {
    THeartsState& a = heartsArea();
    // passCards only appends, so cards left from an earlier pass would be handed on too.
    clearHand(a.passSelection);
    syncHandFromSlots(sp[seat]);
    p.passCards();
    THand cards = a.passSelection;
    // The chosen cards go first, the option that ends the decision after them.
    cg.submitAction(1, 0, 0, &cards);
    cg.submitAction(2, 0, 116);
  } else if (isPlayDecision()) {
    int32_t slot = p.playCard();
    THand legal;
    heartsLegalCards(seat, 0, legal);
    // The slot's range is tested first, so a returned 0 never reaches the slots. The card must
    // then be among the legal ones.
    bool fits = slot >= 1 && slot <= stackUsed(sp[seat]) && hasCard(legal, sp[seat].slots[slot].card);
    if (!fits && handUsed(legal) > 0) {
      trace("Hearts KI: Karte " + std::to_string(slot) + " von Spieler " + std::to_string(seat) +
            " ist nicht erlaubt, gespielt wird " + cardName(legal.k[1]));
      // The fallback keeps the game going with the first legal card, whose hi is its slot. With no
      // legal card at all the slot is submitted as it is.
      slot = legal.k[1].hi;
    }
    cg.submitAction(0, 0, slot);
  }
}

std::unique_ptr<TAbstractCardAIImpl> createHeartsAI() { return std::make_unique<THeartsAIImpl>(); }
