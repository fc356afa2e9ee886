// The check of a loaded Go Fish area before anything of it is used: the seats of the
// question under way, the ranks and book size, and the card lists the game step lays down.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/family/gofish_registration.h"
#include "games/family/gofish_state.h"

std::string goFishCheckArea(const TGameState& gs) {
  const TGoFishArea& a = gameArea<TGoFishArea>(gs.goFish);
  constexpr int seats = 6, ranks = rank6, deck = 52;
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  c.range("Sitzfolge", a.fishSeatOrder, 0, 1).range("Rundenzahl", a.gameLimit, 0, 99999);
  c.range("Punktgrenze", a.pointsLimit, 0, 99999).range("Kartenzahl", a.dealCount, 0, deck);
  c.flag("Paare", a.pairsVariant).flag("Regeln", a.drawFromSpread).range("Buch", a.bookSize, 0, 4);
  c.flag("Regeln", a.endWhenEmpty).range("Kartenzahl", a.emptyHandRefill, 0, deck);
  c.hand("Auswahl", a.askSelection, deck, ranks).seat("Frage", a.askedSeat, seats);
  c.range("Frage", a.askedRank, 0, ranks).seat("Frage", a.asker, seats).range("Buch", a.bookRank, 0, ranks);
  c.hand("Buch", a.bookCards, 4, ranks).range("Karten", a.lastGain, 0, 2);
  return c.result();
}
