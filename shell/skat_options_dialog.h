// The building of Skat's options dialog (its own elements, placed by the common frame) and of
// its three sub-dialogs "Kontra", "Bock und Ramsch" and "Um Geld spielen", and the dialog's
// reactions. The element numbers Skat's options code reads are in
// games/skat/skat_option_elements.h.
#pragma once

#include <cstdint>

#include "games/skat/skat_option_elements.h"

// [SECTION] building

// Skat's own elements 3 to 39 of its options dialog (the dialog under construction).
void buildSkatOptionElements();
// The two group boxes added after the frame, on "Regeln".
void buildSkatOptionBoxes(int32_t dialog, int32_t pageGroup);
void buildKontraDialog();
void buildBockRamschDialog();
void buildMoneyDialog();

// [SECTION] reactions

// An element of Skat's options dialog other than the frame's buttons.
void skatOptionsDialogClick(int32_t element);
