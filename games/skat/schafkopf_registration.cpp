// Schafkopf's table of calls: every call the core and the card table make into Schafkopf,
// its answers to the decision builder's questions, and its area in the saved game.
//
// [SECTION] calls by role
// [SECTION] the area in the image
// [SECTION] the table
#include "games/skat/schafkopf_registration.h"

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/record_io.h"
#include "engine/engine_services.h"
#include "games/skat/party_knowledge.h"
#include "games/skat/schafkopf_ai.h"
#include "games/skat/schafkopf_bidding.h"
#include "games/skat/schafkopf_contract.h"
#include "games/skat/schafkopf_game_step.h"
#include "games/skat/schafkopf_rules.h"
#include "games/skat/schafkopf_scoring.h"
#include "games/skat/schafkopf_table.h"
#include "games/skat/skat_family_ai.h"
#include "games/skat/skat_state.h"

namespace {

// [SECTION] calls by role

void resume(int phase) {
  // Only phase 0 triggers the resume; calls for other phases are ignored.
  if (phase == 0) schafkopfResume();
}

bool listOver(const TGameResult&) { return schafkopfIsListOver(); }

// Adapts a function that fills a string to the table's form, which returns it. The result passed
// in is not used.
std::string listText(const TGameResult&) {
  std::string out;
  schafkopfListText(out);
  return out;
}

std::string resultText(const TGameResult& r) {
  std::string out;
  schafkopfResultText(r, out);
  return out;
}

std::string enterHighscore() {
  std::string out;
  schafkopfEnterHighscore(out);
  return out;
}

// schafkopfCheckAction gives its verdict through the action itself, so the kind must be read after
// the call and not before.
bool checkAction(int kind, int32_t a, int32_t b) {
  schafkopfCheckAction(kind, a, b);
  return cg.gs.getBlender.kind != 7;  // a refusal marks the action used
}

// No seat's hand is ever reported as open, whatever the contract.
bool handOpen(int32_t) { return false; }

// [SECTION] the area in the image

void contractIo(TRecordIo& io, TContractRecord& c) {
  // The order of the calls in these io functions is the order of the fields in the image. Adding,
  // dropping or moving one shifts everything behind it, so images saved earlier would no longer
  // fit.
  io.u8(c.type);
  io.u8(c.suit);
  io.u8(c.tout);
}

void optionsIo(TRecordIo& io, TSchafkopfOptions& o) {
  // The fields go out grouped by width, the numbers first and then the flags, with soloValue as a
  // late number behind them. This differs from the order in the dialog, for example laufende
  // before ownAce.
  for (int32_t* f : {&o.gameLimit, &o.pointLimit, &o.dealerChoice, &o.moneyTariff, &o.tariffItem}) io.i32(*f);
  for (uint8_t* f : {&o.tout, &o.farbgeier, &o.farbwenz, &o.bettel, &o.sie, &o.kontra, &o.re, &o.ramsch, &o.laufende,
                     &o.ownAce})
    io.u8(*f);
  io.i32(o.soloValue);
}

void seatIo(TRecordIo& io, TSchafkopfSeat& s) {
  contractIo(io, s.seatContract);
  io.str(s.contractCaption);
  io.u8(s.answered);
  io.i32(s.laufende);
  // Both ratings are arrays of rows: the outer arrayIo calls this for each row, and it passes the
  // row's bytes on one by one.
  auto ratingRow = [](TRecordIo& rio, LArray<uint8_t, 0, 4>& row) { arrayIo(rio, row, u8Io); };
  arrayIo(io, s.reRating, ratingRow);
  arrayIo(io, s.contractRating, ratingRow);
  contractIo(io, s.aiContract);
  // The seat ends in single bytes, so it is padded here to bring the next seat to a four-byte
  // boundary.
  io.align(4);
}

void areaIo(TRecordIo& io, TSchafkopfArea& a) {
  io.align(4);
  optionsIo(io, a.options);
  arrayIo(io, a.seats, seatIo);
  contractIo(io, a.highestOffer);
  for (int32_t* f : {&a.highestBidder, &a.firstPlayWish, &a.secondPlayWish, &a.playWishCount, &a.declarationsMade,
                     &a.kontraLevel})
    io.i32(*f);
  contractIo(io, a.contract);
  io.i32(a.declarerSeat);
  io.i32(a.soloistSeat);
  io.u8(a.silentSoloShown);
  io.u8(a.calledAcePlayed);
  io.i32(a.trickPosition);
  handIo(io, a.legalCards);
  arrayIo(io, a.partyViews, partyViewIo);
  arrayIo(io, a.savedSeatKnowledge, seatKnowledgeIo);
  io.align(4);
}

void listsIo(TRecordIo& io, TSchafkopfSavedLists& l) {
  handIo(io, l.trickBySeat);
  handIo(io, l.trickCards);
  io.align(4);
}

}  // namespace

