// The dialog "Hilfe" (build, chapter list, search pages, named books), the in-game help panel
// ("?", F1, the situation's chapter, the panel height) and the texts that follow the card
// face style, driven through the event channel over the built dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/screen_mode.h"
#include "engine/engine_dialogs.h"
#include "engine/env_param.h"
#include "engine/message_box.h"
#include "engine/texts.h"
#include "platform/window_keys.h"
#include "shell/help_books.h"
#include "shell/help_screens.h"
#include "shell/menus.h"
#include "shell/shell_services.h"
#include "shell/trick_options_dialogs.h"
#include "core/program_state.h"
#include "tests/engine/temp_folder.h"
#include "tests/shell/channel_fixture.h"

namespace {

// A Doppelkopf book: a top heading, a second-level heading, three leaves.
const char kBook[] =
    "Doppelkopf\r\n"
    "#!!1#Regeln#\r\nAllgemeines.\r\n"
    "#!2#Spielen#\r\nÜber das Spielen.\r\n"
    "#3#Karten#\r\nDie Karten: Kreuz Bube und Dame.\r\n"
    "#4#Solo#\r\nEin Solo mit Trumpf und noch einmal Trumpf.\r\n"
    "#5#Ende#\r\nAm Ende zählt Trumpf.\r\n";

// The in-game book: kinds 7 and 9.
const char kIngame[] = "Doppelkopf\r\n#7#Karte#\r\nSpielen Sie eine Karte.\r\n#9#Ansage#\r\nSagen Sie an.\r\n";

class HelpScreensTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    cg.gameId = gidDoppelkopf;  // the build shows the featured game
    folderOwner = std::make_unique<TempProgramFolder>();
    std::filesystem::create_directories(folder().root() + "/data/help");
    folder().write("\\data\\help\\doppelkopf.txt", kBook);
    folder().write("\\data\\help\\doppelkopfi.txt", kIngame);
    helpContainer = &book;
    ingameHelpContainer = &ingame;
    savedStyle = envParam.cardStyle;
    savedAutoHelp = envParam.autoHelp;
    savedPlayers = playerCount;
    envParam.cardStyle = 1;
  }
  void TearDown() override {
    helpContainer = ingameHelpContainer = nullptr;
    folderOwner.reset();
    envParam.cardStyle = savedStyle;
    envParam.autoHelp = savedAutoHelp;
    playerCount = savedPlayers;
    cg.gs.akspieler = 0;
    cg.gs.bl.decisionKind = 0;
    ChannelTest::TearDown();
  }
  static std::string item(int32_t e, int32_t i) { return getItem(dlgHelp, e, i); }
  static int32_t items(int32_t e) { return elementOf(dlgHelp, e).Stringscount; }
  static std::string mask(int32_t e, int32_t i) { return getItemString(dlgHelp + 1000, e, i); }
  // The wanted visibility (a hidden element may still be fading out).
  static bool shown(int32_t d, int32_t e) { return elementOf(d, e).visible != 0; }
  // The chapter text's lines without their first character, joined.
  static std::string shownText(int32_t e) {
    std::string s;
    for (int32_t i = 2; i <= items(e); i++) s += item(e, i).substr(1);
    return s;
  }
  static void clickRow(int32_t e, int32_t row) {
    setSelIndex(dlgHelp, e, row);
    send(dlgHelp, e);
  }
  void openHelpFromExtras() {
    send(dlgExtras, elExtrasHelp);
    ASSERT_TRUE(isDialogOpen(dlgHelp));
  }

  TempProgramFolder& folder() { return *folderOwner; }
  std::unique_ptr<TempProgramFolder> folderOwner;
  THelpContainer book, ingame;
  int32_t savedStyle = 1;
  uint8_t savedAutoHelp = 0;
  int32_t savedPlayers = 0;
};

