// The save and load screens ("Speichern", "Spiel laden"): the listing of the save folder, the
// buttons' states, deleting a saved game and the developer's test save. The dialogs' routines
// Tglapp.showspeichern, showladen, slrefresh, candeletegame, deletegame and dotestsave are the
// main window's (shell/main_window.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The saved games of a game in a folder: regular, not hidden files named "<name>." + code
// (the code compared without case), in case-insensitive order of their names, each without
// the extension, in CP1252. A missing folder lists nothing.
std::vector<std::string> listSavedGames(const std::string& folder, const std::string& code);

// Why a typed name cannot be saved under ("" when it can): empty or blank, or starting with
// "." (a hidden file the lists never show).
std::string saveNameProblem(const std::string& name);

// The seat whose earlier automatic save the test save keeps: two seats back, wrapping.
int32_t testSaveKeptSeat(int32_t seatToAct, int32_t seats);

// The folder of the saved games and a saved game's base path (the name in CP1252; the file
// names on disk are UTF-8).
std::string saveFolder();
std::string saveBasePath(const std::string& name);

// Clicks on "Speichern" and "Spiel laden".
void saveDialogClick(int32_t dialog, int32_t element);
void loadDialogClick(int32_t dialog, int32_t element);
