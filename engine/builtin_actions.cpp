// The engine's built-in actions of window buttons and of its own dialogs.
// [SECTION] textures
// [SECTION] window buttons
// [SECTION] graphics dialog
// [SECTION] options dialog
// [SECTION] dispatch
#include "engine/builtin_actions.h"

#include <algorithm>
#include <string>

#include "engine/dialogs.h"
#include "engine/display_modes.h"
#include "engine/elements.h"
#include "engine/engine_events.h"
#include "engine/engine_form.h"
#include "engine/engine_hooks.h"
#include "engine/engine_options.h"
#include "engine/engine_services.h"
#include "engine/frame_rate.h"
#include "engine/gl_context.h"
#include "engine/message_box.h"
#include "engine/picture_primitives.h"
#include "engine/pointer_input.h"
#include "engine/range_check.h"
#include "engine/screen_modes.h"
#include "engine/window_form.h"
#include "engine/window_layout.h"
#include "engine/window_shape.h"
#include "engine/window_sizes.h"
#include "platform/tick.h"
#include "platform/window.h"

// [SECTION] textures

namespace {
// The engine textures again in the chosen quality; the texture code they were loaded with is
// what "Zurück" and "Änderungen übernehmen" compare with.
void reloadEngineTextures() {
  loadEngineTextures(appopt.vitrelFolder);
  appopt.appliedTextureCode = appopt.textureCode;
}

constexpr int32_t kMinimizePauseExtraMs = 500;  // the game holds still this much longer after a minimise

// [SECTION] window buttons

void minimizeWindow() {
  if (frameClock.inactiveFrames == 0) {
    frameRateSaveState(getTickCount());
    if (!vtl.developerMode && !vtl.keepRunningInBackground) vtlInfo.enginePaused = true;
    frameClock.enginePauseExtra = kMinimizePauseExtraMs;
    frameClock.inactiveFrames = 1;
  }
  winMinimize();
}

int32_t snapped(int32_t start, int32_t size, int32_t screen) {
  if (start >= -kSnapDistance && start <= kSnapDistance) start = 0;
  const int32_t end = start + size;
  if (end >= screen - kSnapDistance && end <= screen + kSnapDistance) start = screen - size;
  return start;
}
}  // namespace

namespace {
constexpr int32_t kButtonColumnX = 700;  // layout units: the window buttons stand right of it
constexpr int32_t kButtonColumnY = 300;  // and above it (the resize grip at the bottom is apart)
constexpr int32_t kButtonSize = 34;      // units of a window button built without a size
}  // namespace

bool windowButtonsBox(double box[4]) {
  const TVTLWindowLayout& wl = windowLayout;
  if (wl.viewWidth <= 0 || wl.viewHeight <= 0) return false;
  bool any = false;
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (const int32_t d : {vtl.overlayPanel, vtl.firstPanel}) {
    if (!vtl.diags.valid(d) || vtl.diags[d].open == 0) continue;
    const TVTLDialog& dlg = vtl.diags[d];
    for (int32_t e = 1; e <= dlg.count; e++) {
      const TVTLElement& el = dlg.elements[e];
      if (el.kind != ekPicture || el.visible == 0 || dlg.x + el.x < kButtonColumnX || dlg.y + el.y > kButtonColumnY)
        continue;
      const double x = dlg.x + el.x, y = dlg.y + el.y;
      const double w = el.width > 0 ? el.width : kButtonSize, h = el.height > 0 ? el.height : kButtonSize;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + w), y1 = std::max(y1, y + h);
      any = true;
    }
  }
  if (!any) return false;
  box[0] = pointerPixelX(x0);
  box[1] = y0 * wl.viewHeight / kPointerUnitsY;
  box[2] = pointerPixelX(std::min(x1, kPointerUnitsX));
  box[3] = y1 * wl.viewHeight / kPointerUnitsY;
  return true;
}

namespace {
// The box of the shown elements of an open dialog that `counts`, in window pixels.
template <typename Counts>
bool dialogElementsBox(int32_t dialog, double box[4], Counts counts) {
  const TVTLWindowLayout& wl = windowLayout;
  if (wl.viewWidth <= 0 || wl.viewHeight <= 0 || !vtl.diags.valid(dialog) || vtl.diags[dialog].open == 0) return false;
  const TVTLDialog& dlg = vtl.diags[dialog];
  bool any = false;
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (int32_t e = 1; e <= dlg.count; e++) {
    const TVTLElement& el = dlg.elements[e];
    if (el.visible == 0 || el.width <= 0 || el.height <= 0 || !counts(el)) continue;
    const double x = dlg.x + el.x, y = dlg.y + el.y;
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + el.width), y1 = std::max(y1, y + el.height);
    any = true;
  }
  if (!any) return false;
  box[0] = pointerPixelX(x0);
  box[1] = y0 * wl.viewHeight / kPointerUnitsY;
  box[2] = pointerPixelX(x1);
  box[3] = y1 * wl.viewHeight / kPointerUnitsY;
  return true;
}
}  // namespace

