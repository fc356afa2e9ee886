// Doppelkopf's new game, resume, table display and party-guess statistics.
//
// [SECTION] options and new game
// [SECTION] resume
// [SECTION] table display
// [SECTION] party-guess statistics
#include "games/skat/doppelkopf_callbacks.h"

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "core/game_start.h"
#include "engine/dialog_numbers.h"
#include "engine/elements.h"
#include "games/skat/doppelkopf_party.h"
#include "games/skat/doppelkopf_rules.h"
#include "games/skat/doppelkopf_scoring.h"
#include "games/skat/doppelkopf_state.h"
#include "games/skat/skat_family_ai_debug.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"
#include "table/deal_moves.h"
#include "core/program_state.h"
#include "table/stack_ops.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_textures.h"

namespace {

// Sets up a Doppelkopf game in the shared area, restores one after loading, and turns the party
// views into name plates, level markers and guess statistics. Both entry points, doppelkopfNewGame
// and doppelkopfResume, attach the area first, because the helpers reach their data through
// doppelkopfArea. doppelkopfRefreshPlayers fills the plates array, and doppelkopfSeatPlate later
// answers from it. The guess totals grow from game to game until a new list clears them.
constexpr int32_t seatsAtTable = 4;
constexpr int32_t trickStack = 12;

TDoppelkopfArea& area() { return *doppelkopfArea; }

}  // namespace

// [SECTION] options and new game

namespace {

void clearStatistics() {
  for (int32_t* s : {&stat0, &stat1, &stat2, &stat3, &stat4, &stat5, &stat6, &stat7}) *s = 0;
  for (int32_t& n : area().partyGuessStats) n = 0;
}

// A stack left over from an abandoned game would keep its cards: the trick goes too.
void emptyStacks() {
  // Stacks 1 to 4 are the hands and 7 to 10 the won piles (seat + 6). The slot count and the hand
  // are separate records of one stack, so both are emptied.
  for (int32_t s : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, trickStack}) {
    sp[s].count = 0;
    clearHand(sp[s].hand);
  }
}

void clearGameRecords() {
  TDoppelkopfArea& a = area();
  // Clearing the public view is enough here: party event 0 in doppelkopfNewGame copies it over the
  // four seats' views.
  for (int32_t s = 1; s <= seatsAtTable; s++) a.views[0].party[s] = a.views[0].partyGuess[s] = 0;
  for (TDoppelkopfSeat& seat : a.seats) seat = TDoppelkopfSeat{};
  a.hochzeitSeat = a.hochzeitPartner = 0;
  a.trickPosition = 1;
  clearHand(trickBySeat);
  clearHand(trickCards);
}

int32_t firstDealer(int32_t choice) {
  if (choice >= 2 && choice <= seatsAtTable + 1) return choice - 1;
  return std::clamp(static_cast<int32_t>(std::nearbyint(randomReal() * seatsAtTable + 0.5)), 1, seatsAtTable);
}

}  // namespace

void doppelkopfNewGame(bool newList) {
  doppelkopfAttachArea(doppelkopfGameArea());
  TDoppelkopfArea& a = area();
  if (newList) {
    // The options have to be read before the dealer is chosen below, since firstDealer takes its
    // choice from them. In a running list the totals and options stay as they are.
    clearStatistics();
    doppelkopfReadOptions();
  }
  cg.prepareNewGame();
  emptyStacks();
  a.doppelkopfSoloType = doppelkopfNormalGame;
  doppelkopfBuildTrumpOrder();  // the normal game's order sorts the dealt hands
  doppelkopfBuildDeck();
  clearGameRecords();
  a.doppelkopfSoloType = doppelkopfNormalGame;
  a.doppelkopfSoloist = 0;
  a.savedSeatKnowledge = TSavedSeatKnowledge{};
  // Builds the views from the solo type, soloist and Hochzeit seat, so it must follow their
  // resets. No hands are dealt yet, hence the event that uses public knowledge only.
  doppelkopfPartyEvent(0, 0);
  TGameState& gs = cg.gs;
  gs.dealer = newList ? firstDealer(a.options.dealerChoice) : doppelkopfSeatAfter(gs.dealer, 1);
  // The packet deal moves on one seat before each packet, so starting at the dealer gives the
  // first packet to his neighbour.
  gs.akspieler = gs.dealer;
}

