// The menus outside the card table: the element tables of isinga and getga, endis, the
// menus' build with the featured game Skat, and the reactions that arrive through the event
// channel (the menu button by screenMode, "Spielmenü", "Einzelspiel", "Anzeige", the credits).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sound/edition.h"
#include "core/game_names.h"
#include "table/seat_markers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/message_box.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "net/net_lobby.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "shell/dialog_build.h"
#include "shell/display_settings.h"
#include "shell/game_list_screen.h"
#include "shell/menus.h"
#include "shell/options_frame.h"
#include "shell/shell_services.h"
#include "shell/tutorial_runner.h"
#include "sound/voice_catalogue.h"
#include "core/program_state.h"
#include "table/table_textures.h"
#include "tests/shell/channel_fixture.h"

namespace {

// Sends clicks to the menus and reads back which dialogs are open, their captions and layout, and
// the global state they change, such as cg, envParam, screenMode and vtl. MenusTest builds the
// dialogs anew before each test; element and dialog numbers are globals filled by that build, so
// the tests read them only after SetUp. EndisTest adds a small dialog of its own, and
// FeaturedGameTest repeats the build for a chosen game. Much of the state outlives a test, so
// whatever a test changes and the set-up does not renew has to be put back.
class MenusTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    // Built again over the engine's own dialogs, so that the menu bar is there.
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    // The tests read formClosing as the sign that a click ends the program, so it has to start out
    // false.
    vtl.formClosing = false;
    vtl.onCloseQuery = nullptr;
    showSeatNames = 0;
  }
  void TearDown() override {
    vtl.formClosing = false;
    showSeatNames = 0;
    ChannelTest::TearDown();
  }
  static bool open(int32_t d) { return dialogOf(d).open != 0; }
  static bool enabled(int32_t d, int32_t e) { return getElementEnabled(d, e) != 0; }
  static bool shown(int32_t d, int32_t e) { return isElementVisible(d, e); }
};

// [SECTION] isinga, getga

TEST(MenuTables, GetgaFindsTheGameOfANumberAndPokersVariants) {
  TGameElements table{};
  // Game g gets the number 10 * (g + 1), so 10 is gidMauMau, 20 gidSkat and 180 gidOldMaid. The
  // entry for gidNone becomes 190, and finding it still has to give gidNone.
  for (TGameId g = 0; g <= gidNone; g++) table[g] = 10 * (g + 1);  // poker: 90
  table[gidJass] = 92;  // an exact entry on poker's second variant number
  struct TCase {
    int32_t number;
    TGameId expected;
  };
  // Poker also owns the two numbers after its entry: 91 is 90 + 1 and leads to poker. 92 would be
  // its second variant, but the exact entry of gidJass wins, and 93 is one too far.
  const TCase cases[] = {{10, gidMauMau}, {20, gidSkat},       {90, gidPoker}, {91, gidPoker},
                         {92, gidJass},   {93, gidNone},       {0, gidNone},   {11, gidNone},
                         {190, gidNone},  {180, gidOldMaid}};
  for (const TCase& c : cases)
    EXPECT_EQ(int(Tglapp::getga(c.number, table)), int(c.expected)) << "number " << c.number;

  // All entries are 0 except Skat's. If poker's 0 counted as an entry, the number 1 would be taken
  // for its first variant.
  TGameElements noPoker{};
  noPoker[gidSkat] = 5;
  EXPECT_EQ(Tglapp::getga(1, noPoker), gidNone) << "a missing poker entry has no variants";
  EXPECT_EQ(Tglapp::getga(5, noPoker), gidSkat);
}

TEST(MenuTables, IsingaHoldsForTheExactEntriesOnly) {
  TGameElements table{};
  table[gidSkat] = 4;
  table[gidPoker] = 9;
  struct TCase {
    int32_t number;
    bool expected;
  };
  // 10 and 11 are poker's entry 9 plus 1 and plus 2, the variant numbers that getga accepts;
  // isinga has to refuse them.
  for (const TCase& c : {TCase{4, true}, TCase{9, true}, TCase{10, false}, TCase{11, false}, TCase{5, false}})
    EXPECT_EQ(Tglapp::isinga(c.number, table), c.expected) << "number " << c.number;
}

// [SECTION] endis

class EndisTest : public MenusTest {
 protected:
  // A dialog of: title, "Zurück", a check box, a 777-wide label, a button, the tail marker
  // made by `marker`, a last button; everything but the title disabled.
  int32_t makeDialog(const std::function<int32_t()>& marker) {
    // addElement takes no dialog and adds to the one just created, so the numbers in the comments
    // below hold only while this order is kept.
    const int32_t d = createStandardDialog(1, "Test");
    addElement(ekButton, 10, 10, "Zurück", 100, 30, 0.0f, 1.0f);            // 2
    addSimpleElement(ekCheckBox, 10, 50, "Eins");                            // 3
    elementOf(d, addSimpleElement(ekLabel, 10, 90, "breit")).width = 777;    // 4
    addElement(ekButton, 10, 130, "Knopf", 100, 30, 0.0f, 1.0f);             // 5
    // Without a marker markerAt is 0. A selector brings parts that take numbers of their own, so
    // last cannot be worked out as markerAt + 1 and is stored.
    markerAt = marker ? marker() : 0;                                        // 6 (and parts)
    last = addElement(ekButton, 10, 210, "Letzter", 100, 30, 0.0f, 1.0f);
    // Everything is switched off first, so that an element found enabled later was enabled by
    // endis.
    for (int e = 1; e <= dialogOf(d).count; e++) setElementEnabled(d, e, 0);
    return d;
  }
  int32_t markerAt = 0, last = 0;
};