TEST_F(HelpScreensTest, TheDialogHoldsItsElementsInCreationOrder) {
  const struct {
    int32_t element;
    uint8_t kind;
    const char* caption;
  } rows[] = {{elHelpHeadings, ekLabel, "Hilfethemen"},
              {elHelpHeadings + 1, ekLabel, "Suchen"},
              {elHelpContents, ekListBox, "Contentliste"},
              {elHelpSearchButton, ekButton, "Suche starten"},
              {elHelpNewSearchButton, ekButton, "Neue Suche"},
              {elHelpResults, ekListBox, "Searchliste"},
              {elHelpFrame, ekPageGroup, "Inhalt/Suche"},
              {elHelpSearchPages, ekPageGroup, "Inhalt/Suche"},
              {elHelpText, ekTable, "highlight"},
              {elHelpBookText, ekTable, "highlight"}};
  int32_t last = 2;  // "Zurück"
  EXPECT_EQ(getElementText(dlgHelp, 2), "Zurück");
  for (const auto& r : rows) {
    EXPECT_GT(r.element, last) << r.caption;
    last = r.element;
    EXPECT_EQ(elementOf(dlgHelp, r.element).kind, r.kind) << r.caption;
    EXPECT_EQ(getElementText(dlgHelp, r.element), r.caption);
  }
  EXPECT_EQ(elementOf(dlgHelp, elHelpSearchPages).childCount, 6);
  EXPECT_EQ(elementOf(dlgHelp, elHelpFrame).childCount, 0);
  EXPECT_EQ(getElementText3(dlgHelp, elHelpText), "de");
}

TEST_F(HelpScreensTest, BothMenusOpenTheGamesBookWithItsFirstLeaf) {
  for (auto menu : {std::pair{&dlgExtras, &elExtrasHelp}, std::pair{&dlgGameMenu, &elGameMenuHelp}}) {
    keepDialogOpen(dlgHelp, false);
    send(*menu.first, *menu.second);
    ASSERT_TRUE(isDialogOpen(dlgHelp));
    EXPECT_EQ(book.fileName, "doppelkopf");
    EXPECT_EQ(getElementText(dlgHelp, 1), lookupText("f_helpcaption"));
    ASSERT_EQ(items(elHelpContents), 5);
    EXPECT_EQ(item(elHelpContents, 1), "Regeln");
    EXPECT_EQ(item(elHelpContents, 2), "   Spielen");
    EXPECT_EQ(item(elHelpContents, 3), "      Karten");
    EXPECT_EQ(item(elHelpText, 1), "^  Spielen: Karten");
    EXPECT_TRUE(shown(dlgHelp, elHelpText));
    EXPECT_FALSE(shown(dlgHelp, elHelpBookText));
    EXPECT_TRUE(shown(dlgHelp, elHelpSearchButton));
    EXPECT_FALSE(shown(dlgHelp, elHelpResults));
  }
  send(dlgHelp, 2);
  EXPECT_FALSE(isDialogOpen(dlgHelp));
}

TEST_F(HelpScreensTest, ChapterRowsShowTheirTextAndAHeadingItsFirstLeaf) {
  openHelpFromExtras();
  clickRow(elHelpContents, 4);
  EXPECT_EQ(item(elHelpText, 1), "^  Spielen: Solo");
  EXPECT_NE(shownText(elHelpText).find("Ein Solo mit Trumpf"), std::string::npos);
  clickRow(elHelpContents, 1);
  EXPECT_EQ(item(elHelpText, 1), "^  Spielen: Karten");
  EXPECT_NE(shownText(elHelpText).find("Die Karten"), std::string::npos);
  clickRow(elHelpContents, 9);  // no such row: nothing changes
  EXPECT_EQ(item(elHelpText, 1), "^  Spielen: Karten");
}

