// The shell's routines the core calls, as far as the core needs them now.
#include "shell/shell_services.h"

#include "engine/engine_services.h"
#include "core/cg.h"
#include "games/casino/blackjack_state.h"
#include "games/family/war_rules.h"
#include "games/rummy/romme_state.h"
#include "shell/tutorial_runner.h"
#include "shell/tutorial_state.h"
#include "core/program_state.h"

namespace {
std::function<bool()> tutTickStandIn;
}

bool tutTick() { return tutTickStandIn ? tutTickStandIn() : tutRunnerTick(); }

void setTutTickStandIn(std::function<bool()> standIn) { tutTickStandIn = std::move(standIn); }

void tutSeatNames() {
  if (cg.gs.tutorialMode == 0 || (cg.gameId != gidSkat && cg.gameId != gidCanasta)) return;
  cg.seatNames[1].assign("Spieler 1");
  if (cg.gameId == gidSkat) {
    cg.seatNames[2].assign("Peter");
    cg.seatVoice[2] = 5;
    cg.seatNames[3].assign("Silke");
    cg.seatVoice[3] = 2;
  } else {
    cg.seatNames[2].assign("Silke");
    cg.seatVoice[2] = 2;
  }
}

void tutApplyGamePresets() {
  if (!cg.gs.tutorialMode) return;
  if (cg.gameId == gidWar) {
    warArea().jokerWars = 0;
  } else if (cg.gameId == gidBlackjack) {
    // The tutorial's table: five seats (or the script's count), small fixed stakes.
    TBlackjackState& a = blackjackArea();
    a.roundLimit = 200;
    a.startMoney = 200;
    a.minBet = 4;
    a.maxBet = 20;
    a.dealerCardOpen = 0;
    a.playerCardOpen = 0;
    a.dealerHitsSoft17 = 1;
    a.dealerChange = 0;
    a.twoAcesDouble = 0;
    a.doubleAllowed = 1;
    a.reshuffleEveryGame = 0;
    a.deckCount = 2;
    playerCount = cg.seatCount = tutSeatCount > 0 ? tutSeatCount : 5;
  } else if (cg.gameId == gidPoker && tutSeatCount > 0) {
    // The scripted hand names its seats: the table has the script's size, not the options'.
    playerCount = cg.seatCount = tutSeatCount;
  } else if (cg.gameId == gidRomme) {
    // A dealer drawn at random would give the scripted hand's first turn to another seat:
    // the last seat deals, so the user begins. (Canasta's deal starts from the seat to act.)
    rommeArea().options.firstDealer = playerCount + 1;
  }
}

