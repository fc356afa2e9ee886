// Dispatch of the core's per-game calls through the table registered for the game id. A
// game without a table, or without the entry, answers neutrally.
//
// [SECTION] registered tables
// [SECTION] the games' calls
// [SECTION] end of a game
// [SECTION] the game's area around saving and loading
#include "core/game_callbacks.h"

#include "core/cg.h"
#include "core/game_areas.h"
#include "platform/records.h"

// [SECTION] registered tables

const TGameCallbacks* registeredGameTables[gidNone + 1] = {};

namespace {
// The table for the current game, or nullptr.
const TGameCallbacks* current() { return registeredGameCallbacks(cg.gameId); }
}  // namespace

void registerGameCallbacks(TGameId id, const TGameCallbacks* table) {
  // gidNone itself is a valid index, because the array has gidNone + 1 entries; larger ids are
  // dropped without a report.
  if (id > gidNone) return;
  registeredGameTables[id] = table;
  // Writing into gameAreas here puts the answers in force at once, while the stored pointer lets a
  // later reset apply them again. Removing a table with nullptr does not take its answers back;
  // they stay until resetGameAreaQueries runs.
  if (table && table->areaAnswers) table->areaAnswers(gameAreas);
}

const TGameCallbacks& gameFactsOf(TGameId id) {
  // One shared default record stands in for every missing one, so the returned reference is valid
  // for any id and callers need no null test.
  static const TGameCallbacks none;
  const TGameCallbacks* t = registeredGameCallbacks(id);
  return t != nullptr ? *t : none;
}

const TGameCallbacks* variantBaseRecord(TGameId id) {
  // gidNone is the default variantId, so without this test the first table that has no variant
  // would count as a match.
  if (id == gidNone) return nullptr;
  for (const TGameCallbacks* t : registeredGameTables)
    if (t && t->variantId == id) return t;
  return nullptr;
}

// The tables are walked in ascending id order, so if two of them set the same entry, the one with
// the higher id wins.
void applyRegisteredAreaAnswers(TGameAreaQueries& q) {
  for (const TGameCallbacks* t : registeredGameTables)
    if (t && t->areaAnswers) t->areaAnswers(q);
}

// [SECTION] the games' calls

bool gameNewGame(TGameId id, bool newList) {
  // The table is looked up by the id passed in, not by cg.gameId, so the two may differ when this
  // is called.
  const TGameCallbacks* t = registeredGameCallbacks(id);
  if (!t || !t->newGame) return false;
  t->newGame(newList);
  return true;
}

bool gameStepCall(TGameState& gs) {
  const TGameCallbacks* t = current();
  if (!t || !t->gameStep) return false;
  t->gameStep(gs);
  return true;
}

// Without a table every action is accepted, since nothing is there to refuse it.
bool gameAcceptAction(int kind, int32_t a, int32_t b) {
  const TGameCallbacks* t = current();
  if (!t) return true;
  // The check runs before the observer, so a refused action never reaches aiObserve and cannot
  // colour what the computer players have noted.
  if (t->checkAction && !t->checkAction(kind, a, b)) return false;
  if (t->aiObserve) t->aiObserve(kind, a, b);
  return true;
}

void gameResume(int phase) {
  const TGameCallbacks* t = current();
  if (t && t->resume) t->resume(phase);
}

bool gameSeatMarked(int32_t seat) {
  const TGameCallbacks* t = current();
  return t && t->seatMarked && t->seatMarked(seat);
}

void gameDecisionPreview(int32_t option, int32_t value) {
  const TGameCallbacks* t = current();
  if (t && t->decisionPreview) t->decisionPreview(option, value);
}

bool gameCopySelection() {
  const TGameCallbacks* t = current();
  if (!t || !t->copySelection) return false;
  t->copySelection();
  return true;
}

bool gameSelectionChanged() {
  const TGameCallbacks* t = current();
  if (!t || !t->selectionChanged) return false;
  t->selectionChanged();
  return true;
}

int32_t gameSelectedCardCount() {
  const TGameCallbacks* t = current();
  // The fallback is -1 rather than 0, so that a game which keeps no count differs from one with no
  // card raised.
  return t && t->selectedCardCount ? t->selectedCardCount() : -1;
}

void gameRelayout() {
  const TGameCallbacks* t = current();
  if (t && t->relayout) t->relayout();
}

// [SECTION] end of a game

std::string gameResultText(const TGameResult& result) {
  const TGameCallbacks* t = current();
  return t && t->resultText ? t->resultText(result) : std::string();
}

bool gameIsListOver(const TGameResult& result) {
  const TGameCallbacks* t = current();
  return t && t->isListOver && t->isListOver(result);
}

std::string gameListText(const TGameResult& result) {
  const TGameCallbacks* t = current();
  return t && t->listText ? t->listText(result) : std::string();
}

std::string gameEnterHighscore() {
  const TGameCallbacks* t = current();
  return t && t->enterHighscore ? t->enterHighscore() : std::string();
}

// The entry is tested first because calling an empty std::function throws std::bad_function_call.
// The flag is stored under the variant's own id, gidGinRummy, not under gidRomme.
bool rommeIsGinVariant() { return gameAreas.variantFlag && gameAreas.variantFlag(gidGinRummy); }

