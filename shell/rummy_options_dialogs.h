// The building of the own elements of the options dialogs of Rommé, Canasta and Gin Rummy (the
// frame around them is options_frame.cpp). Their numbers and presets, which the games read,
// are in games/rummy/rummy_option_elements.h.
#pragma once

#include <cstdint>

#include "engine/game_id.h"
#include "games/rummy/rummy_option_elements.h"

// The game's own elements of its options dialog (under construction); false for another game.
bool buildRummyOptionElements(TGameId g);
// Canasta's hidden "Abrechnung" box, built after the frame.
void buildRummyOptionBoxes(TGameId g, int32_t dialog, int32_t pageGroup);
// The page the frame gives a game's own element; 0 leaves it to the frame.
int32_t rummyOptionPage(TGameId g, int32_t element);
// Writes the preset into the game's dialog (the preset tool).
void writeRummyPreset(TGameId g);
