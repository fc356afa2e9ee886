// Cards left out of a frame drawn in part: each card side marks its primitives in the moving
// layers' feedback, so the frame knows where in the window every side lands; while the frame
// draws only a box of the window again, a side that lies wholly outside the box is computed as
// usual (its outline, its state) but sends no vertex. Its pixels would all fall outside the
// box, so the picture is the same; the software renderer is spared its vertices, and with the
// shadow volumes, their clipping.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The window box (x0, y0, x1, y1) of each card side in the feedback, by its key.
struct TCardWindowBoxes {
  std::vector<std::pair<int32_t, std::array<float, 4>>> boxes;  // sorted by key
};

// A feedback pass-through value below 0 marks a card side; pictures send their numbers (>= 0).
constexpr float kCardSideEnd = -1;
bool isCardSideMark(float value);
// The key a mark names.
int32_t cardSideKey(float mark);

// Around each card side drawCard draws (the pass, its slot and side as drawCard got them).
void beginCardSide(int32_t pass, int32_t stack, int32_t index, uint8_t backSide);
void endCardSide();

// From now on, sides whose box in these boxes lies outside the window box (x, y, width,
// height) are left out; nullptr draws every side again.
void cullCardSidesOutside(const TCardWindowBoxes* boxes, const int32_t* box);
// Sides left out since the start.
extern uint32_t culledCardSides;
