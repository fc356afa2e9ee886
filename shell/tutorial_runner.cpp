// The tutorial runner: the chapter dialog, the panel, the tick that drives the script, the
// steps of each kind, going back to a checkpoint and the end.
//
// [SECTION] elements and state
// [SECTION] the chapter dialog
// [SECTION] starting and ending
// [SECTION] cards from text
// [SECTION] performing a step
// [SECTION] the tick
// [SECTION] going back and the panel's buttons
// [SECTION] hooks
#include "shell/tutorial_runner.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_names.h"
#include "core/options_reading.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/fonts.h"
#include "engine/message_box.h"
#include "engine/relayout.h"
#include "engine/screen_mode.h"
#include "engine/text_fit.h"
#include "engine/texts.h"
#include "games/casino/poker_state.h"
#include "games/family/maumau_step.h"
#include "games/skat/skat_callbacks.h"
#include "games/skat/skat_state.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/tick.h"
#include "platform/window.h"
#include "shell/casino_options_dialogs.h"
#include "shell/channel_parts.h"
#include "shell/dialog_build.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/shell_services.h"
#include "shell/tutorial_script.h"
#include "shell/tutorial_state.h"
#include "sound/music_control.h"
#include "sound/music_worker.h"
#include "sound/sound_events.h"
#include "table/chips.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_layout.h"
#include "table/table_questions.h"
#include "table/table_textures.h"

// [SECTION] elements and state

int32_t elTutorialText = 0, elTutorialContinue = 0, elTutorialBack = 0, elTutorialDialogBack = 0;
LArray<int32_t, 1, 5> elTutorialChapterButtons{};
int32_t tutChapterCount = 1;
bool tutPanelButtonsShown = false;
std::function<void(int32_t)> tutTextStepHook;

namespace {

constexpr int32_t kMenuStep = 50;
constexpr int32_t kStock = 11, kCentre = 12;
// Where the runner's state lies in the head's reserved bytes (before the random states).
constexpr int kRunStateAt = 0;
static_assert(kRunStateAt + sizeof(TTutRunState) <= cgReservedRandomStates);

// True while the current step was performed when the runner moved onto it: the tick then
// only moves on. A chapter start or going back sets the step directly; the tick runs it.
bool enteredStep = false;

bool running() { return cg.gs.tutorialMode != 0; }

const tTutAbschnitt* currentStep() {
  if (tutCurrentStep < 0 || tutCurrentStep >= tutStepCount) return nullptr;
  return &tutSteps[tutCurrentStep];
}

int32_t numberOf(std::string_view t) {
  int32_t n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return t.empty() ? -1 : n;
}

// Poker's variants rename its row; its one tutorial keeps poker's own script and checkpoints.
std::string gameKey() {
  if (cg.gameId == gidPoker) return ownGameKey(gidPoker);
  return cg.gameId < gidNone ? gameKeys[cg.gameId] : std::string();
}
std::string gameCode() {
  if (cg.gameId == gidPoker) return ownGameCode(gidPoker);
  return cg.gameId < gidNone ? gameCodes[cg.gameId] : std::string();
}

// A position or checkpoint of the tutorial, named with the code gameCode gives; the loaded
// game renames a variant's row again as it resumes.
bool loadTutorialFile(const std::string& base) {
  if (cg.gameId != gidPoker) return cg.loadGame(base);
  const std::string played = gameCodes[gidPoker];
  gameCodes[gidPoker] = gameCode();
  const bool loaded = cg.loadGame(base);
  if (gameCodes[gidPoker] == gameCode()) gameCodes[gidPoker] = played;
  return loaded;
}

// A step the game cannot take ends the tutorial with a message rather than leave it waiting.
void stopWithMessage(const std::string& fault) {
  showMessage("Der Lernmodus kann Schritt " + std::to_string(tutCurrentStep) + " nicht ausführen: " + fault + ".",
              lookupText("f_tutorialtitel"));
  tutEndTutorial();
}

void fitCaption(int32_t dialog, int32_t element, int32_t mode, float start) {
  if (dialog != 0 && element != 0) fitElementText(dialog, element, mode, start, 0.6f);
}

void setY(int32_t dialog, int32_t element, int32_t y) {
  if (dialog != 0 && element != 0) elementOf(dialog, element).y = int16_t(y);
}

}  // namespace

TTutRunState tutRunState() {
  TTutRunState s;
  std::memcpy(static_cast<void*>(&s), &cg.headReserved[kRunStateAt], sizeof s);
  return s;
}

void setTutRunState(const TTutRunState& s) {
  std::memcpy(&cg.headReserved[kRunStateAt], static_cast<const void*>(&s), sizeof s);
}

std::string tutCheckpointBase(int32_t n) { return programPath("\\data\\help\\tut" + std::to_string(n)); }

std::string tutScriptFile() { return programPath("\\data\\help\\" + gameKey() + "t.txt"); }

// [SECTION] the chapter dialog

void buildTutorialElements() {
  if (dlgTutorialPanel != 0) {
    setCurrentDialog(dlgTutorialPanel);
    elTutorialText = addElement(ekLabel, 6, 6, "Tutorial Text.", 90, 6, 0.0f, 1.0f);
    elTutorialContinue = addElementEx(ekButton, 380, 103, 100, 38, 8, lookupText("f_dialog_weiter"), 0, 40, 0, 0, 1.3f);
    elTutorialBack = addElementEx(ekButton, 230, 103, 100, 38, 8, lookupText("*Zurück"), 0, 40, 0, 0, 1.3f);
  }
  if (dlgTutorial != 0) {
    setCurrentDialog(dlgTutorial);
    elTutorialDialogBack = addMenuRowButton(menuBackRow, "Zurück");
    const char* const labels[] = {"I.", "II.", "III.", "IV.", "V."};
    for (int i = 1; i <= 5; i++) elTutorialChapterButtons[i] = addMenuRowButton(i - 1, labels[i - 1]);
  }
}

void tutOpenChapterDialog() {
  std::string message;
  if (!tutLoadScript(tutScriptFile(), &message)) {
    showMessage(message, lookupText("f_tutorialtitel"));
    return;
  }
  if (dlgTutorial == 0) return;
  const char* const labels[] = {"I.", "II.", "III.", "IV.", "V."};
  std::string first = tutGetStepText("I.");
  if (first.empty()) first = tutGetStepText("Start");
  setElementText(dlgTutorial, elTutorialChapterButtons[1], first, 0);
  for (int i = 2; i <= 4; i++) setElementText(dlgTutorial, elTutorialChapterButtons[i], tutGetStepText(labels[i - 1]), 0);
  // Each chapter without a title is hidden, from the last one down: a chapter missing in the
  // middle hides its button too, and the chapters offered end before it.
  tutChapterCount = 5;
  for (int i = 5; i >= 2; i--) {
    const std::string text = tutGetStepText(labels[i - 1]);
    if (!text.empty()) {
      setElementText(dlgTutorial, elTutorialChapterButtons[i], text, 0);
      setElementShown(dlgTutorial, elTutorialChapterButtons[i], 1);
      continue;
    }
    setElementShown(dlgTutorial, elTutorialChapterButtons[i], 0);
    tutChapterCount = i - 1;
  }
  for (int i = 1; i <= 5; i++) fitCaption(dlgTutorial, elTutorialChapterButtons[i], 1, 1.3f);
  openDialog(dlgTutorial);
  vtl.focusShown = false;  // the chapters are chosen with the pointer; no element keeps the keys
}

void tutorialDialogClick(int32_t, int32_t element) {
  if (element == 0) return;
  if (element == elTutorialDialogBack) {
    closeDialog(dlgTutorial);
    return;
  }
  for (int i = 1; i <= 5; i++)
    if (element == elTutorialChapterButtons[i]) tutChooseChapter(i);
}

void tutChooseChapter(int32_t chapter) {
  if (chapter < 1 || chapter > 5) return;
  if (dlgTutorial != 0) hideDialog(dlgTutorial);
  tutStartTutorial();
  if (!running()) return;
  const char* const labels[] = {"I.", "II.", "III.", "IV.", "V."};
  enteredStep = false;
  if (chapter <= 2) {
    tutCurrentStep = tutFindStep(labels[chapter - 1]) - 1;
    if (chapter == 1 && tutCurrentStep < 1) tutCurrentStep = std::max(0, tutFindStep("Start") - 1);
    tutCurrentStep = std::max(0, tutCurrentStep);
    return;
  }
  // A later chapter starts from the checkpoint of its first text: going back from a few
  // steps after its label lands there.
  int32_t extra = 2;
  if (cg.gameId == gidSkat) extra += chapter == 3 ? 1 : 2;
  if (cg.gameId == gidCanasta) extra += 1;
  tutCurrentStep = std::min(tutFindStep(labels[chapter - 1]) + extra, std::max(0, tutStepCount - 1));
  tutGoBack();
}

void tutorialPanelClick(int32_t, int32_t element) { tutHandleButton(element); }

// [SECTION] starting and ending

void tutStartTutorial() {
  if (dlgGameMenu != 0) {
    setElementShown(dlgGameMenu, elGameMenuSave, 0);
    setElementShown(dlgGameMenu, elGameMenuGameList, 0);
    setY(dlgGameMenu, elGameMenuGameList, 4 * kMenuStep + 28);
    setY(dlgGameMenu, elGameMenuHelp, 3 * kMenuStep + 28);
    setY(dlgGameMenu, elGameMenuSettings, 2 * kMenuStep + 28);
    setElementText(dlgGameMenu, elGameMenuEnd, lookupText("f_tutbeenden"), 0);
    setElementText(dlgGameMenu, elGameMenuBack, lookupText("f_Zurücktut"), 0);
    fitCaption(dlgGameMenu, elGameMenuEnd, 0, 1.35f);
    fitCaption(dlgGameMenu, elGameMenuBack, 0, 1.35f);
  }
  cg.gs.phase = 0;
  for (int32_t d : {dlgStartScreen, dlgMainMenu, dlgExtras})
    if (d != 0) hideDialog(d);
  cg.gs.tutorialMode = 1;
  tutClipStart = -1;
  tutClipEnd = -1;
  std::string message;
  if (!tutLoadScript(tutScriptFile(), &message)) {
    cg.gs.tutorialMode = 0;
    showMessage(message, lookupText("f_tutorialtitel"));
    tutShowEndDialog();
    if (dlgStartScreen != 0) showDialog(dlgStartScreen);
    if (dlgMainMenu != 0) openDialog(dlgMainMenu);
    return;
  }
  tutCurrentStep = 0;
  tutSeatCount = 0;
  setTutRunState(TTutRunState{});
  Tglapp::start_neuesspiel(3, true);
  TGameState& gs = cg.gs;
  gs.phase = 0;
  gs.step = 0;
  gs.gamesPlayed = 0;
  gs.akspieler = 1;
  if (cg.gameId == gidPoker) {
    // The dealer drawn at a new match, and the user's seat out until the script deals it in.
    TPokerArea& a = pokerArea();
    a.startSeatMode = 1;
    a.smallBlindSeat = 4;
    a.seats[1].state = 0;
  }
  tutSeatCount = 0;
  if (dlgTutorialPanel != 0 && elTutorialText != 0) {
    const TGameId g = cg.gameId;
    const bool low = g == gidMauMau || g == gidHearts || g == gidWar || g == gidGoFish || g == gidOldMaid;
    elementOf(dlgTutorialPanel, elTutorialText).y = int16_t(low ? 20 : 6);
    elementOf(dlgTutorialPanel, elTutorialText).textScale = 1.0f;
  }
}

void tutEndTutorial() {
  // The game menu's end button's own reaction closes the dialogs and the game.
  if (dlgGameMenu != 0 && elGameMenuEnd != 0)
    gameMenuClick(dlgGameMenu, elGameMenuEnd);
  else
    tutShowEndDialog();
}

void tutShowEndDialog() {
  if (dlgGameMenu != 0) {
    setElementShown(dlgGameMenu, elGameMenuSave, 1);
    setElementShown(dlgGameMenu, elGameMenuGameList, 1);
    setY(dlgGameMenu, elGameMenuSettings, 3 * kMenuStep + 28);
    setY(dlgGameMenu, elGameMenuGameList, 4 * kMenuStep + 28);
    setY(dlgGameMenu, elGameMenuHelp, 5 * kMenuStep + 28);
    setElementText(dlgGameMenu, elGameMenuEnd, lookupText("f_spielbeenden"), 0);
    setElementText(dlgGameMenu, elGameMenuBack, lookupText("f_Zurück2"), 0);
    fitCaption(dlgGameMenu, elGameMenuEnd, 0, 1.35f);
    fitCaption(dlgGameMenu, elGameMenuBack, 0, 1.35f);
  }
  cg.gs.tutorialMode = 0;
  if (tutClipEnd > 0) {
    applyMusicChoice(true);
    tutClipEnd = 0;
    soundContainer.applyVolumes(true);
  }
}

// [SECTION] cards from text

namespace {

// Calls fn(card) for each whole three-character card of t.
template <class Fn>
void eachCard(std::string_view t, Fn fn) {
  for (std::size_t i = 0; i + 3 <= t.size(); i += 3) {
    TCard c{};
    c.f = int8_t(t[i] - '0');
    c.t = int8_t((t[i + 1] - '0') * 10 + (t[i + 2] - '0'));
    fn(c);
  }
}

bool validStack(int32_t stack) { return stack >= 1 && stack <= stackCount; }

}  // namespace

void tutSetStackCards(int32_t stack, std::string_view text) {
  if (!validStack(stack) || text.empty()) return;
  TSpieler& s = sp[stack];
  int32_t k = 0;
  eachCard(text, [&](TCard c) {
    if (k >= slotCapacity) return;
    ++k;
    c.hi = int16_t(k);
    s.slots[k].card = c;
    s.count = k;
  });
  syncHandFromSlots(s);
}

void tutSetTopCards(int32_t stack, std::string_view text) {
  if (!validStack(stack)) return;
  TSpieler& s = sp[stack];
  int32_t k = stackUsed(s);
  eachCard(text, [&](TCard c) {
    if (k < 1) return;
    c.hi = int16_t(k);
    s.slots[k].card = c;
    --k;
  });
  syncHandFromSlots(s);
}

void tutDealFromText(std::string_view text) {
  TSpieler& hand = sp[1];
  if (!text.empty()) {
    for (int32_t s : {kStock, 1, 2, 3, 4, 5, 6}) sp[s].count = 0;
    tutSetStackCards(1, text);
  }
  const int32_t n = stackUsed(hand);
  const bool skat = cg.gameId == gidSkat;
  TCardPose& rest = hand.restPose;
  rest.x = n == 1 ? 320.0f : n == 2 ? 220.0f : 120.0f;
  float s = 180.0f;
  if (n >= 12) {
    rest.x = 0.0f;
    s = skat ? 155.0f : 175.0f;
  } else if (n >= 10) {
    rest.x = float(300 - 50 * n);
    s = 120.0f;
  } else if (n >= 4) {
    rest.x = float(300 - 70 * n);
    s = 175.0f;
  }
  rest.z = -600.0f;
  rest.y = 100.0f;
  if (cg.gameId == gidCanasta) {
    rest.z = -300.0f;
    rest.y = 180.0f;
  } else if (skat) {
    rest.z = -270.0f;
    rest.y = 140.0f;
    rest.x += 75.0f;
    s = std::round(s * 0.85f);
  }
  rest.rotX = 0.0f;
  rest.rotZ = 0.0f;
  const bool rowsOfFour = n == 16 || (n == 15 && cg.gameId == gidHearts);
  for (int i = 1; i <= 52; i++) {
    TCardPose& p = hand.slots[i].pose;
    p = TCardPose{s * float(i), -100.0f, 200.0f, -10.0f, 0.0f, 0.0f};
    const int d = i - 1;
    if (rowsOfFour) {
      p.x = s * float(d % 4) + 290.0f;
      p.z = 400.0f * float(d / 4) - 820.0f;
      p.y = 100.0f * float(d / 4) - 200.0f;
    } else if (n >= 12) {
      p.x = s * float(d % 8) - 90.0f;
      if (skat) {
        p.rotY = 20.0f;
        p.z = 400.0f * float(d / 8) - 620.0f;
        p.y = 80.0f * float(d / 8) - 180.0f;
      } else {
        p.z = 400.0f * float(d / 8) - 820.0f;
        p.y = 100.0f * float(d / 8) - 200.0f;
      }
    } else if (n >= 10) {
      p.rotY = 10.0f;
      p.z = 50.0f * float(i) - 300.0f;
    }
  }
  if (skat && tutCurrentStep >= 137 && tutCurrentStep <= 180) {
    placeSeat(hand, true, float(n));
    rest.y -= 50.0f;
    rest.rotX += 5.0f;
  }
  hand.pose = rest;
}

// [SECTION] performing a step

namespace {

void requestClip(bool reopen) {
  if (cg.musicWorker == nullptr || tutClipEnd <= 0) return;
  if (reopen)
    cg.musicWorker->requestClip2(gameKey(), tutClipStart, tutClipEnd, true);
  else
    cg.musicWorker->requestClip1(gameKey(), tutClipStart, tutClipEnd, false);
}

// The cards of the given two-digit slots of the acting seat's hand into the selection.
// False when a slot lies beyond the hand.
bool selectSlots(std::string_view digits) {
  TGameState& gs = cg.gs;
  const int32_t seat = gs.akspieler;
  if (!validStack(seat)) return false;
  TSpieler& s = sp[seat];
  syncHandFromSlots(s);
  gs.bl.selhand = THand{};
  for (std::size_t i = 0; i + 2 <= digits.size(); i += 2) {
    const int32_t k = numberOf(digits.substr(i, 2));
    if (k < 1 || k > handUsed(s.hand)) return false;
    handaddk(gs.bl.selhand, s.hand.k[k]);
  }
  return true;
}

int32_t optionValue(int32_t n) { return cg.gs.bl.optionValues[std::clamp(n, 1, 8)]; }

// The meld games keep their own copy of the selected cards, which their step reads.
void copySelection() {
  if (cg.gameId == gidCanasta && gameAreas.canastaSelection) gameAreas.canastaSelection() = cg.gs.bl.selhand;
  if (cg.gameId == gidRomme && gameAreas.rommeSelection) gameAreas.rommeSelection() = cg.gs.bl.selhand;
}

bool ginRummy() { return cg.gameId == gidRomme && gameAreas.variantFlag && gameAreas.variantFlag(gidGinRummy); }

// Kind 5: the user's action for the seat to act. False when the script's action does not fit
// the game as it stands.
bool performAction(const std::string& t) {
  TGameState& gs = cg.gs;
  if (t.empty()) return true;
  const std::string_view rest = std::string_view(t).substr(1);
  switch (t[0]) {
    case 'm':
      if (!selectSlots(rest)) return false;
      copySelection();
      cg.submitAction(2, 0, optionValue(ginRummy() ? 2 : 1));
      return true;
    case 'x': {
      const std::size_t cut = rest.size() > 2 ? rest.size() - (rest.size() % 2 == 0 ? 2 : 1) : 0;
      if (!selectSlots(rest.substr(0, cut))) return false;
      copySelection();
      cg.submitAction(3, 0, numberOf(rest.substr(cut)));
      return true;
    }
    case 'k':
      gs.bl.cardsSelectable = 1;
      cg.submitAction(0, 0, numberOf(rest));
      return true;
    case 's': {
      const int32_t stack = numberOf(rest);
      if (!validStack(stack)) return false;
      gs.bl.cardsSelectable = 1;
      cg.submitAction(3, stack, sp[stack].count);
      return true;
    }
    case 'b': cg.submitAction(2, 0, optionValue(numberOf(rest))); return true;
    default: break;
  }
  if (t == "1") cg.submitAction(2, 0, optionValue(1));
  else if (t == "2") cg.submitAction(2, 0, optionValue(2));
  else if (t == "3") cg.submitAction(2, 10, optionValue(3));
  else if (t == "4") cg.submitAction(2, 20, optionValue(3));
  else if (t == "5") cg.submitAction(2, 60, optionValue(3));
  else if (t == "6") cg.submitAction(2, 1, optionValue(4));
  return true;
}

void showText(const tTutAbschnitt& s) {
  TGameState& gs = cg.gs;
  gs.tutorialCardMarks[1] = s.param1;
  gs.tutorialCardMarks[2] = s.param2;
  requestClip(false);
  if (dlgTutorialPanel != 0 && elTutorialText != 0)
    setElementText(dlgTutorialPanel, elTutorialText, fontEscape(2) + tutFormatText(Tglapp::filtertext(s.text)), 0);
  tutHidePanelButtons();
  if (dlgTutorialPanel != 0) setDialogOpen(dlgTutorialPanel, 1);
}

void showBox(const tTutAbschnitt& s) {
  if (dlgTutorialPanel != 0) setDialogOpen(dlgTutorialPanel, 0);
  vtl.focusShown = false;  // the box, not a table element, takes the keys
  requestClip(false);
  showMessage(tutFormatText(s.text), lookupText("f_tutorialtitel"));
  if (screenMode != 0 && running()) tutNextStep();
}

// A game the script starts: the demonstration's phase 9 would otherwise last through the new
// game's preparation, whose table layout would then put the user's seat where the
// demonstration hand lay (the game start clears the phase only after it).
void startScriptedGame(int32_t continueList) {
  cg.gs.phase = 0;
  cg.startGame(cg.gameId, continueList);
}

void setUp(const tTutAbschnitt& s) {
  TGameState& gs = cg.gs;
  switch (s.param1) {
    case 1: tutSetTopCards(kStock, s.text); break;
    case 2:
      gs.gamesPlayed++;
      startScriptedGame(1);
      break;
    case 3:
      sp[kStock].count = 0;
      sp[kCentre].count = 0;
      tutSetStackCards(kCentre, s.text);
      break;
    case 4:
      startScriptedGame(0);
      // The user's seat sits the new poker hand out until the script deals it in.
      if (cg.gameId == gidPoker) pokerArea().seats[1].state = 0;
      break;
    case 5: tutSetStackCards(kCentre, s.text); break;
    case 6: tutEndTutorial(); break;
    case 7:
      tutClipStart = numberOf(std::string_view(s.text).substr(0, 4));
      tutClipEnd = numberOf(std::string_view(s.text).substr(5, 4));
      soundContainer.applyVolumes(true);
      requestClip(true);
      break;
    default: break;
  }
}

// The table's signs of a loaded position: the suit marks' pictures, Mau-Mau's marks (its
// wished suit stays the position's), Skat's contract marks, game type and seat labels.
void refreshLoadedPosition() {
  if (cg.gameId != gidMauMau && cg.gameId != gidSkat) return;
  if (dlgIPanel != 0)
    for (int32_t k = 1; k <= 4; k++)
      if (elSuitIcons[k] != 0) setElementPicture(dlgIPanel, elSuitIcons[k], texSuitIcons[k]);
  if (cg.gameId == gidMauMau) {
    maumauShowMarks();
    return;
  }
  if (dlgIPanel != 0)
    for (int32_t i = 1; i <= 3; i++)
      if (elContractIcons[i] != 0) setElementPicture(dlgIPanel, elContractIcons[i], texSuitIcons[9 + i]);
  if (skatGame == nullptr || skatBid == nullptr) return;
  skatGame->gameType = skatBid->gameType;
  skatShowGameTypeMark();
  skatUpdatePlayerLabels();
}

// Poker's terms follow the options dialog's check box, not the position's.
void applyPokerTermsBox() {
  const int32_t d = dlgGameOptions[gidPoker];
  if (d == 0 || elPokerTermsCheck == 0) return;
  pokerArea().germanTerms = readOptionCheck(d, elPokerTermsCheck) ? 0 : 1;
}

// Seat 2's chips in the tutorial's poker hand: no chip of type 2, three of type 1, three fewer
// of type 0 (never below none).
void adjustSecondChipStack() {
  TChipStack& s = chipStacks[2];
  s.rows[2].count = 0;
  TChipRow& ones = s.rows[1];
  if (ones.count < 3) writeChips(2, 1, 3 - ones.count, -1, -1);
  ones.count = 3;
  s.rows[0].count = std::max(0, s.rows[0].count - 3);
}

void loadPosition(const std::string& name) {
  // The step the runner stands at lives in the game state: the position brings its own.
  const int32_t step = tutCurrentStep;
  if (!loadTutorialFile(programPath("\\data\\help\\" + name))) {
    tutCurrentStep = step;
    stopWithMessage("die Stellung \"" + name + "\" fehlt");
    return;
  }
  tutCurrentStep = step;
  cg.gs.tutorialMode = 1;
  tutRestoreTableButtons();
  cg.prepareResume();
  refreshLoadedPosition();
  applyPokerTermsBox();
  tutForceSettings();
  if (name == "tl1") tutRandomVoices();
  tutNextStep();
}

void positionSetUp(const tTutAbschnitt& s) {
  switch (s.param1) {
    case 9:
      tutDealFromText(s.text);
      cg.gs.phase = 9;
      tutRestoreTableButtons();
      break;
    case 1:
      tutSeatCount = 0;
      if (!s.text.empty())
        loadPosition(s.text);
      else
        adjustSecondChipStack();
      break;
    case 255: {
      TGameState& gs = cg.gs;
      gs.gamesPlayed++;
      gs.phase = 0;  // as startScriptedGame: no demonstration phase in the new hand's layout
      Tglapp::start_neuesspiel(3, true);
      gs.phase = 0;
      gs.step = 0;
      gs.gamesPlayed = 0;
      gs.akspieler = 5;
      if (cg.gameId == gidPoker) {
        // Blind seats past the table: the hand's own start wraps them round to real seats,
        // which for the script's fixed table are always the same ones. The user watches.
        TPokerArea& a = pokerArea();
        a.startSeatMode = 5;
        a.smallBlindSeat = 8;
        a.bigBlindSeat = 7;
        a.seats[1].state = 0;
      }
      break;
    }
    default: break;
  }
}

void tableSetUp(const tTutAbschnitt& s) {
  if (s.param1 >= 1 && s.param1 <= 8) {
    tutSetStackCards(s.param1, s.text);
  } else if (s.param1 == 9) {
    cg.loadGameHelpAndPanel(true);
    buildTableLayout(false);
    for (int32_t i = 1; i <= playerCount && i <= 6; i++)
      if (isSeatHandOpen(i)) sp[i].restPose = sp[i].pose = getOpenHandPos(sp[i].restPose, i);
    for (int32_t i = 1; i <= playerCount; i++) resetChipStack(i, true);
  } else if (s.param1 == 255) {
    tutSeatCount = std::max(0, numberOf(s.text));
    sp[kStock].count = 0;
    sp[kCentre].count = 0;
    TTutRunState r = tutRunState();
    r.chipsReset = 1;
    for (int i = 1; i <= 8; i++) r.textSlots[i].assign("");
    setTutRunState(r);
    if (cg.gameId == gidPoker)
      for (int32_t i = 1; i <= playerCount && i <= 6; i++) pokerArea().seats[i].action = 11;
    cg.updateDialogButtons();
    // The seats' anchors fade in from now.
    const uint32_t now = getTickCount();
    for (int32_t i = 1; i <= playerCount && i <= 54; i++)
      if (dlgIPanel != 0 && elActionButtons[i] != 0) elementOf(dlgIPanel, elActionButtons[i]).showAnim.start = int32_t(now);
    tTutAbschnitt hand = s;
    hand.param1 = 255;
    positionSetUp(hand);
  }
}

}  // namespace

