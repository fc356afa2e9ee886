// The voice catalogues: reading the code fields, the texts' file names, the picks, what a
// missing catalogue or sample leaves, and a check of the shipped catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/cg.h"
#include "sound/edition.h"
#include "engine/error_log.h"
#include "sound/sound_events.h"
#include "shell/game_option.h"
#include "sound/voice_catalogue.h"
#include "tests/engine/temp_folder.h"

namespace {

// A catalogue text of codes 10, 11, ... each given as its texts; "\r\n" ends each code's line.
std::string catalogueText(const std::vector<std::vector<std::string>>& codes) {
  std::string text;
  int32_t code = firstSoundCode;
  for (const auto& texts : codes) {
    // An empty list still writes its label and closing "##", so the codes after it keep their
    // place: {{"XA"}, {}} gives "Code 10#XA##" and "Code 11##", each on its own line.
    text += "Code " + std::to_string(code++);
    for (const std::string& t : texts) text += "#" + t;
    text += "##\r\n";
  }
  return text;
}

// The numbers start at 1 like the slots of sampleTexts, so text "Xt12" belongs in slot 12.
std::vector<std::string> numbered(int n, const char* stem) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; i++) out.push_back(stem + std::to_string(i));
  return out;
}

// Each test gets a temporary program folder, an error log inside it and Skat as the current game.
// The log is part of what is tested, so it has to be redirected before a reader runs.
class VoiceCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    setErrorLogFile(folder.root() + "/errors.txt");
    saved = cg.gameId;
    cg.gameId = gidSkat;
  }
  void TearDown() override {
    cg.gameId = saved;
    // The log path points into the temporary folder, so it is dropped here while that member still
    // exists.
    setErrorLogFile("");
  }
  std::string errorLog() const { return folder.read("\\errors.txt"); }
  // Each message ends its line, so counting newlines counts the messages.
  int logLines() const {
    const std::string log = errorLog();
    return int(std::count(log.begin(), log.end(), '\n'));
  }
  TempProgramFolder folder;
  TGameId saved{};
};

TEST_F(VoiceCatalogue, CodesAreReadUpToTheirEmptyField) {
  // Code 12 (third) holds 12, 13 and 14 texts in turn: more than 12 are skipped to "##".
  for (int n : {12, 13, 14}) {
    TSCReader r;
    r.readCatalogue(2, catalogueText({{"Xeins", "Xzwei"}, {}, numbered(n, "Xt"), {"Xnach"}}));
    // stored is how many texts were kept, counts how many the picker may choose from. They differ
    // for a silent code, which keeps its texts but offers none for speaking.
    EXPECT_EQ(r.stored[2][10], 2) << n;
    EXPECT_EQ(r.counts[2][10], 0) << n << ": code 10 is silent in this build";
    EXPECT_EQ(r.sampleTexts[2][10][2], "Xzwei") << n;
    EXPECT_EQ(r.stored[2][11], 0) << n << ": an empty list";
    EXPECT_EQ(r.counts[2][12], 12) << n;
    EXPECT_EQ(r.sampleTexts[2][12][12], "Xt12") << n;
    EXPECT_EQ(r.counts[2][13], 1) << n << ": the next code is not shifted";
    EXPECT_EQ(r.sampleTexts[2][13][1], "Xnach") << n;
    EXPECT_EQ(r.counts[2][14], 0) << n << ": the fields ran out";
  }
  // The log runs on over all three rounds: 12 texts fit and log nothing, while 13 and 14 add a
  // line each. The line checked next is the one from 14, with 2 texts to spare.
  EXPECT_EQ(logLines(), 2) << "one line for each list that was too long:\n" << errorLog();
  EXPECT_NE(errorLog().find("code 12: 2 texts after the 12th skipped"), std::string::npos) << errorLog();
}

