// Doppelkopf's party events and trick specials.
//
// [SECTION] party model
// [SECTION] trick specials
// [SECTION] seat marks
// [SECTION] remarks
#include "games/skat/doppelkopf_party.h"

#include <string>

#include "core/cg.h"
#include "games/skat/doppelkopf_rules.h"
#include "games/skat/doppelkopf_state.h"
#include "games/skat/skat_services.h"
#include "sound/sound_events.h"
#include "games/skat/skat_state.h"
#include "core/program_state.h"
#include "table/stacks.h"

// [SECTION] party model

namespace {

// Tracks which party each seat belongs to and records the specials won in tricks. View 0 is public
// knowledge and views 1 to 4 are what each seat knows; doppelkopfPartyEvent is the entry through
// which the course of play changes them. doppelkopfTrickSpecials runs at the end of a trick, while
// trickBySeat still holds it, and may settle a Hochzeit or turn it into a solo. Once parties
// become public, catches within one party are removed again. The marks and remarks at the end
// build on these records.
const TCard kreuzDame = makeCard(rankQueen, suitClubs);
const TCard fuchs = makeCard(rankAce, suitDiamonds);
const TCard kreuzBube = makeCard(rankJack, suitClubs);

TDoppelkopfArea& area() { return *doppelkopfArea; }

// The seat that plays alone, or 0; doppelkopfSetPartyAllViews passes it on with each change.
int32_t loneSeat() {
  const TDoppelkopfArea& a = area();
  return a.doppelkopfSoloType > 0 ? a.doppelkopfSoloist : 0;
}

// Takes a seat, not a place in the order of play. Outside the list it gives the blank card, which
// matches none of the cards compared here.
TCard cardOf(int32_t seat) { return seat >= 1 && seat <= handUsed(trickBySeat) ? trickBySeat.k[seat] : noCard(); }

void initPublic() {
  TDoppelkopfArea& a = area();
  const int32_t type = a.doppelkopfSoloType;
  // A soloist counts only for the solo types 1 to 8; with another type the view is built without
  // one.
  const int32_t soloist = type >= 1 && type <= 8 ? a.doppelkopfSoloist : 0;
  partyInitView(a.views[0], playerCount, type, soloist, a.hochzeitSeat);
  partyDeduction(a.views[0]);
  // Overwrites whatever the seats knew privately, so initPrivate has to run after this and not
  // before.
  for (int32_t s = 1; s <= 4; s++) a.views[s] = a.views[0];
}

// Each seat knows from its own hand whether it holds a Kreuz-Dame; while a Hochzeit is open
// a seat without one may still become the partner.
void initPrivate() {
  TDoppelkopfArea& a = area();
  for (int32_t s = 1; s <= 4; s++) {
    TPartyView& v = a.views[s];
    if (v.party[s] == partyUndecided) {
      if (hasCard(sp[s].hand, kreuzDame))
        v.party[s] = partyRe;
      else if (!doppelkopfHochzeitOpen())
        v.party[s] = partyKontra;
    }
    // A seat's knowledge of itself can settle others in its view, so the deduction runs once its
    // own entry is in.
    partyDeduction(v);
  }
}

}  // namespace

void doppelkopfSetPartyAllViews(int32_t seat, int32_t value) { partySetAllViews(area().views, seat, value, loneSeat()); }

// Kinds 0 and 1 rebuild the views, without and with the hands; 2 is a played card; 4 and 5 put a
// seat into Kontra or Re; 6 is a found Hochzeit partner; 7 a solo in all but name; 8 deduces again
// after a trick. Other kinds do nothing.
void doppelkopfPartyEvent(int kind, int32_t seat) {
  TDoppelkopfArea& a = area();
  switch (kind) {
    case 0:
      initPublic();
      break;
    case 1:
      initPublic();
      initPrivate();
      break;
    case 2:
      // In a normal game a played Kreuz-Dame proves Re to everyone. That can make two seats public
      // partners, so the catches are checked right after.
      if (cardsEqual(cardOf(seat), kreuzDame) && doppelkopfIsNormalGame()) doppelkopfSetPartyAllViews(seat, partyRe);
      doppelkopfClearOwnPartySpecials();
      break;
    case 4:
      doppelkopfSetPartyAllViews(seat, partyKontra);
      break;
    case 5:
      doppelkopfSetPartyAllViews(seat, partyRe);
      break;
    case 6:
      if (seat < 1 || seat > 4) break;
      doppelkopfSetPartyAllViews(seat, partyRe);
      // Entry 0 of the seats holds values for the whole game, not for a seat.
      a.seats[0].hochzeitPartnerFound = 1;
      a.seats[0].partnerHandSize = sp[seat].count;
      doppelkopfClearOwnPartySpecials();
      break;
    case 7:
      if (seat < 1 || seat > 4) break;
      // Type and soloist are set first because both calls below depend on them: loneSeat then
      // names this seat, and with the normal game over the clearing drops every special, not just
      // those within a party.
      a.doppelkopfSoloType = doppelkopfKaroSolo;
      a.doppelkopfSoloist = seat;
      doppelkopfSetPartyAllViews(seat, partySilentSolo);
      doppelkopfClearOwnPartySpecials();
      break;
    case 8:
      partyDeduceAll(a.views);
      break;
    default:
      break;
  }
}

