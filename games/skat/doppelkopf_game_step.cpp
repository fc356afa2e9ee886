// Doppelkopf's step machine: start, deal, the phases before the first card, and the tricks.
// A game never ends early: all twelve tricks are played, in a solo too.
//
// [SECTION] the step
// [SECTION] phase 1: the deal
// [SECTION] phase 4: the tricks
// [SECTION] trick end
#include "games/skat/doppelkopf_game_step.h"

#include <algorithm>
#include <string>

#include "core/cg.h"
#include "engine/dialog_numbers.h"
#include "engine/elements.h"
#include "games/skat/doppelkopf_announce.h"
#include "games/skat/doppelkopf_callbacks.h"
#include "games/skat/doppelkopf_party.h"
#include "games/skat/doppelkopf_rules.h"
#include "games/skat/doppelkopf_scoring.h"
#include "games/skat/doppelkopf_state.h"
#include "games/skat/doppelkopf_vorbehalt.h"
#include "games/skat/skat_services.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"
#include "table/deal_moves.h"
#include "table/move_executor.h"
#include "table/move_queue.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

namespace {

// Advances a Doppelkopf game by one step per call: gs.phase picks the handler and gs.step the
// place inside it. In the trick phase a card goes through step 1 (ask), 2 (play) and 3 (arrival);
// the fourth card leads on to 555, 4 and 5 and back to 1. trickBySeat and trickCards gather the
// trick and must stay filled until trickEnd has judged it. The hands are synced from the slots
// before the phase runs, and the table display is refreshed after it.
constexpr int32_t seatsAtTable = 4;
constexpr int32_t packetSize = 3;
// 12 / 3 = 4 packets for a seat, times 4 seats = 16.
constexpr int32_t packets = doppelkopfHandSize / packetSize * seatsAtTable;
// Lies outside the steps 1 to 5 that phaseTricks uses otherwise.
constexpr int32_t stepTrickComplete = 555;

TDoppelkopfArea& area() { return *doppelkopfArea; }
int32_t& seatToAct() { return cg.gs.akspieler; }

void phaseStart() {
  TGameState& gs = cg.gs;
  gs.phase = doppelkopfPhaseDeal;
  gs.step = 0;
  gs.subStep = 0;
  gs.gameValue = 0;
  area().doppelkopfSoloType = doppelkopfNormalGame;
  area().doppelkopfSoloist = 0;
}

// [SECTION] phase 1: the deal

bool dealsBackwards() { return cg.gs.seatOrder == 2; }

void dealAtOnce() {
  // Counted before the cards are dealt, since the slot noted below is worked out from the full
  // stock: with 48 cards it is 48 - 48 + 1 = 1.
  const int32_t stock = stackUsed(sp[doppelkopfStockStack]);
  for (int32_t i = 1; i <= seatsAtTable; i++) {
    const int32_t seat = dealsBackwards() ? seatsAtTable - i + 1 : i;
    // The seats take their twelve cards from offsets 0, 12, 24 and 36; dealing backwards only
    // changes who gets which block.
    gethand(seat, doppelkopfHandSize, (i - 1) * doppelkopfHandSize, 0.25f * (i - 1), doppelkopfStockStack, 0);
  }
  noteCoreMove(doppelkopfStockStack, stock - doppelkopfHandSize * seatsAtTable + 1);
  // Jumps to 16, so phaseDeal closes the deal within the same tick.
  cg.gs.step = packets;
}

void dealPacket() {
  // The seat moves before the packet leaves. Each round therefore ends with the dealer, and after
  // 16 packets he is the seat to act again, just as after dealAtOnce, which leaves the turn alone.
  if (dealsBackwards())
    doppelkopfStepToPreviousSeat();
  else
    doppelkopfStepToNextSeat();
  cg.gs.step++;
  amove(doppelkopfStockStack, stackUsed(sp[doppelkopfStockStack]), seatToAct(), 1, packetSize, 0);
}

void phaseDeal() {
  TGameState& gs = cg.gs;
  if (gs.step < packets) {
    if (gs.dealStyle == 1)
      dealAtOnce();
    else
      dealPacket();
  }
  // Tested again rather than as an else, so the tick that sends the last packet also opens the
  // next phase with its step at 0.
  if (gs.step >= packets) {
    gs.step = 0;
    gs.subStep = 0;
    gs.phase = doppelkopfPhaseVorbehalt;
  }
}

// [SECTION] phase 4: the tricks

void showHandCards(bool legalOnly) {
  if (dlgIPanel == 0) return;
  syncHandFromSlots(sp[1]);
  // Button n belongs to position n of the hand, which is why the hand is synced first. The bound
  // of 54 keeps n within the button list.
  for (int32_t n = 1; n <= std::min(54, handUsed(sp[1].hand)); n++)
    setElementShown(dlgIPanel, elActionButtons[n], !legalOnly || doppelkopfIsInLegalList(sp[1].hand.k[n]) ? 1 : 0);
}

void askForCard() {
  // Empty hands are the only end of the trick phase: the round is scored and no further card is
  // asked for.
  if (doppelkopfCardsInHands() == 0) {
    cg.setMenuButtonCaption(2);
    doppelkopfScoreRound();
    return;
  }
  // Must come before showHandCards(true), which hides the user's cards that are missing from this
  // list.
  doppelkopfLegalCards(area().legalCards);
  if (seatToAct() == 1) showHandCards(true);
  cg.openDecisionDialog(47);
  cg.gs.step = 2;
  doppelkopfShowPartyGuessStats();
}

// An announcement arrives as an option, a card as its slot in the seat's hand.
void playChosen() {
  TGameState& gs = cg.gs;
  const int32_t seat = seatToAct();
  // An announcement does not use up the turn. The dialog opens again and the step stays at 2, so
  // the same seat still has to play its card.
  if (gs.getBlender.kind != 0) {
    doppelkopfAnnounce(seat);
    cg.openDecisionDialog(47);
    return;
  }
  const int32_t slot = playCardToTrick(seat, gs.getBlender.res_ii, doppelkopfTrickStack, 0);
  // A card that could not be played sends the seat back to step 1, where the legal cards are
  // worked out anew and the question is repeated.
  if (slot < 1) {
    skatTrace("Doppelkopf: Karte " + std::to_string(gs.getBlender.res_ii) + " von Spieler " + std::to_string(seat) +
              " konnte nicht gespielt werden");
    gs.step = 1;
    return;
  }
  gs.getBlender.res_ii = static_cast<int16_t>(slot);
  noteCoreMove(seat, slot);
  if (seat == 1) showHandCards(false);
  gs.step = 3;
}

// The card on top of the trick stack is the seat's; both trick lists carry the seat in the
// card's slot number.
void cardArrived() {
  TGameState& gs = cg.gs;
  const int32_t seat = seatToAct();
  syncHandFromSlots(sp[seat]);
  const TSpieler& trick = sp[doppelkopfTrickStack];
  TCard card = stackUsed(trick) >= 1 ? trick.slots[stackUsed(trick)].card : noCard();
  card.hi = static_cast<int16_t>(seat);
  // trickBySeat is indexed by seat, not by order of play, so the first card fills the list up with
  // blanks. If seat 3 leads, its card stands at position 3 here and at position 1 in trickCards.
  if (handUsed(trickBySeat) < seatsAtTable) {
    for (int32_t s = handUsed(trickBySeat) + 1; s <= seatsAtTable; s++) trickBySeat.k[s] = noCard();
    trickBySeat.anz = seatsAtTable;
  }
  trickBySeat.k[seat] = card;
  handaddk(trickCards, card);
  // Looks the card up in trickBySeat, so the entry has to be there already.
  doppelkopfOnCardPlayed(seat);
  TDoppelkopfArea& a = area();
  // The turn moves on after the fourth card too and is back at the leader when the trick is
  // complete. The position is then 5, which selects the trick end.
  if (a.trickPosition <= seatsAtTable) doppelkopfStepToNextSeat();
  a.trickPosition++;
  gs.step = a.trickPosition <= seatsAtTable ? 1 : stepTrickComplete;
}

// [SECTION] trick end

bool decidedOpponents(int32_t a, int32_t b) {
  // Uses the public view, so a remark cannot give away a party known only to one seat.
  const int32_t pa = doppelkopfPartyOf(a, 0), pb = doppelkopfPartyOf(b, 0);
  return pa != partyUndecided && pb != partyUndecided && pa != pb;
}

// The first opponent of the winner among the seats up to `reach` places after, then before him.
int32_t nearestOpponent(int32_t winner, int32_t reach) {
  // For winner 1 and reach 2 the seats tried are 2, 4 and then 3.
  for (int32_t i = 1; i <= reach; i++)
    for (int32_t seat : {doppelkopfSeatAfter(winner, i), doppelkopfSeatBefore(winner, i)})
      if (decidedOpponents(seat, winner)) return seat;
  return 0;
}

// After a special in a normal game someone always gets a remark: half the time the nearest known
// opponent, otherwise the winner. After other tricks the winner or an opponent at most two places
// away is chosen, and with no known opponent the second half stays silent.
void trickRemarks(int32_t winner, bool special, int32_t points) {
  if (special && doppelkopfIsNormalGame()) {
    const int32_t opponent = randomReal() < 0.5 ? nearestOpponent(winner, seatsAtTable) : 0;
    if (opponent != 0)
      doppelkopfPlayTrickComment(2, opponent, 0);
    else
      doppelkopfPlayTrickComment(1, winner, 0);
    return;
  }
  if (randomReal() < 0.5) {
    doppelkopfPlayTrickComment(3, winner, points);
  } else if (int32_t opponent = nearestOpponent(winner, 2); opponent != 0) {
    doppelkopfPlayTrickComment(4, opponent, points);
  }
}

// The last-played card goes first onto the winner's won pile; the step waits for the trick's
// first slot.
void collectTrick(int32_t winner) {
  const int32_t pile = winner + doppelkopfWonPileOffset;
  const int32_t base = stackUsed(sp[pile]);
  const int32_t n = std::min(seatsAtTable, stackUsed(sp[doppelkopfTrickStack]));
  // With four cards, slot 4 goes to place base + 1 and slot 1 to base + 4. Slot 1 has the longest
  // delay, 0.3, which is why the wait is tied to it.
  for (int32_t i = 1; i <= n; i++)
    movecard(doppelkopfTrickStack, n + 1 - i, pile, base + i, 1, 2, moveCollect, 0.1f * (i - 1), 0, 0.0f);
  noteCoreMove(doppelkopfTrickStack, 1);
}

void trickEnd() {
  TDoppelkopfArea& a = area();
  // The first card's hi field names the leader, whoever is to act by now.
  const int32_t leader = handUsed(trickCards) >= 1 ? trickCards.k[1].hi : seatToAct();
  const int32_t winner = doppelkopfTrickWinner(trickCards, leader);
  // The winner leads the next trick.
  seatToAct() = winner;
  const bool special = doppelkopfTrickSpecials(winner);
  cg.submitAction(4, winner, 0);
  trickRemarks(winner, special, doppelkopfPointsOfCards(trickCards));
  doppelkopfPartyEvent(8, 0);
  // The specials, the points and the winner were all read from these lists, so they are cleared
  // only now. collectTrick works on the stack and no longer needs them.
  clearHand(trickBySeat);
  clearHand(trickCards);
  a.trickPosition = 1;
  collectTrick(winner);
}

void phaseTricks() {
  TGameState& gs = cg.gs;
  switch (gs.step) {
    case 1: askForCard(); break;
    case 2: playChosen(); break;
    case 3: cardArrived(); break;
    case stepTrickComplete:
      skatSay("", seatToAct(), 0);
      gs.step = 4;
      break;
    case 4:
      trickEnd();
      gs.step = 5;
      break;
    // Reached only once the collecting moves are over, since the core does not call the step while
    // cards are moving.
    case 5:
      gs.step = 1;
      gs.subStep++;
      break;
    // A step value left by an earlier phase costs one tick and then starts with the first
    // question.
    default: gs.step = 1; break;
  }
}

}  // namespace

// [SECTION] the step

void doppelkopfGameStep(TGameState& gs) {
  gs.gameCounter++;
  // Goes up with every tick, and phaseStart sets it back to 0.
  gs.gameValue++;
  for (int32_t s = 1; s <= seatsAtTable; s++) syncHandFromSlots(sp[s]);
  switch (gs.phase) {
    case doppelkopfPhaseStart: phaseStart(); break;
    case doppelkopfPhaseDeal: phaseDeal(); break;
    case doppelkopfPhaseVorbehalt: doppelkopfStepVorbehalt(); break;
    case doppelkopfPhaseSolo: doppelkopfStepSolo(); break;
    case doppelkopfPhaseAnnouncements: doppelkopfStepAnnouncements(); break;
    case doppelkopfPhaseTricks: phaseTricks(); break;
    default: break;
  }
  doppelkopfRefreshPlayers();
}
