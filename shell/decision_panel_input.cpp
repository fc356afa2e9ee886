// The decision panel's clicks and hover preview.
#include "shell/decision_panel_input.h"

#include <algorithm>
#include <string>

#include "core/card_order.h"
#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "engine/dialogs.h"
#include "engine/engine_form.h"
#include "engine/pointer_input.h"
#include "engine/window_layout.h"
#include "platform/window.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_globals.h"

namespace {

constexpr int32_t kSkatGameTypeChoice = 55;  // the decision kind of Skat's game type
constexpr int32_t kSkatGrand = 11;           // sortHand's order of a Grand

template <int N>
int32_t positionInRow(const LArray<int32_t, 1, N>& row, int32_t element) {
  for (int k = 1; k <= N; k++)
    if (row[k] != 0 && row[k] == element) return k;
  return 0;
}

}  // namespace

int32_t decisionOptionOf(int32_t element) {
  if (element == 0) return 0;
  if (element == elDecisionContinue) return 1;
  if (element == elDecisionOption8) return 8;
  for (int32_t k : {positionInRow(elDecisionRow2, element), positionInRow(elDecisionRow3, element),
                    positionInRow(elDecisionRow4, element), positionInRow(elDecisionRow5, element),
                    positionInRow(elDecisionRow6, element), positionInRow(elDecisionRow7, element)})
    if (k != 0) return k;
  return 0;
}

// A bet button changes the chip game's stake and stays on the panel; every other click is
// the answer's path.
void decisionPanelClick(int32_t element) {
  if (dlgInGame == 0 || element < 1 || element > dialogOf(dlgInGame).count) return;
  for (int k = 1; k <= 4; k++)
    if (element == elBetButtons[k] && gameBetButtonClick(k - 1)) return;
  const uint8_t kind = elementOf(dlgInGame, element).kind;
  if (kind != ekButton && kind != ekPicture) return;
  const int32_t i = decisionOptionOf(element);
  if (i < 1 || i > decisionOptionCapacity) {
    winMessageBox(vtl.applicationTitle, "Error in di_dialog input: i=" + std::to_string(i));
    return;
  }
  const int32_t value = cg.gs.bl.optionValues[i];
  hideDialog(dlgInGame);
  // Answered: the table waits for the user no more, as after a card played, until the next
  // decision (or a refusal) shows the panel again. Still waiting, it took clicks on the hand as
  // refused cards, whose bubbles held the game back.
  inputState = 2;
  // Poker's answers carry the raise chosen with the bet buttons.
  const int32_t a = cg.gameId == gidSchafkopf ? i : cg.gameId == gidPoker ? gameAreas.pokerCurrentBet() : 0;
  cg.submitAction(2, a, value);
}

bool isBetButton(int32_t element) {
  return element != 0 && std::find(elBetButtons.begin(), elBetButtons.end(), element) != elBetButtons.end();
}

bool pointerOnDecisionButton() { return pointOnDecisionButton(vtl.pointerX, vtl.pointerY); }

bool pointOnDecisionButton(int32_t x, int32_t y) {
  if (dlgInGame == 0 || !isDialogOpen(dlgInGame)) return false;
  const int32_t h = windowLayout.viewHeight;
  if (windowLayout.viewWidth <= 0 || h <= 0) return false;
  const int32_t px = pointerUnitsX(x);
  const double py = y / double(h) * kPointerUnitsY;
  const TVTLDialog& d = dialogOf(dlgInGame);
  for (int32_t e = 1; e <= d.count; e++) {
    const TVTLElement& el = d.elements[e];
    // The bet buttons count too: disabled at their limit, a press there is no press on the table.
    if (!el.visible || (decisionOptionOf(e) == 0 && !isBetButton(e))) continue;
    const int32_t ex = d.x + el.x, ey = d.y + el.y;
    if (ex <= px && px < ex + el.width && ey <= py && py < ey + el.height) return true;
  }
  return false;
}

void Tglapp::mouseover(int32_t dialog, int32_t element) {
  if (dialog == 0 || dialog != dlgInGame) return;
  const int32_t i = decisionOptionOf(element);
  if (i < 1 || i > decisionOptionCapacity) return;
  const int32_t v = cg.gs.bl.optionValues[i];
  if (cg.gameId == gidSkat && cg.gs.bl.decisionKind == kSkatGameTypeChoice) {
    // The sort reads the weights the rules left, which may be Null's (pressing for a declarer
    // whose best game is Null): the previewed game's own put a suit game's jacks first.
    const int32_t type = i == 1 ? kSkatGrand : v;
    setSkatSortWeights(type);
    syncHandFromSlots(sp[1]);
    sortHand(sp[1].hand, type);
    syncSlotsFromHand(sp[1]);
  }
  // Doppelkopf, Schafkopf, Schnapsen and Jass preview through their tables.
  gameDecisionPreview(i, v);
}

// A preview stays until something else sorts the hand again.
void Tglapp::mouseout(int32_t, int32_t) {}
