// The window tests' look at the table: card faces and what lies on their index corners, the
// text plates' and seat panels' boxes, and what a press on each decision button reaches.
#include "shell/look_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/cg.h"
#include "core/game_dialogs.h"
#include "engine/builtin_actions.h"
#include "engine/compositor.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/env_param.h"
#include "engine/pointer_input.h"
#include "engine/screen_mode.h"
#include "engine/window_layout.h"
#include "platform/window.h"
#include "shell/decision_panel_input.h"
#include "shell/game_dialogs.h"
#include "table/chip_drawing.h"
#include "table/chips.h"
#include "table/move_queue.h"
#include "table/picking.h"
#include "table/stacks.h"
#include "table/table_globals.h"
#include "table/table_look.h"

namespace {

struct TBox {
  double x0, y0, x1, y1;
  bool holds(double x, double y) const { return x0 <= x && x < x1 && y0 <= y && y < y1; }
};

// An element's box in window pixels, as the overlay draws it and the pointer's hit test counts it.
TBox elementBox(int32_t d, int32_t e) {
  const TVTLDialog& dlg = dialogOf(d);
  const TVTLElement& el = dlg.elements[e];
  const double k = windowLayout.viewHeight / kPointerUnitsY;
  return {pointerPixelX(dlg.x + el.x), (dlg.y + el.y) * k, pointerPixelX(dlg.x + el.x + el.width),
          (dlg.y + el.y + el.height) * k};
}

std::string num(double v) { return std::to_string(std::lround(v)); }

std::string boxText(const TBox& b) { return num(b.x0) + " " + num(b.y0) + " " + num(b.x1) + " " + num(b.y1); }

// What a look name stands for, as the report writes it.
std::string nameText(int32_t name) {
  struct TKind {
    int32_t base;
    const char* word;
  };
  static constexpr TKind kinds[] = {{kLookMessage, "message"},     {kLookMark, "mark"},
                                    {kLookBubble, "bubble"},       {kLookCardLabel, "cardlabel"},
                                    {kLookMoneyLabel, "money"},    {kLookSeatLabel, "seatlabel"},
                                    {kLookMarker, "marker"},       {kLookChip, "chip"}};
  if (name <= 0) return "none";
  for (const TKind& k : kinds)
    if (name >= k.base && name < kLookNamesEnd) return k.word + std::to_string(name - k.base);
  // Cards: 100 seat + slot for the seats, 200 pile + slot for the piles from 11 on.
  if (name >= 2200) return "c" + std::to_string(name / 200) + "." + std::to_string(name % 200);
  return "c" + std::to_string(name / 100) + "." + std::to_string(name % 100);
}

// The table panel's elements are the table's own (its invisible buttons lie over the hand on
// purpose), but for its icons, which the overlay draws.
bool tablePanelIcon(int32_t e) {
  return std::find(elRoundIcons.begin(), elRoundIcons.end(), e) != elRoundIcons.end() ||
         std::find(elSuitIcons.begin(), elSuitIcons.end(), e) != elSuitIcons.end();
}

// The shown element of an open dialog drawn over the window point, "" for none.
std::string dialogOver(double x, double y) {
  std::string over;
  for (int32_t d = 1; d <= vtl.diags.count(); d++) {
    if (!dialogDrawnNow(d)) continue;
    const TVTLDialog& dlg = vtl.diags[d];
    for (int32_t e = 1; e <= dlg.count; e++) {
      const TVTLElement& el = dlg.elements[e];
      if (!el.visible || el.width <= 0 || el.height <= 0) continue;
      if (el.kind == ekMarker || el.kind == ekGroupBox || el.kind == ekPageGroup) continue;
      if (el.kind == ekLabel && getElementText(d, e).empty()) continue;
      if (d == dlgIPanel && (!tablePanelIcon(e) || el.picture == 0)) continue;
      if (elementBox(d, e).holds(x, y)) over = "dialog" + std::to_string(d) + "." + std::to_string(e);
    }
  }
  return over;
}

// Nothing of the table moves: no card flies, glides or is on its way, no chip flies.
bool tableRests() {
  if (pendingMoveCount > 0 || cg.gs.pendingMove != 0 || !chipAnimation.isIdle()) return false;
  for (int32_t s = 1; s <= stackCount; s++) {
    if (sp[s].gliding) return false;
    for (int32_t i = 1; i <= stackUsed(sp[s]); i++)
      if (sp[s].slots[i].moving && sp[s].slots[i].animType != 1) return false;  // a lifted card rests
  }
  return true;
}

// The table shows as the game leaves it: no menu, box, list or other dialog drawn above it;
// only the game's own panels (titled "#...") and the window's buttons show.
bool tableInFront() {
  if (screenMode != 1) return false;
  for (int32_t d = 1; d <= vtl.diags.count(); d++)
    if (dialogDrawnNow(d) && d != vtl.overlayPanel && d != vtl.firstPanel && !vtl.diags[d].title.view().starts_with('#'))
      return false;
  return true;
}

bool tableDrawn = false;  // the last frame drew faces or texts of the table

void windowSize(int32_t& w, int32_t& h) {
  w = 0, h = 0;
  winClientSize(w, h);
}

}  // namespace

