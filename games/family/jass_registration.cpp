// Jass's table of calls: every call the core and the card table make into Jass, its answers
// to the decision builder's questions, and its area in the saved image.
//
// [SECTION] the area in the image
// [SECTION] calls by role
// [SECTION] the table
#include "games/family/jass_registration.h"

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/options_refresh.h"
#include "games/family/jass_ai.h"
#include "games/family/jass_game.h"
#include "games/family/jass_results.h"
#include "games/family/jass_rules.h"
#include "table/stacks.h"

// [SECTION] the area in the image

void jassAreaIo(TRecordIo& io, TJassState& a) {
  for (int32_t* v : {&a.roundLimit, &a.pointsLimit, &a.firstDealer}) io.i32(*v);
  for (uint8_t* v : {&a.weisOn, &a.stoeckOn, &a.obenabeAllowed, &a.undenufeAllowed, &a.slalomAllowed}) io.u8(*v);
  io.i32(a.countingOrder);
  for (THand* h : {&a.legalCards, &a.actingHand, &a.trick, &a.playedCards}) handIo(io, *h);
  for (int32_t* v : {&a.mode, &a.trumpChooser, &a.trickPosition, &a.tricksDone, &a.trickWinner, &a.lastTrickSeat})
    io.i32(*v);
  for (auto* arr : {&a.weisPoints, &a.trickPoints, &a.stoeckPoints, &a.pendingWeis, &a.pendingStoeck, &a.lastTrickBonus})
    arrayIo(io, *arr, i32Io);
  cardIo(io, a.playedCard);
  io.i32(a.weisOptionCount);
  for (auto& t : a.weisOptionTexts) io.str(t);
  arrayIo(io, a.weisOptionValues, i32Io);
  arrayIo(io, a.declaredWeis, i32Io);
  arrayIo(io, a.dealtHands, handIo);
  arrayIo(io, a.weisCards, handIo);
  arrayIo(io, a.weisTieKey, i32Io);
  for (auto& seat : a.stoeckState) arrayIo(io, seat, i32Io);
  for (int32_t* v : {&a.bestWeis, &a.bestWeisCount, &a.weisWinner, &a.weisStage}) io.i32(*v);
  for (auto& team : a.notes)
    for (auto& note : team) io.str(note);
  arrayIo(io, a.noteCount, i32Io);
}

namespace {

// [SECTION] calls by role

// Jass resumes once, before the seats' names are restored.
void resume(int phase) {
  if (phase == 0) jassResume();
}

bool listOver(const TGameResult&) { return jassIsListOver(); }

std::string listText(const TGameResult&) {
  std::string out;
  jassListText(1, out);
  return out;
}

std::string resultText(const TGameResult& r) {
  std::string out;
  jassResultText(r, out);
  return out;
}

std::string enterHighscore() {
  std::string out;
  jassEnterHighscore(out);
  return out;
}

TCard ledCard() { return jassLeadCard(); }

TJassWeis weisOptions() {
  const TJassState& a = jassArea();
  TJassWeis w{};
  w.count = std::min(a.weisOptionCount, 5);
  for (int i = 1; i <= w.count; i++) {
    w.captions[i] = a.weisOptionTexts[i].str();
    w.values[i] = int16_t(a.weisOptionValues[i]);
  }
  return w;
}

void areaAnswers(TGameAreaQueries& q) {
  q.jassObenabe = [] { return jassArea().obenabeAllowed != 0; };
  q.jassUndenufe = [] { return jassArea().undenufeAllowed != 0; };
  q.jassSlalom = [] { return jassArea().slalomAllowed != 0; };
  q.jassWeis = weisOptions;
}

void areaImage(TRecordIo& io, TGameState& gs) { jassAreaIo(io, gameArea<TJassState>(gs.jass)); }

// A trump or game mode the pointer rests on (decision 110: the suits, Obenabe, Undenufe,
// Slalom; 112: the two Slalom starts) is set for the preview and the hand re-sorted.
void decisionPreview(int32_t, int32_t value) {
  const int32_t kind = cg.gs.bl.decisionKind;
  if ((kind == 110 && ((value >= 1 && value <= 4) || (value >= 15 && value <= 17))) ||
      (kind == 112 && (value == 18 || value == 19)))
    jassSetMode(value);
}

// The mode choices (110, and 111 after a push) are eight and seven buttons whose captions
// ("Schieben", "Undenufe") shrank past reading around the usual offset, which leaves the row's
// left end empty: a smaller offset widens the buttons and still keeps the row in the window.
int32_t jassDecisionRowOffset() {
  const int32_t kind = cg.gs.bl.decisionKind;
  return kind == 110 || kind == 111 ? 10 : 43;
}

// [SECTION] the table

// The card being played lands in the trick as the step stored it.
bool storedPlayCard(TCard& card) {
  const TCard& c = jassArea().playedCard;
  if (c.t == 0) return false;
  card = c;
  return true;
}

const TGameCallbacks jassGameCallbacks = {
    .newGame = jassNewGame,
    .gameStep = jassGameStep,
    .resume = resume,
    .enterHighscore = enterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = resultText,
    .aiMove = jassAIMove,
    .checkAction = jassCheckAction,
    .aiObserve = nullptr,
    .isTrump = jassIsTrump,
    .isSeatHandOpen = nullptr,
    .isLegalCard = jassIsLegalCard,
    .isLegalFollow = jassIsLegalFollow,
    .allCardsSelectable = nullptr,
    .ledTrickCard = ledCard,
    .refreshSeatMarks = jassUpdateButtons,
    .areaAnswers = areaAnswers,
    .listsToArea = nullptr,
    .listsFromArea = nullptr,
    .areaImageIo = areaImage,
    .checkArea = jassCheckArea,
    .scoreSheet = jassScoreSheet,
    .matchEndText = jassMatchEndText,
    .pileLabel = [](int32_t stack) {
      std::string text;
      if (stack >= 7 && stack <= 10 && stackUsed(sp[stack]) > 0) jassStackPointsText(stack, text);
      return text;
    },
    .trickPosition = [] { return jassArea().trickPosition; },
    .laysTrickBySeat = true,
    .storedPlayCard = storedPlayCard,
    .decisionPreview = decisionPreview,
    .stacksWalkedAsSeats = 6,
    .pileLabelKind = [](int32_t stack) { return stack + 70; },
    .marksWithoutTurnMarker = true,
    .marksStayAtEnd = true,
    .wonPilesStacked = true,
    .decisionRowOffsetNow = jassDecisionRowOffset,
    .markLiftFirstY = 6,
    .markLiftOthersY = 4,
    .ownStandingsSheet = true,
    .sidePlatesTurnFurther = true,
    .longSeatArc = true,
    .seatArc = {.scale = 0.9},
    .seatTurnScale = 0.82f,
    .seatTurnShift = 33.3f,
    .wonPiles = wonPilesFrom7,
    .userHandResortsOnPlay = true,
    .trickKeepsHeight = true,
    .trickPlace = trickBeforeFourSeats,
    .trickSpread = 1.3f,
    .trickTurn = 0.3f,
};

}  // namespace

void registerJassGame() {
  registerGameCallbacks(gidJass, &jassGameCallbacks);
  setOptionsRefresh(gidJass, [](int32_t element, int32_t) { jassOptionsChanged(element); });
}
