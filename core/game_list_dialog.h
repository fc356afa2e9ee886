// The game-list dialog's contents: its two layouts, the standard tables of most games, the
// ranking table of poker and Blackjack, the summary line and the winner sentence.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_result.h"

void layoutResultDialog();
void layoutRankingDialog();
// Both lists from the game state (cleared and given their columns first). atGameEnd: the
// Skat money cells of seats 2 and 3 carry "! " and "!  " instead of "!".
void fillStandardTables(bool atGameEnd);
// Poker and Blackjack. result: the game just ended (its values in the third column), or
// nullptr in the standings view (the seats' hand amounts instead).
void fillRankingTable(const TGameResult* result);
// List 1 scrolled to its end.
void scrollGameListToEnd();
// The continue button: "f_dialog_weiter", or "f_dialog_ende" once the list is over.
void setGameListContinueCaption(bool listOver);
// "!" + text in the caption element, centred over the dialog.
void setGameListSummary(const std::string& text);
// Joins up to four names: "a gewinnt", "a und b gewinnen", "a, b und c gewinnen", ...
std::string formatWinnerSentence(const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d);
// Clears both lists, gives them playerCount + 2 and + 3 columns and makes the dialog the
// one element creation fills. False while the dialog is not built.
bool prepareGameListDialog();
// The money amount as the standings show it: two decimals, a comma, a blank and the euro.
std::string euroText(double amount);
// The units a head-line text of list 1 or 2 (elGameList1, elGameList2) may take in column col
// as the table draws it, apart from the head-line texts of the columns left and right of it (0:
// no text on that side): a name reaching its neighbour's would read as one with it. The list's
// columns must be set.
float gameListHeadRoom(int32_t list, int32_t col, int32_t left, int32_t right);
// The text cut character by character to end in "." until the list draws it within room units.
std::string gameListCellCut(int32_t list, std::string text, float room);
// gameListCellCut to gameListHeadRoom.
std::string gameListHeadCell(int32_t list, int32_t col, int32_t left, int32_t right, std::string text);
