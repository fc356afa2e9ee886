// The network dialogs of the dialog build, each built at its place in the build order so
// that no later dialog's number or saved state moves: the waiting room, the network choice,
// the join dialog, the table list, the internet lobby and the create dialog.
#include <string>

#include "engine/dialog_pictures.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/texts.h"
#include "shell/dialog_build.h"
#include "shell/event_channel.h"
#include "shell/game_dialogs.h"
#include "shell/network_dialogs.h"

// The builders below store the numbers of the elements they add in these variables, and other code
// reaches the elements through them. They are 0 until the matching builder has run. Most dialogs
// start in createMenuDialog, which also makes the new dialog current, so that the small add
// helpers put their elements into it. The three chat numbers are the exception: buildChatPanel,
// among the panels, fills them.
int32_t elChatEdit = 0, elChatSend = 0, elChatClose = 0;
int32_t elNetChoiceBack = 0, elNetChoiceCreate = 0, elNetChoiceJoin = 0;
int32_t elCreateNameLabel = 0, elCreateHintLabel = 0, elCreateNameEdit = 0, elCreateBack = 0, elCreateOk = 0,
        elCreateVoice = 0, elCreatePrivate = 0, elCreatePasswordLabel = 0, elCreatePasswordEdit = 0,
        elCreateHelp = 0;
int32_t elJoinBack = 0, elJoinHostLabel = 0, elJoinHostEdit = 0, elJoinConnect = 0, elJoinStatus = 0;
int32_t elNetworkGamesLabel = 0, elNetworkGamesCancel = 0;
int32_t elInternetBack = 0, elInternetText = 0;
// Counted from 1 to 3, like the loop that hides the buttons.
LArray<int32_t, 1, 3> elInternetButton{};
int32_t elNetAbort = 0, elNetStart = 0, elNetChatList = 0, elNetSend = 0, elNetVoice = 0, elNetReady = 0,
         elNetIp = 0, elNetStatus = 0, elNetInfoText = 0;
// Eight rules are kept, though the room has only seven rows for them; see buildWaitingRoom.
LArray<int32_t, 1, 8> elRuleLabel{}, elRuleSelector{};
LArray<int32_t, 1, 8> elSeatKind{}, elSeatLevel{}, elSeatName{}, elSeatRemove{};

namespace {

// A type-1 dialog at its place and size, in the menu style (which makes it 15 higher).
int32_t createMenuDialog(const char* title, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Callers pass the height without the style's extra 15: a height of 530 gives a dialog 545 high.
  const int32_t d = createStandardDialog(1, title);
  TVTLDialog& dlg = dialogOf(d);
  dlg.x = int16_t(x);
  dlg.y = int16_t(y);
  dlg.width = int16_t(width);
  dlg.height = int16_t(height);
  setMenuStyle(d);
  // Written from the parameter and not added to the field, so the result is height + 15 whether or
  // not setMenuStyle has already changed it.
  dlg.height = int16_t(height + 15);
  // The add helpers take no dialog, so without this the caller's elements could land in another
  // one.
  setCurrentDialog(d);
  return d;
}

int32_t addLabel(int32_t x, int32_t y, std::string_view caption) { return addSimpleElement(ekLabel, x, y, caption); }

int32_t addEdit(int32_t x, int32_t y, std::string_view caption, int32_t width, uint8_t mode, int32_t maxLength) {
  // An edit field has no height of its own here: that argument carries the input mode, and the
  // float after it the longest input in characters.
  return addElement(ekEdit, x, y, caption, width, mode, float(maxLength), 1.0f);
}

int32_t addButton(int32_t x, int32_t y, std::string_view caption, int32_t width, int32_t height, float textScale) {
  return addElement(ekButton, x, y, caption, width, height, 0.0f, textScale);
}

// The two voice icons (female, male) on a selector without arrows.
int32_t addVoiceSelector(int32_t x, int32_t y) {
  const int32_t e = addElement(ekSelector, x, y, "HorList3", 56, 20, 0.0f, 1.0f);
  // Each item is a one-character string whose character stands for the icon. The order of the two
  // items decides which position means which voice.
  addItem(e, std::string(1, '\x07'), 0);
  addItem(e, std::string(1, '\x06'), 0);
  return e;
}

}  // namespace

