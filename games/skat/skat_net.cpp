// Skat's part of network play: its deck, the table's rules as Skat's options, and its share
// of the state summary and digest, in network seat numbers.
#include "games/skat/skat_net.h"

#include "core/cards.h"
#include "engine/game_id.h"
#include "net/word_digest.h"
#include "games/skat/skat_deck.h"
#include "games/skat/skat_options.h"
#include "games/skat/skat_state.h"
#include "net/net_digest.h"
#include "net/net_game_calls.h"
#include "net/net_rules_record.h"
#include "net/net_transport.h"

namespace {

// Adds one to the count of each card from rank7 to rankAce in the suits clubs to diamonds. The key
// s * 15 + r stays unique while those ranks span fewer than 15 values. Counts are added to what m
// already holds, so they are totals of one only if m starts without these keys.
void deckContents(std::map<int, int>& m) {
  for (int r = rank7; r <= rankAce; r++)
    for (int s = suitClubs; s <= suitDiamonds; s++) m[s * 15 + r]++;
}

void applyTableRules(const tUniRegelStruktur& r) {
  TSkatOptions o = skatDefaultOptions;
  auto opt = [&](int i) { return r.options[i]; };
  o.internationalRules = 0;
  o.scoring = 1;
  o.ownLength = 0;
  o.listLength = r.target;
  // Network seat 1 deals first. The record holds local seat numbers, so the seat is translated
  // here.
  o.firstDealer = netSeatToLocal(1);
  // Option 8 holds a single value, so at most one of Rum, Spitze and Grand 20 can be on at a
  // table.
  o.rum = opt(8) == 2;
  o.spitze = opt(8) == 3;
  o.grand20 = opt(8) == 4;
  // Has to be derived here: in a network game skatReadOptions returns before keepRecordConsistent,
  // which sets the base for a local list.
  o.grandBase = o.grand20 ? 20 : 24;
  o.kontra = opt(4) >= 2;
  // Option 4 is one ahead of the level: 3 sets only kontraLevels[2], while 1 leaves Kontra off and
  // all three levels clear.
  for (int i = 1; i <= 3; i++) o.kontraLevels[i] = opt(4) == i + 1;
  o.kontraAfterAnnouncement = 1;
  o.bockRamsch = opt(6) > 1 || opt(7) > 1;
  o.bockRounds = opt(6) > 1 ? skatRoundsOneRound : skatRoundsNone;
  o.ramschRounds = opt(7) > 1 ? skatRoundsOneRound : skatRoundsNone;
  // Options 6 and 7 each name a trigger, but the record has one set for both. With option 6 at 2
  // and option 7 at 5, bockSixtyAll and bockOver100 are both set and both round counts are one
  // round.
  auto chosen = [&](int v) { return uint8_t(opt(6) == v || opt(7) == v); };
  o.bockAllPassed = 0;
  o.bockSixtyAll = chosen(2);
  o.bockKontraLost = chosen(3);
  o.bockGrandHandWon = o.bockGrandHandLost = chosen(4);
  o.bockOver100 = chosen(5);
  o.bockSchneider = o.bockListEnd = 0;
  o.ramschIfNoBid = opt(5) == 2;
  o.jacksMayBePushed = o.jungfrau = o.grandHand = o.durchmarsch = 0;
  o.skatToLoser = 0;
  o.money = 0;
  o.moneyRate = 1;
  // The start of play comes before the first deal attaches the area: write it in place.
  skatGameArea().options = o;
}

// The dealer's network seat follows the seat to act.
std::string checksumPart() { return skatArea ? std::to_string(localSeatToNet(skatArea->skatDealerSeat)) : ""; }

// The digest depends on the order of the words, so values must be added in the same sequence at
// every seat. Seats go in as network numbers because local numbers differ between machines.
// Without Skat's area nothing is added.
void addToDigest(TWordDigest& d, int32_t) {
  if (!skatArea) return;
  const TSkatGameRecord& g = skatGameArea().game;
  for (int32_t v : {netDigestSeat(g.declarer), g.bidReached, g.gameType, int32_t(g.level), int32_t(g.handGame),
                    g.gameValue, int32_t(g.won), g.declarerPoints, g.defenderPoints, g.kontraLevel,
                    int32_t(g.ramschGame), int32_t(g.bockGame), netDigestSeat(skatArea->skatDealerSeat)})
    d.add(v);
  // Walks the network seats and looks up the local one, so the won cards enter in the table's
  // order.
  for (int n = 1; n <= 3; n++) netDigestCards(d, netHandCodes(wonCards[netSeatToLocal(n)]), true);
  netDigestCards(d, netHandCodes(pressedSkat), true);
  netDigestCards(d, netHandCodes(playedCards), false);
}

const TNetGameCalls skatNetCalls{
    .buildDeck = skatBuildDeck,
    .deckContents = deckContents,
    .applyTableRules = applyTableRules,
    .checksumPart = checksumPart,
    .addToDigest = addToDigest,
};

}  // namespace

// Hands over the address of the table, which has static storage and so stays valid for the whole
// run.
void registerSkatNetCalls() { registerNetGameCalls(gidSkat, &skatNetCalls); }
