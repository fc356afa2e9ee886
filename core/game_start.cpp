// Starting a game (TCG::startGame, TCG::prepareNewGame), resuming a loaded one
// (TCG::prepareResume), the help and panel set-up, the seat icons and the 52-card deck.
//
// [SECTION] variants
// [SECTION] random opponents
// [SECTION] startGame
// [SECTION] prepareNewGame
// [SECTION] prepareResume
// [SECTION] help, panel and seat icons
// [SECTION] the 52-card deck
#include "core/game_start.h"

#include <algorithm>

#include "core/card_ai.h"
#include "core/card_names.h"
#include "core/card_order.h"
#include "core/cg.h"
#include "core/chip_games.h"
#include "core/core_messages.h"
#include "core/decision_panel.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/game_dialogs.h"
#include "core/game_names.h"
#include "core/shell_hooks.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/env_param.h"
#include "engine/relayout.h"
#include "net/net_glue.h"
#include "net/net_transport.h"
#include "platform/random.h"
#include "table/animation.h"
#include "table/chips.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/stack_order.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_layout.h"
#include "table/table_questions.h"
#include "table/table_textures.h"

// Takes a game from the menu choice to a table ready for play. startGame maps a variant to the
// game it runs as, then resets the list, the waits and the seats. prepareNewGame clears the panel
// and stacks for one game and reads the players' settings. prepareResume sets up again, for a
// loaded game, the names and positions kept outside the game state. The variant flags link the
// steps: mapVariant sets them, and help, strength and names are later chosen by them. Offline,
// startGame stores the number of seats in seatCount, from which prepareNewGame restores
// playerCount.
uint8_t femaleFlag = 0;

namespace {

// [SECTION] variants

struct TVariant {
  TGameId started;  // the variant's id
  TGameId runsAs;   // the game it runs as
};
// resetGameNames holds the same pairs in a table of its own and puts the base rows back, so a new
// variant needs an entry in both places.
constexpr TVariant variants[] = {
    {gidSechsundsechzig, gidSchnapsen},
    {gidSiebzehnUndVier, gidBlackjack},
    {gidGinRummy, gidRomme},
};

void copyNameRow(TGameId from, TGameId to) {
  gameNames[to] = gameNames[from];
  gameCodes[to] = gameCodes[from];
  gameKeys[to] = gameKeys[from];
}

// A variant id becomes the game it runs as, with its flag set and its names in the base row.
TGameId mapVariant(TGameId id) {
  // Gin Rummy, for example, sets its flag, writes its names over the Rommé row and returns
  // gidRomme. An id that is no variant passes through with no flag or name touched.
  for (const TVariant& v : variants)
    if (id == v.started) {
      gameAreas.setVariantFlag(v.started, true);
      copyNameRow(v.started, v.runsAs);
      return v.runsAs;
    }
  return id;
}

// The bound of 6 keeps the seat loops inside the per-seat arrays; with no players they do not run
// at all.
int seatsInGame() { return std::clamp(int(playerCount), 0, 6); }

// The options dialog of a game id, 0 when it is not built.
int32_t optionsDialog(int id) { return id >= 0 && id < gidNone ? dlgGameOptions[id] : 0; }

// [SECTION] random opponents

char lowerCp1252(char c) {
  // A plain char may be signed, and the codes from 0xC0 up would then compare as negative numbers.
  unsigned char u = static_cast<unsigned char>(c);
  // Accented capitals lie 0x20 below their small letters, as ASCII ones do: 0xC4 (Ä) becomes 0xE4
  // (ä). 0xD7 is the multiplication sign in the middle of that range and must stay as it is.
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
  return c;
}

bool startsWithIgnoringCase(const std::string& text, const std::string& word) {
  if (word.size() > text.size()) return false;
  for (size_t i = 0; i < word.size(); i++)
    if (lowerCp1252(text[i]) != lowerCp1252(word[i])) return false;
  return true;
}

// Without a blank, find returns npos and the whole name is the word; a name that begins with a
// blank gives an empty word.
std::string firstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

// Looks only at the seats below this one, so opponents must be chosen in ascending seat order.
bool voiceTaken(int seat, uint8_t voice) {
  for (int p = 1; p < seat; p++)
    if (cg.gs.playerRecords[p].voice == voice) return true;
  return false;
}

// The voice loop: female voices 1..3, male 4..6; a new candidate every fourth try.
void pickVoice(TPlayerRecord& cand, int seat) {
  // Each step moves to the next voice of the candidate's sex: a male 5 goes to 6, then 4, then 5.
  // Three tries thus cover all three voices, and a fourth is reached only when all are taken, so
  // the exchange at tries 4, 8, ... 32 never discards a candidate with a free voice. If try 36
  // still clashes, one more candidate is drawn and kept without a voice check.
  bool clash = false;
  for (int k = 1; k <= 36; k++) {
    cand.voice = uint8_t(cand.voice % 3 + 1 + (cand.female == 0 ? 3 : 0));
    clash = voiceTaken(seat, cand.voice);
    if (k % 4 == 0 && k <= 32) randomOpponent(cand);
    if (!clash) break;
  }
  if (clash) randomOpponent(cand);
}

// A candidate is refused when the name starts with the first word of an earlier seat's name: after
// "Max Otto", both "Max" and "Maximilian" fail. The test runs one way only, so "Max" may follow
// "Maximilian". Empty names are skipped because an empty word would match every candidate.
bool nameIsUnique(const TPlayerRecord& cand, int seat) {
  for (int p = 1; p < seat; p++) {
    std::string word = firstWord(cg.gs.playerRecords[p].name.str());
    if (!word.empty() && startsWithIgnoringCase(cand.name.str(), word)) return false;
  }
  return true;
}

}  // namespace

