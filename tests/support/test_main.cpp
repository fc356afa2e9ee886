// Main of every test program: a fixed random seed and a fake clock unless a test says
// otherwise, any unexpected alert fails the test, the network dialogs' calls are installed,
// and every test starts with the games' tables of calls registered as the program registers
// them.
#include <gtest/gtest.h>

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
    randomSeed(12345);
    useFakeTick(1000);
    installNetworkDialogCalls();
  }
};

// A test may register tables or hooks of its own; the next one starts from the program's again.
class StartUpRegistrations : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    registerEveryGame();
    installShellHooks();
  }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new BaseEnvironment);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartUpRegistrations);
  return RUN_ALL_TESTS();
}
