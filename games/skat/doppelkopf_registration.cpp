// Doppelkopf's table of calls: every call the core and the card table make into Doppelkopf,
// and its answers to the decision builder's questions.
//
// [SECTION] calls by role
// [SECTION] the table
#include "games/skat/doppelkopf_registration.h"

#include "core/card_order.h"
#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/engine_services.h"
#include "games/skat/doppelkopf_ai.h"
#include "games/skat/doppelkopf_area_image.h"
#include "games/skat/doppelkopf_callbacks.h"
#include "games/skat/doppelkopf_game_step.h"
#include "games/skat/doppelkopf_party.h"
#include "games/skat/doppelkopf_rules.h"
#include "games/skat/doppelkopf_scoring.h"
#include "games/skat/doppelkopf_vorbehalt.h"
#include "table/stack_sync.h"
#include "table/table_textures.h"

namespace {

// [SECTION] calls by role

bool listOver(const TGameResult&) { return doppelkopfIsListOver(); }

std::string listText(const TGameResult&) {
  std::string out;
  doppelkopfListText(out);
  return out;
}

std::string resultText(const TGameResult& r) {
  std::string out;
  doppelkopfResultText(r, out);
  return out;
}

std::string enterHighscore() {
  std::string out;
  doppelkopfEnterHighscore(out);
  return out;
}

// The solo the pointer rests on in decision 88: its trumps and the user's hand sorted by them.
void decisionPreview(int32_t, int32_t value) {
  if (cg.gs.bl.decisionKind != 88) return;
  doppelkopfArea->doppelkopfSoloType = value;
  doppelkopfBuildTrumpOrder();
  TSpieler& user = sp[1];
  syncHandFromSlots(user);
  sortHandByValue(user.hand, 1, 0, false);
  syncSlotsFromHand(user);
}

// The Doppelkopf, fox and Karlchen marks the seat holds, a mark of value 2 highlighted.
void seatMarkRow(int32_t seat, TSeatMarkRow& row) {
  const int32_t values[3] = {doppelkopfDoppelkopfMark(seat), doppelkopfFoxMarkState(seat), doppelkopfKarlchenMark(seat)};
  const int32_t pictures[3] = {texDoppelkopfMark, texFoxMark, texKarlchenMark};
  for (int k = 0; k < 3; k++) {
    if (values[k] <= 0) continue;
    row.pictures[row.count] = pictures[k];
    row.highlighted[row.count] = values[k] == 2;
    row.count++;
  }
  row.spacing = 55;
  row.shift = 55.0f * float(row.count) / 2;
}

}  // namespace

// [SECTION] the table

const TGameCallbacks doppelkopfGameCallbacks = {
    .newGame = doppelkopfNewGame,
    .gameStep = doppelkopfGameStep,
    .resume = doppelkopfResume,
    .enterHighscore = enterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = resultText,
    .aiMove = doppelkopfAIMove,
    .checkAction = doppelkopfCheckAction,
    .aiObserve = doppelkopfAIObserve,
    .isTrump = doppelkopfIsTrump,
    .suitsWithoutTrumps = true,
    .isSeatHandOpen = nullptr,
    .isLegalCard = doppelkopfIsLegalCard,
    .isLegalFollow = doppelkopfIsLegalFollow,
    .allCardsSelectable = nullptr,
    .ledTrickCard = doppelkopfLedCard,
    .refreshSeatMarks = doppelkopfRefreshPlayers,
    .areaAnswers = doppelkopfInstallAreaQueries,
    .listsToArea = doppelkopfListsToArea,
    .listsFromArea = doppelkopfListsFromArea,
    .areaImageIo = doppelkopfAreaImageIo,
    .checkArea = doppelkopfCheckArea,
    .laysTrickBySeat = true,
    .announcesWithPlay = true,
    .decisionPreview = decisionPreview,
    .stacksWalkedAsSeats = 6,
    .seatMarkRow = seatMarkRow,
    .marksWithoutTurnMarker = true,
    .marksStayAtEnd = true,
    .wonPilesStacked = true,
    .suitIconsInColumn = true,
    .markLiftFirstY = 6,
    .markLiftOthersY = 4,
    .sidePlatesTurnFurther = true,
    .oneCommentPerMove = true,
    .longSeatArc = true,
    .seatArc = {.scale = 0.9},
    .seatTurnScale = 0.82f,
    .seatTurnShift = 33.3f,
    .wonPiles = wonPilesFrom7,
    .trickKeepsHeight = true,
    .trickPlace = trickBeforeFourSeats,
};

void registerDoppelkopfGame() { registerGameCallbacks(gidDoppelkopf, &doppelkopfGameCallbacks); }