bool lookWanted() {
  static const bool wanted = [] {
    const char* v = std::getenv("SKAT_TEST_LOOK");
    return v != nullptr && *v != 0;
  }();
  lookNotes = wanted;
  return wanted;
}

std::string lookFaceBlock() {
  static std::string last;
  static std::string lastKey;
  static int serial = 0;
  std::vector<TDrawnFace> faces = std::move(drawnFaces());
  drawnFaces().clear();
  // A frame copied whole draws nothing: its texts are the frame's before.
  tableDrawn = !faces.empty() || !drawnTexts().empty();
  if (!tableInFront() || !tableRests() || faces.empty()) return last;
  int32_t w = 0, h = 0;
  windowSize(w, h);
  // The last drawing of each card counts (a frame draws its cards in the feedback and again).
  std::map<std::pair<int32_t, int32_t>, TDrawnFace> bySlot;
  for (const TDrawnFace& f : faces) bySlot[{f.stack, f.index}] = f;
  // A new look when anything it reads changed: the faces' places, the texts, the chips, the
  // decision, the window and the view (a card that rocks in place, or a fading panel, no).
  std::string key = std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(envParam.perspective) + " " +
                    std::to_string(vtl.topDialog) + " " + std::to_string(decisionShownTick) + " " +
                    std::to_string(inputState) + "|";
  for (const auto& [slot, f] : bySlot)
    key += std::to_string(f.stack) + "." + std::to_string(f.index) + " " + num(f.x[0][0]) + " " + num(f.y[0][0]) + " " +
           num(f.x[1][0]) + " " + num(f.y[1][0]) + ";";
  for (const TDrawnText& t : drawnTexts()) key += std::to_string(t.name) + " " + num(t.box[0]) + " " + num(t.box[1]) + ";";
  for (const TChipWindowPoint& p : chipWindowPoints().stacks) key += std::to_string(p.x) + " " + std::to_string(p.y) + ";";
  if (key == lastKey) return last;
  lastKey = key;
  std::vector<std::pair<double, double>> points;
  for (const auto& [slot, f] : bySlot)
    for (int c = 0; c < 2; c++)
      for (int k = 0; k < kIndexPoints; k++) points.emplace_back(std::lround(f.x[c][k]), std::lround(f.y[c][k]));
  const std::vector<int32_t> names = lookNamesAt(points);
  std::string block = "LOOK " + std::to_string(++serial) + " " + std::to_string(w) + " " + std::to_string(h) + " " +
                      std::to_string(envParam.perspective) + "\n";
  size_t k = 0;
  for (const auto& [slot, f] : bySlot) {
    const TCard& card = sp[f.stack].slots[f.index].card;
    const std::string own = nameText(f.stack >= 11 ? 200 * f.stack + f.index : 100 * f.stack + f.index);
    block += "FACE " + std::to_string(f.stack) + " " + std::to_string(f.index) + " " +
             std::to_string(stackUsed(sp[f.stack])) + " " + std::to_string(card.t) + " " + std::to_string(card.f);
    // Per corner: its rank's left point, and the first thing other than the card at any of its
    // points (the card itself when it shows at all of them).
    for (int c = 0; c < 2; c++) {
      std::string what;
      for (int i = 0; i < kIndexPoints; i++, k++) {
        const double x = points[k].first, y = points[k].second;
        std::string here = x < 0 || y < 0 || x >= w || y >= h ? "out" : dialogOver(x, y);
        if (here.empty()) here = names[k] < 0 ? "unknown" : nameText(names[k]);
        if (what.empty() || (what == own && here != own)) what = here;
      }
      block += " " + num(f.x[c][0]) + " " + num(f.y[c][0]) + " " + what;
    }
    block += "\n";
  }
  return last = block;
}

