// The program's own bench run (build/bench/program_frames): with SKAT_BENCH_LIST set, once
// "Game Menü" shows and its idle frames have readied the renderer, a Skat list is started as "Einzelspiel" and "Starten" start it, every
// seat played by the computer at the fastest speed and the shortest display time; the frame
// times (SKAT_FRAME_TIMES) carry the run's phase. Without the variable it does nothing.
#pragma once

// The phases the frame times carry.
enum TBenchListPhase : int {
  bpStarting = 0,  // before "Game Menü" shows
  bpMenu = 1,      // "Game Menü" shows
  bpOptions = 2,   // the Skat options dialog is open, the list about to start
  bpPlaying = 3,   // the list runs
  bpGameOver = 4,  // the first game ended (its result shows)
};

// Called once per frame by the frame handler.
void benchListFrame();
