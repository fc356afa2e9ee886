// The check of a loaded Blackjack area before anything of it is used: the seats, counts and
// settings the game step, the table and the computer player read as indexes or loop bounds
// lie within what the game writes. The zero area of a fresh game state passes.
#include "games/casino/blackjack_area_check.h"

#include "core/area_checks.h"
#include "core/game_areas.h"
#include "core/game_state.h"
#include "games/casino/blackjack_state.h"

std::string blackjackCheckArea(const TGameState& gs) {
  const TBlackjackState& a = gameArea<TBlackjackState>(gs.blackjack);
  TAreaCheck c;
  c.range("Decks", a.deckCount, 0, 3).seat("Geber", a.dealerSeat, 6).seat("Ergebnis", a.pendingResultSeat, 6);
  c.range("Währung", a.currency, 0, 3).range("Karten", a.cardsCollected, 0, 3 * 52);
  c.range("Einsatz", a.betOffer, 0, blackjackUnlimitedBet).range("Mindesteinsatz", a.minBet, 0, blackjackUnlimitedBet);
  c.range("Höchsteinsatz", a.maxBet, 0, blackjackUnlimitedBet).range("Startgeld", a.startMoney, 0, 100000);
  c.flag("Variante", a.variant17und4).flag("Schuh", a.shoeLifted).flag("Schuh", a.keepShoe);
  for (int s = 1; s <= 6; s++) {
    const TChipSeat& seat = a.seats[s];
    c.range("Spielerstatus", seat.state, 0, 2).range("Ergebnis", seat.potRound, -1, 1).flag("Verdoppelt", seat.allIn);
    for (int j = 1; j <= 20; j++) c.flag("Karte", a.faceUp[s][j]);
  }
  return c.result();
}