// Asks the table of a fixed game id instead of the current one, so the answer does not depend on
// cg.gameId; the Mau-Mau and poker questions below work the same way.
bool rommeHighscoreFlag() {
  const TGameCallbacks* t = registeredGameCallbacks(gidRomme);
  return t && t->highscoreFlag && t->highscoreFlag();
}

bool maumauWinnerCollects() {
  const TGameCallbacks* t = registeredGameCallbacks(gidMauMau);
  return t && t->winnerCollects && t->winnerCollects();
}

int pokerHighscoreTable() {
  const TGameCallbacks* t = registeredGameCallbacks(gidPoker);
  return t && t->highscoreTable ? t->highscoreTable() : 1;
}

bool gameRowValuesAreTotals() {
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  return t && t->rowValuesAreTotals && t->rowValuesAreTotals();
}

void gameFrameSearch() {
  if (const TGameCallbacks* t = registeredGameCallbacks(cg.gameId); t && t->frameSearch) t->frameSearch();
}

std::string gameFormatMoney(int32_t amount) {
  const TGameCallbacks* t = current();
  return t && t->formatMoney ? t->formatMoney(amount) : std::to_string(amount);
}
// chipGame is a plain field of the record, so no call into the game is made.
bool gameIsChipGame() {
  const TGameCallbacks* t = current();
  return t && t->chipGame;
}
float gameSpeedFactorNow() {
  const TGameCallbacks* t = current();
  // 1.0 is the neutral value for a factor: a game without the call runs at normal speed.
  return t && t->speedFactor ? t->speedFactor() : 1.0f;
}
int32_t gameChipSet() {
  const TGameCallbacks* t = current();
  return t && t->chipSet ? t->chipSet() : 0;
}
bool gameChipSeatInGame(int32_t seat) {
  const TGameCallbacks* t = current();
  // The tests are turned round here: a missing table or call means true, so every seat takes part
  // unless the game rules it out.
  return !t || !t->chipSeatInGame || t->chipSeatInGame(seat);
}
bool gamePlayerReachedLimit() {
  const TGameCallbacks* t = current();
  return t && t->playerReachedLimit && t->playerReachedLimit();
}
void gameSeatSpeech(int32_t seat, const std::string& text) {
  if (const TGameCallbacks* t = current(); t && t->seatSpeech) t->seatSpeech(seat, text);
}
bool gameBetControls() {
  const TGameCallbacks* t = current();
  if (!t || !t->betControls) return false;
  t->betControls();
  return true;
}
// The result says whether the game has bet buttons at all, not whether this click changed
// anything.
bool gameBetButtonClick(int32_t button) {
  const TGameCallbacks* t = current();
  if (!t || !t->betButtonClick) return false;
  t->betButtonClick(button);
  return true;
}
void gamePlaceBrokeSeats(int keep, int flag) {
  if (const TGameCallbacks* t = current(); t && t->placeBrokeSeats) t->placeBrokeSeats(keep, flag);
}
int32_t gameSeatsAbleToPay() {
  const TGameCallbacks* t = current();
  // The fallback 0 looks the same as a game reporting that no seat can pay, so a caller that must
  // tell them apart has to check chipGame as well.
  return t && t->seatsAbleToPay ? t->seatsAbleToPay() : 0;
}
void gameResultReplayed() {
  if (const TGameCallbacks* t = current(); t && t->resultReplayed) t->resultReplayed();
}
void gameFreshSeat(int32_t seat) {
  if (const TGameCallbacks* t = current(); t && t->freshSeat) t->freshSeat(seat);
}

// [SECTION] the game's area around saving and loading

void gameListsToArea() {
  // Only the current game moves its lists, whereas gameAreasImageIo below walks the areas of all
  // registered games.
  const TGameCallbacks* t = current();
  if (t && t->listsToArea) t->listsToArea();
}

void gameListsFromArea() {
  const TGameCallbacks* t = current();
  if (t && t->listsFromArea) t->listsFromArea();
}

void gameAreasImageIo(TRecordIo& io, TGameState& gs) {
  // This sequence fixes where each area lies in the saved image and is not derived from the ids.
  // Moving an entry would shift the fields of the areas after it, and images written before would
  // be read into the wrong places.
  static constexpr TGameId order[] = {gidMauMau,   gidHearts,    gidGoFish, gidOldMaid, gidWar,
                                      gidSkat,     gidSchwimmen, gidRomme,  gidCanasta, gidDoppelkopf,
                                      gidSchafkopf, gidPoker,    gidSchnapsen, gidBlackjack, gidJass};
  // The current game plays no part here. A game without a table or without areaImageIo takes no
  // room, so the image's layout also depends on which tables are registered.
  for (TGameId id : order)
    if (const TGameCallbacks* t = registeredGameTables[id]; t && t->areaImageIo) t->areaImageIo(io, gs);
}

std::string gameCheckArea(TGameId id, const TGameState& gs) {
  const TGameCallbacks* t = registeredGameCallbacks(id);
  // An empty string means either that the check found nothing wrong or that the id has no check;
  // the caller cannot tell which.
  return t && t->checkArea ? t->checkArea(gs) : std::string();
}
