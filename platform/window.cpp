// The window layer's entry points: hands every call to the chosen backend.
#include "platform/window.h"

#include "platform/close_signals.h"
#include "platform/window_driver.h"

namespace {
// Passes window calls to a single driver, made by the first call that needs one, for the backend
// chosen by then. The last error, the context's description and the context count are kept here,
// outside the driver. Calls that report a reason for failing clear lastError first and let the
// driver fill it. Close signals are put ahead of the driver's own events.
WindowBackend chosenBackend = WindowBackend::null;
std::unique_ptr<WindowDriver> activeDriver;  // made at first use, replaced by winSetBackend
std::string lastError;
GLContextInfo contextInfo{};

WindowDriver& driver() {
  if (!activeDriver)
    activeDriver = chosenBackend == WindowBackend::sdl ? makeSdlWindowDriver() : makeNullWindowDriver();
  return *activeDriver;
}
}  // namespace

// [SECTION] backend
void winSetBackend(WindowBackend backend) {
  // Choosing the same backend again keeps the live driver and its window. Before a driver exists,
  // the call only records the choice.
  if (activeDriver && backend == chosenBackend) return;
  if (activeDriver) activeDriver->close();
  activeDriver.reset();
  chosenBackend = backend;
}

WindowBackend winBackend() { return chosenBackend; }
const std::string& winLastError() { return lastError; }

// [SECTION] window
bool winDisplayAvailable() {
  lastError.clear();
  return driver().displayAvailable(lastError);
}

bool winOpen(const std::string& title, int32_t width, int32_t height) {
  lastError.clear();
  // An open window is closed first, so opening twice replaces the window.
  if (driver().isOpen()) driver().close();
  return driver().open(title, width, height, lastError);
}

void winClose() {
  // Looks at activeDriver and not driver(), as winIsOpen does, so neither makes a driver just to
  // find that no window is open.
  if (activeDriver) activeDriver->close();
  contextInfo = {};
}

bool winIsOpen() { return activeDriver && activeDriver->isOpen(); }
void winSetTitle(const std::string& title) { driver().setTitle(title); }
WindowRect winRect() { return driver().rect(); }
void winClientSize(int32_t& width, int32_t& height) { driver().clientSize(width, height); }
void winSetPosition(int32_t left, int32_t top) { driver().setPosition(left, top); }
void winSetSize(int32_t width, int32_t height) { driver().setSize(width, height); }
void winSetBordered(bool bordered) { driver().setBordered(bordered); }
void winShow() { driver().show(); }
void winHide() { driver().hide(); }
void winMaximize() { driver().maximize(); }
bool winIsMaximized() { return driver().isMaximized(); }
void winMinimize() { driver().minimize(); }
void winRaise() { driver().raise(); }

// [SECTION] GL context
namespace {
uint32_t contextGeneration = 0;
}

bool winCreateContext() {
  lastError.clear();
  contextInfo = {};
  // Raised before the driver is asked, because an existing context is deleted first: even after a
  // failed attempt, GL names kept under the old count are stale.
  contextGeneration++;
  return driver().createContext(contextInfo, lastError);
}

uint32_t winContextGeneration() { return contextGeneration; }

void winDestroyContext() {
  driver().destroyContext();
  // Zeroed with the context, so winContextInfo then reports version 0.0.
  contextInfo = {};
}

bool winHasContext() { return driver().hasContext(); }
const GLContextInfo& winContextInfo() { return contextInfo; }
void winSwapBuffers() { driver().swapBuffers(); }
bool winCanPresentBox() { return driver().canPresentBox(); }
bool winPresentBox(int32_t x, int32_t y, int32_t width, int32_t height) {
  // A box without area is refused here and never reaches the driver; whether it fits the drawable
  // is left to presentBox.
  return width > 0 && height > 0 && driver().presentBox(x, y, width, height);
}
void* winGLProcAddress(const char* name) { return driver().glProcAddress(name); }

// [SECTION] display modes
std::vector<DisplayMode> winDisplayModes() { return driver().displayModes(); }
DisplayMode winDesktopMode() { return driver().desktopMode(); }

bool winSwitchDisplay(const DisplayMode& mode) {
  lastError.clear();
  return driver().switchDisplay(mode, lastError);
}

void winRestoreDisplay() { driver().restoreDisplay(); }
bool winDisplaySwitched() { return driver().displaySwitched(); }

// [SECTION] cursor and activity
void winCursorPos(int32_t& x, int32_t& y) { driver().cursorPos(x, y); }
bool winLeftButtonDown() { return driver().leftButtonDown(); }
void winShowCursor(bool show) { driver().showCursor(show); }
bool winIsActive() { return driver().isActive(); }
void winBeep() { driver().beep(); }

// [SECTION] events
// A close signal comes out as the window's close request, once, before any other event.
bool signalledClose(WinEvent& event) {
  if (!takeCloseSignal()) return false;
  // Clears what the caller's event still holds from an earlier one, such as a key or a position.
  event = WinEvent{};
  event.kind = WinEventKind::close;
  return true;
}
bool winPollEvent(WinEvent& event) { return signalledClose(event) || driver().pollEvent(event); }
bool winWaitEvent(WinEvent& event, int32_t timeoutMs) {
  // A pending close signal is answered at once, whatever timeoutMs is; the driver waits only when
  // there is none.
  return signalledClose(event) || driver().waitEvent(event, timeoutMs);
}
void winPostClose() { driver().postClose(); }

// [SECTION] message boxes and video memory
void winMessageBox(const std::string& caption, const std::string& text) { driver().messageBox(caption, text); }
uint64_t winVideoMemoryBytes() { return driver().videoMemoryBytes(); }
