// Overlay frame-rate bench: a 1024 x 768 window filled with dialogs (the engine options, the
// graphics dialog, a message box, a list and a table) drawn by the compositor, and the frames
// per second for each window style with the glass off (3D detail 2) and on (3D detail 5);
// then the network waiting room (eight seats, a full chat) and the internet lobby's dialog
// with 201 rows; last the start screen's flying cards behind the main menu (drawMenuCards
// alone, each frame finished).
// Needs a display: run it under xvfb-run, e.g.
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/ui_frames [--frames N]
// It reads the generated engine pictures of the build (build/app/data/vitrel) when they exist.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/duel.h"
#include "engine/compositor.h"
#include "engine/dialog_pictures.h"
#include "engine/dialogs.h"
#include "engine/display_modes.h"
#include "engine/elements.h"
#include "engine/engine_dialogs.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/frame_rate.h"
#include "engine/loading_screen.h"
#include "engine/fonts.h"
#include "engine/gl_context.h"
#include "engine/gl_setup.h"
#include "engine/message_box.h"
#include "engine/picture_primitives.h"
#include "engine/screen_mode.h"
#include "engine/skins.h"
#include "engine/text_draw.h"
#include "engine/window_form.h"
#include "engine/window_layout.h"
#include "net/net_lobby.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "shell/game_dialogs.h"
#include "shell/network_dialogs.h"
#include "table/menu_cards.h"
#include "table/table_pictures.h"
#include "table/table_textures.h"
#include "tests/support/dealt_table.h"

namespace {
constexpr int32_t kWidth = 1024, kHeight = 768;

// The program folder of this build: <build>/app beside <build>/bench.
std::filesystem::path appFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path().parent_path() / "app";
}

// Pictures and fonts of the build, when it made them; without them the dialogs draw plain.
void loadPictures(const std::filesystem::path& app) {
  const std::filesystem::path vitrel = app / "data" / "vitrel";
  // The texture loading ends the program over a missing picture: check the set first.
  for (const char* file : {"border.bmp", "load0.jpg", "load1.jpg", "loadback.bmp", "back.bmp", "titel.bmp", "elem.bmp",
                           "font.bmp", "detail.bmp"})
    if (!std::filesystem::exists(vitrel / file)) {
      std::printf("%s not generated in %s: plain drawing\n", file, vitrel.c_str());
      return;
    }
  setProgramFolder(app.string());
  appopt.vitrelFolder = programPath("\\data\\vitrel");
  loadEngineTextures(vitrel.string() + "/");
  loadSurfaces();
  try {
    loadFonts();
  } catch (const std::exception& e) {
    std::printf("fonts not loaded: %s\n", e.what());
  }
}

// Every dialog of the bench belongs to the lower layer, so all of them are drawn at once.
void showAll(int32_t d) {
  vtl.diags[d].popup = 0;
  openDialog(d);
}

void buildDialogs() {
  createMessageDialogs();
  fullscr.create();
  createEngineDialogs();
  addMessageBoxButtons(0);
  showAll(appopt.opt.dialog);
  showAll(appopt.di_vtlgrafik);
  // A yes/no box as showMessage leaves it, without its modal wait.
  setElementText(vtl.boxDialog, vtl.boxTextElement, "Wollen Sie das Spiel wirklich beenden?", 0);
  setElementVisible(vtl.boxDialog, vtl.boxOkButton, 0);
  showAll(vtl.boxDialog);
  const int32_t list = createDialog(20, 300, 300, 280, false, "Liste", true, 0, 1.0f);
  const int32_t box = addElement(ekListBox, 20, 50, "", 260, 200, 0, 1.0f);
  for (int i = 1; i <= 20; i++) addItem(box, "Eintrag " + std::to_string(i), 0);
  setSelIndex(list, box, 3);
  showAll(list);
  const int32_t table = createDialog(480, 300, 300, 280, false, "Tabelle", true, 0, 1.0f);
  const int32_t grid = addElement(ekTable, 20, 50, "", 260, 200, 3, 1.0f);
  for (const char* cell : {"Spieler", "Punkte", "Spiel", "Anna", "120", "Grand", "Bernd", "-48", "Kreuz"})
    addItem(grid, cell, 0);
  showAll(table);
}

