// Doppelkopf's options dialog read into the options record, and a record written into it.
#include "core/cg.h"
#include "core/game_dialogs.h"
#include "core/options_reading.h"
#include "core/trick_option_elements.h"
#include "engine/elements.h"
#include "games/skat/doppelkopf_callbacks.h"
#include "games/skat/doppelkopf_state.h"
#include "core/program_state.h"

namespace {
// Carries the Doppelkopf options between the dialog's elements and the options record, one
// function for each direction. Both have to treat an element alike, or a record written and read
// back would change. Without a dialog, reading keeps a filled record and writing does nothing.
constexpr int32_t kSeats = 4;
}  // namespace

void doppelkopfReadOptions() {
  // Set before the early return, so runs without a dialog also get four seats.
  playerCount = kSeats;
  cg.seatCount = kSeats;
  TDoppelkopfOptions& o = doppelkopfArea->options;
  const int32_t d = dlgGameOptions[gidDoppelkopf];
  if (d == 0 || elRoundsList[gidDoppelkopf] == 0) {
    // No dialog offers a list of no games: a record never filled takes the defaults.
    if (o.gameLimit <= 0) o = doppelkopfDefaultOptions;
    return;
  }
  const TDoppelkopfOptions& p = doppelkopfDefaultOptions;
  o.gameLimit = readOptionNumber(d, elRoundsList[gidDoppelkopf], p.gameLimit);
  // In the record 0 means no point limit, while the list uses optionNoNumber for it. The preset's
  // 0 is translated on the way in and the result back on the next line.
  o.pointLimit = readOptionNumber(d, elPointsList[gidDoppelkopf], p.pointLimit == 0 ? optionNoNumber : p.pointLimit);
  if (o.pointLimit == optionNoNumber) o.pointLimit = 0;
  // Stored as the list entry, not as a seat: firstDealer reads 2 to 5 as seats 1 to 4 and draws
  // for the rest.
  o.dealerChoice = readDealerEntry(d, elDoppelkopfDealerList, kSeats);
  o.fuchsFangen = readOptionCheck(d, elDoppelkopfFuchsCheck);
  o.doppelkopf = readOptionCheck(d, elDoppelkopfDoppelkopfCheck);
  o.karlchen = readOptionCheck(d, elDoppelkopfKarlchenCheck);
  o.soloLead = readOptionEntry(d, elDoppelkopfSoloLeadList, p.soloLead);
  o.bubenDamenSolo = readOptionCheck(d, elDoppelkopfBubenDamenCheck);
  o.secondDulle = readOptionCheck(d, elDoppelkopfSecondDulleCheck);
  // Announcement levels count from 1, in the record as in the checkbox list.
  for (int k = 1; k <= 5; k++) o.announcements[k] = readOptionCheck(d, elDoppelkopfAnnouncementChecks[k]);
}

void doppelkopfWriteOptionElements(const TDoppelkopfOptions& o) {
  const int32_t d = dlgGameOptions[gidDoppelkopf];
  if (d == 0) return;
  writeOptionNumber(d, elRoundsList[gidDoppelkopf], o.gameLimit);
  // The reverse of the translation in doppelkopfReadOptions: 0 selects the entry without a number.
  writeOptionNumber(d, elPointsList[gidDoppelkopf], o.pointLimit == 0 ? optionNoNumber : o.pointLimit);
  setTopIndex(d, elDoppelkopfDealerList, o.dealerChoice);
  setElementChecked(d, elDoppelkopfFuchsCheck, o.fuchsFangen);
  setElementChecked(d, elDoppelkopfDoppelkopfCheck, o.doppelkopf);
  setElementChecked(d, elDoppelkopfKarlchenCheck, o.karlchen);
  setTopIndex(d, elDoppelkopfSoloLeadList, o.soloLead);
  setElementChecked(d, elDoppelkopfBubenDamenCheck, o.bubenDamenSolo);
  setElementChecked(d, elDoppelkopfSecondDulleCheck, o.secondDulle);
  for (int k = 1; k <= 5; k++) setElementChecked(d, elDoppelkopfAnnouncementChecks[k], o.announcements[k]);
}
