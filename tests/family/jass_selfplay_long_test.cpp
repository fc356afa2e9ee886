// Jass's self-play at full length (minutes): a thousand deals and more over every option,
// mode choice and counting order, with and without a target. After every deal the running
// score the table showed last must be the total the deal booked, Stöck and Weis included.
#include "tests/family/jass_selfplay.h"

namespace {

using jass_selfplay::JassPlay;
using jass_selfplay::TJassStats;
using jass_selfplay::TVariant;

TEST_F(JassPlay, AThousandDealsBookTheRunningScoreTheTableShowed) {
  // weis, stoeck, obenabe, undenufe, slalom, order, target, rounds, deal style, direction, strength
  const TVariant variants[] = {
      {true, true, true, true, true, 1, 0, 12, 1, 1, 3},   {true, true, true, true, true, 2, 0, 12, 2, 2, 2},
      {true, true, true, true, true, 3, 0, 12, 1, 2, 1},   {true, true, true, false, true, 1, 2500, jassNoRoundLimit, 2, 1, 3},
      {false, true, true, true, false, 3, 1500, jassNoRoundLimit, 1, 1, 2}, {true, false, false, true, true, 2, 1000, 20, 2, 2, 1},
  };
  int alerts = 0;
  setAlertSink([&alerts](const std::string&) { alerts++; });
  TJassStats st;
  randomFixSeed(7301);
  randomSeed(7301);
  for (size_t k = 0; st.deals < 1000 && !HasFailure(); k++) playLists(variants[k % std::size(variants)], 40, 2, st);
  setAlertSink(nullptr);
  randomReleaseSeed();
  jass_selfplay::expectCleanRun(st, alerts);
  EXPECT_GE(st.deals, 1000);
  EXPECT_GT(st.stoeck, 50) << "Stöck were booked";
}

}  // namespace
