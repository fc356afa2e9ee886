// Go Fish's flow (see gofish_game.h). Turn states of phase 4, kept in the core's subState:
//   2 a turn begins     4 the question is asked      3 a decision is open
//   8 resolving (steps 10..17)                       6 the game is over (step 99)
//
// [SECTION] options and the new game
// [SECTION] dealing
// [SECTION] answers
// [SECTION] resolving
// [SECTION] the step machine
// [SECTION] end of a game, list and texts
// [SECTION] marks, resume and the check of answers
#include "games/family/gofish_game.h"

#include <algorithm>

#include "core/card_ai.h"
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
#include "games/family/gofish_ai.h"
#include "games/family/gofish_rules.h"
#include "platform/random.h"
#include "sound/speech.h"
#include "table/deal_moves.h"
#include "table/move_executor.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "core/options_reading.h"
#include "table/table_textures.h"

namespace {

// Runs Go Fish as a step machine: each call of goFishGameStep does one small piece of work and
// leaves phase, subState and step set for the next. Dealing leads to the turns, where a question
// goes from the asker to the asked seat and back while akspieler names whoever must act. Resolving
// runs 10, 11, 13, 16 when cards change hands and 10, 12, 16 after a "Go Fish"; 16 repeats through
// 14 and 15 for each book, then 17 ends it. The question, the book and the last gain live in the
// game's area, and the computer players hear of questions, denials and new games through tellAI.
constexpr uint8_t stateStep = 0, stateIdle = 1, stateTurn = 2, stateOpen = 3, stateAsk = 4, stateOver = 6,
                  stateResolve = 8;
// Goes together with stateOver: that state closes the game only while step has this value.
constexpr int32_t stepOver = 99;
// The computer players test for 118 by number, so decisionAsk has to keep that value.
constexpr int32_t decisionAsk = 118, decisionGoFish = 119, decisionGive = 120, decisionDraw = 121,
                  decisionGiveMany = 123, decisionDrawEmpty = 124;
// What the last action brought decides who plays on: after gainDrew the turn passes, after
// gainReceived the seat asks again.
constexpr int32_t gainDrew = 1, gainReceived = 2;

TGameState& gs() { return cg.gs; }
int32_t seats() { return goFishSeats(); }

void tellAI(int32_t from, int32_t to, TCard card) {
  if (TAbstractCardAIImpl* ai = getCardAIByType(gidGoFish)) ai->karte_bewegt(from, to, card);
}

// The one test for a card seat 1 has picked; the question's selection, the count of selected cards
// and the lowering share it.
bool lifted(const TCardSlot& s) { return s.moving && s.animType == 1 && s.liftState != 1; }

// When seat 1 acts, its lifted cards of the rank come down.
void goFishLowerLifted(int32_t rank) {
  if (gs().akspieler != 1) return;
  for (int32_t i = 1; i <= stackUsed(sp[1]); i++)
    if (sp[1].slots[i].card.t == rank && lifted(sp[1].slots[i])) setCardLift(sp[1].slots[i], 1, 1, i);
}

// [SECTION] options and the new game

void goFishReadOptions() {
  TGoFishArea& a = goFishArea();
  const int32_t d = dlgGameOptions[gidGoFish];
  const int32_t rounds = elRoundsList[gidGoFish], points = elPointsList[gidGoFish];
  // Until the dialog is built its element numbers are 0, and the area keeps the options it has.
  // The fitting at the end runs in both cases.
  if (d != 0 && rounds != 0 && points != 0) {
    const TFamilyPreset& p = familyPreset(gidGoFish);
    // Entries count from 1 and start at two players, so the preset's entry 3 means four.
    playerCount = readOptionEntry(d, elPlayerCountList[gidGoFish], p.players) + 1;
    cg.seatCount = playerCount;
    a.gameLimit = optionItemNumber(readOptionItem(d, rounds, p.rounds));
    const int32_t limit = optionItemNumber(readOptionItem(d, points, p.points));
    a.pointsLimit = limit == goFishNoLimit ? 0 : limit;
    a.dealCount = optionItemNumber(readOptionItem(d, elGoFishDealList, p.deal));
    a.pairsVariant = readOptionCheck(d, elGoFishPairsCheck);
    a.drawFromSpread = readOptionCheck(d, elGoFishSpreadCheck);
    // Entry 1 leaves an empty hand empty, 2 draws one card, 3 a full new hand, and 4 ends the
    // game.
    const int32_t empty = readOptionEntry(d, elGoFishEmptyHandList, p.emptyHand);
    a.endWhenEmpty = empty == 4 ? 1 : 0;
    a.emptyHandRefill = empty == 2 ? 1 : empty == 3 ? a.dealCount : 0;
    cg.readLimitChoice(a.gameLimit, a.pointsLimit, gidGoFish, rounds);
  }
  // Fitting may lower the deal count, so a refill other than 0 or 1, which stands for a full hand,
  // is set to the fitted count afterwards.
  a.dealCount = goFishFitDealCount(a.dealCount, seats());
  if (a.emptyHandRefill != 0 && a.emptyHandRefill != 1) a.emptyHandRefill = a.dealCount;
}
}  // namespace

