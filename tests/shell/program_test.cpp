// The program's start and shut-down on the null window backend: the install switch, the
// write test, a whole run from the first paint to the close event, and the close query.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/instance.h"
#include "engine/display_modes.h"
#include "engine/engine_events.h"
#include "engine/engine_form.h"
#include "engine/error_log.h"
#include "engine/fonts.h"
#include "engine/frame_rate.h"
#include "engine/loading_screen.h"
#include "engine/texts.h"
#include "engine/window_layout.h"
#include "platform/instance.h"
#include "platform/window.h"
#include "shell/game_option.h"
#include "shell/main_window.h"
#include "shell/program_main.h"
#include "sound/voice_catalogue.h"
#include "tests/engine/temp_folder.h"
#include "tests/support/alerts.h"

namespace fs = std::filesystem;

// Runs `programMain` inside the test process, against a temporary program folder and the null
// window backend, and judges it by its return code, the files it leaves and the engine's global
// state. `SetUp` brings those globals to a known start, because a run changes them and the next
// test shares the process. A test that needs a whole run posts the close first, so that the frame
// loop finds it and returns. Tests that need another environment or a second running copy fork a
// child. The game option's parser is tested without the fixture, as it needs neither folder nor
// window.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineModel();
    resetWindowLayout();
    resetFrameRate();
    resetTextTables();
    resetLoadingScreen();
    resetErrorLog();
    winSetBackend(WindowBackend::null);
    winNullReset();
    // `copy_file` without options throws when the target exists or its folder is missing, so the
    // temporary folder must already hold `data/local` and must be fresh for the test.
    for (const char* f : {"fragments.txt", "messages.txt"})
      fs::copy_file(fs::path(SKAT_SOURCE_DIR) / "data" / "local" / f, fs::path(folder.root()) / "data" / "local" / f);
    // The first paint stops without the font widths; zero widths do for a run without drawing.
    fs::create_directories(fs::path(folder.root()) / "data" / "vitrel");
    // The count constructor is needed here: a string made from a literal would end at its first
    // zero byte.
    folder.write("\\data\\vitrel\\f.cwi", std::string(kFontWidthFileSize, '\0'));
    setInstanceFolder(folder.root());
  }
  // Also runs after a failed ASSERT in the test body, so a test that stops half way leaves no
  // window, claim or event handler to the next one.
  void TearDown() override {
    winClose();
    fullscr.destroy();
    instanceRelease();
    resetErrorLog();
    setEngineEventHandler(nullptr);
    installFailingAlertSink();  // the program put the message box's sink in
  }
  // The path must be relative: joining an absolute path with `/` would drop the temporary root and
  // look in the real file system.
  bool exists(const std::string& path) const { return fs::exists(fs::path(folder.root()) / path); }

  TempProgramFolder folder;
};

TEST_F(ProgramTest, ARunOpensTheWindowShowsTheLoadingScreenAndClosesInOrder) {
  winPostClose();  // waits in the queue: the first frame's messages bring it
  const int rc = programMain({});
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(vtl.exitGranted) << "the close query granted the close";
  EXPECT_EQ(vtl.loadingPercent, 100) << "the start-up event ends with the table design's pictures";
  EXPECT_EQ(textTables.languageName, "deutsch");
  EXPECT_GT(textTables.fragmentCount, 0);
  EXPECT_TRUE(exists("errors.txt"));
  EXPECT_TRUE(exists("proto3.txt"));
  ASSERT_TRUE(exists("data/settings/hs.dat")) << "the close event saved the highscores";
  // An exact size, so any change to the length of the saved highscore file shows here.
  EXPECT_EQ(fs::file_size(fs::path(folder.root()) / "data/settings/hs.dat"), 127680u);
  EXPECT_FALSE(winIsOpen());
}

TEST_F(ProgramTest, AFolderThatCannotBeWrittenEndsBeforeAnyWindow) {
  // A folder in the file's place makes the opening fail for root too, whom mere permission bits
  // would not stop.
  fs::create_directories(fs::path(folder.root()) / "errors.txt");  // cannot be opened for appending
  EXPECT_EQ(programMain({}), 1);
  ASSERT_EQ(winNullMessageBoxes().size(), 1u);
  EXPECT_NE(winNullMessageBoxes()[0].find(kAccessDeniedText), std::string::npos) << winNullMessageBoxes()[0];
  // The hex escape ends after `fc` because `h` is no hex digit. In Windows-1252 the umlaut is this
  // one byte; UTF-8 would have two, `c3 bc`, and the search would fail.
  EXPECT_NE(std::string(kAccessDeniedText).find("f\xfchren"), std::string::npos) << "Windows-1252 bytes";
  EXPECT_FALSE(winIsOpen());
}

