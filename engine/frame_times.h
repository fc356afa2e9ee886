// The program's own frame times, for build/bench/program_frames: with SKAT_FRAME_TIMES=<file>
// set, the frame step writes one line per frame into that file: the frame's start and length,
// the bench's phase, and the milliseconds it spent in each kind of work named below. Without
// the variable nothing is timed and nothing is written.
//   <start ms> <length ms> <phase> <screenMode> <work0 ms> ... <work8 ms> <cpu ms> <cpu total ms>
//   <game> <textures> <lists> <string handles> <string slots> <drawn>
// The start is on the machine's steady clock (milliseconds since its boot), which the bench
// that started the program reads too. The last two are the processor time of the whole process
// (every thread, the renderer's too): spent during the frame, and since the process started.
// On a loaded machine they tell the program's own work from the time it waited for a core.
// Then the game the bench run plays, the GL textures and display lists the program holds, and
// the handles and slots of the engine's string container; last 1 when the frame was drawn and
// presented, 0 for a step that drew nothing (engine/frame_pacing.h).
#pragma once

#include <chrono>
#include <cstdint>

// The kinds of work a frame is charged with; the order is the line's.
enum TFrameWork : int32_t {
  fwGameStep,       // the current game's step
  fwComputerMove,   // a computer seat's decision
  fwPick,           // the pick pass under the pointer
  fwTextureUpload,  // pictures decoded and uploaded
  fwSound,          // sound effects and voices started on the main thread
  fwScene,          // the table scene
  fwShine,          // the engine's shine passes
  fwInterface,      // the dialogs
  fwSwap,           // presenting the frame (with the drawing the renderer finishes there)
  fwCount
};

// The phase the program's bench run is in (0 before "Game Menü" shows), set by the shell.
extern int32_t frameTimesPhase;
// The game the bench run plays (its id), set by the shell.
extern int32_t frameTimesGame;

// True while the frame times are written (SKAT_FRAME_TIMES set at the first frame).
bool frameTimesOn();
// Adds ms to the current frame's work of that kind.
void addFrameWork(TFrameWork work, double ms);
// The frame step's start and end of one frame; the end writes its line. A frame step nested
// in a modal wait writes its own line and splits the waiting frame's.
void frameTimesBegin();
void frameTimesEnd();

// Charges the time of its scope to one kind of work of the current frame.
class TFrameWorkTimer {
 public:
  explicit TFrameWorkTimer(TFrameWork work) : work_(work), on_(frameTimesOn()) {
    if (on_) start_ = std::chrono::steady_clock::now();
  }
  ~TFrameWorkTimer() {
    if (on_) addFrameWork(work_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
  }
  TFrameWorkTimer(const TFrameWorkTimer&) = delete;
  TFrameWorkTimer& operator=(const TFrameWorkTimer&) = delete;

 private:
  TFrameWork work_;
  bool on_;
  std::chrono::steady_clock::time_point start_{};
};
