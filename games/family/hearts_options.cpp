// Hearts' options dialog read into the area, and the preset's values written into it.
#include "core/cg.h"
#include "core/game_dialogs.h"
#include "core/options_reading.h"
#include "core/trick_option_elements.h"
#include "engine/elements.h"
#include "games/family/hearts_rules.h"
#include "games/family/hearts_state.h"
#include "core/program_state.h"

const THeartsOptionValues heartsPresetOptions{optionNoNumber, 100, 0, 1};

void heartsReadOptions() {
  // The seat counts are set before the early return, so they hold even without a dialog; the
  // limits in the area then keep their values.
  playerCount = heartsSeats;
  cg.seatCount = heartsSeats;
  const int32_t d = dlgGameOptions[gidHearts];
  const int32_t rounds = elRoundsList[gidHearts], points = elPointsList[gidHearts];
  if (d == 0 || rounds == 0 || points == 0) return;
  const THeartsOptionValues& p = heartsPresetOptions;
  THeartsState& a = heartsArea();
  a.roundLimit = readOptionNumber(d, rounds, p.roundLimit);
  a.pointsLimit = readOptionNumber(d, points, p.pointsLimit == 0 ? optionNoNumber : p.pointsLimit);
  // No points limit is optionNoNumber in the dialog but 0 in the area, so it is translated here
  // and back in heartsWriteOptionElements. The round limit keeps optionNoNumber.
  if (a.pointsLimit == optionNoNumber) a.pointsLimit = 0;
  a.sonneRule = readOptionCheck(d, elHeartsSonneCheck);
  cg.readLimitChoice(a.roundLimit, a.pointsLimit, gidHearts, rounds);
}

void heartsWriteOptionElements(const THeartsOptionValues& v) {
  const int32_t d = dlgGameOptions[gidHearts];
  if (d == 0) return;
  writeOptionNumber(d, elRoundsList[gidHearts], v.roundLimit);
  writeOptionNumber(d, elPointsList[gidHearts], v.pointsLimit == 0 ? optionNoNumber : v.pointsLimit);
  setElementChecked(d, elRoundsCheck[gidHearts], v.roundsTicked);
  // The two ticks exclude each other: roundsTicked 0 ticks the points limit, any other value the
  // rounds.
  setElementChecked(d, elPointsCheck[gidHearts], v.roundsTicked ? 0 : 1);
  setElementChecked(d, elHeartsSonneCheck, v.sonneRule);
}
