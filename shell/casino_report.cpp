// Poker's and Blackjack's own facts for the window tests' report.
#include "shell/casino_report.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/cg.h"
#include "games/casino/blackjack_rules.h"
#include "games/casino/poker_lists.h"
#include "games/casino/poker_state.h"
#include "core/program_state.h"
#include "table/stacks.h"

// Any game but poker and the two Blackjack ones gives an empty string, so the result can be
// appended without a check.
std::string casinoReportLines() {
  if (cg.gameId == gidPoker) {
    const TPokerArea& a = pokerArea();
    return "POKER " + std::to_string(a.blind) + " " + std::to_string(a.maxRaise) + " " + std::to_string(a.raisesInRound) +
           " " + std::to_string(a.street) + " " + std::to_string(a.pot) + " " + std::to_string(cg.gs.gamesPlayed) + "\n";
  }
  if (cg.gameId == gidBlackjack || cg.gameId == gidSiebzehnUndVier)
    return "SHOE " + std::to_string(stackUsed(sp[bjShoeStack])) + "\n";
  return {};
}

std::string pokerSeatLines() {
  if (cg.gameId != gidPoker) return {};
  const TPokerArea& a = pokerArea();
  // Puts a space after each value, which is why the last number of a line goes through plain
  // to_string.
  const auto n = [](int32_t v) { return std::to_string(v) + " "; };
  std::string lines = "PKSTATE " + n(cg.gs.phase) + n(cg.gs.subState) + n(cg.gs.step) + n(a.dealerSeat) +
                      n(a.smallBlindSeat) + n(a.bigBlindSeat) + n(a.potLimit) + n(a.splitLimit) + n(a.betLevel) +
                      n(a.minRaise) + n(a.raiseAmount) + std::to_string(a.pot) + "\n";
  for (int32_t s = 1; s <= playerCount && s <= 6; s++) {
    const TChipSeat& seat = a.seats[s];
    // Skipped seats leave no gap: with seat 2 at state 0 the lines start 1, 3, so go by the seat
    // number, not the line's position.
    if (seat.state == 0) continue;
    lines += "PKSEAT " + n(s) + n(seat.state) + n(seat.action) + n(seat.stake) + n(a.refund[s]) + n(seat.winner) +
             std::to_string(seat.won) + "|" + std::string(seat.panelText.view()) + "\n";
  }
  return lines;
}

// The path is read from the environment once, at the first call, but the file is looked up anew
// each time: deleting it ends the hold.
bool testHoldsGame() {
  static const char* file = std::getenv("SKAT_TEST_HOLD");
  if (file == nullptr || cg.gameId != gidPoker || cg.gs.phase != 4 || cg.gs.subState != 8) return false;
  if (cg.gs.step < 10 || cg.gs.step > 13 || seatsInGame() < 2) return false;
  // With an error code, a failed lookup returns false instead of throwing.
  std::error_code none;
  return std::filesystem::exists(file, none);
}

// Blocks the calling thread until the file is gone, looking every 50 ms.
void testFreezeFrame() {
  static const char* file = std::getenv("SKAT_TEST_FREEZE");
  if (file == nullptr) return;
  std::error_code none;
  while (std::filesystem::exists(file, none)) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}
