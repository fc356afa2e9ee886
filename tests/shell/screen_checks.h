// Every dialog the shell builds, measured as the looks draw it with the program's own font
// widths: captions that fit their elements, visible controls apart (a selector's arrows and
// knob included, on the selector's own row), every entry of a selector between its arrows, and
// the cells of a table on their rows and inside its box. The headless dialog walk and the
// window sweep share these checks; each finding names the dialog, the element and its text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/compositor.h"
#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/element_looks.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/fonts.h"
#include "engine/message_box.h"
#include "engine/range_check.h"
#include "engine/relayout.h"
#include "engine/text_draw.h"
#include "engine/text_width.h"
#include "engine/texts.h"
#include "engine/window_layout.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "tests/engine/engine_fixture.h"

namespace screen_checks {

namespace fs = std::filesystem;

constexpr float kSlack = 2.0f;  // units a caption may pass its element by: the glyphs' own margins
constexpr float kButtonInset = 5.0f;  // units of a button's plate its rounded ends take
constexpr int32_t kTableRow = 24;
constexpr int32_t kScoreSheetWidth = 623;

struct Rect {
  float x0, y0, x1, y1;
  bool overlaps(const Rect& o) const {
    // Touching edges are no overlap; a unit of rounding neither.
    return std::min(x1, o.x1) - std::max(x0, o.x0) > 1 && std::min(y1, o.y1) - std::max(y0, o.y0) > 1;
  }
};

inline Rect rectOf(const TVTLElement& el) {
  return {float(el.x), float(el.y), float(el.x + el.width), float(el.y + el.height)};
}

// Elements that lie on each other on purpose, by the dialog's title and their captions ("*" any
// caption), with the reason.
struct Exception {
  const char* dialogTitle;
  const char* captionA;
  const char* captionB;
  const char* why;
};
inline const Exception kOverlaps[] = {
    {"Vitrelon - Einstellungen", "Schrift", "Border", "the engine's two page buttons, 140 wide, stand 110 apart"},
    {"Grafik/Sound", "Keine", "*", "the effects row is hidden as soon as the engine's pictures load; it never shows"},
    {" ", "Zurück", "*", "the credits scroll behind their back button; the logos below it are hidden every frame"},
    {"#sortiermenü_romme", "*", "*", "the two sort buttons stand 22 apart, each 34 high"},
    {"#ipanel", "*", "*", "the table panel's invisible hand-card buttons lie over the fanned cards as the cards do"},
    {"#ingamedialog", "*", "*", "the decision panel holds every row of options; a decision shows one of them"},
    {"Netzwerkspiel", "", "",
     "the waiting room's rule row 8 stands on row 1's place, and each seat's remove button on its kind selector"},
    {"Netzwerkspiel", "*", "Wählen Sie die Plätze und Regeln;\r\ndann \"Bereit zum Start\".",
     "the waiting room shows the seat and rule rows its table uses; as built every row shows, and the hint below them "
     "lies on the last ones"},
    {"Hilfe", "highlight", "*", "a named book's text fills the dialog; it shows only while the game book's elements are hidden"},
};

struct Finding {
  std::string dialog;
  std::string text;
};

// The shell's dialogs built as the start-up builds them, with the program's texts and font
// widths, and no window.
class ScreenTest : public EngineTest {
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
    relayoutDialogs(true, -1, false);  // the 4:3 originals the start-up keeps once all is built
  }
  void TearDown() override {
    clearGameDialogNumbers();
    resetEngineModel();
    resetTextTables();
    resetWindowLayout();
    EngineTest::TearDown();
  }
};

inline const TVTLElement* controllerOf(const TVTLDialog& dlg, const TVTLElement& el) {
  if (el.controller <= 0 || el.controller > dlg.count) return nullptr;
  return &dlg.elements[el.controller];
}

// A part of a compound element (a list's or selector's arrows, knob, thumb and text item).
inline bool isPart(const TVTLDialog& dlg, const TVTLElement& el) {
  const TVTLElement* c = controllerOf(dlg, el);
  if (c == nullptr) return false;
  const uint8_t k = c->kind;
  return k != ekPageGroup && k != ekMarker && k != ekGroupBox && k != ekCheckBox && k != ekLabel;
}

