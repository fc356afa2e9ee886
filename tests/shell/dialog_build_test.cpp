// The main window's dialog build on the engine model without a window: the dialogs' numbers
// and titles in build order after the engine's own seven, the panels' elements, the menu bar,
// the options dialogs' common frame, the name tables and resetGameNames.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/card_names.h"
#include "core/cg.h"
#include "core/core_messages.h"
#include "sound/edition.h"
#include "core/game_areas.h"
#include "core/game_names.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "engine/picture_primitives.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "games/rummy/rummy_option_elements.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "table/table_textures.h"
#include "tests/engine/engine_fixture.h"
#include "tests/shell/german_dialogs.h"

namespace {

namespace fs = std::filesystem;

// Dialogs the engine has already made when a test starts. A dialog's number is its place in the
// game's own build plus this 7, so the twelfth built, Skat's options, gets 19. The first numbering
// test asserts the count before it builds, because a different count would shift every expected
// number.
constexpr int32_t engineDialogs = 7;
// Stands both as the title given to the engine in SetUp and as the expected title of the start
// screen, so the two can't drift apart.
const char* const applicationTitle = "Skat Velmora";

// The fixture prepares the engine model but leaves Tglapp::diagcreate to each test. A test can
// therefore change what the build reads, such as a texture number or the text lookup, before it
// calls it.
class DialogBuildTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The engine's own dialogs have to exist before the game's build runs, since the game's
    // dialogs are numbered after them.
    loadGermanEngineDialogs(folder_);
    // Must be set before the build: the start screen takes this as its title.
    vtl.applicationTitle = applicationTitle;
  }
  // The numbers, text routes, variant flags, game ids and names are globals that outlive the
  // fixture, so each is put back here. The routes go back before the names are filled again, so a
  // lookup installed by buildWithTexts can't colour the names the next test sees. The base class
  // comes last, the reverse of SetUp.
  void TearDown() override {
    clearGameDialogNumbers();
    setCoreMessageRoutes({});
    resetGameAreaQueries();
    cg.gameId = gidNone;
    cg.gs.optionsGameId = 0;
    fillGameNames();
    resetEngineModel();
    resetTextTables();
    EngineTest::TearDown();
  }

  // The build with some keys of the text table answered by the test.
  void buildWithTexts(const std::map<std::string, std::string>& texts) {
    TCoreMessageRoutes routes;
    // The map is captured by value because the route stays installed after this function returns,
    // until TearDown replaces it. A captured reference would point to the caller's temporary map.
    routes.lookupText = [texts](std::string_view key, std::string_view, std::string_view, std::string_view,
                                std::string_view) {
      auto it = texts.find(std::string(key));
      // A key found in the map wins even when its text is empty. That is how a test plays a
      // missing name: {"f_skat_name", ""} gives "", while a key not in the map falls through to
      // the real text table.
      return it != texts.end() ? it->second : lookupText(key);
    };
    // The routes have to be in place before the build, which reads its texts while it creates the
    // dialogs.
    setCoreMessageRoutes(routes);
    Tglapp::diagcreate();
  }

  static std::string title(int32_t d) { return dialogOf(d).title.str(); }
};

// [SECTION] dialog numbering

struct TBuildRow {
  // One expected dialog: n is its 1-based place in the game's build, without the engine's seven.
  // The row holds the address of the global and not its value, so the same table serves after a
  // build, when the globals hold numbers, and after clearing, when they should be 0.
  int n;
  const int32_t* dialog;
  std::string title;
};

