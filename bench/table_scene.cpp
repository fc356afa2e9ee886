// Table scene frame-rate bench: a dealt table at 1024 x 768 drawn as the frame step draws it
// (the scene, then the engine's shine passes while "Spiegelung" is on) with the shipped
// pictures of the build (build/app/data), for each display combination the options allow:
// table design (and with it the table style), "Spiegelung", "Schatteneffekt", the 3D detail
// level and the card-face sheet; and the pick pass. "Weiche Schatten" needs an auxiliary
// buffer; where the context has none the bench says so and leaves it out, as the options do.
// Needs a display:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/table_scene [--frames N] [--all]
//       [--design D] [--mode M] [--detail L] [--face F] [--texture Q] [--dump FOLDER] [--unoptimised]
//       [--game NAME] [--view side|above] [--chips] [--moving] [--passes] [--deal]
// --game NAME (the names of the program's --game; "all" each of them in turn) draws that game's
// own table as its start deals it with its "Standardregeln", up to the user's first decision,
// instead of the plain-coloured Skat table. --game canasta --view side|above (and Canasta of
// --game all, seen from the side) draws Canasta's meld table in that view instead, reached by
// seeded self-play of computer seats: four seats in teams mid-hand (at least 12 melds, a closed
// canasta, a lay-off running), then six seats with three packs and at least 121 meld cards
// (four seats rarely lay that many before one goes out).
// --chips draws, after the Skat table, six-seat poker with a full bank, the seats' money, the
// pot in three piles and 60 chips in flight, and Blackjack with its bet stacks.
// By default every design in every mode at detail 5 with the first face sheet, every detail
// level with mirror and shadows, and the second sheet; --all runs every combination; the
// single-value options narrow the list. Each line: frames per second and the median and
// slowest frame in milliseconds, the processor time a frame took in all threads (the figure to
// compare on a busy machine) and the frames copied back whole (kept) and drawn in the part that
// changed (in part); the last line the slowest combination. --dump writes each
// combination's last frame as a PPM picture into the folder; --unoptimised draws every pass
// every frame (no kept background or frame, every wall of the shadow volumes, the shine's
// overlays over their whole extent, the fog that reaches no pixel, every card of a pile shaded
// whole), for a comparison on the same machine. A table that stands still is copied back whole
// from its kept frame; --moving raises and lowers a card of the
// user's hand by a hair every frame, so that each frame is drawn again where it changed, as
// while a card flies. --passes adds a line per combination with the milliseconds a frame spent
// in each step of the table frame (each step waited for with glFinish, which the line's frame
// rate then includes). --deal draws the game's deal instead (Skat without --game): the game
// started afresh for each combination and its frames drawn at 60 a second of the game's clock
// while its cards fly, started again when they all rest.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "bench/duel.h"
#include "core/cg.h"
#include "core/core_hooks.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/frame_pacing.h"
#include "engine/frame_part.h"
#include "engine/gl_context.h"
#include "engine/gl_immediate.h"
#include "engine/gl_setup.h"
#include "engine/picture_primitives.h"
#include "engine/screen_effects.h"
#include "engine/screen_mode.h"
#include "engine/skins.h"
#include "engine/text_draw.h"
#include "engine/window_form.h"
#include "engine/window_layout.h"
#include "platform/paths.h"
#include "platform/tick.h"
#include "platform/window.h"
#include "shell/shell_hooks.h"
#include "engine/frame_rate.h"
#include "table/animation.h"
#include "table/chips.h"
#include "table/draw_card.h"
#include "table/draw_stacks.h"
#include "core/program_state.h"
#include "table/scene.h"
#include "table/table_globals.h"
#include "table/table_layout.h"
#include "table/table_params.h"
#include "table/table_pictures.h"
#include "core/game_callbacks.h"
#include "core/seat_record.h"
#include "platform/random.h"
#include "shell/rummy_options_dialogs.h"
#include "table/table_game_hooks.h"
#include "engine/engine_dialogs.h"
#include "engine/message_box.h"
#include "engine/texts.h"
#include "games/casino/blackjack_registration.h"
#include "games/casino/blackjack_rules.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/poker_registration.h"
#include "games/family/gofish_registration.h"
#include "games/family/hearts_registration.h"
#include "games/family/jass_registration.h"
#include "games/family/maumau_registration.h"
#include "games/family/oldmaid_registration.h"
#include "games/family/schnapsen_registration.h"
#include "games/family/schwimmen_registration.h"
#include "games/family/war_registration.h"
#include "games/rummy/canasta_registration.h"
#include "games/rummy/canasta_state.h"
#include "games/rummy/romme_registration.h"
#include "games/skat/doppelkopf_registration.h"
#include "games/skat/schafkopf_registration.h"
#include "games/skat/skat_registration.h"
#include "shell/game_option.h"
#include "shell/main_window.h"
#include "shell/option_states.h"
#include "table/stacks.h"
#include "tests/support/dealt_table.h"
#include "tests/support/headless_skat.h"

