// The main window's start-up event (-1), the hardware test's scenes (-15) and progress
// (-17), and the close event (-5) with its trace labels and a save that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/card_ai.h"
#include "core/cg.h"
#include "core/game_names.h"
#include "core/game_start.h"
#include "engine/dialog_state_files.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_events.h"
#include "engine/engine_form.h"
#include "engine/engine_services.h"
#include "engine/error_log.h"
#include "engine/frame_loop.h"
#include "engine/loading_screen.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "engine/modal_wait.h"
#include "net/net_transport.h"
#include "engine/texts.h"
#include "platform/window.h"
#include "games/rummy/canasta_new_game.h"
#include "games/rummy/canasta_state.h"
#include "games/rummy/romme_new_game.h"
#include "games/rummy/romme_state.h"
#include "games/skat/skat_options_io.h"
#include "shell/game_dialogs.h"
#include "shell/options_frame.h"
#include "shell/rummy_options_dialogs.h"
#include "shell/skat_options_dialog.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "core/program_state.h"
#include "tests/engine/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test runs the real start-up and close against the null window backend and a temporary
// program folder. The model is held in globals, so the fixture resets it on both sides of a test,
// while the files in the folder last for the whole test. That is how a state written by one
// simulated run reaches the next. Trace lines collect in traces, which the close tests read to
// check the order of the steps.
class StartupCloseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineModel();
    resetTextTables();
    resetLoadingScreen();
    resetErrorLog();
    winSetBackend(WindowBackend::null);
    winNullReset();
    clearGameDialogNumbers();
    // fs::copy_file creates no folders and throws on failure, so data/local must already be there
    // in the temporary folder. Only data/settings is created here, and it starts empty: without a
    // close or a file written by the test, a start-up finds no saved state.
    for (const char* f : {"fragments.txt", "messages.txt"})
      fs::copy_file(fs::path(SKAT_SOURCE_DIR) / "data" / "local" / f, fs::path(folder.root()) / "data" / "local" / f);
    fs::create_directories(fs::path(folder.root()) / "data" / "settings");
    cg.gameId = gidSkat;
    cg.userName.clear();
    cg.userVoice = 0;
    playerName.clear();
    femaleFlag = 0;
    // The listener captures this, so it must be gone before the fixture is destroyed; TearDown
    // removes it first. The text arrives as a view and is copied into a string, because the view
    // need not outlive the call.
    setTraceListener([this](std::string_view t) { traces.emplace_back(t); });
  }
  void TearDown() override {
    setTraceListener(nullptr);
    setHardwareTestSceneDrawer(nullptr);
    clearGameDialogNumbers();
    resetEngineModel();
    resetErrorLog();
    playerName.clear();
    femaleFlag = 0;
    cg.gameId = gidNone;
  }

  // A fresh engine as at the next start of the program: the dialogs are built again.
  void restart() {
    // Only the dialog numbers, the engine model and the collected traces are dropped. The settings
    // files, playerName, femaleFlag and cg stay as they were, so a test that needs other values
    // sets them between this call and the start-up.
    clearGameDialogNumbers();
    resetEngineModel();
    traces.clear();
  }

  // The trace lines from the first that starts with "unit1.onclose" on.
  std::vector<std::string> closeTraces() const {
    // Once the first label is in the list the prefix no longer matters, so the "OK" and failure
    // lines between the labels are kept too. With no label at all the result is empty.
    std::vector<std::string> out;
    for (const std::string& t : traces)
      if (!out.empty() || t.starts_with("unit1.onclose")) out.push_back(t);
    return out;
  }

  std::string path(const std::string& rel) const { return (fs::path(folder.root()) / rel).string(); }

  TempProgramFolder folder;
  std::vector<std::string> traces;
};

// A set femaleFlag must give voice 3 and list entry 1, a cleared one voice 6 and entry 2. Both
// globals are filled in before the start-up, which carries them into the dialogs and into cg.
TEST_F(StartupCloseTest, TheRegistryNameGoesIntoTheNameEditsAndTheGenderChoices) {
  struct Case {
    const char* name;
    uint8_t female;
    uint8_t voice;
    int32_t item;
  };
  for (const Case& c : {Case{"Anna", 1, 3, 1}, Case{"Bernd", 0, 6, 2}}) {
    restart();
    playerName = c.name;
    femaleFlag = c.female;
    Tglapp::startup();
    int32_t named = 0;
    for (TGameId g = 0; g < gidNone; g++) {
      // A game without a dialog or a name field is skipped here so that the text check does not
      // run on element 0. The count after the loop makes such a gap fail after all: it must reach
      // gidNone, the number of games the loop visits.
      if (dlgGameOptions[g] == 0 || elPlayerNameEdit[g] == 0) continue;
      named++;
      EXPECT_EQ(getElementText(dlgGameOptions[g], elPlayerNameEdit[g]), c.name) << gameNames[g];
    }
    EXPECT_EQ(named, int32_t(gidNone)) << "every game's dialog has a name field";
    EXPECT_EQ(cg.userName, c.name);
    EXPECT_EQ(cg.userVoice, c.voice) << c.name;
    EXPECT_EQ(getTopIndex(dlgGameOptions[gidSkat], elGenderList[gidSkat]), c.item) << c.name;
  }
}

