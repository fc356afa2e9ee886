// The main window's calls reach the core, the network and the card table only through the
// hook records installShellHooks fills: a call left out would only say "not available" where
// the program acted before.
#include <gtest/gtest.h>

#include "core/shell_hooks.h"
#include "net/net_shell_hooks.h"
#include "shell/event_channel.h"
#include "shell/help_screens.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/shell_services.h"
#include "shell/tutorial_runner.h"
#include "table/table_game_hooks.h"

TEST(ShellHooks, InstallFillsEveryRecordWithTheMainWindowsCalls) {
  coreShellHooks = {};
  netShellHooks = {};
  tableShellHooks = {};
  installShellHooks();
  EXPECT_EQ(coreShellHooks.setksize, &setksize);
  EXPECT_EQ(coreShellHooks.loadenv, &loadenv);
  EXPECT_EQ(coreShellHooks.checkupdownmoves, &checkupdownmoves);
  EXPECT_EQ(coreShellHooks.tutTick, &tutTick);
  EXPECT_EQ(coreShellHooks.tutSeatNames, &tutSeatNames);
  EXPECT_EQ(coreShellHooks.tutApplyGamePresets, &tutApplyGamePresets);
  EXPECT_EQ(coreShellHooks.showSituationHelp, &showSituationHelp);
  EXPECT_EQ(coreShellHooks.loadIngameHelp, &loadIngameHelp);
  EXPECT_EQ(coreShellHooks.endis, &Tglapp::endis);
  EXPECT_EQ(netShellHooks.loadenv, &loadenv);
  EXPECT_EQ(netShellHooks.leaveNetGame, &leaveNetGame);
  EXPECT_NE(netShellHooks.pressGameMenuEnd, nullptr);
  EXPECT_EQ(netShellHooks.showHelpBook, &showHelpBook);
  EXPECT_EQ(tableShellHooks.tutDealFromText, &tutDealFromText);
}
