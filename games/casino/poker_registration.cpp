// Poker's table of calls: the hand's machine, the core's questions about the match, its
// texts and its area in the saved image.
//
// [SECTION] calls by role
// [SECTION] the area in the image
// [SECTION] the table
#include "games/casino/poker_registration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/options_refresh.h"
#include "core/record_io.h"
#include "engine/env_param.h"
#include "games/casino/chip_money.h"
#include "games/casino/bet_controls.h"
#include "games/casino/poker_ai.h"
#include "games/casino/poker_betting.h"
#include "games/casino/poker_cases.h"
#include "games/casino/poker_counter.h"
#include "games/casino/poker_lists.h"
#include "games/casino/poker_options.h"
#include "games/casino/poker_pot.h"
#include "games/casino/poker_state.h"
#include "games/casino/poker_step.h"
#include "table/animation.h"
#include "table/chips.h"

namespace {

// [SECTION] calls by role

bool listOver(const TGameResult&) { return pokerIsListOver(); }
std::string listText(const TGameResult&) { return pokerListText(); }
std::string resultText(const TGameResult&) { return pokerPotWinnersText(); }

// Other seats' cards lie open from the showdown on, while two or more seats are in the hand.
bool isSeatHandOpen(int32_t seat) {
  return seat != 1 && seatInGame(seat) && cg.gs.step > 8 && seatsInGame() >= 2;
}

// A talking seat's panel bounces (downwards over open cards) until the hand's end; from the
// showdown on a two-line panel stands higher and a winner's rocks, a side pot's winner less.
void panelMotion(int32_t seat, TPanelMotion& m) {
  if (seat < 1 || seat > 6) return;
  const TChipSeat& s = pokerArea().seats[seat];
  if (!s.speech.empty() && (cg.gs.step < 10 || cg.gs.step > 12)) {
    const float b = std::sin(3.14159265f * s.speechTimer) / 8;
    m.y = 0.5f * (isSeatHandOpen(seat) ? -b : b);
  }
  if (s.action != 8) return;
  // Seen from above an open hand lies flat under its plate: the hand's name stands above the
  // cards, not over them.
  if (isViewFromAbove() && isSeatHandOpen(seat)) m.y += 0.3f;
  m.lineLift = seat == 1 ? 0.055f : 0.05f;
  if (s.winner)
    m.rock = s.potRound <= 1 ? std::sin(wobblePhase / 18 * 3.14159265f) * 8 : std::sin(wobblePhase / 36 * 3.14159265f) * 3;
}

bool optionEnabled(int32_t seat, int32_t option) {
  if (seat < 1 || seat > 6) return false;
  const TChipSeat& s = pokerArea().seats[seat];
  switch (option) {
    case 2: return pokerAmountToCall(seat) == 0 || s.canCall;
    case 3: return s.canRaise;
    case 4: return s.canAllIn;
    default: return true;
  }
}

void areaAnswers(TGameAreaQueries& q) {
  q.pokerActionText = pokerActionText;
  q.pokerGermanTerms = [] { return bool(pokerArea().germanTerms); };
  // The call button shows what the seat can put in: facing a bet above its money, the call
  // would take all of it (the all-in), never the bet's full amount.
  q.pokerAmountToCall = [](int32_t seat) { return std::min(pokerAmountToCall(seat), chipStackValue(seat)); };
  q.pokerCurrentBet = [] { return pokerArea().raiseAmount; };
  q.pokerPotWinnersText = pokerPotWinnersText;
  q.pokerOptionEnabled = optionEnabled;
  // The core's "poker state 7" is a seat whose last action was to fold.
  q.pokerSeatOut = [](int32_t seat) { return seat >= 1 && seat <= 6 && pokerArea().seats[seat].action == 7; };
  q.pokerPotLimit = [] { return bool(pokerArea().potLimit); };
  q.pokerSplitLimit = [] { return bool(pokerArea().splitLimit); };
  q.pokerSeatPlace = [](int32_t seat) { return seat >= 1 && seat <= 6 ? pokerArea().seats[seat].place : 0; };
  q.pokerSeatOutAfter = [](int32_t seat) { return seat >= 1 && seat <= 6 ? pokerArea().seats[seat].outAfterHands : 0; };
  q.pokerBigBlind = [] { return pokerArea().blind; };
  q.pokerBlindEvery = [] { return pokerArea().blindEvery; };
}

// [SECTION] the area in the image

void stringIo(TRecordIo& io, ShortString<150>& s) { io.str(s); }

}  // namespace

void chipSeatImageIo(TRecordIo& io, TChipSeat& s) {
  io.u8(s.state);
  io.u8(s.action);
  io.align(4);
  io.i32(s.stake);
  io.i32(s.lastRaise);
  io.u8(s.postedSmallBlind);
  io.u8(s.postedBigBlind);
  stringIo(io, s.speech);
  stringIo(io, s.panelText);
  stringIo(io, s.previousPanelText);
  io.align(4);
  io.f32(s.speechTimer);
  io.i32(s.available);
  io.u8(s.canRaise);
  io.u8(s.canCall);
  io.u8(s.canAllIn);
  io.align(4);
  io.i32(s.raisesMade);
  io.u8(s.allIn);
  io.u8(s.winner);
  io.align(4);
  io.i32(s.potRound);
  io.i32(s.won);
  io.i32(s.place);
  arrayIo(io, s.bestCards, u8Io);
  io.align(4);
  io.f32(s.callValue);
  io.f32(s.winChance);
  io.i32(s.outAfterHands);
}

