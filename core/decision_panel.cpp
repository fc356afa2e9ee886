// The decision panel: TCG::openDecisionDialog, TCG::buildDecisionDialog,
// TCG::showDecisionDialog and TCG::updateDialogButtons, the option list helpers and the
// row layout of the panel's buttons.
//
// [SECTION] option list
// [SECTION] build and open
// [SECTION] row layout
// [SECTION] showDecisionDialog
// [SECTION] updateDialogButtons
#include "core/decision_panel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/cg.h"
#include "core/core_messages.h"
#include "engine/engine_switches.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/game_dialogs.h"
#include "core/shell_hooks.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/relayout.h"
#include "engine/text_fit.h"
#include "engine/text_width.h"
#include "net/net_transport.h"
#include "platform/alert.h"
#include "platform/tick.h"
#include "core/program_state.h"
#include "table/stacks.h"
#include "table/table_globals.h"
#include "table/table_questions.h"

// [SECTION] option list

namespace {
TDecisionBlock& bl() { return cg.gs.bl; }

std::vector<TDecisionOption> goFishCollected;

int16_t optionValue16(int32_t v) {
  if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()) return int16_t(v);
  showAlert("ACHTUNG! setDialogOptions: Wert außerhalb des Bereichs (" + std::to_string(v) + ")");
  return 0;
}
}  // namespace

namespace {

template <class List>
void setOptionsFrom(const List& options) {
  const int size = int(options.size());
  const auto* first = std::data(options);
  int count = 1;
  while (count < decisionOptionCapacity && count < size && !std::string_view(first[count].caption).empty()) count++;
  bl().optionCount = count;
  for (int n = 1; n <= decisionOptionCapacity; n++) {
    bool given = n <= size;
    bl().optionTexts[n] = given ? std::string_view(first[n - 1].caption) : std::string_view("");
    bl().optionValues[n] = given ? optionValue16(first[n - 1].value) : int16_t(0);
  }
  bl().questionText = "";
  bl().showOptions = 1;
}

}  // namespace

void setDialogOptions(const std::vector<TDecisionOption>& options) { setOptionsFrom(options); }

void setDialogOptions(std::initializer_list<TDecisionOptionView> options) { setOptionsFrom(options); }

void removeDialogOption(int32_t n) {
  if (n < 1 || n > bl().optionCount || bl().optionCount > decisionOptionCapacity) return;
  bl().optionCount--;
  for (int j = n; j <= bl().optionCount; j++) {
    bl().optionTexts[j] = bl().optionTexts[j + 1];
    bl().optionValues[j] = bl().optionValues[j + 1];
  }
}

void addQuestionOption(const std::string& caption, int32_t value) {
  if (goFishCollected.size() < 16) goFishCollected.push_back({caption, value});
}

void goFishQuestionOptions() {
  goFishCollected.clear();
  for (int d = 1; d <= playerCount - 1; d++) {
    int32_t seat = gameAreas.goFishSeatFromCurrent(d);
    if (seat < 1 || seat > stackCount || sp[seat].count <= 0) continue;
    addQuestionOption("!" + coreLookupText("f_gofish_frage") + " " + cg.seatNameFit(seat, true), seat);
  }
  if (goFishCollected.size() > 6) goFishCollected.resize(6);
  setDialogOptions(goFishCollected);
}

// [SECTION] build and open

namespace {

// In a network game the user's decision must be reachable: the menus over the table close.
void clearWayToPanel() {
  bool needsUser = bl().cardsSelectable || bl().pilesSelectable || bl().showOptions;
  if (!isNetGame() || cg.gs.akspieler != 1 || dlgGameMenu == 0 || !dialogOf(dlgGameMenu).open || !needsUser) return;
  for (int32_t d : {dlgGameMenu, dlgDisplay, appopt.di_vtlgrafik, dlgHelp, dlgGameList})
    if (d != 0 && vtl.diags.valid(d)) closeDialog(d);
}

}  // namespace

void takeOwedDecisionCopy() {
  TGameState& gs = cg.gs;
  if (!gs.savedBlOwed) return;
  gs.savedBl = gs.bl;
  gs.savedBlOwed = 0;
}

