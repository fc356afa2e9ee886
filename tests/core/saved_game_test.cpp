// Saved games: the main image's byte layout, the areas still missing from the full image,
// saving through temporary files, and loading that checks the whole image first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/card_ai.h"
#include "core/game_state_image.h"
#include "core/saved_game.h"
#include "engine/dialogs.h"
#include "games/skat/skat_state.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "core/program_state.h"
#include "tests/core/driver_fixture.h"
#include "tests/support/cards.h"

namespace fs = std::filesystem;

namespace {

// Saves and reloads a game through real files, checking which byte of the main image holds which
// value and which state comes back. The tests put known values into the global game state, call
// saveGame, then compare file bytes or change the state and call loadGame. The fixture supplies a
// three-seat Skat game and a base path for the files. The two calls report in opposite senses:
// saveGame returns true for a file error, loadGame returns true for success.
class SavedGameTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    cg.gameId = gidSkat;
    cg.seatCount = 3;
    playerCount = 3;
    base = programPath("\\save\\probe");
  }

  static std::vector<uint8_t> readAll(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  static void writeAll(const std::string& name, const std::vector<uint8_t>& b) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  // Reads a little-endian int32 whatever the host's byte order; the shifts run on uint32_t so that
  // a high top byte cannot overflow a signed int. There is no bounds check: at + 3 must lie inside
  // b.
  static int32_t i32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
  }

  std::string base;
};

// Every game's area is in the image: a saved game has the format's full size.
TEST_F(SavedGameTest, TheImageHasTheFormatsFullSize) { EXPECT_EQ(gameImageSize(), fullGameImageSize); }

// In a stack record 166 cards of 4 bytes fill 664 bytes; count, number and kind follow at 664, 668
// and 672, which makes 676. Record 0 comes first, so stack 1 begins at 4 + 676 = 680. Slot 1 is
// the first card stored; slot 0 has no place.
TEST_F(SavedGameTest, MainFileLayoutAtTheNamedOffsets) {
  sp[1].count = 2;
  sp[1].stackNo = 1;
  sp[1].slots[1].card = card("sA#1");
  sp[1].slots[2].card = card("h10#2");
  inputState = 1;
  cg.seatRecords[2].kind = seatKindComputer;
  cg.lastPointerCode = 77;
  cg.gs.listOver = 1;
  cg.gs.gamesPlayed = 4;
  cg.gs.gameListValues[1][4] = -48;
  cg.gs.gameListTexts[4] = "Grand";
  skatGameArea().options.moneyRate = 3;
  ASSERT_FALSE(cg.saveGame(base, "probe", true));
  std::vector<uint8_t> b = readAll(base + ".ska");
  ASSERT_EQ(b.size(), gameImageSize());

  // A row of list values has 201 columns, so gameListValues[1][4] lies 205 * 4 = 820 bytes after
  // 17804, at 18624. A row text takes 201 bytes with its length byte first, which puts the 5 of
  // "Grand" at 23432 + 804 = 24236.
  struct Case { size_t at; bool isByte; int32_t want; const char* what; };
  const Case cases[] = {
      {0, true, gidSkat, "gameId"},
      {4 + 676, true, rankAce, "seat record 1, card 1 rank"},
      {4 + 676 + 1, true, suitSpades, "seat record 1, card 1 suit"},
      {4 + 676 + 664, false, 2, "seat record 1 count"},
      {4 + 676 + 668, false, 1, "seat record 1 number"},
      {4 + 2 * 676 + 672, true, seatKindComputer, "seat record 2 kind"},
      {17764, true, 1, "inputState"},
      {17768, false, 3, "seatCount"},
      {17780, false, 77, "lastPointerCode"},
      {17784, true, 1, "gs.listOver"},
      {17796, false, 4, "gs.gamesPlayed"},
      {17804 + (201 + 4) * 4, false, -48, "gameListValues[1][4]"},
      {23432 + 4 * 201, true, 5, "length of gameListTexts[4]"},
  };
  for (const Case& c : cases) {
    int32_t got = c.isByte ? b[c.at] : i32At(b, c.at);
    EXPECT_EQ(got, c.want) << c.what << " at " << c.at << ": expected " << c.want << ", got " << got;
  }
  EXPECT_EQ(gameImageChipOffset(), b.size() - 256) << "the chip snapshot is the last 256 bytes";
  EXPECT_TRUE(fs::exists(base + "._ska")) << "the table panel's record";
  EXPECT_EQ(fs::file_size(base + "._ska"), 39928u);
  EXPECT_FALSE(fs::exists(base + ".xska")) << "no card-AI state for Skat";
}

// With true as third argument saveGame opens no box, so the one counted here is the overwrite
// question of the second call. gamesPlayed changes to 9 in between, otherwise an overwritten file
// would look like an untouched one.
TEST_F(SavedGameTest, OverwriteIsAskedAndNoLeavesTheFilesAlone) {
  ASSERT_FALSE(cg.saveGame(base, "probe", true));
  std::vector<uint8_t> before = readAll(base + ".ska");
  cg.gs.gamesPlayed = 9;
  answer = mbAnswerNo;
  EXPECT_FALSE(cg.saveGame(base, "probe", false)) << "declining is no file error";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].id, 7);
  EXPECT_EQ(readAll(base + ".ska"), before);
  answer = mbAnswerYes;
  boxes.clear();
  EXPECT_FALSE(cg.saveGame(base, "probe", false));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].id, 8) << "the saved notice";
  EXPECT_NE(readAll(base + ".ska"), before);
}

// A directory bearing the temporary file's name makes opening it for writing fail. The panel's
// file is the blocked one, so the test shows that the main file is not replaced before the panel
// record is written too.
TEST_F(SavedGameTest, AFailedSaveKeepsTheOldSaveWholeAndReportsTheFailure) {
  ASSERT_FALSE(cg.saveGame(base, "probe", true));
  std::vector<uint8_t> main = readAll(base + ".ska"), panel = readAll(base + "._ska");
  cg.gs.gamesPlayed = 9;
  fs::create_directory(base + "._ska.tmp");  // the panel's temporary file cannot be written
  EXPECT_TRUE(cg.saveGame(base, "probe", true)) << "a file error is reported";
  fs::remove(base + "._ska.tmp");
  EXPECT_EQ(readAll(base + ".ska"), main) << "the old main file stays";
  EXPECT_EQ(readAll(base + "._ska"), panel);
  EXPECT_FALSE(fs::exists(base + ".ska.tmp")) << "no temporary file is left";
}

// 300 characters exceed the usual limit of 255 for one path component, where std::filesystem calls
// can throw. failed starts as false, so an exception would fail the second check as well.
TEST_F(SavedGameTest, ANameTheFileSystemRefusesIsAFailedSave) {
  std::string tooLong = programPath("\\save\\" + std::string(300, 'n'));
  bool failed = false;
  EXPECT_NO_THROW(failed = cg.saveGame(tooLong, "lang", false));
  EXPECT_TRUE(failed) << "the failure is reported";
  EXPECT_TRUE(boxes.empty()) << "no question and no saved notice";
}

// A card AI whose state cannot be written. Its false means failure, the reverse of saveGame's
// result.
struct TRefusingAI : TAbstractCardAIImpl {
  TRefusingAI() : TAbstractCardAIImpl("Test", gidHearts) {}
  void cleanup() override {}
  bool saveState(const std::string&) override { return false; }
};

TEST_F(SavedGameTest, ACardAIThatRefusesItsStateFailsTheSave) {
  cg.gameId = gidHearts;
  ASSERT_FALSE(cg.saveGame(base, "probe", true));  // no object yet: two files
  std::vector<uint8_t> main = readAll(base + ".hts");
  aiRegistry.push_back(std::make_unique<TRefusingAI>());
  cg.gs.gamesPlayed = 9;
  EXPECT_TRUE(cg.saveGame(base, "probe", true));
  EXPECT_EQ(readAll(base + ".hts"), main);
}

