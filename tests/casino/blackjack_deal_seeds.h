// Seeds whose first Blackjack deal the window tests rely on, shared by the window case that
// uses one and the headless check that the program still deals it so.
#pragma once

#include <cstdint>

namespace blackjack_deal_seeds {
// SKAT_SEED under which the first deal of the options' preset (four seats, two decks, all
// cards at once) gives the dealer an ace and a six: a soft 17.
constexpr uint64_t kSoft17 = 25;
constexpr int kRankAce = 8, kRankSix = 13;  // the cards' rank codes
}  // namespace blackjack_deal_seeds