void buildWaitingRoom() {
  // 640 x 545 as a standard menu dialog, then moved and widened to 752 x 575 at (22, 8).
  dlgNetwork = createMenuDialog("Netzwerkspiel", 80, 38, 640, 530);
  TVTLDialog& dlg = dialogOf(dlgNetwork);
  dlg.y = int16_t(dlg.y - 30);
  // The height is already 545 here, the 530 passed plus the 15 of createMenuDialog, so the sum
  // comes to 575.
  dlg.height = int16_t(dlg.height + 55 - 25);
  dlg.width = int16_t(dlg.width + 112);
  dlg.x = 22;
  elNetAbort = addButton(178, 482, "Abbruch", 129, 43, 1.3f);
  elNetStart = addButton(36, 482, "Start", 131, 43, 1.3f);
  addElement(ekGroupBox, 28, 60, "Spieler", 280, 303, 0.0f, 1.0f);
  addElement(ekGroupBox, 318, 60, "Regeln", 405, 275, 0.0f, 1.0f);
  addElement(ekGroupBox, 318, 340, "Chat", 405, 187, 0.0f, 1.0f);
  // Rows are 33 apart: labels run from y 94 to 292 and selectors from 99 to 297. The last selector
  // ends at 317, inside the rules box that ends at 335.
  for (int k = 1; k <= 7; k++) {
    elRuleLabel[k] = addLabel(324, 94 + 33 * (k - 1), "Regel" + std::to_string(k));
    elRuleSelector[k] = addElement(ekSelector, 466, 99 + 33 * (k - 1), "HorList2", 205, 20, 0.0f, 1.0f);
  }
  // The selectors take two arrows and a text (three numbers each), so the room keeps below
  // the engine's 138 elements. Row 8 shares row 1's place: the two are never shown together.
  elRuleLabel[8] = addLabel(324, 94, "Regel8");
  // A true eighth row would put the selector at 99 + 231 = 330, and its 20 of height would pass
  // the bottom of the box at 335.
  elRuleSelector[8] = addElement(ekSelector, 466, 99, "HorList2", 205, 20, 0.0f, 1.0f);
  // Seat rows are 32 apart, from y 97 for seat 1 to 321 for seat 8. The name label starts at x 39,
  // within the 20 to 138 of the kind selector, so both use the same part of the row.
  for (int s = 1; s <= 8; s++) {
    elSeatKind[s] = addElement(ekSelector, 20, 32 * s + 65, "HorList3", 118, 20, 0.0f, 1.0f);
    addItem(elSeatKind[s], "Frei", 0);
    addItem(elSeatKind[s], "Computer", 0);
    elSeatLevel[s] = addElement(ekSelector, 144, 32 * s + 65, "HorList2", 115, 20, 0.0f, 1.0f);
    for (const char* item : {"Anfänger", "Normal", "Profi"}) addItem(elSeatLevel[s], item, 0);
    elSeatName[s] = addLabel(39, 32 * s + 63, lookupText("f_leer"));
  }
  // A loop of its own, so the pictures are numbered after all seat rows. Merged into the loop
  // above, it would shift the element numbers from the second seat on.
  for (int s = 1; s <= 8; s++) {
    elSeatRemove[s] = addElement(ekPicture, 39, 32 * s + 71, "", 18, 18, 0.0f, 1.0f);
    elementOf(dlgNetwork, elSeatRemove[s]).subKind = 2;
    setElementHelpTextSlot(dlgNetwork, elSeatRemove[s], lookupText("f_removeplayer"), 12 + s);
  }
  elNetChatList = addElement(ekListBox, 341, 376, "ChatLB", 340, 101, 0.0f, 0.87f);
  elNetworkChatEdit = addEdit(341, 483, "Nachricht", 250, ifAny, 64);
  elNetSend = addButton(597, 480, "Senden", 86, 31, 1.0f);
  addLabel(23, 382, "Name:");
  // Two variables receive the same element number; both must keep naming this one field, which
  // takes up to 20 characters.
  elNetOwnName = elNetworkNameEdit = addEdit(91, 387, "Spieler 1", 152, ifAny, 20);
  elNetVoice = elNetworkGenderList = addVoiceSelector(214, 388);
  elNetReady = addSimpleElement(ekCheckBox, 32, 425, "Bereit zum Start");
  elNetIp = addButton(223, 425, "IP", 55, 30, 1.0f);
  elNetStatus = addLabel(24, 447, "Info");
  // Two texts joined by a line break into one label, so they are shown and hidden together.
  elNetInfoText = addLabel(34, 292, lookupText("f_multiplayerinfo1") + "\r\n" + lookupText("f_multiplayerinfo2"));
  // Most frames the room looks the same; drawn live it costs most of a frame.
  keepDialogAsPicture(dlgNetwork, true);
}

void buildNetworkChoice() {
  dlgNetworkChoice = createStandardDialog(3, "Netzwerkspiel");
  // Scales the value the title already has, so a change of the standard title size carries over;
  // it must run just once.
  elementOf(dlgNetworkChoice, 1).textScale *= 0.92f;
  elNetChoiceBack = addMenuRowButton(menuBackRow, "Zurück");
  elNetChoiceCreate = addMenuRowButton(0, "Einleiten");
  elNetChoiceJoin = addMenuRowButton(1, "Teilnehmen");
}

