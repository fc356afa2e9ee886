// Rommé's table of calls, shared by Gin Rummy: what the core and the card table ask of the
// two games, answered from the area.
#include "games/rummy/romme_registration.h"

#include <algorithm>
#include <functional>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/options_refresh.h"
#include "games/rummy/meld_sides.h"
#include "games/rummy/meld_table_calls.h"
#include "games/rummy/romme_ai.h"
#include "games/rummy/romme_area_image.h"
#include "games/rummy/romme_controls.h"
#include "games/rummy/romme_new_game.h"
#include "games/rummy/romme_rules.h"
#include "games/rummy/romme_scoring.h"
#include "games/rummy/romme_step.h"
#include "core/program_state.h"

namespace {

void areaAnswers(TGameAreaQueries& q) {
  q.ginUpCardPhase = [] { return cg.gameId == gidRomme && ginUpCardPhase(); };
  q.ginSecondFlag = [] { return false; };
  q.rommeSelection = []() -> THand& { return rommeArea().userMeld; };
  q.ginBonusPoints = ginBonusPoints;
  q.ginBonusText = ginBonusText;
  // The Gin Rummy variant flag is the area's byte; the other variants stay where they were.
  auto set = q.setVariantFlag;
  auto get = q.variantFlag;
  q.setVariantFlag = [set](uint8_t id, bool on) {
    if (id == gidGinRummy) rommeArea().ginRummy = on ? 1 : 0;
    else if (set) set(id, on);
  };
  q.variantFlag = [get](uint8_t id) { return id == gidGinRummy ? rommeArea().ginRummy != 0 : get && get(id); };
}

bool listOver(const TGameResult&) { return rommeIsListOver(); }
std::string listText(const TGameResult&) { return rommeListText(); }
bool legalFollow(const TCard& card, const TCard&) { return rommeIsLegalCard(card); }
bool highscoreFlag() { return rommeArea().options.positiveScoring != 0; }
bool isValidMeld(const THand& meld) { return rommeIsValidMeld(meld, 0, true, false); }
bool deadwoodLimit() { return rommeIsGin() && rommeArea().knocked && !rommeArea().layOffStage; }

// The card taken from the discard pile is known by its slot: it follows its card through the
// hand and is forgotten once that card leaves.
void takenCardLeaves(const TCard& card, int32_t pos) {
  TCard& taken = rommeArea().takenDiscard;
  if (taken.t != 0 && cardsEqual(taken, card) && taken.hi == pos) taken = noCard();
}
void takenCardFollows(int32_t from, int32_t to) {
  TCard& taken = rommeArea().takenDiscard;
  if (taken.t != 0 && taken.hi == from) taken.hi = static_cast<int16_t>(to);
}
// It follows a hand's relayout only outside Gin Rummy and past the deal's steps 1 and 2;
// Gin Rummy's hand that melds its last card is empty at once.
bool takenCardFollowsLayout() { return !rommeIsGinVariant() && cg.gs.step != 1 && cg.gs.step != 2; }
bool lastMeldEmptiesHand() { return rommeIsGinVariant(); }

// The user's raised cards in meld order become the meld and the decision's selection, only
// while the core awaits the user: between a submitted answer and the next tick the raised
// cards are no longer what was answered.
void copySelection() {
  if (cg.gs.awaitingAction != 2) return;
  rommeArea().userMeld = rommeArrangeMeld();
  cg.gs.bl.selhand = rommeArrangeMeld();
}
void selectionChanged() {
  copySelection();
  rommeUpdateHumanControls();
}

// The user's hand raised over the meld table.
constexpr TStackShift stackShifts[] = {{1, 0, 38, 0}};

const TGameCallbacks rommeGameCallbacks = {
    .newGame = rommeNewGame,
    .gameStep = rommeGameStep,
    .resume = rommeResume,
    .enterHighscore = rommeEnterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = rommeResultText,
    .aiMove = rommeAIMove,
    .checkAction = rommeCheckAction,
    .aiObserve = rommeAIObserve,
    .isSeatHandOpen = rommeIsSeatHandOpen,
    .isLegalCard = rommeIsLegalCard,
    .isLegalFollow = legalFollow,
    .areaAnswers = areaAnswers,
    .areaImageIo = rommeAreaImageIo,
    .checkArea = rommeCheckArea,
    .highscoreFlag = highscoreFlag,
    .isValidMeld = isValidMeld,
    .mayLayOffOnOthers = rommeMayLayOffOnOthers,
    .deadwoodLimit = deadwoodLimit,
    .shadeByMeldRules = true,
    .laysRaisedSelection = true,
    .layOffTakesJokerPlace = true,
    .invalidLayOffNote = "isset(newh)=false",
    .formLayOff = rommeFormLayOff,
    .meldTable = &meldTableCalls,
    .markedCardLeaves = takenCardLeaves,
    .markedCardFollows = takenCardFollows,
    .lastMeldEmptiesHand = lastMeldEmptiesHand,
    .layoutMarksFollow = takenCardFollowsLayout,
    .copySelection = copySelection,
    .selectionChanged = selectionChanged,
    .handsTurnWithView = true,
    .variantId = gidGinRummy,
    .variantOwnHelp = true,
    .variantOwnPlayerName = true,
    .decisionRowOffsetNow = [] { return gameAreas.variantFlag(gidGinRummy) && gameAreas.ginSecondFlag() ? 168 : 103; },
    .ginVariant = true,
    .markLiftOf = [](int32_t seat) { return seat == 1 ? 32.0f : 30.0f * float(seat) / float(std::max(playerCount, 1)) + 10; },
    .panelFirst = {0.65f, 0.15f},
    .panelOthers = {0.55f, 0.12f},
    .placingPacesDelays = true,
    .cardLightRule = cardLightSoft,
    .openHandPanelForward = true,
    .oneCommentPerMove = true,
    .ovalTableScale = 1.05f,
    .seatsOnWideArc = true,
    .seatArc = {.scale = 0.85, .shift = -0.06, .openShift = 0.1},
    .seatTurnScale = 0.91f,
    .seatTurnShift = 16.65f,
    .stackShifts = stackShifts,
    .farFan = farFanFlat,
};

}  // namespace

void registerRommeGame() {
  registerGameCallbacks(gidRomme, &rommeGameCallbacks);
  setOptionsRefresh(gidRomme, rommeOptionsChanged);
}
