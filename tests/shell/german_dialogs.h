// The dialog tests' common start: the shipped German fragments copied into the test's program
// folder and read, and the engine's message and own dialogs created.
#pragma once

#include <filesystem>

#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "engine/texts.h"

inline void loadGermanEngineDialogs(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  resetTextTables();
  fs::create_directories(folder / "data" / "local");
  fs::copy_file(fs::path(SKAT_SOURCE_DIR) / "data" / "local" / "fragments.txt", folder / "data" / "local" / "fragments.txt");
  setLanguage("deutsch", 1);
  loadFragments();
  createMessageDialogs();
  createEngineDialogs();
}
