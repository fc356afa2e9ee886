// Canasta's table of calls: what the core and the card table ask of Canasta, answered from
// its area `can`, and its computer player with its observation of every action.
#include "games/rummy/canasta_registration.h"

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/options_refresh.h"
#include "engine/engine_services.h"
#include "games/rummy/canasta_ai.h"
#include "games/rummy/canasta_area_image.h"
#include "games/rummy/canasta_net.h"
#include "games/rummy/canasta_new_game.h"
#include "games/rummy/canasta_rules.h"
#include "games/rummy/canasta_scoring.h"
#include "games/rummy/canasta_state.h"
#include "games/rummy/canasta_step.h"
#include "games/rummy/meld_sides.h"
#include "games/rummy/meld_table_calls.h"
#include "table/stacks.h"

namespace {

TCanastaArea& can() { return canastaArea(); }

// Decision 82's view of the seat to act: "done" is offered while the seat keeps more than
// one card or its side owns a canasta, no pile card waits to be laid, and a first meld it
// started this turn has reached the minimum.
TCanastaMeldView meldView() {
  const int32_t seat = cg.gs.akspieler;
  const TCanastaArea& a = can();
  TCanastaMeldView v{};
  v.teamHasCanasta = canastaTeamHasCanasta(seat);
  v.meldsCounted = canastaHandCount(seat);
  v.cardsToLay = a.kartenzwang.t != 0 ? 1 : 0;
  const bool melded = seat >= 1 && seat <= 6 && a.meldedThisTurn[seat] != 0;
  v.firstMeldHolds = melded && a.turnPoints < a.meldMinimum && canastaNeedsFirstMeld(seat);
  v.noteShown = !canastaNeedsFirstMeld(seat);
  v.goingOutState = a.drawnFrom;
  v.meldPoints = a.turnPoints;
  v.firstMeldMinimum = a.meldMinimum;
  return v;
}

void areaAnswers(TGameAreaQueries& q) {
  q.canastaCanTakePile = [] { return canastaCanTakePile(); };
  q.canastaMeldView = meldView;
  q.canastaMovesThisTurn = [] { return can().hcount; };
  q.canastaFirstMeldPlanned = [] { return can().aiPlannedThisTurn != 0; };
  q.canastaAIPlanFirstMeld = canastaAIPlanFirstMeld;
  q.canastaAIMove = canastaAIMove;
  q.canastaSelection = []() -> THand& { return can().selhand; };
}

// The user's partner is marked while the partner announcement shows.
bool partnerMarked(int32_t seat) { return samePartnership(1, seat) && canastaMarkerFlag; }

bool listOver(const TGameResult&) { return canastaIsListOver(); }

std::string listText(const TGameResult&) {
  std::string out;
  canastaListText(out);
  return out;
}

std::string resultText(const TGameResult& r) {
  std::string out;
  canastaResultText(r, out);
  return out;
}

std::string enterHighscore() {
  std::string out;
  canastaEnterHighscore(out);
  return out;
}

// The user's raised cards become the selection, unless the step itself chose the cards (the
// marker flag, or a red three or forced meld laid down automatically) or the core no longer
// awaits the user: between a submitted answer and the next tick they are not what was answered.
void copySelection() {
  TCanastaArea& a = canastaArea();
  if (canastaMarkerFlag != 0 || cg.gs.awaitingAction != 2 || a.autolegen != 0) return;
  canastaSelectedCards(a.selhand);
  canastaSelectedCards(cg.gs.bl.selhand);
}
void selectionChanged() {
  copySelection();
  canastaUpdateHumanControls();
}

// The user's hand raised over the meld table.
constexpr TStackShift stackShifts[] = {{1, 0, 48, 0}};

// The tutorial's table: the piles further back, the user's hand lower and tilted, seat 2 forward.
void tutorialTable() {
  for (int32_t k = 11; k <= 13; k++) {
    sp[k].restPose.z = 1.4f * sp[k].restPose.z - 150;
    sp[k].restPose.x += 60;
  }
  sp[1].restPose.y -= 47;
  sp[1].restPose.rotX += 20;
  sp[2].restPose.z += 550;
}

const TGameCallbacks canastaGameCallbacks = {
    .newGame = canastaNewGame,
    .gameStep = canastaGameStep,
    .resume = canastaResume,
    .enterHighscore = enterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = resultText,
    .aiMove = canastaAIMove,
    .checkAction = canastaCheckAction,
    .aiObserve = canastaAIObserve,
    .clearKeepsMarkers = true,
    .isSeatHandOpen = canastaIsSeatHandOpen,
    .areaAnswers = areaAnswers,
    .areaImageIo = canastaAreaImageIo,
    .checkArea = canastaCheckArea,
    .handPickedBeforePiles = true,
    .seatMarked = partnerMarked,
    .stockCountOnBack = true,
    .isValidMeld = canastaIsValidMeld,
    .laysRaisedSelection = true,
    .wildCardsLaidFirst = true,
    .formLayOff = canastaFormLayOff,
    .meldTable = &meldTableCalls,
    .lastMeldEmptiesHand = [] { return true; },
    .autoAnswersOptions = true,
    .netAutoTakesPile = true,
    .timedMeldDecision = 82,
    .movedCardsClearPileFlag = true,
    .copySelection = copySelection,
    .selectionChanged = selectionChanged,
    .handsTurnWithView = true,
    .decisionButtonsShift = -130,
    .decisionRowOffsetNow = [] { return gameAreas.canastaMeldView().cardsToLay > 0 ? 195 : 135; },
    .decisionOptionEnabled = canastaOptionEnabled,
    .noMoneyRow = true,
    .markLiftFirstY = 58,
    .markLiftOthersY = 58,
    .panelFirst = {0.65f, 0.1f},
    .panelOthers = {0.55f, 0.1f},
    .panelsGrowInSideView = true,
    .lowFlightsOverMelds = true,
    .slowOpeningDraw = true,
    .handRock = handRockLongHands,
    .cardLightRule = cardLightSoft,
    .userHandUnshaded = true,
    .openHandPanelForward = true,
    .openHandsShiftedRight = true,
    .middleFacesInSideView = true,
    .meldsUprightInSideView = true,
    .wildCardMelds = true,
    .meldsOwnedBySide = true,
    .seatsAroundMeldTable = true,
    .oneCommentPerMove = true,
    .ovalTableScale = 1.05f,
    .sharesNetworkDeal = true,
    .seatsOnWideArc = true,
    .seatArc = {.scale = 0.9, .shift = -0.08, .openShift = 0.06, .wideScreenScale = 1.15},
    .seatTurnScale = 0.91f,
    .seatTurnShift = 16.65f,
    .stackShifts = stackShifts,
    .longHandFan = true,
    .farFan = farFanFlat,
    .farFansFlatInEveryView = true,
    .meldStockShift = {.x = -8, .z = 10},
    .meldStockCardTurn = 28,
    .threePackStockSpread = true,
    .wildCardsCrosswise = true,
    .seatsBySlotFromAbove = true,
    .tutorialTable = tutorialTable,
};

}  // namespace

bool canastaIsSeatHandOpen(int32_t seat) {
  return seat != 1 && cg.gs.step == 10 && cg.gs.phase != 1 && cg.gs.phase != 3;
}

void registerCanastaGame() {
  registerGameCallbacks(gidCanasta, &canastaGameCallbacks);
  registerCanastaNetCalls();
  setOptionsRefresh(gidCanasta, canastaOptionsChanged);
}
