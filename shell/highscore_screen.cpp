// The highscore screen: the table classes of the games, the cells of a table and the
// dialog's reactions.
#include "shell/highscore_screen.h"

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "core/game_names.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/text_fit.h"
#include "engine/texts.h"
#include "games/casino/poker_lists.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"

namespace {

constexpr int32_t kHighscoreBack = 2;  // "Zurück"
// The cells form one flat list without row marks, so each row has to add exactly this many or the
// rows after it shift sideways.
constexpr int32_t kColumns = 5;

// One table per computer strength, shared by the games that rank by strength.
constexpr THighscoreClass kByStrength = {
    3, {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"}};
// With one table and no labels, the view hides all three table buttons and its list title is a
// bare "!".
constexpr THighscoreClass kSingle = {1, {nullptr, nullptr, nullptr}};

}  // namespace

// `tables` decides how many choice buttons appear, and table t takes labels[t - 1]. Keys and
// literals may be mixed, because highscoreLabel tells them apart.
THighscoreClass highscoreClass(TGameId game) {
  switch (game) {
    case gidMauMau: return {2, {"f_highscore_maumau_unter", "f_highscore_maumau_über", nullptr}};
    case gidSkat: return {3, {"f_highscore_skat_isko", "f_highscore_skat_nichtisko", "f_highscore_skat_über"}};
    case gidSchwimmen: return {2, {"Unter 10 Runden", "Über 10 Runden", nullptr}};
    case gidRomme: return {2, {"f_highscore_romme_unter", "f_highscore_romme_über", nullptr}};
    case gidCanasta:
      return {3, {"f_highscore_canasta_zweier", "f_highscore_canasta_einzel", "f_highscore_canasta_über"}};
    case gidDoppelkopf: case gidSchafkopf: return {3, {"Unter 10 Spiele", "Unter 25 Spiele", "Über 25 Spiele"}};
    case gidSchnapsen: case gidBlackjack: case gidSechsundsechzig: case gidSiebzehnUndVier: case gidJass:
    case gidGinRummy: case gidGoFish: case gidOldMaid:
      return kByStrength;
    default: return kSingle;  // poker, Hearts, War and no game
  }
}

// Null gives an empty string, so the unused label slots of a class can be passed in as they are.
std::string highscoreLabel(const char* label) {
  if (label == nullptr) return "";
  const std::string s = label;
  // rfind with position 0 can match only at the start, which makes this a prefix test:
  // "f_highscore_romme_unter" is looked up, "Unter 10 Runden" is shown as it stands.
  return s.rfind("f_", 0) == 0 ? lookupText(s) : s;
}

// Poker puts the name in the third column and the result in the fifth; the other games put points
// third and name fifth. Heading and rows must keep the same order.
std::vector<std::string> highscoreCells(TGameId game, int32_t table, const THighscores& hs) {
  std::vector<std::string> cells;
  const bool poker = game == gidPoker;
  const bool difference = game == gidSchnapsen || game == gidJass;
  if (poker)
    cells = {"!", lookupText("f_highscore_platz"), "Name", "!", "Ergebnis"};
  else if (difference)
    cells = {"!", lookupText("f_highscore_platz"), "Differenz", "!", "Name"};
  else
    cells = {"!", lookupText("f_highscore_platz"), lookupText("f_highscore_punkte"), "!", lookupText("f_highscore_player")};
  // A table number out of range leaves just the heading row, returned before hs is indexed.
  if (game > gidNone || table < 1 || table > highscoreTables) return cells;
  for (int32_t n = 1; n <= highscoreRanked; n++) {
    const THighscoreEntry& e = hs[game][table][n];
    // An empty name marks a free place, which still gets its row with the placeholder text.
    const std::string name = e.name.empty() ? lookupText("f_highscore_leer") : e.name.str();
    const std::string place = std::to_string(n) + ".";
    if (poker) {
      // Only a real name is fitted; the placeholder goes in unchanged.
      const std::string fitted = e.name.empty() ? name : cg.seatNameFit(n, false, 0, false, e.name.view());
      cells.insert(cells.end(), {"!", place, fitted, "!", pokerHighscoreValueText(e.points)});
    } else {
      cells.insert(cells.end(), {"!", place, std::to_string(e.points), "!", name});
    }
  }
  cells.insert(cells.end(), kColumns, "!");
  return cells;
}

int32_t highscoreFirstTable(TGameId game) { return game == gidPoker ? pokerHighscoreTable() : 1; }

// Refills the dialog without opening it, so it serves both the first opening and a switch of table
// while the view is shown.
void Tglapp::buildhighscore(int32_t table) {
  if (dlgHighscore == 0 || elHighscoreList == 0 || table < 1 || table > highscoreTables) return;
  const TGameId game = cg.gameId;
  // Only the title follows optionsGameId; the labels and rows below are those of cg.gameId.
  const TGameId named = cg.gs.optionsGameId < gidNone ? cg.gs.optionsGameId : game;
  setElementText(dlgHighscore, 1, (named < gidNone ? gameNames[named] : std::string()) + lookupText("f_highscore_name"), 0);
  const THighscoreClass c = highscoreClass(game);
  setElementText(dlgHighscore, elHighscoreListTitle, "!" + highscoreLabel(c.labels[size_t(table - 1)]), 0);
  for (int32_t k = 1; k <= 3; k++) {
    const int32_t b = elHighscoreTableButtons[k];
    // A single table needs no choice, so k = 1 is hidden as well; with two tables, buttons 1 and 2
    // show and 3 is hidden.
    const bool shown = c.tables >= 2 && k <= c.tables;
    setElementShown(dlgHighscore, b, shown ? 1 : 0);
    if (shown) setElementText(dlgHighscore, b, highscoreLabel(c.labels[size_t(k - 1)]), 0);
  }
  // addItem takes no dialog and fills the current one, so that is switched for the filling and put
  // back afterwards.
  const int32_t saved = vtl.buildDialog;
  setCurrentDialog(dlgHighscore);
  clearItems(dlgHighscore, elHighscoreList, true);
  elementOf(dlgHighscore, elHighscoreList).columns = kColumns;
  for (const std::string& cell : highscoreCells(game, table, cg.highscores)) addItem(elHighscoreList, cell, 0);
  setCurrentDialog(saved);
  // Fitting comes after the captions are set, since it depends on their text.
  for (int32_t k = 1; k <= 3; k++) fitElementText(dlgHighscore, elHighscoreTableButtons[k], 1, 1.35f, 0.5f);
}

void openHighscores() {
  if (dlgHighscore == 0) return;
  Tglapp::buildhighscore(highscoreFirstTable(cg.gameId));
  openDialog(dlgHighscore);
}

void highscoreClick(int32_t, int32_t element) {
  if (element == kHighscoreBack) {
    closeDialog(dlgHighscore);
  } else if (element == elHighscoreReset) {
    // The core asks first (message 1); "Nein" changes nothing, and the view shows it again.
    cg.resetHighscores(true);
    // This goes back to the game's first table: outside poker, a reset asked for from table 3 ends
    // on table 1.
    openHighscores();
  } else {
    for (int32_t k = 1; k <= 3; k++)
      if (element == elHighscoreTableButtons[k]) Tglapp::buildhighscore(k);
  }
}
