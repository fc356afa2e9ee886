// The check of a loaded Schnapsen area before anything of it is used: the seats, the trump
// suit, the hand slots the marriage and the computer player's request point at, and points
// within what a game can reach.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/family/schnapsen_registration.h"
#include "games/family/schnapsen_rules.h"

std::string schnapsenCheckArea(const TGameState& gs) {
  const TSchnapsenState& a = gameArea<TSchnapsenState>(gs.schnapsen);
  constexpr int seats = 2, handSlots = 6, points = 1000;
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  c.range("Bummerl", a.bummerlLimit, 0, 200).range("Punkte", a.pointsPerBummerl, 0, 11);
  c.flag("Zudrehen", a.closingAllowed).flag("Austauschen", a.exchangeAllowed);
  for (int s = 1; s <= seats; s++) {
    c.range("Bummerl", a.bummerlWon[s], 0, 100000).range("Punkte", a.totalPoints[s], 0, points);
    c.range("Punkte", a.pointsAtClosing[s], 0, points).range("Ansage", a.marriagePoints[s], 0, points);
    c.range("Ansage", a.shownMarriage[s], 0, handSlots);
  }
  c.seat("Zudrehen", a.closer, seats).range("Richtung", a.direction, 0, 2).flag("Variante", a.variant);
  c.range("Trumpf", a.trumpSuit, 0, 4);
  c.flag("Regeln", a.strictRules).flag("Zudrehen", a.closed).flag("Ansage", a.marriageBusy);
  c.range("Ansage", a.marriagePartner, 0, handSlots).seat("Stich", a.lastTrickSeat, seats);
  c.seat("Vorausberechnung", a.precomputeSeat, seats).range("Vorausberechnung", a.precomputeCard, 0, handSlots);
  return c.result();
}