std::string lookTextBlock() {
  static std::string last = "TEXTS\n";
  if (!tableDrawn) return last;
  int32_t w = 0, h = 0;
  windowSize(w, h);
  std::set<std::string> lines;
  for (const TDrawnText& t : drawnTexts()) {
    std::string text = t.text;
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    lines.insert("TEXT " + nameText(t.name) + " " + boxText({t.box[0], t.box[1], t.box[2], t.box[3]}) + " " + text +
                 "\n");
  }
  drawnTexts().clear();
  std::string block = "TEXTS " + std::to_string(w) + " " + std::to_string(h) + "\n";
  for (const std::string& l : lines) block += l;
  return last = block;
}

std::string lookButtonBlock() {
  double b[4] = {-1, -1, -1, -1};
  windowButtonsBox(b);
  std::string block = "BUTTONS " + boxText({b[0], b[1], b[2], b[3]}) + "\n";
  if (dlgInGame == 0 || !dialogOf(dlgInGame).open) return block;
  const TVTLDialog& d = dialogOf(dlgInGame);
  for (int32_t e = 1; e <= d.count; e++) {
    if (!d.elements[e].visible || (decisionOptionOf(e) == 0 && !isBetButton(e))) continue;
    const TBox box = elementBox(dlgInGame, e);
    std::string answers;
    for (double fy : {0.25, 0.5, 0.75})
      for (double fx : {0.1, 0.5, 0.9}) {
        const int32_t x = int32_t(box.x0 + fx * (box.x1 - box.x0)), y = int32_t(box.y0 + fy * (box.y1 - box.y0));
        const std::vector<std::pair<int32_t, int32_t>> hit = elementsPressedAt(x, y);
        std::string a;
        if (hit.size() == 1 && hit[0] == std::pair{dlgInGame, e}) a = "b";
        else if (hit.empty()) a = pointOnDecisionButton(x, y) ? "b" : "t";
        // A card or pile the table picks beneath the button answers the pointer as well: it is
        // hovered (and lifted) while the pointer rests on the button.
        // (The hover leaves the table beneath a decision button alone: shell/hover_pick.cpp.)
        if (a == "b" && !pointOnDecisionButton(x, y) && !pickNamesAt(x, y).empty()) a = "c";
        for (const auto& [hd, he] : hit)
          if (a.empty() && !(hd == dlgInGame && he == e)) a = "e" + std::to_string(hd) + "." + std::to_string(he);
        answers += " " + a;
      }
    block += "BUTTON " + std::to_string(e) + " " + (d.elements[e].enabled ? "1 " : "0 ") + boxText(box) + answers + "\n";
  }
  return block;
}
