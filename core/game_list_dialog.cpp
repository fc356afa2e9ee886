// The game-list dialog "Spielliste": layouts, the standard tables, the ranking table, the
// Gin Rummy bonus rows, the summary line, the winner sentence and the standings view.
//
// [SECTION] layouts and list helpers
// [SECTION] standard tables
// [SECTION] ranking table
// [SECTION] summary, caption and winner sentence
// [SECTION] standings view and menu button
#include "core/game_list_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/cg.h"
#include "core/chip_games.h"
#include "core/core_messages.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/game_list.h"
#include "core/name_fit.h"
#include "engine/compositor.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/fonts.h"
#include "engine/relayout.h"
#include "engine/screen_mode.h"
#include "engine/skins.h"
#include "engine/table_cells.h"
#include "engine/text_width.h"
#include "net/net_transport.h"
#include "table/chips.h"
#include "core/program_state.h"

namespace {

// [SECTION] layouts and list helpers

int seats() { return std::clamp(int(playerCount), 0, 6); }

// Appends a row to a list of the game-list dialog (the dialog is the current one).
void addRow(int32_t list, const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) addItem(list, cell, 0);
}

std::vector<std::string> emptyRow(int n) { return std::vector<std::string>(size_t(std::max(n, 0))); }

// Units between two head-line texts, as the table draws them.
constexpr float kHeadCellGap = 2;

struct TGameListLayout {
  int32_t x, y, width, height;
  int32_t list1Width, list1Height, list1Columns, list1Picture;
  int32_t captionY, continueX, continueY;
  bool list2Shown;
};
constexpr TGameListLayout resultLayout = {80, 50, 640, 500, 580, 180, -1, 0, 401, 205, 440, true};
constexpr TGameListLayout rankingLayout = {170, 95, 460, 420, 395, 190, 4, -7, 320, 160, 390, false};

void applyLayout(const TGameListLayout& l) {
  if (dlgGameList == 0) return;
  TVTLDialog& d = dialogOf(dlgGameList);
  d.x = int16_t(l.x), d.y = int16_t(l.y), d.width = int16_t(l.width), d.height = int16_t(l.height);
  d.savedX = l.x, d.savedWidth = l.width;
  TVTLElement& list1 = elementOf(dlgGameList, elGameList1);
  list1.width = list1.savedWidth = l.list1Width;
  list1.height = l.list1Height;
  if (l.list1Columns > 0) list1.columns = int16_t(l.list1Columns);
  list1.picture = int16_t(l.list1Picture);
  elementOf(dlgGameList, elGameListCaption).y = int16_t(l.captionY);
  TVTLElement& cont = elementOf(dlgGameList, elGameListContinue);
  cont.x = int16_t(l.continueX), cont.y = int16_t(l.continueY), cont.savedX = l.continueX;
  setElementVisible(dlgGameList, elGameList2, l.list2Shown ? 1 : 0);
  adjustGameListDialog();
  relayoutAllDialogs();
}

}  // namespace

void layoutResultDialog() { applyLayout(resultLayout); }
void layoutRankingDialog() { applyLayout(rankingLayout); }

bool prepareGameListDialog() {
  if (dlgGameList == 0) return false;
  clearItems(dlgGameList, elGameList1, true);
  clearItems(dlgGameList, elGameList2, true);
  elementOf(dlgGameList, elGameList1).columns = int16_t(playerCount + 2);
  elementOf(dlgGameList, elGameList2).columns = int16_t(playerCount + 3);
  setCurrentDialog(dlgGameList);
  return true;
}

std::string euroText(double amount) {
  // Whole cents first: a small negative standing must not show as "-0,00".
  double cents = std::nearbyint(amount * 100);
  if (cents == 0) cents = 0;  // turns -0.0 into 0.0
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", cents / 100);
  std::string t = buf;
  std::replace(t.begin(), t.end(), '.', ',');
  return t + " €";
}

// [SECTION] standard tables

