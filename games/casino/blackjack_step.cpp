// Blackjack's game machine (see blackjack_step.h). All money moves as chip transfers
// through the chip handler; the core steps again only once chips and cards are at rest.
//
// [SECTION] helpers
// [SECTION] new game
// [SECTION] start money, bets, deal
// [SECTION] turns
// [SECTION] showdown and settlement
// [SECTION] the step
#include "games/casino/blackjack_step.h"

#include <algorithm>
#include <string>

#include "core/chip_games.h"
#include "core/card_names.h"
#include "core/cg.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/texts.h"
#include "games/casino/blackjack_ai.h"
#include "games/casino/blackjack_rules.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/blackjack_options.h"
#include "games/casino/blackjack_table.h"
#include "games/casino/chip_money.h"
#include "platform/random.h"
#include "sound/sound_events.h"
#include "sound/speech.h"
#include "table/chips.h"
#include "table/deal_moves.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_layout.h"
#include "table/table_textures.h"

namespace {

// [SECTION] helpers

enum : uint8_t { subDouble = 0, subAnswer = 3, subAsk = 4, subSettle = 6, subNext = 8 };
// Answers as they stand in getBlender.res_ii: dealerTurn writes answerCard itself for the
// Blackjack dealer, answerStep switches on all three.
constexpr int32_t answerDouble = 109, answerCard = 75, answerStand = 37;
// Special values of gs().step in phase 4, outside the run of real steps. While 77 stands, the true
// step is kept in gs().subStep.
constexpr int32_t shoePutBackStep = 77, roundEndStep = 99;

TGameState& gs() { return cg.gs; }
TBlackjackState& area() { return blackjackArea(); }
// Kept within 1..6 because the seat arrays are indexed 1..6 and loops run up to this number.
int32_t seats() { return std::clamp(int(playerCount), 1, 6); }
int32_t dealer() { return area().dealerSeat; }
bool reverse() { return envParam.playDirection == 2; }
int32_t shoeTop() { return stackUsed(sp[bjShoeStack]); }
// A seat number out of range gives the record of the nearest seat, so a caller has to rule out
// wrong seats itself.
TChipSeat& seatRec(int32_t s) { return area().seats[std::clamp(int(s), 1, 6)]; }

// Amounts of zero or less queue nothing, so callers may pass an empty stake.
void transfer(int32_t from, int32_t to, int32_t amount, int strategy) {
  if (amount > 0) chipAnimation.queueMove(from, to, amount, false, strategy, 1);
}

// Start money and cards go round in the chosen play direction; bets and turns use
// blackjackNextSeat directly and ignore it.
void advanceSeat() { gs().akspieler = reverse() ? blackjackPreviousSeat(1) : blackjackNextSeat(1); }

// The next seat, passing over every player whose hand is settled.
void nextUnsettledSeat() {
  // The dealer's seat or a player not yet settled ends the search; the bound of seven moves keeps
  // it from running on if neither turns up. Players who busted during their turn already have
  // state 2 and are passed over.
  for (int guard = 0; guard < 7; guard++) {
    gs().akspieler = blackjackNextSeat(1);
    const int32_t s = gs().akspieler;
    if (s == dealer() || seatRec(s).state != 2) return;
  }
}

// One card from the top of the shoe to the seat to act, noted as the core's pending move.
void drawCard() {
  // Read before gethand, so that the noted move names the slot the card leaves.
  const int32_t top = shoeTop();
  if (top < 1) {
    trace("ACHTUNG! Blackjack: the shoe is empty");
    return;
  }
  gethand(gs().akspieler, 1, 0, 0, bjShoeStack, 0);
  noteCoreMove(bjShoeStack, top);
}

void sayText(const std::string& key, const std::string& tail, int32_t seat, int32_t kind = 0) {
  say(lookupText(key) + tail, seat, kind, false);
}

}  // namespace

// Runs at the start of each game step, so a change made only to Blackjack's seats outside a step
// is lost unless blackjackSeatsToPoker follows it.
void blackjackSeatsFromPoker() {
  for (int s = 1; s <= 6; s++) area().seats[s] = pokerArea().seats[s];
}
void blackjackSeatsToPoker() {
  for (int s = 1; s <= 6; s++) pokerArea().seats[s] = area().seats[s];
}

