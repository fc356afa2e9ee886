// Rommé's and Gin Rummy's options, the start of each game of a list, the hand's sort mode and
// the resume after loading.
#include "games/rummy/romme_new_game.h"

#include <algorithm>
#include <string>

#include "core/card_order.h"
#include "core/cg.h"
#include "core/game_dialogs.h"
#include "core/game_list.h"
#include "core/options_reading.h"
#include "engine/engine_services.h"
#include "games/rummy/meld_table.h"
#include "games/rummy/romme_controls.h"
#include "games/rummy/romme_rules.h"
#include "games/rummy/romme_step.h"
#include "games/rummy/rummy_option_elements.h"
#include "platform/random.h"
#include "core/program_state.h"
#include "table/stack_order.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_layout.h"

namespace {

// Prepares each game of a Rommé or Gin Rummy list and brings a loaded one back to the table. A new
// list first reads the options into the shared Rommé area, and the later games of the list reuse
// them from there. Each game then gets a shuffled stock, a dealer and cleared per-game fields. The
// variant must be settled beforehand, since rommeIsGin decides which options are read and which
// cards are built.
constexpr int32_t noNumber = 99999;

int32_t randomOtherSeat() {
  const int32_t seats = std::max(playerCount, 2);
  return std::min(seats, 2 + static_cast<int32_t>(randomReal() * (seats - 1)));
}

// The comparison is strict, so on a tie the lowest seat wins.
int32_t previousRowSeat(bool highest) {
  int32_t best = 1, value = highest ? -9999999 : 9999999;
  for (int32_t s = 1; s <= std::min(playerCount, 6); s++) {
    const int32_t v = gameListValue(cg.gs.gamesPlayed, s);
    if (highest ? v > value : v < value) value = v, best = s;
  }
  return best;
}

}  // namespace

// Only digits before the first space count: "500 Punkte" gives 500. Text without a space, with a
// leading space or with another character in the number gives noNumber. The limit is tested after
// each digit, so v cannot overflow.
int32_t rommeParseLeadingNumber(std::string_view text) {
  const size_t space = text.find(' ');
  if (space == std::string_view::npos || space == 0) return noNumber;
  int32_t v = 0;
  for (size_t i = 0; i < space; i++) {
    if (text[i] < '0' || text[i] > '9') return noNumber;
    v = v * 10 + (text[i] - '0');
    if (v > noNumber) return noNumber;
  }
  return v;
}

namespace {

// The leading number of the shown item; "Keine Grenze" and items without a number give 0.
int32_t itemNumberOrZero(int32_t d, int32_t e, int32_t presetEntry) {
  const int32_t v = rommeParseLeadingNumber(readOptionItem(d, e, presetEntry));
  return v == noNumber ? 0 : v;
}

// The two limits of the list: "Keine Grenze" gives 99999 games or no point limit, and only
// the one the dialog ticks is in force.
void readListLimits(TRommeOptions& o, TGameId g, int32_t d, const TRummyPreset& p) {
  const int32_t rounds = elRoundsList[g], points = elPointsList[g];
  o.listLength = rommeParseLeadingNumber(readOptionItem(d, rounds, p.rounds));
  o.pointLimit = itemNumberOrZero(d, points, p.points);
  cg.readLimitChoice(o.listLength, o.pointLimit, g, rounds);
}

// An id of 0 counts as not built. One missing element is enough to skip the whole dialog, so
// options are not read from half of it.
bool dialogBuilt(TGameId g, int32_t firstOwn) {
  return dlgGameOptions[g] != 0 && elRoundsList[g] != 0 && elPointsList[g] != 0 && firstOwn != 0;
}

}  // namespace

// Without the dialog (headless runs) the options keep what the caller set.
void rommeReadOptions() {
  TRommeOptions& o = rommeArea().options;
  if (rommeIsGin()) {
    playerCount = cg.seatCount = 2;
    // Dealer entries are the seat plus one, so 2 or 3 here means seat 1 or 2 with equal chance.
    // Entry 5 below then passes the deal to the next seat.
    o.firstDealer = 1 + (randomReal() < 0.5 ? 1 : 2);
    o.nextDealer = 5;
    o.aroundTheCorner = o.duplicateCards = 0;
    o.layOffOnOthers = 1;
    o.positiveScoring = 0;
    o.jokerValue = 0;
    o.firstMeldMinimum = 0;
    o.packs = 1;
    o.cardsDealt = 10;
    if (dialogBuilt(gidGinRummy, elGinSortList)) {
      const int32_t d = dlgGameOptions[gidGinRummy];
      const TRummyPreset& p = rummyPreset(gidGinRummy);
      readListLimits(o, gidGinRummy, d, p);
      o.sortByValue = readOptionEntry(d, elGinSortList, p.sort) == 2 ? 1 : 0;
      o.oklahomaGin = readOptionCheck(d, elGinOklahomaCheck);
      o.layOffOnKnockerHand = readOptionCheck(d, elGinLayOffKnockCheck);
      o.layOffOnGinHand = readOptionCheck(d, elGinLayOffGinCheck);
    }
  } else {
    if (dialogBuilt(gidRomme, elRommeDealerList)) {
      const int32_t d = dlgGameOptions[gidRomme];
      const TRummyPreset& p = rummyPreset(gidRomme);
      // Entry 1 stands for two players. The count must be known before the next line, which reads
      // the dealer entry with it.
      playerCount = cg.seatCount = readOptionEntry(d, elPlayerCountList[gidRomme], p.players) + 1;
      o.firstDealer = readDealerEntry(d, elRommeDealerList, playerCount);
      o.nextDealer = readOptionEntry(d, elRommeNextDealerList, p.nextDealer);
      o.positiveScoring = readOptionEntry(d, elRommeScoringList, p.scoring) == 1 ? 1 : 0;
      readListLimits(o, gidRomme, d, p);
      o.jokerValue = itemNumberOrZero(d, elRommeJokerList, p.joker);
      o.firstMeldMinimum = itemNumberOrZero(d, elRommeFirstMeldList, p.firstMeld);
      o.packs = readOptionEntry(d, elRommeDeckList, p.decks);
      o.aroundTheCorner = readOptionCheck(d, elRommeCornerCheck);
      o.duplicateCards = readOptionCheck(d, elRommeDuplicateCheck);
      o.layOffOnOthers = readOptionCheck(d, elRommeLayOffCheck);
      o.sortByValue = readOptionEntry(d, elRommeSortList, p.sort) == 2 ? 1 : 0;
    }
    o.cardsDealt = 13;
    o.packs = std::clamp(o.packs, 1, 3);
  }
  // Only one limit is in force.
  if (o.listLength != noNumber && o.listLength > 0) o.pointLimit = 0;
  // No usable number of games becomes 99999. The point limit survives in that case: 99999 games
  // and 500 points stay as they are, while 10 games and 500 points become 10 and 0.
  if (o.listLength <= 0) o.listLength = noNumber;
}

