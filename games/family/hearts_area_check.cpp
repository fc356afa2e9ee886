// The check of a loaded Hearts area before anything of it is used: the seats, the trick's
// position and counters, and the card lists the rules and the computer players walk.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/family/hearts_registration.h"
#include "games/family/hearts_state.h"

std::string heartsCheckArea(const TGameState& gs) {
  const THeartsState& a = gameArea<THeartsState>(gs.hearts);
  constexpr int seats = heartsSeats, ranks = rank6, deck = 52;
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  c.range("Sitzfolge", a.heartsSeating, 0, 1).range("Weitergeben", a.passOffset, -1, 2);
  c.hand("Weitergeben", a.passSelection, 3, ranks).hand("Karten", a.legalCards, 13, ranks);
  c.hand("Karten", a.actingHand, 13, ranks).hand("Stich", a.trick, seats, ranks);
  c.hand("Gespielte Karten", a.playedCards, deck, ranks);
  c.range("Stich", a.trickPosition, 0, seats + 1).seat("Stich", a.lastTrickWinner, seats);
  c.range("Stiche", a.tricksDone, 0, 13).range("Rundenzahl", a.roundLimit, 0, heartsNoRoundLimit);
  c.range("Punktgrenze", a.pointsLimit, 0, 99999).flag("Sonne", a.sonneRule).flag("Herz", a.heartsBroken);
  c.seat("Sonne", a.sunShooter, seats).seat("Mond", a.moonShooter, seats);
  return c.result();
}