// This dialog is not entered in dlgGameOptions, so no game's tail applies and both modes must give
// the same result.
TEST_F(EndisTest, EnablesAllButZurueckAndHidesWidth777InBothModes) {
  // Each mode gets a fresh dialog, since endis changes the one it is given.
  for (bool mode : {false, true}) {
    const int32_t d = makeDialog(nullptr);
    Tglapp::endis(d, mode);
    SCOPED_TRACE(mode);
    EXPECT_TRUE(enabled(d, 1));
    EXPECT_FALSE(enabled(d, 2)) << "Zurück is left as it is";
    EXPECT_TRUE(enabled(d, 3));
    EXPECT_FALSE(shown(d, 4));
    EXPECT_TRUE(enabled(d, 5));
    EXPECT_TRUE(enabled(d, last));
  }
}

// For the options dialogs of gidRomme and gidPoker, endis stops enabling one element before the
// marker: here element 5 is where the tail starts, and it, the marker and the last button stay
// disabled.
TEST_F(EndisTest, TheRommeAndPokerDialogsKeepTheirTails) {
  struct TCase {
    TGameId game;
    std::function<int32_t()> marker;
  };
  const TCase cases[] = {
      {gidRomme,
       [] {
         const int32_t e = addElement(ekSelector, 10, 170, "", 100, 20, 0.0f, 1.0f);
         addItem(e, "Kartenfarbe", 0);
         addItem(e, "Kartenwert", 0);
         return e;
       }},
      {gidPoker, [] { return addSimpleElement(ekCheckBox, 10, 170, "Offizielle Pokerbegriffe verwenden (Englisch)"); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.game));
    const int32_t d = makeDialog(c.marker);
    const int32_t saved = dlgGameOptions[c.game];
    // endis knows a game's dialog by its number in dlgGameOptions, so the test dialog is entered
    // there for the call and the old number put back afterwards.
    dlgGameOptions[c.game] = d;
    Tglapp::endis(d, false);
    EXPECT_TRUE(enabled(d, 3));
    EXPECT_FALSE(enabled(d, markerAt - 1)) << "the element just before the marker starts the tail";
    EXPECT_FALSE(enabled(d, markerAt));
    EXPECT_FALSE(enabled(d, last));
    // The 777-wide label stands before the tail and is hidden here as in any other dialog.
    EXPECT_FALSE(shown(d, 4));
    dlgGameOptions[c.game] = saved;
    // The same elements in any other dialog are all enabled.
    const int32_t other = makeDialog(c.marker);
    Tglapp::endis(other, false);
    EXPECT_TRUE(enabled(other, markerAt));
    EXPECT_TRUE(enabled(other, last));
  }
}

// [SECTION] the build

struct TButtonRow {
  // The address of the global that holds the element's number.
  const int32_t* element;
  std::string caption;
  // The row in the menu column, counted from 0 at y 60 with 50 between rows.
  int32_t row;
};

TEST_F(MenusTest, MenuButtonsStandInTheMenuColumnWithTheirCaptions) {
  struct TMenu {
    const int32_t* dialog;
    std::string title;
    std::vector<TButtonRow> buttons;
  };
  const TMenu menus[] = {
      {&dlgMainMenu,
       "Game Menü",
       {{&elMainMenuBack, lookupText("f_menu_quitgame"), 6},
        {&elMainMenuNewGame, "Neues Spiel", 0},
        {&elMainMenuLoad, "Spiel laden", 1},
        {&elMainMenuOptions, "Optionen", 2},
        {&elMainMenuExtras, "Extras", 3}}},
      {&dlgNewGame,
       "Neues Spiel",
       {{&elNewGameBack, "Zurück", 6},
        {&elNewGameSingle, "Einzelspiel", 0},
        {&elNewGameTournament, "Turnier", 1},
        {&elNewGameNetwork, "Netzwerkspiel", 1},
        {&elNewGameInternet, "Internetspiel", 2}}},
      {&dlgGameMenu,
       "Spielmenü",
       {{&elGameMenuBack, lookupText("f_Zurück2"), 6},
        {&elGameMenuEnd, lookupText("f_spielbeenden"), 0},
        {&elGameMenuSave, "Speichern", 1},
        {&elGameMenuSettings, "Einstellungen", 2},
        {&elGameMenuGameList, "Spielliste", 3},
        {&elGameMenuHelp, "Hilfe", 4}}},
      {&dlgExtras,
       "Extras",
       {{&elExtrasBack, "Zurück", 6},
        {&elExtrasTutorial, lookupText("f_tutorialtitel"), 0},
        {&elExtrasHelp, "Hilfe", 1},
        {&elExtrasHighscore, "Bestenliste", 2},
        {&elExtrasCredits, "Mitwirkende", 3}}},
      {&dlgOptions,
       "Optionen",
       {{&elOptionsBack, "Zurück", 6},
        {&elOptionsGraphics, "Grafik", 1},
        {&elOptionsSound, "Sound", 2},
        {&elOptionsDisplay, "Anzeige", 0}}},
  };
  for (const TMenu& m : menus) {
    SCOPED_TRACE(m.title);
    const int32_t d = *m.dialog;
    // The game choice retitles "Game Menü" with the game's name.
    if (d != dlgMainMenu) {
      EXPECT_EQ(getElementText(d, 1), m.title);
    }
    for (const TButtonRow& b : m.buttons) {
      const TVTLElement& el = elementOf(d, *b.element);
      EXPECT_EQ(getElementText(d, *b.element), b.caption);
      EXPECT_EQ(el.x, 30) << b.caption;
      EXPECT_EQ(el.width, 236) << b.caption;
      EXPECT_EQ(el.height, 43) << b.caption;
      // The build moves a finished dialog's elements by finalShift, so the shift is taken off
      // before comparing. Row 6, used by the back buttons, is then 60 + 50 * 6 = 360.
      EXPECT_EQ(el.y - finalShift(d), 60 + 50 * b.row) << b.caption;
    }
    // Holds for the table only because each menu lists its back button first.
    EXPECT_EQ(*m.buttons[0].element, 2) << "the back button is element 2";
  }
  // "Turnier" and "Netzwerkspiel" share row 1, at y 110, so only one of them may be visible.
  EXPECT_FALSE(shown(dlgNewGame, elNewGameTournament));
  EXPECT_TRUE(shown(dlgNewGame, elNewGameNetwork));
}

