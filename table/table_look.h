// What a viewer sees of the table at a window point, for the window tests' look at a finished
// frame: every drawn thing of the table carries a name (cards their pick names, chips,
// markers, text plates and seat panels names of their own), the frame's drawing notes the
// faces of the cards it shows and the boxes of its texts, and one feedback pass of the cards,
// chips and seat decorations tells, per window point, the name on top there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Names of the things that are no card (cards keep their pick names: 100 seat + slot, 200
// pile + slot). Each base takes the stack or seat it belongs to.
constexpr int32_t kLookChip = 10000;        // + chip stack (0 a chip in flight)
constexpr int32_t kLookMarker = 10100;      // + marker kind (0 dealer, 1 big blind, 2 small blind)
constexpr int32_t kLookSeatLabel = 10200;   // + seat: its name plate
constexpr int32_t kLookMoneyLabel = 10300;  // + chip stack: its money label
constexpr int32_t kLookCardLabel = 10400;   // + stack: a number or value written on its card
constexpr int32_t kLookBubble = 10500;      // + seat: its player panel (speech bubble)
constexpr int32_t kLookMark = 10600;        // + seat: its marks
constexpr int32_t kLookMessage = 10700;     // + seat: a network seat's message bubble
constexpr int32_t kLookNamesEnd = 10800;

// Loads the name for what is drawn next: the selection name, and while a look is taken the
// name in the feedback as well.
void loadLookName(int32_t name);
// The name loaded last (the card drawing and the callers of the text plates set it).
int32_t currentLookName();

// While set (by the window tests' report), the drawing notes the faces and texts below.
extern bool lookNotes;

// Points of a face's index corners on the card's sheet (u across, v up, 0..1): the rank's left
// and right and the suit's middle in the top left corner, then the same turned by 180 degrees
// in the bottom right one.
constexpr int kIndexPoints = 3;
constexpr float kIndexPointU[2][kIndexPoints] = {{0.07f, 0.14f, 0.09f}, {0.93f, 0.86f, 0.91f}};
constexpr float kIndexPointV[2][kIndexPoints] = {{0.92f, 0.92f, 0.84f}, {0.08f, 0.08f, 0.16f}};

// A card face drawn facing the viewer in the visible pass: its slot, and the window points
// (pixels from the client area's top-left corner) of its index corners' points.
struct TDrawnFace {
  int32_t stack, index;
  double x[2][kIndexPoints], y[2][kIndexPoints];
};
std::vector<TDrawnFace>& drawnFaces();

// A text plate or seat panel as drawn after it was kept inside the window: its name, text and
// window box (pixels from the client area's top-left corner, x0 < x1, y0 < y1).
struct TDrawnText {
  int32_t name;
  std::string text;
  double box[4];
};
std::vector<TDrawnText>& drawnTexts();
// Notes the rectangle (x0, y0) to (x1, y1) of the current matrix's plane as the box of the text
// drawn with the current look name.
void noteDrawnText(std::string_view text, float x0, float y0, float x1, float y1);

// The name on top at each window point (pixels from the client area's top-left corner) as the
// last frame drew the cards, chips and seat decorations: a plate or panel drawn without depth
// over anything, else the nearest card, chip, marker, mark or card label; 0 where nothing is.
// Needs the GL context; -1 for every point when the feedback did not fit.
std::vector<int32_t> lookNamesAt(const std::vector<std::pair<double, double>>& points);
