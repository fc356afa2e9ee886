// The check of a loaded Mau-Mau area before anything of it is used: the seats, roles,
// counters and the card whose effect is pending lie within what the game step writes.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/family/maumau_registration.h"
#include "games/family/maumau_state.h"

std::string maumauCheckArea(const TGameState& gs) {
  const TMaumauState& a = gameArea<TMaumauState>(gs.maumau);
  const int32_t deck = maumauDeckSize(2);
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, maumauMaxSeats).range("Geber", gs.dealer, 0, maumauMaxSeats);
  c.card("Karte", a.effectCard, rank6).range("Farbwunsch", a.wishedSuit, 0, 4).range("Richtung", a.turnDirection, 0, 2);
  c.range("Strafkarten", a.penaltyCount, 0, deck).range("Strafkarten", a.savedPenalty, -200, deck + 1);
  c.oneOf("Strafkarten", a.penaltyKind, {0, maumauDrawTwo, maumauSkip});
  for (int32_t r : a.roleRank) c.range("Sonderkarten", r, -1, rank6);
  c.range("Decks", a.deckCopies, 0, 2).range("Geber", a.dealerOption, 0, maumauMaxSeats + 1);
  c.range("Kartenzahl", a.startCards, 0, 7).flag("Wertung", a.positiveScoring);
  c.range("Rundenzahl", a.roundLimit, 0, 99999).range("Punktgrenze", a.pointsLimit, 0, 99999);
  for (uint8_t f : {a.wishOnWish, a.stackDrawTwo, a.stackSkip, a.sortByRank, a.reshuffle, a.announceRule})
    c.flag("Regeln", f);
  for (uint8_t f : a.saidMau) c.flag("Mau", f);
  c.range("Züge", a.moveCounter, 0, 1000000);
  return c.result();
}
