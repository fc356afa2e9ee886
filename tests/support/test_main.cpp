// Main of every test program: a fixed random seed and a fake clock unless a test says
// otherwise, any unexpected alert fails the test, the network dialogs' calls are installed,
// and every test starts with the games' tables of calls registered as the program registers
// them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/core_hooks.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "shell/game_registrations.h"
#include "shell/network_dialogs.h"
#include "shell/shell_hooks.h"
#include "tests/support/alerts.h"

namespace {
class BaseEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    installFailingAlertSink();
    useFakeTick(1000);
    installNetworkDialogCalls();
  }
};

// A test may register tables or hooks of its own, or release the seed; the next one starts
// from the program's again. A game start seeds from the clock in the program; here it takes
// the next of a fixed row of seeds, so that a game a test plays is the same on every run.
class StartUpRegistrations : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    randomSeed(12345);
    randomFixSeed(12345);
    registerEveryGame();
    installShellHooks();
    installCoreHooks();
  }
};
}  // namespace

int main(int argc, char** argv) {
  // Mesa's software renderer draws in the calling thread: the window tests run side by side on
  // every processor, where its rasterising threads only wait on each other (a third less
  // processor time for the same frames). Programs a test starts inherit it; a set value stays.
  setenv("LP_NUM_THREADS", "0", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new BaseEnvironment);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartUpRegistrations);
  return RUN_ALL_TESTS();
}
