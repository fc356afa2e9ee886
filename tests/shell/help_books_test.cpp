// The help books' reader, search, filter, chapter layout and panel estimate.
#include "shell/help_books.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/cg.h"
#include "engine/env_param.h"
#include "tests/engine/temp_folder.h"

namespace {

// Filter-neutral state: no game, French cards.
class HelpBooksTest : public ::testing::Test {
 protected:
  // Both settings are globals that outlive a test, so they are put aside here and TearDown writes
  // them back; a test may change them without disturbing the next one.
  void SetUp() override {
    savedGame = cg.gameId;
    savedStyle = envParam.cardStyle;
    cg.gameId = gidNone;
    envParam.cardStyle = 1;
  }
  void TearDown() override {
    cg.gameId = savedGame;
    envParam.cardStyle = savedStyle;
  }
  TGameId savedGame{};
  int32_t savedStyle = 1;
};

// Flattens the chapter list into "level:number:title;" per chapter so that a case compares in one
// string. It starts at index 1, because slot 0 is no chapter of the book but a placeholder titled
// "0".
std::string titles(const THelpContainer& b) {
  std::string s;
  for (int32_t i = 1; i <= b.count; i++) s += std::to_string(b.chapters[i].level) + ":" + std::to_string(b.chapters[i].number) + ":" + b.chapters[i].title + ";";
  return s;
}

// The level is the number of "!" marks before the chapter number: "#!!1#Teil#" gives "2:1:Teil;",
// "#3#Blatt#" gives level 0, a leaf. A head that cannot be read ends the loading, and the chapters
// before it stay.
TEST_F(HelpBooksTest, LoaderCases) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t count;
    const char* chapters;
  };
  std::string many = "T";
  // One chapter more than the reader holds. The matching case expects a count of 100 and has a
  // null title list.
  for (int i = 1; i <= 101; i++) many += "#" + std::to_string(i) + "#c" + std::to_string(i) + "#x\r\n";
  const Case cases[] = {
      {"empty file", "", 0, ""},
      {"title only", "Buch", 0, ""},
      {"one leaf", "Buch#1#Eins#\r\nText\r\n", 1, "0:1:Eins;"},
      {"levels and groups", "B\r\n#!!1#Teil#\r\n#!2#Abschnitt#\r\n#3#Blatt#\r\nText", 3, "2:1:Teil;1:2:Abschnitt;0:3:Blatt;"},
      {"trailing #", "B#1#Eins#Text\r\n#", 1, "0:1:Eins;"},
      {"head after a line break", "B#1#Eins#Text\r\n#\r\n 2 \r\n#Zwei#Mehr", 2, "0:1:Eins;0:2:Zwei;"},
      {"non-number head keeps what was read", "B#1#Eins#Text#x7#Zwei#Mehr#3#Drei#T", 1, "0:1:Eins;"},
      {"three marks", "B#!!!1#Eins#Text", 0, ""},
      {"heading without leaf", "B#!!1#Teil#Nur Text", 1, "2:1:Teil;"},
      {"101 chapters stop at 100", many, 100, nullptr},
  };
  for (const Case& c : cases) {
    THelpContainer b;
    b.loadText(c.bytes);
    EXPECT_EQ(b.count, c.count) << c.name;
    if (c.chapters) {
      EXPECT_EQ(titles(b), c.chapters) << c.name;
    }
    EXPECT_EQ(b.chapters[0].title, "0") << c.name;
    EXPECT_LE(b.count, kHelpChapterCapacity) << c.name;
  }
}

TEST_F(HelpBooksTest, FieldsKeepTheirLineBreaksAndTheTitleGroupsItsChapters) {
  THelpContainer b;
  // The input has bare "\n" breaks, while the fields are expected with "\r\n". The breaks next to
  // a "#" belong to the field they stand in, so a text begins with one.
  b.loadText("Skat\n#!!1#Regeln#\n#5#Reizen#\nErst sagen, dann hören.\n#7#Spielen#\nStechen.\n");
  EXPECT_EQ(b.title, "Skat\r\n");
  ASSERT_EQ(b.count, 3);
  EXPECT_EQ(b.chapters[2].text, "\r\nErst sagen, dann hören.\r\n");
  EXPECT_EQ(b.chapters[3].text, "\r\nStechen.\r\n");  // the last field ends with the file's line break
  EXPECT_EQ(b.chapters[3].group, "Regeln");
  // getChapter looks up the number written in the book, not the index: number 7 is the chapter at
  // index 3. An unknown number gives the placeholder with number 0 and title "0".
  EXPECT_EQ(b.getChapter(7).title, "Spielen");
  EXPECT_EQ(b.getChapter(99).number, 0);
  EXPECT_EQ(b.getChapter(99).title, "0");
}