namespace fs = std::filesystem;

namespace {
constexpr int32_t kWidth = 1024, kHeight = 768;

// The program folder of this build: <build>/app beside <build>/bench.
fs::path appFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path().parent_path() / "app";
}

// A program folder of our own whose data folder links the build's pictures: the card faces'
// cache files the loading writes go there, not into the build.
fs::path benchFolder(const fs::path& app) {
  std::string pattern = (fs::temp_directory_path() / "skat-table-scene-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  const fs::path root = pattern;
  fs::create_directories(root / "data");
  for (const char* sub : {"bilder", "vitrel", "local", "settings"})
    fs::create_directory_symlink(app / "data" / sub, root / "data" / sub);
  return root;
}

bool loadEnginePictures(const fs::path& vitrel) {
  for (const char* file : {"border.bmp", "load0.jpg", "load1.jpg", "loadback.bmp", "back.bmp", "titel.bmp", "elem.bmp",
                           "font.bmp", "detail.bmp", "cm1.bmp"})
    if (!fs::exists(vitrel / file)) {
      std::printf("%s not generated in %s: build the program first\n", file, vitrel.c_str());
      return false;
    }
  vtl.suppressTextureEvent = true;
  loadEngineTextures(vitrel.string() + "/");
  loadSurfaces();
  try {
    loadFonts();
  } catch (const std::exception& e) {
    std::printf("fonts not loaded: %s\n", e.what());
  }
  return true;
}

// [SECTION] a game's own table

// The dialogs of the program's main window with every game's "Standardregeln", which the
// games read as their lists start.
void buildProgramDialogs() {
  for (void (*reg)() : {registerSkatGame, registerHeartsGame, registerDoppelkopfGame, registerSchafkopfGame,
                        registerMaumauGame, registerCanastaGame, registerRommeGame, registerWarGame, registerPokerGame,
                        registerBlackjackGame, registerSchnapsenGame, registerOldMaidGame, registerGoFishGame,
                        registerJassGame, registerSchwimmenGame})
    reg();
  setLanguage("deutsch", 1);
  loadFragments();
  loadMessageTable();
  createMessageDialogs();
  createEngineDialogs();
  Tglapp::diagcreate();
  loadOptionPresets();
}

// The deal's frames draw nothing: the chips' departed slots, which the drawing compacts once
// a scene was measured, are compacted by the frames themselves again. Else the game waits
// for them for ever at the first chips that leave a stack.
void dealWithoutDrawing() { chipsDrawnByWindow = false; }

// The game started as "Spiel Starten" starts it, its moves run to rest, up to the user's
// first decision with every card at rest, or (a game that asks the user in another way) the
// user's hand dealt and at rest after a few minutes of the game's clock. False when neither.
bool dealGame(TGameId id, int32_t seats = 0) {
  resetHeadlessSkat(1, skatDefaultOptions);
  dealWithoutDrawing();
  // The game's clock moves by the frames below, so chips fly at their pace however fast the
  // frames come.
  useFakeTick(1000);
  cg.gameId = id;
  if (seats > 0) cg.seatCount = seats;
  cg.startGame(id, 0);
  // The bench answers no box: Canasta's partner is not announced.
  if (id == gidCanasta) canastaArea().partnerAnnounced = 1;
  const auto dealt = [] { return pendingMoveCount <= 0 && finishedMoves.count == 0 && stackUsed(sp[1]) > 0; };
  for (int frame = 0; frame < 3000; frame++) {
    headlessFrame();
    advanceFakeTick(50);
    const bool userAsked = inputState == 1 || (cg.gs.awaitingAction == 2 && cg.gs.akspieler == 1);
    if (userAsked && dealt()) break;
  }
  useRealTick();
  return dealt();
}

struct TCombination;
void apply(const TCombination& c);

// --deal: the game started as dealGame starts it, seen "Seitlich" in the combination's display, at 60 frames a second of
// its clock; the frames that follow deal its cards.
void startDeal(TGameId id, const TCombination& c) {
  resetHeadlessSkat(1, skatDefaultOptions);
  dealWithoutDrawing();
  useFakeTick(1000);
  envParam.perspective = 2;
  vtlInfo.fps = 60;
  cg.gameId = id;
  cg.startGame(id, 0);
  if (id == gidCanasta) canastaArea().partnerAnnounced = 1;
  // The start set the game's own display: the combination's again, its pictures loaded anew.
  envParam.tableDesign = envParam.cardStyle = 0;
  envParam.cardBack = 1;
  envParam.grayLevel = 50;
  apply(c);
}

// The chip games of --chips as their start deals them, up to the user's first decision with
// cards in hand: poker with six seats (its dialog's seat count, which its start reads), and
// Blackjack and 17 und 4 past the user's bet (their first question comes before the cards).
bool dealChipGame(TGameId id) {
  if (id == gidPoker && dlgGameOptions[gidPoker] != 0 && elPlayerCountList[gidPoker] != 0)
    setTopIndex(dlgGameOptions[gidPoker], elPlayerCountList[gidPoker], 5);
  if (id != gidBlackjack && id != gidSiebzehnUndVier) return dealGame(id, id == gidPoker ? 6 : 0);
  resetHeadlessSkat(1, skatDefaultOptions);
  dealWithoutDrawing();
  useFakeTick(1000);
  cg.gameId = id;
  cg.startGame(id, 0);
  const auto dealt = [] { return pendingMoveCount <= 0 && finishedMoves.count == 0 && stackUsed(sp[1]) > 0; };
  bool betPlaced = false;
  for (int frame = 0; frame < 6000; frame++) {
    headlessFrame();
    advanceFakeTick(50);
    if (cg.gs.awaitingAction != 2 || cg.gs.akspieler != 1) continue;
    if (cg.gs.bl.decisionKind == 106 && !betPlaced) {
      blackjackArea().betOffer = blackjackClampBet(0);
      cg.submitAction(2, 0, cg.gs.bl.optionValues[1]);
      betPlaced = true;
    } else if (cg.gs.bl.decisionKind != 106 && dealt()) {
      break;
    }
  }
  useRealTick();
  return dealt() && cg.gs.awaitingAction == 2 && cg.gs.akspieler == 1;
}

// The chip tables of --chips: every stack filled as a busy hand leaves it.
void fillChipTable(bool poker) {
  chipAnimation.reset();
  for (int32_t s = 1; s <= 16; s++) resetChipStack(s, s != chipBank);
  initChipStackPositions();
  for (int32_t s = 1; s <= playerCount; s++) chipTransferNow(chipBank, s, poker ? 800 : 400);
  if (poker) {
    // The pot in three piles of 1-chips, two of 4-chips, one of 20-chips.
    writeChips(chipPot, 0, 100, -1, 0);
    writeChips(chipPot, 1, 40, -1, 1);
    writeChips(chipPot, 2, 20, -1, 0);
    cg.gs.phase = 2;  // the start chips fly while more are planned
    static const int32_t values[3] = {1, 4, 20};
    for (int32_t k = 0; k < 60; k++) chipAnimation.queueMove(chipBank, 1 + k % playerCount, values[k % 3], true, 4, 1);
    chipAnimation.isIdle();
    chipAnimation.animate(120);
  } else {
    for (int32_t s = 9; s <= 8 + playerCount; s++) {
      if (s - 8 == blackjackArea().dealerSeat) continue;  // the dealer bets nothing
      writeChips(s, 1, 6, -1, 0);
      writeChips(s, 2, 3, -1, 1);
      writeChips(s, 4, 1, -1, 0);
    }
  }
  std::printf("table_scene: chips: %d seats, bank %d, pot %d, %d flying\n", int(playerCount), int(chipStackValue(chipBank)),
              int(chipStackValue(chipPot)), int(chipAnimation.moveCount()));
}

// [SECTION] Canasta's meld table

struct TMeldScene {
  const char* name;
  int32_t seats, packs;  // packs: the entry of "Kartensätze"
  int32_t melds, cards;  // at least, on the table
};

// The melds on the table: their number, the cards in them, whether one is a closed canasta.
void countMelds(int32_t& melds, int32_t& cards, bool& canasta) {
  int32_t own = 0, other = 0;
  meldTableMeldCounts(own, other);
  melds = cards = 0;
  canasta = false;
  for (int32_t n = 1; n <= 20 + other; n++) {
    if (n > own && n <= 20) continue;
    THand meld{};
    meldTableGetMeld(n, meld);
    if (handUsed(meld) == 0) continue;
    melds++;
    cards += handUsed(meld);
    canasta = canasta || handUsed(meld) >= 7;
  }
}

// The scene's hand played by computer seats from fixed seeds, cards landing at once, until the
// table holds what the scene asks; then at a window's pace up to the middle of the next lay-off,
// where the play stops. False when no seed's hand got there.
bool playMeldScene(const TMeldScene& scene) {
  const int32_t d = dlgGameOptions[gidCanasta];
  writeRummyPreset(gidCanasta);
  setTopIndex(d, elPlayerCountList[gidCanasta], scene.seats - 1);
  setTopIndex(d, elCanastaDeckList, scene.packs);
  setElementChecked(d, elCanastaTeams, scene.seats == 4 ? 1 : 0);
  useFakeTick(1000);
  int32_t mostCards = 0;  // the most meld cards a hand reached, for the message
  for (uint64_t seed = 1; seed <= 30; seed++) {
    resetHeadlessSkat(1, skatDefaultOptions);
    randomSeed(seed);
    cg.gameId = gidCanasta;
    cg.startGame(gidCanasta, 0);
    for (int32_t s = 1; s <= 8; s++) cg.seatRecords[s].kind = s <= scene.seats ? seatKindComputer : seatKindUser;
    // The bench answers no box: the partner is not announced, and a hand that ends is left
    // before its result shows.
    canastaArea().partnerAnnounced = 1;
    tableLandsAtOnce = true;
    bool ready = false;
    int32_t melds = 0, cards = 0;
    for (int f = 0; f < 200000 && cg.gs.phase != 5 && !(cg.gs.phase == 4 && cg.gs.step >= 9); f++) {
      headlessFrame();
      advanceFakeTick(ready ? 16 : 50);
      if (!ready) {
        bool canasta = false;
        countMelds(melds, cards, canasta);
        mostCards = std::max(mostCards, cards);
        if (melds < scene.melds || cards < scene.cards || !canasta) continue;
        ready = true;
        tableLandsAtOnce = false;
        envParam.animSpeed = 1;
        vtlInfo.fps = 60;
        continue;
      }
      const TMeldLayOffView v = meldTableLayOff();
      if (!v.running || v.t < 0.3f) continue;
      countMelds(melds, cards, ready);
      std::printf("table_scene: canasta %s: seed %d, %d melds, %d meld cards, a lay-off at %.2f\n", scene.name,
                  int(seed), int(melds), int(cards), double(v.t));
      useRealTick();
      return true;
    }
    tableLandsAtOnce = false;
  }
  useRealTick();
  std::printf("table_scene: canasta %s: no hand of 30 seeds reached %d melds with %d cards and a canasta (%d cards at most)\n",
              scene.name, int(scene.melds), int(scene.cards), int(mostCards));
  return false;
}

// One display combination.
struct TCombination {
  int32_t design;  // table design and room 1..5
  int32_t mode;    // 0 plain, 2 shadows, 4 mirror, 5 both
  int32_t detail;  // 3D detail 1..5
  int32_t face;    // card-face sheet 1 "Französisch", 2 "Deutsch"
};

const char* modeName(int32_t mode) {
  switch (mode) {
    case 0: return "plain";
    case 2: return "shadows";
    case 4: return "mirror+shine";
    case 5: return "mirror+shine+shadows";
    default: return "?";
  }
}

// The options as the graphics dialog and "Anzeige" set them, and the pictures they load.
void apply(const TCombination& c) {
  appopt.reflection = c.mode == 4 || c.mode == 5;
  appopt.shadows = c.mode == 2 || c.mode == 5;
  appopt.softShadows = false;
  appopt.detailLevel = c.detail;
  if (envParam.tableDesign != c.design) {
    envParam.tableDesign = envParam.roomNo = c.design;
    const int32_t level = std::clamp(appopt.textAccuracy, 1, 3);
    envParam.tableDir = envParam.roomDir = "\\" + std::to_string(level) + "\\env" + std::to_string(c.design);
    loadTableParams();
    loadTablePictures(true);
  }
  if (envParam.cardStyle != c.face) {
    envParam.cardStyle = c.face;
    loadCardPictures(true);
  }
}

// One frame as the frame step draws it: cleared (the colour kept where only the changed part
// is drawn and presented), the scene, the shine passes, the present (left out for a frame that
// is read back).
void drawFrame(int32_t mode, bool swap = true) {
  const bool keepColour = swap && mode != 1 && beginFramePart(false);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (keepColour ? 0 : GL_COLOR_BUFFER_BIT));
  if (mode == 1) {
    // The pick pass as the pick runs it: selection mode, names only.
    GLuint buffer[100];
    glSelectBuffer(100, buffer);
    immRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    pickNamesMode = 1;
    drawTableScene(1, false);
    pickNamesMode = 0;
    immRenderMode(GL_RENDER);
  } else {
    drawTableScene(mode, false);
    drawShinePasses();
    drawOtherFrameBoxes(drawShinePasses);
    drawFrameDialogs([] {});
    noteInterfaceDrawn();
  }
  presentFrame(swap);
}

