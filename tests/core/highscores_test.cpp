// Highscores: the file's byte layout, loading and saving with damaged files, the default
// tables, insertion and reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/highscores.h"
#include "engine/error_log.h"
#include "platform/errors.h"
#include "tests/core/core_state_fixture.h"

namespace {

using HighscoreTest = CoreStateTest;

// A file that cannot be opened gives an empty vector, the same as an empty file. Callers that must
// tell the two apart check the size or ask whether the file exists.
std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Creates the parent folders first, because an ofstream does not. Old content is replaced
// entirely, so a shorter image leaves no tail of a longer one.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// An entry takes 112 bytes, a table 20 entries (2240) and a game 3 tables (6720). Games count from
// 0, tables and slots from 1. So entryAt(13, 2, 7) is 87360 + 2240 + 672 = 90272, and the last
// slot, entryAt(18, 3, 20) = 127568, ends at the file size of 127680.
size_t entryAt(int game, int table, int slot) {
  return size_t(6720 * game + 2240 * (table - 1) + 112 * (slot - 1));
}

std::unique_ptr<THighscores> defaults() {
  auto hs = std::make_unique<THighscores>();
  resetAllHighscores(*hs);
  return hs;
}

TEST_F(HighscoreTest, EntryFieldsSitAtTheirOffsets) {
  auto hs = std::make_unique<THighscores>();
  resetAllHighscores(*hs);
  THighscoreEntry& e = (*hs)[13][2][7];
  e.place = 7;
  e.points = -123456;
  e.name = "Zoë";
  e.empty = 1;
  std::vector<uint8_t> b = highscoreImage(*hs);
  // An assertion that ends the test, because the indexing below would run past a shorter vector.
  ASSERT_EQ(b.size(), 127680u);
  EXPECT_EQ(size_t(highscoreFileSize), 19u * 3 * 20 * 112);

  size_t at = entryAt(13, 2, 7);
  EXPECT_EQ(b[at], 7);
  EXPECT_EQ(b[at + 1] | b[at + 2] | b[at + 3], 0) << "padding after the place";
  // The top byte is made unsigned before its shift by 24. As an int, 0xFF << 24 would not fit.
  EXPECT_EQ(int32_t(b[at + 4] | b[at + 5] << 8 | b[at + 6] << 16 | uint32_t(b[at + 7]) << 24), -123456);
  // Three Windows-1252 bytes, although the same name takes four in UTF-8.
  EXPECT_EQ(b[at + 8], 3) << "name length";
  EXPECT_EQ(b[at + 9], 'Z');
  EXPECT_EQ(b[at + 11], 0xEB) << "ë as one Windows-1252 byte";
  // The flag follows the length byte at 8 and the 100 name bytes from 9 to 108. Two padding bytes
  // then fill the entry to 112.
  EXPECT_EQ(b[at + 109], 1) << "empty flag";
  EXPECT_EQ(b[at + 110] | b[at + 111], 0);
  // The neighbours: the slot before and the first slot of the next table and game.
  EXPECT_EQ(b[at - 112], 6);
  EXPECT_EQ(b[entryAt(13, 3, 1)], 1);
  EXPECT_EQ(b[entryAt(14, 1, 1)], 1);
  EXPECT_EQ(b[entryAt(18, 3, 20)], 20) << "last slot of game id 18";
}

TEST_F(HighscoreTest, SaveAndLoadRoundTrip) {
  resetAllHighscores(cg.highscores);
  ASSERT_EQ(insertHighscore(cg.highscores, gidSkat, 3, 5000, "Erika", false), 1);
  cg.saveHighscores();
  std::vector<uint8_t> saved = highscoreImage(cg.highscores);
  EXPECT_EQ(readBytes(hsPath()), saved);
  EXPECT_FALSE(std::filesystem::exists(hsPath() + ".tmp"));

  // A blank state forgets the tables in memory, so what is compared next can come only from the
  // file.
  cg = blank();
  cg.loadHighscores();
  EXPECT_EQ(highscoreImage(cg.highscores), saved);
  EXPECT_EQ(cg.highscores[gidSkat][3][1].name.str(), "Erika");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(HighscoreTest, MissingFileStartsWithTheDefaultsWithoutNotice) {
  cg.loadHighscores();
  EXPECT_EQ(highscoreImage(cg.highscores), highscoreImage(*defaults()));
  // Loading without a file also writes the defaults at once, in full size.
  EXPECT_EQ(readBytes(hsPath()).size(), 127680u);
  EXPECT_TRUE(boxes.empty());
}

// A damaged file keeps every table and entry that reads soundly: a damaged ranked entry is
// dropped (the entries below move up, a placeholder takes rank 10), a damaged placeholder slot
// becomes a placeholder again, a table without one sound ranked entry takes the defaults. The
// repair is written back and said once, in errors.txt, not in a box.
TEST_F(HighscoreTest, DamagedEntriesCostOnlyThemselves) {
  auto base = defaults();
  // Two entries that differ from the defaults. Without them, a load that threw everything away and
  // took the defaults would pass many of the cases.
  ASSERT_EQ(insertHighscore(*base, gidSkat, 3, 5000, "Erika", false), 1);
  ASSERT_EQ(insertHighscore(*base, gidCanasta, 1, 9999, "Zoë", false), 1);
  const std::vector<uint8_t> good = highscoreImage(*base);
  // Builds the tables expected after one ranked entry is lost. Whole entries are copied, places
  // included: after losing rank 3 of a default table, slot 3 carries place 4, and slots 9 and 10
  // both carry place 10. For rank 10 the loop does not run and only the placeholder is set.
  auto dropRank = [](THighscores& hs, int game, int table, int rank) {
    THighscoreTable& t = hs[game][table];
    for (int s = rank; s < 10; s++) t[s] = t[s + 1];
    t[10] = THighscoreEntry{10, 0, {}, 1};
    t[10].name = "{f_highscore_leer}";
  };
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    std::function<void(THighscores&)> expect;
  };
  // Each case damages a copy of the good file and applies the matching change to a copy of its
  // tables. An empty expectation means the loss leaves no trace: the byte missing in the short
  // file is padding of the last slot. The cut at entryAt(2, 1, 1) = 13440 keeps games 0 and 1, so
  // Erika stays in Skat while Canasta falls back to its defaults and loses Zoë.
  const Case cases[] = {
      {"place 0 in Doppelkopf's table 2, rank 3", [](auto& b) { b[entryAt(5, 2, 3)] = 0; },
       [&](THighscores& hs) { dropRank(hs, 5, 2, 3); }},
      {"name length 101 in Mau-Mau's rank 1", [](auto& b) { b[entryAt(0, 1, 1) + 8] = 101; },
       [&](THighscores& hs) { dropRank(hs, 0, 1, 1); }},
      {"empty flag 2 in Blackjack's rank 10", [](auto& b) { b[entryAt(9, 1, 10) + 109] = 2; },
       [&](THighscores& hs) { dropRank(hs, 9, 1, 10); }},
      {"place 21 in the last placeholder slot", [](auto& b) { b[entryAt(18, 3, 20)] = 21; }, [](THighscores&) {}},
      {"every rank of Skat's table 3 damaged",
       [](auto& b) {
         // With all ten places 0, no sound ranked entry is left and the table takes its defaults,
         // so Erika's entry goes too.
         for (int r = 1; r <= 10; r++) b[entryAt(1, 3, r)] = 0;
       },
       [](THighscores& hs) { resetHighscoreTable(hs, gidSkat, 3); }},
      {"long by one byte", [](auto& b) { b.push_back(0x55); }, [](THighscores&) {}},
      {"short by one byte", [](auto& b) { b.pop_back(); }, [](THighscores&) {}},
      {"cut after Skat's tables", [](auto& b) { b.resize(entryAt(2, 1, 1)); },
       [](THighscores& hs) { resetHighscoreTable(hs, gidCanasta, 1); }},
      {"all zeros", [](auto& b) { std::fill(b.begin(), b.end(), 0); },
       [](THighscores& hs) { resetAllHighscores(hs); }},
      {"empty file", [](auto& b) { b.clear(); }, [](THighscores& hs) { resetAllHighscores(hs); }},
  };
  // errors.txt lies two folders above the one that holds the highscore file.
  const std::string errors = std::filesystem::path(hsPath()).parent_path().parent_path().parent_path() / "errors.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    auto expected = std::make_unique<THighscores>(*base);
    c.expect(*expected);
    // The old log must go before the load, or the line count below would include messages of
    // earlier cases.
    std::filesystem::remove(errors);
    setErrorLogFile(errors);
    cg = blank();
    writeBytes(hsPath(), bytes);
    cg.loadHighscores();
    setErrorLogFile("");
    EXPECT_EQ(highscoreImage(cg.highscores), highscoreImage(*expected));
    EXPECT_TRUE(boxes.empty()) << "no box: the repair is said in errors.txt";
    const std::vector<uint8_t> log = readBytes(errors);
    const std::string text(log.begin(), log.end());
    // One line per load, however many entries were damaged: the file of zeros also gives just one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("hs.dat"), std::string::npos) << text;
    EXPECT_EQ(readBytes(hsPath()), highscoreImage(*expected)) << "the repaired tables are written back";
  }
}

