// The decorations next to every seat: the marks of the seat's mark element, the player panel
// that shows the seat's speech bubble in the 3D scene, and the decoration layer that draws
// them with the seat labels and the network messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The fading value 0.0 .. 1.0 of an element: 0.0 while it is neither shown nor fading out,
// and for a dialog or element not built yet (number 0).
float elementOpacity(int32_t dialog, int32_t element);

// [SECTION] marks

// The picture of the seat's mark element of "#ipanel" at the seat plate, lifted per game,
// fading while the hand glides and drawn mirrored behind an open hand. xShift: to the right
// in 1/639 units.
void drawSeatAnnouncement(int32_t seat, int32_t xShift);
// The highlight over a Doppelkopf mark in state 2, at the mark's place.
void drawMarkHighlight(float alpha);

// [SECTION] player panels

// A panel's text as it is drawn: the "?" of a spoken text gone (size 0.7), long texts on two
// lines. Measured in the current font.
struct TPanelText {
  std::string line1, line2;  // line2 starts with the space it was split at
  int32_t lines = 1;
  float size = 0.8f;         // 0.6 for seat 1
  bool splitByLength = false;  // the wider line counts for the frame; not for evened poker lines
};
TPanelText splitPanelText(std::string text, int32_t seat);
// The text of the seat's speech bubble element as the panel shows it, the network status in
// its place where there is one (forced: shown even while the bubble is hidden).
std::string playerPanelText(int32_t seat, bool& forced);

// The seat's speech bubble element as a framed text panel at the seat, only while the
// element is shown (or the network status forces it) and holds more than "?".
void drawPlayerPanel(int32_t seat);

// The seat's network status text; empty outside network games.
std::string networkSeatStatus(int32_t seat, const std::string& bubbleText);
// One step of placing a seat's chat message, applied in order: a translation by (x, y, z) in
// scene units, or with rotate a turn by angle degrees about the axis (x, y, z).
struct TPlaceStep {
  bool rotate;
  float angle, x, y, z;
};
// Where a seat's chat message stands, as steps from the seat's plate.
std::vector<TPlaceStep> seatMessagePlacement(int32_t seat);
// The chat lines a network seat shows on the table, empty for a lost player.
std::string seatMessageText(int32_t seat);
// Layer 7's chat messages of the network seats beside their plates.
void drawNetworkSeatMessages();
// text, or with mode 1 the seat's network status when there is one.
std::string withNetworkStatus(int32_t seat, const std::string& text, int32_t mode);

// [SECTION] the decoration layer

// Whether layer 7 draws without the depth test: while the chips change with the bank (more
// than one chip move queued, the current one a change) and the Pot Limit flag is clear.
bool seatDecorationsOverChips();
// The game list or the engine's box (a result) stands open in front of the table.
bool tableBehindListOrBox();
// For every seat its marks, its label (not in Blackjack) and its panel; then the network
// messages. The scene's layer 7, with drawPass already set. Nothing of it while the game list
// or a result box stands in front of the table, but a network game's panels.
void drawSeatDecorations();
