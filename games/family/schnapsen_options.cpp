// Schnapsen's and Sechsundsechzig's options dialogs read into the area, and the preset's
// values written into them.
#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_dialogs.h"
#include "core/options_reading.h"
#include "core/trick_option_elements.h"
#include "engine/elements.h"
#include "games/family/schnapsen_game.h"
#include "games/family/schnapsen_rules.h"
#include "core/program_state.h"

namespace {
constexpr int32_t kNoBummerlLimit = 200;  // "Keine Grenze"
}  // namespace

const TSchnapsenOptionValues schnapsenPresetOptions{3, 7, 1, 1};

// A missing variantFlag callback counts as plain Schnapsen. The game id g then picks the dialog
// and its two lists, while the check boxes use the same element ids in both dialogs.
void schnapsenReadOptions() {
  cg.seatCount = 2;
  playerCount = 2;
  TSchnapsenState& a = schnapsenArea();
  const TGameId g = gameAreas.variantFlag && gameAreas.variantFlag(gidSechsundsechzig) ? gidSechsundsechzig : gidSchnapsen;
  const int32_t d = dlgGameOptions[g];
  const int32_t limit = elRoundsList[g], points = elPointsList[g];
  if (d != 0 && limit != 0 && points != 0) {
    const TSchnapsenOptionValues& p = schnapsenPresetOptions;
    // The dialog side marks the unlimited entry with optionNoNumber and the record with 200, so a
    // preset of 200 is converted before the call and the result converted back after it.
    a.bummerlLimit = readOptionNumber(d, limit, p.bummerlLimit == kNoBummerlLimit ? optionNoNumber : p.bummerlLimit);
    if (a.bummerlLimit == optionNoNumber) a.bummerlLimit = kNoBummerlLimit;
    a.pointsPerBummerl = readOptionNumber(d, points, p.pointsPerBummerl);
    a.closingAllowed = readOptionCheck(d, elSchnapsenClosingCheck);
    a.exchangeAllowed = readOptionCheck(d, elSchnapsenExchangeCheck);
  }
  // Within the values the lists offer.
  if (a.pointsPerBummerl != 11) a.pointsPerBummerl = 7;
  // Applies even when no dialog was read. With a limit of 0 schnapsenIsListOver would end the list
  // after the first game, before a Bummerl is won.
  if (a.bummerlLimit < 1) a.bummerlLimit = 1;
}

void schnapsenWriteOptionElements(TGameId g, const TSchnapsenOptionValues& v) {
  const int32_t d = dlgGameOptions[g];
  if (d == 0) return;
  // Reverses the reading: 200 becomes optionNoNumber, a limit such as 3 passes unchanged.
  writeOptionNumber(d, elRoundsList[g], v.bummerlLimit == kNoBummerlLimit ? optionNoNumber : v.bummerlLimit);
  writeOptionNumber(d, elPointsList[g], v.pointsPerBummerl);
  setElementChecked(d, elSchnapsenClosingCheck, v.closingAllowed);
  setElementChecked(d, elSchnapsenExchangeCheck, v.exchangeAllowed);
}
