// Old Maid's flow (see oldmaid_game.h). Turn states of phase 4, kept in the core's subState:
//   1 the opening discards     4 discarding after a draw     2 drawing
//   3 a decision is open       8 a card was drawn             6 the game is over (step 99)
// The core's subStep counts the seats found without a pair in a row.
//
// [SECTION] options and the new game
// [SECTION] dealing
// [SECTION] laying down pairs
// [SECTION] the step machine
// [SECTION] end of a game, list and texts
// [SECTION] marks, resume and the check of answers
#include "games/family/oldmaid_game.h"

#include <algorithm>

#include "core/card_names.h"
#include "core/card_order.h"
#include "core/cg.h"
#include "core/core_messages.h"
#include "core/game_dialogs.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "games/family/family_option_elements.h"
#include "games/family/oldmaid_rules.h"
#include "games/family/stock_deal.h"
#include "platform/random.h"
#include "sound/speech.h"
#include "table/deal_moves.h"
#include "table/move_executor.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/stack_order.h"
#include "table/stack_sync.h"
#include "table/table_questions.h"
#include "core/options_reading.h"
#include "table/table_textures.h"

namespace {

// A usual turn runs from 2 (draw) through 3 (question open) and 8 (card drawn) to 4 (discard) and
// back to 2. States 1 and 4 share the same discard steps: the opening enters with 1 and goes on
// with 4 from seat to seat. A pair found in either waits in 3 until its question is answered.
constexpr uint8_t stateOpening = 1, stateDraw = 2, stateOpen = 3, stateDiscard = 4, stateOver = 6,
                  stateDrawn = 8;
// stepAsked matches no case of discardStep; answerArrived replaces it with the step to go on from.
// stepOver also makes oldMaidShowMarks take down the turn markers.
constexpr int32_t stepOver = 99, stepAsked = 11;
// Only decisionDraw and decisionPair are opened here, but oldMaidCheckAction accepts
// decisionDrawAny as a draw too.
constexpr int32_t decisionDraw = 122, decisionDrawAny = 121, decisionPair = 123;

TGameState& gs() { return cg.gs; }
int32_t seats() { return std::clamp(playerCount, 2, 6); }
// Returned by reference, so assigning to it writes the core's subStep.
int32_t& noPairCount() { return cg.gs.subStep; }

// [SECTION] options and the new game

void oldMaidReadOptions() {
  TOldMaidArea& a = oldMaidArea();
  const int32_t d = dlgGameOptions[gidOldMaid];
  const int32_t rounds = elRoundsList[gidOldMaid], points = elPointsList[gidOldMaid];
  // Without the dialog or its two limit lists the area and playerCount keep the values they had.
  if (d == 0 || rounds == 0 || points == 0) return;
  const TFamilyPreset& p = familyPreset(gidOldMaid);
  // The preset and the list give an entry number, not a head count: entry 1 means two players.
  playerCount = readOptionEntry(d, elPlayerCountList[gidOldMaid], p.players) + 1;
  cg.seatCount = playerCount;
  a.gameLimit = optionItemNumber(readOptionItem(d, rounds, p.rounds));
  const int32_t limit = optionItemNumber(readOptionItem(d, points, p.points));
  // "No limit" is stored as 0 for points, while gameLimit keeps 99999 for the same choice. Code
  // that tests the limits has to respect this difference.
  a.pointsLimit = limit == oldMaidNoLimit ? 0 : limit;
  a.colourPairs = readOptionCheck(d, elOldMaidColourCheck);
  a.maidCard = readOptionEntry(d, elOldMaidCardList, p.maidCard);
  a.drawFromAny = readOptionEntry(d, elOldMaidDrawList, p.drawFrom) == 2 ? 1 : 0;
  cg.readLimitChoice(a.gameLimit, a.pointsLimit, gidOldMaid, rounds);
}
void buildOldMaidDeck() {
  TOldMaidArea& a = oldMaidArea();
  cg.setupDeck52();
  TSpieler& stock = sp[11];
  // The filter below works on the hand record, so it is filled from the slots first and written
  // back to them before the shuffle.
  syncHandFromSlots(stock);
  // The three other queens go, which leaves 52 - 3 = 49 cards: 24 pairs and the queen of spades.
  // With the joker it is 52 + 1 = 53. The odd count is what leaves one card over at the end, and
  // oldMaidDealCount divides deckSize among the seats.
  if (a.maidCard != 2) {
    THand kept{};
    for (int32_t i = 1; i <= handUsed(stock.hand); i++) {
      const TCard& c = stock.hand.k[i];
      if (!(c.t == rankQueen && c.f != suitSpades)) handaddk(kept, c);
    }
    stock.hand = kept;
    a.deckSize = 49;
  } else {
    handaddk(stock.hand, makeCard(rankJoker, suitClubs));
    a.deckSize = 53;
  }
  syncSlotsFromHand(stock);
  shuffleStack(stock);
}

}  // namespace

