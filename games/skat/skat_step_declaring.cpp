// Phase 7 of Skat's step: taking up the Skat or playing Hand, Rum, pressing two cards,
// declaring the game, the announcements and Spitze, and the start of the trick play.
//
// [SECTION] answers by decision
// [SECTION] steps
// [SECTION] pressing
// [SECTION] start of the trick play
#include <string>

#include "core/card_order.h"
#include "core/decision_panel.h"
#include "engine/env_param.h"
#include "games/skat/skat_ai_state.h"
#include "games/skat/skat_callbacks.h"
#include "games/skat/skat_deck.h"
#include "games/skat/skat_game_step.h"
#include "games/skat/skat_rules.h"
#include "games/skat/skat_services.h"
#include "games/skat/skat_settlement.h"
#include "games/skat/skat_step_internal.h"
#include "net/net_transport.h"
#include "table/deal_moves.h"
#include "table/move_queue.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_questions.h"

namespace {

// Answer codes of the declarer's decisions.
constexpr int16_t answerTakeSkat = 51;
constexpr int16_t answerHand = 45;
constexpr int16_t answerRum = 46;
constexpr int16_t answerSpitze = 61;
constexpr int16_t answerNoSpitze = 62;
constexpr int32_t gameNone = 14;  // "Kein Spiel" in decision 55

// Steps of phase 7.
enum : int32_t {
  // Other phases enter this one by writing these numbers directly: allPassed sets 4,
  // grandHandDeclared 3 and startRamsch 11, so renumbering a step here means changing those places
  // too.
  stepSkatOrHand = 0,
  stepPressing = 1,
  stepHand = 2,
  stepAnnounce = 3,
  stepSettle = 4,
  stepRumPause = 5,
  stepSpitze = 10,
  stepStartPlay = 11,
};

// Levels by the code of an announcement (decisions 56 and 57): 1 nothing, 2 Schneider,
// 3 Schwarz, 4 ouvert.
constexpr uint8_t levelByAnnouncement[] = {0, skatLevelNormal, skatLevelSchneiderAnnounced,
                                           skatLevelSchwarzAnnounced, skatLevelOffen};

// Holds from skatStartGamePlay until startTrickPlay hands the turn to Vorhand. A Ramsch game
// enters at stepStartPlay with Vorhand already to act, so there this is not the seat in the game
// record.
int32_t declarer() { return cg.gs.akspieler; }

// [SECTION] answers by decision

void gameChosen(int32_t c) {
  TSkatGameRecord& g = *skatGame;
  cg.gs.subStep = skatSubStepGameKnown;
  if (c == gameNone) {
    skatSetBestGame(sp[declarer()], skatTypeNone);
    g.gameType = skatBid->gameType = skatTypeNone;
    cg.gs.step = stepSettle;
    return;
  }
  g.gameType = skatBid->gameType = c;
  // Hand games and Null are asked for an announcement first. Other games skip it and keep the
  // level they have.
  cg.gs.step = g.handGame || c == skatTypeNull ? int32_t(stepAnnounce) : int32_t(stepSpitze);
}

void announcementChosen(int32_t c) {
  // The range check keeps a code outside 1..4 from indexing past the table; such a code counts as
  // no announcement. Code 3, for example, gives skatLevelSchwarzAnnounced.
  skatGame->level = c >= 1 && c <= 4 ? levelByAnnouncement[c] : uint8_t(skatLevelNormal);
  cg.gs.step = stepSpitze;
}

// An option answer to 55, 53, 56 or 57; false for the answers the steps handle.
bool optionAnswered() {
  if (skatActionKind() != skatActionOption) return false;
  // Marks the answer as used before acting on it, so that the next call does not take the same
  // option a second time.
  skatActionKind() = skatActionUsed;
  switch (cg.gs.bl.decisionKind) {
    case 55: gameChosen(skatAnswer()); return true;
    case 53:
      skatTakePressedSkat();
      skatAsk(55);
      return true;
    case 56:
    case 57: announcementChosen(skatAnswer()); return true;
    default: return false;
  }
}

// [SECTION] steps

// Rum: the two Skat cards are shown face up in the centre before the declarer takes them.
void openSkatForRum() {
  bool side = isViewFromSide();
  int32_t top = stackUsed(sp[skatStockStack]);
  const float offsets[2] = {side ? -140.0f : -120.0f, side ? 290.0f : 120.0f};
  // Works down from the top card: with two cards, slot 2 goes to centre slot 1 and slot 1 to
  // centre slot 2. The second condition ends the loop early when the Skat holds fewer cards.
  for (int32_t k = 0; k < 2 && top - k >= 1; k++) {
    sp[skatTrickStack].slots[k + 1].pose.x = offsets[k];
    movecard(skatStockStack, top - k, skatTrickStack, k + 1, 0, 3, movePlay, 0.3f * k, 0, 0.0f);
  }
  // Waits for the card moved last: slot 1 when two cards lay there.
  skatWaitFor(skatStockStack, top >= 2 ? top - 1 : 1);
}

void skatOrHand() {
  TSkatGameRecord& g = *skatGame;
  cg.gs.subStep = skatSubStepSkat;
  // A Grand Hand from the Schieben round never passes through this step, so grandHandDeclared sets
  // its own bidReached.
  g.bidReached = skatArea->currentBid;
  switch (skatAnswer()) {
    case answerRum:
      g.rumGame = 1;
      skatPhaseCounter() = 0;
      g.handGame = 0;
      openSkatForRum();
      cg.gs.step = stepRumPause;
      break;
    case answerTakeSkat:
      g.handGame = 0;
      skatSayText(skatLookupText("f_skat_nimmtskatauf"), 0);
      gethand(declarer(), 2, 0, 0.0f, skatStockStack, 0);
      skatWaitFor(declarer(), 1);
      cg.gs.subState = 0;
      // With the kind set to used, the first call of stepPressing goes straight to syncing the
      // hand and asking the question.
      skatActionKind() = skatActionUsed;
      cg.gs.step = stepPressing;
      break;
    case answerHand:
      g.handGame = 1;
      cg.gs.step = stepHand;
      break;
    default:
      break;
  }
}

// The answer stays answerRum during the pause, which keeps this step running. Call 1 speaks the
// text, calls 1 to 3 return, and call 4 gives the declarer the two open cards and goes on as if
// the Skat had been taken up normally.
void rumPause() {
  if (skatAnswer() != answerRum) return;
  if (++skatPhaseCounter() == 1) skatSayText(skatLookupText("f_skat_rumsag"), 1);
  if (skatPhaseCounter() <= 3) return;
  gethand(declarer(), 2, 0, 0.0f, skatTrickStack, 0);
  skatWaitFor(skatTrickStack, 2);
  skatAnswer() = answerTakeSkat;
  skatActionKind() = skatActionUsed;
  cg.gs.step = stepPressing;
}

// The Hand declarer finishes an empty pressing at the next call and is asked 55.
void handGame() {
  takeOwedDecisionCopy();
  // Poses as the option answer to 53, so optionAnswered stores the untouched Skat as the pressed
  // one and asks 55.
  cg.gs.bl.decisionKind = 53;
  skatActionKind() = skatActionOption;
}

void spitzeQuestion() {
  TSkatGameRecord& g = *skatGame;
  int32_t type = g.gameType;
  // Runs at least twice when the question is put: the first call asks 59 and leaves the step
  // unchanged, a later one finds 61 or 62 here and records it.
  if (skatAnswer() == answerSpitze || skatAnswer() == answerNoSpitze) {
    g.spitzeAnnounced = skatAnswer() == answerSpitze ? 1 : 0;
    cg.gs.step = stepStartPlay;
  } else if (skatArea->options.spitze && type != skatTypeNull && type != skatTypeGrand && type != skatTypeRamsch) {
    skatAsk(59);
  } else {
    g.spitzeAnnounced = 0;
    cg.gs.step = stepStartPlay;
  }
}

void startTrickPlay();

}  // namespace

