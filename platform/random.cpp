// Seeding of the generators; their step is inline in the header.
#include "platform/random.h"

#include <chrono>

namespace randomDetail {
uint64_t state = 0x853c49e6748fea9bULL;
uint64_t tableState = 0x2545f4914f6cdd1dULL;
}  // namespace randomDetail

namespace {
using randomDetail::state;
using randomDetail::tableState;
constexpr uint64_t tableSalt = 0x6a09e667f3bcc909ULL;  // keeps the two sequences apart
bool seedFixed = false;
uint64_t fixedSeed = 0;  // the seed of the next randomize() while seedFixed

void seedBoth(uint64_t seed) {
  state = seed;
  tableState = seed ^ tableSalt;
}
}  // namespace

void randomize() {
  if (seedFixed) {
    seedBoth(fixedSeed++);
    return;
  }
  seedBoth(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void randomSeed(uint64_t seed) { seedBoth(seed); }

void randomGetStates(uint64_t& game, uint64_t& table) {
  game = state;
  table = tableState;
}

void randomSetStates(uint64_t game, uint64_t table) {
  state = game;
  tableState = table;
}

void randomFixSeed(uint64_t seed) {
  seedFixed = true;
  fixedSeed = seed;
}

void randomReleaseSeed() { seedFixed = false; }
