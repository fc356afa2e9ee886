// Schnapsen's table of calls: every call the core and the card table make into Schnapsen,
// its area in the saved image, and its answers to the decision builder's questions.
//
// [SECTION] the area in the image
// [SECTION] calls by role
// [SECTION] the table
#include "games/family/schnapsen_registration.h"

#include <algorithm>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/record_io.h"
#include "games/family/schnapsen_ai.h"
#include "games/family/schnapsen_game.h"
#include "games/family/schnapsen_results.h"
#include "games/family/schnapsen_rules.h"
#include "table/stacks.h"

// [SECTION] the area in the image

void schnapsenAreaIo(TRecordIo& io, TGameState& gs) {
  TSchnapsenState& a = gameArea<TSchnapsenState>(gs.schnapsen);
  io.i32(a.bummerlLimit);
  io.i32(a.pointsPerBummerl);
  io.u8(a.closingAllowed);
  io.u8(a.exchangeAllowed);
  for (auto* pair : {&a.bummerlWon, &a.totalPoints, &a.pointsAtClosing}) arrayIo(io, *pair, i32Io);
  io.i32(a.closer);
  arrayIo(io, a.marriagePoints, i32Io);
  io.i32(a.direction);
  io.u8(a.variant);
  io.i32(a.trumpSuit);
  for (uint8_t* flag : {&a.strictRules, &a.closed, &a.marriageBusy}) io.u8(*flag);
  for (int32_t* v : {&a.marriagePartner, &a.lastTrickSeat}) io.i32(*v);
  arrayIo(io, a.shownMarriage, i32Io);
  io.i32(a.precomputeSeat);
  io.i32(a.precomputeCard);
}

namespace {

// [SECTION] calls by role

void resume(int phase) { schnapsenResume(phase); }

// The end of a game fills the score sheet, which also sets the standings.
std::string listText(const TGameResult& r) {
  schnapsenScoreSheet(schnapsenListOver(r));
  return "";
}

bool rowValuesAreTotals() { return true; }

void areaAnswers(TGameAreaQueries& q) {
  // Closing and exchanging end with the stock: "closed" is the strict rules' flag.
  q.schnapsenTalonClosed = [] { return schnapsenArea().strictRules != 0; };
  q.schnapsenMayClose = [] { return schnapsenArea().closingAllowed != 0; };
  q.schnapsenMayExchange = [] { return schnapsenArea().exchangeAllowed != 0; };
  q.schnapsenTrumpExchangeCard = schnapsenSeatExchangeCard;
  q.schnapsenStartValue = [] { return schnapsenArea().pointsPerBummerl; };
}

void areaImage(TRecordIo& io, TGameState& gs) { schnapsenAreaIo(io, gs); }

void trickLayout() { schnapsenTrickLayout(); }

bool announceMarriage(int32_t mode, int32_t slot) { return schnapsenAnnounceMarriage(mode, 0, slot); }
bool marriageBusy() { return schnapsenArea().marriageBusy != 0; }
void tableLayout() { schnapsenTableLayout(); }
bool trumpShown() { return stackUsed(sp[schnapsenTrumpPile]) > 0; }

// The user about to choose an option: the computer starts working out its answer.
void decisionPreview(int32_t, int32_t) {
  if (cg.gs.akspieler == 1) schnapsenPrecomputeAnswer(0, 1);
}

// [SECTION] the table

// The stock's (11) reflection stays faint.
float limitReflection(float a, float v, int32_t stack, bool moving, int32_t dstStack, bool firstTrickCard) {
  (void)v, (void)moving, (void)dstStack, (void)firstTrickCard;
  return stack == 11 ? std::min(a, 0.3f) : a;
}

// Every seat starts a list with the points its Bummerl counts down from.
int32_t listStartTotal() { return gameAreas.schnapsenStartValue(); }

const TGameCallbacks schnapsenGameCallbacks = {
    .newGame = schnapsenNewGame,
    .gameStep = schnapsenGameStep,
    .resume = resume,
    .enterHighscore = schnapsenEnterHighscore,
    .isListOver = schnapsenListOver,
    .listText = listText,
    .resultText = schnapsenResultText,
    .aiMove = schnapsenAIMove,
    .checkAction = schnapsenCheckAction,
    .suitFiltersKeepAll = true,
    .isLegalCard = schnapsenIsLegalCard,
    .isLegalFollow = schnapsenIsLegalFollow,
    .refreshSeatMarks = schnapsenUpdateButtons,
    .areaAnswers = areaAnswers,
    .areaImageIo = areaImage,
    .checkArea = schnapsenCheckArea,
    .tableLayout = tableLayout,
    .trickLayout = trickLayout,
    .rowValuesAreTotals = rowValuesAreTotals,
    .frameSearch = schnapsenFrameSearch,
    .scoreSheet = schnapsenShowScoreSheet,
    .matchEndText = schnapsenMatchEndText,
    .announceMarriage = announceMarriage,
    .marriageBusy = marriageBusy,
    .shownHandCard = schnapsenIsShownMarriageCard,
    .pileLabel = schnapsenPointsText,
    .decisionPreview = decisionPreview,
    .stacksWalkedAsSeats = 6,
    .variantId = gidSechsundsechzig,
    .trumpShown = trumpShown,
    .plainPoints = true,
    .listStartTotal = listStartTotal,
    .ownStandingsSheet = true,
    .limitReflection = limitReflection,
    .panelFirst = {0.73f, 0.3f},
    .drawnToStockTurns = true,
    .raisedHandCardLift = 26,
    .handSpread = {.userNarrowing = 0.7},
    .wonPiles = wonPilesFrom7,
    .trickKeepsHeight = true,
    .trickPlace = trickBeforeFourSeats,
};

}  // namespace

void registerSchnapsenGame() { registerGameCallbacks(gidSchnapsen, &schnapsenGameCallbacks); }
