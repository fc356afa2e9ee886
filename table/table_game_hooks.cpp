// The card table's questions to the games and its notifications, with neutral answers for a
// game that has no call of its own. The rules' questions go to the current game's table of calls.
#include "table/table_game_hooks.h"

#include "core/card_ai.h"
#include "core/cg.h"
#include "core/game_callbacks.h"
#include "core/meld_table_calls.h"
#include "engine/dialog_numbers.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "table/chips.h"
#include "table/picking.h"
#include "table/seat_cursor.h"

// [SECTION] layout

namespace {
// Answers the card table's questions about the game in play by forwarding them to function
// pointers in that game's record, found anew from cg.gameId on each call. A game may have no
// record, or a record with some pointers left null, so a forwarding hook tests both before it
// calls and otherwise returns a fixed answer or does nothing. Meld questions take one step more,
// through the record's meldTable. Two pieces of state live here: the replaceable shell hook for
// the tutorial, and the click position that links forming a lay-off to preparing it.
const TGameCallbacks* calls() { return registeredGameCallbacks(cg.gameId); }
}  // namespace

// Returns a reference, so layout code can read fields without the null test that calls() requires.
const TGameCallbacks& tableFacts() { return gameFactsOf(cg.gameId); }

// The `||` chain makes a missing record or call mean face up, so seatCardByFace and pileCardByFace
// then take their face-up branches.
bool gameCardFaceUp(int32_t stack, int32_t index) {
  const TGameCallbacks* t = calls();
  return !t || !t->cardFaceUp || t->cardFaceUp(stack, index);
}
// The neutral 0 matters to rowOrFanPose: only offsets 1 and 2 get the shift of -200, -85, so 0
// falls to the other branch with -240, -145.
int32_t gameSeatOffset(int32_t stack) {
  const TGameCallbacks* t = calls();
  return t && t->seatOffset ? t->seatOffset(stack) : 0;
}
float gameSeatAngle(int32_t stack) {
  const TGameCallbacks* t = calls();
  return t && t->seatAngle ? t->seatAngle(stack) : 95.0f;
}
// Reads an entry of the record as a plain yes or no; nothing is called.
bool gameChipArcTable() {
  const TGameCallbacks* t = calls();
  return t && t->chipArcTable;
}
// Only the stack is handed on. The open flag and the count are dropped, so a game's placeSeat has
// to take what it needs from the stack itself.
void gamePlaceSeat(TSpieler& stack, bool, float) {
  if (const TGameCallbacks* t = calls(); t && t->placeSeat) t->placeSeat(stack);
}
// buildTableLayout calls this after the shared piles are placed and before correctPilesForView.
// What a game sets here is therefore still shifted for the view: a stock placed at z -300 ends at
// -150 when seen from the side.
void gameTableLayout() {
  if (const TGameCallbacks* t = calls(); t && t->tableLayout) t->tableLayout();
}
// Having the call is enough for true, even if the text comes back empty. On false `text` keeps its
// old content.
bool gamePanelText(int32_t seat, std::string& text) {
  const TGameCallbacks* t = calls();
  if (!t || !t->panelText) return false;
  text = t->panelText(seat);
  return true;
}
bool gameShownHandCard(int32_t seat, int32_t slot) {
  const TGameCallbacks* t = calls();
  return t && t->shownHandCard && t->shownHandCard(seat, slot);
}
// Unlike gamePanelText, an empty text counts as no label. In that case `text` has already been
// overwritten although the answer is false.
bool gamePileLabel(int32_t stack, std::string& text) {
  const TGameCallbacks* t = calls();
  if (!t || !t->pileLabel) return false;
  text = t->pileLabel(stack);
  return !text.empty();
}
void gameTrickLayout() {
  if (const TGameCallbacks* t = calls(); t && t->trickLayout) t->trickLayout();
}
int32_t blackjackDealerSeat() {
  const TGameCallbacks* t = calls();
  return t && t->dealerSeat ? t->dealerSeat() : 0;
}
// The fallback 2 keeps the layout off its three-deck branches: in a shoe game other than 17 und 4,
// pileCardHeight puts card 10 at 18 for two decks and at 14 for three.
int32_t blackjackShoeDecks() {
  const TGameCallbacks* t = calls();
  return t && t->shoeDecks ? t->shoeDecks() : 2;
}
bool blackjackIs17und4() {
  const TGameCallbacks* t = calls();
  return t && t->variant17und4 && t->variant17und4();
}
bool gameAllPlayersDone() {
  const TGameCallbacks* t = calls();
  return t && t->allPlayersDone && t->allPlayersDone();
}
// meldTable needs its own null test because a game can have a record without melds. Only the
// answer 3 selects the 1.45 card spacing in meldGameStock.
int32_t canastaPackCount() {
  const TGameCallbacks* t = calls();
  return t && t->meldTable && t->meldTable->packCount ? t->meldTable->packCount() : 2;
}
int32_t gameSeatUnderPointer() { return seatAtCursor(false); }
// The default entry keeps the pointer non-null before the shell installs its own.
// tutorialDealCards calls it untested, so a null must not be installed.
TTableShellHooks tableShellHooks = {
    [](std::string_view) { logNotAvailable("tutDealFromText"); },
};
void tutorialDealCards() { tableShellHooks.tutDealFromText(""); }