void blackjackSyncChipGames() {
  const TBlackjackState& a = area();
  chipGames.houseSeat = a.dealerSeat;
  chipGames.minBet = a.minBet;
  chipGames.listLength = a.roundLimit;
  for (int s = 1; s <= 6; s++) {
    chipGames.seats[s].place = a.seats[s].place;
    chipGames.seats[s].dropOuts = a.seats[s].outAfterHands;
  }
}

// [SECTION] new game

bool blackjackNewGame(bool newList) {
  TBlackjackState& a = area();
  if (newList) {
    a.cardsCollected = 0;
    blackjackReadOptions();
    // Known before the common start lays the table out: the dealer's seat stands apart from
    // the players' arc, and a stale number would put his cards among them.
    a.dealerSeat = seats() / 2 + 1;
  }
  cg.prepareNewGame();
  // With 38 cards collected the shoe is played on, with 39 a new one is filled. For a new match
  // the count is 0, so the flag follows the option alone; the shoe is filled anyway, through
  // newList below.
  a.keepShoe = !a.reshuffleEveryGame && a.cardsCollected < 39;
  if (newList) {
    for (int i = 1; i <= stackCount; i++) {
      sp[i].count = 0;
      syncHandFromSlots(sp[i]);
    }
  }
  if (newList || !a.keepShoe) {
    TSpieler& shoe = sp[bjShoeStack];
    // All slots are cleared first, so a smaller fill leaves no cards of the former shoe behind its
    // end.
    for (int j = 1; j <= slotCapacity; j++) shoe.slots[j] = TCardSlot{};
    shoe.count = a.variant17und4 ? fillShoe32(a.deckCount) : fillShoe52(a.deckCount);
    // A card's pose is its place in the shoe, as the stock's pile lays it out; the shoe's own
    // pose taken as the card's put every card that far again beside the shoe, off the table.
    for (int j = 1; j <= shoe.count; j++) shoe.slots[j].pose = TCardPose{0, 0, pileCardHeight(j), 180, 0, 20};
    syncHandFromSlots(shoe);
    shuffleShoe();
    a.cardsCollected = 0;
    // The computer players' card memory restarts only with a fresh shoe; over a kept shoe it goes
    // on.
    blackjackAIInitDeck(shoe.count);
  }
  if (newList) {
    a.lastBet = a.minBet;
    a.shoeLifted = 0;
    a.pendingResultSeat = 0;
    chipAnimation.reset();
    for (int s = 1; s <= 16; s++) resetChipStack(s, false);
    for (int s = 1; s <= 6; s++) {
      TChipSeat& p = pokerArea().seats[s];
      p = TChipSeat{};
      // State 0 is a seat without a player, 1 a player in the game, 2 a player whose hand is
      // settled in this round.
      p.state = s <= seats() ? 1 : 0;
      p.action = 11;
    }
    // The poker records were reset just above; the loop below works on Blackjack's copies, so they
    // must be fetched first.
    blackjackSeatsFromPoker();
  }
  for (int s = 1; s <= 6; s++) {
    TChipSeat& seat = a.seats[s];
    if (seat.state != 0) {
      // Takes back the 2 that settleStep set; seats with state 0 stay out.
      seat.state = 1;
      seat.allIn = 0;
      seat.stake = 0;
      seat.won = 0;
      seat.potRound = 0;
    }
    for (int j = 1; j <= 20; j++) a.faceUp[s][j] = 0;
  }
  blackjackSeatsToPoker();
  // Skipped for a new match, whose seats hold no chips until phase 2 pays the start money.
  if (!newList) blackjackPlaceBrokeSeats(0, 0);
  gs().phase = 0;
  gs().step = 0;
  gs().subStep = 0;
  gs().subState = 0;
  blackjackSyncChipGames();
  // Chips of a new match show their faces turned at random (the table's own generator).
  if (newList) randomizeChipTags(true);
  return true;
}

