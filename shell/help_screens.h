// The dialog "Hilfe" and the in-game help panel: the clicks and the relayout step the event
// channel hands over. Tglapp.buildhelp, writehelptext, showinnerhelp and bildrebuild are the
// main window's (shell/main_window.h); showSituationHelp and loadIngameHelp the core's
// (shell/shell_services.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A click on an element of "Hilfe".
void helpDialogClick(int32_t dialog, int32_t element);
// The first row a chapter's text shows (0-based), its lines and hit masks as laid out: the
// heading when the first hit shows on the first page of `rows` rows (or there is none), else
// the first line of the hit's paragraph, two rows above the hit in a paragraph longer than
// the page.
int32_t helpTextTop(const std::vector<std::string>& items, const std::vector<std::string>& masks, int32_t rows);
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
