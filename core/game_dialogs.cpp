// Owner of the element numbers in core/game_dialogs.h; the shell's dialog build sets them and
// clearGameDialogNumbers resets them.
#include "core/game_dialogs.h"

int32_t elDecisionContinue = 0;
// Both bounds are inclusive and start at 1, so the option number is the index: option 2 is
// elDecisionRow2[2], element 3.
LArray<int32_t, 1, 2> elDecisionRow2{};
LArray<int32_t, 1, 3> elDecisionRow3{};
LArray<int32_t, 1, 4> elDecisionRow4{};
// Element 11 precedes option 1 at element 12, so element order is not option order here.
int32_t elDecisionOption8 = 0;
LArray<int32_t, 1, 7> elDecisionRow7{};
LArray<int32_t, 1, 5> elDecisionRow5{};
LArray<int32_t, 1, 6> elDecisionRow6{};
LArray<int32_t, 1, 4> elBetButtons{};
int32_t elDecisionText = 0;
int32_t elSeatOrderList = 0;
// Indexed by game id from 0 through gidNone inclusive, so gidNone itself still has a slot.
TGameElements dlgGameOptions{};
TGameElements elPlayerNameEdit{};
TGameElements elDifficultyList{};
TGameElements elPlayerCountList{};
TGameElements elGenderList{};
TGameElements elTabGroup{};
TGameElements elBackButton{};
TGameElements elTabGeneralButton{};
TGameElements elTabRulesButton{};
TGameElements elTabScoringButton{};
TGameElements elDefaultRulesButton{};
TGameElements elDefaultRules2Button{};
TGameElements elRoundsCheck{};
TGameElements elRoundsList{};
TGameElements elPointsCheck{};
TGameElements elPointsList{};
