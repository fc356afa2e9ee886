// The save and load screens: "Speichern" writes the running game under a typed name, "Spiel
// laden" lists the saved games of the current game and resumes one; both may delete a saved
// game. Each saved game is three files in "\save\": name + "." + code (the game), "._" + code
// (the table overlay) and ".x" + code (the computer players).
//
// [SECTION] listing and names
// [SECTION] the dialogs' routines
// [SECTION] clicks
// [SECTION] the developer's test save
#include "shell/save_screens.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/card_ai.h"
#include "core/cg.h"
#include "core/game_names.h"
#include "core/saved_game.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "shell/channel_parts.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "core/program_state.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kDialogBack = 2;  // "Zurück" of both dialogs
constexpr int32_t kAnswerYes = 6;

std::string lowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// The code of the current game's saved games ("" while no game is chosen).
std::string currentCode() { return cg.gameId < gidNone ? gameCodes[cg.gameId].substr(0, 3) : std::string(); }

std::string savedFile(const std::string& name, const char* extension) {
  return saveBasePath(name) + extension + currentCode();
}

}  // namespace

// [SECTION] listing and names

std::vector<std::string> listSavedGames(const std::string& folder, const std::string& code) {
  std::vector<std::string> names;
  std::error_code ec;
  const std::string suffix = "." + lowerAscii(code);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || typeError) continue;
    const std::string file = it->path().filename().string();
    if (file.empty() || file[0] == '.' || file.size() <= suffix.size()) continue;
    if (lowerAscii(file.substr(file.size() - suffix.size())) != suffix) continue;
    names.push_back(utf8ToCp1252(file.substr(0, file.size() - suffix.size())));
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return lowerAscii(a) < lowerAscii(b); });
  return names;
}

std::string saveNameProblem(const std::string& name) {
  if (name.find_first_not_of(' ') == std::string::npos) return "Bitte geben Sie einen Namen für den Spielstand ein.";
  if (name[0] == '.') return "Der Name eines Spielstands darf nicht mit einem Punkt beginnen.";
  return "";
}

int32_t testSaveKeptSeat(int32_t seatToAct, int32_t seats) {
  int32_t p = seatToAct - 2;
  if (p > seats) p = 2;
  if (p < 1) p = seats;
  return p;
}

std::string saveFolder() { return programPath("\\save"); }

std::string saveBasePath(const std::string& name) { return saveFolder() + "/" + cp1252ToUtf8(name); }

// [SECTION] the dialogs' routines

namespace {

void fillList(int32_t dialog, int32_t list) {
  if (dialog == 0 || list == 0) return;
  const int32_t saved = vtl.buildDialog;
  setCurrentDialog(dialog);
  clearItems(dialog, list, true);
  for (const std::string& name : listSavedGames(saveFolder(), currentCode())) addItem(list, name, 0);
  setCurrentDialog(saved);
}

// The selected entry of the load list; "0" when nothing is selected.
std::string loadSelection() {
  const int32_t row = getSelIndex(dlgLoad, elLoadList);
  if (row < 1 || row > elementOf(dlgLoad, elLoadList).Stringscount) return "0";
  return getItem(dlgLoad, elLoadList, row);
}

void showFailure(const std::string& text, const std::string& caption) { showMessage(text, caption); }

}  // namespace

void Tglapp::showspeichern(bool refreshOnly) {
  fillList(dlgSave, elSaveList);
  if (!refreshOnly && dlgSave != 0) openDialog(dlgSave);
  slrefresh();
}

void Tglapp::showladen(bool refreshOnly) {
  fillList(dlgLoad, elLoadList);
  if (!refreshOnly && dlgLoad != 0) openDialog(dlgLoad);
  slrefresh();
}

void Tglapp::slrefresh() {
  if (vtl.topDialog == 0) return;
  if (vtl.topDialog == dlgLoad && elLoadOk != 0) {
    const uint8_t on = candeletegame(loadSelection()) ? 1 : 0;
    setElementEnabled(dlgLoad, elLoadOk, on);
    setElementEnabled(dlgLoad, elLoadDelete, on);
  } else if (vtl.topDialog == dlgSave && elSaveDelete != 0) {
    setElementEnabled(dlgSave, elSaveDelete, candeletegame(getElementText(dlgSave, elSaveName)) ? 1 : 0);
  }
}

