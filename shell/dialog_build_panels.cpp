// The panels over the table and the menu bar, as the dialog build makes them.
#include <string>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_form.h"
#include "engine/message_box.h"
#include "engine/texts.h"
#include "shell/dialog_build.h"
#include "shell/game_dialogs.h"
#include "shell/network_dialogs.h"
#include "table/table_textures.h"

namespace {

// A picture of #ipanel: a free picture (style 9) 20 x 60 with its picture factor in percent.
int32_t addTablePicture(int32_t y, int32_t factor, int32_t texture) {
  // The element goes to the current dialog, but the picture is set on dlgIPanel by name. The two
  // must be the same dialog, or the texture reaches the wrong element.
  const int32_t e = addElementEx(ekPicture, 56, y, 20, 60, skFreePicture, " ", factor, 0, 0, 0, 1.0f);
  setElementPicture(dlgIPanel, e, texture);
  return e;
}

int32_t addSmallButton(int32_t x, int32_t y, const char* caption, int32_t width, int32_t height) {
  return addElement(ekButton, x, y, caption, width, height, 0.0f, 1.0f);
}

}  // namespace

void buildFpsPanel() {
  // No setCurrentDialog follows: the label relies on createDialog leaving the new dialog current,
  // as in several of the panels below.
  dlgFpsPanel = createDialog(200, 20, 0, 0, false, "#fpspanel", false, 0, 1.0f);
  addElement(ekLabel, 6, 6, "", -1, -1, 0.0f, 2.5f);
}

// Lays out the elements that float over the table: markers, icons, speech bubbles, action buttons
// and the info text. Many share a place or have only a provisional one, so what is built here is a
// stock of elements and not a finished picture.
void buildTablePanel() {
  dlgIPanel = createDialog(0, 0, 0, 600, false, "#ipanel", false, 0, 2.0f);
  // Must come before the pictures below, which read the texture variables as they are built; the
  // panel is then made current for the elements that follow.
  loadDialogTextures();
  setCurrentDialog(dlgIPanel);
  // Read in pairs with markFactor: the marker at y 470 has 100 percent, the one at 410 has 80, and
  // so on up to y 50 with 10. Both arrays need the same length.
  const int32_t markY[8] = {470, 410, 350, 290, 230, 170, 110, 50};
  const int32_t markFactor[8] = {100, 80, 60, 40, 30, 20, 10, 10};
  for (int i = 0; i < 8; i++) addTablePicture(markY[i], markFactor[i], texDrawMarker);
  for (int k = 1; k <= 2; k++) elRoundIcons[k] = addTablePicture(536, 100, texRoundIcons[k]);
  // Only the first four have a suit texture; the fifth starts with texture 0. All five stand on
  // the same spot.
  for (int k = 1; k <= 5; k++) elSuitIcons[k] = addTablePicture(470, 100, k <= 4 ? texSuitIcons[k] : 0);
  // The contract icons use entries 10 to 12 of the suit textures, again on the spot of the suit
  // icons.
  for (int k = 1; k <= 3; k++) elContractIcons[k] = addTablePicture(470, 100, texSuitIcons[9 + k]);
  for (int s = 1; s <= tableSeatSlots; s++) {
    elSpeechBubble[s] = addSimpleElement(ekHiddenText, 20, 20, "");
    elBubbleFrame[s] = addSimpleElement(ekHiddenText, 20, 20, "");
    elTurnMarker[s] = addSimpleElement(ekLabel, 20, 20, "");
    // Each seat's three elements start at 20, 20, one over the other, so they stay hidden until
    // they are needed.
    for (int32_t e : {elSpeechBubble[s], elBubbleFrame[s], elTurnMarker[s]}) setElementShown(dlgIPanel, e, 0);
  }
  // This array counts from 0 and holds 55 buttons, while the others here count from 1. At 20 apart
  // and 10 wide they do not overlap; the last one starts at x 1100.
  for (int i = 0; i <= 54; i++) elActionButtons[i] = addSmallButton(20 + 20 * i, 20, "_", 10, 10);
  elTableHotspot = addSmallButton(3, 20, "_", 10, 10);
  for (int i = 1; i <= 6; i++) {
    elSeatMarkers[i] = addSmallButton(20 + 20 * i, 50, "_", 10, 10);
    setElementShown(dlgIPanel, elSeatMarkers[i], 0);
  }
  elTableInfoText = addSimpleElement(ekLabel, -2, 250, std::string(61, '-'));
  setElementPicture(dlgIPanel, elTableInfoText, 124);
  addSimpleElement(ekLabel, 0, 0, "");
  addElement(ekLabel, 5, 550, std::string(1, char(19)), 10, 10, 0.0f, 1.0f);
}

