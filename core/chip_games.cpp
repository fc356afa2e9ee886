// The ranking's fields of the chip games.
#include "core/chip_games.h"

#include <algorithm>

#include "core/cg.h"
#include "core/program_state.h"

TChipGamesArea chipGames{};

int32_t lowestSeatSkill() {
  int32_t lowest = 3;
  for (int s = 2; s <= std::min(6, int(playerCount)); s++) lowest = std::min(lowest, cg.gs.seatProfiles[s].strength);
  return lowest;
}
