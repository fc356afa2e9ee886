// The ranking's fields of the chip games.
#include "core/chip_games.h"

#include <algorithm>

#include "core/cg.h"
#include "core/core_messages.h"
#include "core/program_state.h"

// Holds the chip games' shared record, zeroed at start, and works out the lowest computer strength
// and the wording of a strength.
TChipGamesArea chipGames{};

int32_t lowestSeatSkill() {
  // Also the answer when playerCount is below 2, as the loop then never runs.
  int32_t lowest = 3;
  for (int s = 2; s <= std::min(6, int(playerCount)); s++) lowest = std::min(lowest, cg.gs.seatProfiles[s].strength);
  return lowest;
}

std::string chipMatchLevelText(int32_t level) {
  static const char* const levelKeys[] = {"*Anfänger", "*Normal", "*Profi"};
  // The clamp keeps the index in 0..2: level 0 reads entry 0, level 5 entry 2.
  return "\r\r" + coreLookupText("*Schwierigkeit") + ": " + coreLookupText(levelKeys[std::clamp(level, 1, 3) - 1]);
}
