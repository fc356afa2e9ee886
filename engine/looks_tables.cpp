// Look of the table (game lists and score sheets): a head row and rows of cells laid out in
// columns; "!" centres a cell, "^" raises it, the last row's totals sit on the bottom line,
// and a cell too long for its column continues in the rows below it, which stay empty there.
//
// [SECTION] cell layout
// [SECTION] drawing the cells
#include <set>
#include <utility>

#include "engine/compositor.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/element_looks.h"
#include "engine/elements.h"
#include "engine/fonts.h"
#include "engine/range_check.h"
#include "engine/skins.h"
#include "engine/string_container.h"
#include "engine/table_cells.h"
#include "engine/text_draw.h"
#include "engine/text_width.h"
#include "engine/window_shape.h"

namespace {

constexpr int32_t kColumnWidth = 68;       // units
constexpr int32_t kWideColumnWidth = 112;  // tables whose picture is -7
constexpr int16_t kWidePicture = -7;
constexpr int32_t kRowHeight = 24;
constexpr int32_t kScoreSheetWidth = 623;  // the score sheet: large head cells in font 0

// [SECTION] cell layout

// One of the two tables of the game list, built (dlgGameList may not be).
bool isGameListTable(int32_t dialog, int32_t element) {
  if (dialog != dlgGameList || dlgGameList == 0 || !vtl.diags.valid(dialog)) return false;
  const TVTLDialog& d = dialogOf(dialog);
  return (element == elGameList1 || element == elGameList2) && elGameList1 >= 1 && elGameList2 >= 1 &&
         elGameList1 <= d.count && elGameList2 <= d.count;
}

constexpr int32_t kFewSeatsColumnWidth = 76;   // the game list's seat columns with up to three seats
constexpr int32_t kManySeatsColumnWidth = 58;  // with five or six seats
constexpr int32_t kFirstColumnMiddle = 12;     // units right of a cell's origin: the game list's numbers

// The game list's standard tables give three seats wider columns: a name then fits between its
// neighbours on the head line (Skat's first seat column stands 15 further right), and the
// totals' label still fits after them. Five and six seats get narrower ones: at 68 units the
// descriptions' column and the totals' label ("Gewinn und Verlust") would not fit the box.
int32_t columnWidth(int32_t dialog, int32_t element, const TVTLElement& el) {
  if (el.picture == kWidePicture) return kWideColumnWidth;
  if (!isGameListTable(dialog, element)) return kColumnWidth;
  // The standard tables: the seats, the number and the text; the totals one column more. A
  // game's own score sheet has other columns and keeps its widths.
  const TVTLDialog& d = dialogOf(dialog);
  const int32_t seats = d.elements[elGameList1].columns - 2;
  if (d.elements[elGameList2].columns != seats + 3 || seats < 1) return kColumnWidth;
  if (seats <= 3) return kFewSeatsColumnWidth;
  return seats >= 5 ? kManySeatsColumnWidth : kColumnWidth;
}

struct TTableCell {
  int32_t number;  // running number: the entry shown
  int32_t row;     // 0 the head row
  int32_t col;     // 1..columns
};

// The cells in drawing order: the head row shows entries 1..columns, row r the entries from
// nearest(TopIndex * columns) + 1 on; rows beyond `rows` are left out.
std::vector<TTableCell> tableCells(const TVTLElement& el) {
  std::vector<TTableCell> cells;
  if (el.columns <= 0) return cells;
  const int32_t first = roundEven(double(el.TopIndex) * el.columns) + 1;
  for (int32_t k = first; k <= el.Stringscount; ++k) {
    const int32_t row = (k - first) / el.columns, col = (k - first) % el.columns + 1;
    if (row > el.rows) break;
    cells.push_back({row == 0 ? col : k, row, col});
  }
  return cells;
}

// The ranking of poker and Blackjack (its wide columns): the place centred at the box's left,
// the name, the game's amount and the money, whose "ausgeschieden" fits inside the box (also
// in Blackjack's dimmed rows, fitted to less room).
constexpr int32_t kRankingColumns[] = {kFirstColumnMiddle - kWideColumnWidth / 2, 36, 140, 244};

// A column's left offset in units, before a cell is centred in it.
int32_t columnOffset(int32_t dialog, int32_t element, const TVTLElement& el, int32_t col) {
  const float af = aspectFactor();
  const int32_t colw = columnWidth(dialog, element, el);
  if (isGameListTable(dialog, element) && el.picture == kWidePicture && col >= 1 && col <= 4)
    return roundEven(kRankingColumns[col - 1] * af);
  int32_t xoff = roundEven(5 / af) + (col - 1) * colw - (el.columns == 1 ? 6 : 30);
  if (dialog == dlgGameList && dlgGameList != 0) xoff += 10 - roundEven(25 * af);
  // The game list's first column (the game's number) stands inside the box: at the offsets
  // above its middle lay on the box's left edge.
  if (col == 1 && el.columns > 1 && isGameListTable(dialog, element))
    xoff = roundEven(kFirstColumnMiddle * af) - colw / 2;
  adjustForGameKind(xoff, col - 1);
  return xoff;
}

// [SECTION] drawing the cells

struct TTableDraw {
  TLookContext& c;
  int32_t colw;
  int32_t margin;  // dialog x + element x: the fitting's margin
  std::set<std::pair<int32_t, int32_t>> shadowed;  // (row, col) under a long cell
};

// The rest of a long cell continues k rows further down, first as a glow pass, then normally.
void planLongCell(TTableDraw& t, const TTableCell& cell, float x, std::string rest) {
  TLookContext& c = t.c;
  const TVTLElement& el = c.el;
  for (int32_t k = 1; cell.row + k <= el.rows; ++k) {
    // The fitting marks a cell under the pointer with ">" even when nothing was cut off; only
    // text that did not fit continues and covers the cell below.
    if (!rest.empty() && rest[0] == '>') rest.erase(0, 1);
    if (rest.empty()) break;
    const float y = c.place.y + float((cell.row - 1 + k) * kRowHeight + 11);
    TLookStep& glow = addText(c.plan, rest, c.place.look, el.textScale, x, y, el.pressDepth, 5, c.place.alpha);
    glow.rightEdge = el.width + 20;
    glow.cont = true;
    glow.margin = t.margin;
    TLookStep& normal = addText(c.plan, rest, c.place.look, el.textScale, x, y, el.pressDepth, 2, c.place.alpha);
    normal.rightEdge = el.width - 20;
    normal.cont = true;
    normal.margin = t.margin;
    t.shadowed.insert({cell.row + k, cell.col});
    std::string next;
    fitTextBlock(rest, el.textScale, x, y, el.width - 20, true, "", t.margin, next);
    rest = next;
  }
}

void planCell(TTableDraw& t, const TTableCell& cell) {
  TLookContext& c = t.c;
  const TElementPlace& p = c.place;
  const TVTLElement& el = c.el;
  const double a = screenAspect;
  const int32_t columns = el.columns;
  std::string text = shownItem(p.dialog, p.element, cell.number);

  int32_t yoff = (cell.row - 1) * kRowHeight + 5;
  int32_t xoff = columnOffset(p.dialog, p.element, el, cell.col);
  if (cell.number > el.Stringscount - columns + 1) yoff = el.height;  // the totals row

  const float ts = el.textScale;
  if (!text.empty() && text[0] == '!') {
    text.erase(0, 1);
    xoff += roundEven((t.colw - textWidth(text, false) * 11.5 * ts) / 2);
  }
  bool raised = false;
  if (!text.empty() && text[0] == '^') {
    text.erase(0, 1);
    raised = true;
    yoff -= 17;
    if (columns == 1) xoff -= 7;
  }
  if (cell.row > 0) yoff += 7;
  if (t.shadowed.count({cell.row, cell.col}) != 0) return;

  const float x = p.x + 8 + float(roundEven(xoff / a * 4 / 3)), y = p.y + float(yoff);
  if (raised && cell.number == 1 && columns > 1 && c.el.caption.view() != "highlight" &&
      el.savedWidth != kScoreSheetWidth &&
      textWidth(shownItem(p.dialog, p.element, 2), false) * 11.5f > 90)
    addText(c.plan, "|", p.look, ts, x + float(roundEven(textWidth(text, false) * 11.5 * ts / 2)), y, el.pressDepth,
            2, p.alpha);

  const int32_t shift = helpDialogShift();
  std::string rest;
  fitTextBlock(text, ts, x, y, shift + el.width - 15, false, "", t.margin, rest);

  const bool marked = !p.text3.empty() && el.picture == kWidePicture && p.text3.size() >= 2 && p.text3[1] >= '0' &&
                      p.text3[1] <= '9' && cell.row > 0 && (p.text3[1] - '0') - el.TopIndex <= cell.row;
  if (marked) {
    TLookStep& s = addText(c.plan, text, p.look, ts, x, y, el.pressDepth, 2, p.alpha / 2);
    s.rightEdge = shift + el.width - 20;
    s.margin = t.margin;
  } else if (!text.empty()) {
    std::string mask;
    if (!p.text3.empty() && cell.row > 0) mask = getItemString(p.dialog + 1000, p.element, cell.number);
    if (yoff <= 0 && el.savedWidth == kScoreSheetWidth) {
      const int32_t saved = currentFont;
      currentFont = 0;
      const std::string shown = p.text3.empty() ? fontEscape(0) + text + fontEscape(2) : text;
      TLookStep& s = addText(c.plan, shown, p.look, 1.2f * ts, x - 10, y + 10, el.pressDepth, 2, p.alpha);
      s.rightEdge = c.dialog.x + el.x + el.width - 20;
      s.mask = mask;
      s.margin = t.margin;
      currentFont = saved;
    } else {
      TLookStep& s = addText(c.plan, text, p.look, ts, x, y, el.pressDepth, 2, p.alpha);
      s.rightEdge = isBlackjackListOpen() ? 0 : shift + el.width - 15;
      s.mask = mask;
      s.margin = t.margin;
    }
  }
  planLongCell(t, cell, x, rest);
}

}  // namespace

