// The check of a loaded Jass area before anything of it is used: the mode, the seats and
// teams, the Weis phase's counts and stage, and the card lists the rules walk.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/family/jass_registration.h"
#include "games/family/jass_state.h"

namespace {

// Walks a loaded Jass area once and passes the values to one TAreaCheck, whose result goes back to
// the caller as text. checkPoints takes the fields kept per seat, jassCheckArea takes the rest and
// calls it in between. The state is only read, never corrected. Seats count from 1, so index 0 of
// the seat arrays is not looked at.
constexpr int seats = jassSeats, ranks = rank6, deck = 36;
constexpr int32_t points = 10000;  // far above a deal's points with every bonus

void checkPoints(TAreaCheck& c, const TJassState& a) {
  for (int s = 1; s <= seats; s++) {
    c.range("Weis", a.weisPoints[s], 0, points).range("Punkte", a.trickPoints[s], 0, points);
    c.range("Stöcke", a.stoeckPoints[s], 0, points).range("Weis", a.pendingWeis[s], 0, points);
    c.range("Stöcke", a.pendingStoeck[s], 0, points).range("Letzter Stich", a.lastTrickBonus[s], 0, points);
    // Four seats share 36 cards, so a hand has at most 9, and the cards of a Weis come out of one
    // hand.
    c.range("Weis", a.declaredWeis[s], 0, 1000).hand("Blatt", a.dealtHands[s], 9, ranks);
    c.hand("Weis", a.weisCards[s], 9, ranks);
    for (int suit = 1; suit <= 4; suit++) c.range("Stöcke", a.stoeckState[s][suit], 0, 2);
  }
}

}  // namespace

std::string jassCheckArea(const TGameState& gs) {
  const TJassState& a = gameArea<TJassState>(gs.jass);
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  c.range("Rundenzahl", a.roundLimit, 0, jassNoRoundLimit).range("Punktgrenze", a.pointsLimit, 0, 99999);
  c.seat("Geber", a.firstDealer, seats).range("Zählweise", a.countingOrder, 0, 3);
  for (uint8_t f : {a.weisOn, a.stoeckOn, a.obenabeAllowed, a.undenufeAllowed, a.slalomAllowed}) c.flag("Regeln", f);
  c.hand("Karten", a.legalCards, 9, ranks).hand("Karten", a.actingHand, 9, ranks);
  c.hand("Stich", a.trick, seats, ranks).hand("Gespielte Karten", a.playedCards, deck, ranks);
  // Suits are 1 to 4 and the other modes run from jassObenabe to jassSlalomUndenufe; a number in
  // the gap, such as 7, fails.
  c.that("Spielart", a.mode == jassModeNone || (a.mode >= 0 && a.mode <= 4) ||
                         (a.mode >= jassObenabe && a.mode <= jassSlalomUndenufe));
  c.seat("Trumpf", a.trumpChooser, seats).range("Stich", a.trickPosition, 0, seats + 1);
  c.range("Stiche", a.tricksDone, 0, 9).seat("Stich", a.trickWinner, seats).seat("Stich", a.lastTrickSeat, seats);
  checkPoints(c, a);
  c.card("Karte", a.playedCard, ranks).range("Weis", a.weisOptionCount, 0, 8);
  c.range("Weis", a.bestWeis, 0, 1000).range("Weis", a.bestWeisCount, 0, seats).seat("Weis", a.weisWinner, seats);
  // Spans the tie-break levels below 10 and the later stages 10, 20, 30, 98 and 99; numbers
  // between these pass too.
  c.range("Weis", a.weisStage, 0, 99);
  for (int32_t n : a.noteCount) c.range("Stich", n, 0, 3);
  return c.result();
}