// One more frame of the mode, read back as a PPM picture.
void dumpFrame(int32_t mode, const std::string& path) {
  drawFrame(mode, false);
  std::vector<unsigned char> rgb(size_t(kWidth) * kHeight * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fprintf(f, "P6\n%d %d\n255\n", int(kWidth), int(kHeight));
    for (int32_t row = kHeight - 1; row >= 0; row--) std::fwrite(&rgb[size_t(row) * kWidth * 3], 1, size_t(kWidth) * 3, f);
    std::fclose(f);
  }
}

// [SECTION] the time of each step

struct TPassTimes {
  bool on = false;
  std::vector<std::pair<std::string, double>> ms;  // in the order first seen
  std::chrono::steady_clock::time_point last;

  void start() {
    glFinish();
    last = std::chrono::steady_clock::now();
  }
  void add(const std::string& step) {
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    const double d = std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
    for (auto& [name, total] : ms)
      if (name == step) {
        total += d;
        return;
      }
    ms.emplace_back(step, d);
  }
  void print(int32_t frames) const {
    std::printf("  steps, ms a frame:");
    double sum = 0;
    for (const auto& [name, total] : ms) std::printf(" %s %.2f,", name.c_str(), total / frames), sum += total;
    std::printf(" all %.2f\n", sum / frames);
  }
} passTimes;

