// The tutorial's checkpoints: plays a game's script through the real runner and game without
// a window (seed and clock fixed, card moves landing at once, "Weiter" at every wait, OK at
// every box) and saves the position as the runner enters each text step, as
// "\data\help\tut<n>.<code>" of the program folder.
//
//   make_tutorial_checkpoints <program folder> [game key, default skat] [seed]
//
// The game key is the one the script is named by ("war" for "wart.txt").
//
// Fails (exit 1) when the script cannot be loaded, a step is refused, a save fails or the end
// is not reached.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/card_names.h"
#include "core/cg.h"
#include "core/core_hooks.h"
#include "core/game_names.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "games/skat/skat_rules.h"
#include "games/skat/skat_state.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "platform/window.h"
#include "shell/game_registrations.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/tutorial_runner.h"
#include "shell/tutorial_script.h"
#include "core/program_state.h"
#include "tests/support/headless_skat.h"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "make_tutorial_checkpoints: %s\n", why.c_str());
  return 1;
}

// The game whose files are named by key, variants included; gidNone when no game has it.
TGameId gameOfKey(const std::string& key) {
  for (TGameId g = 0; g < gidNone; g++)
    if (gameKeys[g] == key) return g;
  return gidNone;
}

// The table as the program has it after its start-up, without a window.
void prepareTable(TSkatArea& area, TGameId game) {
  useFakeTick(1000);
  // Every game as the program registers them: each adds its area to the saved image.
  registerEveryGame();
  resetTextTables();
  loadFragments();
  fillCardNameTables();
  // The dialogs as the program builds them: each game reads its options from its own dialog
  // when a list starts, so the scripted hands are dealt under the program's first settings.
  resetEngineModel();
  createMessageDialogs();
  createEngineDialogs();
  Tglapp::diagcreate();
  skatAttachArea(area);
  skatInitTables();
  resetHeadlessSkat(2, skatDefaultOptions);
  cg.gameId = game;
  playerCount = 3;
  cg.seatCount = 3;
}

}  // namespace

int main(int argc, char** argv) {
  installShellHooks();
  installCoreHooks();
  if (argc < 2 || argc > 4) return fail("usage: make_tutorial_checkpoints <program folder> [game key] [seed]");
  const std::string key = argc >= 3 ? argv[2] : "skat";
  const TGameId game = gameOfKey(key);
  if (game == gidNone) return fail("no game is named \"" + key + "\"");
  setProgramFolder(argv[1]);
  static TSkatArea area{};
  prepareTable(area, game);
  randomFixSeed(argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : 1);
  // As the program's start-up does: the first deal draws from the seed too.
  randomize();
  screenMode = 1;
  int saved = 0;
  bool saveFailed = false;
  tutTextStepHook = [&](int32_t step) {
    saveFailed |= cg.saveGame(tutCheckpointBase(step), "", true);
    saved++;
  };
  const size_t boxesBefore = winNullMessageBoxes().size();
  tutChooseChapter(1);
  if (cg.gs.tutorialMode == 0) return fail("the script " + tutScriptFile() + " could not be loaded");
  for (int f = 0; f < 100000 && cg.gs.tutorialMode != 0; f++) {
    if (tutPanelButtonsShown) tutContinue();
    headlessFrame();
    advanceFakeTick(50);
  }
  tutTextStepHook = nullptr;
  const auto& boxes = winNullMessageBoxes();
  for (size_t i = boxesBefore; i < boxes.size(); i++)
    if (boxes[i].find("kann Schritt") != std::string::npos) return fail(boxes[i]);
  if (saveFailed) return fail("a checkpoint could not be saved");
  if (cg.gs.tutorialMode != 0 || tutCurrentStep != tutStepCount - 1)
    return fail("the end of the script was not reached (step " + std::to_string(tutCurrentStep) + ", phase " +
                std::to_string(cg.gs.phase) + ", game step " + std::to_string(cg.gs.step) + ", move " +
                std::to_string(cg.gs.pendingMove) + ", bubble " + std::to_string(cg.gs.anyBubble) + ")");
  std::printf("make_tutorial_checkpoints: %d checkpoints of %s\n", saved, tutScriptFile().c_str());
  return 0;
}