TEST_F(StartupCloseTest, WithoutARegistryNameTheSavedTextsStay) {
  Tglapp::startup();
  setElementText(dlgGameOptions[gidSkat], elPlayerNameEdit[gidSkat], "Gespeichert", 0);
  setTopIndex(dlgGameOptions[gidSkat], elGenderList[gidSkat], 1);
  // The close writes the dialog states to disk and restart() then throws the model away, so the
  // texts found after the second start-up can only have come from the files. playerName is still
  // empty from SetUp, so no registry name replaces them.
  Tglapp::closeDown();

  restart();
  Tglapp::startup();
  EXPECT_EQ(getElementText(dlgGameOptions[gidSkat], elPlayerNameEdit[gidSkat]), "Gespeichert");
  EXPECT_EQ(getTopIndex(dlgGameOptions[gidSkat], elGenderList[gidSkat]), 1);
  EXPECT_EQ(cg.userName, "") << "the user's name comes from the saved game state then";
  EXPECT_EQ(vtl.loadingPercent, 100) << "the settings reload the table design's pictures";
}

TEST_F(StartupCloseTest, TheStartUpLoadsTheTextsBuildsTheDialogsAndReadsTheHighscores) {
  Tglapp::startup();
  EXPECT_EQ(textTables.languageName, "deutsch");
  EXPECT_NE(dlgInGame, 0);
  EXPECT_NE(dlgGameList, 0);
  // SetUp left data/settings empty, so a file found here was made during the start-up.
  EXPECT_TRUE(fs::exists(path("data/settings/hs.dat"))) << "a missing highscore file is made anew";
  EXPECT_TRUE(aiRegistry.empty());
}

