// Poker's and Blackjack's own answers about their chips: the bank's supply, the seat records,
// the speed while the user is out, and the pot's pay-out test.
#pragma once

#include <cstdint>

#include "table/chips.h"

// Poker: seat 1 is out of the game.
bool humanEliminated();
// 1.0, 1.7 or 2.8 by the poker speed setting.
float pokerSpeedFactor();
// The pot's chips can pay every winning seat's won exactly, largest chips first.
bool potCanPayShares();
// The bank's supply at a new match, rows 0..4, by game, seat count and start money; poker's
// dealer and blind markers wait in the bank too.
void pokerBankSupply(int32_t seats, int32_t* rows, int32_t& markers);
void blackjackBankSupply(int32_t seats, int32_t* rows, int32_t& markers);
// The seat records both games share (poker's area).
TChipSeat* chipGameSeat(int32_t seat);
// Blackjack (games/casino/blackjack_rules.cpp): the seat takes part in the game (the dealer
// too); a seat other than the dealer owns 20,000 chip units or more.
bool blackjackIsSeatInGame(int32_t seat);
bool blackjackPlayerReachedLimit();
// Seats that cannot pay the blind or the minimum bet get their final place.
void pokerPlaceBrokeSeats(int keep, int flag);
void blackjackPlaceBrokeSeats(int keep, int flag);
