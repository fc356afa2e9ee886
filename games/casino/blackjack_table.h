// Blackjack around the game proper: where the shoe and the seats stand on the table (asked
// by the card table), the meanings of the options dialogs' entries, reading the options at
// a new match, the resume after loading (hidden cards drawn anew), the match-end text and the
// highscore entry.
//
// [SECTION] seat geometry
// [SECTION] options
// [SECTION] resume, match end and highscore
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "table/stacks.h"

// [SECTION] seat geometry

// Signed distance of a seat from seat 1 (negative below the dealer); 0 for the shoe, the
// dealer and seat 1.
int32_t blackjackSeatOffset(int32_t stack);
// The seat's angle on the arc in degrees; 95 for the shoe, the dealer and seat 1.
float blackjackSeatAngle(int32_t stack);
// The resting pose of the shoe (stack 11) and the seats' stacks.
void blackjackPlaceSeat(TSpieler& stack);
// The table layout's hook: the shoe stands where blackjackPlaceSeat puts it.
void blackjackTableLayout();
// After a change of view: the table laid out again, unless cards are being dealt or moved.
void blackjackRelayoutTable();

// [SECTION] options

// The match length of a rounds-list text: "12 Runden" 12, "Keine Grenze" no limit.
int32_t blackjackRoundLimitOfText(const std::string& text);
int32_t blackjackStartMoneyValue(int32_t position);
// Bet limits of a list position 1..; the "17 und 4" lists when that variant is chosen.
int32_t blackjackMinBetValue(int32_t position);
int32_t blackjackMaxBetValue(int32_t position);
// The same in the lists of the one or the other game.
int32_t blackjackMinBetValueIn(bool variant17und4, int32_t position);
int32_t blackjackMaxBetValueIn(bool variant17und4, int32_t position);
int32_t blackjackDealerChangeValue(int32_t position);
// "Zweite Karte": 1 open for all, 2 the dealer's hidden, 3 hidden for all.
void blackjackSetSecondCard(int32_t position);
// The match's Blackjack or "17 und 4" lists (the variant flag, the current or the options game).
bool choose17und4Lists();

// [SECTION] resume, match end and highscore

void blackjackResume(int phase);
// The match-end box's text in place of the winners' sentence: the user's money and rank,
// then the computer seats' strength.
std::string blackjackMatchEndText(const std::string& winnerSentence);
std::string blackjackEnterHighscore();