// Builds the help panel and then also equips the engine's overlay panel with help texts and an
// info line. The help panel's own elements have to come first, since the current dialog changes on
// the way.
void buildHelpPanel() {
  dlgHelpPanel = createDialog(105, 20, 590, 120, false, "#helppanel", false, 0, 2.0f);
  setMenuStyle(dlgHelpPanel);
  elHelpPanelText = addElement(ekLabel, 10, 0, "text", 70, 100, 0.0f, 1.0f);
  elHelpPanelClose = addTextElement(ekPicture, 549, 3, 0, 0, 1, "");
  const int32_t info = vtl.overlayPanel;
  // Without an overlay panel the rest is skipped, and elEngineInfoText is not set here.
  if (info <= 0) return;
  setElementHelpTextSlot(info, kOverlayMinimizeButton, lookupText("f_label_mininimizebtn"), 1);
  setElementHelpTextSlot(info, kOverlayResizeHandle, lookupText("f_label_sizebtn"), 2);
  setElementHelpTextSlot(info, kOverlayMoveHandle, lookupText("f_label_movebtn"), 3);
  // The frame handler writes this line while the engine's info flag is set.
  setCurrentDialog(info);
  // Lands in the overlay panel, which is current from here on, and not in the help panel.
  elEngineInfoText = addSimpleElement(ekLabel, 10, 40, "");
  setElementShown(info, elEngineInfoText, 0);
}

void buildTextPanel() {
  dlgTextPanel = createDialog(200, 25, 400, 32, false, "#textpanel", false, 50, 2.0f);
  addElement(ekLabel, 190, -3, "!Information", 150, 35, 0.0f, 1.0f);
}

void buildButtonPanel() {
  // The panel itself has no size; its one button brings the 150 x 35.
  dlgButtonPanel = createDialog(370, 560, 0, 0, false, "#buttonpanel", false, 0, 2.0f);
  addSmallButton(0, 0, "!Weiter", 150, 35);
}

void buildInfoPanel() {
  dlgInfoPanel = createDialog(10, 10, 500, 200, false, "#infopanel", false, 0, 2.0f);
  const char* const lines[5] = {"", "Selcard: 0", "Getcard: 0", "aStatus: 0", "Info: 0"};
  for (int i = 0; i < 5; i++) addSimpleElement(ekLabel, 6, 6 + 20 * i, lines[i]);
  struct TToolButton {
    const char* caption;
    int32_t x, y, width;
  };
  // The order of the table is the order of adding. Two pairs have the same captions "+" and "-"
  // and differ only in place and number, so a row put in the middle renumbers those after it.
  constexpr TToolButton tools[] = {
      {"Grafikoptionen", 240, 5, 140}, {"ResetHighscore", 240, 35, 140}, {"Konsistenz", 390, 5, 100},
      {"Cheat", 390, 35, 100},         {"X", 240, 65, 140},              {"Save", 390, 65, 100},
      {"+", 240, 92, 30},              {"-", 280, 92, 30},               {"+", 340, 92, 30},
      {"-", 380, 92, 30},              {"TimerStart", 240, 120, 100},    {"TimerStop", 350, 120, 100},
      {"Testfall1", 240, 150, 100},    {"Testfall2", 350, 150, 100}};
  for (const TToolButton& b : tools) addSmallButton(b.x, b.y, b.caption, b.width, 24);
  elStatusText = addElement(ekLabel, 6, 286, "SBSTRING", 20, -1, 0.0f, 1.0f);
}

