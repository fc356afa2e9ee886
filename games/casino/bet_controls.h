// The four bet buttons of the decision panel (elBetButtons 1..4: small step up and down,
// large step up and down): where they stand, whether they show and which are enabled, and
// what a click on one does to poker's raise or Blackjack's bet.
#pragma once

#include <cstdint>

// Poker: shown unless split limit, the large steps one column step right of the small ones;
// up enabled while the seat can raise further, down while the raise is above the minimum.
void updateBetControls();
// Blackjack: beside the confirm button while the user bets; up enabled below the maximum
// bet (the user's money at most), down above the minimum bet.
void layoutBetControls();
// A click on bet button 0..3 (up small, down small, up large, down large).
void pokerBetButtonClick(int32_t button);
void blackjackBetButtonClick(int32_t button);
