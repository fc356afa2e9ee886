// A click on the 3D table: the pile and the hand card the last pick found become actions of
// the card-game core, or, while the core lets the user choose several cards, the card is
// raised or lowered. Only while the table waits for the user (inputState 1).
#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "shell/channel_parts.h"
#include "shell/game_dialogs.h"
#include "sound/sound_events.h"
#include "sound/speech.h"
#include "table/move_queue.h"
#include "table/stacks.h"
#include "table/table_globals.h"

namespace {

// The decision panel lets the user submit the chosen cards once one is raised: a game with
// controls of its own (Hearts) refreshes them; every other game enables the first button of
// the two-option row.
void refreshSelectionControls() {
  if (gameSelectionChanged()) return;
  if (dlgInGame != 0 && elDecisionRow2[1] != 0) setElementEnabled(dlgInGame, elDecisionRow2[1], 1);
}

// Multi-selection: a card at rest goes up, a raised or moving card comes down.
void toggleCardLift() {
  const int32_t seat = cg.lastActiveSeat();
  if (seat < 1 || seat > stackCount || hoveredCard < 1 || hoveredCard > stackUsed(sp[seat])) return;
  TCardSlot& slot = sp[seat].slots[hoveredCard];
  // Go Fish keeps one raised card: while another is up the click only lowers, which leaves a
  // card at rest alone.
  const bool oneIsUp = gameSelectedCardCount() > 0;
  setCardLift(slot, slot.moving || oneIsUp ? 1 : 0, seat, hoveredCard);
  soundContainer.playEvent(soundCardRaised, seat, hoveredCard);
  refreshSelectionControls();
}

// A card of the hand clicked is still flying to its place (the deal): the hand cannot give a
// card until it has landed, a move out of it would be refused.
bool cardInFlight() {
  const int32_t seat = pickedPile != 0 && pickedPileIndex == 0 ? pickedPile : cg.lastActiveSeat();
  if (seat < 1 || seat > stackCount) return false;
  for (int32_t i = 1; i <= stackUsed(sp[seat]); i++) {
    const TCardSlot& slot = sp[seat].slots[i];
    if (slot.moving && slot.animType != 1) return true;
  }
  return false;
}

// A click on a hand card the rules refuse now (the card on top under the pointer): nothing
// moves, and while a single card is asked for the user's bubble says why. Rommé and Canasta
// keep such a card hovered.
bool refuseHandCard() {
  if (refusedHandCard == 0 || (hoveredCard != 0 && hoveredCard != refusedHandCard)) return false;
  if (inputState == 1 && cg.gs.bl.cardsSelectable != 0 && cg.gs.akspieler == 1 && cg.gs.bl.meldingMode == 0)
    say(tableRefusedCardWord, 1, 0, false);
  return true;
}

}  // namespace

const char* const tableRefusedCardWord = "Diese Karte darf jetzt nicht gespielt werden.";
TTableClickNote tableClickNote;

void tableClick() {
  TTableClickNote& note = tableClickNote;
  note = {note.count + 1, vtl.pressX, vtl.pressY, inputState, hoveredCard, refusedHandCard, 0};
  if (pickedPileIndex != 0 && inputState == 1) {
    cg.submitAction(3, pickedPile, pickedPileIndex);
    pickedPile = 0;
    pickedPileIndex = 0;
    note.action = 1;
  }
  if (refuseHandCard()) {
    note.action = 2;
    return;
  }
  // The chips' click comes with the chip games.
  if (hoveredCard == 0 || inputState != 1) return;
  if (cardInFlight()) return;
  if (cg.gs.bl.meldingMode == 0) {
    keepDialogOpen(dlgButtonPanel, false);
    // The gate closes before the card goes in: a game that refuses it shows the decision
    // again, which opens the gate anew; closing it afterwards would wait for ever.
    inputState = 2;
    note.action = 3;
    cg.submitAction(0, pickedPile, hoveredCard);
  } else {
    note.action = 4;
    toggleCardLift();
  }
}
