// The developer panels' texts, rewritten every frame of a game: the frame rate, the pick's
// results, the table's input state and the games' statistic counters. The panels are shown
// only through the engine's developer toggle (showInfoPanels).
#include <string>

#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_form.h"
#include "engine/frame_rate.h"
#include "games/casino/poker_cases.h"
#include "games/casino/poker_counter.h"
#include "games/casino/poker_state.h"
#include "net/net_glue.h"
#include "shell/channel_parts.h"
#include "shell/game_dialogs.h"
#include "table/table_globals.h"

// Composes diagnostic texts from globals of the table, the games and the engine, and writes them
// into panel elements addressed by position. fillDeveloperPanels drives it: the statistics are
// built first because the info panel's last line shows them, the case memory's panel is served in
// poker only, and the frame rate, pick and input lines follow. The text builders only return
// strings, and the writing goes through setText.
std::string debugInfoText;

namespace {
const std::string kLfCr = "\n\r";

std::string num(int32_t v) { return std::to_string(v); }

// The counters stat0 to stat3 are shared between games and only their labels change: stat0 reads
// "nullwin" in Skat and "rufwin" in the default case, which also shows stat4. Canasta and poker
// show values of their own instead.
std::string statisticsText() {
  const std::string played = num(cg.gs.gamesPlayed);
  switch (cg.gameId) {
    case gidCanasta:
      return "cg.gs.getBlender.res_i: " + num(cg.gs.getBlender.res_i) + kLfCr + "cg.gs.getBlender.res_ii: " +
             num(cg.gs.getBlender.res_ii) + kLfCr;
    case gidSkat:
      return played + kLfCr + "stat0(nullwin): " + num(stat0) + ", stat1(nullloose): " + num(stat1) + kLfCr +
             "stat2(won): " + num(stat2) + ", stat3(lost): " + num(stat3) + kLfCr + ">>" + played + "<<";
    case gidPoker:
      return num(pokerCounter.matches) + " - " + played + " - live: " + num(countPlayableSeats(false)) + "\r" +
             "Aggro:" + num(pokerArea().aggression);
    default:
      return played + kLfCr + "stat0(rufwin): " + num(stat0) + ", stat1(rufloose): " + num(stat1) + kLfCr +
             "stat2(sowin): " + num(stat2) + ", stat3(soloose): " + num(stat3) + kLfCr +
             "stat4(keinspiel): " + num(stat4);
  }
}

// Every input state other than 0 and 2, so also state 1 in which the user's input is awaited,
// shows debugText.
std::string inputStateText() {
  if (inputState == 2) return "aStatus: asAnimation";
  if (inputState == 0) return "aStatus: asNone";
  return "TES: " + debugText;
}

// Dialog 0 is one that was not built, and an element number beyond the dialog's count is skipped,
// so a panel with fewer elements just shows fewer lines. Callers count elements from 1.
void setText(int32_t dialog, int32_t element, const std::string& text) {
  if (dialog != 0 && element <= dialogOf(dialog).count) setElementText(dialog, element, text, 0);
}

// The case memory's state on #clusterpanel: its learning mode, whether it forgets the losing
// seats' cases, its buffered samples and its stored cases.
void fillClusterPanel() {
  static const char* const kModes[5] = {"learn", "learn.comp.win", "learn.mensch.all", "learn.mensch.win",
                                        "del.comp.loose"};
  const tClusterer& memory = clusterer();
  // A mode outside 1 to 4 falls back to entry 0, "learn". Learning in mode 3 while replacing gives
  // "learn.mensch.all, playing"; replacing without learning gives "playing" alone, with no comma.
  std::string mode = memory.learning ? kModes[memory.mode >= 1 && memory.mode <= 4 ? memory.mode : 0] : "";
  if (memory.replacing) mode += (mode.empty() ? "" : ", ") + std::string("playing");
  setText(dlgClusterPanel, 1, mode);
  setText(dlgClusterPanel, 2, ".in:" + num(pokerCaseArea().sampleCount));
  setText(dlgClusterPanel, 3, ".brain:" + num(memory.caseCount));
}

}  // namespace

void fillDeveloperPanels() {
  debugInfoText = statisticsText();
  if (cg.gameId == gidPoker) {
    // Called each frame, so the panel follows the developer toggle while poker runs.
    keepDialogOpen(dlgClusterPanel, vtl.showInfoPanels);
    fillClusterPanel();
  }
  const std::string rate = "FPS: " + frameRateText(vtlInfo.fps) + kLfCr + "WIN1: " + "0";
  setText(dlgInfoPanel, 1, rate);
  setText(dlgFpsPanel, 1, rate);
  setText(dlgInfoPanel, 2, "Selcard:  " + num(hoveredCard));
  setText(dlgInfoPanel, 3, "Ziehcard: " + num(pickedPile) + "." + num(pickedPileIndex));
  setText(dlgInfoPanel, 4, inputStateText());
  setText(dlgInfoPanel, 5, "Info: " + debugInfoText);
}