TEST_F(MenusTest, TheFeaturedGameHasNoGameButtonsAndTheStartScreenStaysClosed) {
  // The number 0 means that the game has no button on the start screen.
  for (TGameId g = 0; g <= gidNone; g++) EXPECT_EQ(elGameButtons[g], 0) << int(g);
  EXPECT_FALSE(open(dlgStartScreen));
  EXPECT_EQ(getElementText(dlgStartScreen, elStartScreenEnd), "Ende");
  EXPECT_EQ(elementOf(dlgStartScreen, elStartScreenEnd).x, 158);
  EXPECT_EQ(elementOf(dlgStartScreen, elStartScreenEnd).y - finalShift(dlgStartScreen), 395);
  EXPECT_FALSE(shown(dlgStartScreen, elStartScreenTitle));
  EXPECT_EQ(vtl.applicationTitle, gameNames[gidSkat] + " Velmora");
  EXPECT_EQ(getElementText(dlgMainMenu, elMainMenuHeadline1), "");
  EXPECT_EQ(elementOf(dlgMainMenu, elMainMenuHeadline1).y - finalShift(dlgMainMenu), -34);
  EXPECT_EQ(elementOf(dlgGameMenu, elGameMenuHeadline2).y - finalShift(dlgGameMenu), 41);
}

TEST_F(MenusTest, WithEveryGameOfferedTheStartScreenOpensWithItsGrid) {
  // The edition values are needed only while buildStartScreen runs. They are put back right after
  // it, so a check that fails further down cannot leave them changed for other tests.
  editionGame = gidNone;
  editionAllGames = 1;
  buildStartScreen();
  editionGame = gidSkat;
  editionAllGames = 0;
  struct TCell {
    TGameId game;
    int16_t x, y;
  };
  // Columns stand 200 apart at x 58 and 258 and rows 50 apart from y 85, so Skat at y 185 is in
  // the third row of the second column.
  const TCell cells[] = {{gidHearts, 58, 85},   {gidOldMaid, 58, 285}, {gidWar, 258, 85},
                         {gidSkat, 258, 185},   {gidMauMau, 258, 235}, {gidBlackjack, 258, 285}};
  for (const TCell& c : cells) {
    SCOPED_TRACE(int(c.game));
    const TVTLElement& el = elementOf(dlgStartScreen, elGameButtons[c.game]);
    EXPECT_EQ(el.x, c.x);
    EXPECT_EQ(el.y, c.y) << "built after the dialog build's last shift";
    EXPECT_EQ(el.width, 180);
    EXPECT_EQ(getElementText(dlgStartScreen, elGameButtons[c.game]), gameNames[c.game]);
    EXPECT_TRUE(enabled(dlgStartScreen, elGameButtons[c.game]));
  }
  for (TGameId g : {gidSchwimmen, gidDoppelkopf, gidSchafkopf, gidPoker, gidJass}) EXPECT_EQ(elGameButtons[g], 0);
  // The dialog's title is element 1, so the button of the lowest game id, gidMauMau, comes next as
  // element 2.
  EXPECT_EQ(elGameButtons[gidMauMau], 2) << "the buttons follow the game ids";
  EXPECT_LT(elGameButtons[gidSkat], elGameButtons[gidRomme]);
  EXPECT_TRUE(open(dlgStartScreen));
  // The blank element is clicked before "Ende", because formClosing stays true once it has been
  // set.
  send(dlgStartScreen, elStartScreenBlank);
  EXPECT_FALSE(vtl.formClosing);
  send(dlgStartScreen, elStartScreenEnd);
  EXPECT_TRUE(vtl.formClosing);
}

// The build again with the game chosen by "--game".
class FeaturedGameTest : public MenusTest {
 protected:
  // Repeats the whole build with g as the featured game. The choice has to be set before
  // diagcreate and goes back to Skat afterwards, while the result stays in editionGame and
  // editionAllGames until TearDown resets them.
  void build(TGameId g) {
    featuredGameChoice = g;
    resetEngineModel();
    createMessageDialogs();
    createEngineDialogs();
    Tglapp::diagcreate();
    featuredGameChoice = gidSkat;
  }
  void TearDown() override {
    featuredGameChoice = gidSkat;
    editionGame = gidSkat;
    editionAllGames = 0;
    MenusTest::TearDown();
  }
  // The game list's button at the end of a list.
  void endTheList() {
    // The state of a finished list is made by hand: screenMode 2, the caption "Ende" and the list
    // open. The button's reaction is then called directly instead of through a click.
    screenMode = 2;
    setElementText(dlgGameList, elGameListContinue, "Ende", 0);
    openDialog(dlgGameList);
    gameListContinuePressed();
  }
};

TEST_F(FeaturedGameTest, TheChosenGameLeadsTheProgramAndTheEndOfAListReturnsToIt) {
  for (TGameId g : {gidSkat, gidDoppelkopf, gidSchafkopf, gidSchnapsen, gidSechsundsechzig, gidJass, gidHearts,
                    gidMauMau, gidSchwimmen, gidWar, gidGoFish, gidOldMaid}) {
    SCOPED_TRACE(int(g));
    build(g);
    EXPECT_EQ(editionGame, g);
    EXPECT_EQ(editionAllGames, 0);
    EXPECT_EQ(cg.gameId, g);
    EXPECT_EQ(cg.gs.optionsGameId, g);
    EXPECT_EQ(vtl.applicationTitle, gameNames[g] + " Velmora");
    EXPECT_EQ(getElementText(dlgMainMenu, 1), gameNames[g]);
    EXPECT_TRUE(open(dlgMainMenu));
    EXPECT_FALSE(open(dlgStartScreen));
    for (TGameId b = 0; b <= gidNone; b++) EXPECT_EQ(elGameButtons[b], 0) << int(b);

    // The main menu is closed here so that finding it open after the list proves that it was
    // opened again.
    closeDialog(dlgMainMenu);
    // Moves the selection away from g, so that only a new selection of the featured game can bring
    // it back. For gidSkat itself this makes no difference.
    cg.gameId = gidSkat;
    endTheList();
    EXPECT_EQ(cg.gameId, g) << "selectGame of the featured game";
    EXPECT_TRUE(open(dlgMainMenu));
    EXPECT_FALSE(open(dlgStartScreen));
    EXPECT_EQ(screenMode, 0);

    send(dlgMainMenu, elMainMenuBack);
    EXPECT_TRUE(vtl.formClosing) << "the featured game's back button ends the program";
    // Cleared for the next game in the loop, whose back button must set it anew.
    vtl.formClosing = false;
  }
}

