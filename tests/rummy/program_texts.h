// The program's own text tables for the life of a test: the notes are checked as the user
// reads them. The folder and the tables are put back afterwards, so later tests see none.
#pragma once

#include <string>

#include "core/core_messages.h"
#include "engine/texts.h"
#include "platform/paths.h"

class ProgramTexts {
 public:
  ProgramTexts() : folder_(programFolder()), routes_(setCoreMessageRoutes({})) {
    setProgramFolder(SKAT_SOURCE_DIR);
    resetTextTables();
    loadFragments();
  }
  ~ProgramTexts() {
    resetTextTables();
    setProgramFolder(folder_);
    setCoreMessageRoutes(routes_);
  }
  ProgramTexts(const ProgramTexts&) = delete;
  ProgramTexts& operator=(const ProgramTexts&) = delete;

 private:
  std::string folder_;
  TCoreMessageRoutes routes_;
};
