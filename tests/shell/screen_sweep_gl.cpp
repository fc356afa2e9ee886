// Every dialog the program builds, drawn by the engine in a real window under Xvfb at 640 x 480
// and 1024 x 768 (each page of it, the game list after a short list, help with a book and a
// search, the highscores of each table) and checked in the engine's own element records after
// the frame: every text fits its element, no two visible controls lie on each other unless the
// layout stacks them on purpose, every selector's arrows and knob stand on its own row and each
// of its entries shows between its arrows, every table's cells on their rows; in the frame
// itself every text button's plate is even beside its caption. Each failure names the dialog,
// the element and its text. The frames are written as pictures for a person to look at
// (SKAT_SWEEP_SHOTS names the folder, else screen-sweep beside this program); nothing compares
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_list_dialog.h"
#include "core/game_names.h"
#include "core/highscores.h"
#include "engine/relayout.h"
#include "engine/textures.h"
#include "shell/help_books.h"
#include "tests/engine/ui_fixture.h"
#include "tests/shell/every_game_list.h"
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
      checkTextButtonPlates(d, dialogWhere(d, size) + what + ": ");
      return;
    }
    for (const auto& [group, page] : pages) {
      selectPage(d, group, page);
      const std::string p = what + "-p" + std::to_string(page);
      show(d, fileName(size, d, p));
      const std::string where = dialogWhere(d, size) + what + " page " + std::to_string(page) + ": ";
      checkShownPage(d, found_, where);
      checkTextButtonPlates(d, where);
    }
  }

  // Window pixels x0..x1, y0..y1 of a text button's plate beside its caption: the wider side
  // between the rims (a twelfth of the width) and the caption, over the middle of its height.
  struct PixelBox {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  PixelBox besideCaption(int32_t d, int32_t e, int32_t w, int32_t h) {
    const TVTLElement& el = elementOf(d, e);
    const TElementPlace place = elementPlace(d, e, 0);
    TLookPlan plan;
    planElementLook(place, plan);
    const float width = float(el.width), rim = width / 12;
    float left = place.x + width, right = place.x;
    for (const TLookStep& st : plan.steps)
      if (st.kind == lsText && !st.text.empty()) {
        const ShownText s = shownText(st, st.font >= 0 ? st.font : elementFont(e, el));
        left = std::min(left, s.span.left), right = std::max(right, s.span.right);
      }
    const bool leftSide = left - (place.x + rim) >= place.x + width - rim - right;
    PixelBox b;
    pictureToPixel(leftSide ? place.x + rim : right + 3, place.y + float(el.height) * 0.3f, b.x0, b.y0);
    pictureToPixel(leftSide ? left - 3 : place.x + width - rim, place.y + float(el.height) * 0.7f, b.x1, b.y1);
    b.x0 = std::max(b.x0, 0), b.y0 = std::max(b.y0, 0), b.x1 = std::min(b.x1, w - 1), b.y1 = std::min(b.y1, h - 1);
    return b;
  }

  // A text button (a picture button of the auto-sized style, whose picture is its height, 40:
  // the first texture the start-up loads) lies on an even plate: beside its caption, each row
  // of pixels between the plate's rims keeps one colour within the plate's own shading. Some
  // other texture under the caption (a glyph sheet) breaks the rows up.
  void checkTextButtonPlates(int32_t d, const std::string& where) {
    constexpr int kEven = 40;  // per channel along a row: jpeg noise and the rims' blur
    const TVTLDialog& dlg = dialogOf(d);
    std::vector<int32_t> buttons;
    for (int32_t e = 1; e <= dlg.count; e++) {
      const TVTLElement& el = dlg.elements[e];
      if (el.kind != ekPicture || el.subKind != 0 || el.picture != kFirstTextureNumber) continue;
      if (!elementSkipped(el) && el.visible != 0 && el.width >= 40) buttons.push_back(e);
    }
    if (buttons.empty()) return;
    int32_t w = 0, h = 0;
    winClientSize(w, h);
    const std::vector<unsigned char> rgba = backBufferRgba();
    auto at = [&](int32_t x, int32_t y) {
      const size_t i = (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4;
      return Rgb{rgba[i], rgba[i + 1], rgba[i + 2]};
    };
    for (const int32_t e : buttons) {
      const PixelBox b = besideCaption(d, e, w, h);
      if (b.x1 - b.x0 < 3) continue;
      platesSeen_++;
      for (int32_t y = b.y0; y <= b.y1; y++) {
        Rgb lo = at(b.x0, y), hi = lo;
        for (int32_t x = b.x0; x <= b.x1; x++) {
          const Rgb c = at(x, y);
          lo = {std::min(lo.r, c.r), std::min(lo.g, c.g), std::min(lo.b, c.b)};
          hi = {std::max(hi.r, c.r), std::max(hi.g, c.g), std::max(hi.b, c.b)};
        }
        if (near(lo, hi, kEven)) continue;
        std::ostringstream str;
        str << where << nameOf(d, e) << ": its plate beside the caption, window row " << y << " from x " << b.x0
            << " to " << b.x1 << ", runs from " << lo << " to " << hi;
        add(found_, d, str.str());
        break;
      }
    }
  }

  THelpContainer book_;
  fs::path shots_;
  std::vector<Finding> found_;
  int shotCount_ = 0;
  int platesSeen_ = 0;  // text buttons whose plate was looked at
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
  // Each options dialog's "Zurück", start and page buttons, at both sizes, on each page.
  EXPECT_GE(platesSeen_, 2 * 18 * 2 * 4) << "text buttons whose plate was looked at";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("screen sweep: %d pictures, %d button plates in %s, %.1f s\n", shotCount_, platesSeen_, shots_.c_str(),
              seconds);
}

// Every game's list after a few results, at both sizes, measured in the engine's records with
// the program's fonts (no frame is drawn: the geometry tells it; SKAT_LIST_SHOTS draws and
// writes each list for a person): every row and label inside its box and dialog, the newest
// row on its own line, no cells on each other.
TEST_F(ScreenSweepGL, EveryGamesListAfterAFewResultsShowsItsRowsInsideTheirBoxes) {
  const auto start = std::chrono::steady_clock::now();
  for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{640, 480}}) {
    resize(w, h);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    for (const every_game_list::TListCase& c : every_game_list::kCases) {
      every_game_list::record(c);
      cg.showStandings();
      if (std::getenv("SKAT_LIST_SHOTS") != nullptr) show(dlgGameList, fileName(size, dlgGameList, std::string("-") + c.name));
      checkShownPage(dlgGameList, found_, dialogWhere(dlgGameList, size) + " " + c.name + ": ");
    }
  }
  every_game_list::forget();
  for (const Finding& f : found_) ADD_FAILURE() << f.text;
  std::printf("game lists: %.0f ms\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace
