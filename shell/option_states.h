// The saved states of the game options dialogs at start-up: a dialog first shows its preset
// ("Standardregeln"), then its saved state; a state saved by an older layout of the dialog
// (another element count) is left out, so that no value lands in the wrong element.
#pragma once

#include <cstdint>

// Adds to vtl.stateExclusions every game options dialog whose state file holds another
// number of element records than the dialog has elements, with one errors.txt line naming
// the game. A missing or unreadable file is left to the engine's reader.
void excludeOldOptionLayouts();
// Loads each game options dialog's "_def.dco" preset, so that a dialog without a usable
// saved state shows the preset's values instead of nothing chosen; a preset that does not
// read gives the built-in values (loadOptionPreset).
void loadOptionPresets();
