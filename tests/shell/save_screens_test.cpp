// The save and load screens: the listing of the save folder, the buttons after each typed
// character, deleting, failures that say so, and the developer's test save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "engine/modal_wait.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "shell/menus.h"
#include "shell/save_screens.h"
#include "tests/engine/temp_folder.h"
#include "tests/shell/channel_fixture.h"

namespace fs = std::filesystem;

namespace {

// Each file name here fails or passes for its own reason: a folder with the right extension,
// another game's extension, a leading dot, a longer or altered extension. Listed names lose their
// extension, which matches in either case ("A.SKA" gives "A"), and sort without regard to case:
// plain byte order would put "Zug 3" before "b".
TEST(SaveListing, OnlyTheGamesRegularVisibleFilesInOrder) {
  TempProgramFolder folder;
  const fs::path save = fs::path(folder.root()) / "save";
  EXPECT_TRUE(listSavedGames(save.string(), "ska").empty()) << "no folder, no list";
  fs::create_directories(save / "ordner.ska");
  for (const char* f : {"b.ska", "A.SKA", "c.dok", ".versteckt.ska", "d.ska.bak", "d._ska", "d.xska", "Zug 3.ska",
                        "\xC3\xA4rger.ska"})
    folder.write(std::string("\\save\\") + f, "x");
  // A named pipe carries the right extension but is no regular file, and opening one to read can
  // block until a writer comes, so the listing has to go by file type.
  ASSERT_EQ(::mkfifo((save / "rohr.ska").c_str(), 0600), 0);
  EXPECT_EQ(listSavedGames(save.string(), "ska"),
            (std::vector<std::string>{"A", "b", "Zug 3", "\xE4rger"}));  // the umlaut as one CP1252 byte
  EXPECT_EQ(listSavedGames(save.string(), "dok"), (std::vector<std::string>{"c"}));
}

TEST(SaveListing, NamesAndTheTestSaveSeat) {
  // An empty result means the name is accepted; otherwise the result says what is wrong with it.
  for (const char* bad : {"", "   ", ".geheim"}) EXPECT_FALSE(saveNameProblem(bad).empty()) << bad;
  EXPECT_TRUE(saveNameProblem("Partie 1").empty());
  // The kept seat depends on the number of seats as well as on the seat: seat 1 keeps 3 among
  // three players but 4 among four. In none of these rows is it the seat passed in.
  struct Case {
    int32_t seat, seats, kept;
  } cases[] = {{1, 3, 3}, {2, 3, 3}, {3, 3, 1}, {4, 4, 2}, {1, 4, 4}};
  for (const Case& c : cases) EXPECT_EQ(testSaveKeptSeat(c.seat, c.seats), c.kept) << c.seat << " of " << c.seats;
}

// Runs the real dialogs on a temporary program folder and plays the user at message boxes: a test
// queues the buttons in presses, acts, then checks the texts collected in boxes.
class SaveScreensTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    folder = std::make_unique<TempProgramFolder>();
    for (const char* f : {"fragments.txt", "messages.txt"})
      fs::copy_file(fs::path(SKAT_SOURCE_DIR) / "data" / "local" / f, fs::path(folder->root()) / "data" / "local" / f);
    resetTextTables();
    setLanguage("deutsch", 1);
    loadFragments();
    loadMessageTable();
    // The model is reset before the dialogs are created, so they are built on a fresh one.
    resetEngineModel();
    createMessageDialogs();
    addMessageBoxButtons(0);
    createEngineDialogs();
    Tglapp::diagcreate();
    cg.gameId = gidSkat;
    savedState = vtl.engineState;
    vtl.engineState = esRunning;  // the boxes wait for their answer
    fs::create_directories(fs::path(folder->root()) / "save");
    // Runs while a box waits for its answer. With no press queued it ends the wait itself, so an
    // unexpected box shows up as an extra entry in boxes instead of hanging the test.
    setNestedFrameStep([this] {
      const int32_t d = vtl.boxDialog;
      boxes.push_back(getElementText(d, vtl.boxTextElement));
      if (presses.empty()) {
        vtl.modalWait = false;
        return;
      }
      const int32_t button = *presses.front();
      // Removed before the button is activated, because the activation may lead to another box,
      // which must find the next press at the front.
      presses.erase(presses.begin());
      activateElement(d, button);
    });
  }
  void TearDown() override {
    EXPECT_TRUE(presses.empty()) << "a box that was expected did not come";
    // The step captures this fixture, so it must be gone before the fixture is.
    setNestedFrameStep(nullptr);
    vtl.engineState = savedState;
    folder.reset();
    resetTextTables();
    ChannelTest::TearDown();
  }
  void saveFile(const std::string& name) { folder->write("\\save\\" + name, "x"); }
  bool exists(const std::string& name) const { return folder->exists("\\save\\" + name); }
  static bool enabled(int32_t d, int32_t e) { return getElementEnabled(d, e) != 0; }
  static int32_t rows(int32_t d, int32_t e) { return elementOf(d, e).Stringscount; }
  // A typed character as the engine reports it.
  static void typed() { Tglapp::FormMouseWheelDown(kEngineEventMark, evCharTyped, 'a'); }

  std::unique_ptr<TempProgramFolder> folder;
  // Addresses, not values: the button's number is read only when the box is up.
  std::vector<int32_t*> presses;
  std::vector<std::string> boxes;
  decltype(vtl.engineState) savedState{};
};

