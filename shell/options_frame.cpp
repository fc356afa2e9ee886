// The options dialogs' common frame (Tglapp.maketabcon), the reactions every options dialog
// shares, the refresh calls into the games, selectGame, the start-up presets and the final
// element shift of the dialog build (Tglapp.ziehrunter).
//
// [SECTION] element helpers
// [SECTION] rounds and points
// [SECTION] maketabcon
// [SECTION] reactions
// [SECTION] selectGame
// [SECTION] start-up presets and the final shift
#include "shell/options_frame.h"

#include <string>
#include <vector>

#include "core/cg.h"
#include "sound/edition.h"
#include "core/game_areas.h"
#include "core/game_names.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "engine/screen_mode.h"
#include "games/casino/poker_options.h"
#include "games/casino/poker_state.h"
#include "games/skat/skat_options_io.h"
#include "platform/paths.h"
#include "shell/casino_options_dialogs.h"
#include "shell/dialog_build.h"
#include "shell/family_options_dialogs.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/option_presets.h"
#include "shell/rummy_options_dialogs.h"
#include "shell/skat_options_dialog.h"

// [SECTION] element helpers

namespace {

bool isSwitch(const TVTLElement& el) { return el.kind == ekButton || el.kind == ekCheckBox; }

// Puts the element on a page of the page group; a switch directly on a page must not become
// one radio button among the page's children, hence its picture -1.
void putOnPage(int32_t d, int32_t tab, int32_t e, int32_t page) {
  TVTLElement& el = elementOf(d, e);
  if (isSwitch(el)) el.picture = -1;
  el.page = int16_t(page);
  setCurrentDialog(d);
  addChild(tab, e);
}

// A controller shared by several switches joins the page once.
void putControllerOnPage(int32_t d, int32_t tab, int32_t controller, int32_t page) {
  TVTLElement& group = elementOf(d, tab);
  for (int i = 1; i <= group.childCount; i++)
    if (group.children[i] == controller) return;
  elementOf(d, controller).page = int16_t(page);
  setCurrentDialog(d);
  addChild(tab, controller);
}

int32_t addHorList(int32_t x, int32_t y, const char* caption, int32_t width, int32_t height,
                   const std::vector<std::string>& items) {
  const int32_t e = addElement(ekSelector, x, y, caption, width, height, 0.0f, 1.0f);
  for (const std::string& item : items) addItem(e, item, 0);
  return e;
}

int32_t addGroupBox(int32_t x, int32_t y, const char* caption, int32_t width, int32_t height) {
  return addElement(ekGroupBox, x, y, caption, width, height, 0.0f, 1.0f);
}

}  // namespace

void presetChoice(int32_t dialog, int32_t element, int32_t value) {
  setTopIndex(dialog, element, value);
  elementOf(dialog, element).page = pageScoring;
  elementOf(dialog, element - 1).page = pageScoring;
}

void presetCheck(int32_t dialog, int32_t element, uint8_t checked) {
  setElementChecked(dialog, element, checked);
  elementOf(dialog, element).page = pageScoring;
}

void setElementPage2(int32_t dialog, int32_t element) { elementOf(dialog, element).page = pageRules; }

// [SECTION] rounds and points

