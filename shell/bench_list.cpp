// The bench run of the program: the list started without input, the phases marked.
#include "shell/bench_list.h"

#include <cstdlib>

#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/frame_times.h"
#include "engine/renderer_warm_up.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "shell/shell_state.h"

namespace {
constexpr int32_t kFastestSpeed = 6;   // "Blitzschnell"
constexpr int32_t kShortestTime = 6;   // "Minimal"
constexpr int32_t kStartButton = 2;    // "Starten" of the options dialog
}  // namespace

void benchListFrame() {
  static const bool on = std::getenv("SKAT_BENCH_LIST") != nullptr;
  if (!on) return;
  switch (frameTimesPhase) {
    case bpStarting:
      if (dlgMainMenu != 0 && vtl.topDialog == dlgMainMenu && screenMode == 0) frameTimesPhase = bpMenu;
      break;
    case bpMenu:
      // A user reads the menu a while: its idle frames ready the renderer first.
      if (!menuWarmUpDone()) break;
      cg.gameId = gidSkat;
      Tglapp::CallEinzelspielDialog();
      frameTimesPhase = bpOptions;
      break;
    case bpOptions: {
      const int32_t options = dlgGameOptions[gidSkat];
      if (options == 0 || vtl.topDialog != options) break;
      if (dlgDisplay != 0) {
        setTopIndex(dlgDisplay, elDisplaySpeedList, kFastestSpeed);
        setTopIndex(dlgDisplay, elDisplayTimeList, kShortestTime);
      }
      vtl.autoPlay = true;
      optionsDialogClick(options, kStartButton);
      frameTimesPhase = bpPlaying;
      break;
    }
    case bpPlaying: {
      const bool box = vtl.boxDialog != 0 && dialogOf(vtl.boxDialog).open;
      if (screenMode == 2 || box) frameTimesPhase = bpGameOver;
      break;
    }
    default: break;
  }
}
