// A three-seat Skat list of three played games whose descriptions are longer than the game
// list's description column, recorded in the game state as the end of each game records it.
#pragma once

#include <string>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "core/game_list.h"
#include "games/skat/skat_registration.h"
#include "games/skat/skat_state.h"
#include "core/program_state.h"

namespace three_game_list {

inline const char* const kDescriptions[] = {
    "Tester spielte Kreuz Hand mit Schneider angesagt und verlor mit 58 Augen, Kontra und Re gaben doppelt",
    "Konrad spielte Grand ohne Vier und gewann mit 91 Augen Schneider, das Spiel zählte 264 Punkte",
    "Peter spielte Null ouvert und gewann, das Spiel zählte 46 Punkte und ging an Peter",
};

// Skat registered and current, three seats named, a list of three games with every game played.
inline void record() {
  registerSkatGame();
  cg.gameId = gidSkat;
  playerCount = 3;
  const char* names[] = {"", "Tester", "Konrad", "Peter"};
  for (int i = 1; i <= 3; i++) cg.seatNames[i] = names[i];
  skatArea->options.listLength = 3;
  skatArea->options.bockRamsch = 0;
  const int values[3][3] = {{-344, 0, 0}, {0, 264, 0}, {0, 0, 46}};
  for (int g = 1; g <= 3; g++) {
    for (int s = 1; s <= 3; s++) setGameListCell(std::to_string(values[g - 1][s - 1]), g, s);
    setGameListCell(kDescriptions[g - 1], g, 0);
  }
  cg.gs.listTotals[1] = -344, cg.gs.listTotals[2] = 264, cg.gs.listTotals[3] = 46;
  cg.gs.gamesPlayed = 3;
}

}  // namespace three_game_list