// A selector's arrow or knob: a control of its own that a click changes the selector with.
inline bool isSelectorHandle(const TVTLDialog& dlg, const TVTLElement& el) {
  const TVTLElement* c = controllerOf(dlg, el);
  return c != nullptr && c->kind == ekSelector && (el.kind == ekArrow || el.kind == ekSlider);
}

// Elements a user sees as things of their own: their rectangles must not meet.
inline bool takesRoom(const TVTLDialog& dlg, const TVTLElement& el) {
  if (el.width <= 0 || el.height <= 0) return false;
  if (isSelectorHandle(dlg, el)) return dlg.elements[el.controller].visible != 0;
  if (isPart(dlg, el)) return false;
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

// The root of an element's family: the selector or list its parts belong to, else itself.
inline int32_t familyOf(const TVTLDialog& dlg, int32_t e) {
  return isPart(dlg, dlg.elements[e]) ? dlg.elements[e].controller : e;
}

inline std::string nameOf(int32_t d, int32_t e) {
  const TVTLElement& el = elementOf(d, e);
  return "element " + std::to_string(e) + " \"" + getElementText(d, e) + "\" (kind " + std::to_string(el.kind) +
         " at " + std::to_string(el.x) + "," + std::to_string(el.y) + ", " + std::to_string(el.width) + " x " +
         std::to_string(el.height) + ", controller " + std::to_string(el.controller) + ")";
}

// The text a step shows after the fitting, and where it lies across the plane.
struct ShownText {
  std::string text;  // as drawn: cut, with "..", when it did not fit
  TTextSpan span;
};
inline ShownText shownText(const TLookStep& st, int32_t font) {
  const int32_t saved = currentFont;
  currentFont = font;
  std::string shown = st.text;
  if (st.rightEdge > 0) {
    std::string rest;
    shown = fitTextBlock(st.text, st.scale, st.x, st.y, st.rightEdge, st.cont, st.mask, st.margin, rest);
  }
  const TTextSpan span = textBlockSpan(shown, st.scale, st.x, st.align, uint8_t(st.mode));
  currentFont = saved;
  return {shown, span};
}

inline void add(std::vector<Finding>& out, int32_t d, const std::string& text) {
  out.push_back({dialogOf(d).title.str(), text});
}

// A table's texts: every cell on the line of its row (the head row's, a head cell raised above
// it by its "^", or a body row's), whole (the fitting cut nothing off), and no two cells of one
// line on each other.
inline void checkTableCells(int32_t d, int32_t e, const TElementPlace& place, const TLookPlan& plan,
                            std::vector<Finding>& out, const std::string& where) {
  const TVTLElement& el = elementOf(d, e);
  struct Cell {
    float y;
    TTextSpan span;
    std::string text;
  };
  std::vector<Cell> cells;
  for (const TLookStep& st : plan.steps) {
    if (st.kind != lsText || st.text.empty() || st.mode != kTextModeNormal || st.text == "|") continue;
    const ShownText s = shownText(st, st.font >= 0 ? st.font : elementFont(e, el));
    if (s.span.width() <= 0) continue;
    cells.push_back({st.y, s.span, s.text});
    const float rel = st.y - place.y;
    // A score sheet's head (a table kept 623 wide) stands 10 lower, in its larger font.
    const float head = 5 - kTableRow + (el.savedWidth == kScoreSheetWidth ? 10 : 0), body = 12;
    const float fromBody = std::fmod(std::fabs(rel - body), float(kTableRow));
    const bool onLine = std::fabs(rel - head) <= 1.5f || std::fabs(rel - (head - 17)) <= 1.5f ||
                        (rel >= body - 1.5f && (fromBody <= 1.5f || fromBody >= kTableRow - 1.5f));
    if (!onLine) {
      std::ostringstream str;
      str << where << nameOf(d, e) << ": cell \"" << s.text << "\" at y " << rel << " stands off its row";
      add(out, d, str.str());
    }
    std::string whole = st.text;
    while (!whole.empty() && whole.back() == ' ') whole.pop_back();
    std::string shown = s.text;
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    if (shown != whole && !st.cont)
      add(out, d, where + nameOf(d, e) + ": cell \"" + st.text + "\" does not fit, shown as \"" + s.text + "\"");
  }
  for (size_t i = 0; i < cells.size(); i++)
    for (size_t j = i + 1; j < cells.size(); j++) {
      const Cell &a = cells[i], &b = cells[j];
      if (std::fabs(a.y - b.y) > 12) continue;
      if (std::min(a.span.right, b.span.right) - std::max(a.span.left, b.span.left) <= 1) continue;
      std::ostringstream str;
      str << where << nameOf(d, e) << ": cells \"" << a.text << "\" (" << a.span.left << " to " << a.span.right
          << ") and \"" << b.text << "\" (" << b.span.left << " to " << b.span.right << ") lie on each other";
      add(out, d, str.str());
    }
}

// A table's cells inside its box: each between the box's left and right edges (the head row's
// too, which stands above the box), and the body rows' between its top and bottom edges. A row
// drawn below the box lies over what follows it (the next table's head line).
inline void checkTableInsideBox(int32_t d, int32_t e, const TElementPlace& place, const TLookPlan& plan,
                                std::vector<Finding>& out, const std::string& where) {
  const TVTLElement& el = elementOf(d, e);
  // A help page (a table kept 623 wide) sets its heading 10 units left of its text, over the
  // box's rim, as its title, and fits its lines to the dialog; a one-column table is such a
  // text (the game list's placeholder rows before a game filled it are never shown).
  if (el.savedWidth == kScoreSheetWidth || el.columns <= 1) return;
  const float left = place.x, right = place.x + float(el.width), top = place.y, bottom = place.y + float(el.height);
  for (const TLookStep& st : plan.steps) {
    if (st.kind != lsText || st.text.empty() || st.mode != kTextModeNormal || st.text == "|") continue;
    const ShownText s = shownText(st, st.font >= 0 ? st.font : elementFont(e, el));
    if (s.span.width() <= 0) continue;
    const float lineBottom = st.y + float(roundEven(16.0 * st.scale));
    const bool body = st.y >= top;
    if (s.span.left >= left - kSlack && s.span.right <= right + kSlack && (!body || lineBottom <= bottom + kSlack))
      continue;
    std::ostringstream str;
    str << where << nameOf(d, e) << ": cell \"" << s.text << "\" from " << s.span.left << " to " << s.span.right
        << ", y " << st.y << " to " << lineBottom << ", outside its box from " << left << " to " << right << ", y "
        << top << " to " << bottom;
    add(out, d, str.str());
  }
}

// A label's lines show whole and inside their dialog: a title wider than its panel is cut to
// ".." by the text fitting, and when centred it reaches past the panel's left edge as well.
inline void checkLabelLines(int32_t d, int32_t e, const TLookPlan& plan, std::vector<Finding>& out,
                            const std::string& where) {
  const TVTLElement& el = elementOf(d, e);
  const TVTLDialog& dlg = dialogOf(d);
  if (dlg.width <= 0) return;  // a panel of no size (the decision panel's rows) has no edges
  for (const TLookStep& st : plan.steps) {
    if (st.kind != lsText || st.text.empty() || st.mode == kTextModeGlow || st.mode == kTextModePulseGlow) continue;
    const ShownText s = shownText(st, st.font >= 0 ? st.font : elementFont(e, el));
    if (s.span.width() <= 0) continue;
    std::string whole = st.text, shown = s.text;
    while (!whole.empty() && whole.back() == ' ') whole.pop_back();
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    const bool cut = shown != whole && !st.cont;
    const bool outside = s.span.left < float(dlg.x) - kSlack || s.span.right > float(dlg.x + dlg.width) + kSlack;
    // A line break inside one drawn line is drawn as nothing: the words on either side meet.
    const bool joined = st.text.find_first_of("\r\n") != std::string::npos;
    if (cut || outside || joined) {
      std::ostringstream str;
      std::string line = st.text;
      for (size_t at = line.find_first_of("\r\n"); at != std::string::npos; at = line.find_first_of("\r\n", at))
        line.replace(at, 1, line[at] == '\r' ? "\\r" : "\\n");
      str << where << nameOf(d, e) << ": line \"" << line << "\" shown as \"" << s.text << "\" from "
          << s.span.left << " to " << s.span.right << ", dialog from " << dlg.x << " to " << dlg.x + dlg.width
          << (joined ? ", its line break drawn inside one line" : "");
      add(out, d, str.str());
    }
  }
}

// Plans the element's look as the compositor draws it (which writes back what looks write:
// selectors their face's caption, check boxes their width); for buttons, pictures and frames
// the captions it draws and where they end, against the element's rectangle; for tables their
// cells.
inline void planAndCheck(int32_t d, int32_t e, std::vector<Finding>& out, const std::string& where) {
  TVTLElement& el = elementOf(d, e);
  currentFont = elementFont(e, el);
  const TElementPlace place = elementPlace(d, e, 0);
  TLookPlan plan;
  if (el.kind != ekOwnerDrawn) planElementLook(place, plan);
  if (el.kind == ekTable) {
    checkTableInsideBox(d, e, place, plan, out, where);
    return checkTableCells(d, e, place, plan, out, where);
  }
  if (el.kind == ekLabel) return checkLabelLines(d, e, plan, out, where);
  if (el.kind != ekButton && el.kind != ekPicture && el.kind != ekGroupBox) return;
  if (el.width <= 0) return;
  for (const TLookStep& st : plan.steps) {
    if (st.kind != lsText || st.text.empty() || st.mode == kTextModePulseGlow) continue;
    const ShownText s = shownText(st, st.font >= 0 ? st.font : elementFont(e, el));
    if (s.span.width() <= 0) continue;  // symbol glyphs only: drawn as icons, not measured
    // A button's caption keeps off its plate's rounded ends.
    const float inset = el.kind == ekButton ? kButtonInset : 0;
    const float left = place.x + inset, right = place.x + float(el.width) - inset;
    if (s.span.left < left - kSlack || s.span.right > right + kSlack) {
      std::ostringstream str;
      str << where << nameOf(d, e) << ": caption from " << s.span.left << " to " << s.span.right << ", element from "
          << left << " to " << right;
      add(out, d, str.str());
    }
  }
}

inline bool excepted(int32_t d, int32_t a, int32_t b) {
  const std::string title = dialogOf(d).title.str();
  const std::string ca = getElementText(d, a), cb = getElementText(d, b);
  auto is = [](const std::string& caption, const char* wanted) { return std::string(wanted) == "*" || caption == wanted; };
  for (const Exception& x : kOverlaps)
    if (title == x.dialogTitle && ((is(ca, x.captionA) && is(cb, x.captionB)) || (is(ca, x.captionB) && is(cb, x.captionA))))
      return true;
  return false;
}

// A selector's arrows and knob stand on the selector's own row.
inline void checkHandleRow(int32_t d, int32_t e, std::vector<Finding>& out, const std::string& where) {
  const TVTLDialog& dlg = dialogOf(d);
  const TVTLElement& el = dlg.elements[e];
  if (!isSelectorHandle(dlg, el)) return;
  const TVTLElement& sel = dlg.elements[el.controller];
  if (std::abs(el.y - sel.y) > 5)
    add(out, d,
        where + nameOf(d, e) + " stands off the row of its selector " + nameOf(d, el.controller));
}

// Every entry of a text selector, stepped to in turn, shows between the selector's two arrows
// (a selector without arrows: inside its text element): the face shows whichever entry the
// user steps to, not only the one shown now. The selector's own entry is shown again after.
inline void checkSelectorEntries(int32_t d, int32_t e, std::vector<Finding>& out, const std::string& where) {
  TVTLDialog& dlg = dialogOf(d);
  TVTLElement& sel = dlg.elements[e];
  if (sel.kind != ekSelector || sel.picture != 0 || sel.Stringscount <= 0) return;
  int32_t leftArrow = 0, rightArrow = 0;
  std::vector<int32_t> texts;
  for (int32_t i = 1; i <= sel.childCount; i++) {
    const int32_t c = sel.children[i];
    if (c < 1 || c > dlg.count) continue;
    const TVTLElement& part = dlg.elements[c];
    if (part.kind == ekArrow) (part.checked != 0 ? rightArrow : leftArrow) = c;
    if ((part.kind == ekButton || part.kind == ekPicture) && part.width > 0) texts.push_back(c);
  }
  if (texts.empty()) return;
  const int16_t shownNow = sel.TopIndex;
  const TElementPlace self = elementPlace(d, e, 0);
  for (int32_t k = 1; k <= sel.Stringscount; k++) {
    sel.TopIndex = int16_t(k);
    TLookPlan own;
    planElementLook(self, own);  // writes the entry into the caption the text element shows
    for (const int32_t t : texts) {
      TVTLElement& part = dlg.elements[t];
      const TElementPlace place = elementPlace(d, t, 0);
      float left = place.x, right = place.x + float(part.width);
      const bool arrows = leftArrow != 0 && rightArrow != 0 && sel.rows < sel.itemCount;
      if (arrows) {
        left = elementPlace(d, leftArrow, 0).x + float(dlg.elements[leftArrow].width);
        right = elementPlace(d, rightArrow, 0).x;
      }
      currentFont = elementFont(t, part);
      TLookPlan plan;
      planElementLook(place, plan);
      for (const TLookStep& st : plan.steps) {
        if (st.kind != lsText || st.text.empty() || st.mode != kTextModeNormal) continue;
        const ShownText s = shownText(st, st.font >= 0 ? st.font : elementFont(t, part));
        if (s.span.width() <= 0) continue;  // symbol glyphs: drawn as icons
        if (s.span.left >= left - kSlack && s.span.right <= right + kSlack) continue;
        std::ostringstream str;
        str << where << nameOf(d, e) << ": entry " << k << " \"" << s.text << "\" from " << s.span.left << " to "
            << s.span.right << ", " << (arrows ? "between the arrows" : "its text element") << " from " << left
            << " to " << right;
        add(out, d, str.str());
      }
    }
  }
  sel.TopIndex = shownNow;
  TLookPlan own;
  planElementLook(self, own);
}

// The boxes of the texts an element draws (labels' lines, check boxes', buttons' and frames'
// captions), each as wide as its glyphs and as high as the fitting measures a line.
inline std::vector<Rect> textBoxesOf(int32_t d, int32_t e) {
  TVTLElement& el = elementOf(d, e);
  std::vector<Rect> boxes;
  if (el.kind == ekOwnerDrawn || el.kind == ekTable) return boxes;
  currentFont = elementFont(e, el);
  TLookPlan plan;
  planElementLook(elementPlace(d, e, 0), plan);
  for (const TLookStep& st : plan.steps) {
    if (st.kind != lsText || st.text.empty() || st.mode == kTextModePulseGlow) continue;
    const ShownText s = shownText(st, st.font >= 0 ? st.font : elementFont(e, el));
    if (s.span.width() <= 0) continue;
    boxes.push_back({s.span.left, st.y, s.span.right, st.y + float(roundEven(16.0 * st.scale))});
  }
  return boxes;
}

// A selector's arrows and knob lie clear of every other element's text: an arrow over a label
// hides its end and takes the clicks meant for nothing.
inline void checkHandlesOverText(int32_t d, const std::vector<int32_t>& visible, std::vector<Finding>& out,
                                 const std::string& where) {
  const TVTLDialog& dlg = dialogOf(d);
  for (const int32_t h : visible) {
    const TVTLElement& handle = dlg.elements[h];
    if (!isSelectorHandle(dlg, handle) || handle.width <= 0 || handle.height <= 0) continue;
    const TElementPlace place = elementPlace(d, h, 0);
    const Rect box{place.x, place.y, place.x + float(handle.width), place.y + float(handle.height)};
    for (const int32_t e : visible) {
      if (familyOf(dlg, e) == familyOf(dlg, h) || excepted(d, familyOf(dlg, h), familyOf(dlg, e))) continue;
      for (const Rect& text : textBoxesOf(d, e))
        if (box.overlaps(text)) {
          std::ostringstream str;
          str << where << nameOf(d, h) << " lies on the text of " << nameOf(d, e) << " (text from " << text.x0
              << " to " << text.x1 << ", arrow from " << box.x0 << " to " << box.x1 << ")";
          add(out, d, str.str());
          break;
        }
    }
  }
}

// The captions of the check boxes and labels on a page end inside the page's frame: no fitting
// narrows them, and nothing else measures them against a rim.
inline void checkTextsInsidePage(int32_t d, const std::vector<int32_t>& visible, std::vector<Finding>& out,
                                 const std::string& where) {
  const TVTLDialog& dlg = dialogOf(d);
  for (const int32_t g : visible) {
    const TVTLElement& group = dlg.elements[g];
    if (group.kind != ekPageGroup || group.width <= 0) continue;
    const TElementPlace frame = elementPlace(d, g, 0);
    const float left = frame.x, right = frame.x + float(group.width);
    for (int32_t i = 1; i <= group.childCount; i++) {
      const int32_t e = group.children[i];
      if (e < 1 || e > dlg.count || dlg.elements[e].page != group.page) continue;
      if (dlg.elements[e].kind != ekCheckBox && dlg.elements[e].kind != ekLabel) continue;  // buttons: within themselves
      if (std::find(visible.begin(), visible.end(), e) == visible.end()) continue;
      for (const Rect& text : textBoxesOf(d, e))
        if (text.x0 < left - kSlack || text.x1 > right + kSlack) {
          std::ostringstream str;
          str << where << nameOf(d, e) << ": text from " << text.x0 << " to " << text.x1 << " runs past its page's frame from "
              << left << " to " << right;
          add(out, d, str.str());
          break;
        }
    }
  }
}

// [dialogs] A selector stepped by its own arrows to each end of its range: there its knob stays
// on its slider and its arrows in their places (no part drawn past the selector), and the
// arrow that points past the end looks disabled, as a click on it changes nothing. The
// program hears nothing of the steps; the selector shows its own entry again after.
inline void checkSelectorRangeEnds(int32_t d, const std::vector<int32_t>& visible, std::vector<Finding>& out,
                                   const std::string& where) {
  TVTLDialog& dlg = dialogOf(d);
  const int32_t font = currentFont;  // the checks after this one plan with the font they found
  for (const int32_t e : visible) {
    TVTLElement& sel = dlg.elements[e];
    if (sel.kind != ekSelector || sel.enabled == 0 || sel.Stringscount < 2) continue;
    int32_t arrows[2] = {0, 0};  // left, right
    std::vector<int32_t> parts;
    for (int32_t i = 1; i <= sel.childCount; i++) {
      const int32_t c = sel.children[i];
      if (c < 1 || c > dlg.count || dlg.elements[c].controller != e) continue;
      parts.push_back(c);
      if (dlg.elements[c].kind == ekArrow) arrows[dlg.elements[c].checked != 0 ? 1 : 0] = c;
    }
    if (arrows[0] == 0 || arrows[1] == 0) continue;
    const int16_t shown = sel.TopIndex;
    std::vector<int16_t> partTops;
    for (const int32_t c : parts) partTops.push_back(dlg.elements[c].TopIndex);
    const auto click = vtl.onElementClick;
    const auto channel = vtl.mainWindowEvent;
    vtl.onElementClick = nullptr;
    vtl.mainWindowEvent = nullptr;
    for (const int end : {1, 0}) {
      for (int32_t k = 0; k <= sel.Stringscount; k++) activateElement(d, arrows[end]);
      const std::string at = end == 1 ? "at its last entry" : "at its first entry";
      for (int pass = 0; pass < 2; pass++)  // the first frame writes the parts' enabled bytes back
        for (const int32_t c : parts) {
          TVTLElement& part = dlg.elements[c];
          if (part.visible == 0) continue;
          const TElementPlace place = elementPlace(d, c, 0);
          currentFont = elementFont(c, part);
          TLookPlan plan;
          planElementLook(place, plan);
          if (pass == 0) continue;
          const float x0 = place.x, x1 = place.x + float(part.width);
          for (const TLookStep& st : plan.steps) {
            if (st.kind != lsPicture && st.kind != lsBarPicture) continue;
            if (part.kind != ekArrow && part.kind != ekSlider) continue;
            // The knob's and the arrow's pictures sit 2 units right of their element.
            if (st.x >= x0 - kSlack && st.x + st.w <= x1 + 2 + kSlack) continue;
            std::ostringstream str;
            str << where << nameOf(d, e) << " " << at << ": its part " << nameOf(d, c) << " is drawn from " << st.x
                << " to " << st.x + st.w << ", outside its place from " << x0 << " to " << x1;
            add(out, d, str.str());
          }
          if (c == arrows[end]) {
            bool disabledLook = !plan.steps.empty();
            for (const TLookStep& st : plan.steps) disabledLook = disabledLook && st.look == 3;
            if (!disabledLook)
              add(out, d, where + nameOf(d, e) + " " + at + ": its arrow " + nameOf(d, c) +
                              " looks as if a click would step on, but it changes nothing");
          }
        }
    }
    vtl.onElementClick = click;
    vtl.mainWindowEvent = channel;
    sel.TopIndex = shown;
    for (size_t i = 0; i < parts.size(); i++) dlg.elements[parts[i]].TopIndex = partTops[i];
    TLookPlan own;
    planElementLook(elementPlace(d, e, 0), own);  // its own entry in its caption again
  }
  currentFont = font;
}

// [dialogs] Texts that lie on another element on purpose, by the dialog's title and the text's
// caption ("*" any), with the reason.
inline const Exception kTextsUnder[] = {
    {"Vitrelon - Einstellungen", "*", "*",
     "the engine's own developer settings: its colour and font fields stand on their labels' ends at every size"},
    {"Netzwerkspiel", "(frei)", "*", "each seat's name stands on the plate of its kind selector"},
};

// [dialogs] The texts of labels, check boxes and frames' captions lie clear of the other things
// of the page: no control lies on a text, no frame's rim runs through one (a text lies inside a
// frame or outside it), and no selector's preview picture covers one.
inline void checkTextsClearOfOthers(int32_t d, const std::vector<int32_t>& visible, std::vector<Finding>& out,
                                    const std::string& where) {
  const TVTLDialog& dlg = dialogOf(d);
  const int32_t font = currentFont;  // the checks after this one plan with the font they found
  auto textExcepted = [&](int32_t e) {
    const std::string title = dlg.title.str(), caption = getElementText(d, e);
    for (const Exception& x : kTextsUnder)
      if (title == x.dialogTitle && (std::string(x.captionA) == "*" || caption == x.captionA)) return true;
    return false;
  };
  // What lies where: controls by their rectangles, frames by the rims drawn 10 units below
  // their place, picture selectors' previews where their strips are drawn.
  struct Thing {
    int32_t e;
    Rect box;
    bool frame;
  };
  std::vector<Thing> things;
  for (const int32_t o : visible) {
    const TVTLElement& el = dlg.elements[o];
    if (el.width <= 0 || el.height <= 0) continue;
    const TElementPlace place = elementPlace(d, o, 0);
    if (el.kind == ekGroupBox) {
      things.push_back({o, {place.x, place.y + 10, place.x + float(el.width), place.y + 10 + float(el.height)}, true});
      continue;
    }
    if (el.kind == ekSelector && el.picture > 0) {
      TLookPlan plan;
      currentFont = elementFont(o, elementOf(d, o));
      planElementLook(place, plan);
      for (const TLookStep& st : plan.steps)
        if (st.kind == lsStripPicture && st.w > 0 && st.h > 0) things.push_back({o, {st.x, st.y, st.x + st.w, st.y + st.h}, false});
    }
    // A selector shows as its arrows and face; a check box's own text is measured as a text.
    const bool face = isPart(dlg, el) && dlg.elements[el.controller].kind == ekSelector &&
                      (el.kind == ekPicture || el.kind == ekButton);
    const bool drawnParts = el.kind == ekSelector && el.childCount > 0;
    if ((takesRoom(dlg, el) || face) && el.kind != ekCheckBox && !drawnParts)
      things.push_back({o, {place.x, place.y, place.x + float(el.width), place.y + float(el.height)}, false});
  }
  for (const int32_t e : visible) {
    const uint8_t kind = dlg.elements[e].kind;
    if (kind != ekLabel && kind != ekCheckBox && kind != ekGroupBox) continue;
    if (getElementText(d, e).find_first_not_of(' ') == std::string::npos || textExcepted(e)) continue;
    for (const Rect& text : textBoxesOf(d, e)) {
      for (const Thing& t : things) {
        if (t.e == e || familyOf(dlg, t.e) == familyOf(dlg, e) || excepted(d, familyOf(dlg, t.e), e)) continue;
        if (!t.box.overlaps(text)) continue;
        const bool inside = text.x0 >= t.box.x0 - kSlack && text.x1 <= t.box.x1 + kSlack &&
                            text.y0 >= t.box.y0 - kSlack && text.y1 <= t.box.y1 + kSlack;
        if (t.frame && inside) continue;
        std::ostringstream str;
        str << where << "the text of " << nameOf(d, e) << " (from " << text.x0 << "," << text.y0 << " to " << text.x1
            << "," << text.y1 << ") lies under " << (t.frame ? "the rim of " : "") << nameOf(d, t.e) << " (from "
            << t.box.x0 << "," << t.box.y0 << " to " << t.box.x1 << "," << t.box.y1 << ")";
        add(out, d, str.str());
        break;
      }
    }
  }
  currentFont = font;
}

// One page as it shows: captions that fit, elements apart, selectors' handles on their rows and
// clear of texts, tables' cells on theirs.
inline void checkShownPage(int32_t d, std::vector<Finding>& out, const std::string& where) {
  const TVTLDialog& dlg = dialogOf(d);
  std::vector<int32_t> shown, visible;
  // Frames first, then the rest, as the compositor draws them.
  for (const bool frames : {true, false})
    for (int32_t e = 1; e <= dlg.count; e++) {
      const TVTLElement& el = dlg.elements[e];
      if ((el.kind == ekGroupBox || el.kind == ekPageGroup) != frames) continue;
      if (elementSkipped(el) || el.visible == 0) continue;
      planAndCheck(d, e, out, where);
      checkHandleRow(d, e, out, where);
      checkSelectorEntries(d, e, out, where);
      if (takesRoom(dlg, el)) shown.push_back(e);
      visible.push_back(e);
    }
  checkHandlesOverText(d, visible, out, where);
  checkTextsInsidePage(d, visible, out, where);
  checkSelectorRangeEnds(d, visible, out, where);
  checkTextsClearOfOthers(d, visible, out, where);
  for (size_t i = 0; i < shown.size(); i++)
    for (size_t j = i + 1; j < shown.size(); j++) {
      if (familyOf(dlg, shown[i]) == familyOf(dlg, shown[j])) continue;  // a selector with its own parts
      const TVTLElement& a = dlg.elements[shown[i]];
      const TVTLElement& b = dlg.elements[shown[j]];
      if (rectOf(a).overlaps(rectOf(b)) && !excepted(d, familyOf(dlg, shown[i]), familyOf(dlg, shown[j])))
        add(out, d, where + nameOf(d, shown[i]) + " lies on " + nameOf(d, shown[j]));
    }
}

// The pages of a dialog: (page group, page) pairs; none for a dialog without pages.
inline std::vector<std::pair<int32_t, int32_t>> pagesOf(int32_t d) {
  const TVTLDialog& dlg = dialogOf(d);
  std::vector<std::pair<int32_t, int32_t>> pages;
  for (int32_t e = 1; e <= dlg.count; e++) {
    const TVTLElement& g = dlg.elements[e];
    if (g.kind != ekPageGroup) continue;
    std::set<int32_t> numbers;
    for (int32_t i = 1; i <= g.childCount; i++)
      if (const int32_t c = g.children[i]; c >= 1 && c <= dlg.count && dlg.elements[c].page > 0)
        numbers.insert(dlg.elements[c].page);
    for (int32_t p : numbers) pages.emplace_back(e, p);
  }
  return pages;
}

inline std::string dialogWhere(int32_t d, const std::string& size) {
  return size + " dialog " + std::to_string(d) + " \"" + dialogOf(d).title.str() + "\"";
}

// Every page of the dialog in turn (a dialog without pages is one page).
inline void checkDialog(int32_t d, std::vector<Finding>& out, const std::string& size) {
  const std::string where = dialogWhere(d, size);
  const auto pages = pagesOf(d);
  if (pages.empty()) return checkShownPage(d, out, where + ": ");
  for (const auto& [group, page] : pages) {
    selectPage(d, group, page);
    checkShownPage(d, out, where + " page " + std::to_string(page) + ": ");
  }
}

// The window at a layout size, as the resize hook leaves the engine's measures.
inline std::string atSize(int32_t w, int32_t h) {
  classifyAspect(w, h);
  setViewportValues(w, h, 768, false, false);
  return std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace screen_checks