// [SECTION] resume

namespace {

// The trick's cards lie in their seats' places again, each a little above the one before.
void replaceTrickCards() {
  TSpieler& trick = sp[trickStack];
  // The list and the stack are loaded separately and may differ in length; the shorter one bounds
  // the loop.
  for (int32_t k = 1; k <= std::min(handUsed(trickCards), stackUsed(trick)); k++) {
    // The card's hi field holds the seat that played it, not a deck number.
    const int32_t seat = std::clamp<int32_t>(trickCards.k[k].hi, 1, seatsAtTable);
    setPlacement(trick.slots[k], scatterTrickCard(seat, seat));
    // The first card lies at 0.5 - 97 = -96.5 and the fourth at -95.
    trick.slots[k].pose.z = 0.5f * k - 97.0f;
  }
}

}  // namespace

void doppelkopfResume(int phase) {
  if (phase != 0) return;
  doppelkopfAttachArea(doppelkopfGameArea());
  cg.prepareResume();
  playerCount = seatsAtTable;
  cg.seatCount = seatsAtTable;
  for (int32_t s = 1; s <= stackCount; s++) syncHandFromSlots(sp[s]);
  // While the solo's type is still asked, the hands keep the normal game's order.
  TDoppelkopfArea& a = area();
  const int32_t type = a.doppelkopfSoloType;
  if (type == doppelkopfSoloPending) a.doppelkopfSoloType = doppelkopfNormalGame;
  doppelkopfRebuildTrumpOrder();
  // Puts the loaded type back, otherwise a solo still being asked for would carry on as a normal
  // game.
  a.doppelkopfSoloType = type;
  replaceTrickCards();
  doppelkopfRefreshPlayers();
}

// [SECTION] table display

namespace {

// Result of the last doppelkopfRefreshPlayers, by seat; all 0 before the first refresh.
LArray<int32_t, 1, seatsAtTable> plates{};

// Reads view 1, the user's, so a plate shows no more than that view knows. In a solo the Re seat's
// plate number carries the type: type 3 becomes 10 + 3 = 13, and platePicture takes the 10 off
// again.
int32_t plateFor(int32_t seat) {
  const int32_t type = area().doppelkopfSoloType;
  const bool solo = type >= doppelkopfKreuzSolo && type <= doppelkopfBubenDamenSolo;
  const int32_t party = doppelkopfPartyOf(seat, 1);
  if (solo && party == partyRe) return doppelkopfPlateSolo + type;
  if (solo && party == partyKontra) return doppelkopfPlateNone;
  switch (party) {
    case partyUndecided: return doppelkopfPlatePlain;
    case partyRe: return doppelkopfPlateRe;
    case partyKontra: return doppelkopfPlateKontra;
    default: return doppelkopfPlateNone;
  }
}

// A suit solo shows its suit's mark; the other solos, Re and Kontra their plates.
int32_t platePicture(int32_t plate) {
  switch (plate) {
    case doppelkopfPlatePlain: return texNamePlates[1];
    case doppelkopfPlateRe: return texNamePlates[3];
    case doppelkopfPlateKontra: return texNamePlates[4];
    default: break;
  }
  // doppelkopfPlateNone gives -10 here, misses both ranges and ends as picture 0.
  const int32_t solo = plate - doppelkopfPlateSolo;
  if (solo >= doppelkopfKreuzSolo && solo <= doppelkopfKaroSolo) return texSuitIcons[solo];
  if (solo >= doppelkopfBubenSolo && solo <= doppelkopfBubenDamenSolo) return texSoloPlates[solo];
  return 0;
}

// Writes all five markers each time, so a lower level also hides the ones above it: 2 shows
// markers 1 and 2 and hides 3 to 5. An element number of 0 is skipped.
void showMarkers(const LArray<int32_t, 1, 5>& elements, int32_t shown) {
  for (int32_t j = 1; j <= 5; j++)
    if (elements[j] != 0) setElementShown(dlgIPanel, elements[j], j <= shown ? 1 : 0);
}

}  // namespace

