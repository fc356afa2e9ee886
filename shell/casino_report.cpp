// Poker's and Blackjack's own facts for the window tests' report.
#include "shell/casino_report.h"

#include "core/cg.h"
#include "games/casino/blackjack_rules.h"
#include "games/casino/poker_state.h"
#include "table/stacks.h"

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
