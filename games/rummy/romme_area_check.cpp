// The check of a loaded Rommé or Gin Rummy area before anything of it is used: the options
// the deal and the scoring read, the seats, and the card lists and cache sizes the turn and
// the computer player walk. Up to three packs: a card may lie in a list more than once.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/rummy/romme_registration.h"
#include "games/rummy/romme_state.h"

namespace {

constexpr int seats = 6, ranks = rankJoker, deck = 3 * 54;
constexpr int32_t many = 1000000;

void checkOptions(TAreaCheck& c, const TRommeOptions& o) {
  c.range("Geber", o.firstDealer, 0, seats + 1).range("Geber", o.nextDealer, 0, 7).flag("Wertung", o.positiveScoring);
  c.range("Rundenzahl", o.listLength, 0, 99999).range("Punktgrenze", o.pointLimit, 0, many);
  c.range("Erstes Auslegen", o.firstMeldMinimum, 0, 1000).range("Kartenspiele", o.packs, 0, 3);
  c.range("Joker", o.jokerValue, 0, 1000).range("Kartenzahl", o.cardsDealt, 0, 13);
  for (uint8_t f : {o.aroundTheCorner, o.duplicateCards, o.layOffOnOthers, o.sortByValue, o.oklahomaGin,
                    o.layOffOnKnockerHand, o.layOffOnGinHand})
    c.flag("Regeln", f);
}

}  // namespace

std::string rommeCheckArea(const TGameState& gs) {
  const TRommeArea& a = gameArea<TRommeArea>(gs.romme);
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  checkOptions(c, a.options);
  c.flag("Gin Rummy", a.ginRummy).card("Ablage", a.takenDiscard, ranks).flag("Klopfen", a.knocked);
  c.flag("Klopfen", a.layOffStage).flag("Klopfen", a.knockerDone).range("Klopfen", a.knockLimit, 0, 1000);
  c.hand("Karten", a.afterDiscard, deck, ranks, false).range("Karten", a.discardDeadwoodCount, 0, handCapacity);
  c.hand("Auswahl", a.userMeld, deck, ranks, false).range("Züge", a.meldTicks, 0, many);
  c.seat("Klopfen", a.knocker, seats).range("Ablage", a.upCardOffers, 0, many).flag("Spiel", a.ginNoGame);
  c.hand("Anlegen", a.knockerLayOffs, deck, ranks, false).range("Züge", a.turnCounter, 0, many);
  c.range("Karten", a.turnStartCount, 0, handCapacity).seat("Spieler", a.lastMover, seats);
  c.range("Züge", a.stepCalls, 0, INT32_MAX).flag("Karten", a.deadwoodHandValid);
  c.hand("Karten", a.deadwoodHand, deck, ranks, false);
  return c.result();
}
