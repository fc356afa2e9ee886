// The sound services the core calls.
#include "sound/sound_services.h"

#include "engine/dialog_numbers.h"
#include "engine/elements.h"
#include "sound/sound_events.h"
#include "core/program_state.h"

// Stops at the table's last seat slot even when playerCount is larger, and does nothing while no
// table panel exists.
void hideTurnMarkers() {
  if (dlgIPanel == 0) return;
  for (int s = 1; s <= playerCount && s <= tableSeatSlots; s++) setElementVisible(dlgIPanel, elTurnMarker[s], 0);
}
