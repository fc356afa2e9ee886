// Chips that keep off the cards a player must read. The chip layout puts a stack where its
// seat's place says; on the tables seen here some of those places fall on cards: a neighbour's
// Blackjack bet on the dealer's row, poker's dealer and blind markers on the board or under
// the deck. Such a stack moves the shortest way (by whole steps) until it stands clear, on the
// table top, of those cards and of the piles beside them; every other stack stays where it is.
#pragma once

#include <cstdint>

// Called for a stack right after its base and piles are laid out (the card table's layout of
// the current view is in place by then): Blackjack's bet stacks 10.. move their base, poker's
// seats 1..6 and the bank move their markers' pile. Nothing for other stacks and games.
void keepChipsOffCards(int32_t stack);