TEST_F(HighscoreTest, PaddingAndLongNamesDoNotCountAsDamage) {
  std::vector<uint8_t> b = highscoreImage(*defaults());
  b[entryAt(1, 1, 1) + 1] = 0x55;      // padding the program never writes
  // Only the length byte changes, so whatever follows the default name now counts as part of it.
  // 100 is the largest sound length; 101 is damage in the test above.
  b[entryAt(1, 1, 2) + 8] = 100;       // a name of the full 100 characters
  writeBytes(hsPath(), b);
  cg.loadHighscores();
  EXPECT_TRUE(boxes.empty());
  // The odd padding byte makes a rewrite visible, since the program would write 0 there.
  EXPECT_EQ(readBytes(hsPath()), b) << "a sound file is not written again";
  EXPECT_EQ(cg.highscores[1][1][2].name.len, 100);
}

TEST_F(HighscoreTest, SavingCreatesTheSettingsFolderAndReportsFailures) {
  cg.saveHighscores();
  EXPECT_EQ(readBytes(hsPath()).size(), 127680u);

  std::filesystem::remove(hsPath());
  // This turns the highscore path itself into a folder with something in it, so no file can take
  // its place and the save must fail. The file from the first save has to be removed beforehand,
  // as a folder cannot be created under its name.
  std::filesystem::create_directories(hsPath() + "/blocked");
  EXPECT_THROW(cg.saveHighscores(), EInOutError);
  EXPECT_FALSE(std::filesystem::exists(hsPath() + ".tmp")) << "no temporary file left behind";
}

