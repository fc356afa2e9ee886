// The main window's calls installed into the lower layers' hook records.
#include "shell/shell_hooks.h"

#include "core/shell_hooks.h"
#include "engine/element_activation.h"
#include "games/casino/poker_state.h"
#include "net/net_shell_hooks.h"
#include "net/net_transport.h"
#include "shell/event_channel.h"
#include "shell/game_dialogs.h"
#include "shell/help_screens.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/shell_services.h"
#include "shell/tutorial_runner.h"
#include "table/table_game_hooks.h"

namespace {
// The game menu's "Spiel beenden" as its click does it; nothing before the menu is built.
void pressGameMenuEnd() {
  if (dlgGameMenu != 0 && elGameMenuEnd != 0) activateElement(dlgGameMenu, elGameMenuEnd);
}
}  // namespace

void installShellHooks() {
  coreShellHooks = {
      .setksize = setksize,
      .loadenv = loadenv,
      .checkupdownmoves = checkupdownmoves,
      .tutTick = tutTick,
      .tutSeatNames = tutSeatNames,
      .tutApplyGamePresets = tutApplyGamePresets,
      .showSituationHelp = showSituationHelp,
      .loadIngameHelp = loadIngameHelp,
      .endis = Tglapp::endis,
      .openChatInput = openChatInput,
  };
  netShellHooks = {
      .loadenv = loadenv,
      .leaveNetGame = leaveNetGame,
      .pressGameMenuEnd = pressGameMenuEnd,
      .showHelpBook = showHelpBook,
      .pokerSpeedWhenOut = [] { return pokerArea().speedWhenOut; },
      .setPokerSpeedWhenOut = [](int32_t speed) { pokerArea().speedWhenOut = speed; },
  };
  tableShellHooks = {.tutDealFromText = tutDealFromText};
}
