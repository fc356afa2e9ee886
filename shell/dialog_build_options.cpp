// The options dialog of each game: its title, start button, the game's own elements and the
// frame every game shares (Tglapp.maketabcon, options_frame.cpp). Other games' own elements
// join here as those games are built.
#include "core/game_names.h"
#include "engine/dialogs.h"
#include "shell/dialog_build.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/casino_options_dialogs.h"
#include "shell/family_options_dialogs.h"
#include "shell/rummy_options_dialogs.h"
#include "shell/skat_options_dialog.h"
#include "shell/trick_options_dialogs.h"

void buildOptionsDialog(TGameId g) {
  const int32_t d = createStandardDialog(1, gameNames[g]);
  dlgGameOptions[g] = d;
  setMenuStyle(d);
  setCurrentDialog(d);
  addTextButton(365, 460, g == gidSkat || g == gidCanasta ? "Starten" : "Spiel Starten");
  if (g == gidSkat)
    buildSkatOptionElements();
  else if (!buildTrickOptionElements(g) && !buildRummyOptionElements(g) && !buildCasinoOptionElements(g))
    buildFamilyOptionElements(g);
  const int32_t tab = Tglapp::maketabcon(d);
  if (g == gidSkat) buildSkatOptionBoxes(d, tab);
  buildFamilyOptionBoxes(g, d, tab);
  buildRummyOptionBoxes(g, d, tab);
  buildCasinoOptionBoxes(g, d, tab);
}
