// The game options dialogs' presets and saved states at start-up.
#include "shell/option_states.h"

#include <algorithm>
#include <string>

#include "core/game_names.h"
#include "engine/dialog_state_files.h"
#include "engine/dialogs.h"
#include "engine/engine_form.h"
#include "engine/error_log.h"
#include "shell/game_dialogs.h"
#include "shell/option_presets.h"

void excludeOldOptionLayouts() {
  std::vector<int32_t>& skip = vtl.stateExclusions;
  for (TGameId g = 0; g < gidNone; g++) {
    const int32_t d = dlgGameOptions[g];
    // Games without a dialog are passed over, and one already in the list is neither added nor
    // logged again, so a repeated call changes nothing.
    if (d == 0 || std::find(skip.begin(), skip.end(), d) != skip.end()) continue;
    const int32_t records = dialogStateFileRecords(dialogStateFileName(d));
    const int32_t elements = dialogOf(d).count;
    // Only a differing count excludes: 40 records for 42 elements do, 42 for 42 or a negative
    // count do not.
    if (records < 0 || records == elements) continue;
    skip.push_back(d);
    logErrorLine("Optionen " + gameNames[g] + ": gespeicherter Stand mit " + std::to_string(records) +
                 " Elementen passt nicht zum Dialog mit " + std::to_string(elements) +
                 " Elementen; es gelten die Standardregeln");
  }
}

// Overwrites the dialogs' current values, so it has to run before saved states are loaded.
void loadOptionPresets() {
  for (TGameId g = 0; g < gidNone; g++) loadOptionPreset(g, false);
}