// With newList the options are read, the list's games start at 0 and a random seat deals;
// otherwise the options stay and the deal moves on from the last dealer.
void goFishNewGame(bool newList) {
  TGoFishArea& a = goFishArea();
  playerCount = seats();
  cg.seatCount = playerCount;
  if (newList) {
    a.fishSeatOrder = 1;
    goFishInitSortKeys();
    goFishReadOptions();
  }
  a.dealCount = goFishFitDealCount(a.dealCount, seats());
  cg.prepareNewGame();
  // The card lists are refreshed along with the emptied slots, so no stack keeps cards of the last
  // game in its list.
  for (int32_t i = 1; i <= stackCount; i++) {
    sp[i].count = 0;
    syncHandFromSlots(sp[i]);
  }
  a.bookRank = 0;
  a.bookCards.anz = 0;
  a.askedRank = a.askedSeat = a.asker = 0;
  a.askSelection.anz = 0;
  a.lastGain = 0;
  a.bookSize = a.pairsVariant ? 2 : 4;
  gs().savedBlSeat = 0;
  cg.setupDeck52();
  if (newList) gs().gamesPlayed = 0;
  gs().step = 0;
  gs().subState = 0;
  gs().phase = 0;
  if (newList) {
    gs().dealer = gs().akspieler = randomBelow(seats()) + 1;
  } else {
    // The next dealer is counted from akspieler, so the old dealer is put there first, clamped to
    // an existing seat.
    gs().akspieler = std::clamp(gs().dealer, 1, seats());
    gs().dealer = gs().akspieler = goFishSeatFromCurrent(1);
  }
  // Makes the AI rebuild its players and clear its memory, so it comes after the seat count is
  // settled.
  tellAI(-1, -1, noCard());
}

