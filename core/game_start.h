// Helpers of starting a game that other modules call directly: the seat-icon layout and
// the 52-card deck of War, Go Fish, Old Maid and Hearts; and the user's gender flag it sets.
#pragma once

#include <cstdint>

#include "core/cards.h"
#include "platform/records.h"

// The suit, contract and round icons of the table panel back to their places and pictures
// (Schafkopf and Doppelkopf have their own places), also as layout values; all dialogs are
// laid out again.
void layoutSeats();
// Doppelkopf's second icon column, beside suit icon j from the bottom up: the two round
// icons, then the three contract icons. The Re party's announcement levels show on it.
LArray<int32_t, 1, 5> secondIconColumn();
// Empties the list, then suits 1..4, each in the ranks 2, 3, ..., 10, jack, queen, king, ace.
void fillDeck52(THand64& deck);
// A computer opponent for seat i of a new list: distinct voices where the voice loop finds
// them, and a first name no earlier seat's name begins with when 21 candidates suffice.
void chooseOpponent(int seat);
// The user's name is a woman's name. The shell's name check sets it at start-up and the game
// start from the options dialog's gender list; it picks the user's voice.
extern uint8_t femaleFlag;
