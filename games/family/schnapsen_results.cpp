// Schnapsen's end of a game: the settlement becomes the game list's row (each seat's points
// left of the running Bummerl), the result box's text, the list end by Bummerl won, the
// highscore of Bummerl won against lost and the rows of the score sheet.
//
// [SECTION] end of a game
// [SECTION] list and highscore
// [SECTION] score sheet
#include "games/family/schnapsen_results.h"

#include <algorithm>

#include "core/cg.h"
#include "core/game_list.h"
#include "core/game_list_dialog.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "engine/table_cells.h"
#include "games/family/schnapsen_rules.h"
#include "table/stack_sync.h"
#include "table/stacks.h"

// [SECTION] end of a game

TGameResult schnapsenBuildResult() {
  LArray<int32_t, 1, 2> won;
  for (int s = 1; s <= 2; s++) {
    syncHandFromSlots(sp[schnapsenWonPile1 + s - 1]);
    won[s] = schnapsenHandPoints(sp[schnapsenWonPile1 + s - 1].hand);
  }
  schnapsenCheck66(won);
  TSchnapsenOutcome o = schnapsenSettle(std::clamp<int32_t>(cg.gs.akspieler, 1, 2), cg.gs.listTotals,
                                        cg.seatName(1), cg.seatName(2));
  TGameResult r;
  r.kind = resultFinished;
  r.mainSeat = o.winner;
  r.won = 1;
  r.values[1] = o.remaining[1];
  r.values[2] = o.remaining[2];
  r.text = o.pointsText;
  addStatistic(o.winner, 1, o.gamePoints);
  std::string plain = cg.seatName(o.winner) + " erhält " + std::to_string(o.gamePoints) +
                      (o.gamePoints == 1 ? " Punkt." : " Punkte.");
  r.longText = plain + "\n\r\n\r" + o.reason;
  if (!o.secondLine.empty()) r.longText += "\n\r" + o.secondLine;
  return r;
}

void schnapsenFinishRound() { cg.endRound(schnapsenBuildResult()); }

// [SECTION] list and highscore

bool schnapsenListOver(const TGameResult& r) { return schnapsenIsListOver(r.mainSeat); }

std::string schnapsenResultText(const TGameResult& r) { return r.longText; }

std::string schnapsenMatchEndText(const std::string& winnerSentence) {
  const TSchnapsenState& a = schnapsenArea();
  // The winner is named by the standings, which the score sheet made the Bummerl won.
  const int32_t best = std::max(cg.gs.matchScore[1], cg.gs.matchScore[2]);
  std::string text = winnerSentence + " die Partie mit " + cg.pointsText(best, true) + " Bummerl.\r";
  for (int s = 1; s <= 2; s++) text += "\r" + cg.seatName(s) + ": " + cg.pointsText(a.bummerlWon[s], true) + " Bummerl";
  return text;
}

std::string schnapsenEnterHighscore() {
  const TSchnapsenState& a = schnapsenArea();
  int32_t strength = cg.gs.seatProfiles[2].strength;
  int table = strength == 2 || strength == 3 ? strength : 1;
  int game = a.variant ? gidSechsundsechzig : gidSchnapsen;
  std::string name = cg.seatName(1) + " (Endstand " + std::to_string(a.bummerlWon[1]) + " : " +
                     std::to_string(a.bummerlWon[2]) + " Bummerl)";
  return cg.enterHighscoreValue(game, table, schnapsenHighscoreScore(), name.substr(0, 100), false);
}

// [SECTION] score sheet