// The rows are not sorted by n: the options dialogs are appended at the end. Call this after the
// build when the titles matter, because the options titles are copied from gameNames at the moment
// of the call.
std::vector<TBuildRow> buildOrder() {
  std::vector<TBuildRow> rows = {
      {1, &dlgFirstOptions, "Optionen"},
      {2, &dlgFpsPanel, "#fpspanel"},
      {3, &dlgIPanel, "#ipanel"},
      {4, &dlgHelpPanel, "#helppanel"},
      {5, &dlgMainMenu, "Game Menü"},
      {6, &dlgHighscore, "Highscore"},
      {7, &dlgHelp, "Hilfe"},
      {8, &dlgSkatSortMenu, "#farbsortiermenü_skat"},
      {9, &dlgKontra, "Kontra"},
      {10, &dlgBockRamsch, "Bock und Ramsch"},
      {11, &dlgMoney, "Um Geld spielen"},
      {14, &dlgDisplay, "Anzeige"},
      {15, &dlgOptions, "Optionen"},
      {16, &dlgGameMenu, "Spielmenü"},
      {17, &dlgStartScreen, applicationTitle},
      {18, &dlgFarbPanel, "#farbpanel"},
      {19, &dlgInGame, "#ingamedialog"},
      {20, &dlgTextPanel, "#textpanel"},
      {21, &dlgButtonPanel, "#buttonpanel"},
      {22, &dlgInfoPanel, "#infopanel"},
      {23, &dlgSave, "Speichern"},
      {24, &dlgLoad, "Spiel laden"},
      {25, &dlgGameList, "Spielliste"},
      {32, &dlgNewGame, "Neues Spiel"},
      {33, &dlgNetwork, "Netzwerkspiel"},
      {34, &dlgNetworkChoice, "Netzwerkspiel"},
      {35, &dlgNetworkJoin, "Netzwerkspiel teilnehmen"},
      {36, &dlgChatPanel, "#chatpanel"},
      {37, &dlgMessage, " "},
      {38, &dlgNetworkGames, "Spiele im Netzwerk"},
      {39, &dlgLobbyProgress, std::string(1, '\0') + "Internetspiel"},
      {40, &dlgInternet, "Internetspiel"},
      {41, &dlgNetworkCreate, "Netzwerkspiel einleiten"},
      {42, &dlgCredits, " "},
      {43, &dlgPokerPanel, "#pokerpanel"},
      {44, &dlgRommeSortMenu, "#sortiermenü_romme"},
      {45, &dlgClusterPanel, "#clusterpanel"},
      {56, &dlgExtras, "Extras"},
      {57, &dlgTutorialPanel, "#TutorialPanel"},
      {58, &dlgTutorial, "Lernmodus"},
  };
  // A run of options dialogs built one after another, which fills a gap in the numbers listed
  // above: 12 to 13, 26 to 31 and 46 to 55. The order of the games inside a block is the build
  // order, so swapping two of them changes the expected numbers.
  struct TOptionsBlock {
    int first;
    std::vector<TGameId> games;
  };
  const TOptionsBlock blocks[] = {
      {12, {gidSkat, gidMauMau}},
      {26, {gidSchwimmen, gidRomme, gidCanasta, gidDoppelkopf, gidSchafkopf, gidPoker}},
      {46,
       {gidSchnapsen, gidBlackjack, gidSiebzehnUndVier, gidSechsundsechzig, gidJass, gidHearts, gidGoFish, gidOldMaid,
        gidWar, gidGinRummy}}};
  for (const TOptionsBlock& b : blocks)
    for (size_t i = 0; i < b.games.size(); i++)
      rows.push_back({b.first + int(i), &dlgGameOptions[b.games[i]], gameNames[b.games[i]]});
  return rows;
}

TEST_F(DialogBuildTest, EveryDialogTakesItsPlaceAfterTheEnginesOwnWithItsTitle) {
  ASSERT_EQ(vtl.diags.count(), engineDialogs);
  Tglapp::diagcreate();
  const std::vector<TBuildRow> rows = buildOrder();
  // 40 rows listed one by one plus 2 + 6 + 10 options dialogs. A dialog added to the build needs a
  // row here and a new total, and the places of those built after it move up.
  ASSERT_EQ(rows.size(), 58u);
  for (const TBuildRow& r : rows) {
    EXPECT_EQ(*r.dialog, r.n + engineDialogs) << "dialog " << r.n << " " << r.title;
    // The comparison covers the whole std::string, so the zero byte at the start of the lobby
    // progress title counts as part of it.
    EXPECT_EQ(title(*r.dialog), r.title) << "dialog " << r.n;
  }
  EXPECT_EQ(vtl.diags.count(), 58 + engineDialogs);
  // Spot checks the numbers other files name: Skat's options 19, "Anzeige" 21, the
  // decision panel 26, the tutorial dialog 65.
  EXPECT_EQ(dlgGameOptions[gidSkat], 19);
  EXPECT_EQ(dlgDisplay, 21);
  EXPECT_EQ(dlgInGame, 26);
  EXPECT_EQ(dlgTutorial, 65);
}

