// nettable's hostile records: moves for other seats, out of turn or of other deals, card
// texts that cannot be read or name cards not held, values beyond 16 bits, rules strings,
// stocks and sync records no client may send.
#include "tools/nettable/nettable_hostile.h"

#include <string>

#include "net/net_transport.h"

namespace {
uint32_t nextRandom(uint32_t& s) {
  s = s * 1664525u + 1013904223u;
  return s >> 8;
}

TNetMessage move(TNetz& t, int wire, int32_t a, const std::string& text, const TMoveTag& tag) {
  TNetMessage r;
  t.initNetMessage(r);
  r.kind = CGINPUT;
  r.subKind = uint8_t(wire);
  r.valueA = a;
  r.text = text;
  r.routing = routeToHost;
  setMoveTag(r, tag);
  return r;
}
}  // namespace

void injectHostileRecord(TNetz& t, uint32_t& rng) {
  const TNetLinkPtr& link = t.hostLink();
  if (!t.isClient || !link || t.dealNumber <= 0) return;
  const int32_t own = t.ownSeat, other = own % 3 + 1, deal = t.dealNumber, next = t.movesApplied + 1;
  TNetMessage r;
  t.initNetMessage(r);
  r.routing = routeToHost;
  // Card texts only as a selection move, which the game reads and refuses as a whole.
  const std::string notHeld = "002" + std::string(1, char(1 * 15 + 14)) + "\x01" + std::string(1, char(4 * 15 + 7)) + "\x02";
  switch (nextRandom(rng) % 13) {
    case 0: r = move(t, 1, 0, "", {other, deal, next}); break;  // for another seat
    case 1:
      // Played already; before the deal's first move there is none, and the seat's own next
      // number would be a move its own game never made.
      r = next > 1 ? move(t, 1, 0, "", {own, deal, next - 1}) : move(t, 1, 0, "", {own, deal + 5, 1});
      break;
    case 12: r = move(t, 8, 0, "", {own, deal, next}); break;  // its next number, a kind no decision takes
    case 2: r = move(t, 1, 0, "", {own, deal + 5, 1}); break;             // a deal far ahead
    case 3: r = move(t, 2, 0, "999", {}); break;                          // count 999
    case 4: r = move(t, 2, 0, "0051", {}); break;                         // too short for its count
    case 5: r = move(t, 2, 0, notHeld, {}); break;                        // cards not held
    case 6: r = move(t, 2, 70000, "000", {}); break;                      // beyond 16 bits
    case 7:
      r.kind = INFOPUSH;
      r.subKind = _SPIELINFO;
      r.text = nextRandom(rng) % 2 ? "12" : "1x442321999999999999999999999999Tisch";
      break;
    case 8:
      r.kind = INFOPUSH;
      r.subKind = _STAPEL;
      r.valueA = 11;
      r.text = "003ABC";
      break;
    default: {
      static const int32_t seats[] = {0, 9, -1};
      r.kind = SYNCHRONIZE;
      r.subKind = _STATE;
      r.valueA = seats[nextRandom(rng) % 3];
      r.text = "0_0_0";
      break;
    }
  }
  sendMessageRecord(r, *link->conn);
}
