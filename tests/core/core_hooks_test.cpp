// The engine, the card table and the network reach the core and the music only through the
// hook records installCoreHooks fills: a call left out would only say "not available" where
// the program acted before.
#include <gtest/gtest.h>

#include "core/cg.h"
#include "core/core_hooks.h"
#include "engine/engine_hooks.h"
#include "net/net_core_hooks.h"
#include "sound/music_control.h"
#include "table/table_core_hooks.h"

TEST(CoreHooks, InstallFillsEveryRecordWithTheCoresAnswers) {
  engineGameHooks = {};
  engineMusicHooks = {};
  tableCoreHooks = {};
  netCoreHooks = {};
  installCoreHooks();
  const TCG saved = cg;
  cg.gameId = gidPoker;
  cg.gs.tutorialMode = 1;
  cg.gs.akspieler = 3;
  cg.seatNames[2] = "Gertrud";
  EXPECT_EQ(engineGameHooks.gameId(), gidPoker);
  EXPECT_TRUE(engineGameHooks.tutorialMode());
  EXPECT_EQ(engineGameHooks.seatToAct(), 3);
  EXPECT_EQ(tableCoreHooks.seatNameFit(2), cg.seatNameFit(2, true));
  EXPECT_EQ(tableCoreHooks.seatNameFit(2), "Gertrud");
  for (int32_t seat = 1; seat <= 4; seat++)
    EXPECT_EQ(tableCoreHooks.isPickSeat(seat), cg.isPickSeat(seat)) << "seat " << seat;
  cg.gs.tutorialMode = 0;
  EXPECT_FALSE(engineGameHooks.tutorialMode());
  cg = saved;
  EXPECT_EQ(engineMusicHooks.pauseMusic, &pauseMusic);
  EXPECT_EQ(engineMusicHooks.resumeMusic, &resumeMusic);
  EXPECT_EQ(engineMusicHooks.resumeMusicIfActive, &resumeMusicIfActive);
  // Called, these start a game or open the game list: the wiring is what is checked here.
  EXPECT_NE(netCoreHooks.startGame, nullptr);
  EXPECT_NE(netCoreHooks.showStandings, nullptr);
  EXPECT_NE(netCoreHooks.prepareNewGame, nullptr);
}
