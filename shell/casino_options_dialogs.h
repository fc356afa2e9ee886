// The building of the own elements of the options dialogs of poker, Blackjack and "17 und 4"
// (the frame around them is options_frame.cpp). Their numbers, presets and poker's variant
// row, which the games read and write, are in games/casino/casino_option_elements.h.
#pragma once

#include <cstdint>

#include "engine/game_id.h"
#include "games/casino/casino_option_elements.h"

// The game's own elements of its options dialog (under construction); false for another game.
bool buildCasinoOptionElements(TGameId g);
// The elements built after the frame (poker's preset row and variant group), on their pages.
void buildCasinoOptionBoxes(TGameId g, int32_t dialog, int32_t pageGroup);
// True for the elements the frame leaves on "Allgemein" (poker's options box).
bool isCasinoGeneralElement(TGameId g, int32_t element);
