// The shell's routines the core calls, as far as the core needs them now.
#include "shell/shell_services.h"

#include "engine/engine_services.h"
#include "core/cg.h"
#include "shell/tutorial_runner.h"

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

void tutApplyGamePresets() {}