namespace {

void areaImageIo(TRecordIo& io, TGameState& gs) {
  TPokerArea& a = gameArea<TPokerArea>(gs.poker);
  io.align(4);
  for (int32_t* v : {&a.seatDirection, &a.chipSet, &a.startSeatMode, &a.startMoney, &a.startBlind, &a.blindEvery})
    io.i32(*v);
  io.u8(a.potLimit);
  io.u8(a.splitLimit);
  io.align(4);
  io.i32(a.speedWhenOut);
  io.i32(a.nameForm);
  io.u8(a.germanTerms);
  io.u8(a.street);
  io.u8(a.bettingOpen);
  io.u8(a.betMade);
  for (int32_t* v : {&a.firstToAct, &a.smallBlindSeat, &a.bigBlindSeat, &a.dealerSeat}) io.i32(*v);
  arrayIo(io, a.seats, chipSeatImageIo);
  for (int32_t* v : {&a.limitBet, &a.maxRaise, &a.smallBet, &a.bigBet, &a.minRaise, &a.raiseAmount, &a.pot, &a.betLevel,
                     &a.blind, &a.raisesInHand, &a.raisesInRound})
    io.i32(*v);
  io.u8(a.someoneAllIn);
  io.align(4);
  io.f32(a.wobble);
  io.u8(a.moodSpoken);
  io.u8(a.endReactionSpoken);
  io.align(4);
  io.i32(a.aggression);
  arrayIo(io, a.aggressionHistory, i32Io);
  arrayIo(io, a.refund, i32Io);
}

int highscoreTable() { return pokerVariantTable(); }
int32_t chipSet() { return pokerArea().chipSet; }
// Faster while the user only watches.
float speedFactor() { return humanEliminated() ? pokerSpeedFactor() : 1.0f; }
void animateChips(float sixths) {
  TPokerArea& a = pokerArea();
  a.wobble += 150 * sixths;
  if (a.wobble > 360) a.wobble = 0;
}
// Every seat starts a list with 150 in its list total.
int32_t listStartTotal() { return 150; }

}  // namespace

// [SECTION] the table

const TGameCallbacks pokerGameCallbacks = {
    .newGame = pokerNewGame,
    .gameStep = pokerGameStep,
    .resume = pokerResume,
    .enterHighscore = pokerEnterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = resultText,
    .aiMove = pokerAIMove,
    .printedSuitsOnly = true,
    .aceLowInStraight = true,
    .isSeatHandOpen = isSeatHandOpen,
    .areaAnswers = areaAnswers,
    .areaImageIo = areaImageIo,
    .checkArea = pokerCheckArea,
    .formatMoney = formatMoney,
    .highscoreTable = highscoreTable,
    .matchEndText = pokerMatchEndText,
    .situationWanted = pokerSituationWanted,
    .noteSituation = pokerNoteSituation,
    .undrawnClockOffset = offsetof(TGameState, poker) + offsetof(TPokerArea, wobble),
    .undrawnClockSize = sizeof(float),
    .lostSeatFolds = true,
    .decisionPanelKeepsFrame = true,
    .seatActionButtons = true,
    .betOptionsByArea = true,
    .fourOptionRowByTerms = true,
    .namedByBetLimit = true,
    .chipGame = true,
    .chipSeat = chipGameSeat,
    .bankSupply = pokerBankSupply,
    .chipSet = chipSet,
    .speedFactor = speedFactor,
    .animateChips = animateChips,
    .placeBrokeSeats = pokerPlaceBrokeSeats,
    .seatsAbleToPay = seatsAbleToPayBlind,
    .resultReplayed = pokerResultReplayed,
    .betControls = updateBetControls,
    .betButtonClick = pokerBetButtonClick,
    .seatSpeech = setSeatSpeech,
    .noMoneyRow = true,
    .chipStateInArea = true,
    .listStartTotal = listStartTotal,
    .markLiftFirstY = 32,
    .markLiftOthersY = 33,
    .rankingStandings = true,
    .standingsKeepSummary = true,
    .seatNameWidth = 120,
    .resultBoxButtons = 1,
    .panelFirst = {0.65f, 0.15f},
    .panelOthers = {0.55f, 0.12f},
    .panelFirstBackFromAbove = 0.4f,  // it lay on the second hole card's corner
    .panelMotion = panelMotion,
    .flipDipsAtEnd = true,
    .cardLightRule = cardLightCurved,
    .shadeBySeatButton = true,
    .bankChipsGlide = true,
    .seatMarkersByChips = true,
    .cardsStayDownUnderPointer = true,
    .seatLabelsHidden = true,
    .panelTextsWithStakes = true,
    .openHandPanelForward = true,
    .openHandsAtSeatFromAbove = true,
    .textPlatesTilted = true,
    .seatsOnWideArc = true,
    .seatArc = {.scale = 0.895, .shift = -0.025},
    .seatTurnScale = 0.91f,
    .seatTurnShift = 16.65f,
    .handFan = {.x = 80, .rotZ = -15, .rotY = -17.4},
    .middleLayout = middleBoard,
    .stockAtBoard = true,
    .boardBackFromAbove = 100,  // off the user's hand, which covered the flop's middle
};

void registerPokerGame() {
  registerGameCallbacks(gidPoker, &pokerGameCallbacks);
  setOptionsRefresh(gidPoker, [](int32_t element, int32_t) { pokerOptionsChanged(element); });
}