// A dialog with a real title gets a label with that text as element 1, so its own elements start
// at 2. The panels, whose titles begin with '#', get no such label, and their element 1 is already
// content, such as "!Weiter" on the button panel.
TEST_F(DialogBuildTest, TitledDialogsGetATitleLabelAndPanelsNone) {
  Tglapp::diagcreate();
  for (int32_t d : {dlgHighscore, dlgGameMenu, dlgMessage, dlgGameOptions[gidJass]}) {
    ASSERT_GE(dialogOf(d).count, 1);
    EXPECT_EQ(elementOf(d, 1).kind, ekLabel) << title(d);
    EXPECT_EQ(getElementText(d, 1), title(d));
  }
  EXPECT_EQ(dialogOf(dlgFpsPanel).count, 1) << "only its frame-rate label";
  // 2.5 has an exact binary form, so a plain comparison is enough here; the draw marks' factors
  // such as 0.8 need the tolerant float check.
  EXPECT_EQ(elementOf(dlgFpsPanel, 1).textScale, 2.5f);
  EXPECT_EQ(getElementText(dlgButtonPanel, 1), "!Weiter");
  EXPECT_EQ(getElementText(dlgTextPanel, 1), "!Information");
  EXPECT_EQ(dialogOf(dlgPokerPanel).count, 2);
  EXPECT_EQ(dialogOf(dlgClusterPanel).count, 9);
  for (int32_t d : {dlgIPanel, dlgInGame, dlgHelpPanel, dlgInfoPanel, dlgChatPanel, dlgGameOptions[gidSkat]})
    EXPECT_EQ(dialogOf(d).open, 0) << "built closed: " << title(d);
}

// [SECTION] the panels

TEST_F(DialogBuildTest, TheTablePanelsElementsHaveTheirNumbersAndStates) {
  Tglapp::diagcreate();
  const int32_t d = dlgIPanel;
  // Asserted first because the checks below address elements by number up to 116. The groups
  // follow each other closely, so one element added early in the panel shifts the numbers after
  // it.
  ASSERT_EQ(dialogOf(d).count, 116);
  // Expected pressDepth of elements 1 to 8, read with index e - 1. The last two share 0.1.
  const float factors[8] = {1.0f, 0.8f, 0.6f, 0.4f, 0.3f, 0.2f, 0.1f, 0.1f};
  for (int e = 1; e <= 8; e++) {
    EXPECT_EQ(elementOf(d, e).subKind, skFreePicture);
    EXPECT_FLOAT_EQ(elementOf(d, e).pressDepth, factors[e - 1]) << "the draw mark " << e;
  }
  EXPECT_EQ(elRoundIcons[1], 9);
  EXPECT_EQ(elRoundIcons[2], 10);
  for (int k = 1; k <= 5; k++) EXPECT_EQ(elSuitIcons[k], 10 + k);
  for (int k = 1; k <= 3; k++) EXPECT_EQ(elContractIcons[k], 15 + k);
  // Each seat takes three consecutive elements: bubble, frame and turn marker. Seat 1 has 19, 20
  // and 21, seat 2 has 22, 23 and 24. All three start hidden, whatever the seat.
  for (int s = 1; s <= tableSeatSlots; s++) {
    EXPECT_EQ(elSpeechBubble[s], 19 + 3 * (s - 1));
    EXPECT_EQ(elBubbleFrame[s], 20 + 3 * (s - 1));
    EXPECT_EQ(elTurnMarker[s], 21 + 3 * (s - 1));
    EXPECT_EQ(elementOf(d, elSpeechBubble[s]).kind, ekHiddenText);
    EXPECT_EQ(elementOf(d, elTurnMarker[s]).kind, ekLabel);
    for (int32_t e : {elSpeechBubble[s], elBubbleFrame[s], elTurnMarker[s]}) EXPECT_FALSE(isElementVisible(d, e));
  }
  // The buttons count from 0, unlike the seat and icon arrays, which are checked from 1. Button 0
  // is element 52 at x = 20, and button 54 is element 106 at x = 1100, right before the table
  // hotspot at 107.
  for (int i = 0; i <= 54; i++) {
    EXPECT_EQ(elActionButtons[i], 52 + i);
    EXPECT_EQ(elementOf(d, elActionButtons[i]).x, 20 + 20 * i);
    EXPECT_TRUE(isElementVisible(d, elActionButtons[i]));
  }
  EXPECT_EQ(elTableHotspot, 107);
  EXPECT_TRUE(isElementVisible(d, elTableHotspot));
  for (int i = 1; i <= 6; i++) {
    EXPECT_EQ(elSeatMarkers[i], 107 + i);
    EXPECT_FALSE(isElementVisible(d, elSeatMarkers[i]));
  }
  EXPECT_EQ(elTableInfoText, 114);
  EXPECT_EQ(getElementText(d, elTableInfoText), std::string(61, '-'));
  EXPECT_EQ(elementOf(d, elTableInfoText).picture, 124);
  EXPECT_EQ(getElementText(d, 116), std::string(1, char(19)));
}