// Event 2 makes the seat Re first; the counting follows. If one seat plays both Kreuz-Damen and no
// Hochzeit was declared, the second one raises its counter to 2 and event 7 turns the game into
// its solo.
void doppelkopfOnCardPlayed(int32_t seat) {
  doppelkopfPartyEvent(2, seat);
  if (!cardsEqual(cardOf(seat), kreuzDame) || !doppelkopfIsNormalGame()) return;
  TDoppelkopfArea& a = area();
  a.seats[seat].kreuzDamenPlayed++;
  a.seats[0].kreuzDamenPlayed++;
  if (a.seats[seat].kreuzDamenPlayed == 2 && a.hochzeitSeat == 0) doppelkopfPartyEvent(7, seat);
}

int32_t doppelkopfPartyOf(int32_t seat, int32_t view) { return partyEntry(area().views, seat, view); }
bool doppelkopfAnyPartyUnknown() { return partyAnyUnknown(area().views); }
bool doppelkopfIsPartyUnknown(int32_t seat) { return doppelkopfPartyOf(seat, 1) == partyUndecided; }
// A Hochzeit that found no partner in three tricks is a solo: it is open no longer, so the
// parties may announce again.
bool doppelkopfHochzeitOpen() {
  return area().hochzeitSeat >= 1 && area().hochzeitPartner == 0 && doppelkopfIsNormalGame();
}

// [SECTION] trick specials

bool doppelkopfFoxRuleActive() { return doppelkopfIsNormalGame() && area().options.fuchsFangen; }
bool doppelkopfDoppelkopfRuleActive() { return doppelkopfIsNormalGame() && area().options.doppelkopf; }
bool doppelkopfKarlchenRuleActive() { return doppelkopfIsNormalGame() && area().options.karlchen; }

namespace {

// Both seats decided in the public view and in one party: a Fuchs between them is no catch.
bool samePublicParty(int32_t a, int32_t b) {
  int32_t pa = doppelkopfPartyOf(a, 0), pb = doppelkopfPartyOf(b, 0);
  return pa != partyUndecided && pb != partyUndecided && pa == pb;
}

// partyOwn counts as Kontra here; every other value, partyUndecided included, falls on the Re
// side.
bool isKontraParty(int32_t party) { return party == partyOwn || party == partyKontra; }

void clearSpecials(TDoppelkopfSeat& s) {
  s.doppelkopf = 0;
  s.doppelkopfCount = 0;
  s.karlchen = 0;
  for (int r = 1; r <= 2; r++) s.fuchs[r] = 0, s.fuchsVictim[r] = 0;
}

bool recordFuchs(int32_t winner) {
  bool any = false;
  TDoppelkopfSeat& w = area().seats[winner];
  for (int32_t i = 1; i <= 4; i++) {
    if (i == winner || !cardsEqual(cardOf(i), fuchs) || samePublicParty(i, winner)) continue;
    // A seat has two records, filled in order; with both taken a further catch is dropped. A catch
    // between seats whose parties are still open is recorded too, and
    // doppelkopfClearOwnPartySpecials removes it if they turn out to be partners.
    int r = w.fuchs[1] == 0 ? 1 : w.fuchs[2] == 0 ? 2 : 0;
    if (r == 0) continue;
    w.fuchs[r] = 1;
    w.fuchsVictim[r] = i;
    any = true;
  }
  return any;
}

// While the Hochzeit is open, the first of the first three tricks that another seat wins
// makes it the partner; a Hochzeit seat that wins all three plays alone.
void findHochzeitPartner(int32_t winner) {
  TDoppelkopfArea& a = area();
  const int32_t trick = cg.gs.subStep;
  if (!doppelkopfHochzeitOpen() || trick < 1 || trick > 3) return;
  if (winner != a.hochzeitSeat) {
    // Entered before the event, so the Hochzeit already counts as closed when the event runs.
    a.hochzeitPartner = winner;
    doppelkopfPartyEvent(6, winner);
    skatSay("Hochzeit mit " + cg.seatNameFit(a.hochzeitSeat, false), winner, 23);
  } else if (trick == 3) {
    doppelkopfPartyEvent(7, a.hochzeitSeat);
  }
}

}  // namespace