// The close query asks only in a network game: "no" keeps the program and the table, "yes"
// leaves the table and ends; a second request while the question shows is granted. Outside a
// network game every request ends the program at once, as does "Spiel beenden" its game.
TEST_F(StartupCloseTest, TheCloseQueryAsksOnlyAtANetworkTable) {
  // The message box and its buttons must be built before the case table, because the table copies
  // the numbers in vtl.boxNoButton and vtl.boxYesButton at the moment it is initialised.
  createMessageDialogs();
  addMessageBoxButtons(0);
  Tglapp::startup();
  const auto savedState = vtl.engineState;
  vtl.engineState = esRunning;
  struct Case {
    const char* what;
    bool network;
    int32_t answer;  // the box's button pressed; -1 a second close request instead
    bool granted, asked;
  } cases[] = {
      {"no network game", false, 0, true, false},
      {"network game, no", true, vtl.boxNoButton, false, true},
      {"network game, yes", true, vtl.boxYesButton, true, true},
      {"network game, closed again during the question", true, -1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A granted row leaves this flag set, so it is cleared for each row; otherwise a later row
    // could pass on the result of an earlier one.
    vtl.exitGranted = false;
    netTransport.isClient = c.network;
    bool asked = false, secondGranted = false;
    // The question waits in a nested frame loop inside ccapp(), so the answer has to come from
    // this step, which runs during that wait. It plays the user by pressing a button. When no
    // question is shown it does not run, and asked stays false.
    setNestedFrameStep([&] {
      asked = true;
      if (c.answer < 0) {
        // This is the second close request, made while the first is still waiting. Its result is
        // kept apart; then the flag is cleared and "no" is pressed, so that the outer call returns
        // as well and the grant is known to come from the second request.
        secondGranted = Tglapp::ccapp();
        vtl.exitGranted = false;
        activateElement(vtl.boxDialog, vtl.boxNoButton);
      } else {
        activateElement(vtl.boxDialog, c.answer);
      }
    });
    // The left side of || runs first, and the step sets secondGranted during that call. Swapping
    // the operands would read the variable before the question had been shown.
    const bool granted = Tglapp::ccapp() || secondGranted;
    setNestedFrameStep(nullptr);
    EXPECT_EQ(granted, c.granted);
    EXPECT_EQ(asked, c.asked);
    // The row with the second request is left out, because its step cleared exitGranted itself and
    // the flag no longer tells what was granted.
    if (c.answer >= 0) {
      EXPECT_EQ(vtl.exitGranted, c.granted);
      EXPECT_EQ(netTransport.isClient, c.network && !c.granted) << "the table is left only with the close";
    }
  }
  netTransport.isClient = false;
  vtl.exitGranted = false;
  vtl.engineState = savedState;
}

// "Spiel beenden" at a running network table asks first, as the close does there, in words
// that speak of leaving the game, not of ending the program: "no" keeps the game and the
// table, "yes" leaves both. Outside a network game nothing is asked. Between two games the
// result panel and the list go with the game (their "Weiter" would start the next one over the
// menu), and the list's title is its own again.
TEST_F(StartupCloseTest, SpielBeendenAsksBeforeItLeavesANetworkTable) {
  createMessageDialogs();
  addMessageBoxButtons(0);
  Tglapp::startup();
  const auto savedState = vtl.engineState;
  vtl.engineState = esRunning;
  struct Case {
    const char* what;
    bool network;
    int32_t answer;
    bool left, asked;
  } cases[] = {
      {"no network game", false, 0, true, false},
      {"network game, no", true, vtl.boxNoButton, false, true},
      {"network game, yes", true, vtl.boxYesButton, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cg.setMenuButtonCaption(1);
    netTransport.isClient = c.network;
    // The result panel and the list are opened and the list gets a foreign title, as between two
    // games, so that the checks below can see whether leaving closes both and puts the title back.
    openDialog(dlgMessage);
    openDialog(dlgGameList);
    setElementText(dlgGameList, 1, "Anna hat den Tisch verlassen; Bert ist jetzt Host.", 0);
    openDialog(dlgGameMenu);
    std::string question;
    setNestedFrameStep([&] {
      question = getElementText(vtl.boxDialog, 1);
      activateElement(vtl.boxDialog, c.answer);
    });
    // With kEngineEventMark as its first argument this handler receives an engine event instead of
    // a wheel turn. The other two arguments name the dialog and the element, here the menu's entry
    // for ending the game.
    Tglapp::FormMouseWheelDown(kEngineEventMark, dlgGameMenu, elGameMenuEnd);
    setNestedFrameStep(nullptr);
    // The title is read only inside the nested step, so an empty string also shows that no
    // question came up. This one comparison covers both the wording and the asked column.
    EXPECT_EQ(question, c.asked ? "Spiel beenden" : "") << "the question's title";
    // In the "no" row left is false: the screen mode must not be 0, the client flag must still be
    // set, both dialogs must be open and the foreign title must stand. In the two other rows each
    // of these turns round.
    EXPECT_EQ(screenMode == 0, c.left);
    EXPECT_EQ(netTransport.isClient, c.network && !c.left) << "the table is left only with the game";
    EXPECT_EQ(isDialogOpen(dlgMessage), !c.left) << "the result panel";
    EXPECT_EQ(isDialogOpen(dlgGameList), !c.left) << "the list";
    EXPECT_EQ(getElementText(dlgGameList, 1) == "Spielliste", c.left) << getElementText(dlgGameList, 1);
  }
  netTransport.isClient = false;
  vtl.engineState = savedState;
}

// A window destroyed from outside at a network table means the user has gone: the close asks
// nothing, also when the question of an earlier close was already up (its wait ends, since
// nobody can see or answer it), and the table is left as every granted close leaves it.
TEST_F(StartupCloseTest, AWindowLostAtANetworkTableClosesWithoutAQuestion) {
  createMessageDialogs();
  addMessageBoxButtons(0);
  Tglapp::startup();
  const auto savedState = vtl.engineState;
  for (bool questionUp : {false, true}) {
    SCOPED_TRACE(questionUp ? "the question of a close up" : "nothing up");
    vtl.engineState = esRunning;
    // The first round ends with formClosing and exitGranted set, as the checks below demand, so
    // they are cleared before the second round. Left set, they would let that round pass without a
    // close having happened.
    vtl.formClosing = vtl.exitGranted = vtl.noQuitQuestion = false;
    vtl.onCloseQuery = Tglapp::ccapp;
    netTransport.isClient = true;
    // The event is only queued by the push; processMessages() delivers it at once, so the loss is
    // handled before the lambda returns, even when it is called from within a waiting question.
    const auto loseTheWindow = [] {
      WinEvent e;
      e.kind = WinEventKind::lost;
      winNullPushEvent(e);
      processMessages();
    };
    int boxSteps = 0;
    // With a question up, the first step takes the window away, and the wait must end with that. A
    // second step would mean that the box is still waiting; it then clears modalWait, so the test
    // fails on the count instead of hanging.
    setNestedFrameStep([&] {
      if (++boxSteps == 1 && questionUp) loseTheWindow();
      else vtl.modalWait = false;  // a box nobody answers would wait for good
    });
    if (questionUp) formClose();  // the close button: the question shows, then the window goes
    else loseTheWindow();
    setNestedFrameStep(nullptr);
    EXPECT_EQ(boxSteps, questionUp ? 1 : 0) << "a box waited past the loss, or the loss asked";
    EXPECT_EQ(vtl.engineState, esTerminating);
    EXPECT_TRUE(vtl.formClosing);
    EXPECT_TRUE(vtl.exitGranted);
    EXPECT_FALSE(netTransport.isClient) << "the table is left";
  }
  netTransport.isClient = false;
  vtl.noQuitQuestion = false;
  vtl.engineState = savedState;
}

// countScene is a plain function without captures, so its calls are recorded at namespace level.
// Whoever uses it must clear the vector before each scene.
std::vector<std::pair<int32_t, bool>> drawnScenes;
void countScene(int32_t mode, bool benchmark) { drawnScenes.emplace_back(mode, benchmark); }

TEST_F(StartupCloseTest, HardwareTestScenesDrawTheTableInTheirModes) {
  using Calls = std::vector<std::pair<int32_t, bool>>;
  struct Case {
    int32_t scene;
    Calls want;
  };
  // Scene 3 draws mode 5 and then mode 0, five times over, which makes ten calls. Scenes 1 and 2
  // draw one of the two modes once, and scene 4 draws nothing.
  const Calls five = {{5, true}, {0, true}, {5, true}, {0, true}, {5, true},
                      {0, true}, {5, true}, {0, true}, {5, true}, {0, true}};
  const Case cases[] = {{1, {{0, true}}}, {2, {{5, true}}}, {3, five}, {4, {}}};
  setHardwareTestSceneDrawer(countScene);
  for (const Case& c : cases) {
    drawnScenes.clear();
    Tglapp::hardwareTestScene(c.scene);
    EXPECT_EQ(drawnScenes, c.want) << "scene " << c.scene;
  }
}

TEST_F(StartupCloseTest, TheProgressEventAddsOneDotToTheLoadingText) {
  setLoadingText("Initializing");
  for (int i = 0; i < 3; i++) Tglapp::hardwareTestProgress();
  EXPECT_EQ(vtl.loadingText, "Initializing...");
}

// The order is the order in which the close must run its steps. The tests compare it with the
// groups by index, so a new step belongs at its place here: group 0 is the saving of the dialog
// states, group 1 that of the highscores.
const std::vector<std::string> kCloseLabels = {
    "unit1.onclose(-5).SAVEALL",  "unit1.onclose(-5).SAVESETTZ", "unit1.onclose(-5).K12_FREE",
    "unit1.onclose(-5).HC_FREE,IHC_FREE", "unit1.onclose(-5).CG_FREE", "unit1.onclose(-5).SNDFREE",
    "unit1.onclose(-5).SCODEFREE", "unit1.onclose(-5).POKC_FREE"};

// Each label and the line that ends its group ("OK" or the failure), without stand-in lines.
std::vector<std::pair<std::string, std::string>> closeGroups(const std::vector<std::string>& lines) {
  // A label followed by two lines ending in ": not available" and then "OK" gives the pair of
  // label and "OK". A label at the very end gets an empty string. If a step writes no closing
  // line, the next label lands in its second place, and the comparison with "OK" fails.
  std::vector<std::pair<std::string, std::string>> groups;
  for (size_t i = 0; i < lines.size(); i++) {
    if (!lines[i].starts_with("unit1.onclose")) continue;
    size_t j = i + 1;
    while (j < lines.size() && lines[j].ends_with(": not available")) j++;
    groups.emplace_back(lines[i], j < lines.size() ? lines[j] : "");
  }
  return groups;
}

TEST_F(StartupCloseTest, TheCloseSavesAndFreesInItsOrder) {
  Tglapp::startup();
  Tglapp::closeDown();
  auto groups = closeGroups(closeTraces());
  // This has to be an ASSERT, since the loop below uses the group index for kCloseLabels too and
  // would read past its end if there were more groups than labels.
  ASSERT_EQ(groups.size(), kCloseLabels.size());
  for (size_t i = 0; i < groups.size(); i++) {
    EXPECT_EQ(groups[i].first, kCloseLabels[i]);
    EXPECT_EQ(groups[i].second, "OK") << kCloseLabels[i];
  }
  EXPECT_EQ(closeTraces().back(), "OK") << "the case memory is written after the last group, without a stand-in";
}

TEST_F(StartupCloseTest, AHighscoreFileThatCannotBeWrittenIsLoggedAndTheCloseGoesOn) {
  Tglapp::startup();
  // The file is replaced by a folder of the same name that has something in it. A folder that is
  // not empty can neither be overwritten as a file nor removed by a plain delete, so writing the
  // highscores must fail.
  fs::remove(path("data/settings/hs.dat"));
  fs::create_directories(path("data/settings/hs.dat/blocked"));  // cannot be replaced
  setErrorLogFile(path("errors.txt"));
  // The state file is removed before the close, so finding it afterwards proves that this close
  // wrote it.
  fs::remove(dialogStateFileName(dlgInGame));
  Tglapp::closeDown();
  auto groups = closeGroups(closeTraces());
  ASSERT_EQ(groups.size(), kCloseLabels.size()) << "every step after the failure ran";
  EXPECT_EQ(groups[0].second, "OK") << "the dialog states were saved";
  EXPECT_TRUE(groups[1].second.starts_with("FEHLER")) << groups[1].second;
  for (size_t i = 2; i < groups.size(); i++) EXPECT_EQ(groups[i].second, "OK") << kCloseLabels[i];
  EXPECT_TRUE(fs::exists(dialogStateFileName(dlgInGame)));
  EXPECT_NE(folder.read("\\errors.txt").find("SAVESETTZ"), std::string::npos) << "the failure is in the error log";
}

TEST_F(StartupCloseTest, ADialogStateFileThatCannotBeWrittenCostsNoOtherFile) {
  Tglapp::startup();
  const std::string blocked = dialogStateFileName(dlgIPanel);
  // A folder with content takes the place of this one dialog's state file. The failure must show
  // in the group of the dialog states, while the highscore group after it still ends with "OK".
  fs::create_directories(blocked + "/blocked");
  setErrorLogFile(path("errors.txt"));
  Tglapp::closeDown();
  auto groups = closeGroups(closeTraces());
  ASSERT_EQ(groups.size(), kCloseLabels.size());
  EXPECT_TRUE(groups[0].second.starts_with("FEHLER")) << groups[0].second;
  EXPECT_EQ(groups[1].second, "OK");
  // The count of dialogs serves here as a dialog number, that of the last one. Its file shows that
  // saving went on to the end of the list after the failure.
  for (int32_t d : {dlgInGame, dlgGameList, dlgGameOptions[gidSkat], int32_t(vtl.diags.count())})
    EXPECT_TRUE(fs::exists(dialogStateFileName(d))) << "dialog " << d;
  EXPECT_TRUE(fs::is_regular_file(path("data/settings/hs.dat")));
}

// Records its cleanup in a vector owned by the test. It holds only a reference, so the vector must
// live longer than the object; the close empties aiRegistry while the vector still exists.
struct TCleanupAI : TAbstractCardAIImpl {
  explicit TCleanupAI(std::vector<std::string>& heard) : TAbstractCardAIImpl("Probe", gidHearts), heard(heard) {}
  void cleanup() override { heard.push_back("cleanup"); }
  std::vector<std::string>& heard;
};

TEST_F(StartupCloseTest, TheCardAIObjectsAreCleanedUpAndFreedFirst) {
  Tglapp::startup();
  std::vector<std::string> heard;
  aiRegistry.push_back(std::make_unique<TCleanupAI>(heard));
  // This takes the place of the fixture's listener, so that the cleanup call and the close labels
  // go into one vector and their positions show which came first. The other trace lines are left
  // out.
  setTraceListener([&](std::string_view t) {
    if (t.starts_with("unit1.onclose")) heard.emplace_back(t);
  });
  Tglapp::closeDown();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[0], "cleanup");
  EXPECT_EQ(heard[1], "unit1.onclose(-5).SAVEALL");
  EXPECT_TRUE(aiRegistry.empty());
}

}  // namespace

