// The hover pick of the frame handler: which hand card or pile lies under the pointer (or
// under the keyboard focus on #ipanel's invisible buttons). Picking redraws the table in
// selection mode, so it runs only every first to fourth frame by the frame rate, and below
// 40 frames per second only when the pointer has moved to another 2-pixel cell; a click
// picks again first, at the press's own place.
#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/frame_rate.h"
#include "engine/frame_times.h"
#include "engine/gl_context.h"
#include "engine/screen_mode.h"
#include "net/net_transport.h"
#include "platform/window.h"
#include "shell/channel_parts.h"
#include "shell/decision_panel_input.h"
#include "shell/game_dialogs.h"
#include "table/picking.h"
#include "table/stacks.h"
#include "table/table_globals.h"
#include "table/table_questions.h"

namespace {
constexpr int32_t kStock = 11, kCentre = 12;
constexpr float kEveryFrameRate = 40;  // from this frame rate on every d-th frame picks

// The pointer's 2-pixel cell at the last pick. cg.pointerCode folds the cell into one number
// that repeats once x reaches 128 ((128,0) and (0,2) give the same), so the change test
// compares the cell itself.
int32_t lastCellX = -1, lastCellY = -1;

// Nothing of the table may be hovered: a result or the in-game menu is shown, the stencil
// test is off, the game list is in front, or the menu of a network game is open.
bool tableHoverBlocked() {
  if (screenMode == 2 || appopt.stencilTest != 1) return true;
  if (screenMode != 1) return false;
  if (dlgGameList != 0 && vtl.topDialog == dlgGameList && isDialogOpen(dlgGameList)) return true;
  return isNetGame() && isDialogOpen(dlgGameMenu);
}

// #ipanel's invisible buttons stand for the hand cards (1..48), the stock (49) and the
// centre pile's four places (51..54) while the pointer, or the keyboard focus the user moves,
// rests on them. The hand cards' buttons only while no card of the table lies under the
// pointer: they overlap the neighbours of a fanned hand.
int32_t pickFromIPanel(int32_t o, bool handButtons) {
  if (dlgIPanel == 0) return o;
  for (int32_t k = 1; k <= 48 && handButtons; k++)
    if (pointerRestsOn(dlgIPanel, elActionButtons[k])) o = k;
  if (pointerRestsOn(dlgIPanel, elActionButtons[49]) && stackUsed(sp[kStock]) > 0) {
    pickedPile = kStock;
    pickedPileIndex = stackUsed(sp[kStock]);
    o = 0;
  }
  for (int32_t k = 51; k <= 54; k++) {
    if (!pointerRestsOn(dlgIPanel, elActionButtons[k]) || stackUsed(sp[kCentre]) == 0) continue;
    pickedPile = kCentre;
    pickedPileIndex = k - 50;
    o = 0;
  }
  return o;
}

// The pick at (x, y), pixels from the window's top-left corner as the poll measures them.
void pickUnderPointer(int32_t x, int32_t y) {
  refusedHandCard = 0;
  if (tableHoverBlocked()) {
    hoveredCard = 0;
    return;
  }
  int32_t o = 0;
  if (cg.gs.tutorialMode == 0) {
    TFrameWorkTimer timer(fwPick);
    o = pickAt(x, y);
  }
  if (cg.gs.bl.pilesSelectable == 0) pickedPileIndex = 0;
  // A card on top under the pointer that the rules refuse is no hovered card: a click on it is
  // refused, and neither a card beneath it nor the button of the raised card beside it stands
  // in for it.
  const int32_t seat = seatUnderPointer > 0 ? seatUnderPointer : 1;
  const bool cardUnderPointer = o >= 1 && seat <= stackCount && o <= stackUsed(sp[seat]);
  if (cardUnderPointer && !isLegalCard(sp[seat].slots[o].card)) refusedHandCard = o;
  // Rommé and Canasta show every hand card as hovered; they judge the cards themselves.
  if (cg.gameId == gidRomme || cg.gameId == gidCanasta) {
    hoveredCard = o;
    return;
  }
  if (refusedHandCard != 0) o = 0;
  if (pickedPileIndex == 0 && pointerRestsOn(dlgIPanel, elTableHotspot)) pickedPileIndex = stackUsed(sp[kStock]);
  hoveredCard = pickFromIPanel(o, !cardUnderPointer);
}

bool pointerMovedSincePick(int32_t x, int32_t y) { return x / 2 != lastCellX || y / 2 != lastCellY; }

void pickAtPointer(int32_t x, int32_t y) {
  cg.lastPointerCode = cg.pointerCode;
  lastCellX = x / 2;
  lastCellY = y / 2;
  // A shown decision button over the hand takes the pointer: the card beneath it is not
  // hovered (nor lifted), and the pick does not take the button's hover away, which would
  // leave a press there to neither.
  if (pointerOnDecisionButton()) {
    refusedHandCard = 0;
    hoveredCard = 0;
    pickedPile = pickedPileIndex = 0;
    return;
  }
  const WindowRect window = winRect();
  pickUnderPointer(x - window.left, y - window.top);
}

}  // namespace

void resetPickMemory() { lastCellX = lastCellY = -1; }

int32_t pickDivisor(float fps) {
  if (fps > 105) return 4;
  if (fps > 65) return 3;
  if (fps > 45) return 2;
  return 1;
}

void hoverPick() {
  // Every frame, so the developer's autoPlay toggle hands seat 1 over at once.
  cg.seatRecords[1].kind = vtl.autoPlay ? seatKindComputer : seatKindUser;
  const float fps = vtlInfo.fps;
  if (cg.frameCount % pickDivisor(fps) != 0) return;
  int32_t x = 0, y = 0;
  winCursorPos(x, y);
  cg.pointerCode = x / 2 + 64 * (y / 2);
  // The core clears lastPointerCode after a user step, which forces a new pick.
  if (fps < kEveryFrameRate && !pointerMovedSincePick(x, y) && cg.pointerCode == cg.lastPointerCode) return;
  pickAtPointer(x, y);
}

void pickAtClick() {
  if (!engineGLReady()) return;  // no scene to pick from: the last answer is all there is
  // At the press's own place, whatever the frames picked before: the pointer may have come
  // there with the press, or the table may have changed under a resting pointer since.
  pickUnderPointer(vtl.pressX, vtl.pressY);
}
