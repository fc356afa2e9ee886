// The own elements of the options dialogs of Doppelkopf, Schafkopf, Schnapsen,
// Sechsundsechzig, Jass and Hearts. Their order fixes the element numbers the saved states
// and presets follow; the places on the pages are ours.
//
// [SECTION] element helpers
// [SECTION] dialogs
#include "shell/trick_options_dialogs.h"

#include <initializer_list>
#include <string>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "shell/game_dialogs.h"
#include "shell/option_elements.h"

// [SECTION] element helpers

namespace {

using option_elements::check;
using option_elements::label;
using option_elements::selector;

void groupBox(int32_t x, int32_t y, const char* caption, int32_t width, int32_t height) {
  const int32_t e = addElement(ekGroupBox, x, y, caption, width, height, 0.0f, 1.0f);
  elementOf(vtl.buildDialog, e).textScale = 1.0f;
}

void resetButton(TGameId g) {
  elDefaultRulesButton[g] = addElement(ekButton, 440, 397, "Standardregeln", 140, 26, 0.0f, 1.0f);
}

const std::initializer_list<const char*> kRoundItems = {
    "1 Runde",   "2 Runden",  "3 Runden",  "6 Runden",  "9 Runden",  "10 Runden",  "12 Runden",  "15 Runden",
    "18 Runden", "20 Runden", "25 Runden", "30 Runden", "36 Runden", "50 Runden", "200 Runden", "Keine Grenze"};
const std::initializer_list<const char*> kDoppelkopfPointItems = {
    "3 Punkte",  "5 Punkte",  "10 Punkte", "12 Punkte", "15 Punkte",  "20 Punkte",  "25 Punkte",
    "30 Punkte", "40 Punkte", "50 Punkte", "75 Punkte", "100 Punkte", "200 Punkte", "Keine Grenze"};
const std::initializer_list<const char*> kDealerItems = {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3",
                                                         "Spieler 4"};

// The rows both German four-seat games open with: reset button, dealer, rounds, points (the
// frame moves the last two to its places).
void dealerAndLimits(TGameId g, int32_t& dealer) {
  resetButton(g);
  label(60, 122, "Kartengeber");
  // Its right arrow ends before the frames beside it ("Limits", "Um Geld spielen").
  dealer = selector(185, 124, 110, kDealerItems);
  label(0, 0, "Rundenzahl");
  selector(0, 0, 160, kRoundItems);
  label(0, 0, "Spielen bis");
  selector(0, 0, 160, kDoppelkopfPointItems);
}

void buildDoppelkopf() {
  dealerAndLimits(gidDoppelkopf, elDoppelkopfDealerList);
  elDoppelkopfSecondDulleCheck = check(60, 158, "2. Dulle (Herz Zehn) zählt höher");
  groupBox(50, 188, "Sonderpunkte", 250, 105);
  elDoppelkopfFuchsCheck = check(65, 212, "Fuchs fangen");
  elDoppelkopfKarlchenCheck = check(65, 237, "Karlchen Müller");
  elDoppelkopfDoppelkopfCheck = check(65, 262, "Doppelkopf");
  // Right of the "2. Dulle" row's caption: a frame beside the dealer row would run through it.
  groupBox(370, 110, "Limits", 220, 160);
  const char* const limits[5] = {"Re / Kontra", "Keine 90", "Keine 60", "Keine 30", "Schwarz"};
  for (int k = 1; k <= 5; k++) elDoppelkopfAnnouncementChecks[k] = check(385, 134 + 26 * (k - 1), limits[k - 1]);
  groupBox(50, 300, "Solo", 370, 95);
  label(65, 325, "Bei Solo zieht an");
  elDoppelkopfSoloLeadList = selector(230, 327, 170, {"Solospieler", "normal", "nicht Solospieler"});
  elDoppelkopfBubenDamenCheck = check(65, 358, "Buben-Damensolo erlaubt");
}

void buildSchafkopf() {
  dealerAndLimits(gidSchafkopf, elSchafkopfDealerList);
  // The stake's entries are wide: its selector stands below its label, right of the dealer row,
  // and the frames below them.
  groupBox(50, 172, "Spielvarianten", 180, 154);
  const char* const variants[5] = {"Tout", "Farbgeier", "Farbwenz", "Bettel", "Sie"};
  for (int k = 1; k <= 5; k++) elSchafkopfVariantChecks[k] = check(65, 193 + 26 * (k - 1), variants[k - 1]);
  groupBox(240, 172, "Kontra und Re", 140, 80);
  elSchafkopfKontraCheck = check(255, 196, "Kontra");
  elSchafkopfReCheck = check(255, 221, "Re");
  label(400, 122, "Um Geld spielen");
  elSchafkopfTariffList = selector(425, 147, 160,
                                   {"Ohne Geld", "1 Cent / Punkt", "2 Cent / Punkt", "5 Cent / Punkt", "10 Cent / Punkt",
                                    "20 Cent / Punkt", "50 Cent / Punkt"});
  elSchafkopfRamschCheck = check(60, 332, "Ramsch, wenn keiner spielen will");
  elSchafkopfOwnAceCheck = check(60, 357, "Eigenes As rufen erlauben (Stilles Solo)");
  // The value's label is wider than its frame: it takes two lines, the list and the check
  // box stand below them.
  groupBox(390, 172, "Wertung", 200, 131);
  TVTLElement& soloLabel = elementOf(vtl.buildDialog, label(400, 196, "Solo, Wenz und Geier Spielwert"));
  soloLabel.width = soloLabel.savedWidth = 25;  // lines of 20 characters: "Solo, Wenz und Geier"
  elSchafkopfSoloValueList = selector(420, 241, 120, {"2 Punkte", "4 Punkte", "5 Punkte"});
  elSchafkopfLaufendeCheck = check(405, 273, "Laufende zählen");
}

void buildSchnapsen(TGameId g) {
  resetButton(g);
  label(0, 0, "Bummerl/Partie");
  selector(0, 0, 160,
           {"1 Bummerl", "2 Bummerl", "3 Bummerl", "6 Bummerl", "9 Bummerl", "10 Bummerl", "12 Bummerl", "15 Bummerl",
            "18 Bummerl", "20 Bummerl", "25 Bummerl", "30 Bummerl", "36 Bummerl", "50 Bummerl", "100 Bummerl",
            "Keine Grenze"});
  label(0, 0, "Punkte/Bummerl");
  selector(0, 0, 160, {"7 Punkte", "11 Punkte"});
  elSchnapsenClosingCheck = check(70, 140, "Sperren des Talons (Zudrehen) erlaubt ");
  elSchnapsenExchangeCheck = check(70, 175,
                                   g == gidSechsundsechzig
                                       ? "Tauschen der Atout-Karte (Trumpfkarte) mit Atout-Neun erlaubt  "
                                       : "Tauschen der Atout-Karte (Trumpfkarte) mit Atout-Bube erlaubt  ");
}

void buildJass() {
  resetButton(gidJass);
  label(0, 0, "Rundenzahl");
  selector(0, 0, 160, kRoundItems);
  label(0, 0, "Spielen bis");
  selector(0, 0, 160,
           {"500 Punkte", "750 Punkte", "1000 Punkte", "1500 Punkte", "2000 Punkte", "2500 Punkte", "3000 Punkte",
            "5000 Punkte", "Keine Grenze"});
  groupBox(50, 115, "Weis und Stöck", 540, 120);
  elJassWeisCheck = check(65, 140, "Mit Weisen ");
  elJassStoeckCheck = check(65, 167, "Mit Stöcken ");
  label(65, 198, "Reihenfolge bei Spielausgang");
  elJassOrderList = selector(330, 200, 180, {"Stöck-Weis-Stich", "Stöck-Stich-Weis", "Stich-Stöck-Weis"});
  groupBox(50, 250, "Spielrichtungen", 540, 110);
  elJassObenabeCheck = check(65, 275, "Obenabe - Spiele erlaubt ");
  elJassUndenufeCheck = check(65, 302, "Undenufe - Spiele erlaubt ");
  elJassSlalomCheck = check(65, 329, "Slalom - Spiele erlaubt ");
}

void buildHearts() {
  resetButton(gidHearts);
  const int32_t rounds = check(0, 0, "Rundenzahl");
  addChildToCurrent(rounds, selector(0, 0, 160,
                                     {"1 Runde", "2 Runden", "3 Runden", "6 Runden", "9 Runden", "10 Runden",
                                      "12 Runden", "15 Runden", "18 Runden", "20 Runden", "25 Runden", "30 Runden",
                                      "36 Runden", "50 Runden", "100 Runden", "Keine Grenze"}));
  const int32_t points = check(0, 0, "Bis Punktzahl");
  addChildToCurrent(points, selector(0, 0, 160,
                                     {"80 Punkte", "90 Punkte", "100 Punkte", "110 Punkte", "120 Punkte",
                                      "150 Punkte", "200 Punkte", "250 Punkte", "300 Punkte", "350 Punkte",
                                      "400 Punkte", "450 Punkte", "500 Punkte", "1000 Punkte", "Keine Grenze"}));
  elHeartsSonneCheck = check(70, 140, "Mit Sonderregel \"Die Sonne abschießen\"");
}

}  // namespace

// [SECTION] dialogs

bool buildTrickOptionElements(TGameId g) {
  switch (g) {
    case gidDoppelkopf: buildDoppelkopf(); return true;
    case gidSchafkopf: buildSchafkopf(); return true;
    case gidSchnapsen: case gidSechsundsechzig: buildSchnapsen(g); return true;
    case gidJass: buildJass(); return true;
    case gidHearts: buildHearts(); return true;
    default: return false;
  }
}
