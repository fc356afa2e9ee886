// The menus and screens of the dialog build: each made at its place in the order with its
// title and kind, and with the elements that code refers to. The menus' buttons stand in the
// menu column of shell/dialog_build.h; their numbers are kept in shell/menus.h.
#include <string>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/frames.h"
#include "engine/texts.h"
#include "shell/dialog_build.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"

namespace {

// A list's caption and place; the engine adds its arrows and scroll bar behind it.
int32_t addList(int32_t x, int32_t y, const char* caption, int32_t width, int32_t height) {
  // No dialog is passed, so the list goes into whichever dialog is current; callers create or
  // select theirs first.
  return addElement(ekListBox, x, y, caption, width, height, 0.0f, 1.0f);
}

// An empty label 200 x 32 above or below a menu's title, written by the game choice.
int32_t addHeadline(int32_t y, float textScale) { return addElement(ekLabel, 0, y, "", 200, 32, 0.0f, textScale); }

}  // namespace

// Menus share one left edge and one width, so a caller picks only the row and menuRow turns it
// into y. The row fixes the place on screen, while the order of the calls fixes the element
// number. The two need not agree: the back button is added first but stands in menuBackRow.
int32_t addMenuRowButton(int32_t row, std::string_view caption) {
  return addMenuButton(menuLeft, menuRow(row), menuWidth, caption);
}

void styleEngineGraphicsDialog() {
  // A number of zero or less means there is no graphics dialog, and the call then does nothing. It
  // has an effect only once the engine has made that dialog.
  if (appopt.di_vtlgrafik > 0) setMenuStyle(appopt.di_vtlgrafik);
}

// Builds the help screen in two halves, contents on the left and search on the right, with the
// text table below. The search half is a page group: its children are made first, then given a
// page and attached, and at the end page 1 is selected.
void buildHelpDialog() {
  dlgHelp = createStandardDialog(1, "Hilfe");
  setMenuStyle(dlgHelp);
  TVTLDialog& d = dialogOf(dlgHelp);
  // Place and size are written after setMenuStyle, so these values stand whatever the style did to
  // the height.
  d.x = 25;
  d.y = 10;
  d.width = 747;
  d.height = 580;
  // The title stands above the two headings, whose frames begin right below it.
  elementOf(dlgHelp, 1).y = -8;
  setCurrentDialog(dlgHelp);
  addTextButton(305, 505, "Zurück");
  elHelpHeadings = addElement(ekLabel, 199, 22, "Hilfethemen", -1, -1, 0.0f, 1.4f);
  addElement(ekLabel, 529, 22, "Suchen", -1, -1, 0.0f, 1.4f);
  elHelpContents = addList(75, 58, "Contentliste", 280, 125);
  // For an edit field the height argument carries the input mode and the next one the longest
  // input, here 28 characters; addEdit in the network dialogs names the same arguments.
  elHelpSearchEdit = addElement(ekEdit, 425, 98, "..", 210, ifAny, 28.0f, 1.0f);
  elHelpSearchButton = addElement(ekButton, 425, 143, "Suche starten", 165, 35, 0.0f, 1.0f);
  elHelpNewSearchButton = addElement(ekButton, 550, 55, "Neue Suche", 120, 35, 0.0f, 1.0f);
  // The two labels lie almost on the same spot, 5 apart in y, because they belong to different
  // pages and are not meant to be seen together.
  const int32_t searchLabel = addSimpleElement(ekLabel, 412, 63, "Suchbegriff:");
  const int32_t resultsLabel = addSimpleElement(ekLabel, 412, 58, "Ergebnisse:");
  elHelpResults = addList(425, 93, "Searchliste", 220, 90);
  elHelpFrame = addElement(ekPageGroup, 60, 52, "Inhalt/Suche", 330, 140, 0.0f, 1.0f);
  elHelpSearchPages = addElement(ekPageGroup, 410, 52, "Inhalt/Suche", 280, 140, 0.0f, 1.0f);
  // Page 1 is the entry form (field, start button, label), page 2 the outcome (new search, label,
  // result list). An element added to the search half needs a row here, or it belongs to neither
  // page.
  const struct {
    int32_t element, page;
  } searchChildren[] = {{elHelpSearchEdit, 1},      {elHelpSearchButton, 1}, {searchLabel, 1},
                        {elHelpNewSearchButton, 2}, {resultsLabel, 2},       {elHelpResults, 2}};
  for (const auto& c : searchChildren) {
    elementOf(dlgHelp, c.element).page = int16_t(c.page);
    // addChild names only the group and the child, so dlgHelp must still be the current dialog
    // here.
    addChild(elHelpSearchPages, c.element);
  }
  elHelpText = addElement(ekTable, 62, 240, "highlight", 623, 250, 1.0f, 1.0f);
  setElementText3(dlgHelp, elHelpText, "de");
  // The book text covers y 50 to 480 and the help text y 240 to 490 at the same x and width, so
  // showing both at once would draw one over the other.
  elHelpBookText = addElement(ekTable, 62, 50, "highlight", 623, 430, 1.0f, 1.0f);
  setElementText3(dlgHelp, elHelpBookText, "de");
  // Comes last, when the children already carry their page numbers and hang in the group.
  selectPage(dlgHelp, elHelpSearchPages, 1);
}

void buildHighscoreDialog() {
  dlgHighscore = createStandardDialog(1, "Highscore");
  setMenuStyle(dlgHighscore);
  setCurrentDialog(dlgHighscore);
  addTextButton(270, 440, "Zurück");
  elHighscoreListTitle = addElement(ekLabel, 304, 52, "Liste x", -1, -1, 0.0f, 1.2f);
  elHighscoreList = addElement(ekTable, 20, 120, "Highscoreliste", 580, 250, 5.0f, 1.0f);
  // Index 0 is only a filler, so that k can run from 1 to 3 like the button array: the buttons
  // land at x 80, 270 and 460.
  const int32_t xs[4] = {0, 80, 270, 460};
  for (int32_t k = 1; k <= 3; k++) elHighscoreTableButtons[k] = addTextButton(xs[k], 385, "Liste " + std::to_string(k));
  elHighscoreReset = addTextButton(460, 440, "Zurücksetzen");
  // The longer caption gets its own text scale after creation, as addTextButton takes none.
  elementOf(dlgHighscore, elHighscoreReset).textScale = 1.28f;
}

// The rows give the order on screen, but elements are numbered as they are added. Moving a call
// changes numbers even when the picture stays the same; code should use the stored numbers.
void buildMainMenu() {
  dlgMainMenu = createStandardDialog(3, "Game Menü");
  elMainMenuBack = addMenuRowButton(menuBackRow, "Zurück");
  elMainMenuNewGame = addMenuRowButton(0, "Neues Spiel");
  elMainMenuLoad = addMenuRowButton(1, "Spiel laden");
  elMainMenuOptions = addMenuRowButton(2, "Optionen");
  elMainMenuExtras = addMenuRowButton(3, "Extras");
  elMainMenuHeadline1 = addHeadline(-34, 1.9f);
  // The second line (poker's "Texas Hold`em Poker") ends above the first button, not on its rim.
  elMainMenuHeadline2 = addHeadline(35, 1.14f);
}

void buildGameMenu() {
  dlgGameMenu = createStandardDialog(3, "Spielmenü");
  // Some captions come from the text table and are read once, at build time, so the texts must be
  // loaded before this runs.
  elGameMenuBack = addMenuRowButton(menuBackRow, lookupText("f_Zurück2"));
  elGameMenuEnd = addMenuRowButton(0, lookupText("f_spielbeenden"));
  elGameMenuSave = addMenuRowButton(1, "Speichern");
  elGameMenuSettings = addMenuRowButton(2, "Einstellungen");
  elGameMenuHelp = addMenuRowButton(4, "Hilfe");
  // Row 3 is added after row 4: on screen the game list stands above the help button, though its
  // element number is the higher one.
  elGameMenuGameList = addMenuRowButton(3, "Spielliste");
  elGameMenuHeadline1 = addHeadline(-34, 1.9f);
  elGameMenuHeadline2 = addHeadline(41, 1.235f);
}

void buildSaveDialog() {
  dlgSave = createStandardDialog(3, "Speichern");
  addTextButton(menuLeft, 345, "Zurück");
  // The list ends at y 197 to leave room for the name line at about 205. The load dialog has no
  // such line, and its list runs on to 230.
  elSaveList = addList(30, 50, "Dateiname", 234, 147);
  addElement(ekLabel, 16, 203, "Name", 180, -1, 0.0f, 1.0f);
  // At most 24 characters, in the input mode for file names.
  elSaveName = addElement(ekEdit, 81, 208, "Spiel", 183, ifFileName, 24.0f, 1.0f);
  elSaveOk = addTextButton(menuLeft, 245, "OK");
  // The three buttons stand 50 apart at 245, 295 and 345, with the back button lowest although it
  // was added first.
  elSaveDelete = addTextButton(menuLeft, 295, "Löschen");
}

