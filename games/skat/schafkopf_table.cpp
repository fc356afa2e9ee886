// Schafkopf's new game, resume and table display.
//
// [SECTION] options and new game
// [SECTION] resume
// [SECTION] table display
#include "games/skat/schafkopf_table.h"

#include "core/cg.h"
#include "core/skat_codes.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "games/skat/schafkopf_game_step.h"
#include "games/skat/schafkopf_rules.h"
#include "games/skat/schafkopf_state.h"
#include "games/skat/skat_family_ai_debug.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"
#include "table/deal_moves.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_textures.h"

// Starts or resumes a game on the game state's area and turns its bidding and play state into
// marks on the table panel. Both entry points attach the area first, because area() follows the
// shared pointer. The display works in two stages: schafkopfRefreshPlayers fills this record from
// the area and the phase, then showTableMarks draws it, so the marks are current even when there
// is no panel.
TSchafkopfTableMarks schafkopfTableMarks{};

namespace {
TSchafkopfArea& area() { return *schafkopfArea; }
}  // namespace

// [SECTION] options and new game

void schafkopfNewGame(bool newList) {
  schafkopfAttachArea(schafkopfGameArea());
  TSchafkopfArea& a = area();
  if (newList) stat0 = stat1 = stat2 = stat3 = stat4 = 0;
  // The options and highestBidder are not cleared here, so both carry over from the previous game
  // until they are written again.
  a.firstPlayWish = a.secondPlayWish = a.playWishCount = a.declarationsMade = 0;
  a.highestOffer = a.contract = TContractRecord{};
  a.silentSoloShown = a.calledAcePlayed = 0;
  a.savedSeatKnowledge = TSavedSeatKnowledge{};
  if (newList) schafkopfReadOptions();
  cg.seatCount = playerCount = schafkopfSeats;
  cg.prepareNewGame();
  // Stacks 1..4 are the hands and 7..10 the won piles; the sync brings each hand record in line
  // with its emptied slots.
  for (int32_t s = 1; s <= 10; s++) {
    sp[s].count = 0;
    syncHandFromSlots(sp[s]);
  }
  clearHand(trickBySeat);
  clearHand(trickCards);
  a.trickPosition = 1;
  // The contract was cleared above, so this is the order for type 0, not the last game's.
  schafkopfBuildTrumpOrder();
  schafkopfBuildDeck();
  a.kontraLevel = 0;
  for (int32_t s = 0; s <= schafkopfSeats; s++) a.seats[s].answered = 0;
  for (int32_t s = 1; s <= schafkopfSeats; s++) a.partyViews[0].party[s] = a.partyViews[0].partyGuess[s] = 0;
  a.soloistSeat = 0;
  schafkopfPartyEvent(0, 0);
  TGameState& gs = cg.gs;
  if (!newList) {
    // The deal moves on one seat within a list; a dealer outside 1..4 counts as seat 4.
    gs.dealer = schafkopfSeatAfter(gs.dealer >= 1 && gs.dealer <= schafkopfSeats ? gs.dealer : schafkopfSeats, 1);
  } else {
    int32_t choice = a.options.dealerChoice;
    // Choices 2..5 name seats 1..4, so 3 gives seat 2; any other choice draws a seat from 1..4.
    gs.dealer = choice >= 2 && choice <= schafkopfSeats + 1 ? choice - 1 : randomBelow(schafkopfSeats) + 1;
  }
  gs.akspieler = gs.dealer;
}

// [SECTION] resume

void schafkopfResume() {
  schafkopfAttachArea(schafkopfGameArea());
  cg.prepareResume();
  cg.seatCount = playerCount = schafkopfSeats;
  for (int32_t i = 1; i <= stackCount; i++) syncHandFromSlots(sp[i]);
  schafkopfBuildTrumpOrder();
  // The trick's cards lie where each seat put them, the later ones above.
  TSpieler& trick = sp[schafkopfTrickStack];
  for (int32_t pos = 1; pos <= handUsed(trickCards); pos++) {
    const TCard& c = trickCards.k[pos];
    // Cards are matched by value, because the stack's slots need not follow the playing order of
    // trickCards.
    for (int32_t k = 1; k <= stackUsed(trick); k++)
      if (cardsEqual(trick.slots[k].card, c)) {
        setPlacement(trick.slots[k], scatterTrickCard(c.hi, c.hi));
        // Each later card lies 0.5 higher: position 1 at -96.5, position 4 at -95.
        trick.slots[k].pose.z = 0.5f * float(pos) - 97.0f;
      }
  }
  schafkopfRefreshPlayers();
}

// [SECTION] table display