TEST_F(VoiceCatalogue, FileNamesOfTexts) {
  // Blanks turn into underscores, umlauts into two lower-case letters and accented letters into
  // plain ones. Path characters are replaced one by one, so the six of "../../" give six
  // underscores and the result has no folder part. The literals are split after \xF6 and \xDC
  // because a hex escape would otherwise swallow the following "c" or "b" as a digit.
  const struct {
    std::string text;
    bool dropQuotes, gameRules;
    TGameId game;
    std::string name;
  } cases[] = {
      {"Ich spiele auch", false, false, gidSkat, "Ich_spiele_auch"},
      {"St\xF6" "ck", false, false, gidSkat, "Stoeck"},
      {"Dealer ist pleite", false, false, gidSkat, "Dealer_ist_pleite"},
      {"\xC4rger \xDC" "ber \xE9t\xE9", false, false, gidSkat, "aerger_ueber_ete"},
      {"Na gut, %", false, false, gidSkat, "Na_gut_"},
      {"Hallo!", true, false, gidSkat, "Hallo"},
      {"\"Sag\", ja", true, false, gidSkat, "Sag_ja"},
      {"Hast du %?", false, true, gidSkat, "Hast_du_"},
      {"% , gut!", false, true, gidSkat, "_gut"},
      {"Bube?", false, true, gidSkat, "Bube_"},
      {"Don't", false, true, gidBlackjack, "Dont"},
      {"../../etc/x", false, false, gidSkat, "______etc_x"},
      {"a\\b", false, false, gidSkat, "a_b"},
  };
  for (const auto& c : cases) {
    cg.gameId = c.game;
    EXPECT_EQ(soundFileName(c.text, c.dropQuotes, c.gameRules), c.name) << c.text;
  }
}

TEST_F(VoiceCatalogue, APickNeverRepeatsAndFollowsItsOdds) {
  TSCReader r;
  // The two empty lists take codes 10 and 11, which are silent with Skat featured, so the texts
  // land in codes 12 and 13, which do pick.
  r.readCatalogue(1, catalogueText({{}, {}, {"XA", "XB", "XC"}, {"Xeins"}}));
  soundRandomSeed(11);
  std::map<std::string, int> afterA;
  std::string last, text;
  for (int i = 0; i < 6000; i++) {
    r.pickSample(12, 1, text);
    ASSERT_NE(text, last) << "pick " << i;
    if (last == "XA") afterA[text]++;
    last = text;
  }
  const int total = afterA["XB"] + afterA["XC"];
  // The odds after XA are uneven: XB follows twice as often as XC. That equals a draw of one in
  // three where landing on the last text moves on to the next one, so XB gets its own third and
  // XA's. Drawing evenly among the other texts would give 0.5 and fail here.
  EXPECT_NEAR(double(afterA["XB"]) / total, 2.0 / 3, 0.05);
  // With a single text there is nothing else to choose, so the rule against repeats must give way.
  for (int i = 0; i < 3; i++) {
    r.pickSample(13, 1, text);
    EXPECT_EQ(text, "Xeins") << "one text every time";
  }
}

TEST_F(VoiceCatalogue, SilentCodesGiveTheirFirstTextAndBadVoicesNothing) {
  TSCReader r;
  // The eleven empty lists stand for codes 12 to 22 and bring "%?" to code 23.
  r.readCatalogue(3, catalogueText({{"Xeins", "Xzwei"}, {"Xelf"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"%?", "Xb"}}));
  // The text starts as "t" to tell two outcomes apart: a valid code without texts empties it, an
  // unknown voice leaves it alone.
  const struct {
    int32_t code, voice;
    std::string before, after;
  } cases[] = {
      {10, 3, "t", "Xeins"}, {11, 3, "t", "Xelf"}, {23, 3, "t", "%?"},  // silent codes: the first text
      {20, 3, "t", ""},                                                 // none stored
      {10, 7, "t", "t"},                                                // no such voice
  };
  for (const auto& c : cases) {
    std::string text = c.before;
    r.pickSample(c.code, c.voice, text);
    EXPECT_EQ(text, c.after) << c.code << "/" << c.voice;
  }
  // This silent set belongs to Skat as the featured game, so it holds only while the tests that
  // change editionGame put it back.
  for (int32_t code = firstSoundCode; code <= lastSoundCode; code++)
    EXPECT_EQ(isSoundCodeOff(code), code <= 11 || (code >= 20 && code <= 26) || (code >= 39 && code <= 41)) << code;
}

