// Owner of the game state object.
#include "core/cg.h"

#include "core/game_callbacks.h"

TCG cg;

int32_t stat0 = 0, stat1 = 0, stat2 = 0, stat3 = 0, stat4 = 0, stat5 = 0, stat6 = 0, stat7 = 0;

namespace {
constexpr int32_t kStatSeats = 6, kStatRows = 4;
int32_t statistics[kStatSeats + 1][kStatRows + 1] = {};
bool inStatistics(int32_t seat, int32_t row) { return seat >= 1 && seat <= kStatSeats && row >= 1 && row <= kStatRows; }
}  // namespace

void addStatistic(int32_t seat, int32_t row, int32_t value) {
  if (inStatistics(seat, row)) statistics[seat][row] += value;
}
int32_t statisticValue(int32_t seat, int32_t row) { return inStatistics(seat, row) ? statistics[seat][row] : 0; }
void clearSeatStatistics() {
  for (auto& seat : statistics)
    for (int32_t& v : seat) v = 0;
}

// A game that lets the user take cards from other hands (Old Maid) answers through its table;
// every other game selects from seat 1.
int32_t TCG::lastActiveSeat() const {
  const TGameCallbacks* table = registeredGameCallbacks(gameId);
  return table != nullptr && table->activeSeat != nullptr ? table->activeSeat() : 1;
}

bool TCG::isPickSeat(int32_t seat) const {
  const TGameCallbacks* table = registeredGameCallbacks(gameId);
  if (table != nullptr && table->pickSeat != nullptr) return table->pickSeat(seat);
  return seat == lastActiveSeat();
}