// The waiting room with every seat taken and its chat full, and the lobby's table list.
void buildNetworkDialogs() {
  for (int32_t d = 1; d <= vtl.diags.count(); d++)
    if (vtl.diags[d].open) closeDialog(d);
  buildWaitingRoom();
  for (int s = 1; s <= 8; s++) setElementText(dlgNetwork, elSeatName[s], "Client: Spieler " + std::to_string(s) + " \x11", 0);
  for (int i = 1; i <= 300; i++) addChatLine("Spieler " + std::to_string(i % 8 + 1) + ": Gut gespielt, noch eine Runde?");
  showAll(dlgNetwork);
  buildInternetDialog();
  lobbyClient = std::make_unique<THTTPServer>(false, "");
  TLobbyView& v = lobbyClient->view;
  v.open = true;
  v.title = "Tische im Raum Lounge:";
  for (int i = 1; i <= kLobbyListCapacity; i++)
    v.rows.push_back("10.0.0." + std::to_string(i % 250) + "|Tisch " + std::to_string(i) + " (2/3 Spieler)|");
  v.buttonText[1] = "Teilnehmen";
  v.buttonText[3] = "Aktualisieren";
  drawLobbyView();
  vtl.diags[dlgInternet].popup = 0;
}

// Wall-clock rate and the process's processor time a frame (llvmpipe's threads included): on a
// shared machine the second says more. Each frame is finished before the next, so its own
// processor time is known: the slowest frame, and for a kept waiting room the frames that made
// its picture (drawn from it after a frame drawn live) apart from the others.
struct FrameRate {
  double fps = 0;
  double cpuMs = 0;
  double slowestMs = 0;     // wall clock
  double slowestCpuMs = 0;  // the slowest frame's processor time
  int32_t making = 0, live = 0;
  double makingCpuMs = 0, liveCpuMs = 0, keptCpuMs = 0;  // averages over those frames
};
double processCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}
// `frames` frames, or (seconds > 0) as many as fit in that time.
FrameRate framesPerSecond(int32_t frames, const std::function<void(int32_t)>& beforeFrame = {},
                          double seconds = 0) {
  FrameRate r;
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = processCpuMs();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  bool wasKept = false;
  int32_t n = 0;
  for (; seconds > 0 ? elapsed() < seconds : n < frames; n++) {
    if (beforeFrame) beforeFrame(n);
    const auto frameStart = std::chrono::steady_clock::now();
    const double cpu = processCpuMs();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    updateDialogAnimations();
    drawUI();
    winSwapBuffers();
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
    const double cpuMs = processCpuMs() - cpu;
    if (ms > r.slowestMs) r.slowestMs = ms, r.slowestCpuMs = cpuMs;
    const bool kept = dialogDrawnFromPicture(dlgNetwork);
    if (kept && !wasKept && n > 0) r.making++, r.makingCpuMs += cpuMs;
    else if (!kept) r.live++, r.liveCpuMs += cpuMs;
    else r.keptCpuMs += cpuMs;
    wasKept = kept;
  }
  const double total = elapsed();
  const int32_t keptFrames = n - r.making - r.live;
  r.fps = total > 0 ? n / total : 0;
  r.cpuMs = (processCpuMs() - cpuStart) / std::max(n, 1);
  r.makingCpuMs /= std::max(r.making, 1);
  r.liveCpuMs /= std::max(r.live, 1);
  r.keptCpuMs /= std::max(keptFrames, 1);
  return r;
}
void printRate(const std::string& what, const FrameRate& r) {
  std::printf("%s: %.1f fps, %.2f ms processor time a frame, slowest %.1f ms (%.1f ms processor time)\n",
              what.c_str(), r.fps, r.cpuMs, r.slowestMs, r.slowestCpuMs);
}
void printWaitingRoomFrames(const FrameRate& r) {
  std::printf("  frames that made the picture: %d, %.2f ms processor time each; drawn live: %d, %.2f ms; "
              "from the picture: %.2f ms\n",
              r.making, r.makingCpuMs, r.live, r.liveCpuMs, r.keptCpuMs);
}
// The waiting room and the lobby, each alone and both at once, at the plain window style.
void networkRuns(int32_t frames) {
  buildNetworkDialogs();
  appopt.windowStyle = 1;
  appopt.detailLevel = 2;
  const auto row = [&](const char* what, std::initializer_list<int32_t> shown) {
    for (int32_t d : {dlgNetwork, dlgInternet}) vtl.diags[d].open = 0;
    for (int32_t d : shown) vtl.diags[d].open = 1;
    framesPerSecond(30);
    printRate(what, framesPerSecond(frames));
  };
  row("network waiting room (8 seats, full chat)", {dlgNetwork});
  // A chat line every tenth frame: the room changes, so its kept picture is made anew.
  const FrameRate chat = framesPerSecond(frames, [](int32_t i) {
    if (i % 10 == 0) addChatLine("Spieler 2: Zeile " + std::to_string(i));
  });
  printRate("network waiting room, a chat line every 10th frame", chat);
  printWaitingRoomFrames(chat);
  // The chat line focused for three seconds: its caret blinks (500 ms on, 300 ms off).
  TVTLElement& edit = vtl.diags[dlgNetwork].elements[elNetworkChatEdit];
  edit.focused = 1;
  int32_t blinks = 0;
  uint8_t caretWas = vtl.caretOn;
  const FrameRate typing = framesPerSecond(0, [&](int32_t) {
    if (vtl.caretOn != caretWas) blinks++, caretWas = vtl.caretOn;
  }, 3.0);
  edit.focused = 0;
  printRate("network waiting room, chat line focused, caret blinking " + std::to_string(blinks) + " times in 3 s",
            typing);
  printWaitingRoomFrames(typing);
  row("internet lobby (201 rows)", {dlgInternet});
  row("network waiting room and lobby together", {dlgNetwork, dlgInternet});
}