namespace {

bool decisionCopyWaits(TGameId id) {
  const TGameCallbacks* t = registeredGameCallbacks(id);
  return t && t->decisionCopyWaits;
}

bool seatIsLocalUser(const TCG& c, int32_t s) {
  return s >= 1 && s <= seatRecordCount && c.seatRecords[s].kind == seatKindUser;
}

bool seatSeesPanel(const TCG& c) {
  return !engineFastMode() && seatIsLocalUser(c, c.gs.akspieler) && !c.gs.tutorialMode;
}

void buildBlock(int32_t kind) {
  bl().pilesSelectable = 1;
  bl().cardsSelectable = 1;
  bl().tableSelectable = 0;
  bl().showOptions = 0;
  bl().pileA = 11;
  bl().pileB = 0;
  bl().meldingMode = 0;
  // A decision without options may show its question too: none may stay from the one before.
  bl().questionText = "";
  buildDecisionKind(kind);
  coreShellHooks.showSituationHelp();
  clearWayToPanel();
}

}  // namespace

void TCG::buildDecisionDialog(int32_t kind) {
  takeOwedDecisionCopy();
  buildBlock(kind);
}

void TCG::openDecisionDialog(int32_t kind) {
  // Only a game whose copy waits owes one. A computer seat's decision after another one's
  // replaces the copy still owed before anything reads it, so it is never taken; a user's
  // panel may change the block, so the copy is taken first.
  if (seatSeesPanel(*this)) takeOwedDecisionCopy();
  buildBlock(kind);
  gs.subState = 3;
  gs.awaitingAction = 2;
  showDecisionDialog(false, false);
}

// [SECTION] row layout

int32_t decisionRowOffset(TGameId game) {
  const TGameCallbacks* t = registeredGameCallbacks(game);
  if (t == nullptr) return TGameCallbacks{}.decisionRowOffset;
  return t->decisionRowOffsetNow != nullptr ? t->decisionRowOffsetNow() : t->decisionRowOffset;
}

std::vector<TRowButton> decisionRowLayout(int32_t n, int32_t offset, bool narrowSingle) {
  static constexpr double widths[8] = {0, 200, 170, 153, 141, 129, 122, 115};
  if (n < 1) return {};
  const double g = 6, o = offset;
  double w = n == 1 && narrowSingle ? 185 : widths[std::min(n, 7)];
  if (400 + o + n * w / 2 + (n - 1) * g / 2 >= 800) {
    double w1 = (800 - 2.8 * o) / n;
    w = w1 * w1 / ((n - 1) * g / n + w1);
  }
  std::vector<TRowButton> row;
  for (int k = 0; k < n; k++)
    row.push_back({int32_t(std::nearbyint((2 * k - n) * w / 2 + (2 * k - n - 1) * g / 2 + o)), int32_t(std::nearbyint(w))});
  return row;
}

// [SECTION] showDecisionDialog