bool Tglapp::candeletegame(const std::string& name) {
  if (!saveNameProblem(name).empty() || currentCode().empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(savedFile(name, "."), ec);
}

bool Tglapp::deletegame(const std::string& name) {
  if (!saveNameProblem(name).empty() || currentCode().empty()) return false;
  bool deleted = false;
  for (const char* extension : {".", "._", ".x"}) {
    std::error_code ec;
    if (fs::remove(savedFile(name, extension), ec)) deleted = true;
  }
  return deleted;
}

// [SECTION] clicks

namespace {

// Message 36 asks; only when something was deleted does message 37 confirm it.
void deleteSaved(const std::string& name, void (*refresh)(bool)) {
  if (showMessageById(36, name.empty() ? "0" : name) != kAnswerYes) return;
  if (!Tglapp::deletegame(name)) return;
  refresh(true);
  showMessageById(37, name);
}

void saveUnderTypedName() {
  const std::string name = getElementText(dlgSave, elSaveName);
  const std::string problem = saveNameProblem(name);
  if (!problem.empty()) {
    showFailure(problem, "Speichern");
    return;
  }
  // The core asks before overwriting (message 7) and confirms with message 8; a failed
  // file operation leaves the earlier save whole and says nothing itself.
  if (cg.saveGame(saveBasePath(name), name, false))
    showFailure("Das Spiel konnte nicht unter dem Namen \"" + name + "\" gespeichert werden.", "Speichern");
  Tglapp::showspeichern(false);
}

// The image is read once to tell a missing file from one the core refuses with its own notice.
bool readable(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

void loadSelected() {
  const std::string name = loadSelection();
  std::vector<uint8_t> image;
  if (!Tglapp::candeletegame(name) || !readable(savedFile(name, "."), image)) {
    showFailure("Der Spielstand \"" + name + "\" kann nicht gelesen werden.", "Spiel laden");
    return;
  }
  const bool coreNotice = !checkGameImage(image).empty();
  cg.gs.tutorialMode = 0;
  createCardAIs();
  if (!cg.loadGame(saveBasePath(name))) {
    freeCardAIs();
    if (!coreNotice) showFailure("Der Spielstand \"" + name + "\" wurde nicht geladen.", "Spiel laden");
    return;
  }
  cg.setMenuButtonCaption(1);
  cg.resumeGame();
  hideDialog(dlgLoad);
}

}  // namespace

void saveDialogClick(int32_t, int32_t element) {
  if (element == kDialogBack) {
    closeDialog(dlgSave);
  } else if (element == elSaveList) {
    const int32_t row = getSelIndex(dlgSave, elSaveList);
    if (row >= 1 && row <= elementOf(dlgSave, elSaveList).Stringscount)
      setElementText(dlgSave, elSaveName, getItem(dlgSave, elSaveList, row), 1);
  } else if (element == elSaveDelete) {
    deleteSaved(getElementText(dlgSave, elSaveName), Tglapp::showspeichern);
  } else if (element == elSaveOk) {
    saveUnderTypedName();
  }
  Tglapp::slrefresh();
}

void loadDialogClick(int32_t, int32_t element) {
  if (element == kDialogBack) {
    closeDialog(dlgLoad);
  } else if (element == elLoadDelete) {
    deleteSaved(loadSelection(), Tglapp::showladen);
  } else if (element == elLoadOk) {
    loadSelected();
  }
  Tglapp::slrefresh();
}

// [SECTION] the developer's test save

void Tglapp::dotestsave(bool showMessageAfter) {
  // Without a game on the table there is nothing to save.
  if (screenMode == 0 || currentCode().empty()) return;
  const int32_t s = cg.gs.akspieler;
  const int32_t p = testSaveKeptSeat(s, playerCount);
  std::error_code ec;
  for (const char* extension : {"._", "."}) fs::remove(savedFile("test", extension), ec);
  for (const char* extension : {"._", "."}) {
    const std::string from = savedFile("autosave" + std::to_string(p), extension);
    if (fs::exists(from, ec)) fs::rename(from, savedFile("test", extension), ec);
  }
  const std::string name = "autosave" + std::to_string(s);
  if (cg.saveGame(saveBasePath(name), name, true)) {
    showFailure("Der Testspielstand \"" + name + "\" konnte nicht gespeichert werden.", "Speichern");
    return;
  }
  if (showMessageAfter) showMessage("Spiel gespeichert in " + utf8ToCp1252(savedFile(name, ".")), "Speichern");
}