TEST_F(FeaturedGameTest, EveryGameOpensTheStartScreenWhoseButtonsLeadToTheGamesMenus) {
  build(gidNone);
  EXPECT_EQ(editionGame, gidNone);
  EXPECT_EQ(editionAllGames, 1);
  EXPECT_TRUE(open(dlgStartScreen));
  EXPECT_FALSE(open(dlgMainMenu));
  int buttons = 0;
  for (TGameId g = 0; g <= gidNone; g++) {
    // Games that are not offered keep the number 0 and are skipped; ten of the ids must remain.
    if (elGameButtons[g] == 0) continue;
    buttons++;
    EXPECT_TRUE(enabled(dlgStartScreen, elGameButtons[g])) << int(g);
  }
  EXPECT_EQ(buttons, 10);

  send(dlgStartScreen, elGameButtons[gidHearts]);
  EXPECT_EQ(cg.gameId, gidHearts);
  EXPECT_TRUE(open(dlgMainMenu));
  EXPECT_EQ(getElementText(dlgMainMenu, 1), gameNames[gidHearts]);
  // The same back button that ends the program for a featured game only leads back to the start
  // screen here, because every game is offered.
  send(dlgMainMenu, elMainMenuBack);
  EXPECT_FALSE(vtl.formClosing);
  EXPECT_FALSE(open(dlgMainMenu)) << "back returns to the start screen";
  EXPECT_TRUE(open(dlgStartScreen));

  send(dlgStartScreen, elGameButtons[gidWar]);
  closeDialog(dlgMainMenu);
  endTheList();
  EXPECT_FALSE(open(dlgMainMenu)) << "the end of a list shows the start screen";
  EXPECT_TRUE(open(dlgStartScreen));
  EXPECT_EQ(vtl.topDialog, dlgStartScreen);
}

// The window is first captioned with the executable's name; every edition replaces it with the
// program's name, the all-games start screen too.
TEST_F(FeaturedGameTest, TheWindowCarriesTheProgramsNameInEveryEdition) {
  for (TGameId g : {gidNone, gidSkat, gidHearts}) {
    SCOPED_TRACE(int(g));
    // Puts the executable's name in the title before each build, so that the check cannot pass on
    // the title left by the round before.
    winSetTitle("skat");
    build(g);
    // With gidNone no game is featured, and the title still has to carry Skat's name.
    const std::string name = gameNames[g == gidNone ? TGameId(gidSkat) : g] + " Velmora";
    EXPECT_EQ(winNullTitle(), name);
    EXPECT_EQ(vtl.applicationTitle, name);
  }
}

TEST_F(MenusTest, TheCreditsAreOursInTheirShape) {
  const int32_t box = elCreditsText;
  ASSERT_EQ(box, 3);
  EXPECT_EQ(elCreditsBack, 2);
  EXPECT_EQ(getItem(dlgCredits, box, 1), "CREDITS");
  // Lines count from 1, so Stringscount is also the number of the last line.
  const int32_t lines = elementOf(dlgCredits, box).Stringscount;
  // The last 28 lines, lines - 27 to lines, are empty. The two lines just above them are therefore
  // lines - 28 and lines - 29.
  for (int k = 0; k < 28; k++) EXPECT_EQ(getItem(dlgCredits, box, lines - k), "") << "trailing line " << k;
  const std::string address = getItem(dlgCredits, box, lines - 28);
  const std::string year = getItem(dlgCredits, box, lines - 29);
  EXPECT_FALSE(address.empty());
  EXPECT_NE(year.find("Skat"), std::string::npos);
  // Ten role groups of heading and names, each closed by an empty line.
  for (int g = 0; g < 10; g++) {
    EXPECT_FALSE(getItem(dlgCredits, box, 4 + 3 * g).empty()) << "role " << g;
    EXPECT_FALSE(getItem(dlgCredits, box, 5 + 3 * g).empty()) << "names " << g;
    EXPECT_EQ(getItem(dlgCredits, box, 6 + 3 * g), "") << "after group " << g;
  }
}

// [SECTION] "Anzeige"

