// Poker's registration with the core: its table of calls for game id 8.
#pragma once

#include <string>

class TRecordIo;
struct TChipSeat;

// Registers poker's table of calls; the program and the tests call it as they start.
void registerPokerGame();

// A seat record of poker or Blackjack (both keep `TChipSeat`s) in the saved image.
void chipSeatImageIo(TRecordIo& io, TChipSeat& s);
struct TGameState;
// The area's fields checked before anything of a loaded area is used: "" when sound, else
// the name of the first field found damaged.
std::string pokerCheckArea(const TGameState& gs);
