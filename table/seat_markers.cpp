// Seat markers of the table overlay panel and the seats' name labels.
#include "table/seat_markers.h"

#include <algorithm>
#include <string>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/texts.h"
#include "net/net_transport.h"
#include "table/player_panels.h"
#include "core/program_state.h"
#include "table/seat_plates.h"
#include "table/table_core_hooks.h"
#include "table/table_game_hooks.h"
#include "table/table_look.h"

// Ties the seats' name labels to the fade of their overlay markers. updateSeatMarkers switches the
// marker elements, seatLabelScale reads their opacity back, and seatLabelAlpha merges it with
// dialog progress for drawSeatLabel.
int32_t showSeatNames = 0;

// Seats beyond 6 skip the array lookup; the 1.0 gives seat 7, for example, a full label whenever
// seatLabelAlpha's first check passes.
float seatLabelScale(int32_t seat) {
  if (seat < 1 || seat > 6) return 1.0f;
  return elementOpacity(dlgIPanel, elSeatMarkers[seat]);
}

void updateSeatMarkers() {
  if (dlgIPanel == 0) return;  // the overlay panel is not built yet
  int32_t pointed = gameSeatUnderPointer();
  int32_t seats = playerCount < 6 ? playerCount : 6;
  for (int32_t i = 1; i <= seats; i++) {
    bool show = i == pointed || (cg.gs.tutorialMode && i == cg.gs.tutorialCardMarks[1]) || gameSeatMarked(i);
    if (elSeatMarkers[i]) setElementVisible(dlgIPanel, elSeatMarkers[i], show ? 1 : 0);
  }
}

namespace {

// An invalid dialog number yields 0, which drops out of the maximum in seatLabelAlpha.
float dialogProgress(int32_t d) { return vtl.diags.valid(d) ? dialogOf(d).showAnim.progress : 0.0f; }

}  // namespace

// The strongest source wins: marker 0.3 and result box 0.6 give 0.6, but a box with another text
// is ignored, leaving 0.3.
float seatLabelAlpha(int32_t seat) {
  if (tableFacts().seatLabelsHidden || seat < 2 || seat > cg.seatCount) return 0;
  const float marker = seatLabelScale(seat);
  const float list = dialogProgress(dlgGameList);
  const float box = dialogProgress(vtl.boxDialog);
  const bool resultBox = box > 0 && getElementText(vtl.boxDialog, 1) == lookupText("f_dialog_spielergebnis");
  if (showSeatNames == 1 || resultBox) return std::max({float(showSeatNames), marker, box, list});
  return std::max(marker, list);
}

// Leaves the model-view matrix changed. drawTextPlate strips the leading "!" after using it to
// centre the text.
void drawSeatLabel(int32_t seat) {
  const float alpha = seatLabelAlpha(seat);
  if (alpha <= 0) return;
  std::string label = "!";
  if (isNetGame() && netTransport.isSeatLost(seat, false, true)) label += "\x01 ";
  label += tableCoreHooks.seatNameFit(seat);
  placeAtSeatLabel(seat);
  loadLookName(kLookSeatLabel + seat);
  drawTextPlate(label, 0, true, alpha);
}
