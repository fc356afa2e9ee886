// The bytes of the table's state that its cards and chips are drawn from, to know a still
// table without taking the GL's feedback.
#include "table/table_state_key.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "table/seat_markers.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/env_param.h"
#include "engine/screen_mode.h"
#include "table/animation.h"
#include "table/chip_drawing.h"
#include "table/chips.h"
#include "core/program_state.h"
#include "table/seat_cursor.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_pictures.h"

namespace {

template <class T>
void add(std::vector<unsigned char>& out, const T& value) {
  const auto* p = reinterpret_cast<const unsigned char*>(&value);
  out.insert(out.end(), p, p + sizeof value);
}

// The stack's own fields and the slots in use (those above are never drawn).
void addStack(std::vector<unsigned char>& out, const TSpieler& s) {
  const auto* begin = reinterpret_cast<const unsigned char*>(&s.count);
  out.insert(out.end(), begin, reinterpret_cast<const unsigned char*>(&s) + sizeof s);
  const auto* slots = reinterpret_cast<const unsigned char*>(&s.slots[1]);
  out.insert(out.end(), slots, slots + sizeof(TCardSlot) * size_t(stackUsed(s)));
}

// The in-game panel's elements shade the cards they stand for and the turn marker's seat as
// they fade.
void addPanelFades(std::vector<unsigned char>& out) {
  if (dlgIPanel == 0) return;
  for (int32_t e = 1; e <= dialogOf(dlgIPanel).count; e++) {
    add(out, isElementVisible(dlgIPanel, e));
    add(out, getElementFade(dlgIPanel, e));
  }
}

// The game state but its step clock and sound flag, which the driver sets again every tick,
// and the game's own clock that no drawing reads: nothing on the table is drawn from them.
void addGameState(std::vector<unsigned char>& out) {
  const size_t at = out.size();
  add(out, cg.gs);
  const TGameCallbacks& facts = tableFacts();
  for (const auto& [offset, size] : {std::pair{offsetof(TGameState, lastStepTick), sizeof cg.gs.lastStepTick},
                                     std::pair{offsetof(TGameState, msSinceStep), sizeof cg.gs.msSinceStep},
                                     std::pair{offsetof(TGameState, voicePlaying), sizeof cg.gs.voicePlaying},
                                     std::pair{facts.undrawnClockOffset, facts.undrawnClockSize}})
    if (offset + size <= sizeof cg.gs) std::memset(out.data() + at + offset, 0, size);
}

void addChips(std::vector<unsigned char>& out) {
  add(out, fewerChips);
  add(out, plainChips);
  for (const TChipStack& s : chipStacks) {
    add(out, s.pileLayout);
    add(out, s.basePose);
    add(out, s.anchorPose);
    add(out, s.departedCount);
    for (const TChipRow& row : s.rows) {
      add(out, row.count);
      add(out, row.incomingCount);
      add(out, row.pilePose);
      // The slots in use and those kept for chips on their way.
      const size_t used = std::min(row.chips.size(), size_t(std::max(0, row.count + std::max(0, row.incomingCount))));
      add(out, used);
      for (size_t k = 0; k < used; k++) add(out, row.chips[k]);
    }
  }
  add(out, chipAnimation.moveCount());
  for (int32_t i = 0; i < chipAnimation.moveCount(); i++) add(out, chipAnimation.move(i));
  add(out, chipAnimation.transferCount());
}

}  // namespace

void tableStateKey(std::vector<unsigned char>& out) {
  out.clear();
  for (const TSpieler& s : sp) addStack(out, s);
  for (const TSpieler& s : spLayout) addStack(out, s);
  add(out, cg.gameId);
  add(out, cg.seatCount);
  addGameState(out);
  add(out, playerCount);
  add(out, pileCount);
  add(out, envParam);
  add(out, appopt);
  add(out, screenMode);
  add(out, vtl.developerSwitch7);
  // Where the pointer is: hovered cards rise, a poker seat's best hand rocks.
  for (int32_t v : {int32_t(inputState), hoveredCard, pickedPile, pickedPileIndex, seatUnderPointer, lastPickedCard,
                    pendingHoverCard, seatAtCursor(true)})
    add(out, v);
  for (int32_t seat = 0; seat <= 8; seat++) {
    add(out, seatHoverOpacity(seat));
    add(out, seatMarkerOpacity(seat));
    add(out, seatLabelScale(seat));
  }
  add(out, standingsFade());
  addPanelFades(out);
  // The rocking of raised cards turns with the phase only where a drawing read it.
  if (wobblePhaseDrawn) add(out, wobblePhase);
  add(out, cardFaceTextures);
  add(out, cardBackTextures);
  add(out, cardBackReflectionTextures);
  add(out, cardBackTexture);
  add(out, plainCardTexture);
  addChips(out);
}