void buildChatPanel() {
  dlgChatPanel = createDialog(185, 230, 440, 85, false, "#chatpanel", false, 0, 2.0f);
  addSimpleElement(ekLabel, -4, 8, "Chat-Nachricht:");
  // Takes up to 64 characters, the same limit as the chat field of the waiting room.
  elChatEdit = addElement(ekEdit, 16, 40, "", 324, ifAny, 64.0f, 1.0f);
  elChatSend = addSmallButton(352, 38, "Senden", 79, 32);
  elChatClose = addTextElement(ekPicture, 402, 5, 0, 0, 1, "");
}

void buildMessageDialog() {
  dlgMessage = createDialog(100, 420, 600, 190, false, " ", false, 0, 1.5f);
  elMessageText = addSimpleElement(ekLabel, 10, 23, "Messagetext");
  elMessageContinue = addMenuButton(260, 135, 196, "Weiter");
}

void buildPokerPanel() {
  dlgPokerPanel = createDialog(15, 520, 140, 60, false, "#pokerpanel", false, 0, 2.0f);
  // Both lines show a zero amount at first; their numbers are not kept, so their order matters.
  addSimpleElement(ekLabel, 6, 6, "Pot: 0 ");
  addSimpleElement(ekLabel, 6, 26, "Einsatz: 0 ");
}

void buildClusterPanel() {
  dlgClusterPanel = createDialog(5, 500, 155, 100, false, "#clusterpanel", false, 0, 2.0f);
  addSimpleElement(ekLabel, 0, 4, "-");
  addSimpleElement(ekLabel, 0, 24, ".in:");
  addSimpleElement(ekLabel, 50, 24, ".brain:");
  // The switches form two rows, y 52 and y 80, with the same three columns at x 10, 45 and 100.
  addSmallButton(10, 52, "!on", 35, 22);
  addSmallButton(45, 52, "!off", 35, 22);
  addSmallButton(100, 52, "!reset", 47, 22);
  addSmallButton(10, 80, "!pon", 35, 22);
  addSmallButton(45, 80, "!poff", 35, 22);
  addSmallButton(100, 80, "!save", 47, 22);
}

void buildMenuBar() {
  // The menu bar is a panel the engine already made; it is filled here and not created. If there
  // is none, dlgMenuBar keeps its value and no buttons are added.
  if (vtl.firstPanel <= 0) return;
  dlgMenuBar = vtl.firstPanel;
  setCurrentDialog(dlgMenuBar);
  // The returned number is not stored, yet the next line uses elMenuButton. That value has to
  // match the number given here, so no element may be added to the bar before this one.
  addStyledPicture(773, 3, 0);  // elMenuButton
  setElementHelpTextSlot(dlgMenuBar, elMenuButton, lookupText("f_label_exitbtn"), 4);
  elHelpButton = addStyledPicture(773, 105, skSymbol, "?");
  elementOf(dlgMenuBar, elHelpButton).textScale = 1.5f;
  setElementHelpTextSlot(dlgMenuBar, elHelpButton, lookupText("f_label_helpbtn"), 13);
  // Stands on the same spot as the help button, so it starts hidden; showing both would put one
  // over the other.
  elChatButton = addStyledPicture(773, 105, 18);
  setElementHelpTextSlot(dlgMenuBar, elChatButton, lookupText("f_label_chatbtn"), 21);
  setElementShown(dlgMenuBar, elChatButton, 0);
  elNameButton = addStyledPicture(773, 139, 19);
  setElementHelpTextSlot(dlgMenuBar, elNameButton, lookupText("f_label_namebtn"), 22);
  setElementShown(dlgMenuBar, elNameButton, 0);
  // Opened last, when the chat and name buttons are already hidden.
  setDialogOpen(dlgMenuBar, 1);
}
