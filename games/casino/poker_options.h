// Poker's options dialog to the area and back, and its refresh while it is open.
#pragma once

#include <cstdint>

constexpr int32_t pokerBlindNever = 100000;  // "Nie": the blinds never rise

// Entry values of the dialog's lists (entries beyond the lists read as the last value).
int32_t pokerStartMoneyValue(int32_t entry);  // 100, 200, 500
int32_t pokerStartBlindValue(int32_t entry);  // 2, 4, 10
int32_t pokerBlindEveryValue(int32_t entry);  // "Nie", 7, 10, 15, 20, 25, 30

// At a new match: the dialog into the area, the variant from the game selection. Without a
// dialog the area's rules stand (unset ones the preset's).
void pokerReadOptions();
// After loading a saved game: the area back into the dialog.
void pokerWriteOptions();
// The dialog's refresh (element, or 0 as it opens).
void pokerOptionsChanged(int32_t element);
// The variant played: `variant` (1..3), or with 0 the one the dialog's variant group shows (No
// Limit without the group). Sets the variant flags of cg (and, with no match on the table,
// the area's), the game row's name, key and code, and the dialog's title.
void applyPokerVariant(int32_t variant);