namespace {

// [SECTION] start money, bets, deal

void startStep() {
  gs().phase = 2;
  // Later games begin past the payout: with 4 seats the first game pays in steps 0 to 3, idles in
  // step 4 and opens the bets in step 5, while a later game starts at 5 at once.
  gs().step = gs().gamesPlayed > 0 ? cg.seatCount + 1 : 0;
  gs().gameCounter = 0;
  gs().akspieler = dealer();
}

// Pays one seat per step, or all seats in one step with deal style 1. The dealer's turn counts as
// a step but brings him no chips, since his money is the bank's.
void startMoneyStep() {
  const int32_t n = cg.seatCount;
  if (gs().step < n) {
    const int32_t perStep = gs().dealStyle == 1 ? blackjackSeatsInGame() : 1;
    for (int i = 0; i < perStep && gs().step < n; i++) {
      advanceSeat();
      if (gs().akspieler != dealer()) transfer(bjBankStack, gs().akspieler, area().startMoney, 0);
      gs().step++;
    }
  } else if (gs().step == n) {
    gs().step++;
  } else {
    gs().phase = 10;
    gs().subState = subAsk;
    // The search for the first player starts from the dealer, so he is made the seat to act for a
    // moment.
    gs().akspieler = dealer();
    gs().akspieler = blackjackNextSeat(1);
    gs().step = 0;
    gs().subStep = 0;
  }
}

// One seat after the other is asked (subAsk) and answered (subAnswer). Until an answer of kind 2
// is there, a step does nothing. When the round comes back to the dealer all bets are laid and the
// deal begins.
void betStep() {
  TBlackjackState& a = area();
  const int32_t seat = gs().akspieler;
  if (gs().subState == subAsk && seat == dealer()) {
    gs().phase = 1;
    gs().dealStyle = int16_t(envParam.dealMode);
    // Negative steps count the shuffle animations still to run: three from -3, one from -1, none
    // for a shoe that is played on.
    gs().step = a.keepShoe ? 0 : gs().dealStyle == 1 ? -1 : -3;
    gs().gameCounter = 0;
    gs().akspieler = dealer();
    return;
  }
  if (gs().subState == subAsk) {
    // The clamp uses the money of the seat to act, so gs().akspieler must already be the seat that
    // is asked.
    a.betOffer = blackjackClampBet(a.lastBet);
    cg.openDecisionDialog(106);
    return;
  }
  if (gs().subState != subAnswer || gs().getBlender.kind != 2) return;
  if (!blackjackBetAllowed(a.betOffer)) {
    trace("Blackjack: bet " + std::to_string(a.betOffer) + " of seat " + std::to_string(seat) + " refused");
    a.betOffer = blackjackClampBet(a.lastBet);
    cg.openDecisionDialog(106);
    return;
  }
  sayText("f_blackjack_setzt", formatMoney(a.betOffer), seat);
  // Chips and stake must carry the same amount: settleStep later moves seat.stake off the bet
  // stack without counting what lies there.
  transfer(seat, seat + bjBetStackOffset, a.betOffer, 1);
  seatRec(seat).stake = a.betOffer;
  gs().akspieler = blackjackNextSeat(1);
  gs().step++;
  gs().subState = subAsk;
}

// Each card flies to its own slot, so this changes no order; shuffleShoe did that in
// blackjackNewGame. The factor is drawn once per step and shared by all cards. The test is against
// 0 because -3 % 2 is -1, not 1.
void shuffleAnimationStep() {
  const float speed = (gs().step % 2 != 0 ? 1.27f : 1.57f) + 0.4f * float(randomReal());
  const int32_t n = shoeTop();
  for (int j = 1; j <= n; j++) {
    movecard(bjShoeStack, j, bjShoeStack, j, 0, 5, 0, 0, 0, 0);
    sp[bjShoeStack].slots[j].speed *= speed;
  }
  if (n > 0) noteCoreMove(bjShoeStack, n);
  gs().step++;
}

// In "17 und 4" the second card counts as hidden whatever the two options say.
bool secondCardHidden(int32_t seat) {
  const TBlackjackState& a = area();
  return a.variant17und4 || !(seat == a.dealerSeat ? a.dealerCardOpen : a.playerCardOpen);
}

// Queues the whole opening deal in one step. offset counts the cards promised to earlier seats, so
// each gethand call reaches below them in the shoe; delay staggers the flights.
void dealAllAtOnce() {
  const TBlackjackState& a = area();
  const int32_t n = blackjackSeatsInGame();
  const int32_t before = shoeTop();
  int32_t offset = 0;
  float delay = 0;
  blackjackOpeningDeal = 1;
  for (int i = 1; i <= n; i++) {
    advanceSeat();
    const int32_t seat = gs().akspieler;
    const int32_t h = a.variant17und4 && seat == dealer() ? 1 : 2;
    gethand(seat, h, offset, delay, bjShoeStack, 0);
    offset += h;
    // The n-th seat served, counted, not numbered, decides the pause after it.
    delay += 0.1f;
    delay += secondCardHidden(i) || (a.variant17und4 && seat == 1) ? 0.25f : 0.05f;
  }
  blackjackOpeningDeal = 0;
  // Names the lowest card taken, the last to leave: from 104 cards with 3 seats at two each it is
  // slot 104 - 6 + 1 = 99.
  if (offset > 0) noteCoreMove(bjShoeStack, before - offset + 1);
  // Two steps per seat even where the "17 und 4" dealer got one card, because dealStep waits for
  // exactly this number.
  gs().step += 2 * n;
}

void dealOneByOne() {
  advanceSeat();
  // Counted before the dealer's skip below. With 3 seats in "17 und 4" there are 6 steps but 5
  // cards; without the count the deal would not reach its end.
  gs().step++;
  const int32_t seat = gs().akspieler;
  if (area().variant17und4 && seat == dealer() && blackjackCardCount(seat) >= 1) return;
  drawCard();
}

void dealStep() {
  if (gs().step < 0) {
    shuffleAnimationStep();
  } else if (gs().step < 2 * blackjackSeatsInGame()) {
    if (gs().dealStyle == 1)
      dealAllAtOnce();
    else
      dealOneByOne();
  } else {
    gs().phase = 4;
    gs().gameCounter = 0;
    gs().step = 1;
    gs().subState = subAsk;
    gs().akspieler = dealer();
    gs().akspieler = blackjackNextSeat(1);
  }
}

// [SECTION] turns

// The answer must be one the question offered; the dealer's own draws are the step's.
bool answerOffered(int32_t seat, int32_t value) {
  // The Blackjack dealer may only draw; a player may draw or stand, and double only while
  // blackjackCanDouble agrees. Everything else sends answerStep back to the question.
  if (gs().getBlender.kind != 2) return false;
  if (seat == dealer() && !area().variant17und4) return value == answerCard;
  if (value == answerCard || value == answerStand) return true;
  return value == answerDouble && blackjackCanDouble();
}

void answerStep() {
  TChipSeat& seat = seatRec(gs().akspieler);
  const int32_t s = gs().akspieler;
  const int32_t value = gs().getBlender.res_ii;
  if (!answerOffered(s, value)) {
    trace("Blackjack: answer " + std::to_string(value) + " of seat " + std::to_string(s) + " refused");
    cg.openDecisionDialog(107);
    return;
  }
  switch (value) {
    case answerDouble:
      // The transfer comes before the doubling: with a stake of 20, another 20 moves and the stake
      // becomes 40. The other way round 40 would move.
      transfer(s, s + bjBetStackOffset, seat.stake, 1);
      seat.stake *= 2;
      // Marks the doubled hand; askStep ends its turn once it holds three cards. The card itself
      // is drawn by playStep in the next step, after the chips have come to rest.
      seat.allIn = 1;
      sayText("f_blackjack_verdoppelt", "", s, 19);
      gs().subState = subDouble;
      return;
    case answerCard:
      sayText("f_blackjack_karte", "", s, 17);
      drawCard();
      // The same seat is due again, and askStep checks the new value for a bust before it asks.
      gs().subState = subAsk;
      return;
    default:
      sayText("f_blackjack_keinekarte", "", s, 18);
      if (area().variant17und4 && s == dealer())
        gs().step = 10;
      else
        gs().subState = subNext;
      return;
  }
}

// In Blackjack the dealer plays by rule: below 17, or on ace and six with that option, he leaves
// himself the answer "card", which answerStep draws in the next step; otherwise step 10 starts the
// showdown. In "17 und 4" he is asked like a player, unless he is already over 21.
void dealerTurn() {
  const TBlackjackState& a = area();
  const int32_t v = blackjackHandValue(dealer(), bjValueForRules);
  if (!a.variant17und4 || v > 21) {
    if (v < 17 || (a.dealerHitsSoft17 && blackjackIsSoft17(dealer()))) {
      gs().subState = subAnswer;
      gs().getBlender = TGetBlender{0, int16_t(answerCard), 2};
    } else {
      gs().step = 10;
    }
    return;
  }
  // His cards must lie open before he decides; the question comes in a later step, when nothing is
  // left to turn.
  if (blackjackRevealCards()) return;
  cg.openDecisionDialog(107);
}

// A hand over 21 is settled at once, within the turn. A doubled hand with its third card is passed
// on unasked.
void askStep() {
  const int32_t s = gs().akspieler;
  if (s == dealer()) {
    dealerTurn();
    return;
  }
  const TChipSeat& seat = seatRec(s);
  if (blackjackHandValue(s, bjValueForRules) > 21) {
    sayText("f_blackjack_bust", "", s);
    gs().subState = subSettle;
  } else if (!seat.allIn || blackjackCardCount(s) < 3) {
    cg.openDecisionDialog(107);
  } else {
    gs().subState = subNext;
  }
}

// [SECTION] showdown and settlement

void evaluate(int32_t s) {
  // potRound takes the outcome as 1, 0 or -1 and won the amount; settleStep chooses the chip moves
  // from them. The text is only stored here, and playStep says it before the hand is settled.
  TBlackjackState& a = area();
  TChipSeat& seat = seatRec(s);
  seat.potRound = blackjackOutcome(s, seat.won);
  if (seat.potRound > 0) {
    if (s == 1) soundContainer.playEvent(17, 0, 0);
    a.pendingResultText = lookupText("f_blackjack_win").substr(0, 150);
  } else if (seat.potRound == 0) {
    a.pendingResultText = lookupText("f_blackjack_unentschieden").substr(0, 150);
  } else {
    a.pendingResultText = lookupText("f_blackjack_lose").substr(0, 150);
  }
  a.pendingResultSeat = s;
  bjAiReactToResult();
}

void showdownStep() {
  TBlackjackState& a = area();
  const int32_t s = gs().akspieler;
  if (s == dealer()) {
    if (gs().step == 10) {
      blackjackRevealCards();
      if (blackjackIsNatural(s)) sayText("f_blackjack_blackjack", "", s, 16);
      gs().step = 11;
    } else {
      // Must be set before the first player is evaluated, because blackjackOutcome compares with
      // it.
      a.dealerTotal = blackjackHandValue(s, bjValueForRules);
      if (a.dealerTotal <= 21)
        sayText("f_blackjack_dealerhat", blackjackHandText(s), s);
      else
        sayText("f_blackjack_bust", "", s);
      gs().step = 20;
      nextUnsettledSeat();
    }
    return;
  }
  // A hand with a hidden card takes two steps, one to turn it and one to evaluate it. Even five
  // such players get from 20 only to 30, far from the special steps 77 and 99.
  if (blackjackLastHiddenCard(s) > 0) {
    blackjackRevealCards();
  } else {
    evaluate(s);
    gs().subState = subSettle;
  }
  gs().step++;
}

// Pose of the lifted shoe: the shoe's, 380 lower in y, in the stack and its layout copy.
void liftShoe(float delay) {
  // Empties the shoe stack so that settleStep can lay the collected cards into it from slot 1;
  // putShoeBack then sets the lifted cards on top. With 40 cards in the shoe and 3 collected,
  // those lie in 1..3 and the old ones in 4..43, and drawing goes on from the top.
  TSpieler& shoe = sp[bjShoeStack];
  for (TSpieler* lift : {&sp[bjLiftStack], &spLayout[bjLiftStack]}) {
    lift->pose = shoe.pose;
    lift->pose.y -= 380;
    lift->restPose = lift->pose;
    for (int j = 1; j <= slotCapacity; j++) lift->slots[j].pose = shoe.slots[j].pose;
  }
  const int32_t n = shoeTop(), base = stackUsed(sp[bjLiftStack]);
  for (int j = 1; j <= n; j++) movecard(bjShoeStack, j, bjLiftStack, base + j, 1, 3, 15, delay, 0, 0);
}

// Only the cards change places, the poses stay with the slots. The caller does the same to the
// layout copy so that both agree.
void reverseHand(TSpieler& s) {
  const int32_t n = stackUsed(s);
  for (int i = 1; i <= n / 2; i++) std::swap(s.slots[i].card, s.slots[n + 1 - i].card);
  syncHandFromSlots(s);
}

// Serves three cases told apart by step: a player who busted in his turn (below 10), an evaluated
// player (20 and up) and the dealer's cards at the end (99), who has no bet to move.
void settleStep() {
  TBlackjackState& a = area();
  const int32_t s = gs().akspieler;
  TChipSeat& seat = seatRec(s);
  float b = 0;
  if (s != dealer()) {
    const int32_t bet = s + bjBetStackOffset;
    if (gs().step >= 10) {
      if (seat.potRound < 0) {
        transfer(bet, bjBankStack, seat.stake, 4);
      } else if (seat.potRound == 0) {
        transfer(bet, s, seat.stake, 4);
      } else {
        // The win comes from the bank and the stake goes back as well: a natural with a stake of
        // 20 wins 3 x 10 = 30, and the seat receives 50.
        transfer(bjBankStack, s, seat.won, 4);
        transfer(bet, s, seat.stake, 4);
      }
      b = 2;
    } else {
      // Busted during its turn: collected at once, as the dealer's cards are.
      seat.won = -seat.stake;
      seat.potRound = -1;
      transfer(bet, bjBankStack, seat.stake, 4);
    }
    seat.state = 2;
  }
  liftShoe(b);
  if (a.variant17und4 && s != dealer() && s != 1 && gs().step >= 20) {
    reverseHand(sp[s]);
    reverseHand(spLayout[s]);
  }
  const int32_t cards = stackUsed(sp[s]);
  for (int k = 0; k < cards; k++) {
    // The last card leaves first and lands in slot 1. With three cards the extra delays are 0.3,
    // 0.65 and 1.0, plus the 2 that lets the chips go ahead in the showdown.
    movecard(s, cards - k, bjShoeStack, k + 1, 1, 3, 16, 0.35f * float(k) + 0.3f + b, 0, 0);
    a.cardsCollected++;
  }
  // Card 1 has the longest delay, so it is the one to wait for.
  noteCoreMove(s, 1);
  a.shoeLifted = 1;
  // After the showdown's evaluation the next open hand follows directly; after a bust during the
  // turns subNext moves on to the next seat.
  if (gs().step > 10) {
    nextUnsettledSeat();
    gs().subState = subAsk;
  } else {
    gs().subState = subNext;
  }
}

void putShoeBack() {
  const int32_t n = stackUsed(sp[bjLiftStack]), base = shoeTop();
  for (int j = 1; j <= n; j++) movecard(bjLiftStack, j, bjShoeStack, base + j, 1, 3, 15, 0, 0, 0);
  if (n > 0) noteCoreMove(bjLiftStack, n);
  area().shoeLifted = 0;
  // The true step is saved before 77 overwrites it; playStep brings it back.
  gs().subStep = gs().step;
  gs().step = shoePutBackStep;
}

void endRound() {
  const TBlackjackState& a = area();
  TGameResult r;
  r.kind = resultFinished;
  int32_t sum = 0;
  for (int s = 1; s <= seats(); s++)
    if (s != a.dealerSeat) {
      r.values[s] = a.seats[s].won;
      sum += a.seats[s].won;
    }
  // The bank's result mirrors the players': with +30 and -20 the dealer gets -10, so the round
  // adds up to zero.
  if (a.dealerSeat >= 1 && a.dealerSeat <= 6) r.values[a.dealerSeat] = -sum;
  cg.setMenuButtonCaption(2);
  blackjackSeatsToPoker();
  cg.endRound(r);
}

// One branch runs per step and the order of the tests decides which. The put-back step and the
// pending text come before the settling, and the two ways to the round's end come before the
// ordinary turns.
void playStep() {
  TBlackjackState& a = area();
  const uint8_t sub = gs().subState;
  const int32_t step = gs().step;
  // After a bust subNext is still open: the branch below then moves the seat on first, and the
  // saved step returns one call later.
  if (step == shoePutBackStep && sub != subNext) {
    gs().step = gs().subStep;
    gs().subState = subAsk;
  } else if (sub == subNext) {
    gs().akspieler = blackjackNextSeat(1);
    gs().subState = subAsk;
  } else if (sub == subSettle && a.pendingResultSeat > 0) {
    // Said one step ahead of the settlement; clearing the seat lets the next call reach
    // settleStep.
    say(std::string(a.pendingResultText.view()), a.pendingResultSeat, 0, false);
    a.pendingResultSeat = 0;
  } else if (sub == subDouble) {
    drawCard();
    gs().subStep++;
    gs().subState = subAsk;
  } else if (step == roundEndStep && sub != subSettle) {
    endRound();
    return;
  } else if (step >= 20 && gs().akspieler == dealer() && sub != subSettle) {
    // The turn is back at the dealer with all players settled: his cards are collected under step
    // 99, and the call after the shoe is back in place ends the round.
    gs().subState = subSettle;
    gs().step = roundEndStep;
  } else if (sub != subSettle && blackjackAllPlayersDone()) {
    // With no player left to play against, for instance after everyone busted, the showdown is
    // skipped.
    gs().subState = subSettle;
    gs().step = roundEndStep;
  } else if (step < 10 || sub == subSettle) {
    if (sub == subAnswer)
      answerStep();
    else if (sub == subAsk)
      askStep();
    else if (sub == subSettle)
      settleStep();
  } else {
    showdownStep();
  }
  blackjackShowPanels();
}

}  // namespace

