// Text tables: reading fragments.txt and messages.txt, text and message lookup, suit tokens.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "engine/error_log.h"
#include "engine/texts.h"
#include "tests/engine/temp_folder.h"
#include "tests/support/alerts.h"

namespace {

// Runs the text and message loaders on files written to a temporary program folder and checks what
// lookupText, findMessage and the global textTables then give. The fixture helpers keep the needed
// order: write the file, set language and column, then load. Tables and error log are global, so
// they are reset before and after a fixture test, while a second load within one test starts on
// the slots the first one left. The closing tests cover suit tokens and the enter callback without
// the fixture.
class TextTables : public ::testing::Test {
 protected:
  void SetUp() override {
    resetTextTables();
    resetErrorLog();
  }
  void TearDown() override {
    resetTextTables();
    resetErrorLog();
  }
  // Column 1 is the first text column of a record, 2 the second. Nothing is cleared here, so a
  // repeated call loads over the slots already filled.
  void loadFragmentsFrom(const std::string& bytes, int column = 1) {
    folder.write(kFragmentsFile, bytes);
    setLanguage("deutsch", column);
    loadFragments();
  }
  void loadMessagesFrom(const std::string& bytes, int column = 1) {
    folder.write(kMessagesFile, bytes);
    setLanguage("deutsch", column);
    loadMessageTable();
  }
  TempProgramFolder folder;
};

// Fields are key, number, text of column 1 and text of column 2. The last field ends with the
// file, without a closing # or line break, and the record still counts as complete.
const char* const playerRecord = "f_x#7#Spieler % hat % Punkte#Player % has % points";

TEST_F(TextTables, LooksUpTheSelectedColumnAndFillsMarksInOrder) {
  loadFragmentsFrom(playerRecord);
  EXPECT_EQ(lookupText("f_x", "Anna", "12"), "Spieler Anna hat 12 Punkte");
  EXPECT_EQ(textTables.fragmentTable[0].number, 7);

  loadFragmentsFrom(playerRecord, 2);
  EXPECT_EQ(lookupText("f_x", "Anna", "12"), "Player Anna has 12 points");
  // The last argument true answers from the first column although column 2 was loaded.
  EXPECT_EQ(lookupText("f_x", "Anna", "12", "", "", true), "Spieler Anna hat 12 Punkte");
}

TEST_F(TextTables, FillsMarksInOnePassOverTheTemplate) {
  loadFragmentsFrom(
      "f_two##a % b %#\r\n"
      "f_none##ohne Marke#\r\n"
      "f_five##%,%,%,%,%#\r\n");
  // p1 to p4 go to the % marks from left to right. In the first row, filling the first mark gives
  // "a 50% b %"; a search restarted from the beginning would then put x into the value's own % and
  // end with "a 50x b %".
  struct Case {
    const char* key;
    const char* p1;
    const char* p2;
    const char* p3;
    const char* p4;
    const char* expected;
  } cases[] = {
      {"f_two", "50%", "x", "", "", "a 50% b x"},  // a "%" brought in by a value stays
      {"f_two", "", "x", "", "", "a  b x"},        // an empty value removes its mark
      {"f_two", "1", "2", "3", "4", "a 1 b 2"},    // values without a mark are dropped
      {"f_none", "1", "2", "", "", "ohne Marke"},
      {"f_five", "1", "2", "3", "4", "1,2,3,4,%"},  // marks beyond the fourth stay
      {"f_missing", "1", "", "", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lookupText(c.key, c.p1, c.p2, c.p3, c.p4), c.expected)
        << c.key << " with " << c.p1 << ", " << c.p2;
}

TEST_F(TextTables, FirstOfTwoEqualKeysWinsAndKeysCompareExactly) {
  loadFragmentsFrom("f_a##erster#\r\nf_a##zweiter#\r\nF_B##gross#\r\n");
  EXPECT_EQ(lookupText("f_a"), "erster");
  EXPECT_EQ(lookupText("f_b"), "");
  EXPECT_EQ(lookupText("F_B"), "gross");
  // An empty key finds the first slot never filled, whose text is empty.
  EXPECT_EQ(lookupText(""), "");
}

TEST_F(TextTables, CutsKeysAndTextsToTheirCapacities) {
  std::string key(40, 'k');
  std::string text(200, 't');
  loadFragmentsFrom(key + "##" + text + "#\r\n");
  // The stored key has 32 letters, so asking with 40 does not match it, while asking with the
  // first 32 does.
  EXPECT_EQ(lookupText(key), "") << "a key longer than 32 is stored cut";
  EXPECT_EQ(lookupText(key.substr(0, 32)), std::string(128, 't'));
}

TEST_F(TextTables, ReadsFieldsAcrossLinesAndToleratesLineBreaksBetweenRecords) {
  // One field a line, LF dropped inside a field, blank lines and a final CR LF.
  loadFragmentsFrom("\r\nf_a\r\n3\r\neins\r\none\r\n\r\n\r\nf_b##zw\nei#two\r\n\r\n");
  EXPECT_EQ(textTables.fragmentCount, 2);
  EXPECT_EQ(lookupText("f_a"), "eins");
  EXPECT_EQ(textTables.fragmentTable[0].number, 3);
  EXPECT_EQ(lookupText("f_b"), "zwei");
  EXPECT_EQ(textTables.fragmentTable[1].number, -1) << "an empty number field is -1";
}

TEST_F(TextTables, ReadsUmlautsByteForByte) {
  loadFragmentsFrom("f_franz_könig##König#King\r\n");
  EXPECT_EQ(lookupText("f_franz_könig"), "König");
  // In UTF-8 the ö takes two bytes and the size would be 6, so this source's literals must be
  // compiled in a one-byte character set.
  EXPECT_EQ(lookupText("f_franz_könig").size(), 5u) << "one byte per umlaut";
}

TEST_F(TextTables, MessageRecordsTakeKindIdAndTheSelectedColumn) {
  loadMessagesFrom(
      "mb_yesno#5#Frage#Wirklich?#Question#Really?\r\n"
      "MB_YESNO#6#a#b#c#d\r\n"
      "mb_okeula#7#a#b#c#d\r\n"
      "mb_ok#8#a#b#c#d\r\n"
      "mb_other#9#a#b#c#d\r\n"
      "mb_ok##ohne#Nummer##\r\n");
  // The kind decides the buttons: mb_yesno gives 4, mb_okeula 2, mb_ok and an unknown kind 0.
  // MB_YESNO gives 0 too, because case counts. Id -1 is the record whose id field is empty.
  struct Case {
    int id;
    int buttons;
  } cases[] = {{5, 4}, {6, 0}, {7, 2}, {8, 0}, {9, 0}, {-1, 0}};
  for (const Case& c : cases) {
    TVTLMessageBoxRecord m = findMessage(c.id);
    EXPECT_EQ(m.id, c.id);
    EXPECT_EQ(m.buttons, c.buttons) << "id " << c.id;
  }
  EXPECT_EQ(findMessage(5).title.str(), "Frage");
  EXPECT_EQ(findMessage(5).text.str(), "Wirklich?");

  loadMessagesFrom("mb_yesno#5#Frage#Wirklich?#Question#Really?", 2);
  EXPECT_EQ(findMessage(5).title.str(), "Question");
  EXPECT_EQ(findMessage(5).text.str(), "Really?");
}

TEST_F(TextTables, AMissingMessageIsTheEmptyRecord) {
  loadMessagesFrom("mb_yesno#5#Frage#Wirklich?##\r\n");
  TVTLMessageBoxRecord m = findMessage(44);
  EXPECT_EQ(m.id, 0);
  EXPECT_EQ(m.buttons, 0);
  EXPECT_TRUE(m.title.empty());
  EXPECT_TRUE(m.text.empty());
}

TEST_F(TextTables, CutsMessageTitlesAndTexts) {
  loadMessagesFrom("mb_ok#1#" + std::string(40, 'T') + "#" + std::string(300, 'x') + "##\r\n");
  EXPECT_EQ(findMessage(1).title.str(), std::string(32, 'T'));
  EXPECT_EQ(findMessage(1).text.str(), std::string(255, 'x'));
}

TEST_F(TextTables, FastModeAnswersEmpty) {
  loadFragmentsFrom("f_a##eins#\r\n");
  loadMessagesFrom("mb_yesno#5#Frage#Wirklich?##\r\n");
  // Set after both loads, so the empty answers come from the flag and not from empty tables.
  textTables.fastMode = true;
  EXPECT_EQ(lookupText("f_a"), "");
  EXPECT_EQ(findMessage(5).id, 0);
}

TEST_F(TextTables, ALaterLoadKeepsSlotsAboveItsCount) {
  loadFragmentsFrom("f_a##eins#\r\nf_b##zwei#\r\n");
  loadFragmentsFrom("f_c##drei#\r\n");
  EXPECT_EQ(textTables.fragmentCount, 1);
  EXPECT_EQ(lookupText("f_c"), "drei");
  // f_c took slot 0 from f_a, but slot 1 still holds f_b. The lookup therefore reaches past
  // fragmentCount, which is 1 here.
  EXPECT_EQ(lookupText("f_b"), "zwei");
}

// Keys asked again and again from the same place are remembered by that place: a buffer
// that holds another key, and a table loaded since, still get their own texts.
TEST_F(TextTables, ARememberedKeyFollowsItsBufferAndTheTable) {
  loadFragmentsFrom("f_a##eins#\r\nf_b##zwei#\r\n");
  // One buffer serves the whole loop: its address stays while its content changes, so a memory
  // going by the address alone would answer with the previous key's text.
  char key[] = "f_a";
  // The later rows make remembered answers stale: the sixth loads a table in which f_a moves from
  // slot 0 to slot 1, and f_x, a miss in the fourth row, must be found in the seventh.
  const struct {
    const char* key;
    const char* fragments;  // loaded before the lookup; nullptr keeps the table
    const char* expected;
  } cases[] = {
      {"f_a", nullptr, "eins"},   {"f_a", nullptr, "eins"}, {"f_b", nullptr, "zwei"},
      {"f_x", nullptr, ""},       {"f_a", nullptr, "eins"}, {"f_a", "f_x##neu#\r\nf_a##drei#\r\n", "drei"},
      {"f_x", nullptr, "neu"},    {"f_b", "f_b##vier#\r\n", "vier"},
  };
  for (const auto& c : cases) {
    if (c.fragments) loadFragmentsFrom(c.fragments);
    // Copies 4 bytes, three letters and the closing NUL, so a key in the rows must have exactly
    // three letters.
    std::memcpy(key, c.key, sizeof key);
    EXPECT_EQ(lookupText(key), c.expected) << "key " << c.key;
  }
}

// A damaged table is reported in the error log and by an alert; the records read before the
// damage stay and the program goes on.
TEST_F(TextTables, ADamagedTableIsReportedAndKeepsWhatWasRead) {
  // In the first file f_b ends before its second column. In the second, x1 is no number and
  // reading stops there, so the well-formed f_c after it is not taken either.
  struct Case {
    const char* name;
    std::string bytes;
    int kept;
    const char* message;
  } cases[] = {
      {"cut short", "f_a##eins#one\r\nf_b##zwei", 1, "Read beyond end of file"},
      {"bad number", "f_a##eins#one\r\nf_b#x1#zwei#two\r\nf_c##drei#three", 1,
       "'x1' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetTextTables();
    // The previous round's log must go, or its lines could satisfy the searches below.
    std::filesystem::remove(programPath("\\errors.txt"));
    setErrorLogFile(programPath("\\errors.txt"));
    AlertCollector alerts;
    loadFragmentsFrom(c.bytes);
    EXPECT_EQ(textTables.fragmentCount, c.kept);
    EXPECT_EQ(lookupText("f_a"), "eins");
    EXPECT_EQ(lookupText("f_b"), "") << "the damaged record is not stored";
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts.texts()[0], std::string("ACHTUNG! loadFragments: Fehler in ") +
                                     kFragmentsFile + " nach 1 Einträgen: " + c.message);
    std::string log = folder.read("\\errors.txt");
    EXPECT_NE(log.find(std::string("Message: ") + c.message + "\r\n"), std::string::npos) << log;
    // The report's call stack names the reader, and a line names the file.
    EXPECT_NE(log.find("Routine loadFragments"), std::string::npos) << log;
    EXPECT_NE(log.find("fragments.txt refused after 1 records: " + std::string(c.message)), std::string::npos) << log;
  }
}

TEST_F(TextTables, AFileFarBeyondAnyTableIsRefusedUnread) {
  AlertCollector alerts;
  // 4 << 20 is 4194304, the limit in the message, so the record in front pushes the file over it.
  // That record is well formed; a count of 0 shows that it was not stored.
  loadFragmentsFrom(std::string(playerRecord) + "\r\n" + std::string(4 << 20, 'x'));
  EXPECT_EQ(textTables.fragmentCount, 0);
  ASSERT_EQ(alerts.count(), 1u);
  EXPECT_EQ(alerts.texts()[0], std::string("ACHTUNG! loadFragments: Fehler in ") + kFragmentsFile +
                                   " nach 0 Einträgen: File larger than 4194304 bytes");
}

TEST_F(TextTables, AMissingFileLeavesAnEmptyTableAndIsReported) {
  AlertCollector alerts;
  setLanguage("deutsch", 1);
  loadMessageTable();
  EXPECT_EQ(textTables.messageCount, 0);
  ASSERT_EQ(alerts.count(), 1u);
  EXPECT_EQ(alerts.texts()[0], std::string("ACHTUNG! loadMessageTable: Fehler in ") +
                                   kMessagesFile + " nach 0 Einträgen: File not found");
}

TEST_F(TextTables, RecordsBeyondTheCapacityAreReportedAndTheFirstOnesKept) {
  std::string fragments;
  for (int i = 0; i < kFragmentCapacity + 1; i++) fragments += "f_" + std::to_string(i) + "##t#\r\n";
  std::string messages;
  // Ids start at 1 because findMessage answers id 0 for a miss, and a record with id 0 would look
  // the same.
  for (int i = 1; i <= kMessageCapacity + 1; i++) messages += "mb_ok#" + std::to_string(i) + "#a#b##\r\n";
  AlertCollector alerts;
  loadFragmentsFrom(fragments);
  loadMessagesFrom(messages);
  EXPECT_EQ(textTables.fragmentCount, kFragmentCapacity);
  EXPECT_EQ(lookupText("f_500"), "t");
  EXPECT_EQ(textTables.messageCount, kMessageCapacity);
  EXPECT_EQ(findMessage(46).id, 46);
  // Ids follow the record order from 1, so 46 found and 47 missing put kMessageCapacity at 46.
  // Likewise f_500 is the 501st fragment and needs a capacity of at least 501.
  EXPECT_EQ(findMessage(47).id, 0);
  ASSERT_EQ(alerts.count(), 2u);
  EXPECT_NE(alerts.texts()[0].find("Range check error"), std::string::npos) << alerts.texts()[0];
}

TEST_F(TextTables, ExactlyFullTablesLoadWithoutComplaint) {
  std::string fragments;
  for (int i = 0; i < kFragmentCapacity; i++) fragments += "f_" + std::to_string(i) + "##t#\r\n";
  loadFragmentsFrom(fragments);
  EXPECT_EQ(textTables.fragmentCount, kFragmentCapacity);
}

// Truncated and random bytes: the loaders neither crash nor hang, keep to the capacities and
// report a damaged file with one clear alert.
TEST_F(TextTables, TruncatedAndRandomBytesGiveAClearReportOrATable) {
  const std::string fragments = "f_a#1#eins#one\r\nf_b#2#zwei#two\r\n";
  const std::string messages = "mb_yesno#5#Frage#Wirklich?#Question#Really?\r\nmb_ok#6#a#b#c#d";
  std::vector<std::pair<std::string, std::string>> cases;  // fragments bytes, messages bytes
  // Cuts both files after k bytes, from nothing to the whole. substr accepts a count beyond the
  // end, so the shorter file is repeated whole until the longer one is through.
  for (size_t k = 0; k <= fragments.size() || k <= messages.size(); k++)
    cases.emplace_back(fragments.substr(0, k), messages.substr(0, k));
  std::mt19937 rng(20261210);
  // The length is given because the string would otherwise stop before the NUL: 20 characters plus
  // the terminator make 21.
  const std::string alphabet("#\r\n0123456789-+ab_\xE4\xFC", 21);  // with the closing NUL byte
  for (int n = 0; n < 300; n++) {
    std::string f, m;
    for (size_t len = rng() % 200; len > 0; len--) f += alphabet[rng() % alphabet.size()];
    for (size_t len = rng() % 200; len > 0; len--) m += alphabet[rng() % alphabet.size()];
    cases.emplace_back(f, m);
  }
  for (const auto& [f, m] : cases) {
    AlertCollector alerts;
    loadFragmentsFrom(f);
    loadMessagesFrom(m);
    ASSERT_LE(alerts.count(), 2u);
    for (const std::string& a : alerts.texts())
      EXPECT_EQ(a.rfind("ACHTUNG! load", 0), 0u) << "expected a load report, got " << a;
    EXPECT_GE(textTables.fragmentCount, 0);
    EXPECT_LE(textTables.fragmentCount, kFragmentCapacity);
    EXPECT_LE(textTables.messageCount, kMessageCapacity);
    for (int i = 0; i < textTables.fragmentCount; i++) {
      EXPECT_LE(textTables.fragmentTable[i].key.len, 32);
      EXPECT_LE(textTables.fragmentTable[i].text.len, 128);
    }
    // A load keeps slots above its count, so without this reset one case's leftovers would reach
    // the next.
    resetTextTables();
  }
  // The whole files load without a report.
  AlertCollector alerts;
  loadFragmentsFrom(fragments);
  loadMessagesFrom(messages);
  EXPECT_EQ(alerts.count(), 0u);
  EXPECT_EQ(textTables.fragmentCount, 2);
  EXPECT_EQ(textTables.messageCount, 2);
}

TEST(SuitTokens, BecomeTheFontsSuitCharacters) {
  // s_herzn loses its n with the token while s_pikass keeps ass, so s_herz must not be replaced
  // first or the n would stay. "\x15" and "ass" are separate literals because a hex escape takes
  // in following hex digits, and a is one.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"s_herzn", "\x16"},
      {"s_pikass", "\x15" "ass"},
      {"(s_kreuz+s_pik,s_herz+s_karo)", "(\x14+\x15,\x16+\x17)"},
      {"s_karoxs_karo", "\x17x\x17"},
      {"ohne", "ohne"},
  };
  for (const Case& c : cases) EXPECT_EQ(replaceSuitTokens(c.text), c.expected) << c.text;
}

TEST(SuitTokens, ReplaceTokenSaysWhetherItReplaced) {
  std::string text = "a s_pik b s_pik";
  EXPECT_TRUE(replaceToken("s_pik", "P", text));
  EXPECT_EQ(text, "a P b P");
  EXPECT_FALSE(replaceToken("s_herz", "H", text));
  // Both x become xx, giving xxxx. The search must go on behind the inserted text; starting over
  // would find a new x without end.
  std::string self = "xx";
  EXPECT_TRUE(replaceToken("x", "xx", self)) << "a replacement holding its token ends";
  EXPECT_EQ(self, "xxxx");
}

TEST(EnterCallback, IsStoredForTheKeyboardNavigation) {
  int got = 0;
  setEnterCallback([&](int32_t d, int32_t e) { got = d * 100 + e; });
  ASSERT_TRUE(textTables.onEnterKey);
  textTables.onEnterKey(3, 7);
  EXPECT_EQ(got, 307);
  // The stored lambda refers to the local got, so it must be removed before this function returns;
  // no fixture does it here.
  setEnterCallback(nullptr);
}

}  // namespace
