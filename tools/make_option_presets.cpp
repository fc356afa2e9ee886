// Writes the presets of the game options dialogs: what "Standardregeln" loads ("_def.dco"),
// which a dialog also shows before any state of it was saved; Skat's two "Zurücksetzen" load
// "_def.dco" (the international rules) and "_def2.dco" (a club setting). The dialogs are built
// by the program's own dialog build and saved by the engine's state writer, so the files follow
// the element and dialog numbers of the program that loads them.
//   make_option_presets <settings folder> <stamp file> <text folder>
// (the build passes build/app/data/settings and the repository's data/local). The titles come
// from the text tables: a dialog built without its title would number its elements from 1,
// one off from the program's.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/core_hooks.h"
#include "core/game_names.h"
#include "engine/dialog_state_files.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "engine/texts.h"
#include "platform/paths.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/option_presets.h"
#include "shell/shell_hooks.h"

namespace fs = std::filesystem;

namespace {

void savePreset(const fs::path& folder, TGameId g, const char* suffix) {
  const int32_t d = dlgGameOptions[g];
  const std::string name = "di_" + std::to_string(d) + suffix;
  saveDialogState(d, (folder / name).string());
  std::printf("make_option_presets: %s (%s)\n", name.c_str(), gameNames[g].c_str());
}

// Every dialog's "Standardregeln" and the second "Zurücksetzen" of Skat and Canasta; the
// strength "Normal" and the man's entry as the frame builds them.
void writeGamePresets(const fs::path& folder) {
  for (TGameId g = 0; g < gidNone; g++) {
    if (dlgGameOptions[g] == 0) continue;
    writeBuiltInPreset(g, false);
    savePreset(folder, g, "_def.dco");
  }
  for (TGameId g : {gidSkat, gidCanasta}) {
    writeBuiltInPreset(g, true);
    savePreset(folder, g, "_def2.dco");
  }
}

}  // namespace

int main(int argc, char** argv) {
  installShellHooks();
  installCoreHooks();
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_option_presets <settings folder> <stamp file> <text folder>\n");
    return 2;
  }
  // Saving a state also lists it in the program folder's indexes.txt: that goes to a scratch
  // folder, not into the installation.
  std::string scratch = (fs::temp_directory_path() / "skat-presets-XXXXXX").string();
  if (!::mkdtemp(scratch.data())) {
    std::perror("make_option_presets: scratch folder");
    return 1;
  }
  int rc = 0;
  try {
    fs::create_directories(fs::path(scratch) / "data" / "settings");
    fs::create_directories(fs::path(scratch) / "data" / "local");
    for (const char* table : {"fragments.txt", "messages.txt"})
      fs::copy_file(fs::path(argv[3]) / table, fs::path(scratch) / "data" / "local" / table);
    const fs::path out = fs::absolute(argv[1]);
    fs::create_directories(out);
    setProgramFolder(scratch);
    setLanguage("deutsch", 1);
    loadFragments();
    loadMessageTable();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    writeGamePresets(out);
    std::ofstream(argv[2]) << "presets written\n";
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_option_presets: %s\n", e.what());
    rc = 1;
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return rc;
}