bool doppelkopfTrickSpecials(int32_t winner) {
  if (area().doppelkopfSoloType != doppelkopfNormalGame || winner < 1 || winner > 4) return false;
  TDoppelkopfSeat& w = area().seats[winner];
  bool any = false;
  // An empty hand marks the last trick, and the winner's own card must be the Kreuz-Bube.
  if (doppelkopfKarlchenRuleActive() && sp[winner].count == 0 && cardsEqual(cardOf(winner), kreuzBube)) {
    w.karlchen = 1;
    any = true;
  }
  // Only four tens or aces get there: 10 + 10 + 10 + 10 = 40, while three aces and a king make 37.
  if (doppelkopfDoppelkopfRuleActive() && doppelkopfPointsOfCards(trickBySeat) >= 40) {
    w.doppelkopf = 1;
    w.doppelkopfCount++;
    any = true;
  }
  if (doppelkopfFoxRuleActive() && recordFuchs(winner)) any = true;
  // Comes after recordFuchs, so when this trick settles the partner, the clearing in event 6 also
  // covers a catch just recorded.
  findHochzeitPartner(winner);
  return any;
}

// Outside a normal game all specials go. Within one, only catches between public partners go,
// while Karlchen and Doppelkopf stay.
void doppelkopfClearOwnPartySpecials() {
  TDoppelkopfArea& a = area();
  for (int32_t s = 1; s <= 4; s++) {
    TDoppelkopfSeat& seat = a.seats[s];
    if (!doppelkopfIsNormalGame()) {
      clearSpecials(seat);
      continue;
    }
    for (int r = 1; r <= 2; r++)
      if (seat.fuchs[r] && samePublicParty(s, seat.fuchsVictim[r])) seat.fuchs[r] = 0, seat.fuchsVictim[r] = 0;
  }
}

bool doppelkopfFuchsCounts(int32_t seat, int record) {
  if (seat < 1 || seat > 4 || record < 1 || record > 2) return false;
  const TDoppelkopfSeat& s = area().seats[seat];
  if (!s.fuchs[record]) return false;
  return isKontraParty(doppelkopfPartyOf(seat, 0)) != isKontraParty(doppelkopfPartyOf(s.fuchsVictim[record], 0));
}

// [SECTION] seat marks

int32_t doppelkopfFoxMarkState(int32_t seat) {
  if (seat < 1 || seat > 4) return 0;
  const TDoppelkopfSeat& s = area().seats[seat];
  // 0 means no catch, 1 a catch with all parties settled, and 2 one where the catcher or the
  // victim is still undecided in the public or the user's view. One open catch keeps the mark at 2
  // even if the other is settled.
  int32_t mark = 0;
  for (int r = 1; r <= 2; r++) {
    if (!s.fuchs[r]) continue;
    mark = mark == 0 ? 1 : mark;
    for (int32_t who : {seat, s.fuchsVictim[r]})
      for (int32_t view : {0, 1})
        if (doppelkopfPartyOf(who, view) == partyUndecided) mark = 2;
  }
  return mark;
}

int32_t doppelkopfKarlchenMark(int32_t seat) { return seat >= 1 && seat <= 4 && area().seats[seat].karlchen ? 1 : 0; }
int32_t doppelkopfDoppelkopfMark(int32_t seat) {
  return seat >= 1 && seat <= 4 && area().seats[seat].doppelkopf ? 1 : 0;
}

// [SECTION] remarks

namespace {

struct TRemark {
  int32_t chance;  // 0: no remark
  int32_t lower, upper;
};

// Types 3 and 4 by the trick's points: 36 or more, 33 to 35, 30 to 32.
TRemark byTrickPoints(int32_t points, int32_t sign) {
  // The sign is 1 for the winner's remark and -1 for an opponent's. A trick of 34 points has
  // chance 80 and bounds of size 2 and 3.
  if (points >= 36) return {90, 2 * sign, 3 * sign};
  if (points >= 33) return {80, 2 * sign, 3 * sign};
  if (points >= 30) return {60, 1 * sign, 2 * sign};
  return {0, 0, 0};
}

}  // namespace

void doppelkopfPlayTrickComment(int32_t type, int32_t seat, int32_t strength) {
  if (type == 5 || type == 6) {
    if (seat == 1) return;
    // For types 5 and 6 strength is a level, not points: 2 gives 80, and 4 or more gives 95. The
    // user's seat makes no such remark.
    const int32_t chance = strength <= 1 ? 60 : strength == 2 ? 80 : strength == 3 ? 90 : 95;
    soundContainer.sayComment(seat, 2, type == 5 ? 1 : 2, 0, chance);
    return;
  }
  TRemark r{};
  if (type == 1) r = {90, 2, 3};
  if (type == 2) r = {90, -3, -2};
  if (type == 3) r = byTrickPoints(strength, 1);
  if (type == 4) r = byTrickPoints(strength, -1);
  // Tricks below 30 points and unknown types leave the chance at 0, so nothing is said.
  if (r.chance > 0) soundContainer.sayComment(seat, 0, r.lower, r.upper, r.chance);
}
