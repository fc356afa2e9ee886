// Mau-Mau's remarks of a computer seat: its legal cards against the decision and the top card.
#include "games/family/maumau_comment.h"

#include <algorithm>

#include "core/cg.h"
#include "games/family/maumau_rules.h"
#include "games/family/maumau_state.h"
#include "sound/sound_events.h"
#include "table/stacks.h"
#include "table/table_globals.h"

namespace {

bool silentKind(int32_t kind) { return kind == 33 || kind == 35 || kind == 36 || kind == 37 || kind == 38; }

// The ace of the wished suit with at least one more card of it, or two aces.
bool strongForTheWish(int32_t seat, int32_t wished) {
  // The whole hand is counted, not just the legal cards, so the wished ace itself adds to ofSuit
  // and a lone one gives 1, short of the 2 needed.
  int32_t ofSuit = 0, aces = 0;
  bool wishedAce = false;
  for (int32_t i = 1; i <= stackUsed(sp[seat]); i++) {
    const TCard& c = sp[seat].slots[i].card;
    if (c.f == wished) ofSuit++;
    if (c.t == rankAce) {
      aces++;
      if (c.f == wished) wishedAce = true;
    }
  }
  return (wishedAce && ofSuit >= 2) || aces >= 2;
}

TMaumauComment remark(int32_t first, int32_t second, int32_t chance) { return {true, first, second, chance}; }

}  // namespace

TMaumauComment maumauCommentFor() {
  const int32_t seat = cg.gs.akspieler;
  const int32_t kind = cg.gs.bl.decisionKind;
  // The default result has says false, so maumauComment stays silent; the seat bounds are also
  // tested before the seat's stack is read.
  if (seat <= 1 || seat > maumauMaxSeats || cg.gs.step >= 2 || silentKind(kind)) return {};
  THand legal;
  const int32_t legalCount = maumauPlayableCards(legal);
  bool plainOrAgain = false;
  for (int32_t i = 1; i <= legal.anz; i++) {
    const int32_t role = maumauCardRole(legal.k[i].t);
    if (role == 0 || role == maumauPlayAgain) plainOrAgain = true;
  }
  const TMaumauState& m = maumauArea();
  // At least 1, so the chance lookups below never index under 0 when no penalty is counted.
  const int32_t penalties = std::max(m.penaltyCount, 1);
  const int32_t topRole = maumauCardRole(maumauTopCard().t);
  // The rules run in order and the first match returns; those for a seat without a legal card give
  // negative codes, the others positive ones.
  if (kind == 32 && legalCount == 0) return remark(-2, -1, 80);
  if (kind == 31 && legalCount == 0) {
    // Code and chance are capped apart: 3 penalties give code -3 at 95, 4 or more give -3 at 100.
    static const int32_t chances[] = {80, 90, 95, 100};
    return remark(-std::min(penalties, 3), 0, chances[std::min(penalties, 4) - 1]);
  }
  if (topRole == maumauWish && legalCount == 0) return remark(-1, 0, 80);
  // If the only legal cards have other roles, control falls through to the rules below.
  if (topRole == maumauWish && plainOrAgain)
    return strongForTheWish(seat, m.wishedSuit) ? remark(3, 0, 100) : remark(1, 2, 90);
  if (kind == 31) {
    // Here a legal card exists, as the empty case returned above; 2 penalties give code 2 at 50, 3
    // or more give 3 at 60.
    static const int32_t chances[] = {40, 50, 60};
    return remark(std::min(penalties, 3), 0, chances[std::min(penalties, 3) - 1]);
  }
  if (kind == 32) return remark(1, 0, 40);
  if (topRole == maumauReverse && legalCount > 0) return remark(2, 1, 80);
  return {};
}

void maumauComment() {
  const TMaumauComment c = maumauCommentFor();
  if (c.says) soundContainer.sayComment(cg.gs.akspieler, 0, c.firstCode, c.secondCode, c.chance);
}