void oldMaidNewGame(bool newList) {
  TOldMaidArea& a = oldMaidArea();
  if (newList) {
    // The options come before the seat count is clamped and the deck is built, because both depend
    // on them. A further game in the same list keeps the options already read.
    a.maidSeatOrder = 1;
    oldMaidInitSortKeys();
    oldMaidReadOptions();
  }
  playerCount = seats();
  cg.seatCount = playerCount;
  cg.prepareNewGame();
  // Both forms of each stack are emptied, slots and hand record, so that no card of the last game
  // comes back through a later sync.
  for (int32_t i = 1; i <= stackCount; i++) {
    sp[i].count = 0;
    syncHandFromSlots(sp[i]);
  }
  noPairCount() = 0;
  a.pairRank = 0;
  a.pairCards.anz = 0;
  a.drawAgain = 0;
  a.markedSeat = 0;
  gs().savedBlSeat = 0;
  buildOldMaidDeck();
  if (newList) gs().gamesPlayed = 0;
  gs().step = 0;
  gs().subState = 0;
  gs().phase = 0;
  // Stays set until each seat in a row has been found without a pair; findOrPass then clears it.
  a.openingDiscards = 1;
  if (newList) {
    gs().dealer = gs().akspieler = randomBelow(seats()) + 1;
  } else {
    // oldMaidSeatFromCurrent counts from akspieler, so the old dealer is put there first. With
    // four seats and dealer 4 the next dealer is seat 1.
    gs().akspieler = std::clamp(gs().dealer, 1, seats());
    gs().dealer = gs().akspieler = oldMaidSeatFromCurrent(1);
  }
}

