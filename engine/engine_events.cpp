// The event channel, the default callbacks and the close request.
#include "engine/engine_events.h"

#include "platform/close_signals.h"

void setEngineEventHandler(TEngineEventHandler handler) { vtl.mainWindowEvent = std::move(handler); }

void sendEngineEvent(int32_t x, int32_t y) {
  if (vtl.mainWindowEvent) vtl.mainWindowEvent(kEngineEventMark, x, y);
}

void defaultElementClick(int32_t, int32_t) {}
void defaultListChange(int32_t, int32_t) {}
void defaultElementPress(int32_t, int32_t) {}

bool skipQuitQuestion() { return false; }

void requestClose() {
  if (!vtl.onCloseQuery || vtl.onCloseQuery()) {
    vtl.engineState = esTerminating;
    return;
  }
  // The user kept the program: a later signal asks again instead of ending it unasked.
  resetCloseSignals();
}

void formClose() {
  requestClose();
  if (vtl.engineState == esTerminating) vtl.formClosing = true;
}

void formWindowLost() {
  vtl.noQuitQuestion = true;
  vtl.modalWait = false;
  formClose();
}