void notePass(const char* step) { passTimes.add(step); }

struct TFigures {
  double fps, medianMs, slowestMs;
  double cpuMs;  // processor time of the process (all its threads) a frame: steadier under load
  uint32_t kept, inPart;  // frames copied back whole, frames drawn in the part that changed
};

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The first frames of a combination compile the software renderer's shaders; not counted.
// A frame's time runs from one swap to the next (glFinish makes the swap wait for the frame).
// The frames of deals while cards fly (a deal that ends is started again, its resting frames
// not counted), as measure takes them.
TFigures measureDeal(TGameId id, const TCombination& c, int32_t frames) {
  const auto step = [] {
    headlessFrame();
    advanceFakeTick(16);
  };
  startDeal(id, c);
  for (int i = 0; i < 10; i++) step(), drawFrame(c.mode);
  glFinish();
  std::vector<double> ms;
  const uint32_t keptBefore = keptSceneFrames, partsBefore = partialSceneFrames;
  passTimes.ms.clear();
  if (passTimes.on) scenePassDone = notePass;
  double cpu = 0, seconds = 0;
  for (int tries = 0; int32_t(ms.size()) < frames && tries < 50 * frames; tries++) {
    step();
    if (pendingMoveCount <= 0) {
      if (stackUsed(sp[1]) > 0 && (inputState == 1 || cg.gs.awaitingAction == 2)) {
        // The new pictures' first frames are not the deal's.
        startDeal(id, c);
        for (int i = 0; i < 3; i++) drawFrame(c.mode);
      }
      continue;
    }
    if (scenePassDone) passTimes.start();
    const double cpuStart = processCpuMs();
    const auto start = std::chrono::steady_clock::now();
    drawFrame(c.mode);
    if (scenePassDone) passTimes.add("swap");
    glFinish();
    const double d = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ms.push_back(d);
    seconds += d / 1000;
    cpu += processCpuMs() - cpuStart;
  }
  scenePassDone = nullptr;
  useRealTick();
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  return {seconds > 0 ? double(ms.size()) / seconds : 0, ms[ms.size() / 2], ms.back(), cpu / double(ms.size()),
          keptSceneFrames - keptBefore, partialSceneFrames - partsBefore};
}

