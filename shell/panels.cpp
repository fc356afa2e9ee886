// The table overlay panels' reactions to clicks: #helppanel, the message dialog of network
// games, the developer panels #infopanel and #clusterpanel, and the developer's card swap.
// [SECTION] #helppanel and the message dialog
// [SECTION] #infopanel
// [SECTION] ktausch
#include "shell/panels.h"

#include <string>

#include "core/card_order.h"
#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/message_box.h"
#include "engine/stopwatch.h"
#include "games/casino/poker_cases.h"
#include "games/casino/poker_winprob.h"
#include "games/rummy/canasta_ai.h"
#include "games/rummy/canasta_state.h"
#include "net/net_transport.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "table/chips.h"
#include "core/program_state.h"
#include "table/stack_order.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

namespace {

// [SECTION] #helppanel and the message dialog

constexpr int32_t kHelpPanelClose = 2;  // #helppanel's picture button

void helpPanelClick(int32_t element) {
  if (element != kHelpPanelClose) return;
  for (int32_t d : {dlgHelpPanel, dlgTutorialPanel})
    if (d != 0) setDialogOpen(d, 0);
  if (dlgMenuBar != 0 && elHelpButton != 0) setElementVisible(dlgMenuBar, elHelpButton, 1);
}

// The result of a network round was read: the machines synchronise and the list goes on.
void messageDialogClick() {
  if (!isNetGame()) return;
  closeDialog(dlgMessage);
  // The transport's hold flag is its result-skip flag: seat 1 is out of the game.
  if (isSeatLostInGame(1)) netTransport.ownSeatOut = true;
  netTransport.ownSyncValue = 4;
  netTransport.sendSync(false);
  if (!netTransport.ownSeatOut) {
    netTransport.clockRunning = false;
    netTransport.startTurnClock(0);
  }
  cg.showStandings();
  if (dlgGameList != 0) openDialog(dlgGameList);
  if (isNetActive() && dlgChatPanel != 0 && dialogOf(dlgChatPanel).open) setKeyDialog(dlgChatPanel);
}

// The poker case memory's developer buttons ("!on", "!off", "!reset", "!pon", "!poff",
// "!save"); the labels before them do nothing.
constexpr int32_t kClusterFirstButton = 4;

void clusterPanelClick(int32_t element) {
  tClusterer& memory = clusterer();
  switch (element - kClusterFirstButton) {
    case 0: memory.nextMode(); break;
    case 1: memory.learningOff(); break;
    case 2: memory.clear(); break;
    case 3: memory.replacingOn(); break;
    case 4: memory.replacingOff(); break;
    case 5: memory.save(); break;
    default: break;
  }
}

// [SECTION] #infopanel

enum : int32_t {
  kInfoResetHighscore = 7, kInfoConsistency = 8, kInfoCheat = 9, kInfoCanastaTest = 10, kInfoSave = 11,
  kInfoReflectionUp = 12, kInfoReflectionDown = 13, kInfoReflectionOffUp = 14, kInfoReflectionOffDown = 15,
  kInfoTimerStart = 16, kInfoTimerStop = 17, kInfoTestCase1 = 18, kInfoTestCase2 = 19,
};

constexpr int kStock = 11;
constexpr int kSkatHandSize = 10;
constexpr int32_t kSkatSortNull = 10;  // sortHand's order of a Null game

// How often the card lies in the stock and the hands of the seats.
int32_t countCard(int rank, int suit) {
  int32_t found = 0;
  auto countIn = [&](const TSpieler& s) {
    for (int i = 1; i <= stackUsed(s); i++)
      if (s.slots[i].card.t == rank && s.slots[i].card.f == suit) found++;
  };
  countIn(sp[kStock]);
  for (int seat = 1; seat <= playerCount && seat <= stackCount; seat++) countIn(sp[seat]);
  return found;
}

void moveLastCards(THand& from, THand& to, int n) {
  for (int i = 0; i < n && from.anz > 0; i++) handaddk(to, deleteCardAt(from, from.anz));
}

// Skat: the user gets the top of the sorted deck, the others a shuffled rest.
void skatCheat() {
  for (int i = 1; i <= stackCount; i++) syncHandFromSlots(sp[i]);
  THand& stock = sp[kStock].hand;
  for (int seat = 1; seat <= 3; seat++) {
    appendHand(stock, sp[seat].hand);
    clearHand(sp[seat].hand);
  }
  sortHand(stock, kSkatSortNull);
  moveLastCards(stock, sp[1].hand, kSkatHandSize);
  syncSlotsFromHand(sp[kStock]);
  shuffleStack(sp[kStock]);
  for (int seat = 2; seat <= 3; seat++) moveLastCards(stock, sp[seat].hand, kSkatHandSize);
  for (int i = 1; i <= stackCount; i++) syncSlotsFromHand(sp[i]);
}

// The meld games' developer hand: eleven fixed cards for the user, among them five kings and
// two twos (a canasta of 90 card points). Canasta also puts the turn's first-meld minimum at
// its highest step, 120, so the hand shows that a canasta alone does not reach it.
void rummyCheat() {
  static constexpr int8_t kCards[11][2] = {{12, 2}, {5, 2}, {12, 3}, {8, 3}, {9, 2}, {9, 1},
                                           {6, 2}, {6, 2}, {6, 4}, {6, 3}, {6, 1}};
  THand& hand = sp[1].hand;
  clearHand(hand);
  for (const auto& c : kCards) handaddk(hand, TCard{c[0], c[1], 0});
  syncSlotsFromHand(sp[1]);
  if (cg.gameId == gidCanasta) canastaArea().meldMinimum = 120;
}

// Poker: the pot's 20-chip row starts afresh with fifteen chips. While a chip of that row or
// one bound for it is on its way the records are in use by the flight, so nothing changes.
void pokerCheat() {
  compactChipStack(chipPot);
  TChipStack& pot = chipStacks[chipPot];
  TChipRow& row = pot.rows[2];
  bool flying = row.incomingCount > 0;
  for (int32_t k = 0; k < row.count && !flying; k++) flying = row.at(k).state == chipMoving;
  if (flying) {
    trace("#infopanel Cheat: the pot's chips are moving, nothing changed");
    return;
  }
  row.count = 0;
  row.incomingCount = 0;
  pot.departedCount = 0;
  addChipsToStack(chipPot, 2, 15);
}

// Schafkopf: the seven and the ace of suit 4 change hands, then the user's hand is sorted by
// value, highest first.
void schafkopfCheat() {
  Tglapp::ktausch(makeCard(1, 4), makeCard(8, 4));
  syncHandFromSlots(sp[1]);
  sortHandByValue(sp[1].hand, 1, 0, false);
  syncSlotsFromHand(sp[1]);
}

void cheat() {
  if (cg.gameId == gidSkat)
    skatCheat();
  else if (cg.gameId == gidSchafkopf)
    schafkopfCheat();
  else if (cg.gameId == gidRomme || cg.gameId == gidCanasta)
    rummyCheat();
  else if (cg.gameId == gidPoker)
    pokerCheat();
  else
    announceStandIn("#infopanel Cheat: game " + std::to_string(cg.gameId));
}

// Poker's win chance of seat 4 against one and against three opponents, with the chain of
// its computation. Only a poker seat 4 holding its two cards has one; the seat to act stays.
void pokerTestCase() {
  if (cg.gameId != gidPoker || sp[4].count != 2) return;
  pokerWinTrace.clear();
  pokerWinProbability(4, 2, true);
  const std::string first = pokerWinTrace;
  pokerWinTrace.clear();
  pokerWinProbability(4, 4, true);
  showMessage("Testfall1: " + first + "\n\r\n\r3-GEGENSPIELER:" + pokerWinTrace, "");
}

void infoPanelClick(int32_t element) {
  switch (element) {
    case kInfoResetHighscore: cg.resetHighscores(false); break;
    case kInfoConsistency: showMessage(consistencyText(), ""); break;
    case kInfoCheat: cheat(); break;
    case kInfoCanastaTest:
      if (cg.gameId == gidCanasta) canastaAITestSituation();
      break;
    case kInfoSave: Tglapp::dotestsave(true); break;
    case kInfoReflectionUp: envParam.reflection += 5; break;
    case kInfoReflectionDown: envParam.reflection -= 5; break;
    case kInfoReflectionOffUp: envParam.reflectionOff += 1; break;
    case kInfoReflectionOffDown: envParam.reflectionOff -= 1; break;
    case kInfoTimerStart: relayoutChipStacks(); break;
    case kInfoTimerStop: showStopwatchReport(); break;
    case kInfoTestCase1: pokerTestCase(); break;
    case kInfoTestCase2:
      if (cg.gameId == gidPoker) showMessage(pokerWinProbabilityBenchmark(), "");
      break;
    default: break;  // "Grafikoptionen" and the labels do nothing
  }
}

}  // namespace

