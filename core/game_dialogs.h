// The elements of the main window's dialogs that the card-game core fills and reads: the
// decision panel, the display dialog's seat order, and per game the options dialog's common
// frame. The shell's dialog build sets them; each is 0 until the build made its dialog, and
// the core leaves a dialog alone while its number is 0. The dialogs' own numbers and the
// table overlay's elements are in engine/dialog_numbers.h.
//
// [SECTION] decision panel "#ingamedialog"
// [SECTION] options dialogs
#pragma once

#include <cstdint>

#include "engine/game_id.h"
#include "engine/dialog_numbers.h"
#include "platform/records.h"

// [SECTION] decision panel "#ingamedialog"
// The buttons of each row are consecutive elements in option order; the option-8 button
// stands directly before the seven-option row; elements 1..29 are the option buttons.
extern int32_t elDecisionContinue;                // 1
extern LArray<int32_t, 1, 2> elDecisionRow2;      // 2, 3
extern LArray<int32_t, 1, 3> elDecisionRow3;      // 4..6
extern LArray<int32_t, 1, 4> elDecisionRow4;      // 7..10
extern int32_t elDecisionOption8;                 // 11
extern LArray<int32_t, 1, 7> elDecisionRow7;      // 12..18
extern LArray<int32_t, 1, 5> elDecisionRow5;      // 19..23
extern LArray<int32_t, 1, 6> elDecisionRow6;      // 24..29
extern LArray<int32_t, 1, 4> elBetButtons;        // 30..33
extern int32_t elDecisionText;                    // 34

// [SECTION] options dialogs
extern int32_t elSeatOrderList;    // "Anzeige": the (hidden) direction selector "Richtung"

// Per game id the options dialog and the elements of its common frame (0: none).
using TGameElements = LArray<int32_t, 0, gidNone>;
extern TGameElements dlgGameOptions;
extern TGameElements elPlayerNameEdit;    // the user's name
extern TGameElements elDifficultyList;    // "Schwierigkeit": 1 "Anfänger", 2 "Normal", 3 "Profi"
extern TGameElements elPlayerCountList;   // "Spielerzahl"
extern TGameElements elGenderList;        // entry 1 a woman's name, 2 a man's
extern TGameElements elTabGroup;          // the page group
extern TGameElements elBackButton;        // "Zurück"
extern TGameElements elTabGeneralButton;  // "Allgemein"
extern TGameElements elTabRulesButton;    // "Regeln"
extern TGameElements elTabScoringButton;  // "Abrechnung" (Canasta)
extern TGameElements elDefaultRulesButton;   // first reset button: loads the "_def.dco" preset
extern TGameElements elDefaultRules2Button;  // second reset button: loads the "_def2.dco" preset
extern TGameElements elRoundsCheck;       // check box (or label) before the rounds selector
extern TGameElements elRoundsList;        // the number of rounds
extern TGameElements elPointsCheck;       // check box (or label) before the points selector
extern TGameElements elPointsList;        // the points limit
