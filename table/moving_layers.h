// What the table's moving layers (cards, chips, seat decorations) would draw, taken without
// drawing: the GL's feedback of every point they send (window place, colour, texture place)
// and the pictures they bind. Two frames whose feedback and still inputs are equal look alike.
#pragma once

#include <cstdint>
#include <vector>

// The feedback of what the frame draws that may change between two frames of one still
// background, in the frame's order: with the mirror, layers 3 and 2 in the mirror's pass; layers
// 2 and 3 (pass 2); with shadows, the shadow volumes (layer 4); with decorations, layer 7. False
// when it does not fit the feedback buffer: the frame is then drawn whole, never kept.
bool movingLayersFeedback(bool mirror, bool shadows, bool decorations, std::vector<float>& out);
// The feedback of the seat decorations alone (layer 7), as the whole feedback ends with it.
bool decorationsFeedback(std::vector<float>& out);
// The window box (x0, y0, x1, y1) of every primitive that differs between two feedbacks, taken
// before and after: what they drew there and what they draw now. A primitive whose picture
// changed differs too. The two may send other primitives (a card came, went, turned or is cut
// otherwise by the window's edge): what both send alike, in the same order and with the same
// picture, stays out of the box, everything else goes in. Empty (x0 > x1) when nothing differs;
// false for a stream the feedback cannot have written.
// With parts, the same differences as boxes apart from each other as well: each primitive joins
// the box it lies within kGap pixels of, so no two boxes come that near; where they would be
// more than kMax, it joins the box that grows least by it.
struct TChangedParts {
  static constexpr int32_t kMax = 4;
  static constexpr double kGap = 8;
  int32_t count = 0;
  double box[kMax][4]{};  // x0, y0, x1, y1
};
bool changedWindowBox(const std::vector<float>& before, const std::vector<float>& after, double* box,
                      TChangedParts* parts = nullptr);
// The window box of every card side in a feedback (its primitives between the side's marks).
struct TCardWindowBoxes;
void takeCardWindowBoxes(const std::vector<float>& feedback, TCardWindowBoxes& out);
// A card face, a back and a seat's name plate sent through the feedback as the table's still
// frames send their cards and seat decorations: the renderer readies that path, which costs it
// a good part of a second, while the menu idles.
void warmMovingLayersFeedback();
// The same card face, back and name plate drawn: the renderer's code for drawing them.
void warmMovingLayersDrawing();
// A chip sent through the feedback and drawn in each of its passes, as a chip game's frames do.
void warmMovingLayersChip();