namespace {

// The buttons of a row by option count, in layout order (8: the option-8 button first).
std::vector<int32_t> rowFor(int count) {
  std::vector<int32_t> row;
  auto add = [&](const auto& a) { row.insert(row.end(), a.begin(), a.end()); };
  switch (std::clamp(count, 1, 8)) {
    case 1: row.push_back(elDecisionContinue); break;
    case 2: add(elDecisionRow2); break;
    case 3: add(elDecisionRow3); break;
    case 4: add(elDecisionRow4); break;
    case 5: add(elDecisionRow5); break;
    case 6: add(elDecisionRow6); break;
    case 7: add(elDecisionRow7); break;
    default: row.push_back(elDecisionOption8); add(elDecisionRow7); break;
  }
  return row;
}

// Option number of the k-th button of a row (the option-8 button answers 8).
int optionOfButton(const std::vector<int32_t>& row, size_t k) {
  if (row.size() == 8) return k == 0 ? 8 : int(k);
  return int(k) + 1;
}

// Out of line: only a screen has the panel, and a decision without one keeps a small frame.
[[gnu::noinline]] void compactPanel() {
  TVTLDialog& d = dialogOf(dlgInGame);
  d.width = d.height = 0;
  d.y = 560;
  for (int e = 1; e <= d.count; e++)
    if (d.elements[e].y == 10) d.elements[e].y = 0;
}

bool optionButtonEnabled(size_t rowSize, int option) {
  const TGameCallbacks& facts = gameFactsOf(cg.gameId);
  if (facts.betOptionsByArea && bl().decisionKind == 98 && rowSize == 4 && option >= 2)
    return gameAreas.pokerOptionEnabled(cg.gs.akspieler, option);
  return facts.decisionOptionEnabled == nullptr || facts.decisionOptionEnabled(bl().optionValues[option]);
}

void showRowButtons(const std::vector<int32_t>& row) {
  for (int e = 1; e <= dialogOf(dlgInGame).count; e++) setElementShown(dlgInGame, e, 0);
  for (size_t k = 0; k < row.size(); k++) {
    int option = optionOfButton(row, k);
    setElementShown(dlgInGame, row[k], 1);
    setElementEnabled(dlgInGame, row[k], optionButtonEnabled(row.size(), option) ? 1 : 0);
    setElementText(dlgInGame, row[k], bl().optionTexts[option].view(), 0);
  }
}

// A decision without options shows none: the buttons of an earlier decision would otherwise
// stay visible and answer for it. Nor its question label, which would show the caption it was
// built with, unless the decision has a question of its own.
void hideOptionButtons() {
  for (int count = 1; count <= decisionOptionCapacity; count++)
    for (int32_t e : rowFor(count)) setElementShown(dlgInGame, e, 0);
  setElementShown(dlgInGame, elDecisionText, 0);
}

void showQuestion() {
  if (bl().questionText.empty()) return;
  setElementText(dlgInGame, elDecisionText, bl().questionText.view(), 0);
  setElementShown(dlgInGame, elDecisionText, 1);
  setElementEnabled(dlgInGame, elDecisionText, 1);
}

bool narrowSingleButton() {
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  return t != nullptr && t->narrowSingleButton;
}

// Buttons from the row's first element number to its last, laid out around the game's offset.
void layoutRow(const std::vector<int32_t>& row) {
  int32_t first = row.front(), last = row.back();
  int32_t n = last - first + 1;
  std::vector<TRowButton> places = decisionRowLayout(n, decisionRowOffset(cg.gameId), narrowSingleButton());
  for (int32_t k = 0; k < n; k++) {
    TVTLElement& el = elementOf(dlgInGame, first + k);
    el.savedX = places[size_t(k)].savedX;
    el.savedWidth = places[size_t(k)].savedWidth;
    el.width = el.savedWidth;
    el.x = int16_t(std::nearbyint(el.savedX * aspectFactor()));
    const int32_t shift = gameFactsOf(cg.gameId).decisionButtonsShift;
    if (shift != 0) {
      el.savedX += shift;
      el.x = int16_t(el.x + shift);
    }
    fitElementText(dlgInGame, first + k, 0, 1.22f, 0.7f);
  }
}

constexpr int32_t kPokerBetDecision = 98;  // the only question with a raise row beside it

// Poker's bet buttons stand right of the row's last button (the game places their second
// column): over a decision button they would take its clicks.
void placeBetButtonsAfter(int32_t last) {
  const TVTLElement& b = elementOf(dlgInGame, last);
  for (int k : {1, 2}) {
    if (elBetButtons[k] == 0) continue;
    TVTLElement& el = elementOf(dlgInGame, elBetButtons[k]);
    el.savedX = b.savedX + b.savedWidth + 1;
    el.x = int16_t(std::nearbyint(el.savedX * aspectFactor()));
  }
}

// In a network game a chat line being typed stays above the panel and keeps the keys.
void keepChatAbove() {
  if (!isNetGame() || !isDialogOpen(dlgChatPanel)) return;
  dialogOf(dlgChatPanel).below = int16_t(dlgInGame);
  showDialog(dlgChatPanel);
  coreShellHooks.openChatInput();
}

[[gnu::noinline]] void presentPanel(bool noShow, bool layoutOnly) {
  if (!layoutOnly) {
    vtl.focusDialog = dlgIPanel;
    vtl.focusElement = elActionButtons[1];
    inputState = 1;
  }
  if (bl().showOptions) {
    std::vector<int32_t> row = rowFor(bl().optionCount);
    if (!layoutOnly) showRowButtons(row);
    if (!layoutOnly) showQuestion();
    layoutRow(row);
    if (bl().decisionKind == kPokerBetDecision && row.size() >= 3) placeBetButtonsAfter(row.back());
  } else if (!layoutOnly) {
    hideOptionButtons();
    showQuestion();
  }
  dialogOf(dlgInGame).savedX = 400;
  relayoutDialogs(false, dlgInGame, false);
  // Poker's and Blackjack's bet buttons are placed by the game; any other decision hides them.
  // A game without bet buttons (Schnapsen's kind 106) answers false.
  bool betDecision = bl().decisionKind == 98 || bl().decisionKind == 106;
  if (betDecision) betDecision = gameBetControls();
  if (!betDecision && !layoutOnly)
    for (int32_t e : elBetButtons) setElementShown(dlgInGame, e, 0);
  if (!noShow && !layoutOnly) {
    showDialog(dlgInGame);
    keepChatAbove();
  }
}

}  // namespace

