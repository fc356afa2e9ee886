// Every dialog the program builds, drawn by the engine in a real window under Xvfb at 640 x 480
// and 1024 x 768 (each page of it, the game list after a short list, help with a book and a
// search, the highscores of each table) and checked in the engine's own element records after
// the frame: every text fits its element, no two visible controls lie on each other unless the
// layout stacks them on purpose, every selector's arrows and knob stand on its own row, every
// table's cells on their rows. Each failure names the dialog, the element and its text. The
// frames are written as pictures for a person to look at (SKAT_SWEEP_SHOTS names the folder,
// else screen-sweep beside this program); nothing compares them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_list_dialog.h"
#include "core/highscores.h"
#include "engine/relayout.h"
#include "shell/help_books.h"
#include "shell/shell_state.h"
#include "tests/engine/ui_fixture.h"
#include "tests/shell/screen_checks.h"
#include "tests/shell/three_game_list.h"

namespace {

using namespace screen_checks;

constexpr uint32_t kShowMs = 600;  // longer than a dialog's show animation

class ScreenSweepGL : public UiFrame {
 protected:
  void SetUp() override {
    UiFrame::SetUp();
    ASSERT_TRUE(loadSkin()) << "the build's engine pictures and fonts";
    // The program's data beside the fixture's folder: the dialogs load their pictures while
    // they are built, the help its books. The engine's own folder and the settings stay its own.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SKAT_APP_DIR) / "data")) {
      const fs::path name = entry.path().filename();
      if (name == "vitrel" || name == "settings" || fs::exists(folder_ / "data" / name)) continue;
      fs::create_symlink(entry.path(), folder_ / "data" / name);
    }
    setLanguage("deutsch", 1);
    loadFragments();
    loadMessageTable();
    Tglapp::diagcreate();
    Tglapp::makeAmericanSettings();
    displayStartState();
    // The 4:3 originals the start-up keeps once everything is built; captions fitted to their
    // buttons measure against them.
    relayoutDialogs(true, -1, false);
    resetAllHighscores(cg.highscores);  // the entries of a fresh installation
    helpContainer = &book_;
    shots_ = std::getenv("SKAT_SWEEP_SHOTS") != nullptr ? fs::path(std::getenv("SKAT_SWEEP_SHOTS"))
                                                         : fs::read_symlink("/proc/self/exe").parent_path() / "screen-sweep";
    fs::remove_all(shots_);
    fs::create_directories(shots_);
  }
  void TearDown() override {
    helpContainer = nullptr;
    registerGameCallbacks(gidSkat, nullptr);
    clearGameDialogNumbers();
    UiFrame::TearDown();
  }

  // The dialog alone on the screen, shown whole; its picture written as <name>.ppm.
  void show(int32_t d, const std::string& name) {
    for (int32_t o = 1; o <= vtl.diags.count(); o++)
      if (o != d && dialogOf(o).open) closeDialog(o);
    if (!dialogOf(d).open) openDialog(d);
    frameAfter(0);
    frameAfter(kShowMs);
    frameAfter(kShowMs);
    dump((shots_ / (name + ".ppm")).string());
    shotCount_++;
  }
  static std::string fileName(const std::string& size, int32_t d, const std::string& what) {
    std::string t = dialogOf(d).title.str();
    for (char& c : t)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return size + "-" + (d < 10 ? "0" : "") + std::to_string(d) + "-" + t + what;
  }
  // Each page of the dialog drawn and checked as it shows.
  void sweep(int32_t d, const std::string& size, const std::string& what = "") {
    const auto pages = pagesOf(d);
    if (pages.empty()) {
      show(d, fileName(size, d, what));
      checkShownPage(d, found_, dialogWhere(d, size) + what + ": ");
      return;
    }
    for (const auto& [group, page] : pages) {
      selectPage(d, group, page);
      const std::string p = what + "-p" + std::to_string(page);
      show(d, fileName(size, d, p));
      checkShownPage(d, found_, dialogWhere(d, size) + what + " page " + std::to_string(page) + ": ");
    }
  }

  THelpContainer book_;
  fs::path shots_;
  std::vector<Finding> found_;
  int shotCount_ = 0;
};

TEST_F(ScreenSweepGL, EveryDialogAtBothSizesShowsItsTextsInsideAndItsControlsApart) {
  ASSERT_GT(vtl.diags.count(), 20) << "the shell's dialogs were built";
  const auto start = std::chrono::steady_clock::now();
  // The window's own size first: a window made larger again under Xvfb keeps its smaller
  // drawable for a while, and its picture would show only a corner.
  for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{640, 480}}) {
    resize(w, h);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    for (int32_t d = 1; d <= vtl.diags.count(); d++) {
      if (d == dlgGameList || d == dlgHelp || d == dlgHighscore) continue;  // below, with contents
      if (d == vtl.boxDialog) continue;  // each box shown lays out its own buttons
      sweep(d, size);
    }
    // The menu bar as a game shows it: the help button "?" and the name button beneath the menu.
    for (const int32_t e : {elHelpButton, elNameButton}) setElementShown(dlgMenuBar, e, 1);
    sweep(dlgMenuBar, size, "-ingame");
    for (const int32_t e : {elHelpButton, elNameButton}) setElementShown(dlgMenuBar, e, 0);
    three_game_list::record();
    cg.showStandings();
    sweep(dlgGameList, size, "-three-games");
    cg.gameId = gidSkat;
    Tglapp::buildhelp("");
    sweep(dlgHelp, size, "-book");
    helpContainer->search("Reizen");
    sweep(dlgHelp, size, "-search");
    // Skat's three tables, and the two other column orders: poker's and Schnapsen's.
    for (const auto& [game, table] : {std::pair{gidSkat, 1}, std::pair{gidSkat, 2}, std::pair{gidSkat, 3},
                                      std::pair{gidPoker, 1}, std::pair{gidSchnapsen, 1}}) {
      cg.gameId = game;
      Tglapp::buildhighscore(table);
      sweep(dlgHighscore, size, "-" + gameKeys[game] + std::to_string(table));
    }
    cg.gameId = gidSkat;
  }
  for (const Finding& f : found_) ADD_FAILURE() << f.text;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("screen sweep: %d pictures in %s, %.1f s\n", shotCount_, shots_.c_str(), seconds);
}

}  // namespace
