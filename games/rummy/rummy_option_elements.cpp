// The numbers of the rummy games' own options elements and the presets of their dialogs.
//
// [SECTION] numbers
// [SECTION] presets
#include "games/rummy/rummy_option_elements.h"

#include <initializer_list>

// [SECTION] numbers

int32_t elRommeDealerList = 0, elRommeNextDealerList = 0, elRommeDeckList = 0, elRommeScoringList = 0;
int32_t elRommeJokerList = 0, elRommeFirstMeldList = 0, elRommeCornerCheck = 0, elRommeDuplicateCheck = 0;
int32_t elRommeLayOffCheck = 0, elRommeSortList = 0;
int32_t elCanastaTeams = 0;
int32_t elCanastaDealerList = 0, elCanastaNextDealerList = 0, elCanastaDeckList = 0, elCanastaDealList = 0;
int32_t elCanastaDrawList = 0, elCanastaWildCheck = 0, elCanastaFrozenCheck = 0, elCanastaNegativeCheck = 0;
int32_t elCanastaRedThreeCheck = 0, elCanastaScoringBox = 0;
LArray<int32_t, 1, 8> elCanastaValueEdits{};
const LArray<int32_t, 1, 8> canastaValueInitial{{50, 100, 200, 100, 800, 300, 500, 1000}};
int32_t elGinSortList = 0, elGinOklahomaCheck = 0, elGinLayOffKnockCheck = 0, elGinLayOffGinCheck = 0;

void clearRummyOptionNumbers() {
  for (int32_t* n : {&elRommeDealerList, &elRommeNextDealerList, &elRommeDeckList, &elRommeScoringList,
                     &elRommeJokerList, &elRommeFirstMeldList, &elRommeCornerCheck, &elRommeDuplicateCheck,
                     &elRommeLayOffCheck, &elRommeSortList, &elCanastaDealerList, &elCanastaNextDealerList,
                     &elCanastaDeckList, &elCanastaDealList, &elCanastaDrawList, &elCanastaWildCheck,
                     &elCanastaFrozenCheck, &elCanastaNegativeCheck, &elCanastaRedThreeCheck, &elCanastaScoringBox,
                     &elGinSortList, &elGinOklahomaCheck, &elGinLayOffKnockCheck, &elGinLayOffGinCheck})
    *n = 0;
  for (int32_t& e : elCanastaValueEdits) e = 0;
}

// [SECTION] presets

namespace {
// Rommé: four players with two packs, ten games, jokers 20, a first meld of 40 as most tables
// play it, laying off on others' melds. Canasta: four players in teams up to 5000 points, the
// classic deal and one card drawn. Gin Rummy: to 100 points, laying off on a knock only.
constexpr TRummyPreset kRommePreset{3, 6, 5, 1, 1, 5, 2, 1, 2, 6, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr TRummyPreset kCanastaPreset{3, 6, 7, 0, 1, 5, 2, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr TRummyPreset kGinPreset{0, 6, 5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
constexpr TRummyPreset kNoPreset{};
}  // namespace

const TRummyPreset& rummyPreset(TGameId g) {
  switch (g) {
    case gidRomme: return kRommePreset;
    case gidCanasta: return kCanastaPreset;
    case gidGinRummy: return kGinPreset;
    default: return kNoPreset;
  }
}