void chooseOpponent(int seat) {
  TPlayerRecord cand{};
  bool unique = false;
  // At most 21 candidates are tried; the last is seated even if its name still clashes, so the
  // loop ends however few names there are.
  for (int attempts = 0; !unique && attempts <= 20; attempts++) {
    randomOpponent(cand);
    pickVoice(cand, seat);
    // Set inside the loop because each attempt draws the candidate anew, and before the name test
    // so that the test sees the dealer's name.
    if (gameFactsOf(cg.gameId).dealerAtHouseSeat && seat == chipGames.houseSeat) cand.name = coreLookupText("f_blackjack_dealer");
    unique = nameIsUnique(cand, seat);
  }
  cg.gs.playerRecords[seat] = cand;
}

// [SECTION] startGame

namespace {

void resetListTotals(TCG& c) {
  c.gs.gamesPlayed = 0;
  // The game may name a starting total; without that callback every seat starts at 0. It is looked
  // up by gameId, which must be set by then.
  int32_t (*startTotal)() = gameFactsOf(c.gameId).listStartTotal;
  int32_t start = startTotal != nullptr ? startTotal() : 0;
  for (int i = 1; i <= seatsInGame(); i++) c.gs.listTotals[i] = start;
}

void clearWaits(TCG& c) {
  c.gs.awaitingAction = 0;
  c.gs.anyBubble = 0;
  c.gs.pendingMove = 0;
  chipAnimation.reset();
  for (int i = 1; i <= 10; i++) c.gs.bubbleState[i] = 0;
  c.gs.phase = 0;
}

void takeUserVoice(TCG& c, TGameId startedId) {
  // Takes the id as chosen in the menu, before mapping, so a variant's own options dialog is
  // asked. Entry 1 of the list means female and gives voice 2; any other entry, or no dialog,
  // gives the male voice 5.
  int32_t d = optionsDialog(startedId);
  femaleFlag = d != 0 && getTopIndex(d, elGenderList[startedId]) == 1 ? 1 : 0;
  randomize();
  c.gs.playerRecords[1].voice = femaleFlag ? 2 : 5;
  c.seatVoice[1] = c.gs.playerRecords[1].voice;
}

void takeSeatPlayers(TCG& c, bool newList) {
  for (int i = 1; i <= seatsInGame(); i++) {
    // Seat 1 is the user and is never drawn. A continued list keeps its opponents.
    if (newList && i >= 2) chooseOpponent(i);
    c.seatNames[i] = c.gs.playerRecords[i].name.view().substr(0, 100);
    c.seatVoice[i] = c.gs.playerRecords[i].voice;
    coreShellHooks.tutSeatNames();
    // Only the working copy is corrected; the player record keeps the voice it had.
    if (c.seatVoice[i] < 1 || c.seatVoice[i] > 6) c.seatVoice[i] = 4;
  }
}

void takeSeatOrder(TCG& c) {
  if (dlgDisplay == 0) return;
  envParam.playDirection = getTopIndex(dlgDisplay, elSeatOrderList);
  c.gs.seatOrder = int16_t(envParam.playDirection);
}

}  // namespace

