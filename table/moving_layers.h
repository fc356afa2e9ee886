// What the table's moving layers (cards, chips, seat decorations) would draw, taken without
// drawing: the GL's feedback of every point they send (window place, colour, texture place)
// and the pictures they bind. Two frames whose feedback and still inputs are equal look alike.
#pragma once

#include <cstdint>
#include <vector>

// The feedback of layers 2 and 3 (pass 2) and, with decorations, layer 7, as the frame draws
// them. False when it does not fit the feedback buffer: the frame is then drawn, never kept.
bool movingLayersFeedback(bool decorations, std::vector<float>& out);
// The calls in a row, this one included, that found the stacks' records as the call before
// left them: 0 while the table moves. The feedback costs a frame a few milliseconds, and the
// computer's moves at their fastest leave the table still for a frame or two only.
int32_t stacksStillCalls();
// One card sent through the feedback as the table's first still frame sends its cards: the
// renderer readies that path, which costs it a good part of a second, while the menu idles.
void warmMovingLayersFeedback();