TEST_F(DialogBuildTest, InfoPanelHasTwentyElementsAndTheDecisionPanelThirtyFour) {
  Tglapp::diagcreate();
  EXPECT_EQ(dialogOf(dlgInfoPanel).count, 20);
  EXPECT_EQ(elStatusText, 20);
  EXPECT_EQ(getElementText(dlgInfoPanel, elStatusText), "SBSTRING");
  EXPECT_EQ(getElementText(dlgInfoPanel, 9), "Cheat");
  EXPECT_EQ(getElementText(dlgInfoPanel, 19), "Testfall2");
  EXPECT_EQ(dialogOf(dlgInGame).count, 34);
  EXPECT_EQ(elDecisionText, 34);
  EXPECT_EQ(elDecisionRow6[6], 29);
  // Expected subKind of the four stake buttons, in their order on the panel. The array counts from
  // 0 and elBetButtons from 1, hence k - 1 below.
  const uint8_t betStyles[4] = {28, 29, 16, 17};
  for (int k = 1; k <= 4; k++) {
    const TVTLElement& el = elementOf(dlgInGame, elBetButtons[k]);
    // The stake buttons take 30 to 33, between the last option of the row of six at 29 and the
    // question text at 34.
    EXPECT_EQ(elBetButtons[k], 29 + k);
    EXPECT_EQ(el.subKind, betStyles[k - 1]);
    EXPECT_EQ(el.width, 18);
    EXPECT_EQ(el.height, 18);
  }
  EXPECT_EQ(elMessageText, 2);
  EXPECT_EQ(elMessageContinue, 3);
  EXPECT_EQ(elHelpPanelText, 1);
  EXPECT_EQ(elHelpPanelClose, 2);
}

// The menu bar is no new dialog: the build puts its elements into a panel the engine already has.
// That is why it has no row in buildOrder and doesn't add to the dialog count.
TEST_F(DialogBuildTest, TheMenuBarFillsTheEnginesFirstPanel) {
  Tglapp::diagcreate();
  ASSERT_GT(vtl.firstPanel, 0);
  EXPECT_EQ(dlgMenuBar, vtl.firstPanel);
  EXPECT_EQ(dialogOf(dlgMenuBar).count, 4);
  EXPECT_EQ(elHelpButton, 2);
  EXPECT_EQ(elChatButton, 3);
  EXPECT_EQ(elNameButton, 4);
  EXPECT_TRUE(isElementVisible(dlgMenuBar, elMenuButton));
  // Only the menu button shows after the build; the help, chat and name buttons exist but stay
  // hidden.
  for (int32_t e : {elHelpButton, elChatButton, elNameButton}) EXPECT_FALSE(isElementVisible(dlgMenuBar, e));
  EXPECT_EQ(dialogOf(dlgMenuBar).open, 1);
  EXPECT_EQ(getElementHelpText(dlgMenuBar, elMenuButton), lookupText("f_label_exitbtn"));
  // Without this the comparison above would also pass if the key had no text and both sides were
  // empty.
  EXPECT_FALSE(lookupText("f_label_exitbtn").empty());
  EXPECT_EQ(getElementHelpText(dlgMenuBar, elNameButton), lookupText("f_label_namebtn"));
}