void TCG::startGame(TGameId startedId, int32_t continueList) {
  takeOwedDecisionCopy();  // the last game's, before the next game touches the block
  TGameId id = mapVariant(startedId);
  bool offline = !isNetGame();
  // At a network table the seats, the ids and the players are left as they stand; only the
  // mapping, the layout and the resets run there.
  if (offline) {
    seatCount = playerCount;
    gameId = id;
    gs.optionsGameId = id;
    seatRecords[1].kind = seatKindUser;
    for (int s = 2; s <= 8; s++) seatRecords[s].kind = seatKindComputer;
  }
  // Picks the icon arrangement by gameId, so it has to come after the assignment above.
  layoutSeats();
  gameNewGame(id, continueList == 0);
  if (continueList == 0) resetListTotals(*this);
  clearWaits(*this);
  takeUserVoice(*this, startedId);
  if (offline) {
    takeSeatPlayers(*this, continueList == 0);
    takeSeatOrder(*this);
  }
}

// [SECTION] prepareNewGame

namespace {

void enableOptionButtons() {
  if (dlgInGame == 0) return;
  // Walks the element numbers themselves, so every button to be enabled must be numbered between
  // these two.
  for (int32_t e = elDecisionContinue; e <= elDecisionRow7[7]; e++) setElementEnabled(dlgInGame, e, 1);
}

void resetTablePanel(TCG& c) {
  if (dlgIPanel == 0) return;
  // Hides the whole panel, action buttons included; showActionButtons has to run afterwards to
  // bring back those the game uses.
  for (int32_t e = 1; e <= dialogOf(dlgIPanel).count; e++) setElementShown(dlgIPanel, e, 0);
  setDialogOpen(dlgIPanel, 1);
  setElementShown(dlgIPanel, elTableHotspot, 1);
  (void)c;
}

void showActionButtons(TCG& c) {
  if (dlgIPanel == 0) return;
  if (gameFactsOf(c.gameId).seatActionButtons) {
    // Buttons 7, 8 and 21 to 54 are not touched here and stay hidden from resetTablePanel.
    for (int i = 1; i <= 6; i++) setElementShown(dlgIPanel, elActionButtons[i], 1);
    for (int i = 9; i <= 20; i++) setElementShown(dlgIPanel, elActionButtons[i], 0);
  } else {
    for (int i = 1; i <= 54; i++) setElementShown(dlgIPanel, elActionButtons[i], 1);
  }
}

void emptySeats() {
  for (int s = 1; s <= std::min<int>(playerCount, stackCount); s++) {
    if (dlgIPanel != 0 && s <= tableSeatSlots) setElementVisible(dlgIPanel, elTurnMarker[s], 0);
    sp[s].count = 0;
  }
}

// movesQueued: the moves the queue held before it was emptied. Where moves land at once and
// no card was lifted, only a queued move's card can be moving: with none queued, the slots
// need no walk.
void resetStacks(int32_t movesQueued) {
  // The gliding marks are cleared on every stack in any case; only the walk over the single slots
  // can be saved.
  for (int i = 1; i <= stackCount; i++) {
    sp[i].stackNo = i;
    spLayout[i].stackNo = i;
  }
  buildTableLayout(true);
  const bool slotsStill = tableLandsAtOnce && !tableCardLifted && movesQueued == 0;
  for (int i = 1; i <= stackCount; i++) {
    sp[i].gliding = spLayout[i].gliding = 0;
    if (slotsStill) continue;
    for (TCardSlot& slot : sp[i].slots) slot.moving = 0;
    for (TCardSlot& slot : spLayout[i].slots) slot.moving = 0;
  }
}

// The options game whose strength selector speaks for a running variant, else the options game.
int32_t strengthGame(const TCG& c) {
  // A variant runs under its base id, so the flag alone tells the two apart: with Gin Rummy's flag
  // set, its dialog is read instead of Rommé's.
  const TGameId variant = gameFactsOf(c.gameId).variantId;
  if (variant != gidNone && gameAreas.variantFlag(variant)) return variant;
  return c.gs.optionsGameId;
}

void readPlayers(TCG& c) {
  TPlayerRecord& user = c.gs.playerRecords[1];
  const int32_t og = c.gs.optionsGameId;
  if (int32_t d = optionsDialog(og)) user.name = getElementText(d, elPlayerNameEdit[og]);
  if (user.voice < 1 || user.voice > 6) user.voice = 4;
  const int32_t g = strengthGame(c);
  const int32_t d = optionsDialog(g);
  // The name comes from the options game first; a variant that keeps its own player name then
  // overwrites it from its own dialog.
  const TGameCallbacks* base = variantBaseRecord(TGameId(g));
  if (d != 0 && base && base->variantOwnPlayerName) user.name = getElementText(d, elPlayerNameEdit[g]);
  // At a network table the table's seats say it, the same on every machine.
  for (int s = 1; s <= seatsInGame(); s++)
    c.gs.seatProfiles[s].strength = isNetGame() ? netSeatStrength(s) : d != 0 ? getTopIndex(d, elDifficultyList[g]) : 2;
  // Must follow the loop, which has just given seat 1 a strength like the others. Computer seats
  // get 2 when no options dialog is built.
  c.gs.seatProfiles[1].strength = 3;
}

}  // namespace