void tutRunStep() {
  const tTutAbschnitt* s = currentStep();
  if (s == nullptr || !running()) return;
  switch (s->kind) {
    case 2: showText(*s); break;
    case 3: setUp(*s); break;
    case 4: showBox(*s); break;
    case 5:
      if (!performAction(s->text)) {
        stopWithMessage("die Aktion \"" + s->text + "\" passt nicht zur Hand");
      } else if (cg.gs.awaitingAction == 2) {
        stopWithMessage("das Spiel nimmt die Aktion \"" + s->text + "\" nicht an");
      }
      break;
    case 7: tableSetUp(*s); break;
    case 8:
      if (s->param1 >= 1 && s->param1 <= 8) {
        TTutRunState r = tutRunState();
        r.textSlots[s->param1].assign(std::string_view(s->text).substr(0, 32));
        setTutRunState(r);
      }
      break;
    case 9: positionSetUp(*s); break;
    default: break;
  }
}

void tutNextStep() {
  if (!running()) return;
  tutCurrentStep++;
  enteredStep = false;
  if (tutCurrentStep >= tutStepCount) {
    // Past the last step the tutorial is over, as sub-command 6 ends it.
    tutCurrentStep = std::max(0, tutStepCount - 1);
    tutEndTutorial();
    return;
  }
  const tTutAbschnitt& s = tutSteps[tutCurrentStep];
  if (s.kind == 5) {
    TTutRunState r = tutRunState();
    r.actionSeat = 0;
    setTutRunState(r);
  }
  if ((s.kind == 2 || s.kind == 4) && tutTextStepHook) tutTextStepHook(tutCurrentStep);
  if (s.kind == 2 || s.kind == 3 || s.kind == 4 || s.kind == 7 || s.kind == 8 || s.kind == 9) {
    const int32_t at = tutCurrentStep;
    enteredStep = true;
    tutRunStep();
    // A step that moved the runner on itself (a box, a position) leaves the flag to the
    // step it moved to.
    if (tutCurrentStep != at) return;
  }
}

