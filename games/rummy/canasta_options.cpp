// Canasta's options dialog: read into the options when a list starts, and kept consistent while
// the user edits it (the dealer within the seats, the packs for the seats, teams only with four
// or six seats).
//
// [SECTION] reading
// [SECTION] refresh
#include <algorithm>
#include <string>

#include "core/cg.h"
#include "core/game_dialogs.h"
#include "core/options_reading.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/screen_mode.h"
#include "games/rummy/canasta_new_game.h"
#include "games/rummy/canasta_rules.h"
#include "games/rummy/canasta_state.h"
#include "games/rummy/rummy_option_elements.h"
#include "core/program_state.h"

namespace {

// Reads the dialog's selectors, check boxes and value fields into the options record, and moves
// selections that do not fit the seat count to ones that do. Item texts and value fields pass
// through small parsers that fall back to 99999 or to the field's initial value. The seat count
// has to be read before the dealer and the hand size, which both depend on it. Without the
// dialog's elements no option is read and only the hand size is computed.
constexpr int32_t noNumber = 99999;

int32_t itemNumber(int32_t d, int32_t e, int32_t presetEntry) {
  return canastaParseOptionNumber(readOptionItem(d, e, presetEntry));
}

}  // namespace

// [SECTION] reading

int32_t canastaValueFieldNumber(std::string_view text, int32_t initial) {
  // At most four digits keep the result within 0 to 9999, so the sum below cannot overflow. A
  // sign, space or letter anywhere gives the initial value: "12a" does not become 12.
  if (text.empty() || text.size() > 4) return initial;
  int32_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return initial;
    v = v * 10 + (c - '0');
  }
  return v;
}

// k indexes both the edit fields and their initial values. The field is rewritten only when its
// text differs from the number used: "0300" is read as 300 and then shown as "300".
int32_t canastaReadValueField(int k) {
  const int32_t d = dlgGameOptions[gidCanasta];
  const int32_t e = elCanastaValueEdits[k], initial = canastaValueInitial[k];
  if (d == 0 || e == 0) return initial;
  const std::string text = getElementText(d, e);
  const int32_t v = canastaValueFieldNumber(text, initial);
  // What the list plays with is what the field shows.
  if (text != std::to_string(v)) setElementText(d, e, std::to_string(v), 0);
  return v;
}

void canastaReadOptions() {
  TCanastaOptions& o = canastaArea().options;
  const int32_t d = dlgGameOptions[gidCanasta];
  const int32_t rounds = elRoundsList[gidCanasta], points = elPointsList[gidCanasta];
  if (d != 0 && rounds != 0 && points != 0 && elCanastaDealerList != 0) {
    const TRummyPreset& p = rummyPreset(gidCanasta);
    // The selector counts from 0, so entry 3 means four seats.
    playerCount = cg.seatCount = readOptionEntry(d, elPlayerCountList[gidCanasta], p.players) + 1;
    o.firstDealer = readDealerEntry(d, elCanastaDealerList, playerCount);
    o.nextDealer = readOptionEntry(d, elCanastaNextDealerList, p.nextDealer);
    o.listLength = itemNumber(d, rounds, p.rounds);
    o.pointLimit = itemNumber(d, points, p.points);
    // Only the point limit turns a text without a number into 0; the list length keeps 99999.
    if (o.pointLimit == noNumber) o.pointLimit = 0;
    o.packs = readOptionEntry(d, elCanastaDeckList, p.decks);
    o.teams = readOptionCheck(d, elCanastaTeams);
    o.negativeWithoutCanasta = readOptionCheck(d, elCanastaNegativeCheck);
    o.wildCanastas = readOptionCheck(d, elCanastaWildCheck);
    o.redThreesAlwaysPositive = readOptionCheck(d, elCanastaRedThreeCheck);
    o.goingOutBonus = canastaReadValueField(cvGoingOut);
    o.concealedBonus = canastaReadValueField(cvConcealed);
    o.mixedCanastaBonus = canastaReadValueField(cvMixed);
    o.naturalCanastaBonus = canastaReadValueField(cvNatural);
    o.wildCanastaBonus = canastaReadValueField(cvWild);
    o.redThreeBonus = canastaReadValueField(cvRedThree);
    o.fourRedThreesBonus = canastaReadValueField(cvFourRedThrees);
    o.jokerValue = canastaReadValueField(cvJoker);
    // A text without a number arrives as 99999 and is clamped to 2.
    o.drawCount = std::clamp(itemNumber(d, elCanastaDrawList, p.draw), 1, 2);
    o.cardsDealt = itemNumber(d, elCanastaDealList, p.deal);
    // 0 leaves the hand size to canastaCardsToDeal, which then goes by packs and seats.
    if (o.cardsDealt == noNumber) o.cardsDealt = 0;
    o.pileAlwaysFrozen = readOptionCheck(d, elCanastaFrozenCheck);
    cg.readLimitChoice(o.listLength, o.pointLimit, gidCanasta, rounds);
    o.packs = std::clamp(o.packs, 1, 3);
  }
  o.cardsPerHand = canastaCardsToDeal();
}

// [SECTION] refresh

void canastaOptionsChanged(int32_t element, int32_t backwards) {
  const int32_t d = dlgGameOptions[gidCanasta];
  const int32_t players = elPlayerCountList[gidCanasta];
  if (d == 0 || players == 0 || elCanastaDealerList == 0) return;
  const int32_t n = getTopIndex(d, players) + 1;
  const bool seats = element == players;
  if (element == elCanastaDealerList || seats) {
    int32_t m = getTopIndex(d, elCanastaDealerList);
    // Dealer entry m stands for seat m - 1, and entry 1 for no fixed seat. With three seats, entry
    // 5 moves back to 4 when stepping down; stepping up it runs through 6 and wraps to 1.
    for (int guard = 0; m > 1 && m > n + 1 && guard < 8; guard++) {
      m += backwards != 0 ? -1 : 1;
      if (m < 1 || m > 6) m = 1;
    }
    setTopIndex(d, elCanastaDealerList, std::max(m, 1));
  }
  if (element == elCanastaDeckList || seats) {
    const int32_t packs = getTopIndex(d, elCanastaDeckList);
    // Up to three seats get two packs whatever was chosen, and a single pack is raised to two for
    // any seat count.
    if (n <= 3 || packs == 1) setTopIndex(d, elCanastaDeckList, 2);
  }
  if (element == elCanastaTeams || seats) {
    if (n == 4 || n == 6) {
      setElementEnabled(d, elCanastaTeams, screenMode == 0 ? 1 : 0);
    } else {
      setElementEnabled(d, elCanastaTeams, 0);
      // The check mark is removed as well, because canastaReadOptions reads it without looking at
      // the seat count.
      setElementChecked(d, elCanastaTeams, 0);
    }
  }
  const int32_t wild = elCanastaValueEdits[cvWild];
  setElementEnabled(d, wild, 0);
  setElementEnabled(d, wild - 1, 1);
}
