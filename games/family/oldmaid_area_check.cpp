// The check of a loaded Old Maid area before anything of it is used: the pair being laid
// down, the deck size and the seats the game step reads.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/family/oldmaid_registration.h"
#include "games/family/oldmaid_state.h"

std::string oldMaidCheckArea(const TGameState& gs) {
  const TOldMaidArea& a = gameArea<TOldMaidArea>(gs.oldMaid);
  constexpr int seats = 6, ranks = rankJoker;
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  c.range("Sitzfolge", a.maidSeatOrder, 0, 1).range("Rundenzahl", a.gameLimit, 0, 99999);
  c.range("Punktgrenze", a.pointsLimit, 0, 99999).flag("Paare", a.colourPairs);
  c.range("Schwarzer Peter", a.maidCard, 0, 2).flag("Ziehen", a.drawFromAny);
  c.hand("Paar", a.pairCards, 2, ranks).range("Paar", a.pairRank, 0, ranks);
  c.oneOf("Karten", a.deckSize, {0, 49, 53}).flag("Ablegen", a.openingDiscards);
  c.range("Ziehen", a.drawAgain, 0, 1).seat("Spieler", a.markedSeat, seats);
  return c.result();
}
