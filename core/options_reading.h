// Reading a game's options dialog when a list starts. A selector shows nothing chosen (entry
// 0) until a state or preset is loaded, and a saved state may name an entry the selector no
// longer has: such an entry reads as the preset's entry, so no game starts from a value its
// dialog does not offer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_id.h"

// Number a limit item stands for when it does not begin with a digit ("Keine Grenze").
constexpr int32_t optionNoNumber = 99999;

// The selector's shown entry when it is one of its items (1..count), else presetEntry.
int32_t readOptionEntry(int32_t dialog, int32_t element, int32_t presetEntry);
// The item text of that entry.
std::string readOptionItem(int32_t dialog, int32_t element, int32_t presetEntry);
// The number in front of an item's last blank when the item begins with a digit, else 99999.
int32_t optionItemNumber(const std::string& item);
// The entry whose item stands for the number (99999: the first item without a number); 0 none.
int32_t optionEntryOfNumber(int32_t dialog, int32_t element, int32_t number);
// The number of the shown item; an entry outside the items reads as the entry whose number is
// presetNumber.
int32_t readOptionNumber(int32_t dialog, int32_t element, int32_t presetNumber);
// The check box's state (1 or 0).
uint8_t readOptionCheck(int32_t dialog, int32_t element);
// A dealer choice of entry 1 "Zufall", 2.. seats 1..: a seat not at the table (beyond
// seatCount) reads as "Zufall".
int32_t readDealerEntry(int32_t dialog, int32_t element, int32_t seatCount);
// Writes the selector's entry of the number (presets); nothing when no item has it.
void writeOptionNumber(int32_t dialog, int32_t element, int32_t number);
