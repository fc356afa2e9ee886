// Checks a game's own area check is built from: a loaded area's fields are read as array
// indexes and loop bounds by the game's code, so each must lie within what the game writes
// before anything of the area is used. Each answers "" when the value is fine, else the name
// of the field, which the load screen shows in its refusal.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/cards.h"

// The first failure of a chain of checks: "" when every one passed.
class TAreaCheck {
 public:
  // The value lies in lo..hi.
  TAreaCheck& range(const char* field, int64_t v, int64_t lo, int64_t hi) {
    if (bad_.empty() && (v < lo || v > hi)) bad_ = field;
    return *this;
  }
  // The value is one of the listed ones.
  TAreaCheck& oneOf(const char* field, int64_t v, std::initializer_list<int64_t> values);
  // A seat number: 0 (none) or 1..seats.
  TAreaCheck& seat(const char* field, int64_t v, int seats) { return range(field, v, 0, seats); }
  // A 0/1 switch.
  TAreaCheck& flag(const char* field, uint8_t v) { return range(field, v, 0, 1); }
  // A card list: at most maxCount cards, each a card of the game's deck (rank 1..maxRank,
  // suit 1..4, slot 0..166) and no card twice. A list by seat (`distinct` false) may hold
  // no card at a seat's place and a card again.
  TAreaCheck& hand(const char* field, const THand& h, int maxCount, int maxRank, bool distinct = true);
  // One card of the game's deck, or no card (rank and suit 0).
  TAreaCheck& card(const char* field, const TCard& c, int maxRank);
  // A text field whose length byte lies within its capacity.
  TAreaCheck& text(const char* field, uint8_t length, int capacity) { return range(field, length, 0, capacity); }
  // A check of the game's own: `ok` false names the field.
  TAreaCheck& that(const char* field, bool ok) {
    if (bad_.empty() && !ok) bad_ = field;
    return *this;
  }

  const std::string& result() const { return bad_; }
  bool failed() const { return !bad_.empty(); }

 private:
  std::string bad_;
};