TEST(VoiceCodes, TheFeaturedGameKeepsItsOwnReservedCodes) {
  // The codes in use per featured game; every other code 10..43 is silent.
  const auto range = [](int32_t from, int32_t to) {
    std::vector<int32_t> v;
    for (int32_t c = from; c <= to; c++) v.push_back(c);
    return v;
  };
  const auto join = [](std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
  };
  // These codes are in use for each featured game in the table. A row adds what its game keeps for
  // itself: Mau-Mau has 10 and 20 to 22, Gin Rummy has 11 and the same 20 to 22.
  const std::vector<int32_t> common = join({range(12, 13), range(27, 33), range(42, 43)});
  const struct {
    TGameId featured;
    std::vector<int32_t> inUse;
  } cases[] = {
      {gidSkat, join({common, range(14, 19), range(34, 38)})},
      {gidMauMau, join({common, {10}, range(20, 22)})},
      {gidSchafkopf, common},
      {gidBlackjack, range(10, 43)},
      {gidWar, join({common, range(39, 41)})},
      {gidGoFish, join({common, range(23, 26)})},
      {gidNone, range(10, 43)},
      {gidGinRummy, join({common, {11}, range(20, 22)})},
  };
  for (const auto& c : cases) {
    editionGame = c.featured;
    for (int32_t code = firstSoundCode; code <= lastSoundCode; code++) {
      const bool inUse = std::find(c.inUse.begin(), c.inUse.end(), code) != c.inUse.end();
      EXPECT_EQ(isSoundCodeOff(code), !inUse) << "featured " << int(c.featured) << ", code " << code;
    }
  }
  // editionGame is global and outlives this test, and the fixture tests expect the codes that are
  // silent for Skat.
  editionGame = gidSkat;
}

TEST_F(VoiceCatalogue, TheReaderMakesTheChosenGameFeaturedAndASilentCodeStillAnswersItsFirstText) {
  featuredGameChoice = gidSchafkopf;
  // Set to 1 so that the check after create() can see it being cleared.
  editionAllGames = 1;
  TSCReader r;
  r.create();  // no catalogues in the current folder: every code is empty
  EXPECT_EQ(editionGame, gidSchafkopf);
  EXPECT_EQ(editionAllGames, 0);
  // Thirteen empty lists cover codes 10 to 22, which puts the pair of texts at 23. The list is
  // read after create(), when Schafkopf is already featured and 23 therefore silent.
  r.readCatalogue(2, catalogueText({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"Xgeteilt", "Xzwei"}}));
  std::string text;
  r.pickSample(23, 2, text);
  EXPECT_EQ(text, "Xgeteilt") << "Schafkopf's shared code 23 shows its first text";
  EXPECT_EQ(r.counts[2][23], 0);
  // Both globals go back to Skat, the choice as well as the result, since a later create() would
  // feature whatever choice is left here.
  featuredGameChoice = gidSkat;
  editionGame = gidSkat;
}