// Works on the areas inside the game state passed in, not on the shared lists trickBySeat and
// trickCards. These have to be copied by schafkopfListsToArea beforehand, or the image holds an
// older trick.
void schafkopfAreaImageIo(TRecordIo& io, TGameState& gs) {
  areaIo(io, gameArea<TSchafkopfArea>(gs.schafkopf));
  listsIo(io, gameArea<TSchafkopfSavedLists>(gs.schafkopfLists));
}

// Copies whole lists, so cards left in the copy from an earlier trick are overwritten as well.
void schafkopfListsToArea() {
  schafkopfGameLists().trickBySeat = trickBySeat;
  schafkopfGameLists().trickCards = trickCards;
}

// Loading also attaches the game's area, a step the saving direction does not have.
void schafkopfListsFromArea() {
  trickBySeat = schafkopfGameLists().trickBySeat;
  trickCards = schafkopfGameLists().trickCards;
  schafkopfAttachArea(schafkopfGameArea());
}

// [SECTION] the table

namespace {

// Judges the card against the led card alone; the seat's other cards play no part.
bool legalFollow(const TCard& card, const TCard& led) { return schafkopfIsLegalFollow(card, led); }
// Takes the overload with one argument, which looks the card up in the area's list of legal cards.
bool legalCard(const TCard& card) { return schafkopfIsLegalCard(card); }

// Designated initializers must follow the order in which TGameCallbacks declares its members, so a
// new entry belongs at its declared place and not simply at the end. The money row and the cents
// per point read the same tariff: with a tariff of 0 the row is hidden.
const TGameCallbacks schafkopfGameCallbacks = {
    .newGame = schafkopfNewGame,
    .gameStep = schafkopfGameStep,
    .resume = resume,
    .enterHighscore = enterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .resultText = resultText,
    .aiMove = schafkopfAIMove,
    .checkAction = checkAction,
    .aiObserve = schafkopfAIObserve,
    .isTrump = schafkopfIsTrump,
    .suitsWithoutTrumps = true,
    .isSeatHandOpen = handOpen,
    .isLegalCard = legalCard,
    .isLegalFollow = legalFollow,
    .allCardsSelectable = nullptr,
    .ledTrickCard = schafkopfLedCard,
    .refreshSeatMarks = schafkopfRefreshPlayers,
    .areaAnswers = schafkopfFillAreaQueries,
    .listsToArea = schafkopfListsToArea,
    .listsFromArea = schafkopfListsFromArea,
    .areaImageIo = schafkopfAreaImageIo,
    .checkArea = schafkopfCheckArea,
    .laysTrickBySeat = true,
    .decisionPreview = schafkopfPreviewContract,
    .stacksWalkedAsSeats = 6,
    .seatMarkRow = schafkopfSeatMarkRow,
    .marksWithoutTurnMarker = true,
    .marksStayAtEnd = true,
    .wonPilesStacked = true,
    .wideFourOptionRow = true,
    .roundIconsPaired = true,
    .moneyRowShown = [] { return gameAreas.schafkopfTariff() != 0; },
    .centsPerPoint = [] { return gameAreas.schafkopfTariff(); },
    .markLiftFirstY = 6,
    .markLiftOthersY = 4,
    .sidePlatesTurnFurther = true,
    .longSeatArc = true,
    .seatArc = {.scale = 0.94},
    .seatTurnScale = 0.82f,
    .seatTurnShift = 33.3f,
    .wonPiles = wonPilesFrom7,
    .trickKeepsHeight = true,
    .trickPlace = trickBeforeFourSeats,
};

}  // namespace

// The table is passed by address. It has static storage, so the pointer stays valid for the whole
// run.
void registerSchafkopfGame() { registerGameCallbacks(gidSchafkopf, &schafkopfGameCallbacks); }
