// The highscore screen ("Highscore"): one of the current game's tables with its ten places,
// the buttons that choose the table, and the reset. The tables themselves are the core's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_id.h"
#include "core/highscores.h"

// How many tables a game keeps (1..3) and their labels: a text key ("f_...") or a literal.
struct THighscoreClass {
  int32_t tables;
  std::array<const char*, 3> labels;  // nullptr beyond `tables`
};
THighscoreClass highscoreClass(TGameId game);
// A label as shown: a key's text, or the literal itself.
std::string highscoreLabel(const char* label);

// The five-column cells of table t (1..3) of a game: the heading row, ranks 1..10 and an
// empty closing row of "!".
std::vector<std::string> highscoreCells(TGameId game, int32_t table, const THighscores& hs);

// The table the "Bestenliste" button opens: 1, in poker the current variant's.
int32_t highscoreFirstTable(TGameId game);
// "Bestenliste": the view filled and opened.
void openHighscores();
// A click on "Highscore".
void highscoreClick(int32_t dialog, int32_t element);
