// The shipped help books: every book the program can ask for is there, in the book format,
// in Windows-1252, readable in the help's lists, and the in-game books explain every decision
// the games open for the user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_names.h"
#include "games/family/maumau_results.h"
#include "games/family/maumau_state.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "shell/family_options_dialogs.h"
#include "shell/game_dialogs.h"
#include "shell/help_books.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "tests/shell/channel_fixture.h"

namespace {

const std::string kHelpFolder = std::string(SKAT_SOURCE_DIR) + "/data/help/";

// What the contents list and the chapter text have room for, in characters of the list font.
constexpr size_t kContentsWidth = 34;  // indent included
constexpr size_t kLongestWord = 45;
constexpr int32_t kIngameLines = 10;

std::string readBook(const std::string& name) {
  std::ifstream in(kHelpFolder + name + ".txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The decision kinds each game records for the user (the panel records some decisions under a
// kind of their own: Hearts' pass by its direction, Schnapsen's turn by the buttons it offers),
// by the key of its in-game book.
const std::map<std::string, std::set<int32_t>> kUserKinds = {
    {"skat", {44, 48, 49, 50, 53, 54, 55, 56, 57, 58, 59, 60, 63, 64, 65, 66, 67, 68}},
    {"crazyeights", {31, 32, 33, 37, 43}},
    {"schwimmen", {69, 70, 75, 76}},
    {"rummy", {71, 78, 79, 80, 125}},
    {"ginrummy", {71, 78, 79, 80, 125}},
    {"canasta", {80, 81, 82}},
    {"doppelkopf", {47, 66, 84, 88, 89}},
    {"schafkopf", {44, 47, 63, 91, 92, 93, 94, 97}},
    {"schnapsen", {103, 106, 107, 108}},
    {"66", {103, 106, 107, 108}},
    {"poker", {98}},
    {"nlpoker", {98}},
    {"plpoker", {98}},
    {"slpoker", {98}},
    {"blackjack", {106, 107, 109}},
    {"17und4", {106, 107}},
    {"jass", {47, 110, 111, 112, 113, 114, 115}},
    {"hearts", {114, 115, 116, 117, 118}},
    {"war", {37, 124}},
    {"gofish", {118, 119, 120, 121, 123, 124}},
    {"oldmaid", {121, 122, 123}},
};

// The game whose filter a book passes through.
TGameId gameOfKey(const std::string& key) {
  for (TGameId g = 0; g < gidNone; g++)
    if (gameKeys[g] == key) return g;
  if (key.find("poker") != std::string::npos) return gidPoker;
  return gidNone;
}

std::vector<std::string> bookNames() {
  std::vector<std::string> names;
  for (TGameId g = 0; g < gidNone; g++) names.push_back(gameKeys[g]);
  for (const char* v : {"nlpoker", "plpoker", "slpoker"}) names.push_back(v);
  std::vector<std::string> all;
  for (const std::string& n : names) {
    all.push_back(n);
    all.push_back(n + "i");
  }
  all.push_back("eula");
  return all;
}

bool looksLikeUtf8(const std::string& s) {
  for (size_t i = 0; i + 1 < s.size(); i++) {
    const auto a = uint8_t(s[i]), b = uint8_t(s[i + 1]);
    if (a >= 0xC2 && a <= 0xF4 && b >= 0x80 && b <= 0xBF) return true;
  }
  return false;
}

struct TRawChapter {
  std::string head, title, text;
};

// The fields as the file holds them, before any filter.
std::vector<std::string> rawFields(const std::string& bytes) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t p = bytes.find('#'); p != std::string::npos; p = bytes.find('#', from)) {
    fields.push_back(bytes.substr(from, p - from));
    from = p + 1;
  }
  fields.push_back(bytes.substr(from));
  return fields;
}

TEST(HelpBooksLint, EveryBookIsThereInTheFormat) {
  const std::regex head("!{0,2}[0-9]+");
  for (const std::string& name : bookNames()) {
    SCOPED_TRACE(name);
    const std::string bytes = readBook(name);
    ASSERT_FALSE(bytes.empty()) << "missing or empty";
    EXPECT_FALSE(looksLikeUtf8(bytes)) << "must be Windows-1252";
    const std::vector<std::string> f = rawFields(bytes);
    ASSERT_EQ((f.size() - 1) % 3, 0u) << "title plus head, title and text per chapter";
    const size_t chapters = (f.size() - 1) / 3;
    EXPECT_GE(chapters, 1u);
    EXPECT_LE(chapters, size_t(kHelpChapterCapacity));
    bool leaf = false;
    for (size_t c = 0; c < chapters; c++) {
      const std::string& h = f[1 + 3 * c];
      const std::string& title = f[2 + 3 * c];
      const std::string& text = f[3 + 3 * c];
      EXPECT_TRUE(std::regex_match(h, head)) << "head \"" << h << "\"";
      const size_t level = h.find_first_not_of('!');
      if (level == 0) leaf = true;
      EXPECT_FALSE(title.empty());
      EXPECT_LE(title.size() + 3 * (2 - std::min<size_t>(level, 2)), kContentsWidth) << title;
      EXPECT_NE(text.find_first_not_of(" \r\n"), std::string::npos) << title << ": empty text";
      ASSERT_GE(text.size(), 2u);
      EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << title << ": the text ends with CR LF";
      size_t word = 0;
      for (char ch : text) {
        word = (ch == ' ' || ch == '\r' || ch == '\n') ? 0 : word + 1;
        EXPECT_LE(word, kLongestWord) << title;
      }
    }
    EXPECT_TRUE(leaf) << "a book needs a leaf chapter";
    // The loader reads the same chapters.
    THelpContainer b;
    b.loadText(bytes);
    EXPECT_EQ(size_t(b.count), chapters);
  }
}

TEST(HelpBooksLint, TheFiltersLeaveEveryFieldReadable) {
  const std::regex pokerN("(Kreuz|Pik|Herz|Karo)[ ,.]n");
  for (const std::string& name : bookNames()) {
    SCOPED_TRACE(name);
    const std::string bytes = readBook(name);
    const std::string key = name.back() == 'i' && name != "eula" ? name.substr(0, name.size() - 1) : name;
    const TGameId game = gameOfKey(key);
    for (const std::string& field : rawFields(bytes)) {
      for (int32_t style : {1, 2}) {
        EXPECT_NE(filterHelpText(field, game, false, style).find_first_not_of(" \r\n"), std::string::npos);
      }
      if (game == gidPoker) {
        EXPECT_FALSE(std::regex_search(field, pokerN)) << field;
      }
    }
  }
}

TEST(HelpBooksLint, EveryUserDecisionHasAShortInGameChapter) {
  const TGameId saved = cg.gameId;
  cg.gameId = gidNone;
  for (const auto& [key, kinds] : kUserKinds) {
    SCOPED_TRACE(key);
    THelpContainer b;
    b.loadText(readBook(key + "i"));
    for (int32_t kind : kinds) {
      const THelpChapter c = b.getChapter(kind);
      EXPECT_EQ(c.number, kind) << "no chapter for decision " << kind;
      EXPECT_LT(splitHelpLine(c.text, 65), kIngameLines) << "decision " << kind;
    }
  }
  THelpContainer maumau;
  maumau.loadText(readBook("crazyeightsi"));
  EXPECT_EQ(maumau.getChapter(100).number, 100) << "Mau-Mau's extra chapter";
  cg.gameId = saved;
}

// Mau-Mau's help tells the deck the rules deal, the eight as the wish card, and the ranks the
// preset gives the roles; the computer's defaults agree with the preset.
TEST(HelpBooksLint, MauMausHelpAgreesWithItsRulesAndPreset) {
  const std::string help = readBook("crazyeights") + readBook("crazyeightsi");
  const TMaumauState defaults = maumauDefaultState();
  EXPECT_EQ(maumauDeckSize(1), 52);
  EXPECT_NE(help.find("52 Karten"), std::string::npos);
  EXPECT_NE(help.find("Acht passt immer"), std::string::npos);
  EXPECT_EQ(help.find("einem Buben"), std::string::npos) << "the jack carries no role";
  // The role lists in the dialog's order, each with the rank's words in the help.
  struct { int32_t role; int list; std::map<int32_t, std::string> words; } cases[] = {
      {maumauDrawTwo, 1, {{rank7, "zwingt eine Sieben den nächsten Spieler, zwei Karten zu ziehen"}}},
      {maumauSkip, 2, {{rankAce, "nach einem Ass setzt der nächste Spieler aus"}}},
      {maumauReverse, 3, {{rank9, "eine Neun dreht die Richtung um"}}},
  };
  for (const auto& c : cases) {
    const int32_t rank = maumauRankFromOption(maumauPreset.cards[size_t(c.list - 1)]);
    EXPECT_EQ(defaults.roleRank[c.role], rank) << "role " << c.role;
    const auto words = c.words.find(rank);
    ASSERT_NE(words, c.words.end()) << "role " << c.role << ": the help names no rank " << rank;
    EXPECT_NE(help.find(words->second), std::string::npos) << words->second;
  }
}

// The casino games' helps describe the games as built: Blackjack doubles (offered as its own
// decision) and never splits; "17 und 4" neither doubles nor splits; a poker match has no
// length to choose, it ends when the money does.
TEST(HelpBooksLint, TheCasinoHelpsDescribeTheGamesAsBuilt) {
  for (const char* book : {"blackjack", "blackjacki", "17und4", "17und4i"}) {
    const std::string text = readBook(book);
    EXPECT_EQ(text.find("teilen Sie"), std::string::npos) << book;
    EXPECT_EQ(text.find("Paar teilen"), std::string::npos) << book;
  }
  EXPECT_NE(readBook("blackjack").find("\"Verdoppeln erlaubt\""), std::string::npos);
  for (const char* book : {"17und4", "17und4i"}) EXPECT_EQ(readBook(book).find("verdoppeln"), std::string::npos) << book;
  for (const char* book : {"poker", "nlpoker", "plpoker", "slpoker"})
    EXPECT_EQ(readBook(book).find("Punktgrenze"), std::string::npos) << book;
}

// Rommé's two scorings as its settlement books them: under "Positiv" every seat books its
// laid melds and the cards left count nothing; under "Negativ" they count against the seat,
// each card by the value the panel counts.
TEST(HelpBooksLint, RommesHelpDescribesBothScorings) {
  const std::string help = readBook("rummy");
  for (const char* words : {"\"Punkte-Wertung\"", "\"Negativ\": Wer ausmacht",
                            "zählen für sie als Minuspunkte",
                            "\"Positiv\": Jeder Spieler erhält den Wert der Kombinationen",
                            "Karten in der Hand zählen nicht"})
    EXPECT_NE(help.find(words), std::string::npos) << words;
  // The values the panel counts, and the Joker's own value wherever it stands in for a card.
  for (const char* words : {"Zwei bis Neun zählen je 5 Punkte", "Zehn, Bube, Dame und König je 10", "das Ass 15",
                            "Er zählt dabei nicht den Wert dieser Karte, sondern immer seinen eigenen"})
    EXPECT_NE(help.find(words), std::string::npos) << words;
  EXPECT_EQ(help.find("ersetzt jede Karte"), std::string::npos);
}

}  // namespace