void planTableLook(TLookContext& c) {
  const TElementPlace& p = c.place;
  const TVTLElement& el = c.el;
  addBackground(c.plan, 7, 12, 12, p.x, p.y - 1, float(el.width + 4 / (0.75 * screenAspect)), float(el.height + 5),
                p.alpha, 0, 0);
  TTableDraw t{c, columnWidth(p.dialog, p.element, el), c.dialog.x + el.x, {}};
  for (const TTableCell& cell : tableCells(el)) planCell(t, cell);
}

namespace {

// Where a text left in the column starts, in units across the plane.
float cellLeft(const TVTLDialog& dlg, int32_t dialog, int32_t element, const TVTLElement& el, int32_t col) {
  return float(dlg.x + el.x) + 8 + float(roundEven(columnOffset(dialog, element, el, col) / screenAspect * 4 / 3));
}

// The cell's fitting cuts none of the text, and its glyphs end inside the box: for a long text
// the fitting allows more than the box holds.
bool fitsCell(const TVTLDialog& dlg, const TVTLElement& el, float x, std::string_view text) {
  std::string rest;
  fitTextBlock(text, el.textScale, x, 0, helpDialogShift() + el.width - 15, false, "", dlg.x + el.x, rest);
  if (!rest.empty() && rest[0] == '>') rest.erase(0, 1);
  return rest.empty() && textBlockSpan(text, el.textScale, x, 0, kTextModeNormal).right <= float(dlg.x + el.x + el.width);
}

}  // namespace