namespace {

// The seats' names on the head line of a list, shortened as every table names its seats, the
// even seats' raised ("^") so that neighbouring names stand apart, and cut to the narrowest room
// between two names of the line, so that no name reaches its neighbour's. A name thus reads the
// same in every column: at a network table each machine shows the seats from its own.
std::vector<std::string> headerRow(int32_t list, int extraAfter) {
  float room = 1e9f;
  for (int i = 1; i <= seats(); i++) {
    const int32_t col = i + 1;
    room = std::min(room, gameListHeadRoom(list, col, i > 1 ? col - 1 : 0, i < seats() ? col + 1 : 0));
  }
  std::vector<std::string> row{"!"};
  for (int i = 1; i <= seats(); i++)
    row.push_back((i % 2 == 1 ? "!" : "!^") + gameListCellCut(list, cg.seatNameFit(i, true), room));
  for (int k = 0; k < extraAfter; k++) row.push_back("!");
  return row;
}

// One row per game; a description longer than its column goes on in rows of its own below
// the game's, so that every game's values stand beside the start of its own description.
void fillList1() {
  addRow(elGameList1, headerRow(elGameList1, 1));
  const int columns = seats() + 2;
  int32_t n = cg.gs.gamesPlayed;
  for (int32_t g = std::max(1, n - n % gameListRows); g <= n; g++) {
    std::vector<std::string> row{"!" + std::to_string(g) + "."};
    for (int i = 1; i <= seats(); i++) row.push_back("!" + cg.pointsText(gameListValue(g, i), false));
    const std::vector<std::string> lines = tableCellLines(dlgGameList, elGameList1, columns, gameListRowText(g));
    row.push_back(lines.front());
    addRow(elGameList1, row);
    for (size_t k = 1; k < lines.size(); k++) {
      std::vector<std::string> more = emptyRow(columns - 1);
      more.push_back(lines[k]);
      addRow(elGameList1, more);
    }
  }
  if (gameFactsOf(cg.gameId).ginVariant && rommeIsGinVariant()) cg.addGinBonusRows();
  addRow(elGameList1, emptyRow(seats() + 2));
}

// The label and its place: below six seats in the last column, with six in the last but one.
void addLabelledRow(std::vector<std::string> row, const std::string& label) {
  if (seats() < 6) row.push_back("!");
  row.push_back(label);
  if (seats() == 6) row.push_back("!");
  addRow(elGameList2, row);
}

bool hasMoneyRow() {
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  if (t == nullptr) return true;
  if (t->moneyRowShown != nullptr) return t->moneyRowShown();
  return !t->noMoneyRow;
}

const char* skatTariffText(int32_t rate) {
  switch (rate) {
    case 1: return "[1/10 ct pro Punkt]";
    case 2: return "[1/4 ct pro Punkt]";
    case 3: return "[1/2 ct pro Punkt]";
    default: return "[1 ct pro Punkt]";
  }
}

void addMoneyRow(bool atGameEnd) {
  std::vector<std::string> row{""};
  std::string label = coreLookupText("f_dialog_gewinnverlust");
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  if (t != nullptr && t->centsPerPoint != nullptr) {
    int32_t tariff = t->centsPerPoint();
    for (int i = 1; i <= seats(); i++) {
      cg.gs.matchScore[i] = cg.gs.listTotals[i];
      row.push_back("!" + euroText(std::nearbyint(double(cg.gs.matchScore[i]) * tariff) / 100));
    }
    label = coreLookupText("f_dialog_gewinn") + " [" + std::to_string(tariff) + " ct/Pkt]";
  } else if (gameFactsOf(cg.gameId).moneyRateRow && gameAreas.skatPlaysForMoney()) {
    static constexpr double divisors[5] = {10, 10, 4, 2, 1};
    int32_t rate = gameAreas.skatMoneyRate();
    double d = divisors[std::clamp(rate, 1, 4)];
    static const char* prefixes[3] = {"!", "! ", "!  "};
    for (int i = 1; i <= seats(); i++)
      row.push_back((atGameEnd ? prefixes[std::min(i, 3) - 1] : "!") + euroText(std::nearbyint(cg.gs.matchScore[i] / d) / 100));
    label = coreLookupText("f_dialog_gewinn") + " " + skatTariffText(rate);
  } else {
    for (int i = 1; i <= seats(); i++) row.push_back("!" + cg.pointsText(cg.gs.matchScore[i], true));
    if (gameFactsOf(cg.gameId).ginVariant && rommeIsGinVariant()) label += gameAreas.ginBonusText(0);
  }
  addLabelledRow(row, label);
}

void fillList2(bool atGameEnd) {
  addRow(elGameList2, headerRow(elGameList2, 2));
  std::vector<std::string> totals{""};
  for (int i = 1; i <= seats(); i++) totals.push_back("!" + cg.pointsText(cg.gs.listTotals[i], true));
  bool chips = gameFactsOf(cg.gameId).chipGame;
  addLabelledRow(totals, chips ? "Cash" : coreLookupText("f_dialog_summe"));
  if (hasMoneyRow()) addMoneyRow(atGameEnd);
  addRow(elGameList2, emptyRow(seats() + 3));
}

}  // namespace