namespace {

// What the options dialogs show on their rules pages: the dialogs built as the start-up builds
// them, each game's refresh run as when its dialog opens.
class HelpRuleWordsTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    Tglapp::makeAmericanSettings();
  }
};

// A caption as a book names it: without its trailing blanks, the suit symbols as suit words.
std::string ruleWord(std::string caption) {
  static const char* const kSuits[4] = {"Kreuz", "Pik", "Herz", "Karo"};
  while (!caption.empty() && caption.back() == ' ') caption.pop_back();
  std::string word;
  for (char c : caption) word += c >= 20 && c <= 23 ? kSuits[c - 20] : std::string(1, c);
  return word;
}

// Every label and check box the rules pages of a game's options dialog show (the "Regeln" page,
// and "Abrechnung" where the dialog has its button) is named in the game's help book, so the book
// describes the rules the game is played by, with the options that change them.
TEST_F(HelpRuleWordsTest, EveryBookNamesTheRulesItsOptionsDialogOffers) {
  const TGameId games[] = {gidSkat,   gidDoppelkopf, gidSchafkopf, gidSchnapsen, gidSechsundsechzig, gidJass,
                           gidHearts, gidMauMau,     gidSchwimmen, gidWar,       gidGoFish,          gidOldMaid,
                           gidRomme,  gidBlackjack,  gidSiebzehnUndVier};
  for (const TGameId g : games) {
    SCOPED_TRACE(gameKeys[g]);
    const int32_t d = dlgGameOptions[g];
    ASSERT_NE(d, 0);
    refreshOptionsOnOpening(g);
    const std::string book = readBook(gameKeys[g]);
    std::set<std::string> words;
    for (const int32_t page : {pageRules, pageScoring}) {
      if (page == pageScoring && elTabScoringButton[g] == 0) continue;
      selectPage(d, elTabGroup[g], page);
      const TVTLDialog& dlg = dialogOf(d);
      for (int32_t e = 2; e <= dlg.count; e++) {  // element 1 is the dialog's title
        const TVTLElement& el = dlg.elements[e];
        if ((el.kind != ekCheckBox && el.kind != ekLabel) || el.visible == 0) continue;
        const std::string word = ruleWord(getElementText(d, e));
        if (!word.empty() && word[0] != '#' && word != "Name") words.insert(word);
      }
    }
    EXPECT_FALSE(words.empty());
    for (const std::string& word : words) EXPECT_NE(book.find(word), std::string::npos) << "the book names no \"" << word << "\"";
  }
}

}  // namespace