TEST_F(HighscoreTest, DefaultPoints) {
  struct Case { int game, table, rank; int32_t want; };
  // Worked roundings: 503 is 100.6 fives, so 101 * 5 = 505, and 27 is 5.4 fives, so 25. The two
  // ties go different ways: 528.5 tens become 528, but 589.5 tens become 590.
  const Case cases[] = {
      {gidSkat, 1, 1, 505},      // 500 + 3, to fives
      {gidSkat, 1, 10, 25},      // 10 + 17, to fives
      {gidHearts, 1, 1, 43},     // ascending from 40
      {gidHearts, 1, 10, 103},   // ... to 100
      {gidCanasta, 3, 1, 9020},  // 9,000 + 19, to tens
      {gidCanasta, 1, 3, 5280},  // 5,285 to tens: the half goes to even
      {gidCanasta, 3, 8, 5900},  // 5,895 to tens: the half goes to even
      {gidWar, 1, 1, 26},
      {gidOldMaid, 1, 5, 7},     // spread below 15: no irregularity
      {gidNone, 2, 4, 0},
  };
  for (const Case& c : cases) {
    int32_t got = defaultHighscorePoints(c.game, c.table, c.rank);
    EXPECT_EQ(got, c.want) << "game " << c.game << " table " << c.table << " rank " << c.rank
                           << ": expected " << c.want << ", got " << got;
  }
}

TEST_F(HighscoreTest, DefaultTablesAreRankedAndFilledWithPlaceholders) {
  auto hs = defaults();
  for (int g = 0; g < gidNone; g++)
    for (int t = 1; t <= 3; t++) {
      const THighscoreTable& table = (*hs)[g][t];
      for (int s = 2; s <= 10; s++) {
        // In Hearts few points are good, so the order is reversed. Equal neighbours are allowed in
        // both directions.
        bool ordered = g == gidHearts ? table[s].points >= table[s - 1].points
                                      : table[s].points <= table[s - 1].points;
        EXPECT_TRUE(ordered) << "game " << g << " table " << t << " slot " << s;
      }
      EXPECT_EQ(table[1].empty, 0);
      // Slots 1 to 10 hold the ranking, and the placeholders begin at 11.
      EXPECT_EQ(table[11].empty, 1);
      EXPECT_EQ(table[11].name.str(), "{f_highscore_leer}");
      EXPECT_EQ(table[20].place, 20);
    }
}

