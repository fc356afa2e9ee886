// The main window's start-up event (-1), the first-start hardware test's events (-17, -15,
// -18) and the close event (-5).
// [SECTION] hardware test
// [SECTION] start-up
// [SECTION] close
#include <exception>
#include <string>

#include "core/card_ai.h"
#include "core/cg.h"
#include "sound/edition.h"
#include "core/game_names.h"
#include "core/game_start.h"
#include "engine/dialog_state_files.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_services.h"
#include "engine/error_log.h"
#include "engine/loading_screen.h"
#include "engine/renderer_warm_up.h"
#include "engine/texts.h"
#include "games/casino/poker_cases.h"
#include "platform/close_watchdog.h"
#include "platform/memory.h"
#include "platform/window.h"
#include "shell/casino_options_dialogs.h"
#include "shell/game_dialogs.h"
#include "shell/game_option.h"
#include "shell/help_books.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/option_states.h"
#include "shell/options_frame.h"
#include "shell/player_names.h"
#include "shell/shell_services.h"
#include "sound/music_control.h"
#include "sound/sound_events.h"
#include "table/window_copy.h"
#include "table/menu_cards.h"
#include "table/scene.h"
#include "table/table_pictures.h"

namespace {
TSceneDrawer sceneDrawer = drawTableScene;

constexpr size_t kUserNameLength = 255;
constexpr uint8_t kFemaleVoice = 3;
constexpr uint8_t kMaleVoice = 6;
}  // namespace

void setHardwareTestSceneDrawer(TSceneDrawer drawer) { sceneDrawer = drawer ? drawer : drawTableScene; }

// [SECTION] hardware test

void Tglapp::hardwareTestProgress() {
  takeRegisteredName();
  // The form's progress panel "panini" has no counterpart here: the engine's loading screen
  // shows the progress, one step per event.
  setLoadingText(vtl.loadingText + ".");
  showLoadingProgress(vtl.loadingPercent, 1);
}

void Tglapp::hardwareTestScene(int32_t scene) {
  switch (scene) {
    case 1: sceneDrawer(0, true); break;
    case 2: sceneDrawer(5, true); break;
    case 3:
      for (int i = 0; i < 5; i++) {
        sceneDrawer(5, true);
        sceneDrawer(0, true);
      }
      break;
    default: break;
  }
}

// The progress panel is the loading screen, which the start-up's own steps draw over.
void Tglapp::hardwareTestDone() {}

// [SECTION] start-up

namespace {

void setEditText(int32_t dialog, int32_t element, const std::string& text) {
  if (dialog != 0 && element != 0) setElementText(dialog, element, text, 0);
}

void showGenderChoice(int32_t dialog, int32_t element, int32_t item) {
  if (dialog != 0 && element != 0) setTopIndex(dialog, element, item);
}

// The registry name of the first start into every name field, and the voice and gender
// choices by it. Later starts keep what the saved dialog states hold.
void takePlayerName() {
  // Every options dialog with a name field: one left out would greet the user as "Name".
  for (TGameId g = 0; g < gidNone; g++) {
    try {
      setEditText(dlgGameOptions[g], elPlayerNameEdit[g], playerName);
    } catch (const std::exception&) {
      // One game's options dialog that does not take the name leaves the others to it.
    }
  }
  setEditText(dlgSave, elSaveName, lookupText("f_defaultsavegame"));
  setEditText(dlgHelp, elHelpSearchEdit, lookupText("f_defaultsearchterm"));
  setEditText(dlgNetwork, elNetworkNameEdit, playerName);
  setEditText(dlgNetworkCreate, elNetworkCreateNameEdit, playerName);
  cg.userName = playerName.substr(0, kUserNameLength);
  cg.userVoice = femaleFlag ? kFemaleVoice : kMaleVoice;
  const int32_t item = femaleFlag ? 1 : 2;
  showGenderChoice(dlgNetwork, elNetworkGenderList, item);
  showGenderChoice(dlgNetworkCreate, elNetworkCreateGenderList, item);
  if (cg.gameId < gidNone) showGenderChoice(dlgGameOptions[cg.gameId], elGenderList[cg.gameId], item);
}

// The dialogs whose saved states are never read back: the internet lobby and the start screen.
void excludeStateDialogs() {
  vtl.stateExclusions.clear();
  for (int32_t d : {dlgInternet, dlgStartScreen})
    if (d != 0) vtl.stateExclusions.push_back(d);
}

// The menu's warm-up, a step a frame after the menu first shows: the copy of the back buffer
// the table's kept frames take and its way back, the table's pictures the start put off (the
// menu shows none of them), the table in each effect mode without keeping its background (the
// copy would hold the menu's picture), the feedback a still table is compared by, the cards,
// a chip, the memory of the table's copies, and memory for the game's first frames.
void addTableWarmUpSteps() {
  addMenuWarmUpStep(warmWindowCopy);
  // One picture a step: each is read and uploaded in a frame of its own.
  for (int32_t k = 0; k < tablePictureCount; k++) addMenuWarmUpStep([] { loadTablePicturePutOff(); });
  for (int32_t mode : {0, 2, 4, 5}) addMenuWarmUpStep([mode] { warmTableScene(mode); });
  addMenuWarmUpStep(warmTableFeedback);
  addMenuWarmUpStep(warmTableCards);
  addMenuWarmUpStep(warmTableChip);
  addMenuWarmUpStep(warmTableCopies);
  // A game's first frames (the dialogs fading over the deal, the table's first drawing) take
  // about this much fresh memory.
  constexpr size_t kFirstFramesMemory = size_t(24) << 20;
  addMenuWarmUpStep([] { touchHeapAhead(kFirstFramesMemory); });
}

}  // namespace

