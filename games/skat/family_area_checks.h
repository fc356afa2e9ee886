// Checks the Schafkopf and Doppelkopf area checks share: the computer players' knowledge of
// the seats, kept in both areas.
#pragma once

#include "core/area_checks.h"
#include "games/skat/skat_family_ai_types.h"

inline void checkSeatKnowledge(TAreaCheck& c, const TSavedSeatKnowledge& k, int deck, int ranks, bool distinct) {
  for (const TSeatKnowledge& s : k) {
    for (uint8_t v : s.isVoid) c.flag("Wissen", v);
    c.hand("Wissen", s.possibleCards, deck, ranks, distinct).hand("Wissen", s.freePossibleCards, deck, ranks, distinct);
    c.hand("Wissen", s.knownCards, deck, ranks, distinct);
  }
}