TEST_F(DialogBuildTest, TheEnginesInfoDialogGetsHelpTextsAndAHiddenTextLine) {
  Tglapp::diagcreate();
  // This panel also belongs to the engine. The build only adds help texts to its buttons and one
  // hidden text element, whose number it keeps in elEngineInfoText.
  const int32_t info = vtl.overlayPanel;
  EXPECT_EQ(getElementHelpText(info, 2), lookupText("f_label_mininimizebtn"));
  EXPECT_EQ(getElementHelpText(info, 4), lookupText("f_label_sizebtn"));
  EXPECT_EQ(getElementHelpText(info, 3), lookupText("f_label_movebtn"));
  EXPECT_FALSE(lookupText("f_label_sizebtn").empty());
  ASSERT_GT(elEngineInfoText, 0);
  EXPECT_FALSE(isElementVisible(info, elEngineInfoText));
}

// [SECTION] further dialogs

TEST_F(DialogBuildTest, ElementsOtherCodeUsesStandAtTheirNumbers) {
  Tglapp::diagcreate();
  EXPECT_EQ(elSaveName, 8);
  EXPECT_EQ(getElementText(dlgSave, elSaveName), "Spiel");
  EXPECT_EQ(elementOf(dlgSave, elSaveName).rows, 24);
  // For this edit the picture field holds the input filter ifFileName and not a texture.
  EXPECT_EQ(elementOf(dlgSave, elSaveName).picture, ifFileName);
  EXPECT_EQ(elHelpSearchEdit, 9);
  EXPECT_EQ(getElementText(dlgHelp, elHelpSearchEdit), "..");
  EXPECT_EQ(elementOf(dlgHelp, elHelpSearchEdit).rows, 28);
  EXPECT_EQ(elGameMenuSave, 4);
  EXPECT_EQ(getElementText(dlgGameMenu, elGameMenuSave), "Speichern");
  EXPECT_EQ(elementOf(dlgGameMenu, elGameMenuSave).x, 30);
  EXPECT_EQ(elementOf(dlgGameMenu, elGameMenuSave).width, 236);
  EXPECT_EQ(elementOf(dlgDisplay, elSeatOrderList).kind, ekSelector);
  EXPECT_FALSE(isElementVisible(dlgDisplay, elSeatOrderList));
  // The logos only need to exist, so their numbers are not pinned.
  for (int k = 1; k <= 3; k++) EXPECT_GT(elCreditsLogos[k], 0);
  EXPECT_EQ(elCanastaTeams, 40);
}

// The speed selector of "Anzeige" shows the engine's speed icon above it, 16 high.
TEST_F(DialogBuildTest, TheSpeedSelectorShowsTheEnginesSpeedIcon) {
  // Set before the build, because that is when the element takes over the icon's number. The
  // global goes back to 0 right after, for the tests that follow, and the element still holds 321.
  engineTextures.speedIcon = 321;
  Tglapp::diagcreate();
  engineTextures.speedIcon = 0;
  const TVTLElement& speed = elementOf(dlgDisplay, elDisplaySpeedList);
  EXPECT_EQ(speed.picture, 321);
  EXPECT_EQ(speed.extent, 16);
  EXPECT_FLOAT_EQ(speed.pressDepth, 0.65f);
}

TEST_F(DialogBuildTest, TheFeaturedGamesMenuQuitsWithItsOwnText) {
  Tglapp::diagcreate();
  const std::string quit = getElementText(dlgMainMenu, elMainMenuBack);
  EXPECT_EQ(quit, lookupText("f_menu_quitgame"));
  // The equality above would also hold if the text were empty or the lookup gave back the key
  // itself; this check and the next rule out both.
  EXPECT_FALSE(quit.empty());
  EXPECT_EQ(quit.find("f_menu"), std::string::npos) << "the text table holds the key";
  EXPECT_EQ(vtl.applicationTitle, "Skat Velmora");
}

