// The table scene: one frame of the card table drawn in layers over its backdrop, and the GL
// switch helper of the table drawing.
#pragma once

#include <cstdint>

// drawTableScene: mode 0 plain, 2 with shadows, 4 with the mirror image, 5 with both, 1 the
// pick pass only; benchmark set for the first-start hardware test's scenes.
void drawTableScene(int32_t mode, bool benchmark);
// The menu's warm-up of the table's drawing, done as a game's frames do it: without the fog
// (the renderer builds other code for a drawing in fog) and keeping nothing (a copy would hold
// the menu). The scene in a mode (0, 2, 4, 5); the feedback a still table is compared by; a
// card and a name plate drawn; a chip through the feedback and drawn.
void warmTableScene(int32_t mode);
void warmTableFeedback();
void warmTableCards();
void warmTableChip();
// The background's and the kept frame's copies made at the window's size, so that the first
// game frame fills them instead of paying for their fresh memory.
void warmTableCopies();
// One layer (1 table, 2 cards, 3 chips, 4 shadow casters, 5 shadow darkening, 7 seat
// decorations) in one pass; the engine's shine passes call it with pass 8.
void drawSceneLayer(int32_t layer, int32_t pass, bool markTable, bool benchmark);
// The still background (the room and the table) is kept and copied back while nothing it is
// drawn from changes. Off, every pass is drawn every frame (the tests compare the two).
extern bool sceneShortcuts;
// Frames drawn from the kept background since the start.
extern uint32_t keptBackgroundFrames;
// While nothing on the table moves, the whole frame (the scene and its shine) is kept too and
// copied back; frames drawn that way since the start.
extern uint32_t keptSceneFrames;
// A still table is copied back on the word of its state (table/table_state_key.h); every this
// many such frames the feedback of its layers checks it (0: every frame, as the tests do).
extern int32_t stillFrameCheckEvery;
// Frames whose state said still where the feedback found a change: each is a flaw of the state.
extern uint32_t stillStateMisses;
// Off, no finished frame is kept: each frame is drawn whole (the tests compare the kept
// background with the passes drawn one by one this way).
extern bool keepFinishedFrames;
// While a part of the table moves, the kept frame is copied back and only the window box of
// what changed is drawn again; frames drawn that way since the start.
extern uint32_t partialSceneFrames;
// In a frame drawn in part, card sides wholly outside the part send no vertex (table/card_cull.h);
// off, they are drawn and cut by the scissor (the tests compare the two).
extern bool cardCulling;
// Called, when set, after each step of a table frame with the step's name ("state",
// "feedback", "copy back", "table", "mirror", "cards", "shadows", "decorations", then from the
// shine passes' end "shine" and "keep"): the bench times the steps with it.
using TScenePassFn = void (*)(const char* step);
extern TScenePassFn scenePassDone;
// The backdrop behind the table: the room's picture, or its floor repeated in the view from
// above, placed over the whole window in layout units (the aspect class's margins included).
struct TBackdropPicture {
  int32_t texture = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;
  float repeat = 1.0f;  // times the picture repeats across and down
};
TBackdropPicture backdropPicture();
// Enables a GL capability unless a developer switch keeps it off (lighting with noLighting).
void enableGlCap(uint32_t cap);

// The scene's mirror and shadow choice for a mode (exposed for tests).
struct TSceneEffects {
  bool mirror;   // the cards' mirror image in the table top
  bool shadows;  // stencil shadow volumes
};
TSceneEffects sceneEffects(int32_t mode);
// The effects the last table frame was drawn with (the window tests' report names them).
extern TSceneEffects drawnSceneEffects;
