// Hearts' table of calls: every call the core and the card table make into Hearts, and its
// answers to the decision builder's questions, read from its own area.
#include "games/family/hearts_registration.h"

#include "core/card_ai.h"
#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "games/family/hearts_ai.h"
#include "games/family/hearts_game.h"
#include "games/family/hearts_rules.h"

// Connects Hearts to the core through one constant table of function pointers and settings, which
// registerHeartsGame hands over together with the card-AI factory. Several entries point straight
// at the rules and the game step, while small adapters here bridge differing signatures, such as
// turning a text filled by reference into a returned one. What they answer comes from the running
// state in cg.gs. The saved image of the area works on the state passed in instead.
void heartsAreaIo(TRecordIo& io, THeartsState& a) {
  io.i32(a.heartsSeating);
  io.i32(a.passOffset);
  // No field names go into the stream, so position alone tells the fields apart: moving one would
  // make images already saved load into the wrong fields.
  for (THand* h : {&a.passSelection, &a.legalCards, &a.actingHand, &a.trick, &a.playedCards}) handIo(io, *h);
  for (int32_t* v : {&a.trickPosition, &a.lastTrickWinner, &a.tricksDone, &a.roundLimit, &a.pointsLimit}) io.i32(*v);
  io.u8(a.sonneRule);
  io.u8(a.heartsBroken);
  io.i32(a.sunShooter);
  io.i32(a.moonShooter);
}

namespace {

void resume(int phase) { heartsResume(phase != 0); }

// The result is ignored, because the end of the list follows from games played and list totals in
// the running state.
bool listOver(const TGameResult&) { return heartsIsListOver(); }

// The 1 is a seat number that heartsListText takes but does not read.
std::string listText(const TGameResult&) {
  std::string out;
  heartsListText(1, out);
  return out;
}

// Stays empty unless the result's kind is resultFinished.
std::string resultText(const TGameResult& r) {
  std::string out;
  heartsResultText(r, out);
  return out;
}

std::string enterHighscore() {
  std::string out;
  heartsEnterHighscore(out);
  return out;
}

// Gives noCard() while the trick is empty.
TCard ledCard() { return heartsLeadCard(); }

// 1 left, 2 right, 3 across, by the deal's offset.
int32_t passDirection() {
  // Offset -1 (left) falls to the default. After 5 games 5 % 4 = 1 gives offset 1, so the answer
  // is 2, right.
  switch (heartsArea().passOffset) {
    case 1: return 2;
    case 2: return 3;
    default: return 1;
  }
}

// The pile is a stack number: seat 3 passes into 3 + 6 = 9. The pass list is handed out by
// reference, so the caller works on the area's own list.
void areaAnswers(TGameAreaQueries& q) {
  q.heartsPassDirection = passDirection;
  q.heartsPassPile = [] { return cg.gs.akspieler + heartsPileOffset; };
  q.heartsShowPassPrompt = heartsShowPassPrompt;
  q.heartsPassList = []() -> THand& { return heartsArea().passSelection; };
}

// Uses the gs it is given, not heartsArea(), which would reach the running game whatever state is
// being processed.
void areaImage(TRecordIo& io, TGameState& gs) { heartsAreaIo(io, gameArea<THeartsState>(gs.hearts)); }

// The user's raised cards become the cards to pass and the decision's selection.
void copySelection() {
  heartsCollectPassCards(heartsArea().passSelection);
  heartsCollectPassCards(cg.gs.bl.selhand);
}

// The seats moved in the views from above and from the side.
constexpr TSeatCorrection seatCorrections[] = {
    {seatViewAbove, 2, 0, 0, 0, 60, 0, 0},
    {seatViewAbove, 3, 0, 0, 0, 0, 0, 80},
    {seatViewAbove, 4, 0, 0, 0, -110, 0, 120},
    {seatViewSide, 2, 0, 0, 0, 20, 0, 320},
    {seatViewSide, 4, 0, 0, 0, -80, 0, 430},
};
// The user's hand raised, the trick moved back.
constexpr TStackShift stackShifts[] = {{1, 0, 35, 0}, {12, 0, 0, -95}};

// Designated initializers must keep the order in which TGameCallbacks declares its members, so a
// new entry goes at its declared place.
const TGameCallbacks heartsGameCallbacks = {
    .newGame = heartsNewGame,
    .gameStep = heartsGameStep,
    .resume = resume,
    .enterHighscore = enterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = resultText,
    .aiMove = nullptr,
    .checkAction = heartsCheckAction,
    .aiObserve = nullptr,
    .isTrump = nullptr,
    .isSeatHandOpen = heartsIsSeatHandOpen,
    .isLegalCard = heartsIsLegalCard,
    .isLegalFollow = heartsIsLegalFollow,
    .allCardsSelectable = nullptr,
    .ledTrickCard = ledCard,
    .refreshSeatMarks = heartsRefreshTableSigns,
    .areaAnswers = areaAnswers,
    .listsToArea = nullptr,
    .listsFromArea = nullptr,
    .areaImageIo = areaImage,
    .checkArea = heartsCheckArea,
    .trickPosition = [] { return heartsArea().trickPosition; },
    .passesAcross = heartsIsPassAcross,
    .laysTrickBySeat = true,
    .passesCards = true,
    .laysRaisedSelection = true,
    .meldingModePasses = true,
    .copySelection = copySelection,
    .selectionChanged = heartsShowPassPrompt,
    .relayout = heartsRefreshTableSigns,
    .stacksWalkedAsSeats = 6,
    .firstPanelBelowOpenHand = true,
    .handsTurnWithView = true,
    .wonPilesStacked = true,
    .centreFacesAtLowEffects = true,
    .passedCardsHidden = true,
    .decisionRowOffset = 81,
    .noMoneyRow = true,
    .markLiftFirstX = 12,
    .markLiftFirstY = 10,
    .standings = standingsTotalsAfterAnswer,
    .lowestWins = true,
    .trickDeepShade = true,
    .wonPilesAnimate = true,
    .sidePlatesTurnFurther = true,
    .longSeatArc = true,
    .seatArc = {.scale = 0.9},
    .seatTurnScale = 0.91f,
    .seatTurnShift = 16.65f,
    .seatCorrections = seatCorrections,
    .stackShifts = stackShifts,
    .farFan = farFanFlat,
    .middleLayout = middleRowFromSide,
    .wonPiles = wonPilesFrom7,
    .wonPilesBackFromAbove = 220,
    .userHandBySecondOrder = true,
    .trickKeepsHeight = true,
    .trickPlace = trickBeforeFourSeats,
    .trickSpread = 1.15f,
    .trickTurn = 0.6f,
    .straightTrick = true,
    .straightTrickShift = 140,
};

}  // namespace

// The core receives the table's address, which stays valid because the table has static storage.
void registerHeartsGame() {
  registerGameCallbacks(gidHearts, &heartsGameCallbacks);
  cardAIFactories.hearts = createHeartsAI;
}
