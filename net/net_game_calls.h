// A game's part of network play: the deck of a deal, the table's rules as the game's options
// and the game's share of the state checks. Each game that plays at a network table registers
// one record for its id at start-up (registerNetGameCalls); the network code reaches the
// game's state only through it. A game without a record, or a record without an entry, gets
// the neutral answer given with each call.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct TWordDigest;
struct tUniRegelStruktur;

struct TNetGameCalls {
  // The deck of a new deal, shuffled, into the stock (stack 11).
  void (*buildDeck)() = nullptr;
  // The cards of the game's whole deck, counted by suit * 15 + rank (a received stock must
  // hold exactly these); without it nothing is counted.
  void (*deckContents)(std::map<int, int>& counts) = nullptr;
  // At the start of play: the table's rules become the game's options.
  void (*applyTableRules)(const tUniRegelStruktur& rules) = nullptr;
  // At the start of play, once the table's seats are filled.
  void (*seatsFilled)() = nullptr;
  // The game's part of the state summary, after the seat to act ("" none).
  std::string (*checksumPart)() = nullptr;
  // The game's own fields of the state digest, in network seat numbers (net_digest.h);
  // seats: the table's player count.
  void (*addToDigest)(TWordDigest& digest, int32_t seats) = nullptr;
};

// Registers a record for a game id (nullptr removes it); the record must outlive it.
void registerNetGameCalls(int32_t gameId, const TNetGameCalls* calls);
// The record registered for the id, or nullptr.
const TNetGameCalls* netGameCalls(int32_t gameId);