namespace {

// [SECTION] dealing

void dealStep() {
  const int32_t n = seats();
  stockDealStep(n, oldMaidDealCount, envParam.playDirection == 2 ? oldMaidSeatBack(1) : oldMaidSeatFromCurrent(1));
  // The deal is complete once step has reached the number of seats. Phase 4 then starts with a
  // pair count of 0, so that the opening search goes round the whole table.
  if (gs().step >= n) {
    gs().phase = 4;
    gs().step = 0;
    oldMaidArea().pairCards.anz = 0;
    gs().subState = stateOpening;
    noPairCount() = 0;
  }
}

// [SECTION] laying down pairs

// The user's lifted cards of the pair come down before the pair is offered.
void oldMaidLowerPair(int32_t rank) {
  if (gs().akspieler != 1) return;
  // Goes by rank alone, so a third or fourth card of that rank comes down as well.
  for (int32_t i = 1; i <= stackUsed(sp[1]); i++)
    if (sp[1].slots[i].card.t == rank) setCardLift(sp[1].slots[i], 1, 1, i);
}

void findOrPass() {
  TOldMaidArea& a = oldMaidArea();
  // In the opening the count climbs from 0 to the number of seats. After a draw it starts at seats
  // - 1, so a single search without a pair is enough to end the discarding.
  if (noPairCount() >= seats()) {
    a.openingDiscards = 0;
    gs().subState = stateDraw;
    return;
  }
  a.pairCards.anz = 0;
  a.pairRank = oldMaidFindPairs();
  if (a.pairRank != 0) {
    oldMaidLowerPair(a.pairRank);
    cg.openDecisionDialog(decisionPair);
    // The step machine now waits in stateOpen. The answer leads to step 1 of the discard, and
    // after the pair is laid down step 0 searches the same hand again.
    gs().subState = stateOpen;
    gs().step = stepAsked;
    return;
  }
  noPairCount() += 1;
  // The turn passes to the next seat that holds cards. The loop may run the full circle back to
  // the same seat, which is how the holder of the last card becomes akspieler for the loser test
  // below. With drawAgain set the seat stays and draws once more.
  if (!a.drawAgain)
    for (int32_t k = 0; k < seats(); k++) {
      gs().akspieler = oldMaidSeatFromCurrent(1);
      if (oldMaidCardCount(gs().akspieler) > 0) break;
    }
  a.drawAgain = 0;
  // oldMaidLoser gives 0 while more than one card is left, and akspieler is at least 1, so this
  // holds only for the seat with the last card.
  if (oldMaidLoser() == gs().akspieler) {
    gs().step = stepOver;
    gs().subState = stateOver;
    if (gs().akspieler != 1) moveStackTo(getOpenHandPos(sp[gs().akspieler].restPose, gs().akspieler), gs().akspieler);
    return;
  }
  gs().subState = a.openingDiscards ? stateDiscard : stateDraw;
}

void layToCentre() {
  const int32_t seat = gs().akspieler;
  // The pair's cards carry their slot numbers in hi, set by takeTwo, and the selection hands them
  // to the move.
  gs().bl.selhand = oldMaidArea().pairCards;
  amove(seat, 0, 12, 0, 0, 3);
  gs().step = 3;
}

void layOnDiscardPile() {
  TOldMaidArea& a = oldMaidArea();
  const int32_t seat = gs().akspieler;
  const int32_t pile = seat + 14, onPile = stackUsed(sp[pile]);
  // The upper card of the centre leaves first: slot 2 goes to onPile + 1, then slot 1 to onPile +
  // 2, started 0.3 later. With four cards on the pile they land in slots 5 and 6.
  for (int32_t k = 0; k <= 1; k++)
    moveCardNoted(12, 2 - k, pile, onPile + 1 + k, 1, 2, moveCollect, float(k) * 0.3f, 0);
  gs().pendingMove = 3;
  // A pair laid down after a draw earns another draw, but not in the opening and not with an empty
  // hand. findOrPass uses the flag up when it finds no further pair.
  if (!a.openingDiscards && oldMaidCardCount(seat) > 0) a.drawAgain = 1;
  gs().step = 0;
}

void discardStep() {
  switch (gs().step) {
    case 0: findOrPass(); return;
    case 1:
      say(rankNameTable[4][std::clamp(oldMaidArea().pairRank, 0, 20)], gs().akspieler, 1, false);
      gs().step = 2;
      return;
    case 2: layToCentre(); return;
    case 3: layOnDiscardPile(); return;
    default: return;
  }
}

void answerArrived() {
  const TGetBlender& g = gs().getBlender;
  // Kind 0 is a drawn card, with the seat in res_i and the slot in res_ii; otherwise the pair was
  // confirmed. Nothing here tests whether an answer is there, so the step must not run in
  // stateOpen before one has arrived.
  if (g.kind == 0) {
    int32_t source = oldMaidArea().drawFromAny ? g.res_i : oldMaidNextSeatWithCards();
    gethand(gs().akspieler, 1, 0, 0, source, g.res_ii);
    gs().step = 2;
    gs().subState = stateDrawn;
  } else {
    gs().step = 1;
    gs().subState = stateDiscard;
  }
}

void playStep() {
  switch (gs().subState) {
    case stateOpen: answerArrived(); return;
    case stateOpening: case stateDiscard: discardStep(); return;
    case stateDraw:
      // With nobody left to draw from, the seat goes back to laying down pairs until only the last
      // card remains and findOrPass ends the game.
      if (oldMaidOthersHaveNoCards()) {
        gs().subState = stateDiscard;
        gs().step = 0;
        noPairCount() = seats() - 1;
        return;
      }
      cg.openDecisionDialog(decisionDraw);
      gs().subState = stateOpen;
      return;
    case stateDrawn:
      if (gs().step == 2) {
        gs().subState = stateDiscard;
        gs().step = 0;
        // One short of the full circle, so only the seat that drew is searched and not the whole
        // table.
        noPairCount() = seats() - 1;
      }
      return;
    case stateOver:
      cg.setMenuButtonCaption(2);
      oldMaidGameOver();
      return;
    default: return;
  }
}

}  // namespace

// [SECTION] the step machine

void oldMaidGameStep(TGameState& state) {
  state.gameCounter += 1;
  // The rules count slots while moves and selections use the hand records, so the seats, the stock
  // and the centre are brought in line before the step.
  if (state.phase == 4)
    for (int32_t s : {1, 2, 3, 4, 5, 6, 11, 12}) syncHandFromSlots(sp[s]);
  switch (state.phase) {
    case 0:
      state.phase = 1;
      state.step = 0;
      break;
    case 1:
      if (state.step < seats()) dealStep();
      break;
    case 4: playStep(); break;
    default: break;
  }
  oldMaidShowMarks();
}

// [SECTION] end of a game, list and texts

void oldMaidGameOver() {
  for (int32_t s = 1; s <= stackCount; s++) syncSlotsFromHand(sp[s]);
  TGameResult r;
  r.kind = resultFinished;
  int32_t low = 1;
  for (int32_t s = 1; s <= seats(); s++) {
    // Each card left costs a point: the loser gets -1 and the others 0. The strict comparison then
    // finds the loser as the lowest seat.
    r.values[s] = -oldMaidCardCount(s);
    if (r.values[s] < r.values[low]) low = s;
  }
  r.mainSeat = low;
  cg.endRound(r);
}

namespace {
// The most points a seat has lost in the list.
int32_t mostLost() {
  // Totals are zero or negative, so they are negated: totals of -3, -1 and 0 give 3.
  int32_t most = 0;
  for (int32_t s = 1; s <= seats(); s++) most = std::max(most, -gs().listTotals[s]);
  return most;
}
}  // namespace

bool oldMaidIsListOver() {
  const TOldMaidArea& a = oldMaidArea();
  if (gs().gamesPlayed >= a.gameLimit) return true;
  if (a.pointsLimit <= 0 || a.pointsLimit == oldMaidNoLimit) return false;
  // Totals only fall in Old Maid: the limit counts the points a seat has lost.
  return mostLost() >= a.pointsLimit;
}

void oldMaidListText(std::string& text) {
  const TOldMaidArea& a = oldMaidArea();
  bool games = a.gameLimit != oldMaidNoLimit && a.gameLimit > 0;
  bool points = a.pointsLimit > 0 && a.pointsLimit != oldMaidNoLimit;
  int32_t played = gs().gamesPlayed;
  // The limit on games takes precedence when both are set; with neither, the text just counts the
  // games played.
  if (games) {
    text = coreLookupText("f_dialog_spiellisterunden1", std::to_string(played), std::to_string(a.gameLimit));
  } else if (points) {
    text = coreLookupText("f_dialog_spiellistepunkte", std::to_string(mostLost()), std::to_string(a.pointsLimit));
  } else {
    text = std::to_string(played) +
           coreLookupText(played == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
  }
}

void oldMaidResultText(const TGameResult& result, std::string& text) {
  // The texts read as a sentence after the name ("verliert das Spiel"), and the point words
  // bring their own leading blank (" Punkte").
  text = cg.seatName(std::clamp(result.mainSeat, 1, 6)) + " " + coreLookupText("f_dialog_verliertspiel");
  // At the end of a game akspieler is the loser too, because findOrPass ends it only on that seat.
  int32_t seat = std::clamp(gs().akspieler, 1, 6);
  int32_t v = result.values[seat];
  // The loser's -1 is one point as much as +1 is ("-1 Punkt").
  text += "\r" + cg.seatName(seat) + ": " + cg.pointsText(v, true) +
          coreLookupText(v == 1 || v == -1 ? "f_dialog_punkt" : "f_dialog_punkte");
}

void oldMaidEnterHighscore(std::string& text) {
  text.clear();
  int32_t strength = gs().seatProfiles[2].strength;
  // The table follows the strength of seat 2; strengths other than 2 and 3 count as table 1. A
  // score of 0 or less leaves the text empty and enters nothing.
  int table = strength == 2 ? 2 : strength == 3 ? 3 : 1;
  int32_t score = gs().matchScore[1];
  if (score <= 0) return;
  text = cg.enterHighscoreValue(gidOldMaid, table, score, cg.seatName(1).substr(0, 100), false);
}

// [SECTION] marks, resume and the check of answers

void oldMaidShowMarks() {
  if (dlgIPanel == 0) return;
  for (int32_t e = 1; e <= 8; e++) {
    setElementShown(dlgIPanel, e, 0);
    setElementEnabled(dlgIPanel, e, 1);
  }
  for (int32_t e : elSuitIcons) if (e) setElementShown(dlgIPanel, e, 0);
  for (int32_t e : elRoundIcons) if (e) setElementShown(dlgIPanel, e, 0);
  // One button more than the user has cards, capped at 54 to bound the index.
  for (int32_t i = 1; i <= std::min(oldMaidCardCount(1) + 1, 54); i++)
    if (elActionButtons[i]) setElementShown(dlgIPanel, elActionButtons[i], 1);
  TOldMaidArea& a = oldMaidArea();
  const int32_t seat = gs().akspieler;
  if (seat < 1 || seat > 6) return;
  if (elTurnMarker[seat]) setElementPicture(dlgIPanel, elTurnMarker[seat], texTurnMarker);
  if (gs().step == stepOver || gs().phase == 5) {
    for (int32_t s = 1; s <= 6; s++)
      if (elTurnMarker[s]) setElementVisible(dlgIPanel, elTurnMarker[s], 0);
    return;
  }
  // markedSeat remembers whose marker is up, so only that one has to be hidden when the turn moves
  // on.
  if (a.markedSeat != seat && a.markedSeat >= 1 && a.markedSeat <= 6 && elTurnMarker[a.markedSeat])
    setElementVisible(dlgIPanel, elTurnMarker[a.markedSeat], 0);
  if (elTurnMarker[seat]) setElementVisible(dlgIPanel, elTurnMarker[seat], 1);
  a.markedSeat = seat;
}

void oldMaidResume() {
  cg.prepareResume();
  playerCount = seats();
  cg.seatCount = playerCount;
  // The sort keys are not among the fields of the saved area, so they are built again.
  oldMaidInitSortKeys();
  oldMaidShowMarks();
}

bool oldMaidCheckAction(int kind, int32_t a, int32_t b) {
  const TDecisionBlock& bl = gs().bl;
  const TOldMaidArea& area = oldMaidArea();
  const int32_t seat = gs().akspieler;
  bool ok = false;
  if (kind == 0 && (bl.decisionKind == decisionDraw || bl.decisionKind == decisionDrawAny)) {
    // Without "any seat" the card comes from the neighbour whatever seat the click names.
    int32_t source = area.drawFromAny ? a : oldMaidNextSeatWithCards();
    // A source of 0, when no other seat holds cards, fails here, as does the seat's own hand. With
    // only the neighbour allowed, b is checked against the neighbour's count even if a names
    // another seat.
    ok = source >= 1 && source <= seats() && source != seat && b >= 1 && b <= oldMaidCardCount(source);
  } else if (kind == 2 && bl.decisionKind == decisionPair) {
    for (int32_t i = 1; i <= std::min(bl.optionCount, int32_t(decisionOptionCapacity)); i++)
      ok = ok || bl.optionValues[i] == b;
  }
  if (ok) return true;
  trace("Old Maid: abgelehnt (Spieler " + std::to_string(seat) + ", Entscheidung " +
        std::to_string(bl.decisionKind) + ", Art " + std::to_string(kind) + ", " + std::to_string(a) + ", " +
        std::to_string(b) + ")");
  // The refused answer changes nothing in the game: the same decision is shown again and waits for
  // another answer.
  gs().awaitingAction = 2;
  cg.showDecisionDialog(false, false);
  return false;
}