void buildNetworkJoin() {
  dlgNetworkJoin = createMenuDialog("Netzwerkspiel teilnehmen", 100, 170, 600, 280);
  // addMenuButton places the button 40 further left and makes it 40 wider than told. The sums keep
  // the final numbers readable: x 177, width 236.
  elJoinBack = addMenuButton(177 + 40, 185, 236 - 40, "Zurück");
  elJoinHostLabel = addLabel(35, 85, "Host/IP");
  elJoinHostEdit = addEdit(130, 90, "", 180, ifFileName, 28);
  elJoinConnect = addButton(330, 84, "Verbinden", 130, 38, 1.0f);
  // Starts empty; only its place is set here.
  elJoinStatus = addLabel(35, 130, "");
}

void buildNetworkGames() {
  dlgNetworkGames = createMenuDialog("Spiele im Netzwerk", 120, 120, 580, 378);
  elGameLB = addElement(ekListBox, 28, 70, "GameLB", 504, 160, 0.0f, 1.0f);
  elNetworkGamesLabel = addLabel(25, 240, "Bitte Spiel wählen.");
  elNetworkGamesCancel = addButton(128, 285, "!Abbruch", 140, 45, 1.4f);
  elNetworkGamesJoin = addButton(275, 285, "!Teilnehmen", 175, 45, 1.4f);
}

void buildInternetDialog() {
  dlgInternet = createMenuDialog("Internetspiel", 85, 38, 640, 530);
  TVTLDialog& dlg = dialogOf(dlgInternet);
  dlg.y = int16_t(dlg.y - 20);
  // Adds to what createMenuDialog left: 530 + 15 + 15 = 560 high, with the top edge at 38 - 20 =
  // 18.
  dlg.height = int16_t(dlg.height + 15);
  // Half of the extra width is taken off x, so widening from 140 to 196 keeps the centre: 258 + 70
  // and 230 + 98 are both 328.
  elInternetBack = addMenuButton(258 - (196 - 140) / 2, 470, 196, "Zurück");
  elInternetText = addElement(ekLabel, 30, 80, "InternetTEXT", 500, 30, 0.0f, 1.0f);
  elInternetTableList = addElement(ekListBox, 38, 120, "InternetLB", 544, 268, 3.0f, 1.0f);
  elInternetButton[1] = addMenuButton(37 + 40, 400, 203 - 40, "Button1");
  elInternetButton[2] = addMenuButton(248 + 40, 400, 140 - 40, "Button2");
  // Past the dialog's height of 560, so this button stays out of the row even when it is shown,
  // until its y is changed.
  elementOf(dlgInternet, elInternetButton[2]).y = 700;
  elInternetButton[3] = addMenuButton(396 + 40, 400, 192 - 40, "Button3");
  for (int b = 1; b <= 3; b++) setElementShown(dlgInternet, elInternetButton[b], 0);
  keepDialogAsPicture(dlgInternet, true);
}

void buildNetworkCreate() {
  dlgNetworkCreate = createMenuDialog("Netzwerkspiel einleiten", 100, 140, 600, 320);
  elCreateNameLabel = addLabel(25, 135, "Spielname:");
  elCreateHintLabel = addLabel(25, 65, "Bitte geben Sie einen Namen für das Spiel ein.");
  // Right of its label's text: from x 110 the field covered "Spielname:"'s last letters.
  elCreateNameEdit = elNetworkCreateNameEdit = addEdit(150, 140, "Spiel", 180, ifFileName, 28);
  elCreateBack = addMenuButton(115 + 40, 235, 180 - 40, "Zurück");
  elCreateOk = addMenuButton(300 + 40, 235, 160 - 40, "OK");
  // Both names hold the number of this one selector, just as the name field above has two.
  elCreateVoice = elNetworkCreateGenderList = addVoiceSelector(324, 140);
  elCreatePrivate = addSimpleElement(ekCheckBox, 34, 180, "Privater Bereich");
  elCreatePasswordLabel = addLabel(231, 176, "Passwort:");
  // Takes at most 10 characters, in the same input mode as the game's name.
  elCreatePasswordEdit = addEdit(326, 178, "", 105, ifFileName, 10);
  elCreateHelp = addMenuButton(211 + 40, 178, 196, "?");
  // Made as a menu button and then cut down to a small square beside the check box. The width of
  // 196 passed above is replaced, so only the x and y of that call still count.
  TVTLElement& help = elementOf(dlgNetworkCreate, elCreateHelp);
  help.width = 25;
  help.height = 28;
  help.textScale = 1.1f;
}
