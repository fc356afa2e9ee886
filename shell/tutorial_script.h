// The tutorial's script: the step table read from "\data\help\<key>t.txt", the chapter
// labels in it and the placeholders of its texts. Running the steps is the runner's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/records.h"

// One step of a script.
struct tTutAbschnitt {
  uint8_t kind = 0;      // 0..9, the step kind
  uint8_t param1 = 255;  // 1..9; 255 none
  uint8_t param2 = 255;  // 1..9; 255 none
  std::string text;      // the step's text record, verbatim (Windows-1252 bytes)
};

constexpr int32_t tutMaxSteps = 351;  // entries 0..350 of tutSteps

// The loaded script: step n of the file is entry n. Entries at or above tutStepCount keep
// what an earlier, longer script left; nothing reads them. Written only by tutLoadScript.
extern LArray<tTutAbschnitt, 0, tutMaxSteps - 1> tutSteps;
extern int32_t tutStepCount;  // 0..351, the steps of the loaded script
// The step the tutorial is at. It lives in the game state's tutorialStep, so a saved
// position carries it; loading a script sets it to 0, the runner moves it.
extern int32_t& tutCurrentStep;

// Loads the script file (a Linux path) into tutSteps. The whole script is checked first:
// a missing file or a fault anywhere leaves the loaded script, its count and the current
// step untouched, returns false and puts a German message naming the file, the step and
// the fault into `message` for the caller to show. True: loaded, tutCurrentStep is 0.
bool tutLoadScript(const std::string& fileName, std::string* message = nullptr);
// The same on the script's bytes; `fileName` only names the script in the message.
bool tutLoadScriptBytes(std::string_view fileName, std::string_view bytes, std::string* message = nullptr);

// The next record of `bytes` from `pos`: up to the next "#" (dropped) or the end. Every "|"
// is dropped; a "/" and every byte up to and including the next CR are dropped (the LF
// after it stays). `pos` moves past the record; `endedByHash` tells whether a "#" ended it.
std::string tutReadRecord(std::string_view bytes, std::size_t& pos, bool* endedByHash = nullptr);

// The first of entries 1..tutStepCount - 1 whose text begins with `label`; 0 when none.
int32_t tutFindStep(std::string_view label);
// The chapter caption of that step: the text up to two characters before its first "%"
// (all of it without one); empty when no step has the label.
std::string tutGetStepText(std::string_view label);
// A step text with its placeholders filled: %1..%9 a seat's name, %a the name of the
// current step's seat (param1, else the seat to act), %b..%d the word forms that go with
// that seat's voice, %n a line break (a space after it goes).
std::string tutFormatText(std::string_view text);
