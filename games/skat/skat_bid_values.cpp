// Building the bid list.
#include "games/skat/skat_bid_values.h"

#include <algorithm>
#include <vector>

#include "games/skat/skat_rules.h"
#include "games/skat/skat_state.h"

namespace {

constexpr int32_t suitBases[] = {9, 10, 11, 12};
constexpr int32_t suitMultiplierLow = 2;
constexpr int32_t suitMultiplierHigh = 18;  // Spitzen 11, game, Hand and all five levels
constexpr int32_t nullValues[] = {23, 35, 46, 59};
// A Grand reaches 11 times its base: mit 4, game, Hand, Schneider, announced, Schwarz,
// announced, ouvert.
constexpr int32_t grandMultiplierHigh = 11;

std::vector<int32_t> allGameValues(int32_t grandBase) {
  std::vector<int32_t> v;
  for (int32_t b : suitBases)
    for (int32_t m = suitMultiplierLow; m <= suitMultiplierHigh; m++) v.push_back(b * m);
  for (int32_t n : nullValues) v.push_back(n);
  for (int32_t m = 1; m <= grandMultiplierHigh; m++) v.push_back(grandBase * m);
  return v;
}

// The sorted list of distinct values for a Grand base; every game starts with one, so the
// list of the base asked last is kept.
const std::vector<int32_t>& bidValuesFor(int32_t grandBase) {
  static int32_t base = 0;
  static std::vector<int32_t> v;
  if (base == grandBase && !v.empty()) return v;
  v = allGameValues(grandBase);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  if (v.size() > size_t(skatBidListCapacity)) v.resize(skatBidListCapacity);
  base = grandBase;
  return v;
}

}  // namespace

void skatBuildBidValues(int32_t grandBase) {
  const std::vector<int32_t>& v = bidValuesFor(grandBase);
  TSkatArea& a = *skatArea;
  // Every game builds the list: the values in one copy, zeros behind them.
  int32_t* list = a.skatBidList.v;
  std::copy(v.begin(), v.end(), list);
  std::fill(list + v.size(), list + skatBidListCapacity, 0);
  a.skatBidCount = static_cast<int32_t>(v.size());
  a.skatBidIndex = 0;
  skatBaseValue[skatTypeGrand] = grandBase;
}

int32_t skatBidIndexAbove(int32_t value) {
  const TSkatArea& a = *skatArea;
  int32_t i = 1;
  while (i <= a.skatBidCount && a.skatBidList[i] <= value) i++;
  return i;
}