TEST_F(SavedGameTest, DamagedImagesChangeNothingAndTheUserIsTold) {
  sp[2].count = 1;
  sp[2].slots[1].card = card("dK#1");
  cg.gs.gamesPlayed = 2;
  ASSERT_FALSE(cg.saveGame(base, "probe", true));
  const std::vector<uint8_t> good = readAll(base + ".ska");

  struct Case {
    const char* what;
    void (*spoil)(std::vector<uint8_t>&);
  };
  // Stack 2's count lies at 4 + 2 * 676 + 664 = 2020. A stack takes 16 bytes of the chip snapshot,
  // so stack 8 starts 7 * 16 = 112 bytes in. Its int16 for type 1 fills bytes 2 and 3, low byte
  // first: 0xff in byte 3 sets the sign bit, and 5001 splits into 0x89 and 0x13.
  const Case cases[] = {
      {"short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
      {"long", [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"another game", [](std::vector<uint8_t>& b) { b[0] = gidCanasta; }},
      {"card count above 166", [](std::vector<uint8_t>& b) { b[4 + 2 * 676 + 664] = 200; }},
      {"seat kind 9", [](std::vector<uint8_t>& b) { b[4 + 2 * 676 + 672] = 9; }},
      {"row text longer than its field", [](std::vector<uint8_t>& b) { b[23432] = 250; }},
      // The chip snapshot: stack 8's count of type 1 (a negative int16, then 5,001) and the
      // marker kind of its slot 1.
      {"negative chip count", [](std::vector<uint8_t>& b) { b[gameImageChipOffset() + 7 * 16 + 3] = 0xff; }},
      {"chip count above 5,000",
       [](std::vector<uint8_t>& b) {
         b[gameImageChipOffset() + 7 * 16 + 2] = 5001 & 0xff;
         b[gameImageChipOffset() + 7 * 16 + 3] = 5001 >> 8;
       }},
      {"marker kind 3", [](std::vector<uint8_t>& b) { b[gameImageChipOffset() + 7 * 16 + 15] = 3; }},
  };
  // Each pass sets values the file does not hold, 7 games and c7 against the saved 2 and dK, so a
  // load that copied them before finishing its checks would show.
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    c.spoil(bad);
    writeAll(base + ".ska", bad);
    cg.gs.gamesPlayed = 7;
    sp[2].slots[1].card = card("c7#1");
    boxes.clear();
    EXPECT_FALSE(cg.loadGame(base)) << c.what;
    EXPECT_EQ(cg.gs.gamesPlayed, 7) << c.what << ": the running game stays";
    EXPECT_EQ(cardText(sp[2].slots[1].card), "c7") << c.what;
    EXPECT_EQ(boxes.size(), 1u) << c.what << ": the user is told";
  }
  // The undamaged image must still load, which shows that the refusals came from the spoiled
  // bytes.
  writeAll(base + ".ska", good);
  EXPECT_TRUE(cg.loadGame(base));
  EXPECT_EQ(cg.gs.gamesPlayed, 2);
  EXPECT_EQ(cardText(sp[2].slots[1].card), "dK");
}

TEST_F(SavedGameTest, AMissingFileIsFalseWithoutChange) {
  cg.gs.gamesPlayed = 5;
  EXPECT_FALSE(cg.loadGame(programPath("\\save\\nichtda")));
  EXPECT_EQ(cg.gs.gamesPlayed, 5);
}

TEST_F(SavedGameTest, SkatModuleStateTravelsWithTheGame) {
  trickCards = handOf("cJ sJ");
  pendingSpecialGames = "BR";
  skatGameArea().currentBid = 23;
  ASSERT_FALSE(cg.saveGame(base, "probe", true));
  clearHand(trickCards);
  pendingSpecialGames = "";
  skatGameArea().currentBid = 0;
  ASSERT_TRUE(cg.loadGame(base));
  EXPECT_EQ(handText(trickCards), "cJ sJ");
  EXPECT_EQ(pendingSpecialGames.str(), "BR");
  EXPECT_EQ(skatGameArea().currentBid, 23);
  EXPECT_EQ(skatArea, &skatGameArea()) << "the Skat module works on the loaded area";
}

// x is set to 123 after the save, so a load that reads the panel record overwrites it and a load
// in tutorial mode keeps it.
TEST_F(SavedGameTest, LoadingInTutorialModeLeavesThePanelRecordUnread) {
  ASSERT_FALSE(cg.saveGame(base, "probe", true));
  elementOf(dlgIPanel, elTableInfoText).x = 123;
  cg.gs.tutorialMode = 1;
  ASSERT_TRUE(cg.loadGame(base));
  EXPECT_EQ(elementOf(dlgIPanel, elTableInfoText).x, 123);
  cg.gs.tutorialMode = 0;
  ASSERT_TRUE(cg.loadGame(base));
  EXPECT_NE(elementOf(dlgIPanel, elTableInfoText).x, 123);
}

}  // namespace

namespace {

// The five draws move the generator on, so saving only the seed would not be enough. Each expected
// number packs a draw from both generators: 17 and 5 give 1705, and the second part stays below
// 100.
TEST_F(SavedGameTest, TheGeneratorsDrawOnAsSavedAndOldSavesLeaveThemAlone) {
  randomSeed(77);
  for (int i = 0; i < 5; i++) randomBelow(32);
  ASSERT_FALSE(cg.saveGame(base, "probe", true));
  std::vector<int32_t> expected;
  for (int i = 0; i < 8; i++) expected.push_back(randomBelow(32) * 100 + tableRandomBelow(32));
  const std::vector<uint8_t> image = readAll(base + ".ska");
  bool stored = false;
  for (size_t k = 14712; k < 14728; k++) stored |= image[k] != 0;
  EXPECT_TRUE(stored) << "the states lie at offsets 14,712..14,727";

  randomSeed(5);
  ASSERT_TRUE(cg.loadGame(base));
  std::vector<int32_t> drawn;
  for (int i = 0; i < 8; i++) drawn.push_back(randomBelow(32) * 100 + tableRandomBelow(32));
  EXPECT_EQ(drawn, expected);

  // A save without states (all zeros there) keeps the running generators.
  std::vector<uint8_t> old = image;
  std::fill(old.begin() + 14712, old.begin() + 14728, uint8_t(0));
  writeAll(base + ".ska", old);
  randomSeed(5);
  // This is the draw that seed 5 gives without a load. After seeding again, a load that copied the
  // zeros into the generator would change the next draw.
  const int32_t first = randomBelow(1000);
  randomSeed(5);
  ASSERT_TRUE(cg.loadGame(base));
  EXPECT_EQ(randomBelow(1000), first);
}

}  // namespace
