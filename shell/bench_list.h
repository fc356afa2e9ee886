// The program's own bench runs (build/bench/program_frames and program_soak): with
// SKAT_BENCH_LIST set, once "Game Menü" shows and its idle frames have readied the renderer, a
// list is started as "Einzelspiel" and "Starten" start it (pressed once the options dialog has
// come in and the menu has faded out, as a user would at the earliest), every seat played by
// the computer at the fastest speed and the shortest display time; the frame times
// (SKAT_FRAME_TIMES) carry the run's phase and game. Without the variable it does nothing.
//   SKAT_BENCH_LIST=1      one game of the featured game (Skat unless --game NAME), then the run
//                          stays at its result; a box before the game's end is answered
//   SKAT_BENCH_LIST=soak   the run goes on without end: every box is answered, the game list
//                          continued, and a list that ended is followed by the next
//   SKAT_BENCH_LIST=idle   one game of the featured game with the user in seat 1: boxes before
//                          the user's first turn are answered, and the run stops where the
//                          table first waits for the user, who never acts
#pragma once


// The phases the frame times carry.
enum TBenchListPhase : int {
  bpStarting = 0,  // before "Game Menü" shows
  bpMenu = 1,      // "Game Menü" shows
  bpOptions = 2,   // the game's options dialog is open, the list about to start
  bpPlaying = 3,   // the list runs
  bpGameOver = 4,  // the first game ended (its result shows); in a soak run: a game list shows
  bpWaiting = 5,   // an idle run: the table waits for the user, nothing moves on it
};

// Called once per frame by the frame handler.
void benchListFrame();
