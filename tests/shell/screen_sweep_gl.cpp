// Every dialog the program builds, drawn by the engine in a real window under Xvfb at 640 x 480
// and 1024 x 768 (each page of it, the game list after a short list, help with a book and a
// search, the highscores of each table) and checked in the engine's own element records after
// the frame: every text fits its element, no two visible controls lie on each other unless the
// layout stacks them on purpose, every selector's arrows and knob stand on its own row and each
// of its entries shows between its arrows, every table's cells on their rows and inside its
// box; in the frame itself every text button's plate is even beside its caption. Each failure
// names the dialog, the element and its text. The frames are written as pictures for a person
// to look at (SKAT_SWEEP_SHOTS names the folder, else screen-sweep beside this program);
// nothing compares them. Besides: every game's list after a few results, measured without a
// frame, and every seat's speech bubble, whole inside the window and off its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "engine/env_param.h"
#include "engine/gl_immediate.h"
#include "engine/relayout.h"
#include "engine/textures.h"
#include "shell/game_registrations.h"
#include "shell/help_books.h"
#include "table/player_panels.h"
#include "table/stacks.h"
#include "table/table_layout.h"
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

// The window buttons at the top right as the window shows them in a game: the menu bar's menu
// and help buttons and the overlay's window pictures, each a square of 34 units unless built
// with a size; in window pixels (x0, y0, x1, y1) from the top-left corner.
std::vector<std::array<double, 4>> windowButtons(int32_t w, int32_t h) {
  std::vector<std::array<double, 4>> boxes;
  for (const int32_t d : {vtl.overlayPanel, dlgMenuBar}) {
    const TVTLDialog& dlg = dialogOf(d);
    for (int32_t e = 1; e <= dlg.count; e++) {
      const TVTLElement& el = dlg.elements[e];
      if (el.kind != ekPicture || el.visible == 0 || dlg.x + el.x < 700 || dlg.y + el.y > 300) continue;
      const double x = dlg.x + el.x, y = dlg.y + el.y;
      const double bw = el.width > 0 ? el.width : 34, bh = el.height > 0 ? el.height : 34;
      boxes.push_back({x * w / 807, y * h / 607, (x + bw) * w / 807, (y + bh) * h / 607});
    }
  }
  return boxes;
}

// The window box (x0, y0, x1, y1; y from the bottom) of everything a seat's player panel draws,
// from GL's feedback: every quad whole, its glyphs' clear margins too. x0 > x1 for nothing.
std::array<double, 4> panelFeedbackBox(int32_t seat) {
  static std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_2D, buffer.data());
  immRenderMode(GL_FEEDBACK);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  drawPlayerPanel(seat);
  glPopMatrix();
  const GLint used = immRenderMode(GL_RENDER);
  std::array<double, 4> box{1e30, 1e30, -1e30, -1e30};
  for (size_t i = 0; used > 0 && i < size_t(used);) {
    const GLint token = GLint(buffer[i++]);
    size_t points = 1;
    if (token == GL_POLYGON_TOKEN) points = size_t(buffer[i++]);
    else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) points = 2;
    else if (token == GL_PASS_THROUGH_TOKEN) points = 0, i++;
    for (size_t k = 0; k < points && i + 1 < size_t(used); k++, i += 2) {
      box[0] = std::min(box[0], double(buffer[i])), box[2] = std::max(box[2], double(buffer[i]));
      box[1] = std::min(box[1], double(buffer[i + 1])), box[3] = std::max(box[3], double(buffer[i + 1]));
    }
  }
  return box;
}

