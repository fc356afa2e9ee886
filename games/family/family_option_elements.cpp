// The numbers of the family games' own options elements and the presets of their dialogs.
//
// [SECTION] numbers
// [SECTION] presets
#include "games/family/family_option_elements.h"

#include <initializer_list>

// [SECTION] numbers

int32_t elMaumauDealerList = 0, elMaumauDeckList = 0, elMaumauDealList = 0, elMaumauScoringList = 0;
LArray<int32_t, 1, 5> elMaumauCardLists{};
int32_t elMaumauStackDrawList = 0, elMaumauStackSkipList = 0, elMaumauJackOnJackCheck = 0, elMaumauSortList = 0;
int32_t elMaumauReshuffleCheck = 0, elMaumauAnnounceCheck = 0, elMaumauSortBox = 0;
int32_t elSchwimmenDealerList = 0, elSchwimmenScoringList = 0, elSchwimmenTripleCheck = 0, elSchwimmenSwapAllCheck = 0;
int32_t elWarJokerCheck = 0;
LArray<int32_t, 1, 4> elWarWinChoices{};
int32_t elGoFishDealList = 0, elGoFishPairsCheck = 0, elGoFishSpreadCheck = 0, elGoFishEmptyHandList = 0;
int32_t elOldMaidColourCheck = 0, elOldMaidCardList = 0, elOldMaidDrawList = 0;

void clearFamilyOptionNumbers() {
  for (int32_t* n : {&elMaumauDealerList, &elMaumauDeckList, &elMaumauDealList, &elMaumauScoringList,
                     &elMaumauStackDrawList, &elMaumauStackSkipList, &elMaumauJackOnJackCheck, &elMaumauSortList,
                     &elMaumauReshuffleCheck, &elMaumauAnnounceCheck, &elMaumauSortBox, &elSchwimmenDealerList, &elSchwimmenScoringList, &elSchwimmenTripleCheck,
                     &elSchwimmenSwapAllCheck, &elWarJokerCheck, &elGoFishDealList, &elGoFishPairsCheck,
                     &elGoFishSpreadCheck, &elGoFishEmptyHandList, &elOldMaidColourCheck, &elOldMaidCardList,
                     &elOldMaidDrawList})
    *n = 0;
  for (int32_t& e : elWarWinChoices) e = 0;
  for (int32_t& e : elMaumauCardLists) e = 0;
}

// [SECTION] presets

namespace {
// Four players where a count is chosen; lists of ten games (Schwimmen) or one game, ended by
// the games' count; the rules as most tables play them.
constexpr TFamilyPreset kSchwimmenPreset{3, 6, 3, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
constexpr TFamilyPreset kWarPreset{0, 1, 10, 1, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0};
constexpr TFamilyPreset kGoFishPreset{3, 1, 10, 1, 0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr TFamilyPreset kOldMaidPreset{3, 1, 10, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr TFamilyPreset kNoPreset{};
}  // namespace

// Four players, ten games, five cards each; seven draws two, ace misses a turn, nine reverses;
// the fixed eight and no lay-again card.
const TMaumauPreset maumauPreset{3, 6, 7, 1, 1, 1, 3, 1, {7, 1, 8, 14, 13}, 2, 1, 1, 1, 1, 1};

const TFamilyPreset& familyPreset(TGameId g) {
  switch (g) {
    case gidSchwimmen: return kSchwimmenPreset;
    case gidWar: return kWarPreset;
    case gidGoFish: return kGoFishPreset;
    case gidOldMaid: return kOldMaidPreset;
    default: return kNoPreset;
  }
}
