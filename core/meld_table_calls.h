// The meld table's calls, which a meld game (Canasta, Rommé with Gin Rummy) hands to the card
// table through its table of calls (TGameCallbacks::meldTable). The card table reaches the
// melds lying open only through these: it never sees the game's own record.
#pragma once

#include <cstdint>

#include "core/cards.h"

struct TCardPose;
struct TCardSlot;
struct TMeldTableImage;

// A lay-off onto a meld as the drawing reads it while it runs. The lists point into the
// game's record and stay valid until the lay-off ends.
struct TMeldLayOffView {
  bool running = false;
  bool jokerSwap = false;      // a laid card takes a Joker's place (Rommé)
  float t = 0;                 // progress 0..1
  int32_t meld = 0;            // the meld laid onto
  int32_t source = 0;          // the stack the laid cards come from
  int32_t swapPosition = 0;    // the position of the exchanged Joker's place
  int32_t swapJokerSlot = 0;   // the exchanged Joker's slot in stack 12
  const THand* newPositions = nullptr;  // per position p of the meld, hi: its position after
  const THand* cardSlots = nullptr;     // per laid card, hi: its slot in the source stack
  const THand* cardPositions = nullptr; // per laid card, hi: its position in the meld
};

struct TMeldTableCalls {
  // The places: a card's place in its meld (slot: stack 12's slot; asTarget: the target of a
  // move), the card at a position, a meld's place (mode 0 present, 1 before, 2 after a
  // lay-off), the discard pile's shift.
  void (*cardTarget)(int32_t meldNo, int32_t meldPos, int32_t slot, bool asTarget, TCardSlot& out) = nullptr;
  TCard (*card)(int32_t meldNo, int32_t meldPos) = nullptr;
  void (*meldPose)(int32_t meldNo, bool withLayOff, int32_t mode, TCardPose& out) = nullptr;
  int32_t (*rowOffset)() = nullptr;
  // The melds: the two sides' counts (melds 1..own, 21..20 + other), a meld's cards with their
  // stack-12 slots in the hi words, its owner seat, and whether the user's selection, arranged
  // as a meld, may be laid off on it.
  void (*meldCounts)(int32_t& own, int32_t& other) = nullptr;
  void (*getMeld)(int32_t meldNo, THand& out) = nullptr;
  int32_t (*owner)(int32_t meldNo) = nullptr;
  bool (*selectionFits)(int32_t meldNo) = nullptr;
  // Two seats play on one side (Canasta's teams; otherwise the same seat).
  bool (*sameSide)(int32_t a, int32_t b) = nullptr;
  bool (*wildCard)(const TCard& card) = nullptr;
  int32_t (*packCount)() = nullptr;
  // Laying down and off: a new meld's number (0: no free place), the pending lay-off (true,
  // with the Joker's slot and card, when a Joker of the meld comes back to the hand), its
  // progress, the selection placed once the cards landed.
  int32_t (*addMeld)(int32_t seat, int32_t count) = nullptr;
  bool (*prepareLayOff)(const THand& selection, const THand& cards, int32_t meldNo, int32_t clickPos,
                        int32_t seat, int32_t seatSlot, int32_t& jokerSlot, TCard& joker) = nullptr;
  bool (*placing)() = nullptr;
  float (*placingSpeed)() = nullptr;
  void (*advancePlacement)(float step) = nullptr;
  void (*placeSelection)() = nullptr;
  void (*layOff)(TMeldLayOffView& out) = nullptr;
  bool (*jokerReturning)(int32_t slot, TCard& exchange) = nullptr;
  void (*removeFromMeld)(int32_t meldNo, int32_t meldPos) = nullptr;
  void (*writeSlotLocations)() = nullptr;
  void (*rebuildFromSlots)() = nullptr;
  // The slots whose cards left the meld table (rank 0, as a take-back's landings leave them)
  // are taken out of stack 12 and the melds together.
  void (*closeGaps)() = nullptr;
  void (*saveImage)(TMeldTableImage& image) = nullptr;
  void (*loadImage)(const TMeldTableImage& image) = nullptr;
  // The meld of stack-12 slot `slot` belongs to the side of the seat before the seat to act.
  bool (*ownerPartnersPrevSeat)(int32_t slot) = nullptr;
};
