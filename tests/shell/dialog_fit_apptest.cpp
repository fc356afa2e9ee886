// Every dialog the shell builds, measured as the looks draw it with the program's own font
// widths, at 640 x 480 and 1024 x 768: no caption runs past its button or frame, and no two
// visible elements of one page lie on each other, except where the layout puts them so on
// purpose (the table below). Dialogs added later are walked as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/compositor.h"
#include "engine/dialogs.h"
#include "engine/element_looks.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/fonts.h"
#include "engine/message_box.h"
#include "engine/text_draw.h"
#include "engine/text_width.h"
#include "engine/texts.h"
#include "engine/window_layout.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "tests/engine/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr float kSlack = 2.0f;  // units a caption may pass its element by: the glyphs' own margins

struct Rect {
  float x0, y0, x1, y1;
  bool overlaps(const Rect& o) const {
    // Touching edges are no overlap; a unit of rounding neither.
    return std::min(x1, o.x1) - std::max(x0, o.x0) > 1 && std::min(y1, o.y1) - std::max(y0, o.y0) > 1;
  }
};

// Elements that lie on each other on purpose, by the dialog's title and their captions ("*" any
// caption), with the reason.
struct Exception {
  const char* dialogTitle;
  const char* captionA;
  const char* captionB;
  const char* why;
};
const Exception kOverlaps[] = {
    {"Vitrelon - Einstellungen", "Schrift", "Border", "the engine's two page buttons, 140 wide, stand 110 apart"},
    {"Grafik/Sound", "Keine", "*", "the effects row is hidden as soon as the engine's pictures load; it never shows"},
    {" ", "Zurück", "*", "the credits scroll behind their back button; the logos below it are hidden every frame"},
    {"#sortiermenü_romme", "*", "*", "the two sort buttons stand 22 apart, each 34 high"},
    {"#ipanel", "*", "*", "the table panel's invisible hand-card buttons lie over the fanned cards as the cards do"},
    {"#ingamedialog", "*", "*", "the decision panel holds every row of options; a decision shows one of them"},
    {"Netzwerkspiel", "", "",
     "the waiting room's rule row 8 stands on row 1's place, and each seat's remove button on its kind selector"},
    {"Hilfe", "highlight", "*", "a named book's text fills the dialog; it shows only while the game book's elements are hidden"},
};

class DialogFitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetTextTables();
    fs::create_directories(folder_ / "data" / "local");
    for (const char* table : {"fragments.txt", "messages.txt"})
      fs::copy_file(fs::path(SKAT_APP_DIR) / "data" / "local" / table, folder_ / "data" / "local" / table);
    fs::copy_file(fs::path(SKAT_APP_DIR) / "data" / "vitrel" / "f.cwi", folder_ / "data" / "vitrel" / "f.cwi",
                  fs::copy_options::overwrite_existing);
    // The widths the first paint loads; slot 2 measures with slot 1's.
    for (int slot : {0, 1, 3}) ASSERT_TRUE(loadFontWidths(slot)) << "slot " << slot;
    fontSlots[2].widths = fontSlots[1].widths;
    setLanguage("deutsch", 1);
    loadFragments();
    loadMessageTable();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    Tglapp::makeAmericanSettings();  // as the start-up does: it moves elements never shown off their pages
    displayStartState();  // "Anzeige" as the start-up leaves it
  }
  void TearDown() override {
    clearGameDialogNumbers();
    resetEngineModel();
    resetTextTables();
    resetWindowLayout();
    EngineTest::TearDown();
  }
};

bool isPart(const TVTLDialog& dlg, const TVTLElement& el) {
  if (el.controller <= 0 || el.controller > dlg.count) return false;
  const uint8_t k = dlg.elements[el.controller].kind;
  return k != ekPageGroup && k != ekMarker && k != ekGroupBox && k != ekCheckBox && k != ekLabel;
}

// Elements a user sees as things of their own: their rectangles must not meet.
bool takesRoom(const TVTLDialog& dlg, const TVTLElement& el) {
  if (el.width <= 0 || el.height <= 0 || isPart(dlg, el)) return false;
  switch (el.kind) {
    case ekButton:
    case ekCheckBox:
    case ekPicture:
    case ekEdit:
    case ekListBox:
    case ekTextBox:
    case ekTable:
    case ekSelector: return true;
    default: return false;
  }
}

struct Finding {
  std::string dialog;
  std::string text;
};

std::string nameOf(int32_t d, int32_t e) {
  const TVTLElement& el = elementOf(d, e);
  return "element " + std::to_string(e) + " \"" + getElementText(d, e) + "\" (kind " + std::to_string(el.kind) +
         " at " + std::to_string(el.x) + "," + std::to_string(el.y) + ", " + std::to_string(el.width) + " x " +
         std::to_string(el.height) + ", controller " + std::to_string(el.controller) + ")";
}