// Started over a plain shell, with no display named: one line says so and what to do, with
// no tries of a display, no box (whose stand-in, zenity, fails without a display too) and no report in
// errors.txt. In a child process, whose environment and window backend may change.
TEST_F(ProgramTest, WithoutADisplayOneLineSaysSoAndTheProgramEnds) {
  const fs::path err = fs::path(folder.root()) / "stderr.txt";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(variable);
    // 99 keeps a failed redirection apart from the status 1 that the parent expects of the
    // program.
    if (!std::freopen(err.c_str(), "w", stderr)) ::_exit(99);
    winSetBackend(WindowBackend::sdl);
    const int rc = programMain({});
    // `_exit` flushes no stdio buffers, so this comes first. `_exit` itself is needed so that the
    // child never returns into the test framework and runs the fixture's clean-up a second time.
    std::fflush(stderr);
    ::_exit(rc);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(err);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("no display"), std::string::npos) << text;
  EXPECT_NE(text.find("xvfb-run"), std::string::npos) << text;
  // Opening the log for appending may create it, so an empty file counts as no report. The check
  // for existence comes first because `file_size` throws on a missing file.
  EXPECT_TRUE(!exists("errors.txt") || fs::file_size(fs::path(folder.root()) / "errors.txt") == 0) << "no report";
}

TEST_F(ProgramTest, TheInstallSwitchEndsAtOnceAndOnlyInItsOwnSpelling) {
  EXPECT_EQ(programMain({"/install"}), 0);
  EXPECT_FALSE(exists("errors.txt")) << "no write test, no window";
  EXPECT_FALSE(exists("data/splitter.nui")) << "this system's registry knows no Ogg components";
  // Unlike the call above, the next one is a full start, which ends only through this close.
  winPostClose();
  EXPECT_EQ(programMain({"/INSTALL"}), 0);
  EXPECT_TRUE(exists("errors.txt")) << "another spelling starts the program";
}

