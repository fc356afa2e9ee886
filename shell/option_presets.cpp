// The options dialogs' presets: the built-in values of every "Standardregeln" (Skat's and
// Canasta's second "Zurücksetzen" too), which the build writes into the preset files, and the
// loading of a preset file, which falls back to those values when the file does not read.
#include "shell/option_presets.h"

#include <filesystem>
#include <set>
#include <string>

#include "engine/dialog_state_files.h"
#include "engine/dialogs.h"
#include "engine/error_log.h"
#include "core/game_names.h"
#include "games/casino/casino_option_elements.h"
#include "games/family/hearts_rules.h"
#include "games/family/jass_results.h"
#include "games/family/schnapsen_game.h"
#include "games/skat/doppelkopf_callbacks.h"
#include "games/skat/doppelkopf_state.h"
#include "games/skat/schafkopf_state.h"
#include "games/skat/schafkopf_table.h"
#include "games/skat/skat_options_io.h"
#include "shell/family_options_dialogs.h"
#include "shell/game_dialogs.h"
#include "shell/options_frame.h"
#include "shell/rummy_options_dialogs.h"

namespace {

// Our club's rules, Skat's second "Zurücksetzen": Kontra and Re announced after the game is
// declared, Bock and Ramsch rounds, tournament scoring; Rum, Spitze and Grand 20 stay off.
TSkatOptions skatClubOptions() {
  TSkatOptions o = skatDefaultOptions;
  o.internationalRules = 0;
  o.scoring = 2;
  o.kontra = 1;
  o.kontraLevels = {{0, 1, 0}};
  o.bockRamsch = 1;
  o.ramschIfNoBid = 1;
  return o;
}

// A preset file reads when it holds one element record for each of the dialog's elements:
// another count would put values into the wrong elements.
bool presetReads(int32_t d, const std::string& file) { return dialogStateFileRecords(file) == dialogOf(d).count; }

}  // namespace

void writeBuiltInPreset(TGameId g, bool second) {
  switch (g) {
    case gidSkat: skatWriteOptionElements(second ? skatClubOptions() : skatDefaultOptions); break;
    case gidDoppelkopf: doppelkopfWriteOptionElements(doppelkopfDefaultOptions); break;
    case gidSchafkopf: schafkopfWriteOptionElements(schafkopfDefaultOptions); break;
    case gidSchnapsen:
    case gidSechsundsechzig: schnapsenWriteOptionElements(g, schnapsenPresetOptions); break;
    case gidJass: jassWriteOptionElements(jassPresetOptions); break;
    case gidHearts: heartsWriteOptionElements(heartsPresetOptions); break;
    case gidMauMau:
    case gidSchwimmen:
    case gidWar:
    case gidGoFish:
    case gidOldMaid: writeFamilyPreset(g); break;
    // Canasta's second "Zurücksetzen" restores the scoring page's initial values, which its
    // first one writes with the rest.
    case gidRomme:
    case gidCanasta:
    case gidGinRummy: writeRummyPreset(g); break;
    case gidPoker:
    case gidBlackjack:
    case gidSiebzehnUndVier: writeCasinoPreset(g); break;
    default: break;
  }
}

bool loadOptionPreset(TGameId g, bool second) {
  const int32_t d = g < gidNone ? dlgGameOptions[g] : 0;
  if (d == 0) return false;
  const std::string file = presetFileName(d, second ? "_def2.dco" : "_def.dco");
  if (presetReads(d, file) && loadDialogState(d, file, 0)) return true;
  // A missing file is no damage (the values are the file's own); one that is there but does
  // not read is said once per file and run, however often it is asked for.
  static std::set<std::string> logged;
  std::error_code ec;
  if (std::filesystem::exists(file, ec) && logged.insert(file).second)
    logErrorLine("Optionen " + gameNames[g] + ": Vorgabe " + file + " ist nicht lesbar; es gelten die eingebauten " +
                 "Standardregeln");
  writeBuiltInPreset(g, second);
  return false;
}
