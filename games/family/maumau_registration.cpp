// Mau-Mau's table of calls: every call the core and the card table make into Mau-Mau, and
// its answers to the decision builder's questions, read from its state record.
//
// [SECTION] calls by role
// [SECTION] the area in the image
// [SECTION] the area's answers
// [SECTION] the table
#include "games/family/maumau_registration.h"

#include <algorithm>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/options_refresh.h"
#include "core/record_io.h"
#include "games/family/maumau_ai.h"
#include "games/family/maumau_results.h"
#include "games/family/maumau_rules.h"
#include "games/family/maumau_state.h"
#include "games/family/maumau_step.h"

namespace {

// [SECTION] calls by role

bool listOver(const TGameResult&) { return maumauIsListOver(); }
std::string listText(const TGameResult&) { return maumauListText(); }

// The other hands lie open once the game is over.
bool handOpen(int32_t seat) { return seat != 1 && cg.gs.step == maumauStepOver; }

// The table asks while cards land, against the decision as it was shown.
bool legalFollow(const TCard& card, const TCard& top) { return maumauIsLegalFollow(card, top, true); }

bool noCardSelectable() { return false; }

int32_t wishedSuit() { return maumauArea().wishedSuit; }
bool winnerCollects() { return maumauArea().positiveScoring != 0; }
// The winner collecting keeps the totals as the standings; otherwise each seat's best lead.
TStandingsRule standingsNow() { return winnerCollects() ? standingsTotals : standingsBestLead; }

// [SECTION] the area in the image

void areaImageIo(TRecordIo& io, TGameState& gs) {
  TMaumauState& a = gameArea<TMaumauState>(gs.maumau);
  cardIo(io, a.effectCard);
  for (int32_t* v : {&a.wishedSuit, &a.turnDirection, &a.penaltyCount, &a.savedPenalty, &a.penaltyKind}) io.i32(*v);
  arrayIo(io, a.roleRank, i32Io);
  io.i32(a.deckCopies);
  io.i32(a.dealerOption);
  io.i32(a.startCards);
  io.u8(a.positiveScoring);
  io.i32(a.roundLimit);
  io.i32(a.pointsLimit);
  for (uint8_t* flag : {&a.wishOnWish, &a.stackDrawTwo, &a.stackSkip, &a.sortByRank, &a.reshuffle, &a.announceRule})
    io.u8(*flag);
  arrayIo(io, a.saidMau, u8Io);
  io.i32(a.moveCounter);
}

// [SECTION] the area's answers

void areaAnswers(TGameAreaQueries& q) {
  q.maumauPenaltyCounter = []() -> int32_t& { return maumauArea().penaltyCount; };
  q.maumauLastDecision = []() -> int32_t& { return maumauArea().penaltyKind; };
  q.maumauStackDraw = [] { return maumauArea().stackDrawTwo != 0; };
  q.maumauStackSkip = [] { return maumauArea().stackSkip != 0; };
  q.maumauSaidMau = [](int32_t seat) { return seat >= 1 && seat <= maumauMaxSeats && maumauArea().saidMau[seat] != 0; };
  q.maumauPlayableCards = [](THand& out) { return maumauPlayableCards(out); };
}

// The centre pile's (12) reflection stays faint.
float limitReflection(float a, float v, int32_t stack, bool moving, int32_t dstStack, bool firstTrickCard) {
  (void)v, (void)moving, (void)dstStack, (void)firstTrickCard;
  return stack == 12 ? std::min(a, 0.3f) : a;
}

}  // namespace

// [SECTION] the table

// The user's hand raised, the middle and the discard pile moved back.
constexpr TStackShift stackShifts[] = {{1, 0, 35, 0}, {12, 0, 0, -95}, {13, -330, 0, -400}};

const TGameCallbacks maumauGameCallbacks = {
    .newGame = maumauNewGame,
    .gameStep = maumauGameStep,
    .resume = maumauResume,
    .enterHighscore = maumauEnterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = maumauResultText,
    .aiMove = maumauAIMove,
    .isSeatHandOpen = handOpen,
    .isLegalCard = maumauIsLegalCard,
    .isLegalFollow = legalFollow,
    .allCardsSelectable = noCardSelectable,
    .areaAnswers = areaAnswers,
    .areaImageIo = areaImageIo,
    .checkArea = maumauCheckArea,
    .cardRole = maumauCardRole,
    .wishedSuit = wishedSuit,
    .winnerCollects = winnerCollects,
    .landingLightsPlayable = true,
    .decision37Plays = true,
    .centreBothSides = true,
    .firstPanelBelowOpenHand = true,
    .handsTurnWithView = true,
    .stockShadedAfterPlay = true,
    .noMoneyRow = true,
    .markLiftFirstX = 12,
    .markLiftFirstY = 10,
    .standingsNow = standingsNow,
    .limitReflection = limitReflection,
    .closeSeatsBeyondFour = true,
    .oneCommentPerMove = true,
    .seatTurnScale = 0.91f,
    .seatTurnShift = 16.65f,
    .stackShifts = stackShifts,
};

void registerMaumauGame() {
  registerGameCallbacks(gidMauMau, &maumauGameCallbacks);
  setOptionsRefresh(gidMauMau, maumauOptionsChanged);
}