namespace {

// The selectors' numbers as the games' own elements place them; the labels or check boxes
// stand right before them. A game whose elements are not built yet has none.
struct TDurationElements {
  TGameId g;
  int32_t rounds, points;
};
constexpr TDurationElements kDurationElements[] = {
    {gidDoppelkopf, 10, 15}, {gidSchafkopf, 10, 15}, {gidSchnapsen, 5, 10},
    {gidSechsundsechzig, 5, 10}, {gidJass, 5, 10},   {gidHearts, 5, 10},
    {gidMauMau, 25, 30},         {gidSchwimmen, 15, 20}, {gidWar, 5, 10},
    {gidGoFish, 5, 10},          {gidOldMaid, 5, 10},
    {gidRomme, 25, 30},          {gidCanasta, 21, 26},   {gidGinRummy, 5, 10},
    {gidBlackjack, 38, 0},       {gidSiebzehnUndVier, 37, 0},
};

int32_t builtSelector(TGameId g, int32_t e) {
  const int32_t d = dlgGameOptions[g];
  if (d == 0 || e == 0 || e > dialogOf(d).count || elementOf(d, e).kind != ekSelector) return 0;
  return e;
}

int32_t durationElement(TGameId g, bool rounds) {
  for (const TDurationElements& row : kDurationElements)
    if (row.g == g) return builtSelector(g, rounds ? row.rounds : row.points);
  return 0;
}

}  // namespace

int32_t Tglapp::getRundenElem(TGameId g) { return durationElement(g, true); }
int32_t Tglapp::getPunkteElem(TGameId g) { return durationElement(g, false); }

// [SECTION] maketabcon

