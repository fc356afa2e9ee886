// Owner of the further element numbers of shell/game_dialogs.h, and the dialog build.
//
// [SECTION] numbers
// [SECTION] decision panel
// [SECTION] building
#include "shell/game_dialogs.h"

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/message_box.h"
#include "games/rummy/rummy_option_elements.h"
#include "shell/dialog_build.h"
#include "shell/main_window.h"
#include "shell/rummy_options_dialogs.h"
#include "shell/casino_options_dialogs.h"
#include "shell/family_options_dialogs.h"
#include "shell/skat_options_dialog.h"
#include "shell/trick_options_dialogs.h"
#include "shell/sort_menus.h"
#include "table/table_textures.h"

// [SECTION] numbers

int32_t elHelpButton = 0;
// placeMenuBarButtons sets the height and visibility of this button and the name button every
// frame, and skips a number that is still 0.
int32_t elChatButton = 0;
int32_t elNameButton = 0;
// Tglapp::main hides this text in each frame, provided that the overlay panel exists too.
int32_t elEngineInfoText = 0;
int32_t elGameMenuSave = 0;
int32_t elHelpPanelText = 0;
int32_t elHelpPanelClose = 0;
int32_t elStatusText = 0;
int32_t elMessageText = 0;
int32_t elSaveName = 0;
int32_t elSaveList = 0;
int32_t elSaveOk = 0;
int32_t elSaveDelete = 0;
int32_t elLoadList = 0;
int32_t elLoadOk = 0;
int32_t elLoadDelete = 0;
int32_t elHighscoreListTitle = 0;
int32_t elHighscoreList = 0;
// Counted from 1 like the captions "Liste 1" to "Liste 3"; the braces start all three at 0, the
// mark for not built.
LArray<int32_t, 1, 3> elHighscoreTableButtons{};
int32_t elHighscoreReset = 0;
int32_t elHelpSearchEdit = 0;
int32_t elHelpHeadings = 0;
int32_t elHelpContents = 0;
int32_t elHelpSearchButton = 0;
int32_t elHelpNewSearchButton = 0;
int32_t elHelpResults = 0;
int32_t elHelpFrame = 0;
int32_t elHelpSearchPages = 0;
int32_t elHelpText = 0;
int32_t elHelpBookText = 0;
int32_t elNetworkNameEdit = 0;
int32_t elNetworkGenderList = 0;
int32_t elNetworkCreateNameEdit = 0;
int32_t elNetworkCreateGenderList = 0;
// hideCreditsLogos walks this array every frame while the credits dialog exists and passes over
// entries that are 0.
LArray<int32_t, 1, 3> elCreditsLogos{};

namespace {

// [SECTION] decision panel

int32_t addDecisionButton(int32_t x, int32_t width, const char* caption) {
  // Each button gets y 0 and height 40, so the rows lie over one another and are alternatives for
  // the same strip. Places may be negative.
  return addElement(ekButton, x, 0, caption, width, 40, 0.0f, 1.0f);
}

// N is deduced from both the row and the list of places, so a row given too few or too many places
// does not compile.
template <int N>
void addDecisionRow(LArray<int32_t, 1, N>& row, const int (&xs)[N], int32_t width) {
  // The row counts from 1 and the places from 0. The caption is the button's position, so row[3]
  // reads "3".
  for (int k = 1; k <= N; k++) row[k] = addDecisionButton(xs[k - 1], width, std::to_string(k).c_str());
}

}  // namespace

// The dialog is created first because the buttons name no dialog and are then looked up in
// dlgInGame. Within a row the step between places must exceed the width: row 7 steps by 90 with
// buttons of 87, leaving a gap of 3.
void buildDecisionPanel() {
  dlgInGame = createDialog(290, 560, 0, 0, false, "#ingamedialog", false, 1, 2.0f);
  elDecisionContinue = addDecisionButton(65, 160, "!Weiter");
  addDecisionRow(elDecisionRow2, {20, 160}, 120);
  addDecisionRow(elDecisionRow3, {-50, 80, 210}, 120);
  addDecisionRow(elDecisionRow4, {0, 80, 160, 240}, 75);
  // This button ends at -250 + 85 = -165, just left of row 7, which starts at -160; together they
  // form a line of eight.
  elDecisionOption8 = addDecisionButton(-250, 85, "?");
  addDecisionRow(elDecisionRow7, {-160, -70, 20, 110, 200, 290, 380}, 87);
  addDecisionRow(elDecisionRow5, {-110, 0, 110, 220, 330}, 105);
  addDecisionRow(elDecisionRow6, {-180, -70, 40, 150, 260, 370}, 105);
  // The stake steps: up and down by the small step, then by the large one.
  const int betY[4] = {10, 28, 10, 28};
  const uint8_t betStyle[4] = {28, 29, 16, 17};
  for (int k = 1; k <= 4; k++) {
    // Buttons 1 and 2 are the small step, 3 and 4 the large one. Both pairs use the same two
    // places, at 10 and 28.
    elBetButtons[k] = addStyledPicture(100, betY[k - 1], betStyle[k - 1]);
    TVTLElement& el = elementOf(dlgInGame, elBetButtons[k]);
    // The height of 18 makes the lower button start exactly where the upper one ends: 10 + 18 =
    // 28.
    el.width = el.height = 18;
    el.pressDepth = 0.008f;
  }
  elDecisionText = addSimpleElement(ekLabel, -10, -35, "text");
  setElementPicture(dlgInGame, elDecisionText, 123);
}