// Plans the element's look as the compositor draws it (which writes back what looks write:
// selectors their face's caption, check boxes their width); for buttons, pictures and frames
// the captions it draws and where they end, against the element's rectangle.
void planAndCheck(int32_t d, int32_t e, std::vector<Finding>& out, const std::string& where) {
  TVTLElement& el = elementOf(d, e);
  currentFont = elementFont(e, el);
  const TElementPlace place = elementPlace(d, e, 0);
  TLookPlan plan;
  if (el.kind != ekOwnerDrawn) planElementLook(place, plan);
  if (el.kind != ekButton && el.kind != ekPicture && el.kind != ekGroupBox) return;
  if (el.width <= 0) return;
  for (const TLookStep& st : plan.steps) {
    if (st.kind != lsText || st.text.empty() || st.mode == kTextModePulseGlow) continue;
    const int32_t font = st.font >= 0 ? st.font : elementFont(e, el);
    const int32_t saved = currentFont;
    currentFont = font;
    std::string shown = st.text;
    if (st.rightEdge > 0) {
      std::string rest;
      shown = fitTextBlock(st.text, st.scale, st.x, st.y, st.rightEdge, st.cont, st.mask, st.margin, rest);
    }
    const TTextSpan span = textBlockSpan(shown, st.scale, st.x, st.align, uint8_t(st.mode));
    currentFont = saved;
    if (span.width() <= 0) continue;  // symbol glyphs only: drawn as icons, not measured
    const float left = place.x, right = place.x + float(el.width);
    if (span.left < left - kSlack || span.right > right + kSlack) {
      std::ostringstream s;
      s << where << nameOf(d, e) << ": caption from " << span.left << " to " << span.right << ", element from "
        << left << " to " << right;
      out.push_back({dialogOf(d).title.str(), s.str()});
    }
  }
}

bool excepted(int32_t d, int32_t a, int32_t b) {
  const std::string title = dialogOf(d).title.str();
  const std::string ca = getElementText(d, a), cb = getElementText(d, b);
  auto is = [](const std::string& caption, const char* wanted) { return std::string(wanted) == "*" || caption == wanted; };
  for (const Exception& x : kOverlaps)
    if (title == x.dialogTitle && ((is(ca, x.captionA) && is(cb, x.captionB)) || (is(ca, x.captionB) && is(cb, x.captionA))))
      return true;
  return false;
}

// One page as it shows: captions that fit, elements apart.
void checkShownPage(int32_t d, std::vector<Finding>& out, const std::string& where) {
  const TVTLDialog& dlg = dialogOf(d);
  std::vector<int32_t> shown;
  // Frames first, then the rest, as the compositor draws them.
  for (const bool frames : {true, false})
    for (int32_t e = 1; e <= dlg.count; e++) {
      const TVTLElement& el = dlg.elements[e];
      if ((el.kind == ekGroupBox || el.kind == ekPageGroup) != frames) continue;
      if (elementSkipped(el) || el.visible == 0) continue;
      planAndCheck(d, e, out, where);
      if (takesRoom(dlg, el)) shown.push_back(e);
    }
  for (size_t i = 0; i < shown.size(); i++)
    for (size_t j = i + 1; j < shown.size(); j++) {
      const TVTLElement& a = dlg.elements[shown[i]];
      const TVTLElement& b = dlg.elements[shown[j]];
      const Rect ra{float(a.x), float(a.y), float(a.x + a.width), float(a.y + a.height)};
      const Rect rb{float(b.x), float(b.y), float(b.x + b.width), float(b.y + b.height)};
      if (ra.overlaps(rb) && !excepted(d, shown[i], shown[j]))
        out.push_back({dlg.title.str(), where + nameOf(d, shown[i]) + " lies on " + nameOf(d, shown[j])});
    }
}

// Every page of the dialog in turn (a dialog without pages is one page).
void checkDialog(int32_t d, std::vector<Finding>& out, const std::string& size) {
  const TVTLDialog& dlg = dialogOf(d);
  std::vector<std::pair<int32_t, int32_t>> pages;  // page group, page
  for (int32_t e = 1; e <= dlg.count; e++) {
    const TVTLElement& g = dlg.elements[e];
    if (g.kind != ekPageGroup) continue;
    std::set<int32_t> numbers;
    for (int32_t i = 1; i <= g.childCount; i++)
      if (const int32_t c = g.children[i]; c >= 1 && c <= dlg.count && dlg.elements[c].page > 0)
        numbers.insert(dlg.elements[c].page);
    for (int32_t p : numbers) pages.emplace_back(e, p);
  }
  const std::string where = size + " dialog " + std::to_string(d) + " \"" + dlg.title.str() + "\"";
  if (pages.empty()) return checkShownPage(d, out, where + ": ");
  for (const auto& [group, page] : pages) {
    selectPage(d, group, page);
    checkShownPage(d, out, where + " page " + std::to_string(page) + ": ");
  }
}

}  // namespace

TEST_F(DialogFitTest, CaptionsFitAndElementsLieApartInEveryDialog) {
  ASSERT_GT(vtl.diags.count(), 20) << "the shell's dialogs were built";
  std::vector<Finding> found;
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
    classifyAspect(w, h);
    setViewportValues(w, h, 768, false, false);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    for (int32_t d = 1; d <= vtl.diags.count(); d++) checkDialog(d, found, size);
  }
  for (const Finding& f : found) ADD_FAILURE() << f.text;
}