namespace {

// [SECTION] dealing

void dealStep() {
  const int32_t n = seats(), count = goFishArea().dealCount;
  // Style 1 deals all hands in this one call; otherwise each call serves one seat and step counts
  // the seats served.
  if (gs().dealStyle == 1) {
    int32_t stock = stackUsed(sp[11]);
    for (int32_t i = 1; i <= n; i++) {
      int32_t seat = envParam.playDirection == 2 ? n + 1 - i : i;
      // Each seat's cards start behind those of the seats before it: with seven cards, at 0, 7 and
      // 14.
      gethand(seat, count, (i - 1) * count, float(i - 1) * 0.25f, 11, 0);
    }
    // Notes the lowest stock position dealt: 52 cards, four seats and seven cards each give 52 -
    // 28 + 1 = 25.
    noteCoreMove(11, stock - n * count + 1);
    gs().step = n;
  } else {
    gs().akspieler = envParam.playDirection == 2 ? goFishSeatBack(1) : goFishSeatFromCurrent(1);
    gs().step += 1;
    int32_t stock = stackUsed(sp[11]);
    gethand(gs().akspieler, count, 0, 0, 11, 0);
    noteCoreMove(11, stock - count + 1);
  }
  if (gs().step >= n) {
    gs().phase = 4;
    gs().step = 0;
    gs().subState = stateTurn;
  }
}

// [SECTION] answers

void putQuestion() {
  TGoFishArea& a = goFishArea();
  // A question needs both rank and seat. With only one of them given, the state goes back to
  // asking and the decision opens again for the other.
  if (a.askedRank > 0 && a.askedSeat > 0) {
    say(rankNameTable[4][std::clamp(a.askedRank, 0, 20)], gs().akspieler, 23, false);
    tellAI(gs().akspieler + 100, a.askedSeat, makeCard(a.askedRank, 0));
    // From here the asked seat acts; asker keeps the way back.
    gs().akspieler = a.askedSeat;
    gs().subState = stateResolve;
    gs().step = 10;
  } else {
    gs().subState = stateAsk;
  }
}

// Seat 1 may lift cards before choosing whom to ask, which settles rank and seat in one answer.
// Without a lifted card askedRank stays as it was, and putQuestion asks for the rank next.
void seatChosen(int32_t seat) {
  TGoFishArea& a = goFishArea();
  THand sel{};
  if (gs().akspieler == 1)
    for (int32_t i = 1; i <= stackUsed(sp[1]); i++)
      if (lifted(sp[1].slots[i])) {
        TCard c = sp[1].slots[i].card;
        // Stores the slot position in the card, so that its slot can be found again from the
        // selection.
        c.hi = static_cast<int16_t>(i);
        handaddk(sel, c);
      }
  gs().bl.selhand = sel;
  a.askSelection = sel;
  if (handUsed(sel) > 0) {
    a.askedRank = sel.k[1].t;
    int32_t i = sel.k[1].hi;
    if (i >= 1 && i <= stackUsed(sp[1])) setCardLift(sp[1].slots[i], 0, 1, i);
  }
  a.askedSeat = seat;
}

// The AI is told while akspieler is still the asked seat, with suit 255 marking the denial. Then
// the asker acts again and has to confirm before step 12 draws.
void saidGoFish() {
  TGoFishArea& a = goFishArea();
  tellAI(gs().akspieler, gs().akspieler, makeCard(a.askedRank, 255));
  if (randomReal() < 0.08) {
    say("Excuse", gs().akspieler, 24, false);
    say(coreLookupText("f_say_gofish"), gs().akspieler, 26, false);
  } else {
    say(coreLookupText("f_say_gofish"), gs().akspieler, 25, false);
  }
  gs().akspieler = std::clamp(a.asker, 1, seats());
  gs().subState = stateOpen;
  cg.openDecisionDialog(decisionDraw);
}

void answerArrived() {
  TGoFishArea& a = goFishArea();
  const TGetBlender& g = gs().getBlender;
  const int32_t kind = gs().bl.decisionKind;
  // Draw decisions come first because they may be answered by a click on the stock instead of an
  // option; either way step 12 follows.
  if (kind == decisionDraw || kind == decisionDrawEmpty) {
    gs().step = 12;
    gs().subState = stateResolve;
    return;
  }
  if (g.kind == 0) {
    // A position outside the hand leaves askedRank unchanged, so an incomplete question is put
    // again.
    int32_t i = g.res_ii;
    if (i >= 1 && i <= goFishCardCount(gs().akspieler)) a.askedRank = sp[gs().akspieler].slots[i].card.t;
  } else if (kind == decisionAsk) {
    seatChosen(g.res_ii);
  } else if (kind == decisionGive || kind == decisionGiveMany) {
    gs().step = 11;
    gs().subState = stateResolve;
    return;
  } else if (kind == decisionGoFish) {
    saidGoFish();
    return;
  }
  if (kind == decisionAsk) putQuestion();
}

// A seat with cards goes on to ask. An empty hand ends the game, passes, or draws as the options
// say; subState then stays at stateTurn, so the next step starts a turn for whoever is in
// akspieler.
void turnStarts() {
  TGoFishArea& a = goFishArea();
  const int32_t seat = gs().akspieler;
  if (goFishCardCount(seat) > 0) {
    gs().step = 0;
    a.askedRank = a.askedSeat = 0;
    a.askSelection.anz = 0;
    gs().subState = stateAsk;
    return;
  }
  if (a.endWhenEmpty || (a.emptyHandRefill == 0 && goFishAllHandsEmpty())) {
    gs().step = stepOver;
    gs().subState = stateOver;
    return;
  }
  const int32_t stock = stackUsed(sp[11]);
  if (a.emptyHandRefill == 0 || stock == 0) {
    gs().akspieler = goFishSeatFromCurrent(1);
  } else if (a.emptyHandRefill == 1) {
    gethand(seat, 1, 0, 0, 11, 0);
    noteCoreMove(11, stock);
    gs().akspieler = goFishSeatFromCurrent(1);
  } else {
    // A short stock gives what it has: with a deal count of 7 and 3 cards left, 3 are drawn and
    // position 3 - 3 + 1 = 1 is noted. The seat stays current and asks on a later step.
    int32_t n = std::min(a.dealCount, stock);
    gethand(seat, n, 0, 0, 11, 0);
    noteCoreMove(11, stock - n + 1);
  }
}

void askQuestion() {
  // With nobody left to ask, the seat goes straight to the draw decision.
  if (goFishOthersHaveNoCards()) {
    gs().subState = stateOpen;
    cg.openDecisionDialog(decisionDraw);
    return;
  }
  gs().step += 1;
  // The asker is recorded before putQuestion moves akspieler to the asked seat; receive and
  // saidGoFish rely on it.
  goFishArea().asker = gs().akspieler;
  gs().subState = stateOpen;
  cg.openDecisionDialog(decisionAsk);
}

// [SECTION] resolving

// A computer seat's cards of the rank go last, so the hand shows nothing of where they were.
void orderRankLast(int32_t seat, int32_t rank) {
  TSpieler& s = sp[seat];
  // The list is built from the slots and written back to them at the end. Both groups keep their
  // order: asked for 7, a hand of 7 4 7 9 becomes 4 9 7 7.
  syncHandFromSlots(s);
  THand others{}, ofRank{};
  for (int32_t i = 1; i <= handUsed(s.hand); i++) handaddk(s.hand.k[i].t == rank ? ofRank : others, s.hand.k[i]);
  for (int32_t i = 1; i <= handUsed(ofRank); i++) handaddk(others, ofRank.k[i]);
  s.hand = others;
  syncSlotsFromHand(s);
}

void handOver() {
  const TGoFishArea& a = goFishArea();
  const int32_t seat = gs().akspieler;
  // The reordering has to come before the selection, which records slot positions that would
  // otherwise be out of date.
  if (cg.seatRecords[seat].kind != seatKindUser) orderRankLast(seat, a.askedRank);
  THand sel{};
  for (int32_t i = 1; i <= stackUsed(sp[seat]); i++)
    if (sp[seat].slots[i].card.t == a.askedRank) {
      TCard c = sp[seat].slots[i].card;
      c.hi = static_cast<int16_t>(i);
      handaddk(sel, c);
    }
  gs().bl.selhand = sel;
  amove(seat, 0, 12, 0, 0, 3);
  gs().step = 13;
}

// Takes everything lying on stack 12 in one move and makes the asker current again, with a gain
// that keeps the turn.
void receive() {
  TGoFishArea& a = goFishArea();
  gethand(std::clamp(a.asker, 1, seats()), stackUsed(sp[12]), 0, 0, 12, 0);
  noteCoreMove(12, 1);
  gs().step = 16;
  a.lastGain = gainReceived;
  gs().akspieler = std::clamp(a.asker, 1, seats());
}

void draw() {
  TGoFishArea& a = goFishArea();
  const int32_t stock = stackUsed(sp[11]);
  // With an empty stock the acknowledged "Go Fish" ends the turn.
  if (stock > 0) {
    gethand(gs().akspieler, 1, 0, 0, 11, 0);
    noteCoreMove(11, stock);
  }
  // Step 16 follows with or without a card, and the turn passes on unless a book is found there.
  gs().step = 16;
  a.lastGain = gainDrew;
}

void lookForBook() {
  TGoFishArea& a = goFishArea();
  a.bookRank = goFishFindBooks();
  if (a.bookRank != 0) {
    // A book counts as a gain, so a seat whose drawn card completes one asks again.
    a.lastGain = gainReceived;
    goFishLowerLifted(a.bookRank);
    gs().step = 14;
    gs().subState = stateResolve;
  } else {
    gs().step = 17;
  }
}

void resolve() {
  TGoFishArea& a = goFishArea();
  switch (gs().step) {
    case 10:
      // Reads the hand's card list, which goFishGameStep has just refreshed from the slots.
      if (hasRank(sp[gs().akspieler].hand, a.askedRank)) {
        goFishLowerLifted(a.askedRank);
        cg.openDecisionDialog(decisionGive);
      } else {
        cg.openDecisionDialog(decisionGoFish);
      }
      gs().subState = stateOpen;
      return;
    case 11: handOver(); return;
    case 13: receive(); return;
    case 12: draw(); return;
    case 14:
      // The announcement and the move of the book are separate steps, 14 and 15.
      say(rankNameTable[4][std::clamp(a.bookRank, 0, 20)], gs().akspieler, 1, false);
      gs().step = 15;
      return;
    case 15:
      // A loaded save may name slots the hand does not hold: the book is looked for again.
      if (!goFishBookInHand() && (a.bookRank = goFishFindBooks()) == 0) {
        gs().step = 17;
        return;
      }
      gs().bl.selhand = a.bookCards;
      // Books go to the seat's own pile, 15 for seat 1 up to 20 for seat 6; step 16 then looks for
      // another.
      amove(gs().akspieler, 0, gs().akspieler + 14, 0, 0, 3);
      gs().step = 16;
      return;
    case 16: lookForBook(); return;
    case 17:
      gs().subState = stateTurn;
      if (a.lastGain == gainDrew) gs().akspieler = goFishSeatFromCurrent(1);
      return;
    default: return;
  }
}

void playStep() {
  // Tested before the states, so the end of the game overrides even an open decision. The test on
  // step makes this happen once; after that the switch runs with stateOver.
  if (goFishIsOver() && gs().step != stepOver) {
    gs().step = stepOver;
    gs().subState = stateOver;
    return;
  }
  switch (gs().subState) {
    // Takes the answer as already given, so no step may run while the decision still waits for
    // one.
    case stateOpen: answerArrived(); return;
    case stateStep: gs().step += 1; return;
    case stateTurn: turnStarts(); return;
    case stateAsk: askQuestion(); return;
    case stateIdle: return;
    case stateResolve:
      if (gs().step != stepOver) resolve();
      return;
    case stateOver:
      if (gs().step == stepOver) {
        cg.setMenuButtonCaption(2);
        goFishGameOver();
      }
      return;
    default:
      if (gs().step == stepOver) {
        gs().pendingMove = 3;
        gs().subState = stateOver;
      }
      return;
  }
}

}  // namespace