void rommeBuildDeck() {
  TSpieler& stock = sp[11];
  const bool gin = rommeIsGin();
  const int32_t packs = std::clamp(rommeArea().options.packs, 1, 3);
  int32_t slot = 0;
  stock.count = 0;
  for (int32_t p = 1; p <= packs; p++)
    for (int32_t r = 1; r <= (gin ? 13 : rankJoker); r++)
      for (int32_t s = 1; s <= 4; s++) {
        // The Joker rank takes suits 1 to 3 only, three Jokers per pack. Gin Rummy's ranks end at
        // 13, so its stock has none.
        if (r == rankJoker && s == 4) continue;
        // Slots count from 1 and slot is raised before the write, so the last index written is
        // slotCapacity itself.
        if (slot >= slotCapacity) continue;
        stock.slots[++slot].card = makeCard(r, s);
      }
  stock.count = slot;
  shuffleStack(stock);
  // The new stock holds the full packs again; melds left from the last game would put cards on the
  // table twice.
  k12.clear();
}

// A new list, or next-dealer entry 7, goes by the first-dealer entry: 3 gives seat 2, and 1 or
// less draws a seat other than 1.
int32_t rommeChooseDealer(bool newList) {
  const TRommeOptions& o = rommeArea().options;
  if (newList || o.nextDealer == 7) {
    rommeArea().lastMover = 1;
    if (o.firstDealer <= 1) return randomOtherSeat();
    return std::clamp(o.firstDealer - 1, 1, std::max(playerCount, 1));
  }
  switch (o.nextDealer) {
    // The seat that acted last in the previous game, which rommeNewGame puts back into akspieler
    // before the call.
    case 2: return std::clamp(cg.gs.akspieler, 1, std::max(playerCount, 1));
    case 3: return previousRowSeat(true);
    case 4: return previousRowSeat(false);
    case 5: return rommeNextSeat(cg.gs.dealer);
    case 6: return rommePrevSeat(cg.gs.dealer);
    default: return randomOtherSeat();
  }
}

void rommeNewGame(bool newList) {
  TRommeArea& a = rommeArea();
  TGameState& g = cg.gs;
  if (newList) rommeReadOptions();
  // Kept across prepareNewGame, so that the dealer choice does not depend on what that call leaves
  // in akspieler.
  const int32_t lastToAct = g.akspieler;
  cg.prepareNewGame();
  g.meldTableInUse = 1;
  rommeInitSortKeys();
  rommeBuildDeck();
  g.akspieler = lastToAct;
  g.dealer = rommeChooseDealer(newList);
  // Only after the choice may the dealer replace the last seat to act.
  g.akspieler = g.dealer;
  a.knocked = a.layOffStage = a.knockerDone = a.ginNoGame = 0;
  a.takenDiscard = noCard();
  a.knockLimit = 10;
  a.upCardOffers = 0;
  a.knocker = 0;
  a.turnCounter = a.turnStartCount = a.meldTicks = 0;
  a.stepCalls = 0;
  clearHand(a.knockerLayOffs);
  clearHand(a.userMeld);
  for (int32_t s = 1; s <= 6; s++)
    for (int32_t i = 1; i <= 166; i++) a.holdMarks[s][i] = 0;
  rommeDropDeadwoodCache();
  g.phase = 0;
  g.step = 0;
  g.subStep = 0;
}

void rommeResume(int phase) {
  if (phase != 0) return;
  cg.prepareResume();
  playerCount = cg.seatCount;
  buildTableLayout(0);
  // Follows the building of the layout, so that the rest poses held by the stacks have the last
  // word.
  for (int32_t s = 1; s <= stackCount; s++) spLayout[s].restPose = sp[s].restPose;
  rommeInitSortKeys();
  rommeDropDeadwoodCache();
  rommeRefreshTable();
  rommeUpdateHumanControls();
}

void rommeSetSortMode(bool byValue) {
  TRommeOptions& o = rommeArea().options;
  // The options dialog calls this on every change, so an unchanged mode ends here without sorting
  // the hand again.
  if ((o.sortByValue != 0) == byValue) return;
  o.sortByValue = byValue ? 1 : 0;
  rommeInitSortKeys();
  TSpieler& user = sp[1];
  // The hand list must match the slots before sorting, because the sorted list is written back
  // over them.
  syncHandFromSlots(user);
  sortHandByValue(user.hand, 1, 0, false);
  syncSlotsFromHand(user);
  rommeDropDeadwoodCache();
  rommeShowSortMode(byValue);
}
