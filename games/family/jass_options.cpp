// Jass's options dialog read into the area, and the preset's values written into it.
#include "core/cg.h"
#include "core/game_dialogs.h"
#include "core/options_reading.h"
#include "core/trick_option_elements.h"
#include "engine/elements.h"
#include "games/family/jass_results.h"
#include "games/family/jass_rules.h"
#include "games/family/jass_state.h"
#include "core/program_state.h"

// Carries the rule settings between the dialog's elements and the game: jassReadOptions fills the
// area at the start of a list, jassWriteOptionElements sets the elements from given values. The
// area writes "no points limit" as 0 and the dialog as optionNoNumber, so both directions
// translate it.
const TJassOptionValues jassPresetOptions{optionNoNumber, 1000, 1, 1, 1, 1, 1, 1};

void jassReadOptions() {
  playerCount = jassSeats;
  cg.seatCount = jassSeats;
  TJassState& a = jassArea();
  // 0 names no seat, so jassNewGame draws the first dealer.
  a.firstDealer = 0;
  const int32_t d = dlgGameOptions[gidJass];
  const int32_t rounds = elRoundsList[gidJass], points = elPointsList[gidJass];
  // If the dialog or one of the two lists is missing, the area keeps its earlier rules.
  if (d != 0 && rounds != 0 && points != 0) {
    const TJassOptionValues& p = jassPresetOptions;
    a.roundLimit = readOptionNumber(d, rounds, p.roundLimit);
    a.pointsLimit = readOptionNumber(d, points, p.pointsLimit == 0 ? optionNoNumber : p.pointsLimit);
    if (a.pointsLimit == optionNoNumber) a.pointsLimit = 0;
    a.weisOn = readOptionCheck(d, elJassWeisCheck);
    a.stoeckOn = readOptionCheck(d, elJassStoeckCheck);
    a.countingOrder = readOptionEntry(d, elJassOrderList, p.countingOrder);
    a.obenabeAllowed = readOptionCheck(d, elJassObenabeCheck);
    a.undenufeAllowed = readOptionCheck(d, elJassUndenufeCheck);
    a.slalomAllowed = readOptionCheck(d, elJassSlalomCheck);
  }
  // Also covers an area never filled from the dialog: 0 or 4 becomes 1.
  if (a.countingOrder < 1 || a.countingOrder > 3) a.countingOrder = 1;
}

void jassWriteOptionElements(const TJassOptionValues& v) {
  const int32_t d = dlgGameOptions[gidJass];
  if (d == 0) return;
  writeOptionNumber(d, elRoundsList[gidJass], v.roundLimit);
  // The reverse of the reading: 1000 is written as it is, 0 as optionNoNumber.
  writeOptionNumber(d, elPointsList[gidJass], v.pointsLimit == 0 ? optionNoNumber : v.pointsLimit);
  setElementChecked(d, elJassWeisCheck, v.weisOn);
  setElementChecked(d, elJassStoeckCheck, v.stoeckOn);
  setTopIndex(d, elJassOrderList, v.countingOrder);
  setElementChecked(d, elJassObenabeCheck, v.obenabe);
  setElementChecked(d, elJassUndenufeCheck, v.undenufe);
  setElementChecked(d, elJassSlalomCheck, v.slalom);
}
