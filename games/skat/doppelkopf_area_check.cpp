// The check of a loaded Doppelkopf area before anything of it is used: the solo type and
// seats the rules index by, the announcement levels, the trick lists and the computer
// players' ratings and knowledge. Two packs: a card may lie in a list twice.
#include <string>

#include "core/area_checks.h"
#include "core/game_state.h"
#include "games/skat/doppelkopf_registration.h"
#include "games/skat/doppelkopf_state.h"
#include "games/skat/family_area_checks.h"

namespace {

// The deck counts both copies of 24 different cards, and the Ass is the highest rank passed to the
// card list checks.
constexpr int seats = 4, ranks = rankAce, deck = 48;

// The labels name a topic, not a field, so several checks share one, here and in the functions
// below.
void checkOptions(TAreaCheck& c, const TDoppelkopfOptions& o) {
  c.range("Rundenzahl", o.gameLimit, 0, doppelkopfNoGameLimit).range("Punktgrenze", o.pointLimit, 0, 1000000);
  c.range("Geber", o.dealerChoice, 0, seats + 1).range("Solo", o.soloLead, 0, doppelkopfLeadNotSoloist);
  for (uint8_t f : {o.fuchsFangen, o.doppelkopf, o.karlchen, o.bubenDamenSolo, o.secondDulle}) c.flag("Regeln", f);
  for (uint8_t f : o.announcements) c.flag("Ansagen", f);
}

void checkSeat(TAreaCheck& c, const TDoppelkopfSeat& s) {
  c.flag("Doppelkopf", s.doppelkopf).range("Doppelkopf", s.doppelkopfCount, 0, 12).flag("Karlchen", s.karlchen);
  for (int i = 1; i <= 2; i++) c.flag("Fuchs", s.fuchs[i]).seat("Fuchs", s.fuchsVictim[i], seats);
  c.range("Damen", s.kreuzDamenPlayed, 0, seats).flag("Vorbehalt", s.vorbehalt).flag("Solo", s.soloWish);
  c.flag("Hochzeit", s.hochzeitWish).flag("Hochzeit", s.hochzeitPartnerFound).range("Hochzeit", s.partnerHandSize, 0, 12);
  // The same 0..5 as the levels in doppelkopf_announce.cpp, where 0 means that the side has said
  // nothing yet.
  c.flag("Damen", s.bothKreuzDamen).range("Ansagen", s.doppelkopfReLevel, 0, 5).range("Ansagen", s.doppelkopfKontraLevel, 0, 5);
}

void checkAISeat(TAreaCheck& c, const TDoppelkopfAISeat& s) {
  c.range("Ansagen", s.announceLimit, 0, 5).range("Solo", s.aiSoloType, 0, doppelkopfBubenDamenSolo);
  // Ratings stop at 4, the highest class doppelkopfAIRateSoloClass gives, while announceLimit
  // above may reach 5, the top result of limitOfTotal.
  for (uint8_t r : s.soloRating) c.range("Solo", r, 0, 4);
  for (uint8_t r : s.soloAnnounceLimit) c.range("Solo", r, 0, 4);
}

}  // namespace

// Reads the area out of the game state passed in, not through the doppelkopfArea pointer, and
// gathers every check in one TAreaCheck whose result is returned.
std::string doppelkopfCheckArea(const TGameState& gs) {
  const TDoppelkopfArea& a = gameArea<TDoppelkopfArea>(gs.doppelkopf);
  TAreaCheck c;
  c.range("Spieler am Zug", gs.akspieler, 0, seats).range("Geber", gs.dealer, 0, seats);
  checkOptions(c, a.options);
  // The pending value is accepted beside the range from normal game to Buben-Damen solo, so a game
  // whose solo is still open passes too.
  c.that("Solo", (a.doppelkopfSoloType >= doppelkopfNormalGame && a.doppelkopfSoloType <= doppelkopfBubenDamenSolo) ||
                     a.doppelkopfSoloType == doppelkopfSoloPending);
  c.seat("Solo", a.doppelkopfSoloist, seats).seat("Hochzeit", a.hochzeitSeat, seats).seat("Hochzeit", a.hochzeitPartner, seats);
  for (const TDoppelkopfSeat& s : a.seats) checkSeat(c, s);
  // The trump list may be as long as the deck, but legal cards come from a single hand and so
  // number at most 12.
  c.hand("Trumpf", a.trumps, deck, ranks, false).hand("Karten", a.legalCards, 12, ranks, false);
  c.range("Stich", a.trickPosition, 0, seats + 1);
  // doppelkopfListsFromArea later copies these two lists into the shared trick lists; each holds
  // at most one card per seat.
  c.hand("Stich", a.savedTrickBySeat, seats, ranks, false).hand("Stich", a.savedTrickCards, seats, ranks, false);
  for (const TDoppelkopfAISeat& s : a.doppelkopfAISeats) checkAISeat(c, s);
  checkSeatKnowledge(c, a.savedSeatKnowledge, deck, ranks, false);
  return c.result();
}