void Tglapp::startup() {
  setLanguage("deutsch", 1);
  loadFragments();
  loadMessageTable();
  setLoadingText("Objekte erstellen..");
  showLoadingProgress(20, 1);
  traceStep("Diagcreate proc..");
  diagcreate();
  trace("OK");
  traceStep("Loadall proc..");
  cg.loadHighscores();  // Tglapp.loadsettz
  setLoadingText("Einstellungen laden..");
  showLoadingProgress(22, 1);
  addTableWarmUpSteps();
  excludeStateDialogs();
  excludeOldOptionLayouts();
  loadOptionPresets();
  loadDialogStates();
  putOffTablePictures(true);
  loadenv(true);
  putOffTablePictures(false);
  initMenuCards();
  setksize();
  aiRegistry.clear();
  applyMusicChoice(false);
  if (!playerName.empty()) takePlayerName();
  setLanguage("deutsch", 1);
  makeAmericanSettings();
  // The variant "--game" named wins over the one the saved dialog holds.
  if (editionGame == gidPoker) {
    if (featuredPokerVariant != 0) showPokerVariantChoice(featuredPokerVariant);
    choosePokerVariant(0);
    vtl.applicationTitle = gameNames[gidPoker] + " Velmora";
    winSetTitle(vtl.applicationTitle);
  }
  // After the saved states: the card face row usable (as the game choice leaves it), the
  // fading and direction rows hidden.
  displayStartState();
  trace("OK");
}

// [SECTION] close

namespace {

// One save of the close: a failure is logged and the close goes on, so no other file is lost
// for it. The trace says "OK" only for a save that worked.
template <class Save>
void closeSave(const char* label, Save save) {
  traceStep(label);
  try {
    save();
    trace("OK");
  } catch (const std::exception& e) {
    logErrorLine(std::string(label) + ": " + e.what());
    trace(std::string("FEHLER: ") + e.what());
  }
}

void closeFree(const char* label, const char* standIn) {
  traceStep(label);
  if (standIn) announceStandIn(standIn);
  trace("OK");
}

}  // namespace

void Tglapp::closeDown() {
  closeWatchdogStandDown();  // the close's own saves follow
  freeCardAIs();
  closeSave("unit1.onclose(-5).SAVEALL", [] { saveDialogStates(); });
  closeSave("unit1.onclose(-5).SAVESETTZ", [] { cg.saveHighscores(); });  // Tglapp.savesettz
  // The meld table is a program-wide object of the rummy games: nothing to free here.
  closeFree("unit1.onclose(-5).K12_FREE", nullptr);
  traceStep("unit1.onclose(-5).HC_FREE,IHC_FREE");
  delete helpContainer;
  delete ingameHelpContainer;
  helpContainer = ingameHelpContainer = nullptr;
  trace("OK");
  // cg, soundContainer and netTransport are program-wide values of their subsystems that
  // live to the end of the process.
  closeFree("unit1.onclose(-5).CG_FREE", nullptr);
  closeFree("unit1.onclose(-5).SNDFREE", nullptr);
  // Ends the music worker (closing its track) before the mixer closes.
  soundContainer.destroy();
  closeFree("unit1.onclose(-5).SCODEFREE", nullptr);
  // The poker counter is a program-wide value with nothing to free.
  closeFree("unit1.onclose(-5).POKC_FREE", nullptr);
  // Last: the case memory written back to "\data\brain.txt".
  pokerSaveCaseMemory();
}