TEST_F(MenusTest, AnzeigeHasItsSelectorsAtTheirPlaces) {
  struct TSelector {
    const int32_t* element;
    int16_t x, y;
    int32_t width, height;
    // Only the first and the last entry; those between them are not checked.
    std::vector<std::string> items;
    int16_t picture;
    int32_t pictureHeight;
  };
  const TSelector cases[] = {
      {&elDisplayTableList, 385, 273, 180, 20, {"Tisch 1", "Tisch 5"}, int16_t(texTablePreview), 90},
      {&elDisplayBackList, 385, 140, 180, 20, {"Rückseite 1", "Rückseite 5"}, int16_t(texCardBackPreview), 80},
      {&elDisplayStyleList, 178, 203, 143, 20, {"Französisch", "Deutsch"}, 0, 0},
      {&elDisplayFadeList, 120, 320, 150, 20, {"Nicht", "Dunkel&Transp."}, 0, 0},
      {&elDisplaySizeList, 150, 332, 171, 20, {"Mini", "Normal"}, 0, 0},
      {&elDisplayViewList, 150, 366, 171, 20, {"Von oben", "Seitlich"}, 0, 0},
      {&elDisplaySpeedList, 178, 104, 143, 25, {"Sehr langsam", "Blitzschnell"}, 0, 16},
      {&elDisplayTimeList, 178, 137, 143, 20, {"Sehr lange", "Minimal"}, 0, 0},
      {&elDisplayDealList, 178, 170, 143, 20, {"Alle auf einmal", "Einzeln"}, 0, 0},
      {&elSeatOrderList, 130, 275, 150, 20, {"Uhrzeigersinn", "Gegen Uhrzeigersinn"}, 0, 0},
      {&elDisplayVoiceList, 150, 400, 171, 20, {"Ausgeschaltet", "Eingeschaltet"}, 0, 0},
      {&elDisplayRoomList, 385, 405, 180, 20, {"Raum 1", "Raum 5"}, int16_t(texRoomPreview), 90},
  };
  for (const TSelector& c : cases) {
    const TVTLElement& el = elementOf(dlgDisplay, *c.element);
    SCOPED_TRACE(c.items[0]);
    EXPECT_EQ(el.kind, ekSelector);
    EXPECT_EQ(el.x, c.x);
    EXPECT_EQ(el.y - finalShift(dlgDisplay), c.y);
    EXPECT_EQ(el.width, c.width);
    EXPECT_EQ(el.height, c.height);
    EXPECT_EQ(getItem(dlgDisplay, *c.element, 1), c.items[0]);
    // Entries count from 1, so Stringscount reaches the last one.
    EXPECT_EQ(getItem(dlgDisplay, *c.element, el.Stringscount), c.items[1]);
    EXPECT_EQ(el.picture, c.picture);
    // extent is independent of the picture: elDisplaySpeedList expects 16 although its picture is
    // 0.
    EXPECT_EQ(el.extent, c.pictureHeight);
    const bool twoArrows = c.x == 385;
    // The selectors at x 385 have one part fewer than the others. A change in the number of parts
    // also moves the numbers of all elements added later.
    EXPECT_EQ(el.childCount, twoArrows ? 3 : 4);
  }
  EXPECT_EQ(elDisplayBack, 2);
  EXPECT_EQ(elementOf(dlgDisplay, elDisplayBack).x, 202);
  EXPECT_EQ(elementOf(dlgDisplay, elDisplayBack).width, 236);
  EXPECT_EQ(getElementText(dlgDisplay, elDisplayHelpCheck), "Hilfshinweise automatisch zeigen");
  EXPECT_EQ(elementOf(dlgDisplay, elDisplayHelpCheck).kind, ekCheckBox);
  // The room selector takes its own number and three more for its parts, which must bring the
  // count to the end of the dialog.
  EXPECT_EQ(dialogOf(dlgDisplay).count, elDisplayRoomList + 3) << "the room selector and its parts come last";
  EXPECT_FALSE(shown(dlgDisplay, elSeatOrderList));
}

TEST_F(MenusTest, TheStartUpShowsTheCardFaceRowUsableAndHidesFadingAndDirection) {
  // Switched off beforehand, so that the row can only be usable afterwards if displayStartState
  // enables it.
  setElementEnabled(dlgDisplay, elDisplayStyleList, 0);
  displayStartState();
  struct TRow {
    int32_t label, selector;
    bool visible;
  };
  for (const TRow& r : {TRow{elDisplayStyleLabel, elDisplayStyleList, true},
                        TRow{elDisplayFadeLabel, elDisplayFadeList, false},
                        TRow{elDisplayOrderLabel, elSeatOrderList, false}}) {
    SCOPED_TRACE(getElementText(dlgDisplay, r.label));
    EXPECT_EQ(shown(dlgDisplay, r.label), r.visible);
    EXPECT_EQ(shown(dlgDisplay, r.selector), r.visible);
    const TVTLElement& el = elementOf(dlgDisplay, r.selector);
    // The parts are elements of their own with their own visibility, so each must follow its
    // selector; children counts from 1.
    for (int k = 1; k <= el.childCount; k++) EXPECT_EQ(shown(dlgDisplay, el.children[k]), r.visible) << "part " << k;
  }
  EXPECT_TRUE(enabled(dlgDisplay, elDisplayStyleList));
  const TVTLElement& face = elementOf(dlgDisplay, elDisplayStyleList);
  for (int k = 1; k <= face.childCount; k++) EXPECT_TRUE(enabled(dlgDisplay, face.children[k])) << "part " << k;
}

// A first start has no saved state of "Anzeige": each row the user sees shows the entry the
// settings then take, the view among them.
TEST_F(MenusTest, AFirstStartShowsAnEntryInEveryShownAnzeigeSelector) {
  displayStartState();
  const TVTLDialog& dlg = dialogOf(dlgDisplay);
  for (int32_t e = 1; e <= dlg.count; e++) {
    const TVTLElement& el = dlg.elements[e];
    // Hidden selectors, such as the one for fading, may be without an entry, since the user does
    // not see them.
    if (el.kind != ekSelector || !shown(dlgDisplay, e)) continue;
    // Entries count from 1, so a TopIndex of 0 means that none is chosen.
    EXPECT_GE(el.TopIndex, 1) << "selector " << e << " (" << getItem(dlgDisplay, e, 1) << " ...) shows no entry";
  }
  cg.gameId = gidSkat;
  refreshPerspective();
  EXPECT_EQ(getTopIndex(dlgDisplay, elDisplayViewList), envParam.perspective) << "the view shown is the view taken";
}