void doppelkopfRefreshPlayers() {
  showPartyViewsDebug(area().views);
  // Computed ahead of the panel check, so doppelkopfSeatPlate is up to date without a panel too.
  for (int32_t s = 1; s <= seatsAtTable; s++) plates[s] = plateFor(s);
  if (dlgIPanel == 0) return;
  for (int32_t s = 1; s <= seatsAtTable; s++) {
    if (elTurnMarker[s] == 0) continue;
    setElementPicture(dlgIPanel, elTurnMarker[s], platePicture(plates[s]));
    setElementVisible(dlgIPanel, elTurnMarker[s], 1);
  }
  // The Kontra party's levels on the column of suit icons, the Re party's on the column
  // beside it.
  showMarkers(elSuitIcons, doppelkopfAnnouncementMarkers(true));
  showMarkers(secondIconColumn(), doppelkopfAnnouncementMarkers(false));
}

int32_t doppelkopfSeatPlate(int32_t seat) { return seat >= 1 && seat <= seatsAtTable ? plates[seat] : 0; }

int32_t doppelkopfAnnouncementMarkers(bool kontraSide) {
  const TDoppelkopfSeat& w = doppelkopfGameWide();
  // The upper bound matches the five markers of a column.
  return std::clamp(kontraSide ? w.doppelkopfKontraLevel : w.doppelkopfReLevel, 0, 5);
}

// [SECTION] party-guess statistics

namespace {

bool holdsKreuzDame(int32_t seat) {
  // A played Kreuz-Dame has left the hand, so the seat's counter stands in for it.
  return hasCard(sp[seat].hand, makeCard(rankQueen, suitClubs)) || area().seats[seat].kreuzDamenPlayed > 0;
}

}  // namespace

// askForCard calls this each time a card is asked for, so one open seat is counted again at every
// ask. A single call adds at most 4 * 4 = 16 entries.
void doppelkopfShowPartyGuessStats() {
  TDoppelkopfArea& a = area();
  for (int32_t v = 1; v <= seatsAtTable; v++)
    for (int32_t s = 1; s <= seatsAtTable; s++) {
      if (a.views[v].party[s] != partyUndecided) continue;
      const int32_t guess = a.views[v].partyGuess[s];
      const int32_t right = holdsKreuzDame(s) ? partyRe : partyKontra;
      // Slot 1 counts no guess, 2 a right one and 3 a wrong one. A seat guessed as Kontra that
      // holds or has played a Kreuz-Dame adds to slot 3.
      a.partyGuessStats[guess == partyUndecided ? 1 : guess == right ? 2 : 3]++;
    }
  const int32_t sum = a.partyGuessStats[1] + a.partyGuessStats[2] + a.partyGuessStats[3];
  std::string guessText;
  const char* names[] = {"Unknown: ", "Richtig: ", "Falsch: "};
  for (int32_t i = 1; i <= 3; i++) {
    std::string percent;
    formatPercent(a.partyGuessStats[i], sum, 2, percent);
    guessText += std::string(i > 1 ? "\n" : "") + names[i - 1] + percent + " (" + std::to_string(a.partyGuessStats[i]) + ")";
  }
  setDebugLabelText(debugLabelGuesses, guessText);
}

const std::string& doppelkopfPartyGuessText() { return debugLabelText(debugLabelGuesses); }