void buildLoadDialog() {
  dlgLoad = createStandardDialog(3, "Spiel laden");
  addTextButton(menuLeft, 345, "Zurück");
  elLoadList = addList(30, 50, "Dateiname", 234, 180);
  elLoadOk = addTextButton(menuLeft, 245, "OK");
  elLoadDelete = addTextButton(menuLeft, 295, "Löschen");
}

void buildGameList() {
  dlgGameList = createStandardDialog(1, "Spielliste");
  dialogOf(dlgGameList).stayOpen = 1;
  // The number is not stored, so code that needs this button relies on it being the first element
  // added after the title. Anything inserted before it would take number 2.
  addElement(ekPicture, 242, 440, "Weiter", 196, 40, 0.0f, 1.3f);  // element 2
  elGameList1 = addElement(ekTable, 20, 100, "Spielliste", 580, 180, 0.0f, 1.0f);
  // Numbered rows, one a line, until the first standings fill the list with their columns.
  elementOf(dlgGameList, elGameList1).columns = 1;
  for (int i = 1; i <= 80; i++) addItem(elGameList1, "Nr. " + std::to_string(i), 0);
  // The parts are stacked without overlap: first table 100 to 280, this one 325 to 385, caption
  // 401 to 429, button from 440. A taller table means moving what lies below it.
  elGameList2 = addElement(ekTable, 20, 325, "Spielliste", 580, 60, 0.0f, 1.0f);
  elGameListCaption = addElement(ekLabel, 16, 401, "", 600, 28, 0.0f, 1.0f);
}

void buildNewGameMenu() {
  dlgNewGame = createStandardDialog(3, "Neues Spiel");
  elNewGameBack = addMenuRowButton(menuBackRow, "Zurück");
  elNewGameSingle = addMenuRowButton(0, "Einzelspiel");
  // "Turnier" shares its row with "Netzwerkspiel" and is never shown.
  elNewGameTournament = addMenuRowButton(1, "Turnier");
  elNewGameNetwork = addMenuRowButton(1, "Netzwerkspiel");
  elNewGameInternet = addMenuRowButton(2, "Internetspiel");
  // Hidden rather than left out, so the button keeps its element number and those after it do not
  // move.
  setElementShown(dlgNewGame, elNewGameTournament, 0);
}

void buildExtras() {
  dlgExtras = createStandardDialog(3, "Extras");
  elExtrasBack = addMenuRowButton(menuBackRow, "Zurück");
  elExtrasTutorial = addMenuRowButton(0, lookupText("f_tutorialtitel"));
  elExtrasHelp = addMenuRowButton(1, "Hilfe");
  elExtrasHighscore = addMenuRowButton(2, "Bestenliste");
  elExtrasCredits = addMenuRowButton(3, "Mitwirkende");
}

void buildOptionsMenu() {
  dlgOptions = createStandardDialog(3, "Optionen");
  elOptionsBack = addMenuRowButton(menuBackRow, "Zurück");
  elOptionsGraphics = addMenuRowButton(1, "Grafik");
  elOptionsSound = addMenuRowButton(2, "Sound");
  // Added last but placed in row 0, so the display options head the menu.
  elOptionsDisplay = addMenuRowButton(0, "Anzeige");
}

void buildLobbyProgress() {
  // The title starts with a zero byte. It is joined as a std::string, which keeps its length; as a
  // plain C string the text would end at that byte and be empty.
  dlgLobbyProgress = createDialog(90, 240, 620, 120, false, std::string(1, '\0') + "Internetspiel", false, 0, 1.5f);
  elementOf(dlgLobbyProgress, 1).textScale = 1.8f;
  addSimpleElement(ekLabel, 60, 40, "Info");
}

void buildTutorialPanel() {
  dlgTutorialPanel = createDialog(40, 442, 720, 163, false, "#TutorialPanel", true, 0, 1.0f);
  setMenuStyle(dlgTutorialPanel);
}
