// Schafkopf's options dialog read into the options record, and a record written into it.
#include "core/cg.h"
#include "core/game_dialogs.h"
#include "core/options_reading.h"
#include "core/trick_option_elements.h"
#include "engine/elements.h"
#include "games/skat/schafkopf_state.h"
#include "games/skat/schafkopf_table.h"
#include "core/program_state.h"

namespace {
// Cents per point of the tariff entries 1..7, and the solo values of entries 1..3.
constexpr int32_t kTariffCents[8] = {0, 0, 1, 2, 5, 10, 20, 50};
// Index 0 is a filler, so the dialog's entries count from 1: entry 2 gives a solo value of 4.
constexpr int32_t kSoloValues[4] = {0, 2, 4, 5};

// The reverse of kSoloValues, used to preselect an entry: 5 gives entry 3. A value that is not in
// the table, such as 3, falls back to entry 1.
int32_t soloValueEntry(int32_t value) {
  for (int32_t e = 1; e <= 3; e++)
    if (kSoloValues[e] == value) return e;
  return 1;
}
}  // namespace

void schafkopfReadOptions() {
  playerCount = schafkopfSeats;
  cg.seatCount = schafkopfSeats;
  TSchafkopfOptions& o = schafkopfArea->options;
  const int32_t d = dlgGameOptions[gidSchafkopf];
  // Without the dialog or its rounds list nothing can be read, so a record that already has a game
  // limit stays as it is.
  if (d == 0 || elRoundsList[gidSchafkopf] == 0) {
    // A record nobody filled would end the list after its first game.
    if (o.gameLimit == 0) o = schafkopfDefaultOptions;
    return;
  }
  const TSchafkopfOptions& p = schafkopfDefaultOptions;
  o.gameLimit = readOptionNumber(d, elRoundsList[gidSchafkopf], p.gameLimit);
  // The record keeps 0 for no point limit while the dialog uses optionNoNumber. The default is
  // translated before it is handed over and the result translated back on the next line.
  o.pointLimit = readOptionNumber(d, elPointsList[gidSchafkopf], p.pointLimit == 0 ? optionNoNumber : p.pointLimit);
  if (o.pointLimit == optionNoNumber) o.pointLimit = 0;
  o.dealerChoice = readDealerEntry(d, elSchafkopfDealerList, schafkopfSeats);
  // A default outside 1..7 is replaced by entry 1, because the entry read here indexes
  // kTariffCents next.
  o.tariffItem = readOptionEntry(d, elSchafkopfTariffList, p.tariffItem >= 1 && p.tariffItem <= 7 ? p.tariffItem : 1);
  o.moneyTariff = kTariffCents[o.tariffItem];
  // The order must match elSchafkopfVariantChecks 1..5 and the array in
  // schafkopfWriteOptionElements, or a check box would set another variant.
  uint8_t* const variants[5] = {&o.tout, &o.farbgeier, &o.farbwenz, &o.bettel, &o.sie};
  for (int k = 1; k <= 5; k++) *variants[k - 1] = readOptionCheck(d, elSchafkopfVariantChecks[k]);
  o.kontra = readOptionCheck(d, elSchafkopfKontraCheck);
  o.re = readOptionCheck(d, elSchafkopfReCheck);
  o.ramsch = readOptionCheck(d, elSchafkopfRamschCheck);
  o.ownAce = readOptionCheck(d, elSchafkopfOwnAceCheck);
  o.laufende = readOptionCheck(d, elSchafkopfLaufendeCheck);
  o.soloValue = kSoloValues[readOptionEntry(d, elSchafkopfSoloValueList, soloValueEntry(p.soloValue))];
}

// The counterpart of schafkopfReadOptions. moneyTariff is not written, as reading derives it from
// the tariff entry.
void schafkopfWriteOptionElements(const TSchafkopfOptions& o) {
  const int32_t d = dlgGameOptions[gidSchafkopf];
  if (d == 0) return;
  writeOptionNumber(d, elRoundsList[gidSchafkopf], o.gameLimit);
  writeOptionNumber(d, elPointsList[gidSchafkopf], o.pointLimit == 0 ? optionNoNumber : o.pointLimit);
  setTopIndex(d, elSchafkopfDealerList, o.dealerChoice);
  setTopIndex(d, elSchafkopfTariffList, o.tariffItem >= 1 ? o.tariffItem : 1);
  const uint8_t variants[5] = {o.tout, o.farbgeier, o.farbwenz, o.bettel, o.sie};
  for (int k = 1; k <= 5; k++) setElementChecked(d, elSchafkopfVariantChecks[k], variants[k - 1]);
  setElementChecked(d, elSchafkopfKontraCheck, o.kontra);
  setElementChecked(d, elSchafkopfReCheck, o.re);
  setElementChecked(d, elSchafkopfRamschCheck, o.ramsch);
  setElementChecked(d, elSchafkopfOwnAceCheck, o.ownAce);
  setElementChecked(d, elSchafkopfLaufendeCheck, o.laufende);
  setTopIndex(d, elSchafkopfSoloValueList, soloValueEntry(o.soloValue));
}