TEST_F(SaveScreensTest, TheLoadButtonsFollowTheSelection) {
  for (const char* f : {"eins.ska", "zwei.ska", "drei.dok"}) saveFile(f);
  send(dlgMainMenu, elMainMenuLoad);
  ASSERT_EQ(vtl.topDialog, dlgLoad);
  EXPECT_EQ(rows(dlgLoad, elLoadList), 2);
  EXPECT_FALSE(enabled(dlgLoad, elLoadOk)) << "nothing selected";
  EXPECT_FALSE(enabled(dlgLoad, elLoadDelete));
  // Rows count from 1, so 2 is the last of the two listed games.
  setSelIndex(dlgLoad, elLoadList, 2);
  send(dlgLoad, elLoadList);
  EXPECT_TRUE(enabled(dlgLoad, elLoadOk));
  EXPECT_TRUE(enabled(dlgLoad, elLoadDelete));
  cg.gameId = gidDoppelkopf;  // another game lists its own
  Tglapp::showladen(true);
  EXPECT_EQ(rows(dlgLoad, elLoadList), 1);
}

TEST_F(SaveScreensTest, DeleteFollowsEachTypedCharacterAndRemovesAllThreeFiles) {
  for (const char* f : {"alt.ska", "alt._ska", "alt.xska", "alt.dok"}) saveFile(f);
  Tglapp::showspeichern(false);
  ASSERT_EQ(vtl.topDialog, dlgSave);
  // Deleting needs the exact name of a saved game: "al" is only the start of "alt", and "alte"
  // must switch the button off again.
  struct Step {
    const char* text;
    bool deletable;
  } steps[] = {{"a", false}, {"al", false}, {"alt", true}, {"alte", false}};
  for (const Step& s : steps) {
    setElementText(dlgSave, elSaveName, s.text, 0);
    typed();
    EXPECT_EQ(enabled(dlgSave, elSaveDelete), s.deletable) << s.text;
  }
  // The field still holds "alte", which has no file: a new name can be saved but not deleted.
  EXPECT_TRUE(enabled(dlgSave, elSaveOk));
  // "Nein" keeps everything and says nothing more.
  setElementText(dlgSave, elSaveName, "alt", 0);
  presses = {&vtl.boxNoButton};
  send(dlgSave, elSaveDelete);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(exists("alt.ska"));
  // "Ja" deletes the game's three files, not the other game's, then message 37.
  boxes.clear();
  // The first press answers the question, the second closes the message that follows it.
  presses = {&vtl.boxYesButton, &vtl.boxOkButton};
  send(dlgSave, elSaveDelete);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("gelöscht."), std::string::npos) << boxes[1];
  for (const char* f : {"alt.ska", "alt._ska", "alt.xska"}) EXPECT_FALSE(exists(f)) << f;
  EXPECT_TRUE(exists("alt.dok"));
  EXPECT_EQ(rows(dlgSave, elSaveList), 0);
  EXPECT_FALSE(enabled(dlgSave, elSaveDelete));
  // Nothing to delete: after "Ja" no message 37.
  boxes.clear();
  // One press is enough; a second box would still be recorded and break the count.
  presses = {&vtl.boxYesButton};
  send(dlgSave, elSaveDelete);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(SaveScreensTest, BadNamesAndFailedLoadsSaySoAndKeepTheDialog) {
  Tglapp::showspeichern(false);
  for (const char* name : {"", "  ", ".versteckt"}) {
    boxes.clear();
    setElementText(dlgSave, elSaveName, name, 0);
    presses = {&vtl.boxOkButton};
    send(dlgSave, elSaveOk);
    EXPECT_EQ(boxes.size(), 1u) << name;
    EXPECT_EQ(vtl.topDialog, dlgSave);
  }
  // A refused name must not leave a file behind either.
  EXPECT_TRUE(fs::is_empty(fs::path(folder->root()) / "save"));
  closeDialog(dlgSave);
  // A file that vanished after the listing: a message, the dialog stays, no game starts.
  saveFile("weg.ska");
  Tglapp::showladen(false);
  setSelIndex(dlgLoad, elLoadList, 1);
  // Removed only after the dialog has filled its list, so the selected row names a file that no
  // longer exists.
  fs::remove(fs::path(folder->root()) / "save" / "weg.ska");
  boxes.clear();
  presses = {&vtl.boxOkButton};
  send(dlgLoad, elLoadOk);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("weg"), std::string::npos);
  EXPECT_EQ(vtl.topDialog, dlgLoad);
  EXPECT_EQ(screenMode, 0);
}

TEST_F(SaveScreensTest, TheTestSaveNeedsAGame) {
  // The mode is global and may be left over from another test, so the state without a game is set
  // here.
  screenMode = 0;
  Tglapp::dotestsave(true);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(fs::is_empty(fs::path(folder->root()) / "save"));
}

}  // namespace