bool tableCellFits(int32_t dialog, int32_t element, int32_t col, std::string_view text) {
  if (!vtl.diags.valid(dialog) || element < 1 || element > dialogOf(dialog).count) return true;
  const TVTLDialog& dlg = dialogOf(dialog);
  const TVTLElement& el = dlg.elements[element];
  const int32_t saved = currentFont;
  currentFont = elementFont(element, el);
  const bool fits = fitsCell(dlg, el, cellLeft(dlg, dialog, element, el, col), text);
  currentFont = saved;
  return fits;
}

std::vector<std::string> tableCellLines(int32_t dialog, int32_t element, int32_t col, std::string_view text) {
  std::vector<std::string> lines;
  if (!vtl.diags.valid(dialog) || element < 1 || element > dialogOf(dialog).count) {
    lines.emplace_back(text);
    return lines;
  }
  const TVTLDialog& dlg = dialogOf(dialog);
  const TVTLElement& el = dlg.elements[element];
  const float x = cellLeft(dlg, dialog, element, el, col);
  const int32_t saved = currentFont;
  currentFont = elementFont(element, el);
  std::string rest(text);
  const int32_t rightEdge = helpDialogShift() + el.width - 15, margin = dlg.x + el.x;
  // Each line as the cell's fitting cuts it (at the last blank that fits), the rest below.
  while (!rest.empty() && lines.size() < 20) {
    std::string next;
    std::string line = fitTextBlock(rest, el.textScale, x, 0, rightEdge, true, "", margin, next);
    if (!next.empty() && next[0] == '>') next.erase(0, 1);
    if (line.empty()) {  // a word wider than the column: it goes whole
      lines.push_back(rest);
      break;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // The fitting gives a text of 20 characters or more more room than a shorter one, and a
    // long line more than the box holds: a line must also show whole when the cell draws it
    // alone. Its last words go on.
    while (line.find(' ') != std::string::npos && !fitsCell(dlg, el, x, line)) {
      const size_t blank = line.find_last_of(' ');
      if (blank == 0) break;
      next = line.substr(blank + 1) + (next.empty() ? "" : " " + next);
      line.erase(blank);
      while (!line.empty() && line.back() == ' ') line.pop_back();
    }
    lines.push_back(line);
    rest = next;
  }
  currentFont = saved;
  if (lines.empty()) lines.emplace_back();
  return lines;
}

float tableColumnMiddle(int32_t dialog, int32_t element, int32_t col) {
  if (!vtl.diags.valid(dialog) || element < 1 || element > dialogOf(dialog).count) return 0;
  const TVTLElement& el = dialogOf(dialog).elements[element];
  const int32_t xoff = columnOffset(dialog, element, el, col) + columnWidth(dialog, element, el) / 2;
  return 8 + float(xoff / screenAspect * 4 / 3);
}

float tableCellWidth(int32_t dialog, int32_t element, std::string_view text) {
  if (!vtl.diags.valid(dialog) || element < 1 || element > dialogOf(dialog).count) return 0;
  const TVTLElement& el = dialogOf(dialog).elements[element];
  const int32_t saved = currentFont;
  currentFont = elementFont(element, el);
  const float width = textBlockSpan(text, el.textScale, 0, 0, kTextModeNormal).width();
  currentFont = saved;
  return width;
}