void TCG::prepareNewGame() {
  gs.warCollectDelay = 0;
  moveCounter = 0;
  // Read before the queue is emptied on the next line; resetStacks would otherwise always be told
  // that nothing was queued.
  const int32_t movesQueued = pendingMoveCount;
  pendingMoveCount = 0;
  stacksTouched = ~0u;
  gs.pendingMove = 0;
  gs.pendingStack = gs.pendingSlot = 0;
  gs.dealStyle = int16_t(envParam.dealMode);
  enableOptionButtons();
  loadGameHelpAndPanel(true);
  gs.tableScale = 1.0f;  // the settings have no table size; Tglapp.setksize sets the scale
  gs.meldTableInUse = 0;
  for (int s = 1; s <= seatsInGame(); s++) {
    clearHand(gs.seatKnownCards[s]);
    clearHand(gs.seatDiscards[s]);
    clearHand(gs.seatDrawnCards[s]);
    gameFreshSeat(s);
  }
  // The next lines change gs.bl, so a copy still owed from it has to be taken first.
  takeOwedDecisionCopy();
  gs.bl.pilesSelectable = 0;
  gs.bl.decisionKind = 0;
  resetTablePanel(*this);
  // emptySeats and readPlayers below go by playerCount, so it is restored before them.
  playerCount = seatCount;
  showActionButtons(*this);
  emptySeats();
  resetStacks(movesQueued);
  gs.commentCount = 0;
  readPlayers(*this);
  coreShellHooks.setksize();
  gs.lastComment = 0;
  coreShellHooks.loadenv(false);
  createCardAIs();
  // loadGameHelpAndPanel has already applied the presets once; this second time puts them after
  // the players' settings and loadenv.
  if (gs.tutorialMode) coreShellHooks.tutApplyGamePresets();
}