// [SECTION] moves and landing

float gameSpeedFactor() { return gameSpeedFactorNow(); }
int32_t gameTrickPosition() {
  const TGameCallbacks* t = calls();
  return t && t->trickPosition ? t->trickPosition() : 0;
}
bool gameStoredPlayCard(TCard& card) {
  const TGameCallbacks* t = calls();
  return t && t->storedPlayCard && t->storedPlayCard(card);
}
void gameNoteLaidSlot(int32_t slot) {
  if (const TGameCallbacks* t = calls(); t && t->noteLaidSlot) t->noteLaidSlot(slot);
}
bool gamePassesAcross() {
  const TGameCallbacks* t = calls();
  return t && t->passesAcross && t->passesAcross();
}
bool gameMarriageBusy() {
  const TGameCallbacks* t = calls();
  return t && t->marriageBusy && t->marriageBusy();
}
bool gameAnnounceMarriage(int32_t mode, int32_t slot) {
  const TGameCallbacks* t = calls();
  return t && t->announceMarriage && t->announceMarriage(mode, slot);
}
// The four stack and index arguments stop here, and the rest reach the observer in another order:
// what, faceUp, card.
void gameObserveCard(int32_t, int32_t, int32_t, int32_t, const TCard& card, bool faceUp, int32_t what) {
  if (const TGameCallbacks* t = calls(); t && t->observeCard) t->observeCard(what, faceUp, card);
}
void gameAnimateChips() { chipAnimation.animateSinceLastTick(); }
bool gameFastPlay() { return false; }

// [SECTION] rules

bool gameIsSeatHandOpen(int32_t seat) {
  const TGameCallbacks* t = calls();
  return t && t->isSeatHandOpen && t->isSeatHandOpen(seat);
}
// A missing call means yes here, the reverse of the `&&` hooks such as gameIsSeatHandOpen. With
// `&&` a game without this call would have every card refused.
bool gameIsLegalCard(const TCard& card) {
  const TGameCallbacks* t = calls();
  return !t || !t->isLegalCard || t->isLegalCard(card);
}
bool gameIsLegalFollow(const TCard& card, const TCard& ledCard) {
  const TGameCallbacks* t = calls();
  return !t || !t->isLegalFollow || t->isLegalFollow(card, ledCard);
}
bool gameAllCardsSelectable() {
  const TGameCallbacks* t = calls();
  return !t || !t->allCardsSelectable || t->allCardsSelectable();
}

int32_t gameCardRole(int32_t rank) {
  const TGameCallbacks* t = calls();
  return t && t->cardRole ? t->cardRole(rank) : 0;
}
int32_t gameWishedSuit() {
  const TGameCallbacks* t = calls();
  return t && t->wishedSuit ? t->wishedSuit() : 0;
}
bool gameMayLayOffOnOthers() {
  const TGameCallbacks* t = calls();
  return t && t->mayLayOffOnOthers && t->mayLayOffOnOthers();
}
bool gameDeadwoodLimit() {
  const TGameCallbacks* t = calls();
  return t && t->deadwoodLimit && t->deadwoodLimit();
}
// Without the game's call no meld is valid, whereas gameIsLegalCard lets everything through.
bool gameIsValidMeld(const THand& meld) {
  const TGameCallbacks* t = calls();
  return t && t->isValidMeld && t->isValidMeld(meld);
}
TCard gameLedTrickCard() {
  const TGameCallbacks* t = calls();
  return t && t->ledTrickCard ? t->ledTrickCard() : noCard();
}

