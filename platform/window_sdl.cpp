// The SDL2 window backend: one window with a Mesa OpenGL compatibility context, full screen
// through SDL's temporary display-mode change, and SDL's events in the program's terms.
//
// [SECTION] set-up and helpers
// [SECTION] a window destroyed from outside
// [SECTION] event translation
// [SECTION] video memory
// [SECTION] presenting a box
// [SECTION] the driver
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <GL/gl.h>
#include <GL/glx.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/box_text.h"
#include "platform/close_signals.h"
#include "platform/close_watchdog.h"
#include "platform/codepage.h"
#include "platform/stderr_capture.h"
#include "platform/window_driver.h"
#include "platform/window_keys.h"

namespace {
// [SECTION] set-up and helpers

// Depth and stencil sizes tried in turn until the display offers a matching visual; the
// first is what the engine asks for, the others keep the program running without effects.
struct BufferRequest {
  int depth, stencil;
};
constexpr BufferRequest kBufferRequests[] = {{24, 8}, {16, 8}, {16, 0}};

// The video drivers that show a window, each tried only when the environment names its
// display: left to itself SDL falls back to its offscreen driver when no display answers, and
// the program would run with a window nobody can see (and, never active, would hold still for
// good); and a driver tried without its display only adds its own complaint to the output.
// SDL_VIDEODRIVER in the environment still decides.
struct NamedDrivers {
  std::string drivers;  // SDL's driver list, empty when no display is named
  std::string named;    // the variables that named them, as the user set them
};
NamedDrivers namedWindowDrivers() {
  NamedDrivers n;
  auto take = [&n](const char* variable, const char* driver) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return;
    n.drivers += (n.drivers.empty() ? "" : ",") + std::string(driver ? driver : value);
    n.named += (n.named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  };
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) {
    take("SDL_VIDEODRIVER", nullptr);
    return n;
  }
  take("DISPLAY", "x11");
  take("WAYLAND_DISPLAY", "wayland");
  return n;
}

// A window destroyed from outside is never handed back to SDL: its hide and destroy ask the X
// server about the window and wait for an answer about it that never comes (the unmap of a
// window that no longer exists). Set by the driver's close of such a window.
bool windowLeftToTheEnd = false;

// At the program's end SDL puts a switched desktop mode back, however the program ends; not
// after a window was lost, since SDL's end destroys its windows first.
void quitVideo() {
  if (!windowLeftToTheEnd) SDL_Quit();
}

// An X server busy with many clients now and then refuses a connection: a few more tries,
// a moment apart, before the program gives up.
constexpr int kVideoTries = 5;
constexpr uint32_t kVideoRetryMs = 200;

// Video up; once it could not be brought up, it is not tried again (each try of a display
// that does not answer costs its retries).
bool videoUp(std::string* error = nullptr) {
  static bool exitHook = false;
  static std::string failure;  // why video could not be brought up; empty while untried or up
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (failure.empty()) {
    const NamedDrivers named = namedWindowDrivers();
    if (named.drivers.empty()) {
      failure = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    } else {
      // One close request per close: leaving SDL_QUIT to signals, not to the last window.
      SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
      SDL_SetHint(SDL_HINT_VIDEODRIVER, named.drivers.c_str());
      // Xlib writes a refused connection's reason to the error stream, once per try: it is
      // caught and said once, as the reason of the failure. A refused login is not tried again.
      bool up = false;
      std::string text, refusal;
      for (int tries = 0; tries < kVideoTries && !up && !refusalIsFinal(refusal); tries++) {
        if (tries > 0) SDL_Delay(kVideoRetryMs);
        StderrCapture caught;
        up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        text = caught.text();
        refusal = up ? std::string() : displayRefusalLine(text);
      }
      if (!refusal.empty()) {
        failure = "the display refused the connection (" + named.named + ": " + refusal + ")";
      } else {
        std::fputs(text.c_str(), stderr);  // anything else the last try said is not ours to hide
        if (!up) failure = "no display answers (" + named.named + ")";
      }
    }
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (error) *error = failure;
    return false;
  }
  if (!exitHook) {
    exitHook = true;
    std::atexit(quitVideo);
  }
  return true;
}

