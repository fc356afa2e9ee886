// The room a meld row has on the window: the table x its first card may take at the least and
// the x its last card may reach at the most, so that the row shows whole inside the window and
// beside, not under, the fanned hands of the seats at the table's sides.
#pragma once

#include "table/stacks.h"

struct TMeldRoom {
  float left, right;  // table x of a card's left edge at the least; of the last card at the most
};

// The room of a row whose cards lie as `row` does (its x is not read); unbounded while no table
// is on the screen.
TMeldRoom meldRowRoom(const TCardPose& row);
