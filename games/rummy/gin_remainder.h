// Gin Rummy's remainder, worked out exactly: every choice of disjoint sets and runs of a hand
// is weighed, so the knock hint, the knock test and the cards lit after a knock all read the
// least deadwood the hand really allows.
#pragma once

#include "core/cards.h"

// The cards no chosen meld takes, hi as in the hand. Without a discard the remainder of least
// value; with oneToDiscard (a hand that still discards one card) the remainder, that card still
// in it, whose value less its highest card is least: that card is the one to discard. Melds are
// the game's own (rommeIsValidMeld); hands of more than 30 cards are outside Gin Rummy and come
// back whole.
THand ginBestRemainder(const THand& hand, bool oneToDiscard);
