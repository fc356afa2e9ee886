// Presenting only the part of a frame that changed (see frame_part.h).
#include "engine/frame_part.h"

#include <GL/gl.h>

#include <algorithm>
#include <utility>

#include "engine/engine_form.h"
#include "engine/frame_dump.h"
#include "engine/frame_pacing.h"
#include "platform/window.h"

uint32_t partPresentedFrames = 0, wholePresentedFrames = 0, presentedBoxes = 0;

namespace {
enum class TColour : uint8_t {
  cleared,  // the frame's start cleared it
  kept,     // the back buffer still holds the screen; the table has not said how it draws
  whole,    // kept, then cleared: the frame draws whole
  part,     // only the box is drawn and presented
};

struct TFramePart {
  bool screenInBack = false;  // the back buffer holds what the screen shows
  bool tableFrame = false;    // the table drew the current frame (and said how)
  bool lastTableFrame = false;
  bool drawing = false;       // a frame began and is not yet presented
  bool wholeWanted = true;    // something besides the dialogs changed since the last whole frame
  int32_t width = 0, height = 0;  // the window when the screen was presented
  TColour colour = TColour::cleared;
  int32_t boxes[kMaxFrameBoxes][4]{};
  int32_t count = 0;
  TWholeSceneFn whole = nullptr;
  TBoxSceneFn again = nullptr;
} part;

// The window's colour cleared with the scissor out of the way.
void clearColour() {
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST);
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

// The frame cut to its box draws whole after all: the table's whole scene back, nothing cut.
void makeWhole() {
  glDisable(GL_SCISSOR_TEST);
  part.whole();
  part.colour = TColour::whole;
}

bool partMustGoWhole() { return part.colour == TColour::part && (part.wholeWanted || !interfaceAsDrawn()); }
}  // namespace

bool beginFramePart(bool nested) {
  // A frame that never reached its present (an exception in its step) left the back buffer
  // half drawn, perhaps with its scissor on.
  if (std::exchange(part.drawing, true)) part.screenInBack = false;
  glDisable(GL_SCISSOR_TEST);
  part.colour = TColour::cleared;
  part.tableFrame = false;
  if (nested || !part.screenInBack || !part.lastTableFrame || part.wholeWanted)
    return false;
  if (vtl.dev.wireframePass || vtl.dev.skipSolidPass || vtl.skipPresentOnce || frameDumpWanted()) return false;
  int32_t width = 0, height = 0;
  winClientSize(width, height);
  if (width != part.width || height != part.height || !winCanPresentBox() || !interfaceAsDrawn()) return false;
  part.colour = TColour::kept;
  return true;
}

bool frameColourKept() { return part.colour == TColour::kept; }

void clearKeptColour() {
  part.tableFrame = true;
  if (part.colour != TColour::kept) return;
  clearColour();
  part.colour = TColour::whole;
}

void presentOnlyBox(const int32_t box[4], TWholeSceneFn whole) {
  const int32_t boxes[1][4] = {{box[0], box[1], box[2], box[3]}};
  presentOnlyBoxes(boxes, 1, whole, nullptr);
}

void presentOnlyBoxes(const int32_t (*boxes)[4], int32_t count, TWholeSceneFn whole, TBoxSceneFn again) {
  part.tableFrame = true;
  if (part.colour != TColour::kept || !whole || count < 1 || count > kMaxFrameBoxes || (count > 1 && !again)) return;
  part.whole = whole;
  part.again = again;
  part.count = count;
  for (int32_t k = 0; k < count; k++) std::copy(boxes[k], boxes[k] + 4, part.boxes[k]);
  part.colour = TColour::part;
}

bool framePartOnly() { return part.colour == TColour::part; }

namespace {
void scissorOnBox(int32_t k) {
  const int32_t* b = part.boxes[k];
  glEnable(GL_SCISSOR_TEST);
  glScissor(b[0], b[1], b[2], b[3]);
}
}  // namespace

void drawOtherFrameBoxes(void (*shine)()) {
  if (part.colour != TColour::part) return;
  for (int32_t k = 1; k < part.count; k++) {
    scissorOnBox(k);
    part.again(k);
    shine();
  }
}

void drawFrameDialogs(void (*draw)()) {
  if (partMustGoWhole()) makeWhole();
  const int32_t boxes = part.colour == TColour::part ? part.count : 1;
  for (int32_t k = 0; k < boxes; k++) {
    if (part.colour == TColour::part) scissorOnBox(k);
    draw();
    if (partMustGoWhole()) {
      makeWhole();
      draw();
      return;
    }
  }
}

void presentFrame(bool present) {
  const TColour colour = part.colour;
  part.colour = TColour::cleared;
  part.drawing = false;
  part.lastTableFrame = part.tableFrame;
  part.tableFrame = false;
  if (colour == TColour::part) glDisable(GL_SCISSOR_TEST);
  // A frame that kept its colour where nothing drew over it (the table left between two
  // frames) is not shown; the next one starts cleared.
  if (!present || colour == TColour::kept) {
    part.screenInBack = false;
    if (colour == TColour::kept) noteFrameChanged();
    return;
  }
  if (colour == TColour::part) {
    // An empty box: the frame is the screen already. A box the window refused: the back buffer
    // holds the whole frame, which the swap shows.
    bool presented = true;
    for (int32_t k = 0; k < part.count && presented; k++) {
      const int32_t* b = part.boxes[k];
      if (b[2] <= 0 || b[3] <= 0) continue;
      presented = winPresentBox(b[0], b[1], b[2], b[3]);
      presentedBoxes += presented;
    }
    if (presented) {
      partPresentedFrames++;
      return;
    }
  }
  winClientSize(part.width, part.height);
  winSwapBuffers();
  part.screenInBack = winCanPresentBox();
  part.wholeWanted = false;
  wholePresentedFrames++;
}

void noteWholeFrameWanted() { part.wholeWanted = true; }