// The start screen: the background picture and the ten flying cards (plain-coloured faces),
// the median and slowest of drawMenuCards' time a frame with the frame finished.
void startScreenRun(int32_t frames) {
  for (int32_t d = 1; d <= vtl.diags.count(); d++)
    if (vtl.diags[d].open) closeDialog(d);
  screenMode = 0;
  for (int s = 1; s <= 4; s++)
    for (int r = 1; r <= 32; r++) cardFaceTextures[s][r] = dealt_table::solidTexture(dealt_table::kFace);
  cardBackTexture = dealt_table::solidTexture(dealt_table::kBack);
  texStartBackground = loadingPictures.back;
  vtlInfo.fps = 60;
  initMenuCards();
  std::vector<double> ms;
  for (int32_t i = 0; i < frames + 30; i++) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    drawMenuCards();
    glFinish();
    if (i >= 30) ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    winSwapBuffers();
  }
  std::sort(ms.begin(), ms.end());
  std::printf("start screen, flying cards: drawMenuCards median %.2f ms, slowest %.2f ms a frame\n", ms[ms.size() / 2],
              ms.back());
}
}  // namespace

int main(int argc, char** argv) {
  checkBenchArgs(argc, argv,
                 "usage: xvfb-run -a -s \"-screen 0 1024x768x24\" ui_frames [--frames N] [--network]\n"
                 "  --frames N  frames per row (default 100)\n"
                 "  --network   only the waiting room and the lobby\n"
                 "  --live      every dialog drawn element by element, none from a kept picture\n",
                 {"--network", "--live"},
                 {"--frames"});
  int32_t frames = 100;
  bool networkOnly = false;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--network") == 0) networkOnly = true;
    if (std::strcmp(argv[i], "--live") == 0) dialogPictures = false;
    if (i + 1 < argc && std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
  }
  winSetBackend(WindowBackend::sdl);
  if (!winOpen("Skat", kWidth, kHeight) || !winCreateContext()) {
    std::printf("no window: %s (run under xvfb-run)\n", winLastError().c_str());
    return 1;
  }
  resetEngineModel();
  initFontTables();
  glSetupContextState(TVTLGLChoices(), false);
  readGLCapabilities(true);
  classifyAspect(kWidth, kHeight);
  setViewport(kWidth, kHeight);
  loadPictures(appFolder());
  buildDialogs();
  framesPerSecond(30);  // the dialogs fade in
  std::printf("ui_frames: %d frames per row, %dx%d, GL %d\n", int(frames), kWidth, kHeight, int(vtl.glVersion));
  if (networkOnly) {
    networkRuns(frames);
    winClose();
    return 0;
  }
  static const char* const kStyles[] = {"", "Default", "Rounded", "Curved", "Texture"};
  for (int32_t style = 1; style <= 4; style++)
    for (int32_t detail : {2, 5}) {
      appopt.windowStyle = style;
      appopt.detailLevel = detail;
      const FrameRate r = framesPerSecond(frames);
      std::printf("style %d %-8s detail %d (glass %s): %.1f fps, %.2f ms processor time a frame\n", int(style),
                  kStyles[style], int(detail), detail >= 3 ? "on" : "off", r.fps, r.cpuMs);
    }
  networkRuns(frames);
  lobbyClient.reset();
  startScreenRun(frames);
  winClose();
  return 0;
}