namespace {

constexpr int32_t kGameColumns = 2 + 3, kTotalColumns = 2 + 4;
constexpr int32_t kTextColumn = 5;  // the rows' texts, after an empty column
constexpr int32_t kRuleColumn = 2;  // the line between two Bummerl starts under the first seat
constexpr size_t kRuleLength = 121;

// The seats' names, raised above the row line as head cells and each apart from the other's.
std::vector<std::string> nameRow(int32_t list, size_t columns) {
  std::vector<std::string> row{"!", "!^" + gameListHeadCell(list, 2, 0, 3, cg.seatName(1)),
                               "!^" + gameListHeadCell(list, 3, 2, 0, cg.seatName(2))};
  row.resize(columns, "!");
  return row;
}

// The line between two Bummerl: as many dashes as the list shows whole.
std::string bummerlRule() {
  size_t n = kRuleLength;
  while (n > 1 && !tableCellFits(dlgGameList, elGameList1, kRuleColumn, std::string(n, '-'))) n--;
  return std::string(n, '-');
}

}  // namespace

TSchnapsenSheet schnapsenScoreSheet(bool listOver) {
  const TSchnapsenState& a = schnapsenArea();
  TSchnapsenSheet sheet;
  auto value = [](int32_t v) { return "!" + cg.pointsText(v, true); };
  const std::string perBummerl = value(a.pointsPerBummerl);
  // The grids' columns first: the names and the lines are fitted to them.
  if (dlgGameList != 0 && elGameList1 != 0 && elGameList2 != 0) {
    elementOf(dlgGameList, elGameList1).columns = int16_t(kGameColumns);
    elementOf(dlgGameList, elGameList2).columns = int16_t(kTotalColumns);
  }
  sheet.games.push_back(nameRow(elGameList1, kGameColumns));
  int32_t rows = std::min(cg.gs.gamesPlayed, 200);
  for (int n = 1; n <= rows; n++) {
    // A row after a won Bummerl (a seat counted down to 0) starts the next one.
    bool newBummerl = n > 1 && (gameListValue(n - 1, 1) == 0 || gameListValue(n - 1, 2) == 0);
    if (newBummerl) sheet.games.push_back({"!", bummerlRule(), "", "", ""});
    if (n == 1 || newBummerl) sheet.games.push_back({"!", perBummerl, perBummerl, "!", "!"});
    // The text stands left in its column, as in every game's list; a long one goes on in rows
    // of its own below the game's.
    const std::vector<std::string> lines = tableCellLines(dlgGameList, elGameList1, kTextColumn, gameListRowText(n));
    sheet.games.push_back({"!", value(gameListValue(n, 1)), value(gameListValue(n, 2)), "!", lines.front()});
    for (size_t k = 1; k < lines.size(); k++) sheet.games.push_back({"", "", "", "", lines[k]});
  }
  // Every list ends with an empty row: a table draws its last row on its bottom line.
  sheet.games.push_back(std::vector<std::string>(kGameColumns));
  sheet.totals.push_back(nameRow(elGameList2, kTotalColumns));
  sheet.totals.push_back({"", value(a.bummerlWon[1]), value(a.bummerlWon[2]), "!", "Bummerl", "!"});
  sheet.totals.push_back(std::vector<std::string>(kTotalColumns));
  sheet.continueCaption = listOver ? "Ende" : "Weiter";
  cg.gs.matchScore[1] = a.bummerlWon[1];
  cg.gs.matchScore[2] = a.bummerlWon[2];
  return sheet;
}

namespace {

void fillGrid(int32_t list, const std::vector<std::vector<std::string>>& rows, int32_t columns) {
  elementOf(dlgGameList, list).columns = int16_t(columns);
  clearItems(dlgGameList, list, true);
  for (const auto& row : rows)
    for (int32_t i = 0; i < columns; i++) addItem(list, i < int32_t(row.size()) ? row[size_t(i)] : "", 0);
}

}  // namespace

void schnapsenShowScoreSheet(bool listOver) {
  const TSchnapsenSheet sheet = schnapsenScoreSheet(listOver);
  if (dlgGameList == 0 || elGameList1 == 0 || elGameList2 == 0) return;
  setCurrentDialog(dlgGameList);
  fillGrid(elGameList1, sheet.games, kGameColumns);
  fillGrid(elGameList2, sheet.totals, kTotalColumns);
  setElementText(dlgGameList, elGameListContinue, sheet.continueCaption, 0);
}
