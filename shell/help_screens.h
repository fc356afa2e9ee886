// The dialog "Hilfe" and the in-game help panel: the clicks and the relayout step the event
// channel hands over. Tglapp.buildhelp, writehelptext, showinnerhelp and bildrebuild are the
// main window's (shell/main_window.h); showSituationHelp and loadIngameHelp the core's
// (shell/shell_services.h).
#pragma once

#include <cstdint>
#include <string>

// A click on an element of "Hilfe".
void helpDialogClick(int32_t dialog, int32_t element);
// Result row r (1-based) of the last search laid into the chapter text with its hits marked.
void showHelpResult(int32_t row);
// Step 3 of the relayout: the chapter list and the first leaf again.
void helpRelayout();
// "Hilfe" filled with a named book (the terms of use, "eula") and opened, as the network's
// exclusion notice asks for.
void showHelpBook(const std::string& name);
// The user may ask for the situation's help ("?" or F1): "?" is shown and the table is in
// front. Under a menu or the save dialog the panel would open beneath them, its text cut.
bool inGameHelpReachable();
// The table is left: "#helppanel" closes and "?" goes, so neither stays over the menus.
void closeInGameHelp();
