// The main window's dialog build, and the elements of its further dialogs that only the
// shell and the games read. The numbers the lower layers read live where they are used: the
// dialogs, the table overlay, the game list and the message box's "Weiter" in
// engine/dialog_numbers.h; the decision panel and the options dialogs' frame in
// core/game_dialogs.h. Numbers are 0 until the dialog build made the dialogs.
//
// [SECTION] further elements
// [SECTION] building
#pragma once

#include <cstdint>

#include "core/game_dialogs.h"
#include "engine/dialog_numbers.h"
#include "platform/records.h"

// [SECTION] further elements

// The menu bar's further buttons (dlgMenuBar and elMenuButton are in engine/dialog_numbers.h).
extern int32_t elHelpButton;       // 2, hidden at the end of the build
extern int32_t elChatButton;       // 3
extern int32_t elNameButton;       // 4
// The engine's info dialog gets an extra text element from the build.
extern int32_t elEngineInfoText;

// Elements of the further dialogs that code refers to.
extern LArray<int32_t, 1, 3> elCreditsLogos;  // the three logo pictures under the credits
extern int32_t elGameMenuSave;     // "Speichern" of "Spielmenü"
extern int32_t elHelpPanelText;    // #helppanel: the in-game help text
extern int32_t elHelpPanelClose;   // #helppanel: its close button
extern int32_t elStatusText;       // #infopanel element 20 "SBSTRING"
extern int32_t elMessageText;      // the message dialog's text (element 2)
extern int32_t elSaveName;         // "Speichern": the name to save under
extern int32_t elSaveList;         // "Speichern": the current game's saved games (element 3)
extern int32_t elSaveOk;           // "Speichern": "OK"
extern int32_t elSaveDelete;       // "Speichern": "Löschen"
extern int32_t elLoadList;         // "Spiel laden": the current game's saved games (element 3)
extern int32_t elLoadOk;           // "Spiel laden": "OK"
extern int32_t elLoadDelete;       // "Spiel laden": "Löschen"
extern int32_t elHighscoreListTitle;                   // "Highscore": "!" + the shown table's label
extern int32_t elHighscoreList;                        // "Highscore": the table, five columns
extern LArray<int32_t, 1, 3> elHighscoreTableButtons;  // "Highscore": "Liste 1" .. "Liste 3"
extern int32_t elHighscoreReset;                       // "Highscore": "Zurücksetzen"
extern int32_t elHelpSearchEdit;   // "Hilfe": the search term
// "Hilfe": the first of the two headings (the second follows it), the chapter list, the
// search buttons, the results list, the two page groups (the frame of the list; the search
// pages with six children) and the two text lists (a game's chapter; a named book).
extern int32_t elHelpHeadings;
extern int32_t elHelpContents;
extern int32_t elHelpSearchButton;
extern int32_t elHelpNewSearchButton;
extern int32_t elHelpResults;
extern int32_t elHelpFrame;
extern int32_t elHelpSearchPages;
extern int32_t elHelpText;
extern int32_t elHelpBookText;
// Name edits and gender choices of the network waiting room and of "Netzwerkspiel einleiten";
// 0 until the network dialogs are built.
extern int32_t elNetworkNameEdit;
extern int32_t elNetworkGenderList;
extern int32_t elNetworkCreateNameEdit;
extern int32_t elNetworkCreateGenderList;

// [SECTION] building

// The decision panel "#ingamedialog" at its place in the dialog build.
void buildDecisionPanel();
// The whole dialog build (Tglapp.diagcreate); also what headless tests of the core use.
// Without the engine's own dialogs the menu bar and the info dialog's additions are left out.
void buildGameDialogs();
// Forgets every number above and in the two headers below the shell, and the texture numbers the build loads (after the engine's
// dialogs were thrown away).
void clearGameDialogNumbers();