TFigures measure(int32_t mode, int32_t frames, bool moving) {
  // A hair up, a hair down: the frame changes, the picture hardly.
  auto nudge = [moving](int i) {
    if (moving && stackUsed(sp[1]) > 0) sp[1].slots[1].pose.z += i % 2 == 0 ? 0.5f : -0.5f;
  };
  for (int i = 0; i < 10; i++) nudge(i), drawFrame(mode);
  glFinish();
  std::vector<double> ms;
  const uint32_t keptBefore = keptSceneFrames, partsBefore = partialSceneFrames;
  const double cpuStart = processCpuMs();
  passTimes.ms.clear();
  if (passTimes.on && mode != 1) scenePassDone = notePass;
  const auto start = std::chrono::steady_clock::now();
  auto last = start;
  for (int i = 0; i < frames; i++) {
    if (scenePassDone) passTimes.start();
    nudge(i);
    drawFrame(mode);
    if (scenePassDone) passTimes.add("swap");
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  scenePassDone = nullptr;
  const double s = std::chrono::duration<double>(last - start).count();
  const double cpu = (processCpuMs() - cpuStart) / frames;
  std::sort(ms.begin(), ms.end());
  return {s > 0 ? frames / s : 0, ms[ms.size() / 2], ms.back(), cpu, keptSceneFrames - keptBefore,
          partialSceneFrames - partsBefore};
}

std::vector<TCombination> combinations(bool all) {
  std::vector<TCombination> list;
  if (all) {
    for (int32_t design = 1; design <= 5; design++)
      for (int32_t mode : {0, 2, 4, 5})
        for (int32_t detail = 1; detail <= 5; detail++)
          for (int32_t face = 1; face <= 2; face++) list.push_back({design, mode, detail, face});
    return list;
  }
  for (int32_t design = 1; design <= 5; design++) {
    for (int32_t mode : {0, 2, 4, 5}) list.push_back({design, mode, 5, 1});
    for (int32_t detail = 1; detail <= 4; detail++) list.push_back({design, 5, detail, 1});
    list.push_back({design, 5, 5, 2});
  }
  return list;
}

const char* optionText(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; i++)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return nullptr;
}