bool shownElementsBox(int32_t dialog, double box[4]) {
  // A label's height counts its lines once drawn: it is no obstacle of its own.
  return dialogElementsBox(dialog, box, [](const TVTLElement& el) { return el.height > 1 && el.kind != ekLabel; });
}

bool shownButtonsBox(int32_t dialog, double box[4]) {
  return dialogElementsBox(dialog, box, [](const TVTLElement& el) { return el.kind == ekButton || el.kind == ekPicture; });
}

void snapWindowToScreen() {
  readScreenSize();
  const WindowRect r = winRect();
  const int32_t left = snapped(r.left, r.width, aspectState.screenWidth);
  const int32_t top = snapped(r.top, r.height, aspectState.screenHeight);
  winSetPosition(left, top);
  const int32_t d = appopt.opt.dialog;
  if (d <= 0) return;
  setElementText(d, appopt.opt.leftLabel, std::to_string(left), 0);
  setElementText(d, appopt.opt.topLabel, std::to_string(top), 0);
}

void windowButtonAction(int32_t d, int32_t n) {
  switch (elementOf(d, n).subKind) {
    case skMoveHandle: snapWindowToScreen(); break;
    case skMinimize: minimizeWindow(); break;
    case skClose: requestClose(); break;
    case skHelpSwitch: vtl.helpLineOption = !vtl.helpLineOption; break;
    default: break;
  }
}

// [SECTION] graphics dialog

namespace {
// The window in the chosen window size, 4:3 by its height. A size number outside the list (a
// damaged vtlgraph.dco) leaves the window as it is.
void applyChosenWindowSize() {
  if (!windowSizes.inRange(appopt.windowSize)) return;
  const int32_t height = windowSizes[appopt.windowSize].height;
  winSetSize(roundEven(height / 3.0 * 4), height);
  applyScreenSettings();
}

void graphicsBack() {
  closeDialog(appopt.di_vtlgrafik);
  sendEngineEvent(evSettingsApplied, evSettingsApplied);
  if (!appopt.fullScreen && appopt.textureCode == appopt.appliedTextureCode) applyChosenWindowSize();
}

// Full screen in the chosen mode; a mode number outside the list leaves the window as it is.
void applyFullScreen() {
  if (appopt.fullScreenMode < 1 || appopt.fullScreenMode > fullscr.resolutionscount) {
    sendEngineEvent(evSettingsApplied, evSettingsApplied);
    return;
  }
  engineMusicHooks.pauseMusic();
  changeScreenMode(-1, true);
  engineMusicHooks.resumeMusicIfActive();
  sendEngineEvent(evSettingsReload, evSettingsReload);
}

void applyWindowChoice() {
  readOptions(false);
  applyChosenWindowSize();
  if (appopt.textureCode == appopt.appliedTextureCode) {
    sendEngineEvent(evSettingsApplied, evSettingsApplied);
    return;
  }
  reloadEngineTextures();
  sendEngineEvent(evSettingsReload, evSettingsReload);
}

// "Änderungen übernehmen": a new display mode is switched to, anything else is only applied.
void graphicsApply() {
  vtl.presetMode = 2;
  const bool changed = appopt.displayModeCode != appopt.appliedDisplayModeCode;
  appopt.appliedDisplayModeCode = appopt.displayModeCode;
  readOptions(true);
  if (!changed) {
    sendEngineEvent(evSettingsApplied, evSettingsApplied);
    return;
  }
  if (appopt.fullScreen)
    applyFullScreen();
  else
    applyWindowChoice();
}

// [SECTION] options dialog

void refreshEngineOptions() {
  saveEngineDialogs();
  if (appopt.displayModeCode == appopt.appliedDisplayModeCode) return;
  initGL();
  reloadEngineTextures();
  applyWindowOptions();
}

void optionsDialogAction(int32_t d, int32_t n) {
  const TVTLOptionsDialogNumbers& o = appopt.opt;
  if (n == o.pageButtons[1]) selectPage(d, o.pageGroup, 1);
  if (n == o.pageButtons[2]) selectPage(d, o.pageGroup, 2);
  if (n == o.backButton) closeDialog(d);
  if (n == o.glInfoButton) showGLInfo();
  if (n == o.graphicsButton && appopt.di_vtlgrafik > 0) openDialog(appopt.di_vtlgrafik);
  if (n == o.refreshButton) refreshEngineOptions();
}
}  // namespace

// [SECTION] dispatch

void engineDialogAction(int32_t d, int32_t n) {
  if (messageDialogAction(d, n)) return;
  if (d == appopt.di_vtlgrafik && d > 0) {
    if (n == appopt.graf.backButton && n > 0) graphicsBack();
    if (n == appopt.graf.applyButton && n > 0) graphicsApply();
    return;
  }
  if (d == appopt.opt.dialog && d > 0 && n > 0) optionsDialogAction(d, n);
}
