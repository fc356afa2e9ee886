// The check of a loaded War area before anything of it is used: the seats the comparison
// and the collection index by, and the wars won and pot flags within what a game reaches.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/family/war_registration.h"
#include "games/family/war_rules.h"
#include "games/family/war_state.h"

std::string warCheckArea(const TGameState& gs) {
  const TWarArea& a = gameArea<TWarArea>(gs.war);
  constexpr int deck = 54;
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, warSeats).range("Geber", gs.dealer, 0, warSeats);
  c.range("Sitzfolge", a.warSeatOrder, 0, 1).range("Rundenzahl", a.gameLimit, 0, 99999);
  c.range("Punktgrenze", a.pointsLimit, 0, 99999).flag("Joker", a.jokerWars);
  c.oneOf("Kriege", a.warsToWin, {0, 3, 6, 9}).seat("Stich", a.roundWinner, warSeats);
  for (int32_t w : a.warsWon) c.range("Kriege", w, 0, 1000000);
  c.range("Karten", a.potCardsMoved, 0, deck).seat("Spieler", a.savedSeat, warSeats);
  for (const auto& seat : a.potFaceUp)
    for (uint8_t up : seat) c.flag("Karten", up);
  return c.result();
}