std::string consistencyText() {
  int32_t should = 0, is = 0;
  for (int rank = 1; rank <= 13; rank++)
    for (int suit = 1; suit <= 4; suit++) {
      should++;
      const int32_t found = countCard(rank, suit);
      is += found == 2 ? 100 : found;
    }
  return "Summe soll:" + std::to_string(should) + ", Summe ist: " + std::to_string(is);
}

bool panelClick(int32_t dialog, int32_t element) {
  if (dialog == 0) return false;
  if (dialog == dlgHelpPanel) helpPanelClick(element);
  else if (dialog == dlgMessage) messageDialogClick();
  else if (dialog == dlgClusterPanel) clusterPanelClick(element);
  else if (dialog == dlgInfoPanel) infoPanelClick(element);
  else return false;
  return true;
}

// [SECTION] ktausch

namespace {
struct TCardPlace {
  int seat = 0;
  int index = 0;
};

// The last place in the hands of seats 1..playerCount that holds the card.
TCardPlace lastPlaceOf(const TCard& c) {
  TCardPlace place;
  for (int seat = 1; seat <= playerCount && seat <= stackCount; seat++) {
    const THand& h = sp[seat].hand;
    for (int i = 1; i <= h.anz; i++)
      if (cardsEqual(h.k[i], c)) place = {seat, i};
  }
  return place;
}
}  // namespace

void Tglapp::ktausch(TCard a, TCard b) {
  const int seats = playerCount < stackCount ? playerCount : stackCount;
  for (int seat = 1; seat <= seats; seat++) syncHandFromSlots(sp[seat]);
  const TCardPlace first = lastPlaceOf(a);
  const TCardPlace second = lastPlaceOf(b);
  if (first.seat == 0 || second.seat == 0) return;
  TCard& x = sp[first.seat].hand.k[first.index];
  TCard& y = sp[second.seat].hand.k[second.index];
  const int16_t xSlot = x.hi, ySlot = y.hi;
  x = TCard{b.t, b.f, xSlot};
  y = TCard{a.t, a.f, ySlot};
  for (int seat = 1; seat <= seats; seat++) syncSlotsFromHand(sp[seat]);
}
