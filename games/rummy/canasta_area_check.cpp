// The check of a loaded Canasta area before anything of it is used: the options the deal and
// the scoring read, the seats and teams, the turn's history and the computer player's move
// lists, whose counts and meld numbers index the meld table. Up to three packs: a card may
// lie in a list more than once.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/rummy/canasta_registration.h"
#include "games/rummy/canasta_state.h"

namespace {

// The selection may hold at most `deck` cards, 3 * 54 = 162, and a card's rank may go up to the
// joker's.
constexpr int seats = 6, ranks = rankJoker, deck = 3 * 54;
constexpr int32_t many = 1000000;

void checkOptions(TAreaCheck& c, const TCanastaOptions& o) {
  c.range("Geber", o.firstDealer, 0, seats + 1).range("Geber", o.nextDealer, 0, 7);
  c.range("Rundenzahl", o.listLength, 0, 99999).range("Punktgrenze", o.pointLimit, 0, many);
  c.range("Kartenspiele", o.packs, 0, 3).flag("Partner", o.teams).range("Kartenzahl", o.cardsPerHand, 0, 20);
  for (uint8_t f : {o.negativeWithoutCanasta, o.wildCanastas, o.redThreesAlwaysPositive, o.pileAlwaysFrozen})
    c.flag("Regeln", f);
  for (int32_t v : {o.goingOutBonus, o.concealedBonus, o.mixedCanastaBonus, o.naturalCanastaBonus,
                    o.wildCanastaBonus, o.redThreeBonus, o.fourRedThreesBonus, o.jokerValue})
    c.range("Punkte", v, 0, 10000);
  c.range("Ziehen", o.drawCount, 0, 2).range("Kartenzahl", o.cardsDealt, 0, 20);
}

// The count is tested before it bounds the loop, and the loop asks `failed()` before each entry,
// so a count of 5000 stops the check without any entry being read. An empty list passes at once.
void checkMoves(TAreaCheck& c, const TCanastaMoveList& l) {
  c.range("Zugliste", l.count, 0, moveListCapacity);
  for (int i = 1; i <= l.count && !c.failed(); i++) {
    const TCanastaMoveEntry& e = l.entries[i];
    // Target 0 must pass, because a new meld is planned without one; a higher value is the number
    // of the meld to lay off on. The card count is tested here since the next line walks the cards
    // by it.
    c.range("Zugliste", e.cards.anz, 0, hand64Capacity).range("Zugliste", e.target, 0, meldCapacity);
    for (int k = 1; k <= e.cards.anz && !c.failed(); k++) c.card("Zugliste", e.cards.k[k], ranks);
  }
}

}  // namespace

// Builds one chain of tests on a single `TAreaCheck` and returns its result. Tests with fixed
// bounds simply run on; a loop whose bound was itself loaded must first have that bound tested and
// then ask `failed()` on each pass. Keep that order when adding a list.
std::string canastaCheckArea(const TGameState& gs) {
  const TCanastaArea& a = gameArea<TCanastaArea>(gs.can);
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  checkOptions(c, a.options);
  for (int s = 1; s <= seats; s++) {
    c.range("Partner", a.team[s], 0, seats).flag("Canasta", a.teamCanasta[s]).flag("Auslegen", a.firstMeldMade[s]);
    c.flag("Auslegen", a.meldedThisTurn[s]).flag("Auslegen", a.hasLaidDown[s]);
  }
  c.seat("Ausmachen", a.wentOutSeat, seats).flag("Ausmachen", a.wentOutConcealed).flag("Stapel", a.pileFrozen);
  c.range("Stapel", a.pileTakeKind, 0, 3).card("Stapel", a.pileTopCard, ranks).range("Auslegen", a.meldMinimum, 0, 10000);
  c.hand("Auswahl", a.selhand, deck, ranks, false).range("Verlauf", a.hcount, 0, handCapacity);
  // An entry's `t` is a meld number and its `f` a card's position in that meld, both counted from
  // 1. `caresethistory` looks the cards up by them, and 127 is the highest position
  // `canastaAddHistory` records.
  for (int i = 1; i <= a.hcount && !c.failed(); i++)
    c.range("Verlauf", a.history[i].t, 1, meldCapacity).range("Verlauf", a.history[i].f, 1, 127);
  c.card("Karte", a.kartenzwang, ranks).card("Karte", a.kartenzwangSaved, ranks).card("Karte", a.spielmit2zwang, ranks);
  c.flag("Auslegen", a.autolegen).flag("Stapel", a.pileTaken).flag("Stapel", a.holdsTopPair);
  c.flag("Drei", a.redThreesPending).range("Drei", a.redThreesCount, 0, 12);
  // 11 and 13 are the stack numbers of the stock and the pile.
  c.oneOf("Ziehen", a.drawnFrom, {0, 11, 13}).flag("Zug", a.aiPlannedThisTurn).range("Züge", a.turnCounter, 0, many);
  c.seat("Spieler", a.lastMover, seats).range("Karten", a.turnStartCount, 0, handCapacity);
  c.flag("Auslegen", a.autoLaidDown);
  checkMoves(c, a.hintMove);
  checkMoves(c, a.multizugPlan);
  c.range("Zug", a.multizugPart, 0, moveListCapacity).range("Zug", a.multizugKind, 0, 3);
  return c.result();
}