// [SECTION] the step machine

void goFishGameStep(TGameState& state) {
  state.gameCounter += 1;
  // The rules read card lists while the table moves slots, so the hands, the stock and the passing
  // stack 12 are refreshed before the state is handled. The book piles are not among them.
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
  // Comes last, so the marker shows the seat that the step has just made current.
  goFishShowMarks();
}

// [SECTION] end of a game, list and texts

void goFishGameOver() {
  // The book piles' slots are what the table laid; their card lists are refreshed only when
  // a computer seat is about to move, so a book laid after the last such move is in the slots
  // alone. Writing the lists back would drop it: the lists are taken from the slots instead.
  for (int32_t s = 15; s <= 20; s++) syncHandFromSlots(sp[s]);
  TGameResult r;
  r.kind = resultFinished;
  // The strict comparison leaves a tie with the lower seat: books of 3, 5 and 5 give seat 2.
  int32_t best = 1;
  for (int32_t s = 1; s <= seats(); s++) {
    r.values[s] = goFishBookCount(s);
    if (r.values[s] > r.values[best]) best = s;
  }
  r.mainSeat = best;
  cg.endRound(r);
}

// Either limit can end the list, the games or one seat's total. A points limit of 0 or
// goFishNoLimit does not count.
bool goFishIsListOver() {
  const TGoFishArea& a = goFishArea();
  if (gs().gamesPlayed >= a.gameLimit) return true;
  if (a.pointsLimit <= 0 || a.pointsLimit == goFishNoLimit) return false;
  for (int32_t s = 1; s <= seats(); s++)
    if (gs().listTotals[s] >= a.pointsLimit) return true;
  return false;
}

