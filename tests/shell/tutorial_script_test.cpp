// The tutorial script: records and heads, chapter labels, placeholders, the scripts the
// loader refuses (with the loaded script kept), and a seeded fuzz of damaged scripts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/cg.h"
#include "engine/texts.h"
#include "shell/tutorial_script.h"
#include "tests/engine/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// A sound script of every kind, CR LF and comments as a script writer lays it out.
const std::string goodScript =
    "0#Kopf#\r\n"
    "2|1|2#Start. Willkommen, %a!%n Los geht's.#\r\n"
    "37#0000 0200#\r\n"
    "91#tl1#\r\n"
    "99#101102103104#\r\n"
    "1#a2#\r\n"
    "1#05#\r\n"
    "1#2507#\r\n"
    "5#m0102#/ zwei Karten w\xE4hlen\r\n"
    "5#x010212#\r\n"
    "5#k17#5#s20#5#b8#5#6#\r\n"
    "2#I. Die Karten\r\n%n Zweiter Teil#\r\n"
    "71#107308#7#3#88#Text f\xFCr Platz acht#\r\n"
    "4#%b spielt, %c geh\xF6rt es.#6#x#\r\n"
    "2#II. Reizen#36#Ende#";

// The loaded script is global state: the table tutSteps, its length tutStepCount and the position
// tutCurrentStep. The fixture therefore clears the count and the step on both sides of a test, so
// that no script leaks from one test into the next.
class TutorialScriptTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines below write into its folder_.
    EngineTest::SetUp();
    resetTextTables();
    fs::create_directories(folder_ / "data" / "local");
    fs::copy_file(fs::path(SKAT_SOURCE_DIR) / "data" / "local" / "fragments.txt",
                  folder_ / "data" / "local" / "fragments.txt");
    setLanguage("deutsch", 1);
    loadFragments();
    cg.gameId = gidSkat;
    // Seats 1 to 6 get names, and seat 7 is left out on purpose: "%7" then has to fall back to
    // "Spieler 7".
    for (int s = 1; s <= 6; ++s) {
      cg.seatNames[s] = "Sitz" + std::to_string(s);
      cg.seatVoice[s] = 4;
    }
    // The seat to act stands in for a step's seat when its head names none, so it needs a known
    // value.
    cg.gs.akspieler = 1;
    tutStepCount = 0;
    tutCurrentStep = 0;
  }
  void TearDown() override {
    // The text tables go back before the base tears down, as they were filled from this test's own
    // copy of fragments.txt.
    resetTextTables();
    tutStepCount = 0;
    tutCurrentStep = 0;
    EngineTest::TearDown();
  }

  // The name given here takes the place of a file name; refusal messages are expected to carry it.
  static bool load(const std::string& bytes, std::string* message = nullptr) {
    return tutLoadScriptBytes("test.txt", bytes, message);
  }
};