float gameListHeadRoom(int32_t list, int32_t col, int32_t left, int32_t right) {
  if (dlgGameList == 0) return 1e9f;
  const float middle = tableColumnMiddle(dlgGameList, list, col);
  float room = 1e9f;
  if (left > 0) room = std::min(room, middle - tableColumnMiddle(dlgGameList, list, left));
  if (right > 0) room = std::min(room, tableColumnMiddle(dlgGameList, list, right) - middle);
  return room - kHeadCellGap;
}

std::string gameListCellCut(int32_t list, std::string text, float room) {
  if (dlgGameList == 0) return text;
  while (text.size() > 1 && tableCellWidth(dlgGameList, list, text) > room) {
    if (text.back() == '.') text.pop_back();
    text.pop_back();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += '.';
  }
  return text;
}

std::string gameListHeadCell(int32_t list, int32_t col, int32_t left, int32_t right, std::string text) {
  return gameListCellCut(list, std::move(text), gameListHeadRoom(list, col, left, right));
}

void fillStandardTables(bool atGameEnd) {
  if (dlgGameList == 0) return;
  setCurrentDialog(dlgGameList);
  fillList1();
  fillList2(atGameEnd);
}

void TCG::addGinBonusRows() {
  for (int i = 1; i <= 6; i++) gs.matchScore[i] = gs.listTotals[i];
  if (!gs.listOver || dlgGameList == 0) return;
  for (int j = 1; j <= 3; j++) {
    if (gameAreas.ginBonusPoints(1, j) <= 0 && gameAreas.ginBonusPoints(2, j) <= 0) continue;
    std::vector<std::string> row{""};
    for (int i = 1; i <= seats(); i++) {
      int32_t bonus = gameAreas.ginBonusPoints(i, j);
      row.push_back(bonus == 0 ? "" : "!" + pointsText(bonus, false, true));
      gs.matchScore[i] += bonus;
    }
    row.push_back("+ " + gameAreas.ginBonusText(j));
    addRow(elGameList1, row);
  }
}

// [SECTION] ranking table