// [SECTION] prepareResume

namespace {

void renameVariantsAgain(const TCG& c) {
  // The name tables are not part of the game state. gameId holds the base id here, so the flag
  // decides whether the row is renamed.
  for (const TVariant& v : variants)
    if (c.gameId == v.runsAs && gameAreas.variantFlag(v.started)) copyNameRow(v.started, v.runsAs);
}

void renamePokerRow() {
  // Split limit is asked first and wins if both are set; neither means no limit. ownGameKey and
  // ownGameCode still answer "poker" and "pok" after this.
  if (gameAreas.pokerSplitLimit()) {
    gameNames[gidPoker] = "Split Limit Poker", gameKeys[gidPoker] = "slpoker", gameCodes[gidPoker] = "slp";
  } else if (gameAreas.pokerPotLimit()) {
    gameNames[gidPoker] = "Pot Limit Poker", gameKeys[gidPoker] = "plpoker", gameCodes[gidPoker] = "plp";
  } else {
    gameNames[gidPoker] = "No Limit Poker", gameKeys[gidPoker] = "nlpoker", gameCodes[gidPoker] = "nlp";
  }
}

}  // namespace

void TCG::prepareResume() {
  loadGameHelpAndPanel(true);
  buildTableLayout(false);
  for (int s = 1; s <= std::min<int>(playerCount, stackCount); s++)
    if (isSeatHandOpen(s)) sp[s].restPose = sp[s].pose = getOpenHandPos(sp[s].restPose, s);
  coreShellHooks.setksize();
  renameVariantsAgain(*this);
  if (gameFactsOf(gameId).namedByBetLimit) renamePokerRow();
  if (gameFactsOf(gameId).dealerAtHouseSeat && chipGames.houseSeat >= 1)
    setCardTargetPositions(chipGames.houseSeat, 2, 1, gameAreas.blackjackDealerCardUp() ? 3 : 2, 0);
  if (gs.tutorialMode && dlgInGame != 0) closeDialog(dlgInGame);
  gs.pendingMove = 0;
}

// [SECTION] help, panel and seat icons

namespace {

// Widths and left edges of the four decision buttons, left to right. Each edge must clear the
// button before it: in the standard row 0 + 75 leaves 5 units before 80. An edge may be negative,
// as in the Schafkopf row.
struct TRowLayout {
  int32_t width[4];
  int32_t x[4];
};
constexpr TRowLayout pokerGermanRow = {{80, 140, 130, 100}, {20, 110, 260, 438}};
constexpr TRowLayout pokerEnglishRow = {{80, 110, 110, 80}, {20, 110, 230, 390}};
constexpr TRowLayout schafkopfRow = {{105, 105, 105, 105}, {-80, 30, 140, 250}};
constexpr TRowLayout standardRow = {{75, 75, 75, 75}, {0, 80, 160, 240}};

const TRowLayout& fourOptionRow(TGameId game) {
  const TGameCallbacks& facts = gameFactsOf(game);
  if (facts.fourOptionRowByTerms) return gameAreas.pokerGermanTerms() ? pokerGermanRow : pokerEnglishRow;
  return facts.wideFourOptionRow ? schafkopfRow : standardRow;
}

void placeIcon(int32_t e, int32_t x, int32_t y, int32_t size) {
  TVTLElement& el = elementOf(dlgIPanel, e);
  el.x = int16_t(x);
  el.y = int16_t(y);
  el.width = el.height = size;
  // The saved values change together with the live ones, so neither keeps the place from the last
  // game.
  el.savedX = x;
  el.savedWidth = size;
}

}  // namespace