// The pixels a seat's player panel shows, drawn alone on black: their box (x0, y0, x1, y1) in
// window pixels from the top-left corner, the last row and column included; x0 > x1 for none.
// Only the part the feedback names is read back.
std::array<int32_t, 4> panelPixels(int32_t seat, int32_t w, int32_t h) {
  const std::array<double, 4> f = panelFeedbackBox(seat);
  std::array<int32_t, 4> box{w, h, -1, -1};
  if (f[0] > f[2]) return box;
  const int32_t x0 = std::max(0, int32_t(f[0]) - 2), x1 = std::min(w - 1, int32_t(f[2]) + 2);
  const int32_t y0 = std::max(0, int32_t(f[1]) - 2), y1 = std::min(h - 1, int32_t(f[3]) + 2);
  const int32_t cw = x1 - x0 + 1, ch = y1 - y0 + 1;
  glEnable(GL_SCISSOR_TEST);  // only the part read back is cleared
  glScissor(x0, y0, cw, ch);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  drawPlayerPanel(seat);
  glPopMatrix();
  std::vector<unsigned char> rgb(size_t(cw) * size_t(ch) * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x0, y0, cw, ch, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  for (int32_t y = 0; y < ch; y++)
    for (int32_t x = 0; x < cw; x++) {
      const unsigned char* p = &rgb[(size_t(y) * size_t(cw) + size_t(x)) * 3];
      if (p[0] <= 12 && p[1] <= 12 && p[2] <= 12) continue;  // the black around it
      const int32_t wx = x0 + x, wy = h - 1 - (y0 + y);
      box[0] = std::min(box[0], wx), box[2] = std::max(box[2], wx);
      box[1] = std::min(box[1], wy), box[3] = std::max(box[3], wy);
    }
  return box;
}

// Every seat's speech bubble whole inside the window and off the window buttons: each game at
// each seat count it plays, so every seat slot, in the three views, with a short, a long and
// a two-line text, drawn alone by the table's own panel drawing and read back where GL's
// feedback says it draws. At 640 x 480; 1024 x 768 is the same 4:3 picture.
TEST_F(ScreenSweepGL, EverySeatsBubbleLiesInsideTheWindowAndOffItsButtons) {
  const auto start = std::chrono::steady_clock::now();
  constexpr int32_t w = 640, h = 480;
  resize(w, h);
  registerEveryGame();
  for (const int32_t e : {elMenuButton, elHelpButton}) setElementShown(dlgMenuBar, e, 1);
  const std::vector<std::array<double, 4>> buttons = windowButtons(w, h);
  ASSERT_GE(buttons.size(), 3u) << "the menu, help and minimise buttons";
  struct Game {
    TGameId game;
    int32_t fewest, most;
  };
  const Game games[] = {{gidMauMau, 2, 6},  {gidSkat, 3, 3},       {gidSchwimmen, 2, 6}, {gidRomme, 2, 6},
                        {gidCanasta, 2, 6}, {gidDoppelkopf, 4, 4}, {gidSchafkopf, 4, 4}, {gidSchnapsen, 2, 2},
                        {gidPoker, 2, 6},   {gidBlackjack, 2, 6},  {gidSiebzehnUndVier, 2, 6}, {gidJass, 4, 4},
                        {gidHearts, 4, 4},
                        {gidWar, 2, 2},     {gidGoFish, 2, 6},     {gidOldMaid, 2, 6}};
  const char* const texts[] = {"Gesund", "Ich nehme den Skat", "?Hast du Könige, Damen oder Buben da?"};
  int panels = 0;
  for (const int32_t view : {0, 1, 2})
    for (const Game& g : games)
      for (int32_t n = g.fewest; n <= g.most; n++) {
        cg.gs = TGameState{};
        cg.gameId = g.game;
        playerCount = cg.seatCount = n;
        envParam.perspective = view;
        for (int32_t s = 1; s <= n; s++) sp[s].count = 5;
        buildTableLayout(true);
        for (int32_t seat = 1; seat <= n; seat++)
          for (const char* text : texts) {
            const int32_t bubble = elSpeechBubble[seat];
            setElementText(dlgIPanel, bubble, text, 0);
            setElementShown(dlgIPanel, bubble, 1);
            elementOf(dlgIPanel, bubble).showAnim.progress = 1;
            const std::array<int32_t, 4> b = panelPixels(seat, w, h);
            setElementShown(dlgIPanel, bubble, 0);
            std::ostringstream where;
            where << gameKeys[g.game] << " with " << n << " seats, view " << view << ", seat " << seat << " (slot "
                  << seatSlot(seat) << "), \"" << text << "\": bubble from " << b[0] << ", " << b[1] << " to " << b[2]
                  << ", " << b[3];
            if (b[0] > b[2]) {
              ADD_FAILURE() << where.str() << " shows nothing";
              continue;
            }
            panels++;
            // A bubble reaching the window's edge is cut there.
            if (b[0] <= 0 || b[1] <= 0 || b[2] >= w - 1 || b[3] >= h - 1) ADD_FAILURE() << where.str() << " is cut by the window";
            for (const std::array<double, 4>& k : buttons)
              if (b[0] < k[2] && b[2] > k[0] && b[1] < k[3] && b[3] > k[1])
                ADD_FAILURE() << where.str() << " lies under a window button at " << k[0] << ", " << k[1] << " to "
                              << k[2] << ", " << k[3];
          }
      }
  envParam.perspective = 0;
  cg.gs = TGameState{};
  for (int32_t s = 1; s <= 6; s++) sp[s].count = 0;
  for (const int32_t e : {elMenuButton, elHelpButton}) setElementShown(dlgMenuBar, e, 0);
  for (int g = 0; g <= 18; g++) registerGameCallbacks(TGameId(g), nullptr);
  std::printf("bubbles: %d in %.0f ms\n", panels,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace
