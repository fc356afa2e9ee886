// The help on screen: the dialog "Hilfe" (chapter list, word search, chapter text with its
// hits underlined, or a named book such as the terms of use), the in-game help in
// "#helppanel" and the texts that follow the card face style.
#include "shell/help_screens.h"

#include <algorithm>

#include "core/cg.h"
#include "core/game_names.h"
#include "core/program_state.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/env_param.h"
#include "engine/screen_mode.h"
#include "engine/text_width.h"
#include "engine/texts.h"
#include "shell/channel_parts.h"
#include "shell/game_dialogs.h"
#include "shell/help_books.h"
#include "shell/main_window.h"
#include "shell/shell_services.h"
#include "shell/trick_options_dialogs.h"

namespace {

// Keeps the engine's dialog under construction across an item change of another dialog.
class BuildDialogScope {
 public:
  explicit BuildDialogScope(int32_t d) : saved_(vtl.buildDialog) { setCurrentDialog(d); }
  ~BuildDialogScope() { setCurrentDialog(saved_); }
  BuildDialogScope(const BuildDialogScope&) = delete;
  BuildDialogScope& operator=(const BuildDialogScope&) = delete;

 private:
  int32_t saved_;
};

constexpr int32_t kHelpBack = 2;  // "Zurück"

bool helpBuilt() { return dlgHelp != 0 && elHelpText != 0 && elHelpContents != 0; }

}  // namespace

// [SECTION] chapter layout

int32_t helpTextTop(const std::vector<std::string>& items, const std::vector<std::string>& masks, int32_t rows) {
  int32_t hit = -1;
  for (size_t i = 0; i < masks.size() && hit < 0; i++)
    if (masks[i].find('#') != std::string::npos) hit = int32_t(i);
  // A chapter whose first hit shows from the top is shown whole from its heading: scrolled
  // two rows above the hit it would start on a blank line, its first paragraph gone.
  if (hit < 0 || hit < rows - 1) return 0;
  // Further down the page starts at the hit's paragraph, one too long for the page two rows
  // above the hit.
  int32_t top = hit;
  auto blank = [&](int32_t i) { return items[size_t(i)].find_first_not_of(' ') == std::string::npos; };
  while (top > 1 && !blank(top - 1) && hit - (top - 1) <= rows - 2) top--;
  if (top > 1 && !blank(top - 1)) top = std::max(hit - 2, 0);
  return top;
}

void Tglapp::writehelptext(int32_t element, const std::string& group, const std::string& term,
                           const std::string& text, const std::string& title) {
  if (dlgHelp == 0 || element == 0) return;
  BuildDialogScope scope(dlgHelp);
  clearItems(dlgHelp, element, true);
  TVTLElement& el = elementOf(dlgHelp, element);
  el.columns = 1;
  const float available = float(el.width - 40) - 42.0f / aspectFactor();
  std::vector<std::string> items = {"^  " + group + (title.empty() ? "" : ": " + title)};
  for (std::string& line : wrapHelpText(text, [&](const std::string& l) { return textWidth(l, false) * 11.5f < available; }))
    items.push_back(std::move(line));
  int32_t firstRow = 0;
  const std::vector<std::string> masks = helpHitMasks(items, term, firstRow);
  for (const std::string& item : items) addItem(element, item, 0);
  for (size_t i = 0; i < masks.size(); i++) addItem(element, masks[i], int32_t(i + 1));
  setElementText3(dlgHelp, element, term);
  setTopIndex(dlgHelp, element, helpTextTop(items, masks, elementOf(dlgHelp, element).rows));
}

// [SECTION] the dialog "Hilfe"

void THelpContainer::showChapterList(int32_t textElement) {
  if (dlgHelp == 0 || elHelpContents == 0 || textElement == 0) return;
  BuildDialogScope scope(dlgHelp);
  clearItems(dlgHelp, elHelpContents, true);
  clearItems(dlgHelp, textElement, true);
  static const char* const kIndent[3] = {"      ", "   ", ""};
  for (int32_t i = 1; i <= count; i++) addItem(elHelpContents, kIndent[chapters[i].level] + chapters[i].title, 0);
  if (count == 0) {
    // A book that could not be read names its file in the heading.
    Tglapp::writehelptext(textElement, title, "", "", "");
    return;
  }
  int32_t leaf = firstLeafFrom(1);
  if (leaf == 0) leaf = 1;  // a book of headings only shows the first one's own text
  const THelpChapter& c = chapters[leaf];
  Tglapp::writehelptext(textElement, c.group, "", c.text, c.title);
}

void THelpContainer::search(const std::string& term) {
  findHits(term);
  if (!helpBuilt() || elHelpResults == 0) return;
  {
    BuildDialogScope scope(dlgHelp);
    clearItems(dlgHelp, elHelpResults, true);
    for (int32_t r = 1; r <= results.count; r++) addItem(elHelpResults, results.entries[r].label, 0);
  }
  if (results.count == 0) {
    Tglapp::writehelptext(elHelpText, lookupText("f_keinethemen"), "", "", "");
    return;
  }
  setSelIndex(dlgHelp, elHelpResults, 1);
  showHelpResult(1);
}

void showHelpResult(int32_t row) {
  const THelpContainer* b = helpContainer;
  if (b == nullptr || row < 1 || row > b->results.count) return;
  const THelpIndex& r = b->results.entries[row];
  if (r.chapterIndex < 1 || r.chapterIndex > b->count) return;
  const THelpChapter& c = b->chapters[r.chapterIndex];
  Tglapp::writehelptext(elHelpText, c.group, r.searchText, c.text, c.title);
}

void Tglapp::buildhelp(const std::string& name) {
  if (!helpBuilt() || helpContainer == nullptr) return;
  const bool gameBook = name.empty();
  const uint8_t game = gameBook ? 1 : 0;
  for (int32_t e : {elHelpHeadings, elHelpHeadings + 1, elHelpFrame, elHelpSearchPages, elHelpText})
    setElementShown(dlgHelp, e, game);
  setElementShown(dlgHelp, elHelpBookText, gameBook ? 0 : 1);
  setElementText(dlgHelp, 1, lookupText(gameBook ? "f_helpcaption" : "f_eulacaption"), 0);
  if (gameBook) {
    const TGameId g = cg.gameId < gidNone ? cg.gameId : TGameId(gidSkat);
    helpContainer->loadFile(gameKeys[g]);
    helpContainer->showChapterList(elHelpText);
  } else {
    helpContainer->loadFile(name);
    helpContainer->showChapterList(elHelpBookText);
  }
  // The page groups show the children of their selected page only.
  selectPage(dlgHelp, elHelpFrame, 1);
  if (gameBook) {
    selectPage(dlgHelp, elHelpSearchPages, 1);
  } else {
    setElementShown(dlgHelp, elHelpSearchPages, 0);
    setChildrenVisible(dlgHelp, elHelpSearchPages, 0);
  }
}

void showHelpBook(const std::string& name) {
  if (dlgHelp == 0) return;
  Tglapp::buildhelp(name);
  openDialog(dlgHelp);
}

void helpDialogClick(int32_t, int32_t element) {
  if (!helpBuilt() || helpContainer == nullptr) return;
  THelpContainer& b = *helpContainer;
  if (element == kHelpBack) {
    closeDialog(dlgHelp);
  } else if (element == elHelpNewSearchButton) {
    selectPage(dlgHelp, elHelpSearchPages, 1);
  } else if (element == elHelpSearchButton) {
    b.search(getElementTextOrZero(dlgHelp, elHelpSearchEdit, true));
    if (elementOf(dlgHelp, elHelpResults).itemCount >= 2) selectPage(dlgHelp, elHelpSearchPages, 2);
  } else if (element == elHelpSearchEdit) {
    // The preset term only hints at what the field is for: entering the field clears it, so
    // the typed term stands alone. A term of the user's own stays.
    if (getElementText(dlgHelp, elHelpSearchEdit) == lookupText("f_defaultsearchterm"))
      setElementText(dlgHelp, elHelpSearchEdit, "", 0);
  } else if (element == elHelpResults) {
    if (elementOf(dlgHelp, elHelpResults).itemCount >= 1) showHelpResult(getSelIndex(dlgHelp, elHelpResults));
  } else if (element == elHelpContents) {
    // A heading opens its first leaf; a heading without one shows its own text.
    const int32_t row = getSelIndex(dlgHelp, elHelpContents);
    if (row < 1 || row > b.count) return;
    int32_t i = b.firstLeafFrom(row);
    if (i == 0) i = row;
    const THelpChapter& c = b.chapters[i];
    if (c.title != "0") Tglapp::writehelptext(elHelpText, c.group, "", c.text, c.title);
  }
}

void helpRelayout() {
  if (helpContainer != nullptr && helpBuilt()) helpContainer->showChapterList(elHelpText);
}

// [SECTION] in-game help

namespace {

constexpr int32_t kHelpLineWidth = 65;
constexpr int32_t kMauMauExtraChapter = 100;
constexpr int32_t kMauMauExtraOption = 56;
constexpr size_t kBlackjackLongText = 80;

// The situation's chapter text as the panel shows it; Blackjack's long texts start a line lower.
std::string situationText(const THelpChapter& c) {
  std::string t = c.text;
  if (cg.gameId == gidBlackjack && t.size() > kBlackjackLongText) t.insert(0, "\r");
  return t;
}

void hideHelpButton(uint8_t shown) {
  if (dlgMenuBar != 0 && elHelpButton != 0) setElementVisible(dlgMenuBar, elHelpButton, shown);
}

}  // namespace

void Tglapp::showinnerhelp() {
  if (ingameHelpContainer == nullptr || dlgHelpPanel == 0) return;
  const THelpChapter c = ingameHelpContainer->getChapter(cg.gs.bl.decisionKind);
  std::string t = c.text;
  if (cg.gameId == gidMauMau && t.size() >= 2) {
    std::string x;
    const int32_t n = cg.gs.bl.optionCount;
    if (cg.gs.bl.showOptions != 0 && n >= 1 && n <= decisionOptionCapacity &&
        cg.gs.bl.optionValues[n] == kMauMauExtraOption) {
      const std::string extra = ingameHelpContainer->getChapter(kMauMauExtraChapter).text;
      if (ingameHelpContainer->getChapter(kMauMauExtraChapter).number != 0 && !extra.empty()) x = extra.substr(1);
    }
    t.insert(t.size() - 2, " " + x);
  }
  dialogOf(dlgHelpPanel).height = int16_t(helpPanelHeight(splitHelpLine(t, kHelpLineWidth)));
  if (cg.gameId == gidBlackjack && t.size() > kBlackjackLongText) t.insert(0, "\r");
  if (elHelpPanelText != 0) setElementText(dlgHelpPanel, elHelpPanelText, t, 0);
  if (t.empty() || t == "0") return;
  setDialogOpen(dlgHelpPanel, 1);
  hideHelpButton(0);
}

bool inGameHelpReachable() {
  return screenMode == 1 && dlgMenuBar != 0 && elHelpButton != 0 && isElementVisible(dlgMenuBar, elHelpButton);
}

void closeInGameHelp() {
  if (dlgHelpPanel != 0) setDialogOpen(dlgHelpPanel, 0);
  if (dlgMenuBar != 0 && elHelpButton != 0) setElementShown(dlgMenuBar, elHelpButton, 0);
}

void showSituationHelp() {
  if (ingameHelpContainer == nullptr) return;
  if (cg.gs.akspieler == 1 && cg.gs.tutorialMode == 0 &&
      ingameHelpContainer->getChapter(cg.gs.bl.decisionKind).number != 0) {
    if (envParam.autoHelp != 0) {
      Tglapp::showinnerhelp();
    } else {
      if (dlgHelpPanel != 0) setDialogOpen(dlgHelpPanel, 0);
      hideHelpButton(1);
    }
    return;
  }
  if (dlgHelpPanel != 0) {
    if (elHelpPanelText != 0) setElementText(dlgHelpPanel, elHelpPanelText, "", 0);
    setDialogOpen(dlgHelpPanel, 0);
  }
  hideHelpButton(0);
}

void loadIngameHelp(const std::string& name) {
  if (ingameHelpContainer == nullptr) return;
  ingameHelpContainer->loadFile(name);
}

void Tglapp::bildrebuild() {
  if (ingameHelpContainer != nullptr) ingameHelpContainer->reload();
  if (ingameHelpContainer != nullptr && isDialogOpen(dlgHelpPanel) && elHelpPanelText != 0) {
    const std::string t = situationText(ingameHelpContainer->getChapter(cg.gs.bl.decisionKind));
    setElementText(dlgHelpPanel, elHelpPanelText, t, 0);
    if (t.empty() || t == "0") setDialogOpen(dlgHelpPanel, 0);
  }
  if (dlgIPanel != 0) {
    const int32_t seats = std::min<int32_t>(playerCount, 10);
    for (int32_t s = 1; s <= seats; s++)
      if (elSpeechBubble[s] != 0)
        setElementText(dlgIPanel, elSpeechBubble[s], filtertext(getElementText(dlgIPanel, elSpeechBubble[s])), 0);
  }
  // From the German words each time: the filter only turns French card words into German ones.
  const int32_t doppelkopf = dlgGameOptions[gidDoppelkopf];
  if (doppelkopf != 0 && elDoppelkopfBubenDamenCheck != 0)
    setElementText(doppelkopf, elDoppelkopfBubenDamenCheck, filtertext("Buben-Damensolo erlaubt"), 0);
}
