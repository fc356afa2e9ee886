// The check of a loaded Schafkopf area before anything of it is used: the contracts and
// seats of the bidding and the play, the computer players' ratings and knowledge, and the
// trick lists saved beside the area.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/skat/family_area_checks.h"
#include "games/skat/schafkopf_registration.h"
#include "games/skat/schafkopf_state.h"

namespace {

// Checks the fields of a loaded Schafkopf area against the ranges the game works with and returns
// the outcome as text. One TAreaCheck is handed through the option, seat and contract checks,
// gathers what they find and gives the result at the end. Contracts share one check wherever they
// occur: as a seat's declaration, a computer player's choice, the highest offer or the contract in
// play.
constexpr int seats = schafkopfSeats, ranks = rankAce, deck = schafkopfDeckSize;

// Type and suit index the rating tables, as in contractRating[type][suit], so both must be bounded
// before a rating is looked up. Suit 0 belongs to contracts without a suit.
void checkContract(TAreaCheck& c, const TContractRecord& r) {
  c.range("Spielart", r.type, skfNone, skfRamsch).range("Farbe", r.suit, 0, 4).flag("Tout", r.tout);
}

void checkOptions(TAreaCheck& c, const TSchafkopfOptions& o) {
  c.range("Rundenzahl", o.gameLimit, 0, schafkopfNoGameLimit).range("Punktgrenze", o.pointLimit, 0, 1000000);
  c.range("Geber", o.dealerChoice, 0, seats + 1).oneOf("Tarif", o.moneyTariff, {0, 1, 2, 5, 10, 20, 50});
  c.range("Tarif", o.tariffItem, 0, 7).range("Solo", o.soloValue, 0, 5);
  for (uint8_t f : {o.tout, o.farbgeier, o.farbwenz, o.bettel, o.sie, o.kontra, o.re, o.ramsch, o.laufende, o.ownAce})
    c.flag("Regeln", f);
}

void checkSeat(TAreaCheck& c, const TSchafkopfSeat& s) {
  checkContract(c, s.seatContract);
  c.flag("Ansage", s.answered).range("Laufende", s.laufende, 0, 14);
  // The two tables have different tops: a declaring strength ends at 3, a rating for the Kontra
  // answer at 4.
  for (const auto& type : s.reRating)
    for (uint8_t r : type) c.range("Bewertung", r, 0, 3);
  for (const auto& type : s.contractRating)
    for (uint8_t r : type) c.range("Bewertung", r, 0, 4);
  checkContract(c, s.aiContract);
}

}  // namespace

std::string schafkopfCheckArea(const TGameState& gs) {
  const TSchafkopfArea& a = gameArea<TSchafkopfArea>(gs.schafkopf);
  const TSchafkopfSavedLists& l = gameArea<TSchafkopfSavedLists>(gs.schafkopfLists);
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  checkOptions(c, a.options);
  for (const TSchafkopfSeat& s : a.seats) checkSeat(c, s);
  checkContract(c, a.highestOffer);
  c.seat("Spieler", a.highestBidder, seats).seat("Spieler", a.firstPlayWish, seats).seat("Spieler", a.secondPlayWish, seats);
  // The wish count can pass the number of seats that want to play, because the second seat is
  // counted when it wishes and again when it declares. kontraLevel is 0 undoubled, 1 after Kontra,
  // 2 after Re.
  c.range("Spieler", a.playWishCount, 0, 1000).range("Ansagen", a.declarationsMade, 0, 1000).range("Kontra", a.kontraLevel, 0, 2);
  checkContract(c, a.contract);
  c.seat("Spieler", a.declarerSeat, seats).seat("Spieler", a.soloistSeat, seats);
  c.flag("Ass", a.silentSoloShown).flag("Ass", a.calledAcePlayed).range("Stich", a.trickPosition, 0, seats + 1);
  c.hand("Karten", a.legalCards, schafkopfHandSize, ranks);
  checkSeatKnowledge(c, a.savedSeatKnowledge, deck, ranks, true);
  c.hand("Stich", l.trickBySeat, seats, ranks, false).hand("Stich", l.trickCards, seats, ranks);
  return c.result();
}
