// The numbers of the elements of Skat's options dialog and its sub-dialogs.
#include "games/skat/skat_option_elements.h"

#include <initializer_list>

int32_t elSkatInternationalCheck = 0;
int32_t elSkatOwnRulesCheck = 0;
// Positions count from 1 and carry meaning: readDialogs maps 1..3 to 3, 36 and 72 games, and 4 is
// the typed length.
LArray<int32_t, 1, 4> elSkatLengthChoices{};
int32_t elSkatLengthGroup = 0;
LArray<int32_t, 1, 4> elSkatDealerChoices{};
int32_t elSkatOwnLengthEdit = 0;
int32_t elSkatOwnLengthLabel = 0;
int32_t elSkatRumCheck = 0;
int32_t elSkatSpitzeCheck = 0;
int32_t elSkatGrand20Check = 0;
int32_t elSkatKontraCheck = 0;
int32_t elSkatBockRamschCheck = 0;
int32_t elSkatMoneyCheck = 0;
int32_t elSkatKontraOptions = 0;
int32_t elSkatBockRamschOptions = 0;
int32_t elSkatMoneyOptions = 0;
LArray<int32_t, 1, 4> elSkatScoringChoices{};
// Also serves as a sign that the options dialog exists: while it is 0, dialogsBuilt is false and
// the options code leaves the dialogs alone.
int32_t elSkatIskoCheck = 0;
LArray<int32_t, 1, 3> elKontraLevels{};
LArray<int32_t, 1, 2> elKontraTimeChoices{};
// Positions 5 to 8 are the triggers bockSixtyAll to bockListEnd. In the record ramschIfNoBid sits
// between the fourth and the fifth, so field order cannot be used as the index.
LArray<int32_t, 1, 8> elBockTriggers{};
int32_t elBockRounds = 0;
int32_t elRamschRounds = 0;
int32_t elSchiebenAllowed = 0;
int32_t elJungfrauAllowed = 0;
int32_t elGrandHandAllowed = 0;
int32_t elDurchmarschAllowed = 0;
int32_t elSkatToMostPoints = 0;
int32_t elSkatToLastTrick = 0;
int32_t elRamschIfNoBid = 0;
LArray<int32_t, 1, 4> elMoneyRates{};

// Puts each number back to its unbuilt state of 0. A number added above must also be added here,
// or it would keep pointing at an element of an earlier build.
void clearSkatOptionNumbers() {
  for (int32_t* n : {&elSkatInternationalCheck, &elSkatOwnRulesCheck, &elSkatLengthGroup, &elSkatOwnLengthEdit,
                     &elSkatOwnLengthLabel, &elSkatRumCheck, &elSkatSpitzeCheck, &elSkatGrand20Check,
                     &elSkatKontraCheck, &elSkatBockRamschCheck, &elSkatMoneyCheck, &elSkatKontraOptions,
                     &elSkatBockRamschOptions, &elSkatMoneyOptions, &elSkatIskoCheck, &elBockRounds,
                     &elRamschRounds, &elSchiebenAllowed, &elJungfrauAllowed, &elGrandHandAllowed,
                     &elDurchmarschAllowed, &elSkatToMostPoints, &elSkatToLastTrick, &elRamschIfNoBid})
    *n = 0;
  // The arrays differ in length and therefore in type, so they cannot join the pointer list above;
  // the generic lambda takes each size.
  auto zero = [](auto& array) {
    for (int32_t& e : array) e = 0;
  };
  zero(elSkatLengthChoices);
  zero(elSkatDealerChoices);
  zero(elSkatScoringChoices);
  zero(elKontraLevels);
  zero(elKontraTimeChoices);
  zero(elBockTriggers);
  zero(elMoneyRates);
}