void skatStepDeclaring() {
  TGameState& gs = cg.gs;
  // Comes before the option answers because no question is open any more: "Kein Spiel" and an
  // all-passed round both end here without a trick.
  if (gs.step == stepSettle) {
    skatEndOfGameMenu();
    skatSettle();
    return;
  }
  // An option handled here uses up the whole call; the step it selects runs at the next one.
  if (optionAnswered()) return;
  switch (gs.step) {
    case stepSkatOrHand: skatOrHand(); break;
    case stepRumPause: rumPause(); break;
    // No game is declared yet while pressing, so the hand is ranked by the type noted as the
    // seat's best game.
    case stepPressing: skatStepPressing(skatBestGame(sp[declarer()])); break;
    case stepHand: handGame(); break;
    case stepAnnounce: skatAsk(skatGame->gameType == skatTypeNull ? 57 : 56); break;
    case stepSpitze: spitzeQuestion(); break;
    case stepStartPlay: startTrickPlay(); break;
    default: break;
  }
}

// [SECTION] pressing

void skatStepPressing(int32_t rankType) {
  // Works as a loop over calls: a card put down or taken back ends with the kind set to used, and
  // the next call then syncs the hand and asks again.
  TGameState& gs = cg.gs;
  int32_t seat = gs.akspieler;
  switch (skatActionKind()) {
    case skatActionCard: {
      // A slot below 1 means the card was not placed. That is only traced, and the question comes
      // again at the next call.
      int32_t slot = playCardToTrick(seat, skatAnswer(), skatStockStack, 0);
      if (slot >= 1)
        skatWaitFor(seat, slot);
      else
        skatTrace("Skat: Karte " + std::to_string(skatAnswer()) + " von Spieler " + std::to_string(seat) +
                  " konnte nicht in den Skat gelegt werden");
      gs.subState = 1;
      skatActionKind() = skatActionUsed;
      break;
    }
    case skatActionPile: {
      gethand(seat, 1, 0, 0.0f, skatStockStack, 0);
      if (isNetGame()) netTransport.gameCounter++;
      skatWaitFor(skatStockStack, stackUsed(sp[skatStockStack]));
      gs.subState = 0;
      skatActionKind() = skatActionUsed;
      break;
    }
    case skatActionUsed:
      syncHandFromSlots(sp[seat]);
      skatSetRankOrder(rankType);
      // Only 53 leads on to the game choice, so pressing cannot finish until exactly two cards lie
      // in the Skat; with none or one it asks 54.
      skatAsk(stackUsed(sp[skatStockStack]) == 2 ? 53 : 54);
      skatStepCounter() = 0;
      break;
    default:
      break;
  }
}