TEST_F(DialogBuildTest, EveryOptionsDialogHasTheCommonFrame) {
  Tglapp::diagcreate();
  // The game ids run without gaps from 0 to just below gidNone, so this loop reaches each game's
  // options dialog.
  for (TGameId g = 0; g < gidNone; g++) {
    const int32_t d = dlgGameOptions[g];
    SCOPED_TRACE(gameNames[g]);
    EXPECT_EQ(getElementText(d, 2), g == gidSkat || g == gidCanasta ? "Starten" : "Spiel Starten");
    const int32_t tab = elTabGroup[g];
    // The frame follows the game's own elements (Skat's 2 to 39, Doppelkopf's 2 to 36, ...;
    // the other games' come with them).
    const auto frameStart = [](TGameId game) {
      // Each of the eighteen games in buildOrder has its own case. The default of 3 describes a
      // dialog with nothing of its own, where the frame follows the start button, element 2,
      // directly. A game that gains or loses an element needs its number changed here.
      switch (game) {
        case gidSkat: return 40;
        case gidDoppelkopf: return 37;
        case gidSchafkopf: return 42;
        case gidSchnapsen: case gidSechsundsechzig: return 16;
        case gidJass: return 26;
        case gidMauMau: return 77;
        case gidHearts: case gidWar: return 15;
        case gidSchwimmen: case gidGoFish: return 26;
        case gidOldMaid: return 25;
        case gidRomme: return 52;
        case gidCanasta: return 62;
        case gidGinRummy: return 22;
        case gidPoker: return 31;
        case gidBlackjack: return 42;
        case gidSiebzehnUndVier: return 41;
        default: return 3;
      }
    };
    EXPECT_EQ(tab, frameStart(g));
    EXPECT_EQ(elementOf(d, tab).kind, ekPageGroup);
    // The frame's elements keep a fixed distance from the tab group in every game. For Skat the
    // group is 40, so the name edit is 42 and the difficulty list 44.
    EXPECT_EQ(elPlayerNameEdit[g], tab + 2);
    EXPECT_EQ(elementOf(d, elPlayerNameEdit[g]).rows, 24);
    EXPECT_EQ(elDifficultyList[g], tab + 4);
    EXPECT_EQ(getItem(d, elDifficultyList[g], 1), "Anfänger");
    EXPECT_EQ(getItem(d, elDifficultyList[g], 3), "Profi");
    for (int32_t e : {elPlayerNameEdit[g], elDifficultyList[g], elGenderList[g]}) {
      // Page 1 together with the tab group as controller ties these elements to the first tab. The
      // back button has page 0 and so belongs to no tab.
      EXPECT_EQ(elementOf(d, e).page, 1);
      EXPECT_EQ(elementOf(d, e).controller, tab);
    }
    EXPECT_EQ(getItem(d, elGenderList[g], 1), std::string(1, char(7)));
    EXPECT_EQ(getItem(d, elGenderList[g], 2), std::string(1, char(6)));
    EXPECT_EQ(getElementText(d, elBackButton[g]), "Zurück");
    EXPECT_EQ(elementOf(d, elBackButton[g]).page, 0) << "the buttons are on no page";
    EXPECT_EQ(getElementText(d, elTabGeneralButton[g]), "Allgemein");
    EXPECT_EQ(getElementText(d, elTabRulesButton[g]), "Regeln");
    // Canasta alone has a third tab; elsewhere the number stays 0, meaning no such button.
    EXPECT_EQ(elTabScoringButton[g] != 0, g == gidCanasta);
  }
}

TEST_F(DialogBuildTest, PlayerCountsAndWarsHiddenStrength) {
  Tglapp::diagcreate();
  // An empty first text marks a game that has no player count list at all.
  struct TCountCase {
    TGameId g;
    std::string first, last;
  };
  const TCountCase cases[] = {{gidBlackjack, "1 Spieler", "5 Spieler"},
                              {gidMauMau, "2 Spieler", "6 Spieler"},
                              {gidOldMaid, "2 Spieler", "6 Spieler"},
                              {gidSkat, "", ""},
                              {gidGinRummy, "", ""}};
  for (const TCountCase& c : cases) {
    SCOPED_TRACE(gameNames[c.g]);
    if (c.first.empty()) {
      EXPECT_EQ(elPlayerCountList[c.g], 0);
      // The list's number is 0 here, so there is no element whose items could be read.
      continue;
    }
    ASSERT_GT(elPlayerCountList[c.g], 0);
    EXPECT_EQ(getItem(dlgGameOptions[c.g], elPlayerCountList[c.g], 1), c.first);
    // Each list has its largest count as item 5. Blackjack starts at one player, so its item k
    // means k players; Mau-Mau and Old Maid start at two, so theirs means k + 1.
    EXPECT_EQ(getItem(dlgGameOptions[c.g], elPlayerCountList[c.g], 5), c.last);
  }
  // War's difficulty list is still built, which keeps the frame's numbering the same as in the
  // other games, but a negative y keeps it out of sight.
  EXPECT_LT(elementOf(dlgGameOptions[gidWar], elDifficultyList[gidWar]).y, 0) << "off the dialog";
}