void TCG::showDecisionDialog(bool noShow, bool layoutOnly) {
  decisionShownTick = getTickCount();
  // Without a panel (no screen) the seats still get their copy of the decision.
  if (dlgInGame != 0 && !gameFactsOf(gameId).decisionPanelKeepsFrame) compactPanel();
  if (seatSeesPanel(*this)) {
    takeOwedDecisionCopy();  // the user's moves may change the block
    if (dlgInGame != 0) presentPanel(noShow, layoutOnly);
  } else if (!layoutOnly) {
    if (decisionCopyWaits(gameId)) {
      gs.savedBlOwed = 1;
    } else {
      gs.savedBl = gs.bl;
      gs.savedBlOwed = 0;
    }
    gs.savedBlSeat = gs.akspieler;
    gs.getBlender.res_ii = 0;
    // Another seat decides: the table no longer waits for the user, whose answer by a button
    // left it waiting. It would take the user's clicks as the other seat's turn and drop them.
    if (inputState == 1 && !seatIsLocalUser(*this, gs.akspieler)) inputState = 0;
  }
  if (!layoutOnly) updateDialogButtons();
}

void refreshDecisionOptionButtons() {
  if (dlgInGame == 0 || !bl().showOptions || !seatSeesPanel(cg)) return;
  const std::vector<int32_t> row = rowFor(bl().optionCount);
  for (size_t k = 0; k < row.size(); k++)
    setElementEnabled(dlgInGame, row[k], optionButtonEnabled(row.size(), optionOfButton(row, k)) ? 1 : 0);
}

// [SECTION] updateDialogButtons

namespace {

void showButton(int i, bool shown, bool enabled) {
  setElementVisible(dlgIPanel, elActionButtons[i], shown ? 1 : 0);
  setElementEnabled(dlgIPanel, elActionButtons[i], enabled ? 1 : 0);
}

bool pileOffered(int32_t pile) { return bl().pileA == pile || bl().pileB == pile; }

void updatePileHotspots(bool userActs) {
  bool piles = userActs && bl().pilesSelectable;
  showButton(49, piles && pileOffered(11) && sp[11].count > 0, true);
  showButton(50, false, true);
  for (int i = 51; i <= 54; i++) showButton(i, piles && pileOffered(12) && sp[12].count > 0, true);
}

void updateHandHotspots(bool userActs) {
  bool meldGame = gameFactsOf(cg.gameId).meldTable != nullptr;
  int n = stackUsed(sp[1]);
  for (int i = 1; i <= 48; i++) {
    if (!userActs || !bl().cardsSelectable || meldGame)
      showButton(i, !cg.gs.tutorialMode, false);
    else
      showButton(i, i <= n && isLegalCard(sp[1].slots[i].card), true);
  }
}

bool focusFirst(int32_t d, const std::vector<int32_t>& elements) {
  for (int32_t e : elements)
    if (elementOf(d, e).visible && elementOf(d, e).enabled) {
      vtl.focusDialog = d;
      vtl.focusElement = e;
      return true;
    }
  return false;
}

void moveKeyboardFocus(bool userActs) {
  bool meldGame = gameFactsOf(cg.gameId).meldTable != nullptr;
  if (!vtl.focusShown || !userActs || meldGame) return;
  if (bl().cardsSelectable || bl().pilesSelectable) {
    focusFirst(dlgIPanel, std::vector<int32_t>(elActionButtons.begin() + 1, elActionButtons.begin() + 25));
  } else if (bl().showOptions && dlgInGame != 0) {
    std::vector<int32_t> all;
    for (int e = elDecisionContinue; e <= elDecisionRow6[6]; e++) all.push_back(e);
    focusFirst(dlgInGame, all);
  }
}

}  // namespace

void TCG::updateDialogButtons() {
  if (dlgIPanel == 0) return;
  if (gameFactsOf(gameId).seatActionButtons) {
    // A folded seat's button hides: the card table shades the seat's cards by it.
    for (int i = 1; i <= std::min<int>(playerCount, 6); i++)
      setElementVisible(dlgIPanel, elActionButtons[i], gameAreas.pokerSeatOut(i) ? 0 : 1);
    return;
  }
  bool userActs = gs.akspieler == 1;
  updatePileHotspots(userActs);
  updateHandHotspots(userActs);
  moveKeyboardFocus(userActs);
}