namespace {

enum TElementClass { ecSkip, ecGeneral, ecRoundsCheck, ecRoundsList, ecPointsCheck, ecPointsList, ecOther };

// Elements that stay on "Allgemein" whatever they are.
bool isGeneral(TGameId g, int32_t e) {
  if (g == gidSkat) return (e >= 6 && e <= 12) || e == 19 || e == 20;
  if (g == gidCanasta) return e != 0 && e == elCanastaTeams;
  return isCasinoGeneralElement(g, e);
}

TElementClass classify(TGameId g, int32_t e) {
  if (g == gidSkat && e >= 3 && e <= 5) return ecSkip;  // the hidden rule-set switches
  if (isGeneral(g, e)) return ecGeneral;
  const int32_t rounds = Tglapp::getRundenElem(g), points = Tglapp::getPunkteElem(g);
  if (rounds != 0 && e == rounds) return ecRoundsList;
  if (rounds != 0 && e == rounds - 1) return ecRoundsCheck;
  if (points != 0 && e == points) return ecPointsList;
  if (points != 0 && e == points - 1) return ecPointsCheck;
  return ecOther;
}

int32_t durationDy(TGameId g) {
  if (g == gidCanasta) return 25;
  if (g == gidDoppelkopf || g == gidSchafkopf) return -30;
  return 0;
}

void placeDurationElement(int32_t d, int32_t tab, TGameId g, int32_t e, TElementClass c) {
  struct TPlace {
    int32_t x, y;
  };
  const TPlace place = c == ecRoundsList   ? TPlace{270, 330}
                       : c == ecRoundsCheck ? TPlace{120, 326}
                       : c == ecPointsList  ? TPlace{270, 367}
                                            : TPlace{120, 363};
  moveElement(d, e, place.x, place.y + durationDy(g));
  if (c == ecRoundsList) elRoundsList[g] = e;
  if (c == ecRoundsCheck) elRoundsCheck[g] = e;
  if (c == ecPointsList) elPointsList[g] = e;
  if (c == ecPointsCheck) elPointsCheck[g] = e;
  putOnPage(d, tab, e, pageGeneral);
}

void placeOther(int32_t d, int32_t tab, TGameId g, int32_t e) {
  const TVTLElement& el = elementOf(d, e);
  if (isSwitch(el) && el.controller != 0) {
    putControllerOnPage(d, tab, el.controller, pageRules);
    return;
  }
  if (el.controller != 0) return;
  const int32_t own = rummyOptionPage(g, e);
  putOnPage(d, tab, e, own != 0 ? own : pageRules);
}

bool hasPlayerCount(TGameId g) {
  switch (g) {
    case gidMauMau: case gidSchwimmen: case gidRomme: case gidCanasta: case gidPoker:
    case gidSiebzehnUndVier: case gidGoFish: case gidOldMaid:
      return true;
    default:
      return false;
  }
}

int32_t playerCountList(TGameId g, int32_t x) {
  if (g == gidBlackjack) {
    addSimpleElement(ekLabel, x - 20, 233, "Spielerzahl");
    return addHorList(x + 130, 238, "HorList2", 140, 22,
                      {"1 Spieler", "2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler"});
  }
  if (!hasPlayerCount(g)) return 0;
  addSimpleElement(ekLabel, x - 20, 230, "Spielerzahl");
  return addHorList(x + 130, 235, "HorList2", 140, 22,
                    {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"});
}

int32_t durationBoxY(TGameId g) {
  if (g == gidCanasta) return 315;
  if (g == gidDoppelkopf || g == gidSchafkopf) return 260;
  return 290;
}

int32_t durationBoxHeight(TGameId g) {
  if (g == gidBlackjack) return 82;
  if (g == gidCanasta) return 112;
  return 120;
}

constexpr int32_t kPlayersBoxY = 121;

// The "Spieler" box: 184 in Canasta, 115 in Skat and War, 155 in the others. Where a
// "Spieldauer" box starts within that height (Doppelkopf's and Schafkopf's at 260) the box
// keeps 115, so that it does not run through that box's title.
int32_t playersBoxHeight(TGameId g, bool durationBox) {
  if (g == gidCanasta) return 184;
  if (g == gidSkat || g == gidWar) return 115;
  if (durationBox && durationBoxY(g) < kPlayersBoxY + 155) return 115;
  return 155;
}

// The rows every game shares: name, strength, player count, gender and their boxes. Answers
// the "Spieldauer" box, 0 without one.
int32_t addCommonRows(int32_t d, TGameId g) {
  const int32_t x = g == gidCanasta ? 110 : 140;
  const int32_t off = g == gidWar ? 1000 : 0;  // War has no strength: its row lies off the dialog
  addSimpleElement(ekLabel, x - 20, 157, "Name");
  elPlayerNameEdit[g] = addElement(ekEdit, x + 138, 161, "Name", 163, ifAny, 24.0f, 1.0f);
  addSimpleElement(ekLabel, x - 20, 194 - off, "Schwierigkeit");
  elDifficultyList[g] = addHorList(x + 130, 198 - off, "HorList2", 140, 22, {"Anfänger", "Normal", "Profi"});
  elPlayerCountList[g] = playerCountList(g, x);
  elGenderList[g] = addHorList(x + 280, 162, "HorList3", 56, 20, {std::string(1, char(7)), std::string(1, char(6))});
  // Without saved states a fresh installation would start with no strength and no gender:
  // the build shows "Normal" and the man's entry until the states are loaded.
  setTopIndex(d, elDifficultyList[g], 2);
  setTopIndex(d, elGenderList[g], 2);
  const bool hasDuration = elRoundsList[g] != 0 || elPointsList[g] != 0;
  addGroupBox(75, kPlayersBoxY, "Spieler", 490, playersBoxHeight(g, hasDuration));
  int32_t duration = 0;
  if (g == gidSkat)
    duration = addGroupBox(75, 244, "Spieldauer", 490, 172);
  else if (hasDuration)
    duration = addGroupBox(75, durationBoxY(g), "Spieldauer", 490, durationBoxHeight(g));
  // Poker's box reaches 20 further to each side than the boxes above it: at 490 its right rim
  // would cut through the caption "Abkürzungen verwenden (z.B. "Paar K" statt "Paar König")".
  if (g == gidPoker) addGroupBox(55, 287, "Optionen", 530, 150);
  return duration;
}

}  // namespace

int32_t Tglapp::maketabcon(int32_t dialog) {
  const TGameId g = optionsGameOf(dialog);
  const int32_t d = dialog;
  const int32_t ownCount = dialogOf(d).count;
  setCurrentDialog(d);
  const int32_t tab = addElement(ekPageGroup, 35, 100, "Allgemein/Regeln", 570, 345, 240.0f, 1.0f);
  for (int32_t e = 3; e <= ownCount; e++) {
    const TElementClass c = classify(g, e);
    if (c == ecSkip) continue;
    if (c == ecGeneral) {
      if (elementOf(d, e).controller == 0) putOnPage(d, tab, e, pageGeneral);
    } else if (c == ecOther) {
      placeOther(d, tab, g, e);
    } else {
      placeDurationElement(d, tab, g, e, c);
    }
  }
  setCurrentDialog(d);
  const int32_t firstCommon = dialogOf(d).count + 1;
  const int32_t durationBox = addCommonRows(d, g);
  for (int32_t e = firstCommon; e <= dialogOf(d).count; e++)
    if (elementOf(d, e).controller == 0) putOnPage(d, tab, e, pageGeneral);
  if (g == gidSkat) {
    // Skat's own "Spieldauer" box frames the same rows with the same title: the frame's keeps
    // its number but lies on no page, so the title is drawn once.
    elementOf(d, durationBox).page = -1;
    setElementVisible(d, durationBox, 0);
  }
  setCurrentDialog(d);
  elBackButton[g] = addTextButton(195, 460, "Zurück");
  elTabGeneralButton[g] = addTextButton(125, 64, "Allgemein");
  elTabRulesButton[g] = addTextButton(281, 64, "Regeln");
  if (g == gidCanasta) elTabScoringButton[g] = addTextButton(426, 64, "Abrechnung");
  elTabGroup[g] = tab;
  return tab;
}

// [SECTION] reactions

namespace {

struct TRefreshEntry {
  TGameId g;
  const char* name;
};
// The games whose options code answers changes of their dialog. Gin Rummy's dialog calls
// Rommé's operation only from its first reset button.
constexpr TRefreshEntry kRefreshGames[] = {
    {gidMauMau, "maumauOptionsChanged"},     {gidSchwimmen, "schwimmenOptionsChanged"},
    {gidRomme, "rommeOptionsChanged"},       {gidCanasta, "canastaOptionsChanged"},
    {gidPoker, "pokerOptionsChanged"},       {gidBlackjack, "blackjackOptionsChanged"},
    {gidSiebzehnUndVier, "blackjackOptionsChanged"}, {gidJass, "jassOptionsChanged"},
    {gidGoFish, "goFishOptionsChanged"},
};

const TRefreshEntry* refreshEntry(TGameId g) {
  for (const TRefreshEntry& r : kRefreshGames)
    if (r.g == g) return &r;
  return nullptr;
}

void callRefresh(TGameId g, int32_t element, int32_t decrement) {
  const TRefreshEntry* r = refreshEntry(g);
  if (r == nullptr) return;
  const TOptionsRefresh refresh = optionsRefreshOf(g);
  if (refresh == nullptr) {
    logNotAvailable(r->name);
    return;
  }
  refresh(element, decrement);
}

// The changed element as the games read it: a selector's arrows and text count as the
// selector, the left arrow (directly after it) as a step down.
void refreshAfterChange(int32_t d, TGameId g, int32_t element) {
  if (g == gidGinRummy) return;
  const int32_t controller = elementOf(d, element).controller;
  if (controller == 0 || controller == elTabGroup[g]) {
    callRefresh(g, element, 0);
    return;
  }
  callRefresh(g, controller, element == controller + 1 ? 1 : 0);
}

// The preset holds the values of every page (the list length and strength on "Allgemein",
// the rules on "Regeln"), and all of them are restored; the user's own name and gender are no
// rules and stay.
void loadPreset(TGameId g, bool second) {
  const int32_t d = dlgGameOptions[g];
  const std::string name = elPlayerNameEdit[g] != 0 ? getElementText(d, elPlayerNameEdit[g]) : std::string();
  const int32_t gender = elGenderList[g] != 0 ? getTopIndex(d, elGenderList[g]) : 0;
  loadOptionPreset(g, second);
  if (elPlayerNameEdit[g] != 0) setElementText(d, elPlayerNameEdit[g], name, 0);
  if (elGenderList[g] != 0) setTopIndex(d, elGenderList[g], gender);
  // The preset brings each element's shown state as it was written: the page shown now shows
  // alone again.
  if (const int32_t tab = elTabGroup[g]; tab != 0) selectPage(d, tab, elementOf(d, tab).page);
}

void startNewList(int32_t d) {
  hideDialog(d);
  cg.setMenuButtonCaption(1);
  for (TGameId v : {gidSechsundsechzig, gidSiebzehnUndVier, gidGinRummy}) gameAreas.setVariantFlag(v, false);
  cg.gs.tutorialMode = 0;
  if (cg.gameId == gidPoker) choosePokerVariant(0);  // the variant the dialog shows now
  cg.startGame(cg.gameId, 0);
}

}  // namespace

void refreshOptionsOnOpening(TGameId g) { callRefresh(g, 0, 0); }

TGameId optionsGameOf(int32_t dialog) {
  if (dialog == 0) return gidNone;
  for (TGameId g = 0; g < gidNone; g++)
    if (dlgGameOptions[g] == dialog) return g;
  return gidNone;
}

std::string presetFileName(int32_t dialog, const char* suffix) {
  return programPath("\\data\\settings\\di_" + std::to_string(dialog) + suffix);
}

void optionsDialogClick(int32_t d, int32_t element) {
  const TGameId g = optionsGameOf(d);
  if (g == gidNone) return;
  const int32_t tab = elTabGroup[g];
  if (element == elTabGeneralButton[g]) return selectPage(d, tab, pageGeneral);
  if (element == elTabRulesButton[g]) return selectPage(d, tab, pageRules);
  if (element != 0 && element == elTabScoringButton[g]) return selectPage(d, tab, pageScoring);
  if (element == elBackButton[g]) return closeDialog(d);
  if (element == 2) return startNewList(d);
  const bool current = g == cg.gameId;
  if (current && element != 0 && element == elDefaultRules2Button[g]) return loadPreset(g, true);
  if (current && element != 0 && element == elDefaultRulesButton[g]) {
    loadPreset(g, false);
    // Skat re-reads its dialog at the next change or opening; Gin Rummy answers here only.
    if (g != gidSkat) callRefresh(g == gidGinRummy ? TGameId(gidRomme) : g, element, 0);
    return;
  }
  if (g == gidSkat) return skatOptionsDialogClick(element);
  refreshAfterChange(d, g, element);
}

void skatSubDialogClick(int32_t dialog, int32_t element) {
  if (element == 2) closeDialog(dialog);
}

// [SECTION] selectGame

namespace {

bool hasHeadlines() { return dlgMainMenu != 0 && elMainMenuHeadline1 != 0 && elMainMenuHeadline2 != 0; }

void titleGameMenu(TGameId g) {
  if (dlgMainMenu == 0) return;
  const std::string& name = gameNames[g];
  if (name == "Texas Hold'em Poker" || name == "3D Texas Hold'em Poker") {
    if (hasHeadlines()) {
      setElementText(dlgMainMenu, elMainMenuHeadline1, "Texas Hold'em", 0);
      setElementText(dlgMainMenu, elMainMenuHeadline2, "", 0);
    }
    setElementText(dlgMainMenu, 1, "Poker", 0);
  } else {
    if (hasHeadlines()) {
      setElementText(dlgMainMenu, elMainMenuHeadline1, "", 0);
      setElementText(dlgMainMenu, elMainMenuHeadline2, "", 0);
    }
    setElementText(dlgMainMenu, 1, gameNames[cg.gs.optionsGameId], 0);
    TVTLElement& title = elementOf(dlgMainMenu, 1);
    title.textScale = 2.2f;
    title.y = 12;
  }
  if (g == gidPoker && hasHeadlines()) setElementText(dlgMainMenu, elMainMenuHeadline2, "Texas Hold'em Poker", 0);
}

}  // namespace

// Poker's game button and the two after it choose its variant (the start screen of the
// all-games edition); otherwise the options dialog's variant group does.
void choosePokerVariant(int32_t element) {
  const int32_t button = elGameButtons[gidPoker];
  int32_t variant = 0;
  if (button != 0 && element >= button && element <= button + 2) {
    variant = pokerNoLimit + (element - button);
    setPokerDialogVariant(variant);
  }
  applyPokerVariant(variant);
  // The menu is headed by the variant's name, also when the start takes a "--game" variant
  // after the menu was titled.
  titleGameMenu(gidPoker);
}

namespace {

void enableDurationByCheck(TGameId g) {
  const int32_t d = dlgGameOptions[g];
  if (d == 0) return;
  for (auto [check, list] : {std::pair{elRoundsCheck[g], elRoundsList[g]}, std::pair{elPointsCheck[g], elPointsList[g]}}) {
    // A rounds label instead of a check box (Blackjack's dialogs) leaves the list usable.
    if (check == 0 || list == 0 || elementOf(d, check).kind != ekCheckBox) continue;
    const uint8_t on = getElementChecked(d, check);
    setElementEnabled(d, list, on);
    setChildrenEnabled(d, list, on);
  }
}

void enableDecisionPanel() {
  if (dlgInGame == 0) return;
  for (int32_t e = elDecisionContinue; e <= elDecisionRow6[6]; e++) setElementEnabled(dlgInGame, e, 1);
}

}  // namespace

void selectGame(TGameId g, int32_t element) {
  cg.gs.optionsGameId = uint8_t(g);
  cg.gameId = g;
  if (g == gidPoker)
    choosePokerVariant(element);
  else
    showCardFaceRow();
  titleGameMenu(g);
  if (editionGame == gidNone) {
    if (g != gidSkat && g != gidBlackjack) enableDurationByCheck(g);
    enableDecisionPanel();
  }
  Tglapp::Setnames();
  if (dlgMainMenu != 0) openDialog(dlgMainMenu);
}

// [SECTION] start-up presets and the final shift

void Tglapp::makeAmericanSettings() {
  // Mau-Mau's wish card is always the eight, the lay-again card is left out (an entry beyond
  // the list) and jack on jack is allowed: fixed, on a page the dialog never shows.
  if (const int32_t mm = dlgGameOptions[gidMauMau]; mm != 0 && elMaumauDealerList != 0) {
    presetChoice(mm, elMaumauCardLists[5], 13);
    presetChoice(mm, elMaumauCardLists[4], 14);
    presetCheck(mm, elMaumauJackOnJackCheck, 1);
  }
  const int32_t d = dlgGameOptions[gidSkat];
  if (d == 0 || elSkatMoneyCheck == 0) return;
  setElementPage2(d, elSkatMoneyCheck);
  setElementPage2(d, elSkatMoneyOptions);
}

int32_t finalShift(int32_t dialog) {
  if (dialog < 7 || !vtl.diags.valid(dialog)) return 0;
  const TVTLDialog& dlg = vtl.diags[dialog];
  const std::string_view title = dlg.title.view();
  if (!title.empty() && title[0] == '#') return 0;
  if (dlg.width < 80 || dlg.height < 280 || dlg.count == 0) return 0;
  return dlg.y > 50 ? 18 : 8;
}

void Tglapp::ziehrunter() {
  for (int32_t n = 7; n <= vtl.diags.count(); n++) {
    const int32_t dy = finalShift(n);
    TVTLDialog& dlg = vtl.diags[n];
    for (int32_t e = 1; dy != 0 && e <= dlg.count; e++) dlg.elements[e].y = int16_t(dlg.elements[e].y + dy);
  }
}
