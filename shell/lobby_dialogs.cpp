// The lobby client's dialog side: its view drawn into "Internetspiel" and the progress
// window, its login form in the create dialog, and the hooks it presses the dialogs by.
#include <algorithm>
#include <string>

#include "engine/dialogs.h"
#include "engine/element_activation.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/text_fit.h"
#include "engine/texts.h"
#include "net/net_lobby.h"
#include "shell/channel_parts.h"
#include "shell/game_dialogs.h"
#include "shell/help_screens.h"
#include "shell/network_dialogs.h"

namespace {

// What was drawn last, so a frame redraws only what the client changed.
TLobbyView drawnView;
bool drawnOnce = false;

void drawInternetDialog(const TLobbyView& v) {
  const int32_t d = dlgInternet;
  setElementText(d, elInternetText, v.title, 0);
  if (!drawnOnce || v.rows != drawnView.rows) {
    setCurrentDialog(d);
    clearItems(d, elInternetTableList, false);
    // The list shows as many rows as its item slots hold.
    const size_t capacity = size_t(std::max<int>(elementOf(d, elInternetTableList).itemSlots - 1, 0));
    for (size_t i = 0; i < v.rows.size() && i < capacity; i++) addItem(elInternetTableList, v.rows[i], 0);
  }
  setSelIndex(d, elInternetTableList, v.selected);
  setElementEnabled(d, elInternetTableList, v.listEnabled ? 1 : 0);
  for (int b = 1; b <= 3; b++) {
    const int32_t e = elInternetButton[b];
    const bool shown = !v.buttonText[b].empty() && (b != 2 || v.button2Visible);
    setElementText(d, e, v.buttonText[b], 0);
    fitElementText(d, e, 1, 1.4f, 1.05f);
    setElementShown(d, e, shown ? 1 : 0);
  }
  setElementEnabled(d, elInternetButton[1], v.button1Enabled ? 1 : 0);
  // The second button stands off the dialog until the table list needs it.
  elementOf(d, elInternetButton[2]).y = int16_t(v.button2Visible ? elementOf(d, elInternetButton[1]).y : 700);
}

// The progress window closes a frame after the client is done with it, when the client's hook
// may already have opened a dialog above it (the login form, the create dialog, the waiting
// room): that dialog stays on top and takes the clicks, the window leaves the chain beneath it.
void closeProgressBeneath(int32_t d) {
  int32_t above = vtl.topDialog;
  for (int step = 0; step < 100 && above != d && vtl.diags.valid(above); step++) {
    TVTLDialog& dlg = dialogOf(above);
    if (dlg.below == d) {
      dlg.below = dialogOf(d).below;
      hideDialog(d);
      dialogOf(d).below = -1;
      return;
    }
    above = dlg.below;
  }
  closeDialog(d);
}

void drawProgress(const TLobbyView& v) {
  const int32_t d = dlgLobbyProgress;
  if (d == 0) return;
  if (v.progressOpen) {
    if (!v.progressTitle.empty()) setElementText(d, 1, std::string(1, '\0') + v.progressTitle, 0);
    setElementText(d, 2, v.progressText, 0);
    if (!isDialogOpen(d)) openDialog(d);
  } else if (isDialogOpen(d)) {
    closeProgressBeneath(d);
  }
}

// The login form: the create dialog with the welcome text, the name and the private area.
void openLoginForm() {
  const int32_t d = dlgNetworkCreate;
  if (d == 0 || !lobbyClient) return;
  const TLobbyLogin& login = lobbyClient->login;
  setElementText(d, 1, login.title, 0);
  setElementText(d, elCreateHintLabel, login.welcome, 0);
  setElementText(d, elCreateNameLabel, login.label, 0);
  setElementText(d, elCreateNameEdit, login.name.substr(0, 20), 1);
  elementOf(d, elCreateNameEdit).rows = 20;
  for (int32_t e : {elCreateVoice, elCreateVoice + 1, elCreateHelp}) setElementShown(d, e, 1);
  for (int32_t e : {elCreatePrivate, elCreatePasswordEdit, elCreatePasswordLabel})
    setElementShown(d, e, login.privateAreaShown ? 1 : 0);
  const bool privateOn = elementOf(d, elCreatePrivate).checked != 0;
  setElementEnabled(d, elCreatePasswordEdit, privateOn ? 1 : 0);
  setElementEnabled(d, elCreatePasswordLabel, privateOn ? 1 : 0);
  openDialog(d);
}

}  // namespace

void drawLobbyView() {
  if (!lobbyClient || dlgInternet == 0) return;
  const TLobbyView& v = lobbyClient->view;
  if (v.open != isDialogOpen(dlgInternet)) {
    if (v.open) openDialog(dlgInternet);
    else closeDialog(dlgInternet);
  }
  if (v.open && (!drawnOnce || v.title != drawnView.title || v.rows != drawnView.rows ||
                 v.selected != drawnView.selected || v.buttonText[1] != drawnView.buttonText[1] ||
                 v.buttonText[2] != drawnView.buttonText[2] || v.buttonText[3] != drawnView.buttonText[3] ||
                 v.button1Enabled != drawnView.button1Enabled || v.button2Visible != drawnView.button2Visible ||
                 v.listEnabled != drawnView.listEnabled)) {
    drawInternetDialog(v);
    drawnView = v;
    drawnOnce = true;
  }
  drawProgress(v);
}

void forgetDrawnLobbyView() { drawnOnce = false; }

void installLobbyDialogHooks(THTTPServer& client) {
  client.hooks.openLoginDialog = [] { openLoginForm(); };
  client.hooks.showHelpEula = [] { showHelpBook("eula"); };
  client.hooks.pressCreateTable = [] { networkChoiceClick(dlgNetworkChoice, elNetChoiceCreate); };
  client.hooks.pressJoin = [](const std::string& hostField) {
    if (dlgNetworkJoin == 0) return;
    setElementText(dlgNetworkJoin, elJoinHostEdit, hostField, 0);
    pressJoinConnect();
  };
  client.hooks.closeWaitingRoom = [] {
    if (isDialogOpen(dlgNetwork)) closeDialog(dlgNetwork);
  };
  // The client's own frame runs the program's frame, which draws the view.
  const auto frame = client.hooks.frame;
  client.hooks.frame = [frame] {
    drawLobbyView();
    if (frame) frame();
  };
}