// [SECTION] the tick

int32_t tutPhaseCode(int32_t condition) {
  static const int32_t bases[] = {0, 1000, 2000, 2500, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
  const TGameState& gs = cg.gs;
  const int32_t base = gs.phase <= 10 ? bases[gs.phase] : condition;
  return base + gs.step;
}

bool tutConditionMet(std::string_view text) {
  const TGameState& gs = cg.gs;
  if (!text.empty() && text[0] == 'a') return text.size() >= 2 && numberOf(text.substr(1, 1)) == gs.akspieler;
  const int32_t n = numberOf(text);
  if (n < 0) return false;
  if (text[0] == '0') {
    const int32_t sub = gs.subState & 127;
    if (n == (sub <= 7 ? sub + 1 : 0)) return true;
  }
  return n == tutPhaseCode(n);
}

namespace {

bool somethingPending() { return cg.gs.anyBubble != 0 || cg.gs.pendingMove != 0; }

void panelButtonsUnlessPending() {
  if (somethingPending())
    tutHidePanelButtons();
  else
    tutShowPanelButtons();
}

bool actionTick() {
  TGameState& gs = cg.gs;
  TTutRunState r = tutRunState();
  if (r.actionSeat == 0) {
    if (gs.awaitingAction != 2) return true;
    r.actionSeat = gs.akspieler;
    r.actionStep = gs.step;
    r.actionSubState = gs.subState;
    r.actionPhase = gs.phase;
    setTutRunState(r);
    tutRunStep();
    tutHidePanelButtons();
    if (!running()) return false;
  }
  // Taken up, also at once in the tick that performed it: the runner moves on.
  if (gs.akspieler != r.actionSeat || gs.step != r.actionStep || gs.subState != r.actionSubState ||
      gs.phase != r.actionPhase) {
    tutNextStep();
    return false;
  }
  // A game that weighs the answer at its next step and refuses it asks the same seat again
  // without moving on: the runner would wait for ever.
  if (gs.awaitingAction == 2) {
    stopWithMessage("das Spiel nimmt die Aktion \"" + tutSteps[tutCurrentStep].text + "\" nicht an");
    return false;
  }
  return true;
}

}  // namespace

bool tutRunnerTick() {
  const tTutAbschnitt* s = currentStep();
  if (s == nullptr) {
    tutEndTutorial();
    return false;
  }
  switch (s->kind) {
    case 1:
      if (!tutConditionMet(s->text)) {
        tutHidePanelButtons();
        return true;
      }
      panelButtonsUnlessPending();
      return false;
    case 3: case 7: case 8: case 9:
      if (!enteredStep) {
        const int32_t at = tutCurrentStep;
        tutRunStep();
        if (tutCurrentStep != at || !running()) return false;
      }
      tutNextStep();
      return false;
    case 5: return actionTick();
    case 6:
      panelButtonsUnlessPending();
      return false;
    default:  // 0, 2, 4: move on
      tutNextStep();
      return false;
  }
}

// [SECTION] going back and the panel's buttons

namespace {

bool isText(int32_t n) { return n >= 0 && n < tutStepCount && (tutSteps[n].kind == 2 || tutSteps[n].kind == 4); }

void rerunClipStep() {
  const tTutAbschnitt* s = currentStep();
  if (s != nullptr && s->kind == 3 && s->param1 == 7) setUp(*s);
}

bool checkpointExists(int32_t n) {
  return n >= 0 && std::filesystem::is_regular_file(tutCheckpointBase(n) + "." + gameCode());
}

// Steps back while the step is not of the wanted kinds; false when step 0 was passed.
bool backTo(bool withContinue) {
  for (;;) {
    if (tutCurrentStep <= 0) return false;
    tutCurrentStep--;
    rerunClipStep();
    const uint8_t k = tutSteps[tutCurrentStep].kind;
    if (k == 2 || k == 4 || (withContinue && k == 6)) return true;
  }
}

}  // namespace

void tutGoBack() {
  tutSetButtons(0);
  int32_t n = -1;
  if (backTo(true) && backTo(false)) n = tutCurrentStep;
  if (n < 0) {
    // From the first stretch the first text counts.
    for (n = 0; n < tutStepCount && !isText(n); n++) {
    }
    if (n >= tutStepCount) n = 0;
  }
  tutCurrentStep = n;
  int32_t found = -1;
  if (cg.gameId == gidSkat && n == 113 && checkpointExists(116)) found = 116;
  for (int32_t c : {n, n - 1, n + 1})
    if (found < 0 && checkpointExists(c)) found = c;
  if (found < 0) {
    winMessageBox("Error", "Error: File " + tutCheckpointBase(n) + "." + gameCode() + " is missing.");
  } else {
    loadTutorialFile(tutCheckpointBase(found));
    cg.gs.tutorialMode = 1;
  }
  tutCurrentStep = n;
  cg.gs.pendingMove = 0;
  cg.prepareResume();
  if (tutRunState().chipsReset)
    for (int32_t s = 1; s <= playerCount; s++) resetChipStack(s, false);
  tutSetButtons(1);
  tutForceSettings();
  tutCurrentStep = n - 1;
  rerunClipStep();
  tutNextStep();
}

void tutShowPanelButtons() {
  tutPanelButtonsShown = true;
  if (dlgTutorialPanel == 0 || elTutorialContinue == 0) return;
  setElementShown(dlgTutorialPanel, elTutorialContinue, 1);
  setElementShown(dlgTutorialPanel, elTutorialBack, 1);
  TVTLElement& cont = elementOf(dlgTutorialPanel, elTutorialContinue);
  int32_t x = 310 + 30;
  if (tutChapterCount == 1 && tutCurrentStep <= 5) {
    setElementShown(dlgTutorialPanel, elTutorialBack, 0);
    x = 230 + 30;
  }
  cont.savedX = x;
  cont.x = int16_t(x);
  relayoutDialogs(false, -1, false);
}

void tutHidePanelButtons() {
  tutPanelButtonsShown = false;
  if (dlgTutorialPanel == 0 || elTutorialContinue == 0) return;
  setElementShown(dlgTutorialPanel, elTutorialContinue, 0);
  setElementShown(dlgTutorialPanel, elTutorialBack, 0);
}

void tutHandleButton(int32_t element) {
  if (element == 0) return;
  if (element == elTutorialContinue) {
    tutContinue();
  } else if (element == elTutorialBack) {
    TTutRunState r = tutRunState();
    r.chipsReset = 0;
    setTutRunState(r);
    tutGoBack();
  }
}

void tutContinue() {
  TTutRunState r = tutRunState();
  r.chipsReset = 0;
  setTutRunState(r);
  tutHidePanelButtons();
  tutNextStep();
}

namespace {

// The table's action buttons 1..20 as a loaded position needs them.
void showActionButtons() {
  if (dlgIPanel == 0) return;
  for (int i = 1; i <= 20; i++)
    if (elActionButtons[i] != 0) setElementShown(dlgIPanel, elActionButtons[i], 1);
}

}  // namespace

void tutSetButtons(int32_t mode) {
  if (mode == 0 && cg.gameId == gidCanasta && dlgIPanel != 0) {
    for (int s = 1; s <= 5; s++)
      if (elSpeechBubble[s] != 0) setElementText(dlgIPanel, elSpeechBubble[s], "", 0);
  }
  if (mode == 1 && cg.gameId == gidSkat) showActionButtons();
  if (mode == 1 && (cg.gameId == gidSkat || cg.gameId == gidHearts)) cg.gs.bl.cardsSelectable = 0;
}

void tutRestoreTableButtons() {
  if (cg.gameId == gidSkat || cg.gameId == gidBlackjack) showActionButtons();
  if (cg.gameId == gidSkat || cg.gameId == gidBlackjack || cg.gameId == gidHearts) cg.gs.bl.cardsSelectable = 0;
}

// [SECTION] hooks

void tutForceSettings() {
  if (!running()) return;
  envParam.gameSpeed = 3;
  envParam.displayTime = 3;
  envParam.dealMode = 2;
}

void tutRandomVoices() {
  if (!running()) return;
  for (int i = 1; i <= 6; i++) cg.gs.playerRecords[i].voice = uint8_t(4 + randomBelow(3));
}

bool tutIsMarkedPile(int32_t pile) {
  return running() && (pile == cg.gs.tutorialCardMarks[1] || pile == cg.gs.tutorialCardMarks[2]);
}
