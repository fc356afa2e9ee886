// Mau-Mau's options dialog: read into the area when a list starts, and kept consistent while
// the user edits it (the dealer within the players, no card with two special roles).
//
// [SECTION] reading
// [SECTION] refresh
#include <algorithm>

#include "core/card_names.h"
#include "core/cg.h"
#include "core/game_dialogs.h"
#include "core/options_reading.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/env_param.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "games/family/family_option_elements.h"
#include "games/family/maumau_results.h"
#include "games/family/maumau_state.h"
#include "core/program_state.h"

namespace {

constexpr int32_t cardListEntries = 13;  // twelve ranks and "*Keine"
constexpr int32_t noneEntry = 13;

// The special-card list of each role in the order of elMaumauCardLists.
constexpr int32_t cardListRoles[5] = {maumauDrawTwo, maumauSkip, maumauReverse, maumauPlayAgain, maumauWish};

// A special-card list's entry as stored (the lay-again card's 14 lies beyond the items).
int32_t storedEntry(int32_t d, int32_t k) { return elementOf(d, elMaumauCardLists[k]).TopIndex; }

// A special-card list's entry: the items are the display settings' (possibly not filled yet),
// so the range is the fixed thirteen; outside it the preset's entry.
int32_t cardEntry(int32_t d, int32_t k) {
  const int32_t entry = storedEntry(d, k);
  return entry >= 1 && entry <= cardListEntries ? entry : maumauPreset.cards[k - 1];
}

}  // namespace

// [SECTION] reading

void maumauReadOptions() {
  TMaumauState& a = maumauArea();
  const int32_t d = dlgGameOptions[gidMauMau];
  const int32_t rounds = elRoundsList[gidMauMau], points = elPointsList[gidMauMau];
  if (d != 0 && rounds != 0 && points != 0 && elMaumauDealerList != 0) {
    const TMaumauPreset& p = maumauPreset;
    playerCount = readOptionEntry(d, elPlayerCountList[gidMauMau], p.players) + 1;
    cg.seatCount = playerCount;
    a.dealerOption = readDealerEntry(d, elMaumauDealerList, playerCount);
    a.deckCopies = readOptionEntry(d, elMaumauDeckList, p.decks);
    a.startCards = readOptionEntry(d, elMaumauDealList, p.deal) + 2;
    a.positiveScoring = readOptionEntry(d, elMaumauScoringList, p.scoring) == 1 ? 1 : 0;
    for (int k = 1; k <= 5; k++) {
      const int32_t entry = cardEntry(d, k);
      a.roleRank[cardListRoles[k - 1]] = entry < noneEntry ? maumauRankFromOption(entry) : -1;
    }
    a.wishOnWish = readOptionCheck(d, elMaumauJackOnJackCheck);
    a.stackDrawTwo = readOptionEntry(d, elMaumauStackDrawList, p.stackDraw) == 2 ? 1 : 0;
    a.stackSkip = readOptionEntry(d, elMaumauStackSkipList, p.stackSkip) == 2 ? 1 : 0;
    a.sortByRank = readOptionEntry(d, elMaumauSortList, p.sort) == 2 ? 1 : 0;
    a.reshuffle = readOptionCheck(d, elMaumauReshuffleCheck);
    a.announceRule = readOptionCheck(d, elMaumauAnnounceCheck);
    a.roundLimit = maumauOptionNumber(readOptionItem(d, rounds, p.rounds));
    const int32_t limit = maumauOptionNumber(readOptionItem(d, points, p.points));
    a.pointsLimit = limit == optionNoNumber ? 0 : limit;
    cg.readLimitChoice(a.roundLimit, a.pointsLimit, gidMauMau, rounds);
  }
  // The eight is the wish card whatever the list says.
  a.roleRank[maumauWish] = rank8;
  a.deckCopies = std::clamp(a.deckCopies, 1, 2);
  a.startCards = std::clamp(a.startCards, 3, 7);
  a.dealerOption = std::clamp(a.dealerOption, 1, 7);
}

// [SECTION] refresh

namespace {

// Steps the dealer entry until it names "Zufall" or a seat in play.
void fitDealer(int32_t d, bool down) {
  const int32_t seatCount = readOptionEntry(d, elPlayerCountList[gidMauMau], maumauPreset.players) + 1;
  int32_t entry = getTopIndex(d, elMaumauDealerList);
  for (int guard = 0; entry != 1 && entry > seatCount + 1 && guard < 16; guard++) {
    entry += down ? -1 : 1;
    if (entry < 1 || entry > 6) entry = 1;
  }
  setTopIndex(d, elMaumauDealerList, std::max(entry, 1));
}

bool sharedWithAnother(int32_t d, int32_t k, int32_t entry) {
  for (int j = 1; j <= 5; j++)
    if (j != k && storedEntry(d, j) == entry) return true;
  return false;
}

// Steps the changed list on while another list shows its card; "*Keine" may be shared.
void keepCardsApart(int32_t d, int32_t k, bool down) {
  int32_t entry = storedEntry(d, k);
  if (entry < 1 || entry >= noneEntry) return;
  for (int guard = 0; entry < noneEntry && sharedWithAnother(d, k, entry) && guard < 64; guard++) {
    entry += down ? -1 : 1;
    if (entry < 1) {
      down = false;
      entry = 1;
    } else if (entry > cardListEntries) {
      entry = 1;
    }
  }
  setTopIndex(d, elMaumauCardLists[k], entry);
}

// A stacking rule means nothing while its card is "*Keine".
void enableStacking(int32_t d, int32_t list, int32_t k) {
  const uint8_t on = storedEntry(d, k) != noneEntry ? 1 : 0;
  for (int32_t e : {list - 1, list}) setElementEnabled(d, e, on);
  setChildrenEnabled(d, list, on);
}

}  // namespace

// The wish card is the eight whatever the wish list shows, so the rule's caption names the
// eight in the card style's words ("8 darf auf 8"), not the list's entry, and the rule stays
// open to choose.
std::string maumauWishOnWishCaption() {
  const int32_t style = std::clamp(envParam.cardStyle, 1, 5);
  const std::string& name = rankNameTable[style][rank8];
  return name + lookupText("f_maumauoption1") + name;
}

void maumauOptionsChanged(int32_t element, int32_t decrement) {
  const int32_t d = dlgGameOptions[gidMauMau];
  if (d == 0 || elMaumauDealerList == 0) return;
  maumauSetSortMode(getTopIndex(d, elMaumauSortList) == 2);
  const bool down = decrement != 0;
  if (element != 0 && (element == elMaumauDealerList || element == elPlayerCountList[gidMauMau]))
    fitDealer(d, down);
  for (int k = 1; k <= 5; k++)
    if (element != 0 && element == elMaumauCardLists[k]) keepCardsApart(d, k, down);
  setElementText(d, elMaumauJackOnJackCheck, maumauWishOnWishCaption(), 0);
  setElementEnabled(d, elMaumauJackOnJackCheck, screenMode == 0 ? 1 : 0);
  enableStacking(d, elMaumauStackSkipList, 2);
  enableStacking(d, elMaumauStackDrawList, 1);
}