void skatTakePressedSkat() {
  // The card lists must be refreshed from the table slots first, or pressedSkat would copy the
  // cards from before the pressing.
  syncHandFromSlots(sp[skatStockStack]);
  syncHandFromSlots(sp[cg.gs.akspieler]);
  pressedSkat = sp[skatStockStack].hand;
  skatSavePlayers(false);
}

// [SECTION] start of the trick play

void skatEmptyTrickLists() {
  TSkatBidRecord& b = *skatBid;
  b.cardsToPlay = 2;
  clearHand(trickBySeat);
  // An empty trick still has three entries, each without a card, so that it can be indexed by
  // seat.
  for (int s = 1; s <= 3; s++) trickBySeat.k[s] = noCard();
  trickBySeat.anz = 3;
  clearHand(trickCards);
  clearHand(declarerTricks);
  clearHand(defenderTricks);
  clearHand(playedCards);
  for (int s = 1; s <= 3; s++) clearHand(wonCards[s]);
}

namespace {

// A Kontra round belongs to declared games; a Ramsch game has none.
bool kontraBeforeFirstCard() {
  // Both options are needed. With kontraAfterAnnouncement off, the trick play begins without
  // opening the round here.
  const TSkatOptions& o = skatArea->options;
  return o.kontra && o.kontraAfterAnnouncement && skatGame->gameType != skatTypeRamsch;
}

void startTrickPlay() {
  TGameState& gs = cg.gs;
  TSkatGameRecord& g = *skatGame;
  // Must run while akspieler is still the declarer. Seat 1's hand stays where it is, and a Ramsch
  // game never gets here because startRamsch sets the normal level.
  if (gs.akspieler != 1 && g.level == skatLevelOffen) {
    int32_t d = gs.akspieler;
    moveStackTo(getOpenHandPos(sp[d].restPose, d), d);
  }
  syncHandFromSlots(sp[skatStockStack]);
  for (int32_t s = 1; s <= 3; s++) syncHandFromSlots(sp[s]);
  // Repeated here because a Grand Hand from the Schieben round and a Ramsch game without that
  // round arrive without skatTakePressedSkat.
  pressedSkat = sp[skatStockStack].hand;
  skatSavePlayers(false);
  skatSetRankOrder(g.gameType);
  sortHand(sp[1].hand, g.gameType);
  // The sync now runs the other way: the sorted list decides the order of the cards on the table.
  syncSlotsFromHand(sp[1]);
  std::string name;
  skatGameName(name);
  // Spoken before the turn passes to Vorhand below, since the text belongs to the seat to act.
  skatSayText(name, 4);
  skatShowGameTypeMark();
  gs.phase = skatPhaseTricks;
  gs.subState = 4;
  skatStepCounter() = 0;
  gs.step = 0;
  skatArea->trickLeader = skatArea->rearhand;
  skatEmptyTrickLists();
  gs.akspieler = skatBid->leadSeat = skatForehand();
  // Overrides the trick phase set above. The Kontra phase makes the declarer the seat to act when
  // it starts, and its last step restores the trick phase, subState 4 and Vorhand's lead.
  if (kontraBeforeFirstCard()) {
    gs.step = 0;
    gs.phase = skatPhaseKontra;
  }
}

}  // namespace