void TCG::loadGameHelpAndPanel(bool loadHelp) {
  if (dlgIPanel != 0) setElementVisible(dlgIPanel, elTableInfoText, 0);
  if (loadHelp) {
    const TGameCallbacks& facts = gameFactsOf(gameId);
    // The variant's own row is read here, so its key does not depend on the base row having been
    // renamed: Gin Rummy with help of its own loads "ginrummyi".
    TGameId key = facts.variantOwnHelp && gameAreas.variantFlag(facts.variantId) ? facts.variantId : gameId;
    if (key < gidNone) coreShellHooks.loadIngameHelp(gameKeys[key] + "i");
  }
  if (dlgInGame != 0) {
    const TRowLayout& row = fourOptionRow(gameId);
    for (int k = 1; k <= 4; k++) {
      TVTLElement& el = elementOf(dlgInGame, elDecisionRow4[k]);
      el.width = row.width[k - 1];
      el.x = int16_t(row.x[k - 1]);
    }
  }
  coreShellHooks.showSituationHelp();
  if (gs.tutorialMode) coreShellHooks.tutApplyGamePresets();
}

LArray<int32_t, 1, 5> secondIconColumn() {
  return {{elRoundIcons[1], elRoundIcons[2], elContractIcons[1], elContractIcons[2], elContractIcons[3]}};
}

void layoutSeats() {
  if (dlgIPanel == 0) return;
  // The games lend these icons other pictures (Schwimmen's knock, Schafkopf's Ramsch); each
  // game starts from the icons' own.
  for (int k = 1; k <= 4; k++) setElementPicture(dlgIPanel, elSuitIcons[k], texSuitIcons[k]);
  for (int k = 1; k <= 3; k++) setElementPicture(dlgIPanel, elContractIcons[k], texSuitIcons[9 + k]);
  for (int k = 1; k <= 2; k++) setElementPicture(dlgIPanel, elRoundIcons[k], texRoundIcons[k]);
  // By default the suit and contract icons all share one spot, with the round icons directly
  // below: 470 + 60 = 530.
  for (int32_t e : elSuitIcons) placeIcon(e, 16, 470, 60);
  for (int32_t e : elContractIcons) placeIcon(e, 16, 470, 60);
  for (int32_t e : elRoundIcons) placeIcon(e, 16, 530, 60);
  if (gameFactsOf(cg.gameId).roundIconsPaired) {
    placeIcon(elRoundIcons[1], 20, 535, 50);
    placeIcon(elRoundIcons[2], 75, 535, 50);
  } else if (gameFactsOf(cg.gameId).suitIconsInColumn) {
    // Two columns built from the bottom up, 50 units per icon and 5 between: j = 1 lies at y 535,
    // j = 5 at 315.
    const LArray<int32_t, 1, 5> beside = secondIconColumn();
    for (int j = 1; j <= 5; j++) {
      placeIcon(elSuitIcons[j], 20, 590 - 55 * j, 50);
      placeIcon(beside[j], 80, 590 - 55 * j, 50);
    }
  }
  relayoutAllDialogs();
}

// [SECTION] the 52-card deck

void fillDeck52(THand64& deck) {
  // 13 ranks in 4 suits make the 52 cards, which requires the named ranks to differ from 9..13 and
  // from each other.
  static constexpr int ranks[13] = {9, 10, 11, 12, 13, rank7, rank8, rank9, rankTen, rankJack, rankQueen, rankKing, rankAce};
  clearHand64(deck);
  for (int suit = 1; suit <= 4; suit++)
    for (int rank : ranks) handaddk(deck, makeCard(rank, suit));
}

void TCG::setupDeck52() {
  TSpieler& stock = sp[11];
  stock.count = 0;
  THand64 deck;
  fillDeck52(deck);
  // The slots are made from the hand, so the hand is filled first, and the shuffle comes last, on
  // the finished stack.
  hand64ToHand(deck, stock.hand);
  syncSlotsFromHand(stock);
  shuffleStack(stock);
}