// [SECTION] name tables

TEST_F(DialogBuildTest, TheBuildFillsTheGameNameRows) {
  Tglapp::diagcreate();
  // The three texts kept per game: the name shown to the user, the key and the short code. The
  // codes have three characters, which is why Sechsundsechzig's is "66_".
  struct TRow {
    TGameId g;
    const char *name, *key, *code;
  };
  const TRow rows[] = {{gidMauMau, "Mau-Mau", "crazyeights", "crz"},  {gidSkat, "Skat", "skat", "ska"},
                       {gidRomme, "Rommé", "rummy", "rum"},           {gidPoker, "Texas Hold'em Poker", "poker", "pok"},
                       {gidSechsundsechzig, "Sechsundsechzig", "66", "66_"}, {gidOldMaid, "Schwarzer Peter", "oldmaid", "oma"}};
  for (const TRow& r : rows) {
    EXPECT_EQ(gameNames[r.g], r.name);
    EXPECT_EQ(gameKeys[r.g], r.key);
    EXPECT_EQ(gameCodes[r.g], r.code);
  }
  // Besides the names, the build sets the starting state: Skat as the edition's game and as the
  // current one, and the two hover handlers hooked into the engine.
  EXPECT_EQ(editionGame, gidSkat);
  EXPECT_EQ(editionAllGames, 0);
  EXPECT_EQ(cg.gameId, gidSkat);
  EXPECT_EQ(screenMode, 0);
  EXPECT_TRUE(bool(vtl.onHoverEnter));
  EXPECT_TRUE(bool(vtl.onHoverLeave));
}

TEST_F(DialogBuildTest, AMissingNameIsEmptyAndALongOneIsCut) {
  // Only the shown names are overridden. The key and code of Skat must come out unchanged, so a
  // missing translation doesn't alter them.
  buildWithTexts({{"f_skat_name", ""}, {"f_hearts_name", std::string(60, 'h')}});
  EXPECT_EQ(gameNames[gidSkat], "");
  EXPECT_EQ(gameKeys[gidSkat], "skat");
  EXPECT_EQ(gameCodes[gidSkat], "ska");
  EXPECT_EQ(title(dlgGameOptions[gidSkat]), "") << "the dialog takes the empty name";
  // 60 characters go in and 50 come out: a name is cut at 50 and not rejected.
  EXPECT_EQ(gameNames[gidHearts], std::string(50, 'h'));
}

TEST_F(DialogBuildTest, SuitAndRankTablesComeFromTheTextTable) {
  Tglapp::diagcreate();
  // The first index picks a set of names and the second the suit or rank: suit 1 is "Kreuz" in set
  // 1 and "Eichel" in set 2. The entries expected as "" check that unused places inside and at the
  // ends of the tables stay empty.
  struct TEntry {
    const std::string* table;
    const char* text;
  };
  const TEntry entries[] = {{&suitNameTable[1][1], "Kreuz"},     {&suitNameTable[1][4], "Karo"},
                            {&suitNameTable[2][1], "Eichel"},    {&suitNameTable[3][4], "Diamonds"},
                            {&suitNameTable[1][0], "Überreizt"}, {&suitNameTable[1][11], "Grand"},
                            {&suitNameTable[1][19], "Slalom Undenufe"}, {&suitNameTable[1][13], ""},
                            {&suitNameTable[2][10], ""},         {&rankNameTable[1][1], "7"},
                            {&rankNameTable[1][4], "Bube"},      {&rankNameTable[2][8], "Daus"},
                            {&rankNameTable[3][6], "King"},      {&rankNameTable[2][14], "Joker"},
                            {&rankNameTable[1][9], "2"},         {&rankNameTable[3][13], "6"},
                            {&rankNameTable[4][1], "Siebenen"},  {&rankNameTable[4][7], "Zehnen"},
                            {&rankNameTable[4][13], "Sechsen"},  {&rankNameTable[5][5], "Queen"},
                            {&rankNameTable[5][7], "10"},        {&rankNameTable[1][0], ""},
                            {&rankNameTable[1][15], ""}};
  for (const TEntry& e : entries) EXPECT_EQ(*e.table, e.text);
}

