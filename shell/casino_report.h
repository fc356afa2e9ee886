// Poker's and Blackjack's own facts for the window tests' report (shell/test_report.cpp).
#pragma once

#include <string>

// "POKER <blind> <max raise> <raises in the round> <street> <pot> <games played>" in poker,
// "SHOE <cards>" in Blackjack and "17 und 4"; "" in another game.
std::string casinoReportLines();

// "PKSTATE <phase> <round state> <step> <dealer> <small blind> <big blind> <pot limit 0/1>
// <split limit 0/1> <bet level> <min raise> <raise offered> <pot>" and for each seat at the
// table "PKSEAT <seat> <state> <action> <stake> <refund> <winner 0/1> <won>|<panel text>" in
// poker; "" in another game.
std::string pokerSeatLines();

// The window tests' hold: with SKAT_TEST_HOLD=<file> set, while that file exists a poker hand
// stands still at its showdown (the hands turned up and named, nothing paid yet) so that a
// test can save it there; removing the file lets it go on.
bool testHoldsGame();

// The window tests' freeze: with SKAT_TEST_FREEZE=<file> set, while that file exists the frame
// stands still here, as the present does when a renderer thread hangs in it.
void testFreezeFrame();