TEST_F(StartupCloseTest, AnOptionsStateOfAnOldLayoutIsSkippedWithOneLineWhileSkatsLoads) {
  Tglapp::startup();
  // The dialog numbers are taken once and used again after restart(), so the test relies on each
  // start-up giving the same dialog the same number.
  const int32_t skat = dlgGameOptions[gidSkat], hearts = dlgGameOptions[gidHearts];
  setElementText(skat, elPlayerNameEdit[gidSkat], "Gespeichert", 0);
  setElementText(hearts, elPlayerNameEdit[gidHearts], "Alt", 0);
  Tglapp::closeDown();
  // Hearts' file as an older dialog with one element fewer wrote it.
  const std::string heartsFile = dialogStateFileName(hearts);
  std::string text = folder.read("\\data\\settings\\di_" + std::to_string(hearts) + ".dco");
  // Cutting from the last ">|" to the end removes exactly one record, which the ASSERT below
  // confirms. Without such a mark rfind gives npos and erase throws, so a changed file format
  // cannot slip through unnoticed.
  text.erase(text.rfind(">|"));
  folder.write("\\data\\settings\\di_" + std::to_string(hearts) + ".dco", text);
  ASSERT_EQ(dialogStateFileRecords(heartsFile), dialogOf(hearts).count - 1);

  restart();
  // The log file is set only after the first run has closed, so it holds the lines of the second
  // start-up alone.
  setErrorLogFile(path("errors.txt"));
  Tglapp::startup();
  EXPECT_EQ(getElementText(skat, elPlayerNameEdit[gidSkat]), "Gespeichert");
  EXPECT_EQ(getElementText(hearts, elPlayerNameEdit[gidHearts]), "Name") << "Hearts keeps its defaults";
  // The test folder has no pictures, whose lines the log holds too.
  const std::string log = folder.read("\\errors.txt");
  int optionLines = 0;
  // Each search starts one character after the last hit, so the loop counts the lines about
  // options and ends when find returns npos. Exactly one is expected: Hearts is reported and Skat
  // is not.
  for (size_t at = log.find("Optionen "); at != std::string::npos; at = log.find("Optionen ", at + 1)) optionLines++;
  EXPECT_EQ(optionLines, 1) << log;
  EXPECT_NE(log.find("Optionen " + gameNames[gidHearts] + ":"), std::string::npos) << log;
  Tglapp::closeDown();
  EXPECT_EQ(dialogStateFileRecords(heartsFile), dialogOf(hearts).count) << "the close writes a matching file";
}

