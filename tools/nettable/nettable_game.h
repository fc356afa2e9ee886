// nettable's real games: Skat or Canasta played by the core without a screen at a network
// table. Seat 1 of every machine is played by its computer (autoPlay), the continue
// reactions are pressed between games, and each finished game prints a line with the state
// summary and the list values in network seat order, so that a test can compare machines.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

struct TableGameSettings {
  std::string game;          // "skat" or "canasta"
  int32_t machines = 1;      // host: the machines that must hold a seat before the start
  std::string options;       // the table's eight option digits; empty: the game's defaults
  uint64_t seed = 1;
  // The machine's time limit (--exit-after): the main loop keeps it between its frames, the
  // frame handler in the frames of a wait (the deal barrier, a box), where the process ends.
  std::chrono::steady_clock::time_point endAt = std::chrono::steady_clock::time_point::max();
};

// The core without a screen, the game's hooks on the program's transport, the frame handler.
void setUpTableGame(const TableGameSettings& settings, std::function<void(const std::string&)> say);
// At the machine that leads the table (the host, or through a relay the lowest client seat):
// every machine holds its seat; the table's rules go out and play starts.
bool tableGameReady();
void startTableGame();
// One frame of the main loop; the frame handler is told where the main loop's frame begins
// and ends, so it knows every other frame for one nested in a wait.
void tableGameFrame();
void markMainLoopFrame(bool inside);
// The list is over on this machine, or its network game ended.
bool tableGameOver();