void requestGLBuffers(const BufferRequest& r) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, r.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, r.stencil);
}

// Bits per pixel as Windows counts them: a 24-bit colour in 4 bytes is 32.
int32_t modeBits(uint32_t format) {
  const int bytes = SDL_BYTESPERPIXEL(format);
  return bytes >= 2 ? bytes * 8 : SDL_BITSPERPIXEL(format);
}

DisplayMode toMode(const SDL_DisplayMode& m) { return {m.w, m.h, modeBits(m.format)}; }

int displayOf(SDL_Window* window) {
  const int d = window ? SDL_GetWindowDisplayIndex(window) : 0;
  return d < 0 ? 0 : d;
}

// Windows breaks a message box's lines at CR, LF and their pairs; SDL at LF.
std::string boxText(const std::string& text) { return cp1252ToUtf8(boxLines(text)); }

// The children this process forked: SDL shows its X11 box from one, and waits for it.
void endForkedBoxes() {
  std::error_code ec;
  const std::string self = std::to_string(getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // pid (comm) state ppid ...: the parent follows the last ")".
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 1));
    std::string state, ppid;
    rest >> state >> ppid;
    if (ppid == self) kill(pid_t(std::stol(pid)), SIGKILL);
  }
}

// A box with one OK button that Return and Escape press, shown from a thread of its own: the
// caller waits for it and gives it up when a close signal arrives (the box's process ends).
void showBox(SDL_Window* window, const std::string& caption, const std::string& text) {
  const std::string c = boxText(caption), t = boxText(text);
  SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"};
  SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, window, c.c_str(), t.c_str(), 1, &ok, nullptr};
  std::promise<int> shown;
  std::future<int> result = shown.get_future();
  std::string error;
  std::thread box([&data, &shown, &error] {
    int button = 0;
    const int r = SDL_ShowMessageBox(&data, &button);
    if (r != 0) error = SDL_GetError();
    shown.set_value(r);
  });
  while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    if (closeSignalled()) {
      endForkedBoxes();
      break;
    }
  }
  box.join();
  if (result.get() != 0 && !closeSignalled()) std::fprintf(stderr, "%s: %s (%s)\n", c.c_str(), t.c_str(), error.c_str());
}

// [SECTION] event translation

uint8_t shiftState() {
  const SDL_Keymod mod = SDL_GetModState();
  const uint32_t buttons = SDL_GetMouseState(nullptr, nullptr);
  uint8_t s = 0;
  if (mod & KMOD_SHIFT) s |= kShiftKey;
  if (mod & KMOD_ALT) s |= kAltKey;
  if (mod & KMOD_CTRL) s |= kCtrlKey;
  if (buttons & SDL_BUTTON_LMASK) s |= kLeftButton;
  if (buttons & SDL_BUTTON_RMASK) s |= kRightButton;
  if (buttons & SDL_BUTTON_MMASK) s |= kMiddleButton;
  return s;
}

// [SECTION] a window destroyed from outside

// A window manager's "kill" (or xdotool windowclose) destroys the window under the program.
// Xlib's default answer to the first error about it ends the program at once, and its exit
// then trips over the broken connection. Errors about the lost window are let pass instead,
// the loss becomes one event (WinEventKind::lost) that closes without a question, and the
// frames until the close draw nowhere.
Window lostWatchWindow = 0;  // the X window of the open window; 0 while none is watched
bool xWindowLost = false;    // set by the first sign of its loss, cleared by the next open
XErrorHandler previousXErrorHandler = nullptr;

int onXError(Display* display, XErrorEvent* error) {
  const bool aboutOurs = lostWatchWindow != 0 && error->resourceid == lostWatchWindow;
  if (aboutOurs || xWindowLost) {
    xWindowLost = true;
    return 0;
  }
  return previousXErrorHandler ? previousXErrorHandler(display, error) : 0;
}

// The X server ended the connection (the program's client killed, the server gone). Xlib's
// own answer ends the process with status 1, and the exit's SDL_Quit then waits for good on
// the dead connection; nothing that needs the display can run any more. The user has gone:
// the program saves what it can and ends.
int onXConnectionLost(Display*) {
  std::fprintf(stderr, "The connection to the display was lost; the program closes.\n");
  closeWatchdogDisplayLost();
}

