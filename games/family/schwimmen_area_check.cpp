// The check of a loaded Schwimmen area before anything of it is used: the counters of the
// play and each computer seat's plan, whose slots index the hand and the middle.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/family/schwimmen_registration.h"
#include "games/family/schwimmen_state.h"

namespace {

constexpr int seats = 6, ranks = rankAce;

void checkPlan(TAreaCheck& c, const TSchwimmenPlan& p) {
  c.range("Plan", p.handIndex, -1, 3).range("Plan", p.middleIndex, 0, 3);
  c.card("Plan", p.handCard, ranks).card("Plan", p.middleCard, ranks).range("Plan", p.kind, 0, 2);
  c.range("Plan", p.collectedSuit, 0, 4).range("Plan", p.collectedRank, 0, ranks);
}

}  // namespace

std::string schwimmenCheckArea(const TGameState& gs) {
  const TSchwimmenArea& a = gameArea<TSchwimmenArea>(gs.schwimmen);
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  c.range("Geber", a.firstDealerOption, 0, seats + 1).flag("Regeln", a.tripleRule);
  c.flag("Regeln", a.swapAllAllowed).flag("Wertung", a.scorePositive);
  c.range("Rundenzahl", a.gameLimit, 0, 99999).range("Punktgrenze", a.pointsLimit, 0, 99999);
  c.range("Klopfen", a.knockTurns, 0, 1000000).range("Schieben", a.passCount, 0, 1000000);
  c.flag("Klopfen", a.knocked).range("Mitte", a.lastLaidSlot, 0, handCapacity);
  for (const TSchwimmenPlan& p : a.seatPlans) checkPlan(c, p);
  return c.result();
}
