// Drawing every card of every stack for one pass of the table scene, under the face rules:
// which cards take part, in which order, with which selection name, which sides with which
// texture, and whether shaded. No pass shows a face, or lets a pick find one, that the rules
// keep hidden.
#pragma once

#include <cstdint>

// What is drawn of one card in the current pass (drawPass) and sweep.
struct TDrawRequest {
  bool front = false;         // the face side, with frontTexture
  bool back = false;          // the back side, with cardBackTexture
  int32_t frontTexture = 0;   // 0 draws depth (and names) only
  bool shade = false;         // Part of the shading: shown as unplayable or out of play
  int32_t pickName = 0;       // seats: stack * 100 + index; piles: stack * 200 + index
  bool faceOnBack = false;    // the back side shows the face too (Schnapsen's shown marriage)
  bool noShade = false;       // drawn unshaded whatever the shade rules say (the meld mirror)
};

// The meld table's walk over stack 12: per step, the slot a meld's position names and that
// meld's number. Forwards: melds 1.., then 21..; backwards (Canasta's side view): from the
// last position of the last other meld down to meld 1, skipping slots beyond `count`. At
// most `count` steps.
struct TMeldWalk {
  int32_t steps = 0;
  int32_t slot[167] = {};
  int32_t meld[167] = {};
};
void buildMeldWalk(bool backwards, int32_t count, TMeldWalk& walk);
// The slot drawn at step j: the walk's slot, 0 (nothing) when it lies beyond stack 12's count
// or holds a card of another meld; past the walk's steps the plain order's slot `plain`.
int32_t meldWalkSlot(const TMeldWalk& walk, int32_t j, int32_t plain);
// Reads what the requests of stack 12 need of the melds (their sizes, owners, and in the pick
// pass which ones the user's selection fits); drawAllStacks does so before every walk.
void readMeldTableFacts();

// The draw request of slot `index` of `stack`; sweep 1 is pass 4's first sweep, every other
// walk is sweep 2. A card that does not take part gets neither side.
TDrawRequest cardDrawRequest(int32_t stack, int32_t index, int32_t sweep);

// drawsStackReversed: the stack's cards are drawn last to first.
bool drawsStackReversed(int32_t stack, int32_t sweep = 2);
// A Hearts card passed between other hands and piles: drawn with the plain card picture.
bool hidesPassedCardFace(int32_t stack, int32_t index);

// Draws every stack for drawPass (pass 4 in two sweeps).
void drawAllStacks();

// A pile's resting cards lie one over another, each shaded whole and then covered by the next.
// On, the cards' pass first writes the depth of every eighth resting card from the top down
// where its face is opaque, so that the renderer skips the pixels of the cards below that it
// covers anyway; off, every card is shaded whole (the tests compare the two).
extern bool pileDepthFirst;
// Piles drawn with their covering cards in depth first, since the start.
extern uint32_t pilesInDepthFirst;