// [SECTION] the step

bool blackjackRevealCards() {
  // Cards from the hidden one to the last are all moved; those already open get their own kind of
  // move.
  TBlackjackState& a = area();
  const int32_t s = gs().akspieler;
  const int32_t first = blackjackLastHiddenCard(s);
  if (first == 0) return false;
  const int32_t n = blackjackCardCount(s);
  for (int j = first; j <= n; j++) {
    if (blackjackIsCardFaceUp(s, j)) {
      movecard(s, j, s, j, 1, 6, 17, 0, 0, 0);
    } else {
      movecard(s, j, s, j, 1, 6, a.variant17und4 && s != dealer() ? 19 : 18, 0, 0, 0);
      // From here on blackjackLastHiddenCard passes over this card; without the mark the showdown
      // would turn it again and again.
      a.faceUp[s][j] = 1;
    }
  }
  noteCoreMove(s, n);
  return true;
}

void blackjackShowPanels() {
  if (dlgIPanel != 0) setDialogOpen(dlgIPanel, 1);
  if (gs().step >= 20 && dlgInGame != 0) setDialogOpen(dlgInGame, 0);
}

namespace {

// While the seats play (phase 4) the seat to act shows its marker and its neighbours' are
// hidden; otherwise the seat to act's marker is hidden.
void showTurnMarkers(const TGameState& state) {
  // Does nothing without a panel, for a seat out of range or for a seat without a marker element.
  auto show = [](int32_t seat, uint8_t on) {
    if (dlgIPanel == 0 || seat < 1 || seat > tableSeatSlots || elTurnMarker[seat] == 0) return;
    if (on) setElementPicture(dlgIPanel, elTurnMarker[seat], texTurnMarker);
    setElementVisible(dlgIPanel, elTurnMarker[seat], on);
  };
  const int32_t seat = state.akspieler;
  if (state.phase == 4) {
    // Neighbours are hidden first and the seat to act shown last, so at a small table, where a
    // neighbour can be the seat itself, its marker still ends up visible.
    show(blackjackNextSeat(1), 0);
    show(blackjackPreviousSeat(1), 0);
  }
  show(seat, state.phase == 4 ? 1 : 0);
}

}  // namespace

// Does one thing per call: put a lifted shoe back, else change chips with the bank, else one step
// of the current phase. The poker records are fetched before and written back after, so changes to
// the seats in between belong in Blackjack's area.
void blackjackGameStep(TGameState& state) {
  TBlackjackState& a = area();
  blackjackSeatsFromPoker();
  state.gameCounter++;
  a.exchangingChips = chipAnimation.needsChipExchange();
  if (a.shoeLifted) {
    putShoeBack();
  } else if (a.exchangingChips) {
    chipAnimation.exchangeChips();
  } else {
    switch (state.phase) {
      case 0: startStep(); break;
      case 2: startMoneyStep(); break;
      case 10: betStep(); break;
      case 1: dealStep(); break;
      case 4: playStep(); break;
      default: break;
    }
  }
  showTurnMarkers(state);
  // In phase 5 the poker records are left as they are; endRound copies the seats itself before it
  // calls the core.
  if (state.phase != 5) blackjackSeatsToPoker();
  blackjackSyncChipGames();
}
