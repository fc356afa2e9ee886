// Canasta's part of network play: its packs, the table's rules as Canasta's options, the
// cards dealt once the seats are known, and its share of the state digest.
#include "games/rummy/canasta_net.h"

#include <algorithm>
#include <vector>

#include "core/cards.h"
#include "engine/game_id.h"
#include "net/word_digest.h"
#include "games/rummy/canasta_new_game.h"
#include "games/rummy/canasta_rules.h"
#include "games/rummy/canasta_state.h"
#include "games/rummy/meld_table.h"
#include "net/net_digest.h"
#include "net/net_game_calls.h"
#include "net/net_rules_record.h"
#include "net/net_transport.h"

namespace {

constexpr int32_t kCanastaTargets[] = {0, 2500, 4000, 5000, 6000, 7500, 10000, 15000};

void deckContents(std::map<int, int>& m) {
  const int32_t packs = std::clamp(canastaArea().options.packs, 1, 3);
  for (int32_t p = 1; p <= packs; p++)
    for (int r = 1; r <= rankJoker; r++)
      for (int s = 1; s <= 4; s++)
        if (r != rankJoker || s < 3) m[s * 15 + r]++;
}

void applyTableRules(const tUniRegelStruktur& r) {
  TCanastaOptions& o = canastaArea().options;
  o = TCanastaOptions{};
  o.firstDealer = netSeatToLocal(1) + 1;  // every machine names the same first dealer
  o.nextDealer = r.options[7] + 1;
  o.listLength = 99999;
  o.pointLimit = kCanastaTargets[std::clamp(r.options[3], 1, 7)];
  o.packs = r.options[6] == 2 ? 3 : 2;
  o.teams = r.options[4] == 2 && (r.players == 4 || r.players == 6);
  o.wildCanastas = r.options[5] == 2;
  o.redThreesAlwaysPositive = r.options[5] == 3;
  o.negativeWithoutCanasta = r.options[5] == 4;
  o.pileAlwaysFrozen = r.options[5] == 5;
  o.cardsPerHand = 11;
  setPublishedCanastaValues(o);
  o.drawCount = 1;
  o.cardsDealt = 0;
}

void seatsFilled() { canastaArea().options.cardsPerHand = canastaCardsToDeal(); }

void addToDigest(TWordDigest& d, int32_t seats) {
  const TCanastaArea& a = canastaArea();
  d.add(netDigestSeat(a.wentOutSeat));
  d.add(a.wentOutConcealed);
  d.add(a.pileFrozen);
  for (int n = 1; n <= seats && n <= 6; n++) {
    const int32_t l = netSeatToLocal(n);
    // Kept by side: a team under its team number, which is the same on every machine.
    const int32_t side = canastaSide(l);
    d.add(a.firstMeldMade[side]);
    d.add(a.teamCanasta[side]);
  }
  // Each machine lays its own side's melds out first: the melds go by network seat, each
  // as a set of cards, the seat's melds in no particular order.
  for (int n = 1; n <= seats && n <= 6; n++) {
    THand list{}, meld{};
    k12.meldsOfTeam(netSeatToLocal(n), list);
    std::vector<std::vector<int>> melds;
    for (int i = 1; i <= handUsed(list); i++) {
      k12.getMeld(list.k[i].hi, meld);
      std::vector<int> codes = netHandCodes(meld);
      std::sort(codes.begin(), codes.end());
      melds.push_back(codes);
    }
    std::sort(melds.begin(), melds.end());
    d.add(int64_t(melds.size()));
    for (auto& m : melds) netDigestCards(d, m, false);
  }
}

const TNetGameCalls canastaNetCalls{
    .buildDeck = canastaBuildDeck,
    .deckContents = deckContents,
    .applyTableRules = applyTableRules,
    .seatsFilled = seatsFilled,
    .addToDigest = addToDigest,
};

}  // namespace

void registerCanastaNetCalls() { registerNetGameCalls(gidCanasta, &canastaNetCalls); }
