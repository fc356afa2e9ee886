// Skat's table of calls: every call the core and the card table make into Skat, and its
// answers to the decision builder's questions, read from its own area.
//
// [SECTION] calls by role
// [SECTION] the area's answers
// [SECTION] the table
#include "games/skat/skat_registration.h"

#include <algorithm>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "games/skat/skat_ai.h"
#include "games/skat/skat_ai_cards.h"
#include "games/skat/skat_area_image.h"
#include "games/skat/skat_callbacks.h"
#include "games/skat/skat_game_step.h"
#include "games/skat/skat_net.h"
#include "games/skat/skat_rules.h"
#include "table/stacks.h"
#include "table/table_layout.h"

namespace {

// [SECTION] calls by role

// Skat resumes in one phase, before the seats are restored.
void resume(int phase) {
  if (phase == 0) skatResume();
}

bool listOver(const TGameResult&) { return skatIsListOver(); }

std::string listText(const TGameResult&) {
  std::string out;
  skatListText(out);
  return out;
}

std::string resultText(const TGameResult& r) {
  std::string out;
  skatResultText(r, out);
  return out;
}

std::string enterHighscore() {
  std::string out;
  skatEnterHighscore(out);
  return out;
}

bool handOpen(int32_t seat) { return skatIsSeatHandOpen(seat, false); }

bool legalFollow(const TCard&, const TCard&) { return skatIsLegalFollow(); }

// [SECTION] the area's answers

void areaAnswers(TGameAreaQueries& q) {
  q.skatNextBidValue = [] {
    const TSkatArea& a = skatGameArea();
    return a.skatBidIndex >= 1 && a.skatBidIndex <= skatBidListCapacity ? a.skatBidList[a.skatBidIndex] : 0;
  };
  q.skatCurrentBid = [] { return skatGameArea().currentBid; };
  q.skatPlaysForMoney = [] { return skatGameArea().options.money != 0; };
  q.skatMoneyRate = [] { return skatGameArea().options.moneyRate; };
  // Only a won suit game of type 0 or 14 is applauded.
  q.skatApplauds = [] {
    const TSkatGameRecord& g = skatGameArea().game;
    return g.won && (g.gameType == 0 || g.gameType == 14);
  };
}

// The cards' reflections in the table: faint, and fainter still on the trick (12), where the
// trick's first card keeps a little more.
float limitReflection(float a, float v, int32_t stack, bool moving, int32_t dstStack, bool firstTrickCard) {
  if (!(stack == 12 || (moving && dstStack == 12))) return std::min(0.8f * a, 0.3f);
  if (firstTrickCard) return std::min(0.3f * a - 0.28f * v, 0.2f - 0.18f * v);
  return std::min(0.22f * a - 0.28f * v, 0.13f - 0.18f * v);
}

// The tutorial's table: the other seats further forward, and the user's hand laid open and
// lowered, except while the lesson deals its cards.
void tutorialTable() {
  sp[2].restPose.z += 305;
  sp[3].restPose.z += 305;
  if (cg.gs.phase != 9) {
    placeSeat(sp[1], true, float(sp[1].count));
    sp[1].restPose.y -= 50;
    sp[1].restPose.rotX += 5;
  }
}

}  // namespace

// [SECTION] the table

// Seats 2 and 3 at the table's sides: turned toward the user in every view, and moved in the
// views from above and from the side.
constexpr TSeatCorrection seatCorrections[] = {
    {seatViewsAll, 3, -2, 20},
    {seatViewsAll, 2, -2, -6},
    {seatViewAbove, 2, 0, 9, -10, 60, -25, -5},
    {seatViewAbove, 3, 0, -14, 10, -70, 0, 110},
    {seatViewSide, 2, 0, 10, 0, -110, 0, 0},
    {seatViewSide, 3, 0, -15, 0, 40, 0, 0},
};
// The user's hand raised, the trick moved back.
constexpr TStackShift stackShifts[] = {{1, 0, 35, 0}, {12, 0, 0, -95}};

const TGameCallbacks skatGameCallbacks = {
    .newGame = skatNewGame,
    .gameStep = skatGameStep,
    .resume = resume,
    .enterHighscore = enterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = resultText,
    .aiMove = skatAIMove,
    .checkAction = skatCheckAction,
    .aiObserve = nullptr,
    .isTrump = skatIsTrumpOfBid,
    .isSeatHandOpen = handOpen,
    .isLegalCard = skatIsLegalCard,
    .isLegalFollow = legalFollow,
    .allCardsSelectable = skatAllCardsSelectable,
    .ledTrickCard = skatLedCard,
    .refreshSeatMarks = skatUpdatePlayerLabels,
    .areaAnswers = areaAnswers,
    .listsToArea = skatListsToArea,
    .listsFromArea = skatListsFromArea,
    .areaImageIo = skatAreaImageIo,
    .checkArea = skatCheckArea,
    .laysTrickBySeat = true,
    .keepsStacksAroundAIMove = true,
    .handClosesWithoutMoves = true,
    .computerDecisionsWithoutCaptions = true,
    // The seats' hands, their copies kept for a resumed game, and the Skat.
    .stacksReadByAIMove = 0x7Eu | (1u << 11),
    .decisionCopyWaits = true,
    .grandHandInsteadOfVorbehalt = true,
    .autoAnswersOptions = true,
    .expiryTakesFirstOption = true,
    .marksStayAtEnd = true,
    .handsTurnWithView = true,
    .longStacksDrawnWhole = true,
    .centreFacesAtLowEffects = true,
    .applaudedByArea = true,
    .moneyRateRow = true,
    .markLiftFirstY = 8,
    .standingsKeepSummary = true,
    .limitReflection = limitReflection,
    .panelFirst = {0.75f, -0.1f},
    .panelOthers = {0.72f, -0.1f},
    .panelsGrowInSideView = true,
    .trickDeepShade = true,
    .secondSlotLiftsHigher = true,
    .stockFlightTouches = true,
    .trickFlightTouches = true,
    .shadeThroughAlpha = true,
    .ledCardReflects = true,
    .sideSeatsFaceUser = true,
    .stockStaysClosed = true,
    .middleFacesInSideView = true,
    .trickBothSidesInMirror = true,
    .skatDeckPictures = true,
    .fineStripStacks = 0xFFFFFFFF,
    .sharesNetworkDeal = true,
    .seatArc = {.threeSeatScale = 0.8},
    .seatCorrections = seatCorrections,
    .stackShifts = stackShifts,
    .handSpread = {.user = 1.1, .others = 1.4},
    .farFan = farFanTilted,
    .handsShiftedFromAbove = true,
    .pile15Place = {360, 274, -360, -80, -6, 0},
    .middleLayout = middleRowFromSide,
    .tutorialTable = tutorialTable,
    .eightRanksOnly = true,
    .trickKeepsHeight = true,
    .trickPlace = trickBeforeThreeSeats,
    .straightTrick = true,
    .straightTrickShift = 150,
};

void registerSkatGame() {
  registerGameCallbacks(gidSkat, &skatGameCallbacks);
  registerSkatNetCalls();
}
