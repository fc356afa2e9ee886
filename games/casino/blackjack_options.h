// The options dialogs of Blackjack and "17 und 4" to the area, and their refresh while open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The entries of the three money lists of a game's dialog in a currency (chip set 1..3); the
// maximum list of Blackjack ends with the unlimited entry unless its caption is missing.
std::vector<std::string> blackjackStartMoneyTexts(int32_t currency);
std::vector<std::string> blackjackMinBetTexts(bool variant17und4, int32_t currency);
std::vector<std::string> blackjackMaxBetTexts(bool variant17und4, int32_t currency);
// The options of a new match from the Blackjack dialog, or the "17 und 4" dialog when that
// variant is started. Without the dialog the values the area holds are taken, kept within
// their ranges.
void blackjackReadOptions();
// The open dialog's refresh (element, or 0 as it opens): its currency into the area and the
// money lists written again in it.
void blackjackOptionsChanged(int32_t element);
// Every event of the dialogs: nothing to do.
bool blackjackDialogEvent(int32_t, int32_t);
