// The ranking's fields of the chip games (poker, Blackjack): the core's ranking reads the
// seats' money and places, Blackjack's dealer seat, minimum bet and match length through
// `chipGames`, which Blackjack keeps up to date from its own area.
#pragma once

#include <cstdint>
#include <string>

#include "platform/records.h"

struct TChipGameSeat {
  int32_t money;       // chip units, written by the ranking
  int32_t place;       // final place, 0 while the seat still plays
  int32_t dropOuts;    // above 0 lets the final place raise the shown rank
  int32_t handAmount;  // the seat's amount at the end of the hand
  int32_t handStart;   // its amount at the start of the hand
};

struct TChipGamesArea {
  LArray<TChipGameSeat, 1, 6> seats;
  int32_t bigBlind;        // poker's big blind, chip units
  int32_t blindInterval;   // games after which poker raises the blinds
  int32_t minBet;          // Blackjack's minimum bet
  int32_t houseSeat;       // Blackjack's dealer seat (poker reads the same field)
  int32_t listLength;      // rounds of the list; above 200 none
  int32_t userFinalRank;   // seat 1's rank in the last ranking table; written by the core only
  int32_t seatsAbleToPay;  // seats still able to pay at the last game's end (not in the fast mode)
};
extern TChipGamesArea chipGames;

// Lowest computer strength 1..3 of seats 2..6 (poker) / 2..n (Blackjack).
int32_t lowestSeatSkill();
// The match-end box's line of the computer seats' strength 1..3 ("Schwierigkeit: Normal"),
// after an empty line.
std::string chipMatchLevelText(int32_t level);
