// A new Canasta game: the option numbers, the stock, the teams with the per-game flags, the
// dealer; and the table again after a saved game was loaded.
#pragma once

#include <cstdint>
#include <string_view>

// The leading number of an option item or value text ("6 Runden" 6, "1000 Punkte" 1000);
// 99999 when the text does not start with a digit.
int32_t canastaParseOptionNumber(std::string_view text);
// Fills the stock (stack 11) with the packs, shuffles it and empties the meld table.
void canastaBuildDeck();
// Partners sit opposite with teams; the per-seat flags of a game start cleared.
void canastaResetSeats();
// The dealer of the next game; newList starts from the first dealer.
int32_t canastaChooseDealer(bool newList);

// The options of a new list from the options dialog (canasta_options.cpp); without the dialog
// the options record keeps what its callers filled in. The count of cards is computed last.
void canastaReadOptions();
// A value field's number: a whole number of up to four digits, anything else the initial value.
int32_t canastaValueFieldNumber(std::string_view text, int32_t initial);
// Value field k (TCanastaValue) of the dialog as a number; a text that is none shows the
// initial value again.
int32_t canastaReadValueField(int k);
// Keeps the dialog consistent after a change of the element (0 on opening); backwards when a
// selector stepped down.
void canastaOptionsChanged(int32_t element, int32_t backwards);
// The next game of the list; newList starts a new list.
void canastaNewGame(bool newList);
// The table after loading (phase 0, before the seats are restored).
void canastaResume(int phase);