// [SECTION] building

void buildGameDialogs() { Tglapp::diagcreate(); }

// Much of the shell takes 0 to mean that an element is absent and skips it. A number left over
// from a discarded dialog would pass that test and address the wrong element, so a newly added
// number has to be cleared here too.
void clearGameDialogNumbers() {
  for (int32_t* n :
       {&dlgInGame, &elDecisionContinue, &elDecisionOption8, &elDecisionText, &dlgIPanel, &elTableHotspot,
        &elTableInfoText, &dlgGameList, &elGameList1, &elGameList2, &elGameListCaption, &dlgFirstOptions,
        &dlgFpsPanel, &dlgHelpPanel, &dlgMainMenu, &dlgHighscore, &dlgHelp, &dlgSkatSortMenu, &dlgKontra,
        &dlgBockRamsch, &dlgMoney, &dlgDisplay, &dlgOptions, &dlgGameMenu, &dlgStartScreen, &dlgFarbPanel,
        &dlgTextPanel, &dlgButtonPanel, &dlgInfoPanel, &dlgSave, &dlgLoad, &dlgNewGame, &dlgNetwork,
        &dlgNetworkChoice, &dlgNetworkJoin, &dlgChatPanel, &dlgMessage, &dlgNetworkGames, &dlgLobbyProgress,
        &dlgInternet, &dlgNetworkCreate, &dlgCredits, &dlgPokerPanel, &dlgRommeSortMenu, &dlgClusterPanel,
        &dlgExtras, &dlgTutorialPanel, &dlgTutorial, &dlgMenuBar, &elHelpButton, &elChatButton, &elNameButton,
        &elEngineInfoText, &elGameMenuSave, &elCanastaTeams, &elHelpPanelText, &elHelpPanelClose, &elStatusText,
        &elMessageText, &elMessageContinue, &elSaveName, &elHelpSearchEdit, &elSeatOrderList, &elNetworkNameEdit,
        &elNetworkGenderList, &elNetworkCreateNameEdit, &elNetworkCreateGenderList, &elHelpHeadings,
        &elHelpContents, &elHelpSearchButton, &elHelpNewSearchButton, &elHelpResults, &elHelpFrame,
        &elHelpSearchPages, &elHelpText, &elHelpBookText, &elSaveList, &elSaveOk, &elSaveDelete, &elLoadList,
        &elLoadOk, &elLoadDelete, &elHighscoreListTitle, &elHighscoreList, &elHighscoreReset})
    *n = 0;
  // Takes the array by reference, as clearing a copy would leave the numbers standing. The range
  // loop makes it fit arrays of any bounds.
  auto zero = [](auto& array) {
    for (int32_t& e : array) e = 0;
  };
  zero(elDecisionRow2);
  zero(elDecisionRow3);
  zero(elDecisionRow4);
  zero(elDecisionRow7);
  zero(elDecisionRow5);
  zero(elDecisionRow6);
  zero(elBetButtons);
  zero(elRoundIcons);
  zero(elSuitIcons);
  zero(elContractIcons);
  zero(elSpeechBubble);
  zero(elHighscoreTableButtons);
  zero(elBubbleFrame);
  zero(elTurnMarker);
  zero(elActionButtons);
  zero(elSeatMarkers);
  zero(elCreditsLogos);
  // These hold one number per game, so the whole array is cleared and not just the current game's
  // entry.
  for (TGameElements* t : {&dlgGameOptions, &elPlayerNameEdit, &elDifficultyList, &elPlayerCountList, &elGenderList,
                           &elTabGroup, &elBackButton, &elTabGeneralButton, &elTabRulesButton, &elTabScoringButton,
                           &elDefaultRulesButton, &elDefaultRules2Button, &elRoundsCheck, &elRoundsList,
                           &elPointsCheck, &elPointsList})
    zero(*t);
  // The option groups and sort menus clear their own numbers. A new element of one of them belongs
  // in its clear function, not in the lists above.
  clearSkatOptionNumbers();
  clearTrickOptionNumbers();
  clearFamilyOptionNumbers();
  clearCasinoOptionNumbers();
  clearRummyOptionNumbers();
  clearSortMenuNumbers();
  clearDialogTextures();
}