TEST_F(HelpBooksTest, ALongThenAShortBookLeavesNoStaleChapterReadable) {
  THelpContainer b;
  b.loadText("L#1#A#Wort#2#B#Wort#3#C#Wort");
  // The second book fills one slot where the first filled three. Lookup, search and leaf scan must
  // stop at the new count, whatever the slots behind it hold.
  b.loadText("K#1#A#nichts");
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(b.getChapter(3).number, 0);
  b.findHits("Wort");
  EXPECT_EQ(b.results.count, 0);
  EXPECT_EQ(b.firstLeafFrom(2), 0);
}

TEST_F(HelpBooksTest, FilesMissingOrWithUmlautsOrTooLarge) {
  TempProgramFolder folder;
  std::filesystem::create_directories(folder.root() + "/data/help");
  THelpContainer b;
  b.loadFile("fehlt");
  EXPECT_FALSE(b.readable);
  EXPECT_EQ(b.count, 0);
  EXPECT_NE(b.title.find("fehlt.txt"), std::string::npos);

  folder.write("\\data\\help\\um.txt", "Bücher\r\n#1#Größe#\r\nÄpfel\r\n");
  b.loadFile("um");
  EXPECT_TRUE(b.readable);
  ASSERT_EQ(b.count, 1);
  EXPECT_EQ(b.chapters[1].title, "Größe");
  EXPECT_EQ(b.chapters[1].text, "\r\n\xC4pfel\r\n");  // one CP1252 byte per umlaut
  folder.write("\\data\\help\\um.txt", "Neu#1#Zwei#x");
  // reload takes no name: it reads the book loaded last, here "um", from disk again and so picks
  // up the rewritten file.
  b.reload();
  EXPECT_EQ(b.chapters[1].title, "Zwei");

  // One byte over the limit is enough for the file to be refused and the book emptied.
  folder.write("\\data\\help\\gross.txt", std::string(kHelpBookMaxBytes + 1, 'a'));
  b.loadFile("gross");
  EXPECT_FALSE(b.readable);
  EXPECT_EQ(b.count, 0);
}