// A head is one digit for the kind and up to two for the parameters, with 255 standing for a
// missing one. "205" gives kind 2, parameters 255 and 5; "5129" gives 5, 1 and 2, and the 9 is
// dropped.
TEST_F(TutorialScriptTest, RecordsAndHeads) {
  struct Case {
    const char* name;
    std::string script;
    int32_t count;
    int kind, p1, p2;  // of the last step
    std::string text;
  } cases[] = {
      {"line break before the head", "\r\n234#Text#", 1, 2, 3, 4, "Text"},
      {"a 0 is no parameter", "20#Text#", 1, 2, 255, 255, "Text"},
      {"a 0 between parameters", "205#Text#", 1, 2, 255, 5, "Text"},
      {"characters after the third ignored", "5129#1#", 1, 5, 1, 2, "1"},
      {"comment through the CR, LF kept", "2#ab/ Kommentar\r\ncd#", 1, 2, 255, 255, "ab\ncd"},
      {"a # inside a comment", "2#a/x#y\r\nb#", 1, 2, 255, 255, "a\nb"},
      {"bars dropped", "2|4#a|b|c#", 1, 2, 4, 255, "abc"},
      {"text keeps line breaks", "2#a\r\nb#", 1, 2, 255, 255, "a\r\nb"},
      {"trailing CR LF", "2#x#\r\n", 1, 2, 255, 255, "x"},
      {"trailing comment", "2#x#\r\n/ Ende\r\n", 1, 2, 255, 255, "x"},
      {"the file ends inside the last text", "0#a#2#abc", 2, 2, 255, 255, "abc"},
      {"the file ends after a head", "0#a#6", 2, 6, 255, 255, ""},
      {"an empty file", "", 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    std::string message;
    // Stops at the first script that fails to load: the table would still hold the case before it,
    // and the checks below would compare the wrong steps.
    ASSERT_TRUE(load(c.script, &message)) << c.name << ": " << message;
    ASSERT_EQ(tutStepCount, c.count) << c.name;
    // An empty file loads successfully with no steps, so there is no last entry to index.
    if (c.count == 0) continue;
    const tTutAbschnitt& s = tutSteps[c.count - 1];
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_EQ(s.param1, c.p1) << c.name;
    EXPECT_EQ(s.param2, c.p2) << c.name;
    EXPECT_EQ(s.text, c.text) << c.name;
  }
}

// pos carries the reading position from one call to the next. The first call stops behind the "#"
// at index 3; the second skips "/x#" and the CR as a comment, joins "c" and "d", and runs out of
// bytes.
TEST_F(TutorialScriptTest, ReadRecordTellsWhatEndedIt) {
  const std::string bytes = "a|b#c/x#\rd";
  std::size_t pos = 0;
  bool hash = false;
  EXPECT_EQ(tutReadRecord(bytes, pos, &hash), "ab");
  EXPECT_TRUE(hash);
  EXPECT_EQ(tutReadRecord(bytes, pos, &hash), "cd");
  // The first call left true here, so this also shows that the flag is written when the data ends
  // without a "#".
  EXPECT_FALSE(hash);
  EXPECT_EQ(pos, bytes.size());
}

TEST_F(TutorialScriptTest, GoodScriptLoadsFromFileAndResetsTheStep) {
  const fs::path file = folder_ / "skatt.txt";
  // Binary mode keeps the CR LF pairs as they are. The unnamed stream closes at the end of the
  // statement, so the bytes are in the file before it is loaded.
  std::ofstream(file, std::ios::binary) << goodScript;
  // A step other than 0, so that the reset by the load can be seen.
  tutCurrentStep = 12;
  std::string message;
  ASSERT_TRUE(tutLoadScript(file.string(), &message)) << message;
  EXPECT_EQ(tutStepCount, 22);
  EXPECT_EQ(tutCurrentStep, 0);
  EXPECT_EQ(cg.gs.tutorialStep, 0);  // the step lives in the saved game state
  EXPECT_EQ(tutSteps[21].text, "Ende");
}

// A label has to stand at the start of a step's text: "I." does not match inside "II." nor "V."
// inside "IV.". The result 0 means not found, which is why entry 0 cannot be a hit.
TEST_F(TutorialScriptTest, ChapterLabelsAndCaptions) {
  ASSERT_TRUE(load("2#I. nie gefunden#2#Start hier#2#II. Titel\r\n%n Mehr#2#III. Ohne Prozent#2#IV.%x#"));
  struct Case {
    const char* label;
    int32_t step;
    // The text up to one character before its first "%", or all of it without one. "IV.%x" loses
    // its full stop and becomes "IV".
    std::string caption;
  } cases[] = {
      {"I.", 0, ""},  // only entry 0 has it, and entry 0 is never found
      {"Start", 1, "Start hier"},
      {"II.", 2, "II. Titel\r"},  // through the CR: the LF in front of "%" and the rest go
      {"III.", 3, "III. Ohne Prozent"},
      {"IV.", 4, "IV"},
      {"V.", 0, ""},
      {"ii.", 0, ""},  // case counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tutFindStep(c.label), c.step) << c.label;
    EXPECT_EQ(tutGetStepText(c.label), c.caption) << c.label;
  }
  // Two equal entries are needed, as the first is entry 0 and is passed over.
  ASSERT_TRUE(load("2#%Titel#2#%Titel#"));
  EXPECT_EQ(tutFindStep("%"), 1);
  EXPECT_EQ(tutGetStepText("%"), "");  // "%" first: nothing in front of it
}

TEST_F(TutorialScriptTest, Placeholders) {
  // Step 0 names no seat (the seat to act, 3, counts); steps 1 to 3 name seats 2, 7 and 4.
  ASSERT_TRUE(load("2#a#22#b#27#c#24#d#"));
  cg.seatVoice[4] = 0;  // not set: reads as voice 4
  // Differs from the fixture's seat 1, so "%a" at step 0 shows whether the current value is read.
  cg.gs.akspieler = 3;
  cg.seatVoice[2] = 5;
  cg.seatVoice[3] = 2;
  // A "%" that starts no known placeholder is kept and reading goes on with the next character: in
  // "%%1" the first stays and "%1" becomes "Sitz1".
  struct Case {
    int32_t step;
    const char* text;
    std::string expected;
  } cases[] = {
      {0, "A%n B", "A\rB"},  // the space after the line break goes
      {0, "A%nB%n", "A\rB\r"},
      {0, "%n  B", "\r B"},  // only one space
      {0, "%7!", "Spieler 7!"},
      {0, "%2 und %3", "Sitz2 und Sitz3"},
      {0, "Hallo %a", "Hallo Sitz3"},
      {1, "Hallo %a", "Hallo Sitz2"},
      {1, "%b, %c, %d", "er, ihm, seine"},  // seat 2, voice 5
      {0, "%b, %c, %d", "sie, ihr, ihre"},  // seat 3, voice 2
      {2, "%b%c", "%b%c"},                  // seat 7: no word forms
      {3, "%b", "er"},
      {0, "50%", "50%"},                    // the last character is never a "%"
      {0, "%x %0 %", "%x %0 %"},
      {0, "%%1", "%Sitz1"},
      {0, "", ""},
  };
  for (const Case& c : cases) {
    // The formatter takes the seat from the current step's first parameter, so the step must be
    // set before the call.
    tutCurrentStep = c.step;
    EXPECT_EQ(tutFormatText(c.text), c.expected) << c.text << " at step " << c.step;
  }
}

// A refusal must leave count, step and table as they were. A loader that wrote into the table
// while still checking would overwrite entry 21 in the case of 352 steps.
TEST_F(TutorialScriptTest, BadScriptsAreRefusedAndTheLoadedOneStays) {
  std::string many;
  // Each round adds one whole step of four bytes, giving one step more than the table holds.
  for (int i = 0; i < 352; ++i) many += "0#.#";
  // A card takes three digits, the suit and then a two-digit value: 507 fails on its suit 5, 115
  // on its value 15.
  const std::string cards166 = [] {
    std::string s;
    for (int i = 0; i < 166; ++i) s += "101";
    return s;
  }();
  struct Case {
    const char* name;
    std::string script;
    // Counted from 0: in "2#a##4#b#" the first step is sound and the empty head belongs to step 1.
    int32_t step;       // named in the message
    const char* fault;  // part of the message
  } cases[] = {
      {"empty record", "2#a##4#b#", 1, "Kopf ohne Ziffer"},
      {"no digit", "2#a#x#b#", 1, "Kopf ohne Ziffer"},
      {"352 steps", many, 351, "mehr als 351 Schritte"},
      {"a without seat", "1#a#", 0, "Sitzziffer"},
      {"a with a letter", "0#x#1#ab#", 1, "Sitzziffer"},
      {"05 with a line break", "1#05\r\n#", 0, "keine Zahl"},
      {"empty wait", "1##", 0, "keine Zahl"},
      {"b9", "5#b9#", 0, "\"b\""},
      {"b without digit", "5#b#", 0, "\"b\""},
      {"s21", "5#s21#", 0, "nicht 1 bis 20"},
      {"s0", "5#s0#", 0, "nicht 1 bis 20"},
      {"slot 00", "5#m0100#", 0, "nicht 1 bis 166"},
      {"slot 00 before a pile", "5#x0012#", 0, "nicht 1 bis 166"},
      {"odd slots", "5#m010#", 0, "zwei Ziffern"},
      {"pile 21", "5#x0121#", 0, "nicht 1 bis 20"},
      {"k without number", "5#k#", 0, "\"k\""},
      {"unknown action", "5#7#", 0, "unbekannte Aktion"},
      {"empty action", "5##", 0, "Aktion fehlt"},
      {"card 507", "31#507#", 0, "Farbe"},
      {"card 115", "75#115#", 0, "Wert"},
      {"card 100", "99#100#", 0, "Wert"},
      {"card with a letter", "35#1a1#", 0, "keine Zahl"},
      {"card cut short", "35#10110#", 0, "unvollst\xE4ndig"},
      {"167 cards", "71#" + cards166 + "101#", 0, "166 Karten"},
      {"bad clip", "37#0200-040#", 0, "Tonabschnitt"},
      {"clip with a letter", "37#02a0 0400#", 0, "Tonabschnitt"},
      {"clip with a line break", "37#0200 0400\r\n#", 0, "Tonabschnitt"},
      {"seat count", "7#5\r\n#", 0, "Spielerzahl"},
      {"text slot 9", "89#x#", 0, "Textplatz"},
      {"text slot none", "8#x#", 0, "Textplatz"},
      {"position with a path", "91#../tut1.sk#", 0, "Dateiname"},
  };
  for (const Case& c : cases) {
    // Reloaded for each case, so that a script wrongly accepted does not spoil the cases after it.
    // The step is set afterwards because a load puts it back to 0.
    ASSERT_TRUE(load(goodScript));
    tutCurrentStep = 7;
    std::string message;
    EXPECT_FALSE(load(c.script, &message)) << c.name;
    EXPECT_NE(message.find("test.txt"), std::string::npos) << c.name << ": " << message;
    // The colon closes the number, so "Schritt 1:" is not found in a message about step 10.
    EXPECT_NE(message.find("Schritt " + std::to_string(c.step) + ":"), std::string::npos) << c.name << ": " << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(tutStepCount, 22) << c.name;
    EXPECT_EQ(tutCurrentStep, 7) << c.name;
    EXPECT_EQ(tutSteps[21].text, "Ende") << c.name;
  }
  // The limits themselves load.
  many.resize(many.size() - 4);
  // With its last four bytes cut off, the script has exactly 351 steps.
  EXPECT_TRUE(load(many));
  EXPECT_EQ(tutStepCount, 351);
  EXPECT_TRUE(load("71#" + cards166 + "#"));
  // Slots take two digits, but a pile may take one or two: "x01022" ends in pile 2, "x010220" in
  // pile 20, and "x2" names a pile without slots. An empty text is accepted after head 91, though
  // not after head 5.
  EXPECT_TRUE(load("5#x01022#5#x010220#5#x2#5#m166001#5#1#5#2#5#3#5#4#5#5#5#b1#91##97#x#"));
}

TEST_F(TutorialScriptTest, MissingFileIsRefusedWithItsName) {
  ASSERT_TRUE(load(goodScript));
  const std::string name = (folder_ / "fehlt.txt").string();
  std::string message;
  EXPECT_FALSE(tutLoadScript(name, &message));
  EXPECT_NE(message.find(name), std::string::npos) << message;
  EXPECT_NE(message.find("fehlt"), std::string::npos) << message;
  EXPECT_EQ(tutStepCount, 22);
}

TEST_F(TutorialScriptTest, LongerScriptLeavesItsEntriesToAShorterOne) {
  // Here "II. Reizen" lands in entry 20, well past the end of the one-step script that follows.
  ASSERT_TRUE(load(goodScript));
  ASSERT_TRUE(load("2#kurz#"));
  EXPECT_EQ(tutStepCount, 1);
  EXPECT_EQ(tutSteps[0].text, "kurz");
  EXPECT_EQ(tutFindStep("II."), 0);  // entries past the count are not searched
}

// Damaged scripts, mutated or cut short, either load within the table's limits or are
// refused with a message and the loaded script kept; their texts format without fault.
TEST_F(TutorialScriptTest, SeededFuzzOfDamagedScripts) {
  // A fixed seed repeats the same scripts on each run, so a failing round can be reproduced.
  std::mt19937 rng(4711);
  // Characters that mean something to the loader, so that many changes hit heads, separators and
  // actions instead of plain text.
  const std::string alphabet = "0123456789#|/\r\n%abmxksnI. ";
  // n must be at least 1, since n - 1 wraps around at 0; the mutation loop therefore stops once a
  // script is empty.
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  int loaded = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string script = goodScript;
    const int mutations = 1 + int(pick(4));
    for (int m = 0; m < mutations && !script.empty(); ++m) {
      const std::size_t at = pick(script.size());
      switch (pick(5)) {
        case 0: script[at] = alphabet[pick(alphabet.size())]; break;
        case 1: script.insert(at, 1, alphabet[pick(alphabet.size())]); break;
        case 2: script.erase(at, 1 + pick(4)); break;
        // Cuts the script at a random place; at 0 leaves nothing.
        case 3: script.resize(at); break;
        default: script[at] = char(pick(256)); break;
      }
    }
    ASSERT_TRUE(load(goodScript));
    // Set after the load, which clears it, and not 0, so a refused script that touched the step is
    // noticed.
    tutCurrentStep = 3;
    std::string message;
    if (load(script, &message)) {
      ++loaded;
      ASSERT_LE(tutStepCount, tutMaxSteps);
      for (int32_t i = 0; i < tutStepCount; ++i) {
        // Formatting depends on the step's seat, so each text is formatted at its own step,
        // damaged parameters included.
        tutCurrentStep = i;
        (void)tutFormatText(tutSteps[i].text);
      }
      for (const char* label : {"Start", "I.", "II.", "III.", "IV.", "V."}) {
        const int32_t at = tutFindStep(label);
        ASSERT_TRUE(at == 0 || (at >= 1 && at < tutStepCount));
        (void)tutGetStepText(label);
      }
    } else {
      ++refused;
      ASSERT_NE(message.find("Schritt"), std::string::npos) << message;
      ASSERT_EQ(tutStepCount, 22);
      ASSERT_EQ(tutCurrentStep, 3);
    }
  }
  // Both outcomes are exercised, so the fuzz reaches the checks and the loaded path.
  EXPECT_GT(loaded, 100);
  // Without these lower bounds the test could pass while nearly all scripts took the same branch.
  EXPECT_GT(refused, 100);
  // A few cut copies go through a real file as well.
  for (int round = 0; round < 20; ++round) {
    const fs::path file = folder_ / "cut.txt";
    // pick stays below the size, so the copy lacks at least the last byte and may be empty.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << goodScript.substr(0, pick(goodScript.size()));
    std::string message;
    (void)tutLoadScript(file.string(), &message);
    // A cut script may load or be refused; the limit on the count holds in both cases.
    ASSERT_LE(tutStepCount, tutMaxSteps);
  }
}

}  // namespace