// [SECTION] the meld table

namespace {
// Null covers two cases, no record and a record without a meld table, so callers test one pointer
// and then the entry they want.
const TMeldTableCalls* meldCalls() {
  const TGameCallbacks* t = calls();
  return t ? t->meldTable : nullptr;
}
}  // namespace

void meldTableCardTarget(int32_t meldNo, int32_t meldPos, int32_t slot, int32_t asTarget, TCardSlot& out) {
  if (const TMeldTableCalls* m = meldCalls(); m && m->cardTarget) m->cardTarget(meldNo, meldPos, slot, asTarget != 0, out);
}
TCard meldTableCard(int32_t meldNo, int32_t meldPos) {
  const TMeldTableCalls* m = meldCalls();
  return m && m->card ? m->card(meldNo, meldPos) : noCard();
}
// The pose starts zeroed, so fields the game's call does not write are 0, and without a call the
// whole pose is.
TCardPose meldTableCardPose(int32_t meldNo, int32_t withLayOff, int32_t mode) {
  TCardPose out{};
  if (const TMeldTableCalls* m = meldCalls(); m && m->meldPose) m->meldPose(meldNo, withLayOff != 0, mode, out);
  return out;
}
// meldGameDiscard multiplies this: 4 moves the discard pile from x 212 to 140 and from z -240 to
// -304, while 0 leaves it in place.
int32_t meldTableRowOffset() {
  const TMeldTableCalls* m = meldCalls();
  return m && m->rowOffset ? m->rowOffset() : 0;
}
bool meldTablePlacing() {
  const TMeldTableCalls* m = meldCalls();
  return m && m->placing && m->placing();
}
float meldTablePlacingSpeed() {
  const TMeldTableCalls* m = meldCalls();
  return m && m->placingSpeed ? m->placingSpeed() : 0.0f;
}
void meldTableAdvancePlacement(float step) {
  if (const TMeldTableCalls* m = meldCalls(); m && m->advancePlacement) m->advancePlacement(step);
}
void meldTablePlaceSelection() {
  if (const TMeldTableCalls* m = meldCalls(); m && m->placeSelection) m->placeSelection();
}
int32_t meldTableAddMeld(int32_t seat, int32_t count) {
  const TMeldTableCalls* m = meldCalls();
  return m && m->addMeld ? m->addMeld(seat, count) : 0;
}
namespace {
// The clicked position of the last lay-off formed: the prepared lay-off forms the same meld.
int32_t lastFormClickPos = 0;
}  // namespace
// The position is stored before the game is asked, and each call overwrites it, so form the wanted
// lay-off last before meldTablePrepareLayOff. `cards` and `out` must be different hands, since
// resetting out.anz would otherwise empty the input. formLayOff sits in the game's record, not in
// its meld table.
void meldTableFormLayOff(const THand& cards, int32_t meldNo, int32_t meldPos, THand& out) {
  lastFormClickPos = meldPos;
  out.anz = 0;
  if (const TGameCallbacks* t = calls(); t && t->formLayOff) t->formLayOff(cards, meldNo, meldPos, out);
}
// Clearing first keeps cards of an earlier meld from remaining when there is no call.
void meldTableGetMeld(int32_t meldNo, THand& out) {
  clearHand(out);
  if (const TMeldTableCalls* m = meldCalls(); m && m->getMeld) m->getMeld(meldNo, out);
}
// The formed hand is not passed on; the game gets lastFormClickPos instead. After forming at
// position 3, for example, the game receives 3 here. Both outputs are reset first, so they hold
// neutral values when no call exists.
bool meldTablePrepareLayOff(const THand& selection, const THand& cards, const THand&,
                            int32_t meldNo, int32_t seat, int32_t seatSlot, int32_t& jokerSlot,
                            TCard& joker) {
  jokerSlot = 0;
  joker = noCard();
  const TMeldTableCalls* m = meldCalls();
  return m && m->prepareLayOff &&
         m->prepareLayOff(selection, cards, meldNo, lastFormClickPos, seat, seatSlot, jokerSlot, joker);
}
bool meldTableJokerReturning(int32_t slot, TCard& exchange) {
  const TMeldTableCalls* m = meldCalls();
  return m && m->jokerReturning && m->jokerReturning(slot, exchange);
}
void meldTableRemoveFromMeld(int32_t meldNo, int32_t meldPos) {
  if (const TMeldTableCalls* m = meldCalls(); m && m->removeFromMeld) m->removeFromMeld(meldNo, meldPos);
}
void meldTableWriteSlotLocations() {
  if (const TMeldTableCalls* m = meldCalls(); m && m->writeSlotLocations) m->writeSlotLocations();
}
void meldTableRebuildFromSlots() {
  if (const TMeldTableCalls* m = meldCalls(); m && m->rebuildFromSlots) m->rebuildFromSlots();
}
void meldTableCloseGaps() {
  if (const TMeldTableCalls* m = meldCalls(); m && m->closeGaps) m->closeGaps();
}
// Without a meld table `image` is not touched, so the caller has to initialise it beforehand.
void meldTableSaveImage(TMeldTableImage& image) {
  if (const TMeldTableCalls* m = meldCalls(); m && m->saveImage) m->saveImage(image);
}
void meldTableLoadImage(const TMeldTableImage& image) {
  if (const TMeldTableCalls* m = meldCalls(); m && m->loadImage) m->loadImage(image);
}
bool meldTableOwnerPartnersPrevSeat(int32_t slot) {
  const TMeldTableCalls* m = meldCalls();
  return m && m->ownerPartnersPrevSeat && m->ownerPartnersPrevSeat(slot);
}
// Zeroed counts make both meld ranges empty, 1..0 and 21..20, so loops over them do nothing; with
// other = 3 the second range is 21..23.
void meldTableMeldCounts(int32_t& own, int32_t& other) {
  own = other = 0;
  if (const TMeldTableCalls* m = meldCalls(); m && m->meldCounts) m->meldCounts(own, other);
}
int32_t meldTableOwner(int32_t meldNo) {
  const TMeldTableCalls* m = meldCalls();
  return m && m->owner ? m->owner(meldNo) : 0;
}
bool meldTableSelectionFits(int32_t meldNo) {
  const TMeldTableCalls* m = meldCalls();
  return m && m->selectionFits && m->selectionFits(meldNo);
}
// The fallback gives each seat its own side: (2, 2) is true and (1, 3) is false. A game with
// partners has to supply the call.
bool meldTableSameSide(int32_t a, int32_t b) {
  const TMeldTableCalls* m = meldCalls();
  return m && m->sameSide ? m->sameSide(a, b) : a == b;
}
TMeldLayOffView meldTableLayOff() {
  TMeldLayOffView v;
  if (const TMeldTableCalls* m = meldCalls(); m && m->layOff) m->layOff(v);
  return v;
}
bool gameIsWildCard(const TCard& card) {
  const TMeldTableCalls* m = meldCalls();
  return m && m->wildCard && m->wildCard(card);
}
// Goes through the game's record rather than meldCalls(), so it also reaches a game that has no
// meld table.
void meldMarkedCardLeaves(const TCard& card, int32_t pos) {
  if (const TGameCallbacks* t = calls(); t && t->markedCardLeaves) t->markedCardLeaves(card, pos);
}
void meldMarkedCardFollows(int32_t from, int32_t to) {
  if (const TGameCallbacks* t = calls(); t && t->markedCardFollows) t->markedCardFollows(from, to);
}

// [SECTION] notifications

void notifyRegisteredCardAI(int32_t fromStack, int32_t toStack, const TCard& card) {
  if (TAbstractCardAIImpl* ai = getCardAIByType(cg.gameId)) ai->karte_bewegt(fromStack, toStack, card);
}

// Does nothing while dlgIPanel is 0, as there is then no panel whose element could be switched.
void showHandCardHighlight(int32_t n, bool on) {
  if (dlgIPanel != 0) setElementVisible(dlgIPanel, handCardElement(n), on ? 1 : 0);
}

void gameRefreshSeatMarks() {
  const TGameCallbacks* t = calls();
  if (t && t->refreshSeatMarks) t->refreshSeatMarks();
}
