// The building of the own elements of the options dialogs of Mau-Mau, Schwimmen, War, Go Fish
// and Old Maid (the frame around them is options_frame.cpp). Their numbers and presets, which
// the games read, are in games/family/family_option_elements.h.
#pragma once

#include <cstdint>

#include "engine/game_id.h"
#include "games/family/family_option_elements.h"

// The game's own elements of its options dialog (under construction); false for another game.
bool buildFamilyOptionElements(TGameId g);
// War's winning condition, built after the frame onto page 2.
void buildFamilyOptionBoxes(TGameId g, int32_t dialog, int32_t pageGroup);
// Writes the preset into the game's dialog (the preset tool).
void writeFamilyPreset(TGameId g);
