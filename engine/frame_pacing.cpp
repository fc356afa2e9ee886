// Pacing the frame steps and leaving out the frames that would repeat the screen.
#include "engine/frame_pacing.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/compositor.h"
#include "engine/dialog_records.h"
#include "engine/engine_form.h"
#include "engine/frame_dump.h"
#include "engine/string_container.h"
#include "platform/tick.h"

bool idleFramesOn = true;
bool framePacingOn = true;
uint32_t idleFrameSteps = 0;

namespace {
using Clock = std::chrono::steady_clock;

// A drawn frame at least this often while nothing seems to change: a change the comparison
// misses shows this late at most.
constexpr uint32_t kRedrawEveryMs = 500;

Clock::duration framePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
Clock::time_point nextFrame{};

// What the dialogs are drawn from, and whether something in them moves by itself (a fade, the
// pulse of a hovered or focused element, a caret, a help bubble).
struct TInterfaceLook {
  uint64_t hash = 0;
  bool moving = false;
};

struct TIdleState {
  bool drawing = true;        // the current step draws
  bool sceneStill = false;    // the main window's scene this step is the one on screen
  bool changed = true;        // something outside the dialog records changed since the last drawn frame
  bool nextMayIdle = false;   // the verdict of the last step's end
  uint64_t drawnLook = 0;     // the dialogs as the last drawn frame showed them
  uint32_t lastDrawn = 0;     // tick of the last drawn frame
} idle;

uint64_t mixBytes(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;
  for (; n >= 8; n -= 8, p += 8) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    h = (h ^ v) * kMul;
    h ^= h >> 29;
  }
  for (; n > 0; n--, p++) h = (h ^ *p) * kMul;
  return h;
}

template <typename T>
uint64_t mixValue(uint64_t h, const T& v) {
  return mixBytes(h, &v, sizeof v);
}

TInterfaceLook interfaceLook() {
  TInterfaceLook look;
  uint64_t h = 0x6a09e667f3bcc908ull;
  for (int32_t d = 1; d <= vtl.diags.count(); d++) {
    if (!dialogDrawnNow(d)) continue;
    const TVTLDialog& g = vtl.diags[d];
    h = mixValue(h, d);
    look.moving = look.moving || g.showAnim.state != 0;
    h = mixBytes(h, &g.x, offsetof(TVTLDialog, elements) - offsetof(TVTLDialog, x));
    h = mixBytes(h, &g.count, sizeof(TVTLDialog) - offsetof(TVTLDialog, count));
    for (int32_t e = 1; e <= g.count; e++) {
      const TVTLElement& el = g.elements[e];
      // An element the compositor leaves out counts only as left out (the frame-rate field
      // gets its text every 200 ms, shown or not).
      if (elementSkipped(el)) continue;
      h = mixValue(mixBytes(h, &el, sizeof el), e);
      const bool caret = el.kind == ekEdit && el.focused != 0;
      look.moving = look.moving || el.showAnim.state != 0 || el.look == 1 || el.look == 2 || caret;
    }
  }
  for (int32_t k = 0; k <= 25; k++) {
    const TVTLHelpSlot& s = vtl.helpSlots[k];
    look.moving = look.moving || s.anim.state != 0;
    h = mixValue(mixValue(h, s.anim.shown), s.element);
  }
  h = mixValue(h, vtl.topDialog);
  h = mixValue(h, vtl.focusDialog);
  h = mixValue(h, vtl.focusElement);
  h = mixValue(h, vtl.caretOn);
  // Long captions and list items live in the string container.
  look.hash = mixValue(h, vtl.strings.changes);
  return look;
}
}  // namespace

void setFramePacingRate(double framesPerSecond, bool swapWaits) {
  if (framesPerSecond < 20 || framesPerSecond > 500) framesPerSecond = 60;
  // A little short of the display's frame: the wait never makes a swap miss its display frame.
  const double share = swapWaits ? 0.9 : 1.0;
  framePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(share / framesPerSecond));
}

void paceFrame() {
  if (!framePacingOn) return;
  Clock::time_point now = Clock::now();
  if (now < nextFrame) {
    std::this_thread::sleep_until(nextFrame);
    now = Clock::now();
  }
  // A step that came late by more than a frame starts the count afresh: no burst to catch up.
  nextFrame = now - nextFrame > framePeriod ? now + framePeriod : nextFrame + framePeriod;
}

bool beginFrameDrawing(uint32_t now) {
  idle.sceneStill = false;
  idle.drawing = !(idleFramesOn && idle.nextMayIdle && !idle.changed && !frameDumpWanted() &&
                   tickDiff(now, idle.lastDrawn) < kRedrawEveryMs);
  if (idle.drawing) {
    idle.lastDrawn = now;
    idle.changed = false;
  } else {
    idleFrameSteps++;
  }
  return idle.drawing;
}

bool frameDrawsNothing() { return !idle.drawing; }

void noteSceneStill() { idle.sceneStill = true; }

void noteFrameChanged() { idle.changed = true; }

void noteInterfaceDrawn() { idle.drawnLook = interfaceLook().hash; }

bool interfaceAsDrawn() {
  const TInterfaceLook look = interfaceLook();
  return !look.moving && look.hash == idle.drawnLook;
}

void endFrameDrawing() {
  if (!idleFramesOn) return;
  const TInterfaceLook look = interfaceLook();
  idle.nextMayIdle = idle.sceneStill && !look.moving && look.hash == idle.drawnLook;
}