TEST_F(MenusTest, AnzeigesBackTakesTheChoicesAndCloses) {
  cg.gameId = gidSkat;
  openDialog(dlgDisplay);
  // setTopIndex only changes what the selector shows; the values reach envParam with the click on
  // the back button below.
  setTopIndex(dlgDisplay, elDisplayTimeList, 1);   // "Sehr lange"
  setTopIndex(dlgDisplay, elDisplayFadeList, 2);   // "Dunkel": replaced by Skat's own
  setTopIndex(dlgDisplay, elDisplayStyleList, 0);  // a saved 0 reads as "Französisch"
  send(dlgDisplay, elDisplayBack);
  EXPECT_FALSE(open(dlgDisplay));
  EXPECT_EQ(envParam.displayTime, 1);
  EXPECT_EQ(envParam.aiDelay, 1620) << "900 ms by 1.8";
  // The selector says 2, but with Skat as the game the value taken must be 4.
  EXPECT_EQ(envParam.shadeMode, 4);
  EXPECT_EQ(envParam.cardStyle, 1);
}

TEST_F(MenusTest, AnotherAnzeigeElementAppliesTheCardSizeAtOnce) {
  cg.gameId = gidSkat;
  openDialog(dlgDisplay);
  setTopIndex(dlgDisplay, elDisplaySizeList, 3);  // "Normal"
  send(dlgDisplay, elDisplaySizeList);
  // The scale for "Normal" is kept as the reference, so the test checks the ratio of 0.7 for
  // "Mini" and not a fixed scale.
  const float normal = cg.gs.tableScale;
  setTopIndex(dlgDisplay, elDisplaySizeList, 1);  // "Mini"
  send(dlgDisplay, elDisplaySizeList + 2);        // its right arrow
  EXPECT_TRUE(open(dlgDisplay));
  EXPECT_EQ(envParam.cardSize, 1);
  EXPECT_FLOAT_EQ(cg.gs.tableScale, normal * 0.7f);
  setTopIndex(dlgDisplay, elDisplaySizeList, 3);
  send(dlgDisplay, elDisplaySizeList + 4);  // past its parts: the size is not read again
  // The selector shows entry 3 again, yet cardSize keeps the 1 from the arrow click, so this click
  // did not apply the size.
  EXPECT_EQ(envParam.cardSize, 1);
}

// [SECTION] reactions

TEST_F(MenusTest, TheMenuButtonEndsTheProgramOnlyWithoutAGame) {
  // With screenMode 0 there is no game to show a menu for, so the button closes the program.
  screenMode = 0;
  send(dlgMenuBar, elMenuButton);
  EXPECT_TRUE(vtl.formClosing);
  EXPECT_FALSE(open(dlgGameMenu));

  vtl.formClosing = false;
  vtl.engineState = esNotStarted;
  cg.gameId = gidSkat;
  // setMenuButtonCaption also sets screenMode: 1 stands for a game on the table. Opening the menu
  // raises it to 2, and the back button returns it to 1.
  cg.setMenuButtonCaption(1);
  send(dlgMenuBar, elMenuButton);
  EXPECT_FALSE(vtl.formClosing);
  EXPECT_TRUE(open(dlgGameMenu));
  EXPECT_EQ(screenMode, 2);
  EXPECT_EQ(getElementText(dlgGameMenu, 1), gameNames[gidSkat]);
  EXPECT_EQ(getElementText(dlgGameMenu, elGameMenuHeadline1), "");

  send(dlgGameMenu, elGameMenuBack);
  EXPECT_FALSE(open(dlgGameMenu));
  EXPECT_EQ(screenMode, 1);
}