TEST_F(HelpScreensTest, SearchPagesFollowTheNumberOfResults) {
  openHelpFromExtras();
  struct Case {
    const char* term;
    int32_t results;
    int32_t page;
    const char* heading;
  } cases[] = {
      {"Trumpf", 2, 2, "^  Spielen: Solo"},  // the most hits first
      {"Karten", 1, 1, "^  Spielen: Karten"},
      {"Zebra", 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    selectPage(dlgHelp, elHelpSearchPages, 1);
    setElementText(dlgHelp, elHelpSearchEdit, c.term, 0);
    send(dlgHelp, elHelpSearchButton);
    EXPECT_EQ(items(elHelpResults), c.results) << c.term;
    EXPECT_EQ(elementOf(dlgHelp, elHelpSearchPages).page, c.page) << c.term;
    EXPECT_EQ(shown(dlgHelp, elHelpResults), c.page == 2) << c.term;
    const std::string heading = c.heading ? c.heading : "^  " + lookupText("f_keinethemen");
    EXPECT_EQ(item(elHelpText, 1), heading) << c.term;
    EXPECT_EQ(getElementText3(dlgHelp, elHelpText), c.results ? c.term : "") << c.term;
  }
  // The hits of the shown chapter are underlined.
  setElementText(dlgHelp, elHelpSearchEdit, "Trumpf", 0);
  send(dlgHelp, elHelpSearchButton);
  bool marked = false;
  for (int32_t i = 1; i <= items(elHelpText); i++) marked |= mask(elHelpText, i).find("######") != std::string::npos;
  EXPECT_TRUE(marked);
  clickRow(elHelpResults, 2);
  EXPECT_EQ(item(elHelpText, 1), "^  Spielen: Ende");
  send(dlgHelp, elHelpNewSearchButton);
  EXPECT_EQ(elementOf(dlgHelp, elHelpSearchPages).page, 1);
  EXPECT_TRUE(shown(dlgHelp, elHelpSearchEdit));
}

// A chapter opened from the search results starts where the same chapter opened from the list
// starts, at its heading, when the hit shows from there; further down at the hit's paragraph,
// never on the blank line before it.
TEST_F(HelpScreensTest, ASearchResultShowsItsChapterFromTheTopWhenTheHitShowsThere) {
  std::string longer = "Kurz\r\n#!!1#Regeln#\r\nAllgemeines.\r\n#2#Abrechnung#\r\nErster Absatz.\r\n\r\nNullspiele zählen fest.\r\n";
  for (int i = 0; i < 30; i++) longer += "\r\nAbsatz " + std::to_string(i) + ".\r\n";
  longer += "\r\nEin Absatz vor dem Treffer.\r\nDer Grand ouvert am Ende.\r\n";
  folder().write("\\data\\help\\doppelkopf.txt", longer);
  openHelpFromExtras();
  const int32_t rows = elementOf(dlgHelp, elHelpText).rows;
  ASSERT_GT(rows, 6);
  struct Case {
    const char* term;
    bool fromTheTop;
  } cases[] = {{"Null", true}, {"ouvert", false}};
  for (const Case& c : cases) {
    setElementText(dlgHelp, elHelpSearchEdit, c.term, 0);
    send(dlgHelp, elHelpSearchButton);
    ASSERT_EQ(item(elHelpText, 1), "^  Regeln: Abrechnung") << c.term;
    const int32_t top = getTopIndex(dlgHelp, elHelpText);
    if (c.fromTheTop) {
      EXPECT_EQ(top, 0) << c.term << ": the heading and the first paragraph show";
    } else {
      EXPECT_NE(item(elHelpText, top + 1), " ") << c.term << ": the page starts on a line of text";
      EXPECT_EQ(item(elHelpText, top), " ") << c.term << ": at the start of a paragraph";
      int32_t hit = 0;
      for (int32_t i = 1; i <= items(elHelpText) && hit == 0; i++)
        if (mask(elHelpText, i).find('#') != std::string::npos) hit = i;
      EXPECT_LT(hit - 1 - top, rows) << c.term << ": the hit shows";
    }
  }
}

// Where the chapter text starts, by the first hit's row (0-based lines, "#" marks a hit).
TEST(HelpTextTop, TheHeadingWhileTheHitShowsElseTheHitsParagraph) {
  const std::vector<std::string> lines = {"^  Buch: Kapitel", " eins", " zwei", " ", " drei", " vier", " fünf",
                                          " sechs", " sieben", " acht", " neun"};
  struct Case {
    int32_t hitLine, rows, top;
  } cases[] = {
      {-1, 4, 0},  // no hit
      {2, 4, 0},   // on the first page
      {4, 4, 4},   // below it: its paragraph starts right there
      {6, 4, 4},   // the paragraph's start shows with it
      {9, 4, 7},   // a paragraph longer than the page: two rows above the hit
  };
  for (const Case& c : cases) {
    std::vector<std::string> masks(lines.size());
    for (size_t i = 0; i < lines.size(); i++) masks[i].assign(lines[i].size(), i == size_t(c.hitLine) ? '#' : ' ');
    EXPECT_EQ(helpTextTop(lines, masks, c.rows), c.top) << "hit in line " << c.hitLine << ", " << c.rows << " rows";
  }
}

// The field's preset term is a hint: a click into the field empties it, a term of the user's own
// stays.
TEST_F(HelpScreensTest, TheSearchFieldsPresetTermGoesWhenTheFieldIsEntered) {
  std::filesystem::create_directories(folder().root() + "/data/local");
  std::filesystem::copy_file(std::filesystem::path(SKAT_SOURCE_DIR) / "data" / "local" / "fragments.txt",
                             std::filesystem::path(folder().root()) / "data" / "local" / "fragments.txt");
  resetTextTables();
  setLanguage("deutsch", 1);
  loadFragments();
  ASSERT_EQ(lookupText("f_defaultsearchterm"), "Suchbegriff");
  openHelpFromExtras();
  selectPage(dlgHelp, elHelpSearchPages, 1);
  for (const std::string& term : {lookupText("f_defaultsearchterm"), std::string("Trumpf")}) {
    setElementText(dlgHelp, elHelpSearchEdit, term, 0);
    send(dlgHelp, elHelpSearchEdit);
    EXPECT_EQ(getElementText(dlgHelp, elHelpSearchEdit), term == "Trumpf" ? term : "") << term;
  }
  resetTextTables();
}

TEST_F(HelpScreensTest, AMissingBookStillOpensAndNamesItsFile) {
  cg.gameId = gidJass;
  openHelpFromExtras();
  EXPECT_EQ(items(elHelpContents), 0);
  EXPECT_NE(item(elHelpText, 1).find("jass.txt"), std::string::npos);
  // A named book shows alone under its own caption.
  folder().write("\\data\\help\\eula.txt", "Bedingungen\r\n#1#Nutzung#\r\nSpielen Sie fair.\r\n");
  Tglapp::buildhelp("eula");
  EXPECT_EQ(getElementText(dlgHelp, 1), lookupText("f_eulacaption"));
  EXPECT_TRUE(shown(dlgHelp, elHelpBookText));
  EXPECT_FALSE(shown(dlgHelp, elHelpText));
  EXPECT_FALSE(shown(dlgHelp, elHelpSearchButton));
  EXPECT_NE(shownText(elHelpBookText).find("fair"), std::string::npos);
}

// The network's exclusion notice and the lobby answer "yes" to box 39 with the terms of use.
TEST_F(HelpScreensTest, TheTermsOfUseOpenAsANamedBook) {
  folder().write("\\data\\help\\eula.txt", "Bedingungen\r\n#1#Nutzung#\r\nSpielen Sie fair.\r\n");
  keepDialogOpen(dlgHelp, false);
  showHelpBook("eula");
  ASSERT_TRUE(isDialogOpen(dlgHelp));
  EXPECT_EQ(getElementText(dlgHelp, 1), lookupText("f_eulacaption"));
  EXPECT_NE(shownText(elHelpBookText).find("fair"), std::string::npos);
}

TEST_F(HelpScreensTest, TheRelayoutBeforeAnyBookAndAfterAShorterOneReadsNoStaleChapter) {
  channelRelayout();
  EXPECT_EQ(items(elHelpContents), 0);
  openHelpFromExtras();
  folder().write("\\data\\help\\doppelkopf.txt", "Kurz\r\n#!!1#Nur#\r\nKopf ohne Blatt.\r\n");
  book.reload();
  channelRelayout();
  EXPECT_EQ(items(elHelpContents), 1);
  EXPECT_EQ(item(elHelpText, 1), "^  Nur: Nur");  // a heading without a leaf shows its own text
  clickRow(elHelpContents, 1);
  EXPECT_EQ(item(elHelpText, 1), "^  Nur: Nur");
}

// [SECTION] in-game help

class InGameHelpTest : public HelpScreensTest {
 protected:
  void SetUp() override {
    HelpScreensTest::SetUp();
    loadIngameHelp("doppelkopfi");
    setElementVisible(dlgMenuBar, elHelpButton, 0);
  }
  static bool helpButton() { return isElementVisible(dlgMenuBar, elHelpButton); }
  static bool panelOpen() { return dialogOf(dlgHelpPanel).open != 0; }
  static void situation(int32_t seat, int32_t kind) {
    cg.gs.akspieler = seat;
    cg.gs.bl.decisionKind = kind;
    showSituationHelp();
  }
};

TEST_F(InGameHelpTest, TheSituationDecidesPanelAndButton) {
  struct Case {
    int32_t seat, kind;
    uint8_t autoHelp, tutorial;
    bool panel, button;
  } cases[] = {
      {1, 7, 0, 0, false, true},   // the user may ask
      {1, 7, 1, 0, true, false},   // shown at once
      {2, 7, 1, 0, false, false},  // another seat acts
      {1, 8, 1, 0, false, false},  // no chapter for the situation
      {1, 9, 1, 1, false, false},  // the tutorial runs
  };
  for (const Case& c : cases) {
    envParam.autoHelp = c.autoHelp;
    cg.gs.tutorialMode = c.tutorial;
    situation(c.seat, c.kind);
    EXPECT_EQ(panelOpen(), c.panel) << c.seat << " " << c.kind;
    EXPECT_EQ(helpButton(), c.button) << c.seat << " " << c.kind;
  }
  cg.gs.tutorialMode = 0;
}

TEST_F(InGameHelpTest, F1AndTheButtonOpenThePanelAndItsCloseBringsTheButtonBack) {
  envParam.autoHelp = 0;
  screenMode = 1;  // the table in front
  situation(2, 7);
  channelKey(kVkF1);
  EXPECT_FALSE(panelOpen()) << "F1 is ignored while \"?\" is hidden";
  situation(1, 7);
  ASSERT_TRUE(helpButton());
  channelKey(kVkF1);
  EXPECT_TRUE(panelOpen());
  EXPECT_FALSE(helpButton());
  EXPECT_NE(getElementText(dlgHelpPanel, elHelpPanelText).find("Spielen Sie eine Karte."), std::string::npos);
  send(dlgHelpPanel, elHelpPanelClose);
  EXPECT_FALSE(panelOpen());
  EXPECT_TRUE(helpButton());
  send(dlgMenuBar, elHelpButton);
  EXPECT_TRUE(panelOpen());
  screenMode = 0;
}

// Under the game menu or the save dialog the table is not in front: neither F1 nor "?" opens
// the panel beneath them.
TEST_F(InGameHelpTest, UnderAMenuNeitherF1NorTheButtonOpenThePanel) {
  envParam.autoHelp = 0;
  screenMode = 1;
  situation(1, 7);
  ASSERT_TRUE(helpButton());
  screenMode = 2;  // "Spielmenü", and "Speichern" over it
  channelKey(kVkF1);
  EXPECT_FALSE(panelOpen());
  send(dlgMenuBar, elHelpButton);
  EXPECT_FALSE(panelOpen());
  screenMode = 1;  // back at the table
  channelKey(kVkF1);
  EXPECT_TRUE(panelOpen());
  screenMode = 0;
}

TEST_F(InGameHelpTest, ThePanelHeightFollowsTheEstimatedLines) {
  struct Case {
    std::string text;
    int32_t height;
  } cases[] = {{"Kurz.", 100}, {std::string(70 * 12, 'x'), 410}, {"a\r\nb\r\nc\r\n", 160}};
  for (const Case& c : cases) {
    folder().write("\\data\\help\\doppelkopfi.txt", "B#7#T#" + c.text);
    ingame.reload();
    cg.gs.bl.decisionKind = 7;
    Tglapp::showinnerhelp();
    EXPECT_EQ(dialogOf(dlgHelpPanel).height, c.height) << c.text.size();
  }
}

TEST_F(InGameHelpTest, TheCardStyleRefiltersBookPanelAndBubbles) {
  folder().write("\\data\\help\\doppelkopfi.txt", "B\r\n#7#Karte#\r\nSpielen Sie den Kreuz Buben.\r\n");
  ingame.reload();
  envParam.autoHelp = 1;
  situation(1, 7);
  playerCount = 4;
  setElementText(dlgIPanel, elSpeechBubble[2], "Ich spiele die Pik Dame.", 0);
  envParam.cardStyle = 2;
  Tglapp::bildrebuild();
  EXPECT_NE(getElementText(dlgHelpPanel, elHelpPanelText).find("Eichel Unter."), std::string::npos);
  EXPECT_EQ(getElementText(dlgIPanel, elSpeechBubble[2]), "Ich spiele die Grün Ober.");
  const int32_t options = dlgGameOptions[gidDoppelkopf];
  ASSERT_NE(elDoppelkopfBubenDamenCheck, 0);
  EXPECT_EQ(getElementText(options, elDoppelkopfBubenDamenCheck), "Unter-Obersolo erlaubt");
  envParam.cardStyle = 1;  // and back to French faces
  Tglapp::bildrebuild();
  EXPECT_EQ(getElementText(options, elDoppelkopfBubenDamenCheck), "Buben-Damensolo erlaubt");
  envParam.cardStyle = 2;
  // A situation whose chapter the new book lacks closes the panel.
  folder().write("\\data\\help\\doppelkopfi.txt", "B\r\n#9#Ansage#\r\nSagen Sie an.\r\n");
  Tglapp::bildrebuild();
  EXPECT_FALSE(panelOpen());
}

}  // namespace
