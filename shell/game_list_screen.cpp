// The game list's continue button as the main window handles it.
#include "shell/game_list_screen.h"

#include "core/cg.h"
#include "core/core_messages.h"
#include "sound/edition.h"
#include "core/game_names.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/screen_mode.h"
#include "games/casino/poker_state.h"
#include "net/net_events.h"
#include "net/net_transport.h"
#include "shell/channel_parts.h"
#include "shell/event_channel.h"
#include "shell/game_dialogs.h"
#include "shell/options_frame.h"
#include "shell/tutorial_runner.h"
#include "sound/sound_events.h"
#include "core/program_state.h"

namespace {

bool endsWith(const std::string& text, const std::string& end) {
  return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// In a network game the next game is not started here: this seat only says it is ready, and
// the table's deal barrier starts the game on every machine.
void nextNetworkGame() {
  netContinuePressed = 1;
  for (int32_t s = 1; s <= playerCount && s <= tableSeatSlots; s++)
    if (dlgIPanel != 0 && elSpeechBubble[s] != 0) setElementText(dlgIPanel, elSpeechBubble[s], "", 0);
  hideDialog(dlgGameList);
  netGameListContinue();  // refreshes the seats' status, stores the checksum, ready state 1
}

void nextGame() {
  if (isNetGame()) {
    nextNetworkGame();
    return;
  }
  hideDialog(dlgGameList);
  screenMode = 1;
  cg.startGame(cg.gameId, 1);
}

// Poker's best-hand marks (the seven bytes after each seat's record head) go with the list,
// so the next list's table lights no card of the last hand.
void clearPokerBestCards() {
  if (cg.gameId != gidPoker) return;
  TPokerArea& a = pokerArea();
  for (int32_t s = 1; s <= playerCount && s <= 6; s++)
    for (uint8_t& b : a.seats[s].bestCards) b = 0;
}

void endOfList() {
  clearPokerBestCards();
  hideDialog(dlgGameList);
  cg.showMatchEnd();
  const std::string text = isNetActive() ? std::string() : cg.enterHighscore();
  if (!text.empty()) {
    soundContainer.playEvent(18, 0, 0);
    coreShowMessage(text, coreLookupText("f_dialog_glückwunsch"), 0, "!" + coreLookupText("f_dialog_weiter"));
  }
  cg.setMenuButtonCaption(0);
  // A tutorial's list ends the tutorial: the game menu gets its usual buttons back.
  if (cg.gs.tutorialMode != 0) tutShowEndDialog();
  // Also outside a network game: the table's overlays close and a waiting box returns.
  leaveNetGame();
  // Back to where the program is entered: the start screen when every game is offered, else
  // the featured game's menu.
  if (editionGame == gidNone) {
    if (dlgStartScreen != 0) showDialog(dlgStartScreen);
  } else {
    selectGame(editionGame, 0);
  }
  resetGameNames();
}

}  // namespace

void gameListContinuePressed() {
  if (dlgGameList == 0) return;
  // While the table is live the list acts only as the dialog the user sees on top.
  if (screenMode != 2 && !(vtl.topDialog == dlgGameList && isDialogOpen(dlgGameList))) return;
  std::string caption = getElementText(dlgGameList, elGameListContinue);
  if (caption == coreLookupText("*Zurück")) {
    closeDialog(dlgGameList);
  } else if (caption == coreLookupText("f_dialog_weiter").substr(0, 26) || endsWith(caption, coreLookupText("f_weiter3"))) {
    nextGame();
  } else {
    endOfList();
  }
}
