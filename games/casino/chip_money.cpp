// Poker's and Blackjack's own answers about their chips.
#include "games/casino/chip_money.h"

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "engine/engine_switches.h"
#include "engine/env_param.h"
#include "games/casino/poker_state.h"
#include "core/program_state.h"

// Answers money questions for the two chip games from pokerArea and the pot in chipStacks, without
// changing either. The bank supplies are computed into the caller's array, five counts and the
// number of markers, and putting them on a stack is left to the caller. The user counts as out in
// poker once seat 1's state is not 1, and also in fast mode at game speed 6.
bool humanEliminated() {
  if (cg.gameId != gidPoker) return false;
  return pokerArea().seats[1].state != 1 || (engineFastMode() && envParam.gameSpeed == 6);
}

float pokerSpeedFactor() {
  const int32_t speed = pokerArea().speedWhenOut;
  return speed == 3 ? 2.8f : speed == 2 ? 1.7f : 1.0f;
}

TChipSeat* chipGameSeat(int32_t seat) { return seat >= 1 && seat <= 6 ? &pokerArea().seats[seat] : nullptr; }

void blackjackBankSupply(int32_t pc, int32_t* n, int32_t& markers) {
  const int32_t bj[5] = {67 + 14 * pc, 47 + 7 * pc, 65 + 6 * pc, 44 + 6 * pc, 33 + 5 * pc};
  std::copy(bj, bj + 5, n);
  markers = 0;
}

void pokerBankSupply(int32_t pc, int32_t* n, int32_t& markers) {
  const int32_t start = pokerArea().startMoney;
  if (start == 100) {
    const int32_t b = 5;
    const int32_t r[5] = {(3 * pc + 4) * b + 7, (3 * pc + 4) * b + 6, pc * b / 2 + 14, pc * b / 3 + 10, b / 2 + 3};
    std::copy(r, r + 5, n);
  } else if (start == 200) {
    const int32_t b = 6;
    const int32_t r[5] = {(2 * pc + 6) * b + 4, (2 * pc + 5) * b + 3, 2 * b * pc + 15, pc * b / 3 + 5, b / 2 + 3};
    std::copy(r, r + 5, n);
  } else if (start == 400) {
    const int32_t b = 13;
    const int32_t r[5] = {(4 * pc + 6) * b + 8, (4 * pc + 5) * b + 6, 4 * b * pc + 30, 2 * pc * b + 10, b + 6};
    std::copy(r, r + 5, n);
  } else if (start == 800) {
    const int32_t b = 26;
    const int32_t r[5] = {(7 * pc + 6) * b + 16, (7 * pc + 5) * b + 12, 7 * b * pc + 60, 2 * pc * b + 20, b + 12};
    std::copy(r, r + 5, n);
  } else {
    // Other start amounts scale with start / 50, rounded down: 1000 with 6 seats gives b = 20 and
    // rows of 267, 198, 170, 134 and 13.
    const int32_t b = start / 50;
    const int32_t r[5] = {2 * pc * (b + 2) + 3, int32_t(std::nearbyint(1.4 * pc)) * (b + 3) + 14, (b + 3) * pc + 32,
                          pc * b + 14, b / 2 + 3};
    std::copy(r, r + 5, n);
  }
  // The dealer and the two blind markers wait in the bank.
  markers = 3;
}

bool potCanPayShares() {
  int32_t work[chipTypeCount];
  for (int t = 0; t < chipTypeCount; t++) work[t] = chipStacks[8].rows[t].count;
  const TPokerArea& a = pokerArea();
  // Largest chips first and in seat order, as the pay-out plans them; money going back to
  // whoever paid it comes after the winners.
  auto pays = [&](int32_t amount) {
    int32_t left = amount;
    // Stays on a type while one more chip fits and is left, then steps down. No change is made: 24
    // from one 40 and one 20 leaves 4 and fails.
    for (int t = 4; t >= 0;) {
      if (chipValue(t) <= left && work[t] > 0) {
        work[t]--;
        left -= chipValue(t);
      } else {
        t--;
      }
    }
    return left == 0;
  };
  // Shares and refunds draw on the same working counts, so each payment limits the later ones.
  for (int s = 1; s <= std::min(6, int(playerCount)); s++) {
    const TChipSeat& seat = a.seats[s];
    if (seat.state == 1 && seat.winner && seat.won > 0 && !pays(seat.won)) return false;
    if (a.refund[s] > 0 && !pays(a.refund[s])) return false;
  }
  return true;
}
