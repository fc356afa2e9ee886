// Tglapp.diagcreate: every dialog of the main window, in the fixed order. The engine numbers
// dialogs in creation order after its own, and the dialog-state and preset files are named
// by those numbers, so a dialog inserted anywhere here breaks every saved state after it.
#include "core/card_names.h"
#include "core/cg.h"
#include "sound/edition.h"
#include "core/game_names.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/frames.h"
#include "engine/texts.h"
#include "engine/textures.h"
#include "shell/dialog_build.h"
#include "shell/network_dialogs.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/skat_options_dialog.h"
#include "shell/sort_menus.h"
#include "shell/tutorial_runner.h"
#include "sound/voice_catalogue.h"

// [SECTION] helpers

void setMenuStyle(int32_t dialog) { setDialogScale(dialog, 10, "menu2.jpg", 1.8f, false); }

// The height of 45 within the menu column's step of 50 leaves 5 units between neighbouring rows.
int32_t addMenuButton(int32_t left, int32_t y, int32_t width, std::string_view caption) {
  return addElementEx(ekButton, left, y, width, 45, 8, caption, 0, 40, 0, 0, 1.3f);
}

int32_t addTextButton(int32_t x, int32_t y, std::string_view caption) {
  // The width follows the caption's length and not its drawn size: five characters give 30 + 14 *
  // 5 = 100.
  const int32_t width = 30 + 14 * int32_t(caption.size());
  return addElement(ekPicture, x, y, caption, width, 40, 0.0f, 1.3f);
}

// Made with item slots, so that a help text longer than a record's text can be kept.
int32_t addStyledPicture(int32_t x, int32_t y, uint8_t style, std::string_view caption) {
  // The new element belongs to the dialog under construction, so its record is fetched from
  // vtl.buildDialog to set the style afterwards. Only skSymbol gets the shared symbol picture;
  // other styles keep picture 0.
  const int32_t e = addElement(ekPicture, x, y, caption, 34, 34, 0.0f, 1.0f);
  TVTLElement& el = elementOf(vtl.buildDialog, e);
  el.subKind = style;
  el.picture = style == skSymbol ? vtl.symbolButtonPicture : 0;
  return e;
}

// [SECTION] the build

namespace {

// The list's order is the build order, so it is as fixed as the order of the calls in diagcreate.
void buildOptionsDialogs(std::initializer_list<TGameId> games) {
  for (TGameId g : games) buildOptionsDialog(g);
}

// The hover handlers can be set before any dialog exists, because mouseover returns at once for
// dialog 0 and for every dialog but the decision panel.
void preamble() {
  editionGame = featuredGameChoice;
  editionAllGames = editionGame == gidNone ? 1 : 0;
  vtl.onHoverEnter = Tglapp::mouseover;
  vtl.onHoverLeave = Tglapp::mouseout;
  fillGameNames();
  fillCardNameTables();
  cg.setMenuButtonCaption(0);
  cg.gs.tutorialMode = 0;
}

}  // namespace

// The remembered dialog and element numbers are cleared before anything is built, as code
// elsewhere takes 0 to mean "not built". The builders then run strictly in sequence.
void Tglapp::diagcreate() {
  clearGameDialogNumbers();
  clearMenuElements();
  clearDisplayElements();
  preamble();
  // This dialog stays empty but uses up a number, so dropping it would shift all the dialogs
  // created after it.
  dlgFirstOptions = createStandardDialog(3, "Optionen");
  styleEngineGraphicsDialog();
  buildMenuBar();
  buildFpsPanel();
  buildTablePanel();
  cg.gameId = gidSkat;
  setStandardTextureDetail();
  buildHelpPanel();
  buildMainMenu();
  buildHighscoreDialog();
  buildHelpDialog();
  buildSkatSortMenu();
  buildKontraDialog();
  buildBockRamschDialog();
  buildMoneyDialog();
  // The options dialogs are built in three groups at separate places; gathering them into one list
  // would renumber the dialogs between them.
  buildOptionsDialogs({gidSkat, gidMauMau});
  buildDisplayDialog();
  buildOptionsMenu();
  buildGameMenu();
  // With a featured game this step already opens "Game Menü", so the main menu has to be built
  // before it.
  buildStartScreen();
  buildFarbPanel();
  buildDecisionPanel();
  buildTextPanel();
  buildButtonPanel();
  buildInfoPanel();
  buildSaveDialog();
  buildLoadDialog();
  buildGameList();
  buildOptionsDialogs({gidSchwimmen, gidRomme, gidCanasta, gidDoppelkopf, gidSchafkopf, gidPoker});
  buildNewGameMenu();
  buildWaitingRoom();
  buildNetworkChoice();
  buildNetworkJoin();
  buildChatPanel();
  buildMessageDialog();
  buildNetworkGames();
  buildLobbyProgress();
  buildInternetDialog();
  buildNetworkCreate();
  buildCredits();
  buildPokerPanel();
  buildRommeSortMenu();
  buildClusterPanel();
  buildOptionsDialogs({gidSchnapsen, gidBlackjack, gidSiebzehnUndVier, gidSechsundsechzig, gidJass, gidHearts,
                       gidGoFish, gidOldMaid, gidWar, gidGinRummy});
  buildExtras();
  buildTutorialPanel();
  dlgTutorial = createStandardDialog(3, lookupText("f_tutorialtitel"));
  buildTutorialElements();
  // The help button is hidden at the end of the build. Without the engine's first panel there is
  // no menu bar, hence the test for 0.
  if (dlgMenuBar != 0) setElementShown(dlgMenuBar, elHelpButton, 0);
  ziehrunter();
}