namespace {

// skfPlateNone for Solo and the other types tells plateOf that the contract has no plate of its
// own.
uint8_t contractPlate(uint8_t type) {
  switch (type) {
    case skfSie: return skfPlateSie;
    case skfWenz:
    case skfFarbwenz: return skfPlateWenz;
    case skfGeier:
    case skfFarbgeier: return skfPlateGeier;
    case skfBettel: return skfPlateBettel;
    default: return skfPlateNone;
  }
}

uint8_t plateOf(int32_t seat) {
  const TSchafkopfArea& a = area();
  const TGameState& gs = cg.gs;
  bool bidding = gs.phase == skfPhaseAsking || gs.phase == skfPhaseDeclaring;
  bool playing = gs.phase == skfPhaseTricks || gs.phase == skfPhaseDoubling;
  // A seat that has answered loses its plate, except while it is its turn to declare.
  bool declaring = gs.phase == skfPhaseDeclaring && seat == gs.akspieler;
  uint8_t plate = skfPlatePlain;
  if (bidding && a.seats[seat].answered && !declaring) plate = skfPlateNone;
  // highestBidder can still name last game's seat here, but highestOffer is then type 0, which has
  // no plate and leaves the seat's plate as it was.
  bool standing = seat == a.highestBidder && bidding && a.playWishCount >= 2;
  if (playing || standing) {
    const TContractRecord& c = playing ? a.contract : a.highestOffer;
    if (c.type == skfRufspiel) {
      // View 1 is what seat 1 knows, so a party that seat has not learned shows neither Re nor
      // Kontra.
      int32_t party = schafkopfPartyOf(seat, 1);
      if (party == skfPartyRe) plate = skfPlateRe;
      if (party == skfPartyKontra) plate = skfPlateKontra;
      return plate;
    }
    if (playing) plate = skfPlateNone;
    if (seat == a.highestBidder && contractPlate(c.type) != skfPlateNone) plate = contractPlate(c.type);
    return plate;
  }
  // With one wish the first seat carries the plate, with two only the second; from three on,
  // neither does.
  if (bidding && ((seat == a.firstPlayWish && a.playWishCount == 1) || (seat == a.secondPlayWish && a.playWishCount == 2)))
    plate = skfPlateWantsToPlay;
  return plate;
}

}  // namespace

namespace {

// The marks on the table panel: each seat's plate on its mark, the called suit or the Ramsch
// icon, and the Kontra and Re icons.
void showTableMarks(const TSchafkopfTableMarks& m) {
  if (dlgIPanel == 0) return;
  // Only drawn, never raised: this runs after every step, the scoring's too, and raising the
  // table over the game list would leave the list's buttons without the pointer.
  setDialogOpen(dlgIPanel, 1);
  for (int32_t s = 1; s <= schafkopfSeats; s++) {
    if (elTurnMarker[s] == 0) continue;
    setElementPicture(dlgIPanel, elTurnMarker[s], m.plates[s] != skfPlateNone ? texNamePlates[m.plates[s]] : 0);
    setElementVisible(dlgIPanel, elTurnMarker[s], 1);
  }
  // Hiding comes before the icons are set, so that it cannot undo what is shown below.
  for (int32_t e = 1; e <= 8; e++) {
    setElementVisible(dlgIPanel, e, 0);
    setElementEnabled(dlgIPanel, e, 1);
  }
  for (int32_t k = 1; k <= 5; k++)
    if (elSuitIcons[k] != 0) setElementVisible(dlgIPanel, elSuitIcons[k], k == m.suitIcon ? 1 : 0);
  // The fifth suit icon has no suit: it carries the Ramsch mark.
  if (elSuitIcons[5] != 0 && m.ramschIcon) {
    // This must follow the loop above, which hides icon 5 whenever suitIcon is not 5.
    setElementPicture(dlgIPanel, elSuitIcons[5], texSuitIcons[skatTypeRamsch]);
    setElementVisible(dlgIPanel, elSuitIcons[5], 1);
  }
  if (elRoundIcons[1] != 0) setElementVisible(dlgIPanel, elRoundIcons[1], m.kontraIcon);
  if (elRoundIcons[2] != 0) setElementVisible(dlgIPanel, elRoundIcons[2], m.reIcon);
}

}  // namespace

void schafkopfRefreshPlayers() {
  TSchafkopfArea& a = area();
  // A suit without a contract is dropped from the area itself, not just from the display.
  if (a.contract.type == skfNone) a.contract.suit = 0;
  showPartyViewsDebug(a.partyViews);
  TSchafkopfTableMarks& m = schafkopfTableMarks;
  for (int32_t s = 1; s <= schafkopfSeats; s++) m.plates[s] = plateOf(s);
  bool tricks = cg.gs.phase == skfPhaseTricks;
  // 0 matches none of the icons 1..5, so the called suit shows only during the tricks of a
  // Rufspiel.
  m.suitIcon = tricks && a.contract.type == skfRufspiel ? a.contract.suit : 0;
  m.ramschIcon = a.contract.type == skfRamsch;
  m.kontraIcon = a.kontraLevel >= 1;
  // Level 2 lights both icons, since Re is said on top of Kontra.
  m.reIcon = a.kontraLevel >= 2;
  showTableMarks(m);
}