Display* xDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

void watchForLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  lostWatchWindow = info.info.x11.window;
  xWindowLost = false;
  static bool installed = false;
  if (!installed) {
    installed = true;
    previousXErrorHandler = XSetErrorHandler(onXError);
    XSetIOErrorHandler(onXConnectionLost);
  }
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

// The X server's word that the watched window was destroyed.
bool tellsLoss(const SDL_SysWMEvent& e) {
  if (e.msg == nullptr || e.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = e.msg->msg.x11.event;
  return x.type == DestroyNotify && lostWatchWindow != 0 && x.xdestroywindow.window == lostWatchWindow;
}

WinEvent makeEvent(WinEventKind kind, int32_t x = 0, int32_t y = 0) {
  WinEvent e;
  e.kind = kind;
  e.shift = shiftState();
  e.x = x;
  e.y = y;
  return e;
}

void translateWindowEvent(const SDL_WindowEvent& w, std::deque<WinEvent>& out) {
  switch (w.event) {
    case SDL_WINDOWEVENT_EXPOSED: out.push_back(makeEvent(WinEventKind::paint)); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: out.push_back(makeEvent(WinEventKind::resize, w.data1, w.data2)); break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back(makeEvent(WinEventKind::close)); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(makeEvent(WinEventKind::activate)); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(makeEvent(WinEventKind::deactivate)); break;
    case SDL_WINDOWEVENT_MINIMIZED: out.push_back(makeEvent(WinEventKind::minimize)); break;
    case SDL_WINDOWEVENT_RESTORED: out.push_back(makeEvent(WinEventKind::restore)); break;
    default: break;
  }
}

void translateButton(const SDL_MouseButtonEvent& b, bool down, std::deque<WinEvent>& out) {
  if (b.which == SDL_TOUCH_MOUSEID) return;
  WinEvent e = makeEvent(down ? WinEventKind::mouseDown : WinEventKind::mouseUp, b.x, b.y);
  switch (b.button) {
    case SDL_BUTTON_LEFT: e.button = MouseButton::left; break;
    case SDL_BUTTON_RIGHT: e.button = MouseButton::right; break;
    case SDL_BUTTON_MIDDLE: e.button = MouseButton::middle; break;
    default: return;
  }
  if (down && b.clicks == 2) e.shift |= kDoubleClick;
  out.push_back(e);
}

void translateWheel(const SDL_MouseWheelEvent& w, std::deque<WinEvent>& out) {
  const int32_t notches = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
  if (notches == 0) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  WinEvent e = makeEvent(WinEventKind::mouseWheel, x, y);
  e.wheelDelta = notches * kWheelStep;
  out.push_back(e);
}

void translateKey(const SDL_KeyboardEvent& k, bool down, std::deque<WinEvent>& out) {
  const int32_t vk = winVirtualKey(k.keysym.sym, k.keysym.scancode);
  if (vk == 0) return;
  WinEvent e = makeEvent(down ? WinEventKind::keyDown : WinEventKind::keyUp);
  e.key = vk;
  e.repeat = k.repeat != 0;
  out.push_back(e);
  const int32_t ch = down ? winControlCharacter(k.keysym.sym) : 0;
  if (ch != 0) {
    WinEvent c = makeEvent(WinEventKind::character);
    c.key = ch;
    out.push_back(c);
  }
}

void translateText(const char* text, std::deque<WinEvent>& out) {
  const std::string_view s(text);
  for (size_t pos = 0; pos < s.size();) {
    const int32_t b = cp1252FromCodePoint(utf8Next(s, pos));
    if (b <= 0) continue;  // characters the code page lacks cannot be typed
    WinEvent c = makeEvent(WinEventKind::character);
    c.key = b;
    out.push_back(c);
  }
}

void translate(const SDL_Event& ev, std::deque<WinEvent>& out) {
  switch (ev.type) {
    case SDL_WINDOWEVENT: translateWindowEvent(ev.window, out); break;
    case SDL_QUIT: out.push_back(makeEvent(WinEventKind::close)); break;
    case SDL_SYSWMEVENT:
      if (tellsLoss(ev.syswm)) xWindowLost = true;
      break;
    case SDL_MOUSEMOTION:
      if (ev.motion.which != SDL_TOUCH_MOUSEID) out.push_back(makeEvent(WinEventKind::mouseMove, ev.motion.x, ev.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN: translateButton(ev.button, true, out); break;
    case SDL_MOUSEBUTTONUP: translateButton(ev.button, false, out); break;
    case SDL_MOUSEWHEEL: translateWheel(ev.wheel, out); break;
    case SDL_KEYDOWN: translateKey(ev.key, true, out); break;
    case SDL_KEYUP: translateKey(ev.key, false, out); break;
    case SDL_TEXTINPUT: translateText(ev.text.text, out); break;
    default: break;
  }
}

// [SECTION] video memory

constexpr GLenum kGpuMemoryTotalNvx = 0x9048;         // GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX, kB
constexpr int kRendererVideoMemoryMesa = 0x8187;      // GLX_RENDERER_VIDEO_MEMORY_MESA, MB
using QueryRendererFn = Bool (*)(int attribute, unsigned int* value);

// Asks the current context; 0 when it does not tell.
uint64_t queryVideoMemory() {
  if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
    GLint kb = 0;
    glGetIntegerv(kGpuMemoryTotalNvx, &kb);
    if (kb > 0) return uint64_t(kb) * 1024;
  }
  Display* dpy = glXGetCurrentDisplay();
  if (!dpy || !glXGetCurrentContext()) return 0;
  const char* ext = glXQueryExtensionsString(dpy, DefaultScreen(dpy));
  if (!ext || !std::strstr(ext, "GLX_MESA_query_renderer")) return 0;
  auto query = reinterpret_cast<QueryRendererFn>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXQueryCurrentRendererIntegerMESA")));
  unsigned int mb = 0;
  if (!query || !query(kRendererVideoMemoryMesa, &mb)) return 0;
  return uint64_t(mb) * 1024 * 1024;
}

// [SECTION] presenting a box

using CopySubBufferFn = void (*)(Display*, GLXDrawable, int x, int y, int width, int height);

// glXCopySubBufferMESA of the current context where its renderer draws in software (Mesa's
// llvmpipe or softpipe): there the copy is the same put of pixels a swap makes, only smaller.
// A graphics card's driver keeps its swap alone, which waits for the display and copies back
// cheaply.
CopySubBufferFn softwareCopySubBuffer() {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer || !(std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"))) return nullptr;
  Display* dpy = glXGetCurrentDisplay();
  if (!dpy || !glXGetCurrentDrawable()) return nullptr;
  const char* ext = glXQueryExtensionsString(dpy, DefaultScreen(dpy));
  if (!ext || !std::strstr(ext, "GLX_MESA_copy_sub_buffer")) return nullptr;
  return reinterpret_cast<CopySubBufferFn>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

// Whether a swap leaves the frame in the back buffer, as the software renderer's put of its
// back buffer does; a driver that flips hands back the frame before, or nothing defined. Two
// swaps of two shades of black show it, before the window's first frame.
bool swapKeepsBackBuffer(SDL_Window* window) {
  GLfloat clear[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  for (float shade : {0.0f, 16 / 255.0f}) {
    glClearColor(shade, shade, shade, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
  }
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  unsigned char pixel[4] = {};
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return pixel[0] == 16 && pixel[1] == 16 && pixel[2] == 16;
}

// [SECTION] the driver

class SdlWindowDriver final : public WindowDriver {
 public:
  ~SdlWindowDriver() override { close(); }

  bool displayAvailable(std::string& error) override { return videoUp(&error); }

  bool open(const std::string& title, int32_t width, int32_t height, std::string& error) override {
    if (!videoUp(&error)) return false;
    const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
    for (const BufferRequest& r : kBufferRequests) {
      requestGLBuffers(r);
      window = SDL_CreateWindow(cp1252ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
      if (window) {
        watchForLoss(window);
        lossTold = false;
        return true;
      }
    }
    return fail(error);
  }

  void close() override {
    if (!window) return;
    Display* display = xDisplayOf(window);
    destroyContext();
    restoreDisplay();
    if (xWindowLost) {
      // Left as it is to the end of the process (see windowLeftToTheEnd); the errors its context's
      // end raised are taken here, while the handler that lets them pass is the one SDL calls.
      windowLeftToTheEnd = true;
      if (display) XSync(display, False);
    } else {
      SDL_DestroyWindow(window);
    }
    lostWatchWindow = 0;
    window = nullptr;
    pending.clear();
  }

  bool isOpen() override { return window != nullptr; }
  void setTitle(const std::string& title) override {
    if (live()) SDL_SetWindowTitle(window, cp1252ToUtf8(title).c_str());
  }

  WindowRect rect() override {
    if (!window) return {0, 0, 0, 0};
    int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return {x - left, y - top, w + left + right, h + top + bottom};
  }

  void clientSize(int32_t& width, int32_t& height) override {
    width = height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
  }
  void setPosition(int32_t left, int32_t top) override {
    if (live()) SDL_SetWindowPosition(window, left, top);
  }
  void setSize(int32_t width, int32_t height) override {
    if (live()) SDL_SetWindowSize(window, width, height);
  }
  void setBordered(bool bordered) override {
    if (live()) SDL_SetWindowBordered(window, bordered ? SDL_TRUE : SDL_FALSE);
  }
  void show() override {
    if (live()) SDL_ShowWindow(window);
  }
  void hide() override {
    if (live()) SDL_HideWindow(window);
  }
  void maximize() override {
    if (live()) SDL_MaximizeWindow(window);
  }
  bool isMaximized() override { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED); }
  void minimize() override {
    if (live()) SDL_MinimizeWindow(window);
  }
  void raise() override {
    if (!live()) return;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
  }

  bool createContext(GLContextInfo& info, std::string& error) override {
    if (!window) {
      error = "no window";
      return false;
    }
    destroyContext();
    context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
      destroyContext();
      return fail(error);
    }
    readContextInfo(info);
    copySubBuffer = softwareCopySubBuffer();
    if (copySubBuffer && !swapKeepsBackBuffer(window)) copySubBuffer = nullptr;
    return true;
  }

  void destroyContext() override {
    copySubBuffer = nullptr;
    if (!context) return;
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    context = nullptr;
  }

  bool hasContext() override { return context != nullptr; }
  void swapBuffers() override {
    if (window && context && !xWindowLost) SDL_GL_SwapWindow(window);
  }
  void* glProcAddress(const char* name) override { return context ? SDL_GL_GetProcAddress(name) : nullptr; }

  bool canPresentBox() override { return window && context && copySubBuffer && !xWindowLost; }
  bool presentBox(int32_t x, int32_t y, int32_t width, int32_t height) override {
    if (!canPresentBox()) return false;
    // A box outside the drawable is an X error, which ends the program: the window may have
    // been resized before its event arrived.
    Display* dpy = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    unsigned int drawableWidth = 0, drawableHeight = 0;
    glXQueryDrawable(dpy, drawable, GLX_WIDTH, &drawableWidth);
    glXQueryDrawable(dpy, drawable, GLX_HEIGHT, &drawableHeight);
    if (x < 0 || y < 0 || int64_t(x) + width > drawableWidth || int64_t(y) + height > drawableHeight) return false;
    copySubBuffer(dpy, drawable, x, y, width, height);
    return true;
  }

  std::vector<DisplayMode> displayModes() override {
    std::vector<DisplayMode> modes;
    if (!videoUp()) return modes;
    const int d = displayOf(window);
    const int n = SDL_GetNumDisplayModes(d);
    for (int i = 0; i < n; i++) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(d, i, &m) == 0) modes.push_back(toMode(m));
    }
    return modes;
  }

  DisplayMode desktopMode() override {
    SDL_DisplayMode m;
    if (!videoUp() || SDL_GetCurrentDisplayMode(displayOf(window), &m) != 0) return {0, 0, 0};
    return toMode(m);
  }

  bool switchDisplay(const DisplayMode& mode, std::string& error) override {
    SDL_DisplayMode m;
    if (!live() || !findSdlMode(mode, m)) {
      error = "display mode not offered";
      return false;
    }
    if (SDL_SetWindowDisplayMode(window, &m) != 0 || SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
      SDL_SetWindowFullscreen(window, 0);
      switched = false;
      return fail(error);
    }
    switched = true;
    return true;
  }

  void restoreDisplay() override {
    if (!switched) return;
    switched = false;
    if (window) SDL_SetWindowFullscreen(window, 0);
  }

  bool displaySwitched() override { return switched; }

  void cursorPos(int32_t& x, int32_t& y) override {
    x = y = 0;
    if (videoUp()) SDL_GetGlobalMouseState(&x, &y);
  }
  bool leftButtonDown() override {
    return videoUp() && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  }
  void showCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
  bool isActive() override { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS); }
  void beep() override { std::fputc('\a', stderr); }

  bool pollEvent(WinEvent& event) override {
    SDL_Event ev;
    while (pending.empty() && SDL_WasInit(SDL_INIT_VIDEO) && SDL_PollEvent(&ev)) translate(ev, pending);
    tellLoss();
    return takePending(event);
  }

  // One system message is waited for and handled; false on time-out or when that message
  // meant nothing to the program.
  bool waitEvent(WinEvent& event, int32_t timeoutMs) override {
    if (takePending(event)) return true;
    SDL_Event ev;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const int got = timeoutMs < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, timeoutMs);
    if (got) translate(ev, pending);
    tellLoss();
    return takePending(event);
  }

  void postClose() override {
    if (!window) return;
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_CLOSE;
    ev.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&ev);
  }

  void messageBox(const std::string& caption, const std::string& text) override {
    showBox(live() ? window : nullptr, caption, text);
  }

  uint64_t videoMemoryBytes() override {
    if (context) return orUnknown(queryVideoMemory());
    if (!window) return kUnknownVideoMemory;
    SDL_GLContext probe = SDL_GL_CreateContext(window);  // short-lived, for the query only
    if (!probe) return kUnknownVideoMemory;
    const uint64_t bytes = queryVideoMemory();
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(probe);
    return orUnknown(bytes);
  }

 private:
  static bool fail(std::string& error) {
    error = SDL_GetError();
    return false;
  }
  static uint64_t orUnknown(uint64_t bytes) { return bytes ? bytes : kUnknownVideoMemory; }
  // The window is there and not destroyed from outside: SDL's calls that show, hide, move or
  // resize it wait for the X server's word about it, which a lost window never gets.
  bool live() const { return window && !xWindowLost; }

  // The lost window tells its loss once, ahead of what else is pending.
  void tellLoss() {
    if (!xWindowLost || lossTold || !window) return;
    lossTold = true;
    std::fprintf(stderr, "The window was destroyed from outside; the program closes.\n");
    closeWatchdogWindowLost();
    pending.push_front(makeEvent(WinEventKind::lost));
  }

  bool takePending(WinEvent& event) {
    if (pending.empty()) return false;
    event = pending.front();
    pending.pop_front();
    return true;
  }

  bool findSdlMode(const DisplayMode& mode, SDL_DisplayMode& out) {
    const int d = displayOf(window);
    const int n = SDL_GetNumDisplayModes(d);
    for (int i = 0; i < n; i++)
      if (SDL_GetDisplayMode(d, i, &out) == 0 && out.w == mode.width && out.h == mode.height &&
          modeBits(out.format) == mode.bits)
        return true;
    return false;
  }

  void readContextInfo(GLContextInfo& info) {
    info = {};
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version) std::sscanf(version, "%d.%d", &info.major, &info.minor);
    int r = 0, g = 0, b = 0, a = 0, dbl = 0;
    SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &r);
    SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &g);
    SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &b);
    SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &a);
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &info.depthBits);
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &info.stencilBits);
    SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &dbl);
    info.colourBits = r + g + b + a;
    info.doubleBuffer = dbl != 0;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(displayOf(window), &mode) == 0) info.refreshRate = mode.refresh_rate;
    info.swapInterval = SDL_GL_GetSwapInterval() != 0 ? 1 : 0;  // the driver's own choice is kept
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  CopySubBufferFn copySubBuffer = nullptr;  // set for a software renderer that offers it
  bool switched = false;
  bool lossTold = false;  // the lost window's event was handed out
  std::deque<WinEvent> pending;  // translated events not yet taken (one SDL event can give two)
};
}  // namespace

std::unique_ptr<WindowDriver> makeSdlWindowDriver() { return std::make_unique<SdlWindowDriver>(); }
