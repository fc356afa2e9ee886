// The bench runs of the program: lists started without input, the phases marked, and in a soak
// run the games played one after another without end.
#include "shell/bench_list.h"

#include <cstdlib>
#include <string_view>

#include "core/cg.h"
#include "sound/edition.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/frame_times.h"
#include "engine/message_box.h"
#include "engine/renderer_warm_up.h"
#include "engine/screen_mode.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/game_list_screen.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "table/move_queue.h"

namespace {
constexpr int32_t kFastestSpeed = 6;  // "Blitzschnell"
constexpr int32_t kShortestTime = 6;  // "Minimal"
constexpr int32_t kStartButton = 2;   // "Starten" of the options dialog
// Frames a box or the game list stays on screen before the soak run answers it: they are drawn
// as a user would see them.
constexpr int32_t kShownFrames = 8;
// Frames the options dialog waits at most for the fades to end (350 ms each).
constexpr int32_t kSettleFrames = 120;
constexpr uint8_t kGameEnded = 5;  // the game state's phase once the game has ended

struct TBenchRun {
  bool on = false;
  bool soak = false;
  bool idle = false;  // the user keeps seat 1 and is waited for
  TGameId game = gidSkat;  // the featured game, Skat when every game is offered
  int32_t waited = 0;      // frames the current box or list has been shown
};

TBenchRun readBenchRun() {
  TBenchRun run;
  const char* list = std::getenv("SKAT_BENCH_LIST");
  run.on = list != nullptr;
  run.soak = run.on && std::string_view(list) == "soak";
  run.idle = run.on && std::string_view(list) == "idle";
  if (editionGame != gidNone) run.game = editionGame;
  return run;
}

TBenchRun& benchRun() {
  static TBenchRun run = readBenchRun();
  return run;
}

bool dialogShown(int32_t d) { return d != 0 && vtl.diags.valid(d) && dialogOf(d).open != 0; }

// No dialog fades in or out. A user presses "Starten" once the options have come in and the
// menu has gone, not in the frame they appear: the deal's first frames are not the menu's fade.
bool dialogsSettled() {
  for (int32_t d = 1; d <= vtl.diags.count(); d++)
    if (vtl.diags[d].showAnim.state != 0) return false;
  return true;
}

bool atMenu() {
  return screenMode == 0 && (vtl.topDialog == dlgMainMenu || (dlgStartScreen != 0 && vtl.topDialog == dlgStartScreen));
}

void startGame(const TBenchRun& run) {
  cg.gameId = run.game;
  frameTimesGame = int32_t(run.game);
  Tglapp::CallEinzelspielDialog();
  frameTimesPhase = bpOptions;
}

// Answers the box over the table once it has been shown a few frames; false while none waits.
bool answerBox(TBenchRun& run) {
  if (!dialogShown(vtl.boxDialog)) return false;
  if (++run.waited >= kShownFrames) {
    run.waited = 0;
    messageDialogAction(vtl.boxDialog, vtl.boxOkButton);
  }
  return true;
}

// A frame of a soak run while the list plays: answers what waits for the user.
// The game list counts as shown while it is the top dialog (the chip games show it over the
// table, the others on a screen of its own); the frame times mark it with bpGameOver.
void soakPlaying(TBenchRun& run) {
  const bool box = dialogShown(vtl.boxDialog);
  const bool list = dialogShown(dlgGameList) && vtl.topDialog == dlgGameList;
  frameTimesPhase = list ? bpGameOver : bpPlaying;
  if (!box && !list) {
    run.waited = 0;
    if (atMenu()) startGame(run);  // the list ended: the next one
    return;
  }
  if (answerBox(run)) return;
  if (++run.waited < kShownFrames) return;
  run.waited = 0;
  gameListContinuePressed();
}
// The table waits for the user's answer: a card, a pile or an option of the panel, with no
// box over the table and no card on its way.
bool waitsForUser() {
  return screenMode == 1 && cg.gs.awaitingAction == 2 && cg.gs.akspieler == 1 && !dialogShown(vtl.boxDialog) &&
         cg.gs.pendingMove == 0 && pendingMoveCount <= 0;
}
}  // namespace

void benchListFrame() {
  TBenchRun& run = benchRun();
  if (!run.on) return;
  switch (frameTimesPhase) {
    case bpStarting:
      if (dlgMainMenu != 0 && atMenu()) frameTimesPhase = bpMenu;
      break;
    case bpMenu:
      // A user reads the menu a while: its idle frames ready the renderer first. A soak run
      // measures hours, not the first game's frames.
      if (!run.soak && !menuWarmUpDone()) break;
      startGame(run);
      break;
    case bpOptions: {
      const int32_t options = dlgGameOptions[cg.gameId];
      if (options == 0 || vtl.topDialog != options) break;
      // A fade that never ends would hold the run: after a while it starts anyway.
      if (!dialogsSettled() && ++run.waited < kSettleFrames) break;
      run.waited = 0;
      if (dlgDisplay != 0) {
        setTopIndex(dlgDisplay, elDisplaySpeedList, kFastestSpeed);
        setTopIndex(dlgDisplay, elDisplayTimeList, kShortestTime);
      }
      vtl.autoPlay = !run.idle;
      optionsDialogClick(options, kStartButton);
      frameTimesPhase = bpPlaying;
      break;
    }
    case bpPlaying:
    case bpGameOver:
    case bpWaiting:
      if (run.soak) {
        soakPlaying(run);
        break;
      }
      if (run.idle) {
        // A box before the user's turn (Canasta names the partner) is read and closed as a
        // user would; the first turn is what the run waits for.
        if (frameTimesPhase != bpWaiting) answerBox(run);
        frameTimesPhase = waitsForUser() ? bpWaiting : bpPlaying;
        break;
      }
      if (frameTimesPhase != bpPlaying) break;
      // The result: the game list's screen, or a box once the game has ended. A box during
      // the game (Canasta names the partner) is read and closed as a user would.
      if (screenMode == 2 || (dialogShown(vtl.boxDialog) && cg.gs.phase == kGameEnded)) frameTimesPhase = bpGameOver;
      else answerBox(run);
      break;
    default: break;
  }
}
