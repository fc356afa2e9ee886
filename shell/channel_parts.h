// The parts of the event channel and the frame handler that live in their own files, and
// the small dialog helpers they share. Tests call the parts directly.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "table/move_queue.h"

// [SECTION] dialog helpers (event_channel.cpp)

// Opens or closes the dialog so that it is open exactly when `open` holds; an open dialog
// is left where it is in the stack, and one closed beneath the top leaves the top in place.
// Dialog 0 (not built) is left alone.
void keepDialogOpen(int32_t dialog, bool open);
// (isDialogOpen is the engine's: engine/dialogs.h.)
// The pointer (or the keyboard focus) rests on the element: the engine's focus follows the
// pointer while keyboard navigation is on.
bool pointerRestsOn(int32_t dialog, int32_t element);

// [SECTION] the channel's parts

// A click on the table (table_click.cpp).
void tableClick();
// The user's bubble after a click on a hand card the rules refuse.
extern const char* const tableRefusedCardWord;
// The last table click as the test report shows it: clicks so far, the press's place, the
// input gate, the hand card and the refused card the click's pick found, and what it did
// (0 nothing, 1 a pile action, 2 refused, 3 a card played, 4 a card raised or lowered).
struct TTableClickNote {
  int32_t count = 0, x = 0, y = 0, inputState = 0, hovered = 0, refused = 0, action = 0;
};
extern TTableClickNote tableClickNote;
// A key went down (-8, keys.cpp).
void channelKey(int32_t key);
// The dialogs were re-laid out for the window's aspect (-22, event_channel.cpp).
void channelRelayout();

// [SECTION] the frame handler's parts

// Step 9: the finished moves, newest first, while no move is pending (frame_handler.cpp).
void handOverFinishedMoves(const std::function<void(const TFinishedMove&)>& take);
// The hover pick's divisor by the frame rate (hover_pick.cpp).
int32_t pickDivisor(float fps);
// Step 18, the hover pick (hover_pick.cpp).
void hoverPick();
// Before a table click: the pointer may have jumped since the last pick (a fast move lands
// between two pick passes), and the click must act on what lies under it now, so the table is
// picked again when the last pick is older than the pointer's last move.
void pickAtClick();
// Step 19, the developer panels' texts (developer_panels.cpp).
void fillDeveloperPanels();
// The "Info: " line of the developer panel.
extern std::string debugInfoText;

// Forgets what the channel and the frame handler remember between calls (the last laid-out
// aspect, the last picked pointer cell, the key buffer); for tests.
void resetChannelMemory();
// hover_pick.cpp's part of it.
void resetPickMemory();
