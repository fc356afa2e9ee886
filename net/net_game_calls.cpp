// The games' records of network play, by game id.
#include "net/net_game_calls.h"

#include <array>

namespace {
// Room for every game id (they run below 32).
std::array<const TNetGameCalls*, 32> records{};
}  // namespace

void registerNetGameCalls(int32_t gameId, const TNetGameCalls* calls) {
  if (gameId >= 0 && size_t(gameId) < records.size()) records[size_t(gameId)] = calls;
}

const TNetGameCalls* netGameCalls(int32_t gameId) {
  return gameId >= 0 && size_t(gameId) < records.size() ? records[size_t(gameId)] : nullptr;
}