TEST_F(MenusTest, TheGameMenuShowsItsListAndHeadlineOutsideTheTutorialOnly) {
  cg.gameId = gidSkat;
  struct TCase {
    uint8_t tutorial;
    int32_t gamesPlayed;
    bool listShown, listEnabled;
  };
  // The list is enabled by the number of games played and shown by the tutorial mode, each on its
  // own: in the third case 3 games keep it enabled although the tutorial hides it.
  const TCase cases[] = {{0, 0, true, false}, {0, 3, true, true}, {1, 3, false, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tutorial " << int(c.tutorial) << ", games " << c.gamesPlayed);
    // The case before leaves the menu open, so it is closed to make the next click open it again.
    keepDialogOpen(dlgGameMenu, false);
    cg.gs.tutorialMode = c.tutorial;
    cg.gs.gamesPlayed = c.gamesPlayed;
    cg.setMenuButtonCaption(1);
    send(dlgMenuBar, elMenuButton);
    EXPECT_EQ(shown(dlgGameMenu, elGameMenuGameList), c.listShown);
    EXPECT_EQ(shown(dlgGameMenu, elGameMenuHeadline2), c.listShown);
    EXPECT_EQ(enabled(dlgGameMenu, elGameMenuGameList), c.listEnabled);
  }
  // cg is shared with the other tests, and the last case left the tutorial mode on.
  cg.gs.tutorialMode = 0;
}

TEST_F(MenusTest, PokerIsKnownByItsDisplayName) {
  cg.gameId = gidPoker;
  // The caption splits this name: "Poker" becomes the title and the words before it go to the
  // first headline.
  gameNames[gidPoker] = "Texas Hold'em Poker";
  cg.setMenuButtonCaption(1);
  send(dlgMenuBar, elMenuButton);
  EXPECT_EQ(getElementText(dlgGameMenu, 1), "Poker");
  EXPECT_EQ(getElementText(dlgGameMenu, elGameMenuHeadline1), "Texas Hold'em");
  EXPECT_EQ(getElementText(dlgGameMenu, elGameMenuHeadline2), "");
  EXPECT_TRUE(enabled(dlgGameMenu, elGameMenuGameList)) << "poker always offers its list";
}

TEST_F(MenusTest, SpeichernIsOfferedOnlyOutsideDealingAndWithChipsInPoker) {
  struct TCase {
    TGameId game;
    int32_t chips, phase;
    bool allowed;
  };
  // Phase 1 refuses for both games. Poker also needs more than 0 chips, so 0 and -3 are refused
  // even in phases that allow saving, while Skat ignores the chips.
  const TCase cases[] = {{gidSkat, 0, 0, true},  {gidSkat, 0, 1, false}, {gidSkat, 0, 5, true},
                         {gidPoker, 0, 0, false}, {gidPoker, -3, 2, false}, {gidPoker, 40, 2, true},
                         {gidPoker, 40, 1, false}};
  for (const TCase& c : cases)
    EXPECT_EQ(gameMenuSaveAllowed(c.game, c.chips, c.phase), c.allowed)
        << "game " << int(c.game) << ", chips " << c.chips << ", phase " << c.phase;
  // The menu button sets the button by the same rule each time it opens "Spielmenü".
  cg.gameId = gidSkat;
  // Phase 1 stands between two allowed phases, so the button has to be switched off and then on
  // again, not just left as it was.
  for (int32_t phase : {2, 1, 5}) {
    cg.gs.phase = phase;
    cg.setMenuButtonCaption(1);
    send(dlgMenuBar, elMenuButton);
    EXPECT_EQ(enabled(dlgGameMenu, elGameMenuSave), phase != 1) << "phase " << phase;
    closeDialog(dlgGameMenu);
  }
}

TEST_F(MenusTest, GameMenuClicksWaitWhileAGameIsOn) {
  // The main menu's clicks are dropped while a game is on. The same two clicks must work once the
  // mode is 0 again, which shows that the mode alone held them back.
  cg.setMenuButtonCaption(1);
  send(dlgMainMenu, elMainMenuNewGame);
  send(dlgMainMenu, elMainMenuBack);
  EXPECT_FALSE(open(dlgNewGame));
  EXPECT_FALSE(vtl.formClosing);
  cg.setMenuButtonCaption(0);
  send(dlgMainMenu, elMainMenuNewGame);
  EXPECT_TRUE(open(dlgNewGame));
  send(dlgMainMenu, elMainMenuBack);
  EXPECT_TRUE(vtl.formClosing) << "the featured game's back button ends the program";
}

// Every machine of a network table deals alike only in Skat and Canasta: "Neues Spiel" offers
// network play for them alone, and the entries of another game lead nowhere.
TEST_F(MenusTest, NetworkPlayIsOfferedOnlyForTheGamesWhoseDealTheTableShares) {
  for (TGameId g = 0; g < gidNone; g++) {
    const bool offered = g == gidSkat || g == gidCanasta;
    selectGame(g, 0);
    // Closed and opened again so that each round starts from a freshly opened main menu, however
    // selectGame left it.
    closeDialog(dlgMainMenu);
    openDialog(dlgMainMenu);
    send(dlgMainMenu, elMainMenuNewGame);
    ASSERT_TRUE(open(dlgNewGame)) << int(g);
    EXPECT_EQ(shown(dlgNewGame, elNewGameNetwork), offered) << "game " << int(g);
    EXPECT_EQ(shown(dlgNewGame, elNewGameInternet), offered) << "game " << int(g);
    // The click is sent even where the button is hidden, so the reaction itself must refuse the
    // other games and not rely on the button being out of sight.
    send(dlgNewGame, elNewGameNetwork);
    EXPECT_EQ(open(dlgNetworkChoice), offered) << "game " << int(g);
    // Both dialogs are closed before the next round, or an open one would make its checks pass or
    // fail wrongly.
    for (int32_t d : {dlgNetworkChoice, dlgNewGame})
      if (open(d)) closeDialog(d);
  }
  // The lobby client and the background flag outlive the fixture, so they are put back here
  // together with the game.
  lobbyClient.reset();
  vtl.keepRunningInBackground = false;
  selectGame(gidSkat, 0);
}

TEST_F(MenusTest, EinzelspielOpensTheSelectedGamesOptionsOnItsFirstPage) {
  cg.gs.optionsGameId = gidSkat;
  // Both values start at 1, so that the zeros below prove that a single game clears what a network
  // game may have left.
  cg.internetMode = 1;
  cg.lobbyGame = 1;
  const int32_t d = dlgGameOptions[gidSkat];
  // Turned to page 2 first, because the dialog might otherwise be on page 1 without the click
  // having done anything.
  selectPage(d, elTabGroup[gidSkat], 2);
  send(dlgNewGame, elNewGameSingle);
  EXPECT_TRUE(open(d));
  EXPECT_EQ(elementOf(d, elTabGroup[gidSkat]).page, 1);
  EXPECT_EQ(cg.internetMode, 0);
  EXPECT_EQ(cg.lobbyGame, 0);
}

TEST_F(MenusTest, StartNeuesspielStartsKindsOneAndThreeOnlyWhenAllowed) {
  struct TCase {
    uint8_t mode;
    int32_t kind;
    bool force, starts;
  };
  // Mode 0 lets kinds 1 and 3 start. In modes 1 and 2 they are refused unless force is set, as the
  // last case shows; force does not help kind 2, which starts nothing even in mode 0.
  const TCase cases[] = {{0, 1, false, true}, {0, 3, false, true}, {0, 2, false, false}, {0, 2, true, false},
                         {0, 4, false, false}, {1, 1, false, false}, {2, 3, false, false}, {1, 3, true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", kind " << c.kind << ", force " << c.force);
    cg.gameId = gidWar;
    // Set to 0 so that a positive seat count afterwards means that a game was started.
    cg.seatCount = 0;
    playerCount = 2;
    cg.setMenuButtonCaption(c.mode);
    cg.gs.optionsGameId = gidWar;
    openDialog(dlgGameOptions[gidWar]);
    Tglapp::start_neuesspiel(c.kind, c.force);
    EXPECT_EQ(cg.seatCount > 0, c.starts);
    EXPECT_EQ(screenMode, c.starts ? 1 : c.mode);
    // A start closes the options dialog; a refusal leaves it open and the mode unchanged.
    EXPECT_EQ(open(dlgGameOptions[gidWar]), !c.starts);
    // Frees the card players of a started game before the next case sets up its own.
    freeCardAIs();
  }
}

TEST_F(MenusTest, SpiellisteShowsTheListWithZurueckUnlessTheGameIsOver) {
  cg.gameId = gidSkat;
  cg.setMenuButtonCaption(1);
  send(dlgMenuBar, elMenuButton);
  cg.gs.phase = 2;
  send(dlgGameMenu, elGameMenuGameList);
  EXPECT_TRUE(open(dlgGameList));
  EXPECT_EQ(getElementText(dlgGameList, elGameListContinue), lookupText("*Zurück"));

  keepDialogOpen(dlgGameList, false);
  // A caption that the list would replace if it were shown, so finding it unchanged proves that
  // the list was not prepared.
  setElementText(dlgGameList, elGameListContinue, "Weiter", 0);
  // In phase 5 the game is over: the click closes "Spielmenü" but does not open the list over it.
  cg.gs.phase = 5;
  send(dlgGameMenu, elGameMenuGameList);
  EXPECT_FALSE(open(dlgGameList));
  EXPECT_FALSE(open(dlgGameMenu));
  EXPECT_EQ(getElementText(dlgGameList, elGameListContinue), "Weiter");
}

TEST_F(MenusTest, EndingTheGameReturnsToTheMainMenuOverTheStartScreen) {
  cg.gameId = gidSkat;
  cg.setMenuButtonCaption(1);
  // Shown beforehand, so that the last check can tell that ending the game hides it.
  setElementShown(dlgMenuBar, elHelpButton, 1);
  send(dlgMenuBar, elMenuButton);
  send(dlgGameMenu, elGameMenuEnd);
  EXPECT_EQ(screenMode, 0);
  EXPECT_FALSE(open(dlgGameMenu));
  EXPECT_TRUE(open(dlgStartScreen));
  EXPECT_TRUE(open(dlgMainMenu));
  // Both dialogs are open, so their order matters: the main menu must lie on top to receive the
  // clicks.
  EXPECT_EQ(vtl.topDialog, dlgMainMenu);
  EXPECT_FALSE(shown(dlgMenuBar, elHelpButton));
}

TEST_F(MenusTest, SmallerMenusOpenAndCloseTheirDialogs) {
  struct TStep {
    // expectOpen is the dialog that is checked after the click, which is often not the one
    // clicked.
    int32_t dialog, element, expectOpen;
    bool open;
  };
  // The steps share one state and must stay in this order: the first opens the options that the
  // third closes, and the credits have to be opened before their back button is used.
  const TStep steps[] = {
      {dlgGameMenu, elGameMenuSettings, dlgOptions, true},  {dlgOptions, elOptionsDisplay, dlgDisplay, true},
      {dlgOptions, elOptionsBack, dlgOptions, false},       {dlgNewGame, elNewGameBack, dlgNewGame, false},
      {dlgExtras, elExtrasCredits, dlgCredits, true},       {dlgCredits, elCreditsBack, dlgCredits, false},
      {dlgExtras, elExtrasBack, dlgExtras, false},
  };
  openDialog(dlgNewGame);
  openDialog(dlgExtras);
  for (const TStep& s : steps) {
    send(s.dialog, s.element);
    EXPECT_EQ(open(s.expectOpen), s.open) << getElementText(s.dialog, s.element);
  }
  // The credits' text must start from this offset each time they are opened, and closing them does
  // not change it.
  EXPECT_FLOAT_EQ(elementOf(dlgCredits, elCreditsText).scrollOffset, -100.0f);
}

// "Extras" → tutorial: the chapters of the game's script, or a message naming the missing
// script while "Extras" stays.
TEST_F(MenusTest, TheTutorialEntryCaptionsTheChaptersOrNamesTheMissingScript) {
  const std::string folder = programFolder();
  // The tutorial scripts are read from the program folder, so it points at the source tree for
  // this test and is put back at the end.
  setProgramFolder(SKAT_SOURCE_DIR);
  const TGameId game = cg.gameId;
  cg.gameId = gidSkat;
  openDialog(dlgExtras);
  send(dlgExtras, elExtrasTutorial);
  EXPECT_TRUE(open(dlgTutorial));
  EXPECT_EQ(tutChapterCount, 5);
  // rfind with position 0 can match only at the start of the text, so 0 means that the caption
  // begins with this chapter number.
  EXPECT_EQ(getElementText(dlgTutorial, elTutorialChapterButtons[1]).rfind("I. ", 0), 0u);
  EXPECT_EQ(getElementText(dlgTutorial, elTutorialChapterButtons[5]).rfind("V. ", 0), 0u);
  send(dlgTutorial, elTutorialDialogBack);
  EXPECT_FALSE(open(dlgTutorial));

  cg.gameId = gidDoppelkopf;  // no script of its own
  // Counted before the click, so that a box shown by the system can be told from one left by an
  // earlier test.
  const size_t boxes = winNullMessageBoxes().size();
  send(dlgExtras, elExtrasTutorial);
  EXPECT_FALSE(open(dlgTutorial));
  EXPECT_TRUE(open(dlgExtras));
  // Before the first paint the engine's box falls back to the system's.
  const std::string shown = boxes < winNullMessageBoxes().size() ? winNullMessageBoxes().back()
                                                                 : getElementText(vtl.boxDialog, vtl.boxTextElement);
  EXPECT_NE(shown.find("doppelkopft.txt"), std::string::npos) << shown;
  EXPECT_EQ(cg.gs.tutorialMode, 0);
  cg.gameId = game;
  setProgramFolder(folder);
}

TEST_F(MenusTest, TheNameButtonTogglesTheSeatLabels) {
  // SetUp starts the value at 0, so three clicks must give 1, 0 and 1: the button switches the
  // labels on, off and on again.
  for (int32_t expected : {1, 0, 1}) {
    send(dlgMenuBar, elNameButton);
    EXPECT_EQ(showSeatNames, expected);
  }
}

}  // namespace