// Names one limit only, and a limit on games comes before one on points. The highest total starts
// at 0, so negative totals are shown as 0.
void goFishListText(std::string& text) {
  const TGoFishArea& a = goFishArea();
  bool games = a.gameLimit != goFishNoLimit && a.gameLimit > 0;
  bool points = a.pointsLimit > 0 && a.pointsLimit != goFishNoLimit;
  int32_t played = gs().gamesPlayed;
  if (games) {
    text = coreLookupText("f_dialog_spiellisterunden1", std::to_string(played), std::to_string(a.gameLimit));
  } else if (points) {
    int32_t high = 0;
    for (int32_t s = 1; s <= seats(); s++) high = std::max(high, gs().listTotals[s]);
    text = coreLookupText("f_dialog_spiellistepunkte", std::to_string(high), std::to_string(a.pointsLimit));
  } else {
    text = std::to_string(played) +
           coreLookupText(played == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
  }
}

void goFishResultText(const TGameResult& result, std::string& text) {
  text = cg.winnerSentence(result) + ".\r\r" + coreLookupText("f_dialog_abrechnung") + ": ";
  for (int32_t s = 1; s <= seats(); s++)
    text += "\r" + cg.seatName(s) + ": " + cg.pointsText(result.values[s], true) + coreLookupText("f_dialog_punkte");
}

// Only seat 1 is entered, in the table picked by the strength of seat 2. The text is cleared
// first, so a score of 0 or less returns it empty.
void goFishEnterHighscore(std::string& text) {
  text.clear();
  int32_t strength = gs().seatProfiles[2].strength;
  int table = strength == 2 ? 2 : strength == 3 ? 3 : 1;
  int32_t score = gs().matchScore[1];
  if (score <= 0) return;
  text = cg.enterHighscoreValue(gidGoFish, table, score, cg.seatName(1).substr(0, 100), false);
}

// [SECTION] marks, resume and the check of answers

int32_t goFishSelectedCardCount() {
  int32_t n = 0;
  for (int32_t i = 1; i <= stackUsed(sp[1]); i++)
    if (lifted(sp[1].slots[i])) n++;
  return n;
}

void goFishShowMarks() {
  if (dlgIPanel == 0) return;
  for (int32_t e = 1; e <= 8; e++) {
    setElementShown(dlgIPanel, e, 0);
    setElementEnabled(dlgIPanel, e, 1);
  }
  for (int32_t e : elSuitIcons) if (e) setElementShown(dlgIPanel, e, 0);
  for (int32_t e : elRoundIcons) if (e) setElementShown(dlgIPanel, e, 0);
  const int32_t seat = gs().akspieler;
  const bool over = gs().step == stepOver || gs().phase == 5;
  // The seat indexes the marker array, so its range is tested first; no marker is shown once the
  // game is over.
  if (!over && seat >= 1 && seat <= 6 && elTurnMarker[seat])
    setElementPicture(dlgIPanel, elTurnMarker[seat], texTurnMarker);
  for (int32_t s = 1; s <= 6; s++)
    if (elTurnMarker[s]) setElementVisible(dlgIPanel, elTurnMarker[s], !over && s == seat ? 1 : 0);
}

void goFishResume(bool keepSortKeys) {
  cg.prepareResume();
  playerCount = seats();
  cg.seatCount = playerCount;
  if (!keepSortKeys) goFishInitSortKeys();
  // Only the players are rebuilt. The new-game message would also clear the AI's memory, which
  // must outlast a resume.
  if (auto* ai = dynamic_cast<TGoFishAI*>(getCardAIByType(gidGoFish))) ai->createPlayers();
  goFishShowMarks();
}

// Accepts an answer only if it fits the open decision. An option must be among those offered; a
// question may also name a card position in the hand, and a draw may be a click on stack 11.
bool goFishCheckAction(int kind, int32_t a, int32_t b) {
  const TDecisionBlock& bl = gs().bl;
  const int32_t seat = gs().akspieler;
  bool offered = false;
  // The count is capped at the capacity, so the loop stays inside the option array.
  if (kind == 2)
    for (int32_t i = 1; i <= std::min(bl.optionCount, int32_t(decisionOptionCapacity)); i++)
      offered = offered || bl.optionValues[i] == b;
  bool ok = false;
  switch (bl.decisionKind) {
    case decisionAsk:
      // The asked seat must be another one that still holds cards, even if its number was offered.
      ok = (kind == 2 && offered && b >= 1 && b <= seats() && b != seat && goFishCardCount(b) > 0) ||
           (kind == 0 && b >= 1 && b <= goFishCardCount(seat));
      break;
    case decisionGoFish: case decisionGive: case decisionGiveMany: ok = kind == 2 && offered; break;
    case decisionDraw: case decisionDrawEmpty: ok = (kind == 2 && offered) || (kind == 3 && a == 11); break;
    default: break;
  }
  if (ok) return true;
  trace("Go Fish: abgelehnt (Spieler " + std::to_string(seat) + ", Entscheidung " +
        std::to_string(bl.decisionKind) + ", Art " + std::to_string(kind) + ", " + std::to_string(a) + ", " +
        std::to_string(b) + ")");
  // A refused answer puts the decision on the screen again, so the seat can choose anew.
  gs().awaitingAction = 2;
  cg.showDecisionDialog(false, false);
  return false;
}

// [SECTION] options refresh

void goFishOptionsChanged(int32_t) {
  goFishReadOptions();
  const int32_t d = dlgGameOptions[gidGoFish];
  if (d == 0 || elGoFishDealList == 0) return;
  setCurrentDialog(d);
  // Six hands of nine would need 54 cards.
  constexpr int32_t kSixPlayers = 5, kNineCards = 5, kEightCards = 4;
  // Entry 5 is six players in one list and nine cards in the other. Entry 4, eight cards, needs 6
  // * 8 = 48 of the 52.
  if (getTopIndex(d, elPlayerCountList[gidGoFish]) == kSixPlayers && getTopIndex(d, elGoFishDealList) == kNineCards)
    setTopIndex(d, elGoFishDealList, kEightCards);
  // No rule draws from a spread: the choice stays out of sight, tied to no page, so that no
  // page switch ("Regeln") shows it again.
  setElementShown(d, elGoFishSpreadCheck, 0);
  elementOf(d, elGoFishSpreadCheck).page = -1;
}