TEST_F(DialogBuildTest, ResetGameNamesBringsAVariantBackToItsOwnId) {
  Tglapp::diagcreate();
  // One call of resetGameNames: the game the core runs, the variant whose flag is set or cleared,
  // and the id expected afterwards.
  struct TCase {
    TGameId base, variant;
    bool flag;
    TGameId expected;
  };
  // A set flag turns the base id into the variant's, a cleared one leaves it. The last case sets
  // Gin Rummy's flag while Skat runs and expects Skat, since a flag counts only for the variant's
  // own base game.
  const TCase cases[] = {{gidRomme, gidGinRummy, true, gidGinRummy},
                         {gidBlackjack, gidSiebzehnUndVier, true, gidSiebzehnUndVier},
                         {gidSchnapsen, gidSechsundsechzig, true, gidSechsundsechzig},
                         {gidRomme, gidGinRummy, false, gidRomme},
                         {gidSkat, gidGinRummy, true, gidSkat}};
  for (const TCase& c : cases) {
    // Drops the flag left by the previous case; otherwise Gin Rummy's flag from the first case
    // would still be set in later ones.
    resetGameAreaQueries();
    gameAreas.setVariantFlag(c.variant, c.flag);
    cg.gameId = c.base;
    cg.gs.optionsGameId = c.base;
    // The core plays the variant under its base row.
    gameNames[c.base] = gameNames[c.variant];
    gameKeys[c.base] = gameKeys[c.variant];
    gameCodes[c.base] = gameCodes[c.variant];
    resetGameNames();
    EXPECT_EQ(cg.gameId, c.expected) << int(c.base) << " " << int(c.variant);
    EXPECT_EQ(cg.gs.optionsGameId, c.expected);
  }
  // Checked after all cases: although the loop copied variant texts over these rows, each is back
  // to its own game's texts.
  EXPECT_EQ(gameNames[gidRomme], "Rommé");
  EXPECT_EQ(gameKeys[gidRomme], "rummy");
  EXPECT_EQ(gameCodes[gidRomme], "rum");
  EXPECT_EQ(gameKeys[gidBlackjack], "blackjack");
  EXPECT_EQ(gameCodes[gidSchnapsen], "snp");
}

// [SECTION] forgetting the numbers

TEST_F(DialogBuildTest, ClearingForgetsEveryNumber) {
  Tglapp::diagcreate();
  EXPECT_EQ(texKnockMarker, 0) << "the games' marks load like the others";
  EXPECT_EQ(texTurnMarker, 0) << "nothing loads without a GL context";
  clearGameDialogNumbers();
  // The rows hold addresses, so this reads the globals as they are after clearing. The titles are
  // not compared here.
  for (const TBuildRow& r : buildOrder()) EXPECT_EQ(*r.dialog, 0) << r.n;
  for (int32_t n : {dlgMenuBar, elHelpButton, elEngineInfoText, elStatusText, elSaveName, elHelpSearchEdit,
                    elGameMenuSave, elDecisionContinue, elDecisionText, elTableHotspot, elTableInfoText,
                    elMessageText, elSeatOrderList, texKnockMarker, texSuitIcon0, texJassModes[4]})
    EXPECT_EQ(n, 0);
  // Starts at 0 because the first action button has index 0; the speech bubbles below start at
  // seat 1.
  for (int i = 0; i <= 54; i++) EXPECT_EQ(elActionButtons[i], 0);
  for (int s = 1; s <= tableSeatSlots; s++) EXPECT_EQ(elSpeechBubble[s], 0);
  EXPECT_EQ(elDecisionRow6[6], 0);
  EXPECT_EQ(elCreditsLogos[2], 0);
  // The options dialogs' own numbers are covered by the rows above; this loop checks the element
  // numbers kept per game.
  for (TGameId g = 0; g < gidNone; g++) {
    EXPECT_EQ(elPlayerNameEdit[g], 0);
    EXPECT_EQ(elTabGroup[g], 0);
    EXPECT_EQ(elBackButton[g], 0);
  }
}

}  // namespace
