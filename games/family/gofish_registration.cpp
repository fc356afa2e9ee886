// Go Fish's table of calls: the core's and the card table's calls into Go Fish, its answers
// to the decision builder, and its area in the saved image.
//
// [SECTION] calls by role
// [SECTION] the area in the image
// [SECTION] the table
#include "games/family/gofish_registration.h"

#include <algorithm>

#include "core/card_ai.h"
#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/options_refresh.h"
#include "core/record_io.h"
#include "games/family/gofish_ai.h"
#include "games/family/gofish_game.h"
#include "games/family/gofish_rules.h"
#include "core/program_state.h"
#include "table/stacks.h"

namespace {

// [SECTION] calls by role

// Go Fish resumes once, before the seats' names are restored.
void resume(int phase) {
  if (phase == 0) goFishResume(false);
}

bool listOver(const TGameResult&) { return goFishIsListOver(); }

std::string listText(const TGameResult&) {
  std::string out;
  goFishListText(out);
  return out;
}

std::string resultText(const TGameResult& r) {
  std::string out;
  goFishResultText(r, out);
  return out;
}

std::string enterHighscore() {
  std::string out;
  goFishEnterHighscore(out);
  return out;
}

bool legalCard(const TCard&) { return true; }

void areaAnswers(TGameAreaQueries& q) {
  q.goFishSeatFromCurrent = goFishSeatFromCurrent;
  q.goFishFlag = [] { return goFishArea().askedSeat != 0; };
  q.goFishAskedRank = [] { return goFishArea().askedRank; };
}

// [SECTION] the area in the image

void areaImageIo(TRecordIo& io, TGameState& gs) {
  TGoFishArea& a = gameArea<TGoFishArea>(gs.goFish);
  io.align(4);
  io.i32(a.fishSeatOrder);
  io.i32(a.gameLimit);
  io.i32(a.pointsLimit);
  io.i32(a.dealCount);
  io.u8(a.pairsVariant);
  io.u8(a.drawFromSpread);
  io.align(4);
  io.i32(a.bookSize);
  io.u8(a.endWhenEmpty);
  io.align(4);
  io.i32(a.emptyHandRefill);
  handIo(io, a.askSelection);
  io.align(4);
  io.i32(a.askedSeat);
  io.i32(a.askedRank);
  io.i32(a.asker);
  io.i32(a.bookRank);
  handIo(io, a.bookCards);
  io.align(4);
  io.i32(a.lastGain);
}

// The centre pile's (12) books, and a card on its way there, hardly reflect.
float limitReflection(float a, float v, int32_t stack, bool moving, int32_t dstStack, bool firstTrickCard) {
  (void)v, (void)firstTrickCard;
  return stack == 12 || (moving && dstStack == 12) ? std::min(a, 0.08f) : a;
}

}  // namespace

// [SECTION] the table

// The user's hand raised, the stock moved forward.
constexpr TStackShift stackShifts[] = {{1, 0, 30, 0}, {11, 0, 0, -15}};

const TGameCallbacks goFishGameCallbacks = {
    .newGame = goFishNewGame,
    .gameStep = goFishGameStep,
    .resume = resume,
    .enterHighscore = enterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = resultText,
    .aiMove = nullptr,  // the core's autoDecide answers for a seat without the card-AI object
    .aiMoveByAutoDecide = true,
    .checkAction = goFishCheckAction,
    .isLegalCard = legalCard,
    .areaAnswers = areaAnswers,
    .areaImageIo = areaImageIo,
    .checkArea = goFishCheckArea,
    .tableLayout = goFishTableLayout,
    .pileLabel = [](int32_t stack) {
      return stack >= 15 && stack <= playerCount + 14 ? std::to_string(goFishBookCount(stack)) : std::string();
    },
    .laysRaisedSelection = true,
    .selectedCardCount = goFishSelectedCardCount,
    .stacksWalkedAsSeats = 14,
    .centreFacesInMirror = true,
    .pileLabelKind = [](int32_t stack) { return stack - 14; },
    .bookPileLabels = true,
    .perSeatPilesFaceDown = true,
    .handsTurnWithView = true,
    .centreFacesAtLowEffects = true,
    .noMoneyRow = true,
    .standings = standingsTotalsAfterAnswer,
    .limitReflection = limitReflection,
    .noTurnedPictures = true,
    .stackShifts = stackShifts,
    .middleLayout = middleRow,
    .wonPiles = wonPilesFrom15,
};

void registerGoFishGame() {
  registerGameCallbacks(gidGoFish, &goFishGameCallbacks);
  cardAIFactories.goFish = createGoFishAI;
  setOptionsRefresh(gidGoFish, [](int32_t element, int32_t) { goFishOptionsChanged(element); });
}
