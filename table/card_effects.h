// The per-game steps drawCard takes at fixed places: Blackjack's hand tilt before the card is
// scaled, the meld table's places at the start of each iteration, the poker and meld
// highlights after the card's transform, and the labels on cards after its mesh. Each step
// asks the current game through table/table_game_hooks.h and changes nothing for a game
// without it; Skat takes none of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/meld_table_calls.h"
#include "table/camera.h"
#include "table/stacks.h"

// [SECTION] Blackjack's hand tilt

struct TCardTilt {
  float y = 0, z = 0, rotX = 0, bend = 0;  // added to the pose and to the bend b
  float x = 0;                             // the same, across the table
};
// The offsets for seat `seat`'s card at slot j with factor f (already scaled by the table
// scale s); hidden: a face-down card on its way.
TCardTilt blackjackTiltOffsets(int32_t seat, int32_t j, float f, float s, bool hidden, bool is17und4);

struct TBlackjackTilt {
  TCardTilt offsets;
  bool onFlight = false;  // held back and added to the flight pose of the moving card
};
// The whole tilt step of slot (stack, index); no tilt outside Blackjack.
TBlackjackTilt blackjackHandTilt(int32_t stack, int32_t index);

// [SECTION] the meld table and the highlights

// Stack 12 while the meld table is in use and no lay-off runs: the slot takes its place from
// its meld.
void takeMeldTablePlace(int32_t stack, int32_t index);
// While a lay-off runs: the meld's frame blends from its place before to its place after
// (dipping when it changes rows), and the laid-onto meld's cards slide to their new positions
// with a hop (plate: the side view's plate iteration, which neither slides nor hops).
void blendMeldTablePlace(int32_t stack, int32_t index, bool plate, TCardPose& stackPose, TCardPose& pose);
// The hop of a meld card sliding from position p to pNew at progress t (0 when it keeps its
// place or moves forward).
float meldSlideHop(float t, int32_t p, int32_t pNew, bool jokerSwap, int32_t swapPosition);
// The hop of a card flying into the laid-onto meld at position q, by the flight's position
// weight w; wildOverOthers: Canasta, a natural card laid with wild cards.
float meldIncomingHop(const TMeldLayOffView& v, int32_t q, float w, bool canasta, bool wildOverOthers);
// Adds that hop to the flight pose of the seat card (stack, index).
void incomingMeldHop(int32_t stack, int32_t index, float w, TCardPose& pose);
// Canasta's side view: the hop of a card flying into or out of the meld table, in units of
// 0.65 H / 502 along y.
float sideViewMeldHop(const TCardSlot& c);
// The meld highlight shows over the live table, the game list and the engine's message box
// (the result of a game), never while the help panel is open.
bool meldHighlightShown();
// Poker's best hand and the meld highlight after the card's transform: sets the highlight
// flag and strength (cleared in every other game) and lifts and rocks the card; a meld card
// lifted is marked with animType 4 and unmarked when the lift ends.
void applyCardHighlight(int32_t stack, int32_t index, bool plate, bool& highlight, float& strength);

// [SECTION] the side view's meld plate

// Seen from the side each meld stands on a plate: drawn in pass 0 in place of the face of the
// meld's first card, before the card itself (texture: the card's, 0 draws no plate).
bool meldPlateIteration(int32_t stack, int32_t index, bool backSide, int32_t pass, int32_t texture);
// The plate of the meld whose first card is stack 12's slot `index`, in that card's frame
// after its corner translation; leaves the plate's own frame on the matrix.
void drawMeldPlate(int32_t index);
// The plates drawn since the window tests' report took them last: the meld, the model-view
// matrix of the plate's middle and its size in GL units; at most 64 kept.
struct TDrawnPlate {
  int32_t meld;
  TMatrix16 frame;
  float width, height;
};
std::vector<TDrawnPlate>& drawnMeldPlates();

// [SECTION] labels

// The numbers written on cards (Go Fish books, Canasta's stock and meld owners, Schnapsen's
// and Jass's trick points, Blackjack's hand value); pass 0, after the card's mesh.
void drawCardLabels(int32_t stack, int32_t index, bool backSide);
// Canasta's stock count on the back of stock card `index` (from 10 cards down, on the card
// below while the top card flies away); the owner number on the last card of another seat's
// meld (0: none).
bool canastaStockCountShown(int32_t index, bool backSide);
int32_t meldOwnerLabel(int32_t index);
// The labels drawn since the window tests' report took them last (stack, slot, text, and the
// model-view matrix and point of the plate's middle it was drawn at); at most 64 are kept while
// nobody takes them.
struct TDrawnLabel {
  int32_t stack, index;
  std::string text;
  TMatrix16 frame;
  float middleX, middleY;
};
std::vector<TDrawnLabel>& drawnCardLabels();
