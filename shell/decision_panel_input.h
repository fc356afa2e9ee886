// The decision panel "#ingamedialog" under the user's hand: a click on an option submits the
// answer to the core (kind 2); hovering an option previews its trump or sort order.
#pragma once

#include <cstdint>

// The option number of an element of the panel: the continue button 1, the k-th button of
// any row k, the option-8 button 8; 0 for the stake buttons, the text and unknown elements.
int32_t decisionOptionOf(int32_t element);
// A click on element `element` of the decision panel: a button or picture button submits
// its option's value (action kind 2) after hiding the panel; an option outside 1..8 shows
// the platform's message box and submits nothing; the text label does nothing.
void decisionPanelClick(int32_t element);
// The pointer (vtl.pointerX, vtl.pointerY) lies on a shown option or bet button of the open
// decision panel, also a disabled one: a press there belongs to the button, not to the hand
// card drawn beneath it.
bool pointerOnDecisionButton();
// The same for the point (x, y), pixels from the window's top-left corner as the poll
// measures them.
bool pointOnDecisionButton(int32_t x, int32_t y);
// One of the panel's four bet buttons (the chip games' stake steps).
bool isBetButton(int32_t element);
