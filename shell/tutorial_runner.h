// The tutorial runner: plays a loaded script (shell/tutorial_script.h) on the real card
// table. It shows the step texts in #TutorialPanel, waits for game situations or the user's
// "Weiter", acts for the seats, lays out scripted cards, loads prepared positions and steps
// back to the previous checkpoint.
//
// [SECTION] elements
// [SECTION] runner state kept with a saved game
// [SECTION] operations
// [SECTION] hooks other subsystems call
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/records.h"

// [SECTION] elements (0 until the dialog build made them)

extern int32_t elTutorialText;      // #TutorialPanel: the step text
extern int32_t elTutorialContinue;  // "Weiter"
extern int32_t elTutorialBack;      // "Zurück"
extern int32_t elTutorialDialogBack;  // the chapter dialog's "Zurück" (element 2)
extern LArray<int32_t, 1, 5> elTutorialChapterButtons;  // "I." .. "V."

// The chapters the chapter dialog offers, 1..5; set when it opens.
extern int32_t tutChapterCount;

// Builds the chapter dialog's elements into dlgTutorial and the panel's into
// dlgTutorialPanel (both made by the dialog build).
void buildTutorialElements();

// [SECTION] runner state kept with a saved game (the head's reserved bytes 0..274)

struct TTutRunState {
  int32_t actionSeat;     // akspieler when the current kind-5 action was taken; 0 not yet
  int32_t actionStep;     // the game's step at that moment
  uint8_t actionSubState;
  uint8_t actionPhase;
  uint8_t chipsReset;     // a new poker hand: going back empties the chip stacks
  LArray<ShortString<32>, 1, 8> textSlots;  // texts of kind-8 steps
};
TTutRunState tutRunState();
void setTutRunState(const TTutRunState& s);

// [SECTION] operations

// The script's file for the current game: "\data\help\" + its key + "t.txt".
std::string tutScriptFile();
// "Extras" → tutorial: loads the script, captions the chapters and opens the chapter
// dialog; a script that cannot be loaded is named in a German message instead.
void tutOpenChapterDialog();
// A click in the chapter dialog or in #TutorialPanel.
void tutorialDialogClick(int32_t dialog, int32_t element);
void tutorialPanelClick(int32_t dialog, int32_t element);
// A chapter button's reaction (1..5): starts the tutorial at that chapter.
void tutChooseChapter(int32_t chapter);
// The panel's "Weiter" as its click does it.
void tutContinue();
// Whether the panel's "Weiter" is offered now (the runner waits for it).
extern bool tutPanelButtonsShown;
// Called as the runner enters a text step (kind 2 or 4), before it is shown: the checkpoint
// tool saves the position there. Empty in the program.
extern std::function<void(int32_t step)> tutTextStepHook;

void tutStartTutorial();
// One tick; true when the game may take its own step in this tick.
bool tutRunnerTick();
void tutNextStep();
void tutRunStep();
void tutGoBack();
void tutHandleButton(int32_t element);
void tutShowPanelButtons();
void tutHidePanelButtons();
// The wait code of the game's phase and step (phase 0 → 0, 1 → 1000, ... 10 → 9000, + step).
int32_t tutPhaseCode(int32_t condition);
// Whether the wait condition of a kind-1 step holds now.
bool tutConditionMet(std::string_view text);
void tutSetTopCards(int32_t stack, std::string_view text);
void tutSetStackCards(int32_t stack, std::string_view text);
void tutDealFromText(std::string_view text);
void tutSetButtons(int32_t mode);
void tutRestoreTableButtons();
// Ends the tutorial: the game menu's end button does it with its own reaction.
void tutEndTutorial();
// The game menu back as it was before the tutorial; the tutorial is off. The caller closes
// the dialogs and the game.
void tutShowEndDialog();
// The checkpoint of text step n for the current game ("\data\help\tut<n>.<code>" without
// the extension), as TCG::loadGame takes it.
std::string tutCheckpointBase(int32_t n);

// [SECTION] hooks other subsystems call (each does nothing unless the tutorial runs)

void tutForceSettings();
void tutRandomVoices();
bool tutIsMarkedPile(int32_t pile);