TEST_F(HighscoreTest, InsertionFindsItsPlace) {
  struct Case {
    const char* what;
    int game;
    int32_t value;
    int wantSlot;
  };
  auto hs = defaults();
  // The limits are read from the default tables, so the cases stay exactly on a tie, or one point
  // below it, if the default points change.
  int32_t second = (*hs)[gidSkat][1][2].points;
  int32_t tenth = (*hs)[gidSkat][1][10].points;
  int32_t heartsThird = (*hs)[gidHearts][1][3].points;
  const Case cases[] = {
      {"above the best", gidSkat, 100000, 1},
      {"equal ranks above the entry", gidSkat, second, 2},
      {"equal to the tenth", gidSkat, tenth, 10},
      {"below the tenth", gidSkat, tenth - 1, 0},
      {"zero is never entered", gidWar, 0, 0},
      {"negative is never entered", gidWar, -5, 0},
      {"Hearts: zero penalty points lead", gidHearts, 0, 1},
      {"Hearts: equal ranks above", gidHearts, heartsThird, 3},
      {"Hearts: negative never", gidHearts, -1, 0},
  };
  for (const Case& c : cases) {
    auto t = defaults();
    // The last argument says that the lower value is better. A result of 0 means the value was not
    // entered; otherwise it is the slot taken. On a tie the new entry takes the slot of the older
    // one, which moves down.
    int slot = insertHighscore(*t, c.game, 1, c.value, "Neu", c.game == gidHearts);
    EXPECT_EQ(slot, c.wantSlot) << c.what << ": expected slot " << c.wantSlot << ", got " << slot;
    // A refused value must leave all tables byte for byte as they were, and there is no slot to
    // look at afterwards.
    if (slot == 0) {
      EXPECT_EQ(highscoreImage(*t), highscoreImage(*hs)) << c.what << " changed the table";
      continue;
    }
    EXPECT_EQ((*t)[c.game][1][slot].name.str(), "Neu") << c.what;
    EXPECT_EQ((*t)[c.game][1][slot].points, c.value) << c.what;
    EXPECT_EQ((*t)[c.game][1][slot].place, slot) << c.what;
  }
}

TEST_F(HighscoreTest, InsertionMovesTheLowerEntriesDown) {
  auto t = defaults();
  // A copy, because the insertion changes the table in place.
  THighscoreTable before = (*t)[gidSkat][1];
  // One point more than the third takes slot 3, as long as the second still has more. The name of
  // 120 characters is longer than its field.
  insertHighscore(*t, gidSkat, 1, before[3].points + 1, std::string(120, 'x'), false);
  const THighscoreTable& after = (*t)[gidSkat][1];
  EXPECT_EQ(after[3].name.len, 100) << "the name is cut to its field";
  for (int s = 4; s <= 10; s++) {
    EXPECT_EQ(after[s].points, before[s - 1].points) << "slot " << s;
    // The place is not renumbered: the old third now sits in slot 4 with place 3, the same place
    // as the new entry above it.
    EXPECT_EQ(after[s].place, before[s - 1].place) << "places move with their entries";
  }
  EXPECT_EQ(after[11].empty, 1) << "the old tenth is dropped, slot 11 keeps its placeholder";
  EXPECT_EQ(after[2].points, before[2].points);
}

TEST_F(HighscoreTest, EnteringAResultSavesAndCongratulates) {
  resetAllHighscores(cg.highscores);
  std::string text = cg.enterHighscoreValue(gidWar, 1, 1000, "Erika", false);
  EXPECT_EQ(text, "{f_dialog_hs_habenplatz}{f_1st}{f_dialog_hs_platz}");
  EXPECT_EQ(readBytes(hsPath()), highscoreImage(cg.highscores));
  EXPECT_EQ(cg.enterHighscoreValue(gidWar, 1, 0, "Erika", false), "");
}

TEST_F(HighscoreTest, ResetFromTheDialogAsksFirst) {
  // Tables as they are when newly created, before any load or reset. After the answer No, the
  // state must still match them.
  auto zero = std::make_unique<THighscores>();
  cg.gameId = gidSkat;
  answer = mbAnswerNo;
  cg.resetHighscores(true);
  EXPECT_EQ(highscoreImage(cg.highscores), highscoreImage(*zero));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].id, 1);

  boxes.clear();
  answer = mbAnswerYes;
  cg.resetHighscores(true);
  // The question and then the notice. The boxes of the first round were cleared, so they do not
  // count here.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].id, 6) << "the notice after the reset";
  EXPECT_EQ(cg.highscores[gidSkat][3][1].points, defaultHighscorePoints(gidSkat, 3, 1));
  EXPECT_EQ(cg.highscores[gidCanasta][1][1].points, 0) << "other games stay";
  EXPECT_FALSE(std::filesystem::exists(hsPath())) << "a reset is not written";
}

TEST_F(HighscoreTest, ResetInPokerTouchesOnlyTheVariantTable) {
  cg.gameId = gidPoker;
  // No answer is set in this test, so it depends on the one the fixture starts with.
  cg.resetHighscores(true);
  EXPECT_NE(cg.highscores[gidPoker][1][1].points, 0);
  EXPECT_EQ(cg.highscores[gidPoker][2][1].points, 0);
  EXPECT_EQ(cg.highscores[gidPoker][3][1].points, 0);
}

TEST_F(HighscoreTest, DeveloperResetResetsEverythingWithoutQuestion) {
  // With false, the reset covers all games whatever gameId holds, and neither the question nor the
  // closing notice appears.
  cg.resetHighscores(false);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(highscoreImage(cg.highscores), highscoreImage(*defaults()));
}

}  // namespace