// The counts show that one character after each hit is passed over: in "aaa" the hit at 0 is
// followed by the one at 2, which makes 2, and in "abab" the second "ab" at 2 is missed. Upper and
// lower case match for ASCII letters, but not for umlauts.
TEST_F(HelpBooksTest, CountWordHits) {
  struct Case {
    const char* word;
    const char* text;
    int32_t hits;
  } cases[] = {
      {"ab", "abab", 1},           {"ab", "ab ab", 2},   {"AB", "xaBy", 1},
      {"ä", "Ä", 0},               {"ä", "ä", 1},         {"", "abc", 0},
      {"abc", "ab", 0},            {"a", "aaa", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(countWordHits(c.word, c.text), c.hits) << c.word << " in " << c.text;
}

TEST_F(HelpBooksTest, SearchOrdersByHitsAndKeepsBookOrderOnEqualHits) {
  THelpContainer b;
  // Hits per chapter: the heading has three that do not count, Eins 1, Zwei 2, Drei 1, Vier 0.
  // Zwei therefore leads, then Eins (index 2) before Drei (index 4) in book order, and Vier is
  // left out.
  b.loadText("B#!!1#Teil#Trumpf Trumpf Trumpf#2#Eins#Trumpf#3#Zwei#Trumpf und Trumpf#4#Drei#Trumpf#5#Vier#nichts");
  b.findHits("trumpf");
  ASSERT_EQ(b.results.count, 3);  // the heading is not searched
  EXPECT_EQ(b.results.entries[1].label, "Zwei (2)");
  EXPECT_EQ(b.results.entries[2].chapterIndex, 2);
  EXPECT_EQ(b.results.entries[3].chapterIndex, 4);
  EXPECT_EQ(b.results.entries[1].searchText, "trumpf");
  // An empty term also clears the results of the search before it.
  b.findHits("");
  EXPECT_EQ(b.results.count, 0);
}

// An "n" right after an occurrence goes with it, so the plural "Buben" becomes "Unter" and not
// "Untern". In "aab" the first replacement gives "ab", which is found again from the start and
// ends as "b".
TEST_F(HelpBooksTest, ReplaceAllSwallowsAnNAndRestartsFromTheStart) {
  struct Case {
    const char* pattern;
    const char* replacement;
    const char* text;
    const char* result;
    bool replaced;
  } cases[] = {
      {"Bube", "Unter", "Buben-Damensolo", "Unter-Damensolo", true},
      {"Herz ", "\x9A ", "Herz n", "\x9A ", true},
      {"ab", "b", "aab", "b", true},  // a new occurrence starting before the insertion
      {"", "x", "abc", "abc", false},
      {"zz", "y", "abc", "abc", false},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    EXPECT_EQ(replaceAll(c.pattern, c.replacement, t), c.replaced) << c.text;
    EXPECT_EQ(t, c.result) << c.text;
  }
}

// The card style renames suits and faces for Skat and Doppelkopf, not for Canasta; poker turns
// suit names into single symbol bytes in either style. "Herz nur" loses its "n" through
// replaceAll. The poker markers ending in "2" give the other language's word, and must not be
// taken for the shorter marker, or a stray "2" would remain.
TEST_F(HelpBooksTest, FilterRows) {
  struct Case {
    TGameId game;
    bool german;
    int32_t style;
    const char* text;
    const char* result;
  } cases[] = {
      {gidDoppelkopf, false, 2, "Buben-Damensolo erlaubt", "Unter-Obersolo erlaubt"},
      {gidSkat, false, 2, "Kreuz Pik Herz Karo Bube Dame", "Eichel Grün Herz Schellen Unter Ober"},
      {gidSkat, false, 1, "Kreuz Bube", "Kreuz Bube"},
      {gidCanasta, false, 2, "Kreuz Pik Karo Bube Dame", "Kreuz Pik Karo Bube Dame"},
      {gidPoker, false, 2, "Kreuz Pik Herz Karo ", "\x98 \x99 \x9A \x9B "},
      {gidPoker, false, 1, "Kreuz,Pik,Herz,Karo.", "\x98,\x99,\x9A,\x9B."},
      {gidPoker, false, 1, "Herz nur", "\x9A ur"},
      {gidPoker, false, 1, "Karo,", "Karo,"},
      {gidPoker, true, 1, "@call2 @call @straight2 @straight @allin", "Call Mitgehen Straight Straße Alles setzen"},
      {gidPoker, false, 1, "@call2 @call @straight2 @straight @allin2", "Mitgehen Call Straße Straight Alles setzen"},
      {gidPoker, true, 1, "Two Pairs, High Card (Drilling)", "Zwei Paare, Höchste Karte (Three Of A Kind)"},
      {gidPoker, true, 1, "Four Of A Kind (Paar)", "Poker (Pair)"},
      {gidPoker, false, 1, "Two Pairs", "Two Pairs"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(filterHelpText(c.text, c.game, c.german, c.style), c.result) << int(c.game) << " " << c.text;
}

// Each character is one unit wide.
bool fitsIn(const std::string& line, size_t width) { return line.size() < width; }

TEST_F(HelpBooksTest, WrapBreaksAtSpacesAndShowsEverything) {
  // The comparison is strict, so eleven characters fit and twelve do not.
  auto fits = [](const std::string& l) { return fitsIn(l, 12); };
  // Every line gets a space in front. The leading break adds no blank line, the empty paragraph
  // gives " ", and the list closes with one more " ".
  EXPECT_EQ(wrapHelpText("\r\nein zwei drei vier\r\n\r\nfünf\r\n", fits),
            (std::vector<std::string>{" ein zwei ", " drei vier", " ", " fünf", " "}));
  // No final CR: the tail is shown.
  EXPECT_EQ(wrapHelpText("ende ohne", fits), (std::vector<std::string>{" ende ohne", " "}));
  // A word wider than a line gets its own lines, broken at the width, and the wrap ends.
  const auto items = wrapHelpText("a Donaudampfschifffahrt b\r\n", fits);
  std::string all;
  for (const std::string& i : items) {
    EXPECT_TRUE(fitsIn(i.substr(1), 12) || i.size() <= 2) << i;
    // Dropping the added first character and joining the rest must give back the paragraph, which
    // proves that no character is lost or doubled at a break.
    all += i.substr(1);
  }
  EXPECT_EQ(all, "a Donaudampfschifffahrt b");
  EXPECT_EQ(wrapHelpText("", fits), (std::vector<std::string>{" "}));
}

TEST_F(HelpBooksTest, MasksMarkSplitHitsInBothLinesAndEmptyTermsNothing) {
  const std::vector<std::string> items = {"^  Skat: Reizen", " erst der Tru", " mpf, dann", " ", " Trumpf"};
  int32_t first = 0;
  const auto masks = helpHitMasks(items, "trumpf", first);
  ASSERT_EQ(masks.size(), items.size());
  for (size_t i = 0; i < items.size(); i++) EXPECT_EQ(masks[i].size(), items[i].size());
  // Counted from each line's second character: a run starts under the character before the hit.
  EXPECT_EQ(masks[1], "         ### ");
  EXPECT_EQ(masks[2], "###       ");
  EXPECT_EQ(masks[4], "###### ");
  EXPECT_EQ(first, 0);
  helpHitMasks(items, "", first);
  // Without a hit the index is set to the number of lines, here 5, which no real line can have.
  EXPECT_EQ(first, int32_t(items.size()));
  helpHitMasks(items, "Bock", first);
  EXPECT_EQ(first, int32_t(items.size()));
}

TEST_F(HelpBooksTest, PanelLinesAndHeights) {
  EXPECT_EQ(splitHelpLine("", 65), 0);
  EXPECT_EQ(splitHelpLine(std::string(61, 'x'), 65), 0);
  EXPECT_EQ(splitHelpLine(std::string(62, 'x'), 65), 1);
  EXPECT_EQ(splitHelpLine("a\r\n", 65), 1);  // the CR paragraph, then "\n" as the tail
  // A paragraph ended by CR counts as one line plus its overflow, the tail only as its overflow:
  // 69 characters at width 65 make 2 lines, twice that is 4, and the empty tail adds 0.
  EXPECT_EQ(splitHelpLine(std::string(69, 'x') + "\r" + std::string(69, 'y') + "\r", 65), 4);
  // Indexed by the line count: steps of 30 from one to six lines, of 40 up to ten, then the height
  // stays at 410.
  const int32_t heights[] = {77, 100, 130, 160, 190, 220, 250, 290, 330, 370, 410, 410};
  for (int32_t l = 0; l <= 11; l++) EXPECT_EQ(helpPanelHeight(l), heights[l]) << l;
}

}  // namespace

namespace {

// The reader, list, layout and search over a real book cut at every length, random bytes and
// bit flips: each gives a book of at most 100 chapters, never a crash, hang or stray read.
TEST_F(HelpBooksTest, DamagedBooksLoadListLayOutAndSearchSafely) {
  std::ifstream in(std::string(SKAT_SOURCE_DIR) + "/data/help/skat.txt", std::ios::binary);
  const std::string book((std::istreambuf_iterator<char>(in)), {});
  // Stops here when the book could not be read; an empty one would leave nothing to cut and make
  // the modulo by its size below a division by zero.
  ASSERT_GT(book.size(), 1000u);
  const auto fits = [](const std::string& l) { return l.size() < 60; };
  // A failed ASSERT returns from this lambda only, so the remaining inputs still run.
  auto exercise = [&](const std::string& bytes) {
    THelpContainer b;
    b.loadText(bytes);
    ASSERT_LE(b.count, kHelpChapterCapacity);
    size_t listed = 0;
    // The sum itself is not checked; forming it reads the title and level of each counted chapter.
    for (int32_t i = 1; i <= b.count; i++) listed += b.chapters[i].title.size() + size_t(b.chapters[i].level);
    const int32_t leaf = b.firstLeafFrom(1);
    // A book without a leaf gives 0, which falls back to the placeholder slot.
    const THelpChapter& c = b.chapters[leaf > 0 ? leaf : 0];
    int32_t first = 0;
    helpHitMasks(wrapHelpText(c.text, fits), "Trumpf", first);
    b.findHits("Karte");
    ASSERT_LE(b.results.count, b.count);
    (void)listed;
  };
  // Each prefix from empty to complete, so that a cut falls inside every head, number and line
  // break once.
  for (size_t n = 0; n <= book.size(); n++) exercise(book.substr(0, n));
  // The fixed seed gives the same inputs on each run, so a failure can be repeated.
  std::mt19937 gen(46);
  for (int k = 0; k < 50; k++) {
    std::string bytes(gen() % 4096, '\0');
    // Odd rounds use arbitrary bytes; even rounds draw from eight characters rich in marks and
    // breaks, which reach the head parsing far more often.
    for (char& ch : bytes) ch = char(k % 2 ? gen() : "#!1 \r\nab"[gen() % 8]);
    exercise(bytes);
  }
  for (int k = 0; k < 500; k++) {
    // A fresh copy each time, so every input differs from the real book by exactly one bit.
    std::string bytes = book;
    bytes[gen() % bytes.size()] ^= char(1u << (gen() % 8));
    exercise(bytes);
  }
}

}  // namespace