int32_t optionValue(int argc, char** argv, const char* name, int32_t otherwise) {
  for (int i = 1; i + 1 < argc; i++)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return otherwise;
}

bool hasFlag(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; i++)
    if (std::strcmp(argv[i], name) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  installShellHooks();
  installCoreHooks();
  checkBenchArgs(argc, argv,
                 "usage: xvfb-run -a -s \"-screen 0 1024x768x24\" table_scene [--frames N] [--all] [--design D]\n"
                 "       [--mode M] [--detail L] [--face F] [--texture Q] [--dump FOLDER] [--unoptimised]\n"
                 "       [--game NAME] [--view side|above] [--chips] [--moving] [--passes] [--deal]\n",
                 {"--all", "--unoptimised", "--chips", "--moving", "--passes", "--deal"},
                 {"--frames", "--design", "--mode", "--detail", "--face", "--texture", "--dump", "--game", "--view"});
  const char* view = optionText(argc, argv, "--view");
  if (view != nullptr && std::strcmp(view, "side") != 0 && std::strcmp(view, "above") != 0) {
    std::printf("--view takes side or above\n");
    return 2;
  }
  std::vector<std::pair<std::string, TGameId>> games;
  bool allGames = false;
  if (const char* name = optionText(argc, argv, "--game")) {
    TGameId id = gidNone;
    if (!gameOfOptionName(name, id)) {
      std::printf("unknown game %s; accepted names: %s\n", name, acceptedGameNames().c_str());
      return 2;
    }
    if (id != gidNone) {
      games.emplace_back(name, id);
    } else {
      allGames = true;
      for (const char* each : {"skat", "doppelkopf", "schafkopf", "canasta", "romme", "gin", "poker", "blackjack",
                               "17und4", "hearts", "jass", "schnapsen", "66", "maumau", "schwimmen", "war", "gofish",
                               "oldmaid"})
        if (gameOfOptionName(each, id)) games.emplace_back(each, id);
    }
  }
  const bool chips = hasFlag(argc, argv, "--chips");
  const bool moving = hasFlag(argc, argv, "--moving");
  passTimes.on = hasFlag(argc, argv, "--passes");
  const bool deal = hasFlag(argc, argv, "--deal");
  if (deal && games.empty()) games.emplace_back("skat", gidSkat);
  if (chips) {
    if (games.empty()) games.emplace_back("", gidNone);
    games.emplace_back("poker", gidPoker);
    games.emplace_back("blackjack", gidBlackjack);
  }
  const int32_t frames = std::max(1, optionValue(argc, argv, "--frames", 100));
  const int32_t onlyDesign = optionValue(argc, argv, "--design", 0), onlyMode = optionValue(argc, argv, "--mode", -1);
  const int32_t onlyDetail = optionValue(argc, argv, "--detail", 0), onlyFace = optionValue(argc, argv, "--face", 0);
  const fs::path app = appFolder();
  const fs::path root = benchFolder(app);
  if (root.empty()) {
    std::printf("no temporary folder\n");
    return 1;
  }
  winSetBackend(WindowBackend::sdl);
  if (!winOpen("Skat", kWidth, kHeight) || !winCreateContext()) {
    std::printf("no window: %s (run under xvfb-run)\n", winLastError().c_str());
    return 1;
  }
  glSetupContextState(TVTLGLChoices(), false);
  readGLCapabilities(true);
  classifyAspect(kWidth, kHeight);
  setViewport(kWidth, kHeight);
  setProgramFolder(root.string());
  appopt.vitrelFolder = programPath("\\data\\vitrel");
  appopt.textAccuracy = std::clamp(optionValue(argc, argv, "--texture", 2), 1, 3);
  sceneShortcuts = shineWithoutFog = shineMarksReused = pileDepthFirst = !hasFlag(argc, argv, "--unoptimised");
  int status = 0;
  if (!loadEnginePictures(app / "data" / "vitrel")) {
    status = 1;
  } else {
    if (!games.empty()) buildProgramDialogs();
    // Without --game one pass over the plain-coloured Skat table; with it one pass per game;
    // Canasta with --view, or among all games, one pass per meld scene.
    if (games.empty()) games.emplace_back("", gidNone);
    static const TMeldScene kMeldScenes[] = {{"four seats in teams", 4, 2, 12, 0}, {"six seats, three packs", 6, 3, 0, 121}};
    std::vector<std::tuple<std::string, TGameId, const TMeldScene*>> passes;
    for (const auto& [name, id] : games) {
      if (id == gidCanasta && (view != nullptr || allGames))
        for (const TMeldScene& scene : kMeldScenes) passes.emplace_back(name, id, &scene);
      else
        passes.emplace_back(name, id, nullptr);
    }
    for (const auto& [name, id, scene] : passes) {
      screenMode = 1;
      if (id == gidNone) {
        dealt_table::dealSkat();
      } else if (scene != nullptr) {
        if (!playMeldScene(*scene)) {
          status = 1;
          continue;
        }
      } else if (!((chips && id == gidPoker) || id == gidBlackjack || id == gidSiebzehnUndVier ? dealChipGame(id)
                                                                                               : dealGame(id))) {
        std::printf("table_scene: %s never reached the user's first decision\n", name.c_str());
        status = 1;
        continue;
      }
      // The view the program starts in: "Seitlich", the user's hand whole in the window;
      // --view's for the meld scenes.
      envParam.perspective = view != nullptr && std::strcmp(view, "above") == 0 ? 1 : 2;
      buildTableLayout(false);
      envParam.tableDesign = envParam.cardStyle = 0;
      envParam.cardBack = 1;
      envParam.grayLevel = 50;
      if (chips && (id == gidPoker || id == gidBlackjack)) fillChipTable(id == gidPoker);
      std::printf("table_scene: %s dealt, %dx%d, %d frames a line, texture level %d, GL %d, LP_NUM_THREADS=%s\n",
                  id == gidNone ? "Skat" : name.c_str(), kWidth, kHeight, int(frames), int(appopt.textAccuracy),
                  int(vtl.glVersion), std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(unset)");
      if (vtl.noAuxBuffers) std::printf("Weiche Schatten: not available (no auxiliary buffer), as the options say\n");
      TCombination slowest{};
      double slowestFps = 1e9;
      for (const TCombination& c : combinations(hasFlag(argc, argv, "--all"))) {
        if ((onlyDesign && c.design != onlyDesign) || (onlyMode >= 0 && c.mode != onlyMode) ||
            (onlyDetail && c.detail != onlyDetail) || (onlyFace && c.face != onlyFace))
          continue;
        apply(c);
        const TFigures f = deal && scene == nullptr ? measureDeal(id, c, frames) : measure(c.mode, frames, moving);
        if (const char* folder = optionText(argc, argv, "--dump"))
          dumpFrame(c.mode, std::string(folder) + "/" + (id == gidNone ? std::string() : name + "_") +
                                (scene != nullptr ? std::to_string(scene->packs) + "packs_" : std::string()) + "design" +
                                std::to_string(c.design) + "_mode" + std::to_string(c.mode) + "_detail" +
                                std::to_string(c.detail) + "_face" + std::to_string(c.face) + ".ppm");
        std::printf(
            "design %d (style %d) %-21s detail %d face %d: %6.1f fps, median %5.2f ms, slowest %6.2f ms, cpu %5.2f ms, "
            "kept %u, in part %u\n",
            int(c.design), int(envParam.tableStyle), modeName(c.mode), int(c.detail), int(c.face), f.fps, f.medianMs,
            f.slowestMs, f.cpuMs, unsigned(f.kept), unsigned(f.inPart));
        if (passTimes.on) passTimes.print(frames);
        std::fflush(stdout);
        if (f.fps < slowestFps) slowestFps = f.fps, slowest = c;
      }
      if (slowestFps < 1e9)
        std::printf("slowest: design %d %s detail %d face %d: %.1f fps\n", int(slowest.design), modeName(slowest.mode),
                    int(slowest.detail), int(slowest.face), slowestFps);
      const TFigures pick = measure(1, frames, false);
      std::printf("pick pass: %.1f fps\n", pick.fps);
    }
  }
  winClose();
  std::error_code ec;
  fs::remove_all(root, ec);
  return status;
}
