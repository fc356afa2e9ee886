// Poker's and Blackjack's own facts for the window tests' report (shell/test_report.cpp).
#pragma once

#include <string>

// "POKER <blind> <max raise> <raises in the round> <street> <pot> <games played>" in poker,
// "SHOE <cards>" in Blackjack and "17 und 4"; "" in another game.
std::string casinoReportLines();