namespace {

int32_t& moneyOf(int seat) { return chipGames.seats[seat].money; }
// The game keeps its chip seats' state in its own area (poker).
bool poker() { return gameFactsOf(cg.gameId).chipStateInArea; }
int32_t placeOf(int seat) { return poker() ? gameAreas.pokerSeatPlace(seat) : chipGames.seats[seat].place; }
int32_t dropOutsOf(int seat) { return poker() ? gameAreas.pokerSeatOutAfter(seat) : chipGames.seats[seat].dropOuts; }
int32_t bigBlind() { return poker() ? gameAreas.pokerBigBlind() : chipGames.bigBlind; }
int32_t blindInterval() { return poker() ? gameAreas.pokerBlindEvery() : chipGames.blindInterval; }

// A seat whose final place is given has gone out of the match.
bool outOfMatch(int seat) { return placeOf(seat) > 0; }

bool rankedBefore(int b, int a) {
  // The seats gone out follow those still playing, each after the seats that went out later:
  // money (nothing, or less than a blind) does not order them.
  if (outOfMatch(a) != outOfMatch(b)) return outOfMatch(a);
  if (outOfMatch(a)) return placeOf(b) < placeOf(a);
  bool pa = isSeatPlayable(a), pb = isSeatPlayable(b);
  if (pb && !pa) return true;
  if (pa && pb) return moneyOf(a) < moneyOf(b);
  if (!pa && !pb) return placeOf(b) < placeOf(a);
  return false;
}

std::vector<int> rankingOrder() {
  std::vector<int> order;
  for (int i = 1; i <= seats(); i++) {
    moneyOf(i) = i == chipGames.houseSeat ? -1 : chipStackValue(i);
    order.push_back(i);
  }
  for (int pass = 1; pass < seats(); pass++)
    for (size_t k = 0; k + 1 < order.size(); k++)
      if (rankedBefore(order[k + 1], order[k])) std::swap(order[k], order[k + 1]);
  return order;
}

bool stillInMoney(int seat) {
  if (poker()) return isSeatPlayable(seat) && moneyOf(seat) >= bigBlind();
  return gameChipSeatInGame(seat) && moneyOf(seat) >= chipGames.minBet;
}

std::string rankingSummary() {
  int32_t played = cg.gs.gamesPlayed, length = chipGames.listLength;
  std::string s;
  // Poker plays no set number of games: the length is the one Blackjack's options left behind
  // (0 before it ever ran, which read "Spiel 1 von 0"), so poker's list counts its games.
  if (length <= 200 && !poker())
    s = coreLookupText(length == 1 ? "f_dialog_spiellisterunde1" : "f_dialog_spiellisterunden1", std::to_string(played),
                       std::to_string(length)) + "\r";
  else
    s = std::to_string(played) + coreLookupText(played == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt") + "\r";
  if (gamePlayerReachedLimit()) {
    s.pop_back();
    s += " " + coreLookupText("f_dealerpleite") + "\r";
  }
  if (poker() && played >= 1 && blindInterval() > 0 && played % blindInterval() == 0)
    s += "Blinds wurden erhöht auf " + gameFormatMoney(bigBlind()) + " (B), " + gameFormatMoney(bigBlind() / 2) + " (S).";
  return s;
}

}  // namespace

void fillRankingTable(const TGameResult* result) {
  if (dlgGameList == 0) return;
  layoutRankingDialog();
  setCurrentDialog(dlgGameList);
  std::vector<int> order = rankingOrder();
  addRow(elGameList1, {"!" + coreLookupText("f_dialog_platz"), coreLookupText("*Name"), "!" + coreLookupText("f_spiel"),
                       "!" + coreLookupText("f_cash")});
  addRow(elGameList1, emptyRow(4));
  // Row 0 is the head, row 1 the empty row under it; the house seat has no row.
  int rank = 1, row = 1, firstOut = 9, userRow = 2;
  chipGames.userFinalRank = order.empty() ? 0 : order[0];
  for (size_t k = 0; k < order.size(); k++) {
    int s = order[k], p = order[k == 0 ? 0 : k - 1];
    if (s == chipGames.houseSeat) continue;
    row++;
    // Equal money shares a rank; a seat gone out shows its final place, which the next seat
    // does not inherit.
    if (moneyOf(s) < moneyOf(p)) rank = int(k) + 1;
    const int shown = dropOutsOf(s) > 0 && placeOf(s) > rank ? placeOf(s) : rank;
    if (s == 1) chipGames.userFinalRank = shown, userRow = row;
    int32_t third = result ? result->values[s] : chipGames.seats[s].handAmount;
    std::string money = "!" + gameFormatMoney(moneyOf(s));
    if (!stillInMoney(s)) {
      money = "!" + coreLookupText("f_ausgeschieden");
      if (firstOut == 9) firstOut = row;
    }
    addRow(elGameList1, {"!" + std::to_string(shown) + ".", cg.seatNameFit(s, true), "!" + cg.pointsText(third, false), money});
  }
  addRow(elGameList1, emptyRow(4));
  setElementText3(dlgGameList, elGameList1, std::to_string(userRow) + std::to_string(firstOut));
  setGameListSummary(rankingSummary());
}

// [SECTION] summary, caption and winner sentence

void scrollGameListToEnd() {
  if (dlgGameList == 0) return;
  TVTLElement& list = elementOf(dlgGameList, elGameList1);
  setTopIndex(dlgGameList, elGameList1, std::max(0, list.itemCount - list.rows));
  // Up then Down, one step each, leave the list where it is and bring its scroll thumb to it.
  activateElement(dlgGameList, list.children[1]);
  activateElement(dlgGameList, list.children[2]);
}

void setGameListContinueCaption(bool listOver) {
  if (dlgGameList == 0) return;
  std::string caption = coreLookupText(listOver ? "f_dialog_ende" : "f_dialog_weiter").substr(0, 26);
  setElementText(dlgGameList, elGameListContinue, caption, 0);
  if (listOver && isNetGame()) netTransport.resultShown = true;
}

void setGameListSummary(const std::string& text) {
  if (dlgGameList == 0) return;
  float f = aspectFactor();
  TVTLElement& caption = elementOf(dlgGameList, elGameListCaption);
  caption.savedX = int32_t(std::nearbyint(f * dialogOf(dlgGameList).width / 2 - 40));
  caption.x = int16_t(std::nearbyint(caption.savedX / f));
  setElementText(dlgGameList, elGameListCaption, "!" + text, 0);
}

std::string formatWinnerSentence(const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d) {
  std::string u = coreLookupText("f_resultmessage_und");
  std::string g2 = coreLookupText("f_resultmessage_gewinnen");
  if (b.empty()) return a + " " + coreLookupText("f_resultmessage_gewinnt");
  if (c.empty()) return a + " " + u + " " + b + " " + g2;
  if (d.empty()) return a + ", " + b + " " + u + " " + c + " " + g2;
  return a + ", " + b + ", " + c + " " + u + " " + d + " " + g2;
}

std::string TCG::winnerSentence(const TGameResult& result) const {
  std::vector<std::string> names{seatName(result.mainSeat)};
  int main = std::clamp(result.mainSeat, 1, 6);
  for (int j = 1; j <= seats() && names.size() < 4; j++)
    if (j != result.mainSeat && result.values[j] == result.values[main]) names.push_back(seatName(j));
  names.resize(4);
  return formatWinnerSentence(names[0], names[1], names[2], names[3]);
}

// [SECTION] standings view and menu button

void TCG::showStandings() {
  if (!prepareGameListDialog()) return;
  elementOf(dlgGameList, elGameList1).picture = 0;
  static const TGameCallbacks none;
  const TGameCallbacks* registered = registeredGameCallbacks(gameId);
  const TGameCallbacks& t = registered != nullptr ? *registered : none;
  if (t.rankingStandings) {
    fillRankingTable(nullptr);
  } else if (t.ownStandingsSheet) {
    // The game's own score sheet fills the lists.
    if (t.scoreSheet != nullptr) setElementText(dlgGameList, elGameListCaption, "", 0);
    layoutResultDialog();
    if (t.scoreSheet != nullptr) t.scoreSheet(false);
  } else {
    layoutResultDialog();
    fillStandardTables(false);
  }
  scrollGameListToEnd();
  // A game whose summary line tells the list's progress says it anew from the state: after a
  // load the line of the list shown before would be stale.
  if (!t.standingsKeepSummary) setGameListSummary("");
  else if (!t.rankingStandings) setGameListSummary(gameListText(TGameResult{}));
}

void TCG::setMenuButtonCaption(uint8_t mode) {
  screenMode = mode;
  if (dlgMenuBar == 0 || mode > 2) return;
  setElementHelpText(dlgMenuBar, elMenuButton, coreLookupText(mode == 0 ? "f_label_exitbtn" : "f_label_menubtn"));
}