TEST_F(StartupCloseTest, AnOptionsDialogWithoutSavedStateShowsItsPreset) {
  Tglapp::startup();
  // The preset as the build's preset tool writes it: Skat's standard rules.
  const int32_t skat = dlgGameOptions[gidSkat];
  skatWriteOptionElements(skatDefaultOptions);
  // The preset goes into a file of its own, and no close follows before restart(). Skat therefore
  // has no saved state at the next start-up, and the choices can only come from the preset.
  saveDialogState(skat, presetFileName(skat, "_def.dco"));

  restart();
  Tglapp::startup();
  // Counts the checked entries of a group of four. The result must be 1: 0 would be a group
  // showing no choice, 2 or more a group whose entries do not exclude each other.
  const auto chosen = [&](const LArray<int32_t, 1, 4>& choices) {
    int n = 0;
    for (int32_t e : choices) n += getElementChecked(skat, e) != 0 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(chosen(elSkatDealerChoices), 1) << "\"Geber (1. Spiel)\" shows one entry";
  EXPECT_EQ(chosen(elSkatScoringChoices), 1) << "\"Spielliste\" shows one entry";
  EXPECT_EQ(chosen(elSkatLengthChoices), 1);

  // A saved state still wins over the preset.
  for (int32_t e : elSkatDealerChoices) setElementChecked(skat, e, 0);
  setElementChecked(skat, elSkatDealerChoices[2], 1);
  Tglapp::closeDown();
  restart();
  Tglapp::startup();
  EXPECT_EQ(getElementChecked(skat, elSkatDealerChoices[2]), 1);
  EXPECT_EQ(chosen(elSkatDealerChoices), 1);
}

// Rommé's, Canasta's and Gin Rummy's states as the program wrote them before these dialogs had
// their own elements (tests/fixtures/option_states): nothing of them lands in the new elements,
// the presets show, one line per game, and the next close writes files that load again.
TEST_F(StartupCloseTest, TheRummyDialogsSkipStatesOfTheirOlderLayoutAndRoundTripNewOnes) {
  Tglapp::startup();
  const int32_t skat = dlgGameOptions[gidSkat];
  setElementText(skat, elPlayerNameEdit[gidSkat], "Gespeichert", 0);
  const TGameId games[] = {gidRomme, gidCanasta, gidGinRummy};
  for (TGameId g : games) {
    // The presets must exist before the second start-up, because they are what the dialogs show
    // once the old states have been skipped.
    writeRummyPreset(g);
    saveDialogState(dlgGameOptions[g], presetFileName(dlgGameOptions[g], "_def.dco"));
  }
  Tglapp::closeDown();
  // The program numbers these dialogs 34, 35 and 62; this start-up builds fewer dialogs.
  const int32_t programNumbers[] = {34, 35, 62};
  // The fixture files carry other dialog numbers than this start-up gives, so each is copied under
  // the number its game has here. The close just before has already written files with these
  // names, hence overwrite_existing.
  for (int i = 0; i < 3; i++) {
    const std::string name = "di_" + std::to_string(dlgGameOptions[games[i]]) + ".dco";
    fs::copy_file(fs::path(SKAT_SOURCE_DIR) / "tests/fixtures/option_states" /
                      ("di_" + std::to_string(programNumbers[i]) + ".dco"),
                  fs::path(folder.root()) / "data/settings" / name, fs::copy_options::overwrite_existing);
  }

  restart();
  setErrorLogFile(path("errors.txt"));
  Tglapp::startup();
  EXPECT_EQ(getElementText(skat, elPlayerNameEdit[gidSkat]), "Gespeichert") << "Skat's state loads";
  const int32_t romme = dlgGameOptions[gidRomme], canasta = dlgGameOptions[gidCanasta];
  const int32_t gin = dlgGameOptions[gidGinRummy];
  EXPECT_EQ(getTopIndex(romme, elRommeJokerList), rummyPreset(gidRomme).joker);
  EXPECT_EQ(getTopIndex(romme, elRommeFirstMeldList), rummyPreset(gidRomme).firstMeld);
  EXPECT_EQ(getTopIndex(romme, elRommeNextDealerList), rummyPreset(gidRomme).nextDealer);
  EXPECT_EQ(getElementChecked(canasta, elCanastaTeams), 1);
  EXPECT_EQ(getTopIndex(canasta, elCanastaDeckList), 2);
  EXPECT_EQ(getElementText(canasta, elCanastaValueEdits[cvWild]), "1000");
  EXPECT_EQ(getElementChecked(gin, elGinLayOffKnockCheck), 1);
  EXPECT_EQ(getTopIndex(gin, elGinSortList), 1);
  const std::string log = folder.read("\\errors.txt");
  int optionLines = 0;
  for (size_t at = log.find("Optionen "); at != std::string::npos; at = log.find("Optionen ", at + 1)) optionLines++;
  // One line for each of the three games, so Skat's state must have loaded without a report. The
  // loop below checks that each game is named.
  EXPECT_EQ(optionLines, 3) << log;
  for (TGameId g : games) EXPECT_NE(log.find("Optionen " + gameNames[g] + ":"), std::string::npos) << log;

  // The close writes files of the new layout; they load at the next start.
  setTopIndex(romme, elRommeFirstMeldList, 4);
  setElementText(canasta, elCanastaValueEdits[cvJoker], "30", 0);
  setElementChecked(gin, elGinOklahomaCheck, 1);
  Tglapp::closeDown();
  // The number of records in a file must equal the number of elements in its dialog; a file that
  // does not match is skipped at the next start, as the old ones were.
  for (TGameId g : games)
    EXPECT_EQ(dialogStateFileRecords(dialogStateFileName(dlgGameOptions[g])), dialogOf(dlgGameOptions[g]).count);
  restart();
  Tglapp::startup();
  EXPECT_EQ(getTopIndex(dlgGameOptions[gidRomme], elRommeFirstMeldList), 4);
  EXPECT_EQ(getElementText(dlgGameOptions[gidCanasta], elCanastaValueEdits[cvJoker]), "30");
  EXPECT_EQ(getElementChecked(dlgGameOptions[gidGinRummy], elGinOklahomaCheck), 1);
}

namespace {
// Reads the file byte for byte; binary mode keeps line ends and control characters unchanged. A
// file that cannot be opened gives an empty string, which the caller has to check for.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}
}  // namespace

// Damaged states of the three dialogs, from a fixed seed (the older layout's files and files of
// the new one with bytes changed, cut short, or noise), load at start without harm, and every
// option a list then reads lies within its list or range; so does any text typed into
// Canasta's value fields, which then show the value read.
TEST_F(StartupCloseTest, DamagedRummyStatesAndTypedValuesReadWithinTheirRanges) {
  Tglapp::startup();
  const TGameId games[] = {gidRomme, gidCanasta, gidGinRummy};
  const int32_t programNumbers[] = {34, 35, 62};
  std::vector<std::string> fresh, older;
  for (int i = 0; i < 3; i++) {
    const int32_t d = dlgGameOptions[games[i]];
    writeRummyPreset(games[i]);
    saveDialogState(d, dialogStateFileName(d));
    fresh.push_back(readFile(dialogStateFileName(d)));
    older.push_back(readFile(fs::path(SKAT_SOURCE_DIR) / "tests/fixtures/option_states" /
                             ("di_" + std::to_string(programNumbers[i]) + ".dco")));
    ASSERT_FALSE(fresh.back().empty());
  }
  // The C++ standard fixes the numbers mt19937 produces for a seed, while the results of its
  // distributions may differ between libraries. Taking the remainder therefore gives the same
  // damage everywhere. below(n) lies in 0 to n - 1, and n = 0 gives 0 instead of a division by
  // zero.
  std::mt19937 random(20261212);
  auto below = [&](size_t n) { return n == 0 ? size_t(0) : size_t(random() % n); };
  for (int round = 0; round < 24; round++) {
    SCOPED_TRACE(round);
    std::vector<std::string> files(3);
    for (int i = 0; i < 3; i++) {
      // The older files come up in rounds 0, 5, 10, 15 and 20, where round % 4 is 0, 1, 2, 3 and
      // 0. So the two cycles drift against each other, and the old layout meets each branch of the
      // switch.
      std::string bytes = round % 5 == 0 ? older[size_t(i)] : fresh[size_t(i)];
      // The branches in turn overwrite eight bytes and keep the length, cut the file to a shorter
      // length that may be 0, replace it by up to 599 bytes of noise, or change three bytes and
      // cut off less than a quarter: a file of 400 bytes loses 0 to 99.
      switch (round % 4) {
        case 0:
          for (int k = 0; k < 8; k++) bytes[below(bytes.size())] = char(random());
          break;
        case 1: bytes.resize(below(bytes.size())); break;
        case 2: bytes = std::string(below(600), '\0'); for (char& c : bytes) c = char(random()); break;
        default:
          for (int k = 0; k < 3; k++) bytes[below(bytes.size())] = char(random());
          bytes.resize(bytes.size() - below(bytes.size() / 4));
      }
      files[size_t(i)] = bytes;
    }
    // The close writes its own state files, so it must come before the damaged ones are put in
    // place. Afterwards it would overwrite them and the start-up would read sound files.
    Tglapp::closeDown();
    for (int i = 0; i < 3; i++) {
      std::ofstream out(dialogStateFileName(dlgGameOptions[games[i]]), std::ios::binary | std::ios::trunc);
      out << files[size_t(i)];
    }
    restart();
    setErrorLogFile(path("errors.txt"));
    Tglapp::startup();

    // Rommé and Gin Rummy share one area and one reading function, and the ginRummy flag selects
    // between them. It must be set before the options are read, so each round checks both games.
    for (uint8_t gin : {0, 1}) {
      cg.gameId = gidRomme;
      rommeArea().ginRummy = gin;
      rommeReadOptions();
      const TRommeOptions& o = rommeArea().options;
      EXPECT_TRUE(playerCount >= 2 && playerCount <= 6) << playerCount;
      EXPECT_TRUE(o.firstDealer >= 1 && o.firstDealer <= 7) << o.firstDealer;
      EXPECT_TRUE(o.nextDealer >= 1 && o.nextDealer <= 7) << o.nextDealer;
      EXPECT_TRUE(o.packs >= 1 && o.packs <= 3) << o.packs;
      EXPECT_TRUE(o.jokerValue >= 0 && o.jokerValue <= 50) << o.jokerValue;
      EXPECT_TRUE(o.firstMeldMinimum >= 0 && o.firstMeldMinimum <= 40) << o.firstMeldMinimum;
      EXPECT_TRUE(o.listLength >= 1 && o.listLength <= 99999) << o.listLength;
      EXPECT_TRUE(o.pointLimit >= 0 && o.pointLimit <= 99999) << o.pointLimit;
      EXPECT_TRUE(o.cardsDealt == 10 || o.cardsDealt == 13) << o.cardsDealt;
    }
    cg.gameId = gidCanasta;
    const int32_t canasta = dlgGameOptions[gidCanasta];
    for (int k = 1; k <= 8; k++) {
      // The text has 0 to 6 characters, so an empty field is tried as well. The set holds 17
      // characters: ten digits, two signs, a space, two letters, a point and a comma; below(17)
      // stays within it.
      std::string typed(below(7), ' ');
      for (char& c : typed) c = "0123456789-+ aO.,"[below(17)];
      setElementText(canasta, elCanastaValueEdits[k], typed, 0);
    }
    canastaReadOptions();
    const TCanastaOptions& o = canastaArea().options;
    EXPECT_TRUE(playerCount >= 2 && playerCount <= 6) << playerCount;
    EXPECT_TRUE(o.firstDealer >= 1 && o.firstDealer <= 7) << o.firstDealer;
    EXPECT_TRUE(o.nextDealer >= 1 && o.nextDealer <= 7) << o.nextDealer;
    EXPECT_TRUE(o.packs >= 1 && o.packs <= 3) << o.packs;
    EXPECT_TRUE(o.drawCount == 1 || o.drawCount == 2) << o.drawCount;
    EXPECT_TRUE(o.cardsDealt == 0 || (o.cardsDealt >= 8 && o.cardsDealt <= 16)) << o.cardsDealt;
    EXPECT_TRUE(o.cardsPerHand >= 8 && o.cardsPerHand <= 16) << o.cardsPerHand;
    EXPECT_TRUE(o.listLength >= 1 && o.listLength <= 99999) << o.listLength;
    EXPECT_TRUE(o.pointLimit >= 0 && o.pointLimit <= 99999) << o.pointLimit;
    // The order must follow that of the edit fields, which count from 1: values[k - 1] belongs to
    // elCanastaValueEdits[k]. A new value has to be added at the same place in both.
    const int32_t values[] = {o.jokerValue, o.goingOutBonus, o.concealedBonus, o.redThreeBonus,
                              o.fourRedThreesBonus, o.mixedCanastaBonus, o.naturalCanastaBonus, o.wildCanastaBonus};
    for (int k = 1; k <= 8; k++) {
      EXPECT_TRUE(values[k - 1] >= 0 && values[k - 1] <= 9999) << values[k - 1];
      // Reading must also write the value back into its field. Whatever was typed, signs, letters
      // or leading zeros included, the field then shows just the plain number the game uses.
      EXPECT_EQ(getElementText(canasta, elCanastaValueEdits[k]), std::to_string(values[k - 1]));
    }
  }
  Tglapp::closeDown();
}
