// The seat plate, the anchor of everything the table writes next to a seat, the small text
// plates of labels and badges, and the network message bubbles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "table/camera.h"
#include "table/card_cover.h"

// [SECTION] the seat plate

// The model-view matrix at the seat's plate: just in front of its cards, turned toward the
// viewer. In the mirror pass (drawPass 4) it is mirrored below the table top and also written
// into tableMatrix.
TMatrix16 seatPlateMatrix(int32_t seat);
// Loads seatPlateMatrix into the model-view matrix. The two further values are the callers'
// and change nothing. Callers save and restore the matrix around it.
void placeAtSeatPlate(int32_t seat, int32_t unusedA = 0, int32_t unusedB = 0);
// The seat's camera for its name label; Canasta's side view shows the labels a little larger.
void placeAtSeatLabel(int32_t seat);

// [SECTION] text plates

// Moves the current matrix within its own plane so that the rectangle (x0, y0) to (x1, y1) of
// that plane lies in the viewport, a few pixels inside its edges, off the window buttons at
// the top right (windowButtonsBox) and above the decision panel's shown buttons at the bottom
// (shownElementsBox): a plate or bubble near the window's side would otherwise be cut off there
// or hidden under them. A rectangle that fits nowhere, a plane seen edge-on,
// the pick pass and the mirror pass leave the matrix as it is; the feedback passes measure it
// moved, as it is drawn.
// With `keepOff`, it also moves up or down past those plates (window boxes of the plates drawn
// before in the scene).
void keepInWindow(float x0, float y0, float x1, float y1,
                  const std::vector<card_cover::TDrawnPlate>* keepOff = nullptr);

// A short text on a small rounded plate at the current matrix, only while the engine shows its
// interface; it stays inside the window (keepInWindow). kind: the caller's stack or chip kind
// (8 the pot, 77 the marriage badge); tilted: the card and chip callers' plates lean back
// further; alpha scales plate and text. A text starting with "!" is centred on the anchor.
// clearOfLabels: the plate also keeps off the labels drawn before it in the scene.
void drawTextPlate(std::string_view text, int32_t kind, bool tilted, float alpha, bool clearOfLabels = false);
// A chip stack's label at the current matrix, faded by opacity; the pot's (chipLabel, stack 8)
// moves aside while its 40-chips fill a second pile, the user's (stack 1) keeps off the labels
// on the user's cards.
void drawSpeechBubble(std::string_view text, int32_t stack, bool chipLabel, float opacity);

// [SECTION] network message bubbles

// A message wrapped for its bubble: lines separated by carriage returns, at most five.
struct TSeatMessageWrap {
  std::string text;
  float widest = 0;   // the widest line in the engine's text units
  float height = 0;   // 1.22 per line
};
// Wraps a seat's message at the line limit of the table's seat count (11 text units, 9 with
// eight seats, 10 with seven) in the current font: at a space past the limit, or inside a
// word one and a half limits wide; beyond five lines the oldest go.
TSeatMessageWrap wrapSeatMessage(std::string_view text, int32_t seats);
// The lines of a wrapped message, split at its CR characters.
std::vector<std::string> splitMessageLines(const std::string& text);
// The message bubble of a network seat at the current matrix (the seat's plate and message
// place); it rises once when a new message first shows.
void drawSeatMessage(std::string_view text, int32_t seat, float alpha);
