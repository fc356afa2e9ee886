// The check of a loaded Skat area before anything of it is used: the seats, game types,
// levels, counts and card lists the game step, the settlement and the computer player read
// as indexes lie within what the game writes. The zero area of a fresh game state passes.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/skat/skat_area_image.h"
#include "games/skat/skat_state.h"

namespace {

constexpr int seats = 3;
constexpr int skatRanks = rankAce;  // 7 up to the ace
constexpr int deckSize = 32;

// Every type the game writes: none, the suits, Null, Grand, Ramsch, all passed.
bool knownGameType(int32_t t) {
  return (t >= skatTypeNone && t <= skatTypeDiamonds) || t == skatTypeNull || t == skatTypeGrand ||
         t == skatTypeRamsch || t == skatTypeAllPassed;
}

void checkGame(TAreaCheck& c, const TSkatGameRecord& g) {
  for (int s = 1; s <= seats; s++) c.range("Reizwert", g.seatBid[s], -1, 1000);
  c.range("Reizwert", g.bidReached, -1, 1000).seat("Alleinspieler", g.declarer, seats);
  c.that("Spielart", knownGameType(g.gameType)).that("Spielart", knownGameType(g.overbidGameType));
  c.range("Spitze", g.spitzeAnnounced, 0, 1);
  c.range("Spielstufe", g.level, skatLevelNormal, skatLevelOffen).flag("Hand", g.handGame).flag("Gewonnen", g.won);
  c.range("Augen", g.declarerPoints, 0, 120).range("Augen", g.defenderPoints, 0, 120);
  c.flag("Ramsch", g.ramschGame).flag("Schieben", g.schiebenRound).flag("Bock", g.bockGame);
  for (int s = 1; s <= seats; s++) c.flag("Stiche", g.noTrickYet[s]).flag("Jungfrau", g.jungfrauAnnounced[s]);
  c.range("Schieben", g.pushCount, 0, 30).seat("Jungfrau", g.jungfrauLoser, seats);
  c.range("Kontra", g.kontraLevel, 0, 4).flag("Spitze", g.spitzeWrong).flag("Rum", g.rumGame);
}

void checkOptions(TAreaCheck& c, const TSkatOptions& o) {
  c.range("Wertung", o.scoring, 0, 4).range("Listenlänge", o.listLength, 0, 200);
  c.seat("Geber", o.firstDealer, seats).range("Grand", o.grandBase, 0, 24);
  c.range("Bockrunden", o.bockRounds, 0, skatRoundsThreeRounds);
  c.range("Ramschrunden", o.ramschRounds, 0, skatRoundsThreeRounds).range("Tarif", o.moneyRate, 0, 4);
}

void checkArea(TAreaCheck& c, const TSkatArea& a) {
  c.seat("Geber", a.skatDealerSeat, seats).seat("Ausspieler", a.trickLeader, seats);
  checkGame(c, a.game);
  c.seat("Geber", a.rearhand, seats).seat("Hörer", a.bidListener, seats).seat("Sager", a.bidSayer, seats);
  c.range("Reizwert", a.currentBid, 0, 1000).flag("Reizen", a.sayerTurn);
  c.range("Reizliste", a.skatBidCount, 0, skatBidListCapacity).range("Reizliste", a.skatBidIndex, 0, skatBidListCapacity);
  c.seat("Alleinspieler", a.bid.declarer, seats).that("Spielart", knownGameType(a.bid.gameType));
  // -1 once the third card of a trick is down, until the trick is taken in.
  c.seat("Ausspieler", a.bid.leadSeat, seats).range("Stich", a.bid.cardsToPlay, -1, 2);
  checkOptions(c, a.options);
  c.seat("Kontra", a.kontraDefender, seats).flag("Kontra", a.kontraSecondAsked);
}

void checkLists(TAreaCheck& c, const TSkatSavedLists& l) {
  c.hand("Stich", l.trickBySeat, seats, skatRanks, false).hand("Stich", l.trickCards, seats, skatRanks);
  c.hand("Letzter Stich", l.lastTrick, seats, skatRanks, false).hand("Gespielte Karten", l.playedCards, deckSize, skatRanks);
  c.hand("Stiche", l.declarerTricks, deckSize, skatRanks).hand("Stiche", l.defenderTricks, deckSize, skatRanks);
  for (int s = 1; s <= seats; s++)
    c.hand("Stiche", l.wonCards[s], deckSize, skatRanks).hand("Blatt", l.dealtHands[s], 12, skatRanks);
  c.hand("Skat", l.pressedSkat, 2, skatRanks).hand("Skat", l.dealtSkat, 2, skatRanks);
  c.flag("Stich", l.nullTrickTaken);
}

}  // namespace

std::string skatCheckArea(const TGameState& gs) {
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  c.oneOf("Spielphase", gs.phase, {0, 1, 4, 5, 6, 7, 8, 9});
  checkArea(c, gameArea<TSkatArea>(gs.skat));
  checkLists(c, gameArea<TSkatSavedLists>(gs.skatLists));
  return c.result();
}