TEST_F(VoiceCatalogue, MissingCataloguesAndSamplesGiveOneLinePerVoice) {
  std::filesystem::create_directories(folder.root() + "/data/sound/1");
  std::filesystem::create_directories(folder.root() + "/data/sound/2");
  // Voice 1 misses two samples, has one, and its "%?", "X" and one-letter texts need none;
  // voice 2's only text sits in a silent code; the others have no catalogue.
  folder.write("\\data\\sound\\1\\codes.txt", catalogueText({{}, {}, {"Da", "Hier", "%?", "Xmark", "A", "Weg"}}));
  folder.write("\\data\\sound\\1\\Da.wav", "x");
  folder.write("\\data\\sound\\2\\codes.txt", catalogueText({{"Fehlt"}}));
  TSCReader r;
  r.create();
  const std::string log = errorLog();
  // Voice 1 adds one line for its two missing samples, and voices 3 to 6 one each for their
  // missing catalogues: 1 + 4 = 5.
  EXPECT_EQ(logLines(), 5) << log;
  // Samples are checked in the order of the texts, so the line names Hier, not Weg.
  EXPECT_NE(log.find("Voice 1: 2 samples missing, first " + folder.root() + "/data/sound/1/Hier.wav"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("Voice 2"), std::string::npos) << "a silent code is not checked";
  for (int v = 3; v <= 6; v++) EXPECT_NE(log.find("Voice " + std::to_string(v) + ": no catalogue"), std::string::npos) << v;
  EXPECT_EQ(r.counts[1][12], 6) << "texts without a sample stay and show";
}

// A catalogue far beyond any real one is refused with one line naming it, quickly; one just
// under the limit with a code of a hundred thousand texts is read in one pass.
TEST_F(VoiceCatalogue, HugeCataloguesAreRefusedOrReadInOnePass) {
  std::filesystem::create_directories(folder.root() + "/data/sound/1");
  std::filesystem::create_directories(folder.root() + "/data/sound/2");
  // One byte over the limit, 1048577 in all, and nothing but field ends.
  folder.write("\\data\\sound\\1\\codes.txt", std::string(size_t(catalogueSizeLimit) + 1, '#'));
  // The text grows by two bytes at a time until it is within 16 of the limit, which leaves room
  // for the closing "##" and line end without crossing it.
  std::string many = "Code 10";
  while (many.size() < size_t(catalogueSizeLimit) - 16) many += "#X";
  folder.write("\\data\\sound\\2\\codes.txt", many + "##\r\n");
  const auto start = std::chrono::steady_clock::now();
  TSCReader r;
  r.create();
  // Time is the point of this check: a reader that went back to the start for each of the many
  // short texts would take time growing with the square of their number.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  const std::string log = errorLog();
  EXPECT_NE(log.find("Voice 1: catalogue " + folder.root() + "/data/sound/1/codes.txt of 1048577 bytes"), std::string::npos)
      << log;
  EXPECT_EQ(r.stored[1][firstSoundCode], 0);
  EXPECT_EQ(r.stored[2][firstSoundCode], maxSampleTexts) << "the first twelve texts are kept";
  EXPECT_NE(log.find("Voice 2, code 10:"), std::string::npos) << "the rest is skipped with its line";
}

// [SECTION] the shipped catalogues

#ifdef SKAT_APP_DIR
TEST(ShippedCatalogues, EveryCodeLabelledWithOneToTwelveTexts) {
  for (int voice = 1; voice <= voiceCount; voice++) {
    std::ifstream in(std::string(SKAT_SOURCE_DIR) + "/data/sound/" + std::to_string(voice) + "/codes.txt");
    ASSERT_TRUE(in) << voice;
    std::string text, line;
    while (std::getline(in, line)) {
      // Line ends are made uniform, whichever kind the file has, and a last line without one gains
      // it. The closing check for exactly "\r\n" depends on that.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      text += line + "\r\n";
    }
    size_t pos = 0;
    for (int32_t code = firstSoundCode; code <= lastSoundCode; code++) {
      // Each call moves pos past one field, so the label has to be taken before the texts. The
      // counting loop also consumes the empty field that ends the list, leaving pos at the next
      // code.
      const std::string label = nextCodeField(text, pos);
      // The label is searched, not compared whole, because from the second code on it begins with
      // the line end of the code before.
      EXPECT_NE(label.find("Code " + std::to_string(code) + ":"), std::string::npos) << voice << "/" << code;
      int n = 0;
      while (!nextCodeField(text, pos).empty()) n++;
      EXPECT_GE(n, 1) << voice << "/" << code;
      EXPECT_LE(n, maxSampleTexts) << voice << "/" << code;
    }
    EXPECT_EQ(text.substr(pos), "\r\n") << voice << ": nothing after code 43";
  }
}

TEST(ShippedCatalogues, EveryTextHasItsSampleInItsVoice) {
  if (!std::filesystem::exists(std::string(SKAT_APP_DIR) + "/data/sound/1/Ja.wav"))
    GTEST_SKIP() << "the voices are not made (espeak-ng missing)";
  TempProgramFolder unused;
  setProgramFolder(SKAT_APP_DIR);
  // The log is kept in the temporary folder, so checking the app folder writes no log into it.
  const std::string errors = unused.root() + "/errors.txt";
  setErrorLogFile(errors);
  TSCReader r;
  r.create();
  setErrorLogFile("");
  std::ifstream in(errors);
  std::stringstream log;
  log << in.rdbuf();
  // If nothing was logged the file may not exist at all; the stream then yields nothing and the
  // text is still empty, as wanted.
  EXPECT_EQ(log.str(), "");
  // The program folder is a global setting, so it is pointed away from the app folder again before
  // the next test.
  setProgramFolder(unused.root());
}
#endif

}  // namespace
