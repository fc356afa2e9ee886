// The checks of a loaded game area's fields, shared by the games' own area checks.
#include "core/area_checks.h"

TAreaCheck& TAreaCheck::oneOf(const char* field, int64_t v, std::initializer_list<int64_t> values) {
  if (!bad_.empty()) return *this;
  for (int64_t x : values)
    if (x == v) return *this;
  bad_ = field;
  return *this;
}

TAreaCheck& TAreaCheck::card(const char* field, const TCard& c, int maxRank) {
  bool none = c.t == 0 && c.f == 0;
  bool valid = c.t >= 1 && c.t <= maxRank && c.f >= 1 && c.f <= 4;
  return that(field, (none || valid) && c.hi >= 0 && c.hi <= handCapacity);
}

TAreaCheck& TAreaCheck::hand(const char* field, const THand& h, int maxCount, int maxRank, bool distinct) {
  if (!bad_.empty()) return *this;
  if (h.anz < 0 || h.anz > maxCount) return that(field, false);
  // Seen cards by rank and suit; ranks stay below 16.
  uint64_t seen = 0;
  for (int i = 1; i <= h.anz; i++) {
    const TCard& c = h.k[i];
    if (!distinct && c.t == 0 && c.f == 0) continue;
    if (c.t < 1 || c.t > maxRank || c.f < 1 || c.f > 4 || c.hi < 0 || c.hi > handCapacity) return that(field, false);
    uint64_t bit = uint64_t(1) << ((c.t & 15) * 4 + (c.f - 1));
    if (distinct && (seen & bit)) return that(field, false);
    seen |= bit;
  }
  return *this;
}