// The running copy is a child process that holds the claim until the test lets it go.
TEST_F(ProgramTest, ASecondStartWhileACopyRunsEndsWithOneLineOnStderr) {
  // Two pipes keep the processes in step: `claimed` carries the child's result to the parent,
  // `done` the parent's leave to end back to the child.
  int claimed[2], done[2];
  ASSERT_EQ(::pipe(claimed), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t copy = ::fork();
  ASSERT_GE(copy, 0);
  if (copy == 0) {
    // True means that another copy was found, so the child has no claim and reports '0'; '1' means
    // the child itself now counts as the running copy.
    const char ok = activateOtherInstance() ? '0' : '1';
    char go = 0;
    // The read blocks, which keeps the claim held while the parent makes its second start.
    if (::write(claimed[1], &ok, 1) != 1 || ::read(done[0], &go, 1) < 0) _exit(1);
    instanceRelease();
    _exit(0);
  }
  char ok = 0;
  // Waits for the child's byte; without it `programMain` could run before the claim exists and
  // start normally.
  ASSERT_EQ(::read(claimed[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1') << "the running copy could not claim the program";
  winPostClose();  // a start that wrongly went on still ends
  testing::internal::CaptureStderr();
  const int rc = programMain({});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(err, "Skat runs already; its window was brought to the front.\n");
  EXPECT_FALSE(winIsOpen());
  // Must come before `waitpid`, since the child ends only once this byte arrives.
  EXPECT_EQ(::write(done[1], "x", 1), 1);
  int status = -1;
  EXPECT_EQ(::waitpid(copy, &status, 0), copy);
  for (int fd : {claimed[0], claimed[1], done[0], done[1]}) ::close(fd);
}

TEST_F(ProgramTest, TheCloseQueryGrantsAndSetsExitGranted) {
  EXPECT_TRUE(Tglapp::ccapp());
  EXPECT_TRUE(vtl.exitGranted);
  vtl.noQuitQuestion = true;
  EXPECT_TRUE(Tglapp::wirklichbeenden()) << "after a fatal error nothing is asked";
}

TEST_F(ProgramTest, OnlyCallsWithTheEnginesMarkAreEvents) {
  // Both calls pass the same event arguments and differ only in the first, so the highscore file,
  // written by the close event, shows that the mark alone decides.
  Tglapp::FormMouseWheelDown(0, evClose, evClose);  // a real wheel turn with odd numbers
  EXPECT_FALSE(exists("data/settings/hs.dat"));
  Tglapp::FormMouseWheelDown(kEngineEventMark, evClose, evClose);
  EXPECT_TRUE(exists("data/settings/hs.dat"));
}

TEST(GameOption, NamesGamesAndIsTakenOutOfTheParameters) {
  struct TCase {
    std::vector<std::string> params;
    bool ok;
    TGameId game;
    std::vector<std::string> rest;
    int32_t pokerVariant = 0;  // 0: the options dialog's
  };
  // A good option loses both its words and the rest keeps its order: `--game potlimit /install`
  // gives poker, variant 2 and leaves `/install`. A missing, unknown, repeated or differently
  // capitalised name fails.
  const TCase cases[] = {
      {{"--game", "poker"}, true, gidPoker, {}, 0},
      {{"--game", "nolimit"}, true, gidPoker, {}, 1},
      {{"--game", "potlimit", "/install"}, true, gidPoker, {"/install"}, 2},
      {{"--game", "splitlimit"}, true, gidPoker, {}, 3},
      {{}, true, gidSkat, {}},
      {{"/install"}, true, gidSkat, {"/install"}},
      {{"--game", "hearts", "/install"}, true, gidHearts, {"/install"}},
      {{"/install", "--game", "66"}, true, gidSechsundsechzig, {"/install"}},
      {{"--game", "all"}, true, gidNone, {}},
      {{"--game", "maumau"}, true, gidMauMau, {}},
      {{"--game", "17und4"}, true, gidSiebzehnUndVier, {}},
      {{"--game", "gin"}, true, gidGinRummy, {}},
      {{"--game", "oldmaid"}, true, gidOldMaid, {}},
      {{"--game", "nosuch"}, false, 99, {}},
      {{"--game", "Skat"}, false, 99, {}},
      {{"--game"}, false, 99, {}},
      {{"--game", "war", "--game", "war"}, false, 99, {}},
      {{"--game", "--game"}, false, 99, {}},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> params = c.params;
    // 99 is the expected game of no successful row, so it shows whether a failed call wrote to the
    // output.
    TGameId game = 99;
    std::string error;
    const bool ok = takeGameOption(params, game, error);
    SCOPED_TRACE(testing::PrintToString(c.params));
    EXPECT_EQ(ok, c.ok) << error;
    if (!ok) {
      EXPECT_EQ(int(game), 99) << "left as it was";
      EXPECT_NE(error.find("accepted names: skat, doppelkopf"), std::string::npos) << error;
      EXPECT_NE(error.find("oldmaid, all"), std::string::npos) << error;
      EXPECT_NE(error.find("poker, nolimit, potlimit, splitlimit"), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(int(game), int(c.game));
    EXPECT_EQ(params, c.rest);
    // The variant is a global, so the order of rows matters: `splitlimit` sets 3, and the
    // following row without an option must bring it back to 0.
    EXPECT_EQ(featuredPokerVariant, c.pokerVariant);
  }
  featuredPokerVariant = 0;
  TGameId g = 0;
  int names = 0;
  for (const char* n : {"skat", "doppelkopf", "schafkopf", "canasta", "romme", "gin", "poker", "blackjack", "17und4",
                        "hearts", "jass", "schnapsen", "66", "maumau", "schwimmen", "war", "gofish", "oldmaid", "all"}) {
    // Parser and help text are checked together, so a name that is accepted but not listed fails.
    EXPECT_TRUE(gameOfOptionName(n, g)) << n;
    EXPECT_NE(acceptedGameNames().find(n), std::string::npos) << n;
    names++;
  }
  EXPECT_EQ(names, 19);
}

TEST_F(ProgramTest, ABadGameOptionEndsWithStatus2BeforeAnythingIsWritten) {
  // The last row shows the order of checks: `/install` alone would end with 0, but the bad option
  // beside it is found first and gives 2.
  for (const std::vector<std::string>& params : std::vector<std::vector<std::string>>{
           {"--game", "nosuch"}, {"--game"}, {"--game", "war", "--game", "hearts"}, {"/install", "--game", "x"}}) {
    SCOPED_TRACE(testing::PrintToString(params));
    testing::internal::CaptureStderr();
    EXPECT_EQ(programMain(params), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("accepted names: skat, doppelkopf, schafkopf"), std::string::npos) << err;
    EXPECT_FALSE(exists("errors.txt"));
    EXPECT_FALSE(winIsOpen());
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(programMain({"--game", "nosuch"}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("\"nosuch\""), std::string::npos) << "names the value";
  EXPECT_EQ(programMain({"--game", "hearts", "/install"}), 0);
  EXPECT_FALSE(exists("errors.txt")) << "the install switch still ends at once behind the option";
  EXPECT_EQ(featuredGameChoice, gidHearts);
  // The choice is a global that outlives this test, so it is put back to Skat for those that
  // follow.
  featuredGameChoice = gidSkat;
}
