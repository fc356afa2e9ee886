// The check of a loaded poker area before anything of it is used: the seats the betting
// and the blinds index by, the street and the seat records' states and actions, and money
// that is never negative.
#include <cmath>
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/casino/poker_registration.h"
#include "games/casino/poker_state.h"

namespace {

constexpr int seats = 6;
// Ten times the No Limit raise cap, far above any table's money (six seats of at most 500):
// the decisions add and double a few amounts, which then never leave the int range.
constexpr int32_t money = 10000000;

void checkSeat(TAreaCheck& c, const TChipSeat& s) {
  c.range("Spieler", s.state, 0, 2).range("Aktion", s.action, 0, 11).range("Einsatz", s.stake, 0, money);
  c.range("Einsatz", s.lastRaise, 0, money).flag("Blind", s.postedSmallBlind).flag("Blind", s.postedBigBlind);
  c.that("Spieler", std::isfinite(s.speechTimer) && std::isfinite(s.callValue) && std::isfinite(s.winChance));
  c.range("Geld", s.available, 0, money).flag("Aktion", s.canRaise).flag("Aktion", s.canCall).flag("Aktion", s.canAllIn);
  c.range("Erhöhungen", s.raisesMade, 0, money).flag("All-in", s.allIn).flag("Gewinner", s.winner);
  c.range("Pot", s.potRound, 0, seats + 1).range("Gewinn", s.won, 0, money).range("Platz", s.place, 0, seats);
  for (uint8_t b : s.bestCards) c.flag("Karten", b);
  c.range("Hände", s.outAfterHands, 0, money);
}

}  // namespace

std::string pokerCheckArea(const TGameState& gs) {
  const TPokerArea& a = gameArea<TPokerArea>(gs.poker);
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  c.range("Sitzfolge", a.seatDirection, 0, 1).range("Chips", a.chipSet, 0, 3).range("Geber", a.startSeatMode, 0, seats + 1);
  c.range("Startgeld", a.startMoney, 0, money).range("Blind", a.startBlind, 0, money).range("Blind", a.blindEvery, 0, money);
  c.flag("Limit", a.potLimit).flag("Limit", a.splitLimit).range("Tempo", a.speedWhenOut, 0, 100);
  c.range("Namen", a.nameForm, 0, 3).flag("Namen", a.germanTerms).range("Runde", a.street, 0, 7);
  c.range("Runde", a.bettingOpen, 0, 2).flag("Einsatz", a.betMade).seat("Spieler", a.firstToAct, seats);
  c.seat("Blind", a.smallBlindSeat, seats).seat("Blind", a.bigBlindSeat, seats).seat("Geber", a.dealerSeat, seats);
  for (const TChipSeat& s : a.seats) checkSeat(c, s);
  for (int32_t v : {a.limitBet, a.maxRaise, a.smallBet, a.bigBet, a.minRaise, a.raiseAmount, a.pot, a.betLevel, a.blind})
    c.range("Einsatz", v, 0, money);
  c.range("Erhöhungen", a.raisesInHand, 0, money).range("Erhöhungen", a.raisesInRound, 0, money);
  c.flag("All-in", a.someoneAllIn).that("Stimmung", std::isfinite(a.wobble)).flag("Stimmung", a.moodSpoken);
  c.flag("Stimmung", a.endReactionSpoken);
  for (int32_t r : a.refund) c.range("Pot", r, 0, money);
  return c.result();
}
