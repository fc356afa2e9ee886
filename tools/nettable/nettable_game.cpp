// nettable's real games: the core without a screen, the transport's events handled between
// frames as the main window handles them, the continue reactions, and one line per game.
#include "tools/nettable/nettable_game.h"

#include <unistd.h>

#include <utility>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/engine_events.h"
#include "games/rummy/canasta_registration.h"
#include "games/skat/skat_registration.h"
#include "net/net_digest.h"
#include "net/net_events.h"
#include "net/net_rules.h"
#include "net/net_sync.h"
#include "net/net_transport.h"
#include "platform/alert.h"
#include "platform/random.h"
#include "shell/channel_parts.h"
#include "core/program_state.h"
#include "tests/support/headless_skat.h"

namespace {
TableGameSettings settings;
std::function<void(const std::string&)> say;
uint32_t frames = 0;
int32_t lastReported = 0;   // games of the list already printed
int32_t lastContinued = -1; // games played when the continue reactions were last pressed
bool started = false;

TGameCallbacks wrapped;
std::string (*originalListText)(const TGameResult&) = nullptr;

std::string valuesLine() {
  std::string line = "values";
  for (int n = 1; n <= playerCount; n++) line += " " + std::to_string(cg.gs.listTotals[netSeatToLocal(n)]);
  return line;
}

// The end of every game asks for its list line: the state is whole there.
std::string reportingListText(const TGameResult& r) {
  if (cg.gs.gamesPlayed > lastReported) {
    lastReported = cg.gs.gamesPlayed;
    say("digest " + std::to_string(cg.gs.gamesPlayed) + " " + netDigestText(netStateDigest()));
    say(valuesLine());
  }
  return originalListText ? originalListText(r) : std::string();
}

void pressContinueBetweenGames() {
  TNetz& t = netTransport;
  if (!t.inTransfer || cg.gs.gamesPlayed < 1 || lastContinued == cg.gs.gamesPlayed) return;
  lastContinued = cg.gs.gamesPlayed;
  netResultContinue();
  netGameListContinue();
}

// Frames the main loop did not run itself: the first frame event of its frame step is its
// own; any other (within a frame event, in the reading of a record, at the start of play)
// runs inside a wait.
bool inMainLoopFrame = false;
int32_t mainLoopFrameEvents = 0;
int32_t frameDepth = 0;

void keepTimeLimitInWaits(bool engineNested) {
  const bool waiting = engineNested || frameDepth > 1 || !inMainLoopFrame || mainLoopFrameEvents > 1;
  if (!waiting || std::chrono::steady_clock::now() < settings.endAt) return;
  say("time limit in a wait");
  _exit(0);
}

void frameEvent(uint8_t, int32_t x, int32_t y) {
  if (x != evFrame) return;
  const bool nested = y == 0;
  frameDepth++;
  if (inMainLoopFrame && frameDepth == 1) mainLoopFrameEvents++;
  keepTimeLimitInWaits(nested);
  if (++frames % 3 == 0 && netTickDue()) netTransport.tick();
  if (!nested) handleQueuedNetEvents();
  if (isNetGame() && screenMode != 0) cg.seatRecords[1].kind = seatKindComputer;
  pressContinueBetweenGames();
  if (!nested && screenMode != 0) {
    handOverFinishedMoves([](const TFinishedMove& m) { cg.cardDone(m.srcStack, m.dstStack, m.srcIndex, m.dstIndex); });
    cg.gameTick();
  }
  animationStep();
  frameDepth--;
}

void setUpWaitingRoomOptions() {
  drawOptionRows(true);
  for (size_t o = 0; o < settings.options.size() && o < 8; o++) waitingRoom.option[int(o + 1)] = settings.options[o] - '0';
}

TGameId gameOf(const std::string& name) { return name == "canasta" ? gidCanasta : gidSkat; }
}  // namespace

void setUpTableGame(const TableGameSettings& s, std::function<void(const std::string&)> sayLine) {
  settings = s;
  say = std::move(sayLine);
  registerSkatGame();
  registerCanastaGame();
  resetHeadlessSkat(1, skatDefaultOptions);
  tableLandsAtOnce = true;
  screenMode = 0;  // nothing on the table until play starts
  randomFixSeed(s.seed);
  randomSeed(s.seed);
  const TGameId id = gameOf(s.game);
  cg.gameId = id;
  cg.gs.optionsGameId = id;
  vtl.autoPlay = true;
  wrapped = *registeredGameCallbacks(id);
  originalListText = wrapped.listText;
  wrapped.listText = &reportingListText;
  registerGameCallbacks(id, &wrapped);
  // The waiting room is set up as the table opens: every rules string sent before the start
  // (the answer to a joining machine included) then carries option values a receiver takes.
  setUpWaitingRoomOptions();
  TNetz& t = netTransport;
  t.hooks.event = [](int code, const std::string& text) {
    if (code != 25 && code != 26 && code != 27) say("event " + std::to_string(code) + (text.empty() ? "" : " " + text.substr(0, 40)));
    takeNetEvent(code, text);
  };
  setEngineEventHandler(frameEvent);
  // A table error (a deal from an empty stock, say) would otherwise go to a box nobody sees.
  setAlertSink([](const std::string& text) { say("alert " + text); });
}

bool tableGameReady() {
  const TNetz& t = netTransport;
  // Through a relay the lowest client seat leads the table and starts it.
  const bool leads = t.isHost || (t.isClient && t.isRelayMode() && t.ownSeat != 0 && isGameMaster(t));
  if (!leads || started) return false;
  int32_t humans = 0;
  for (int s = 1; s <= 8; s++) humans += t.seats[s].state == 1 || t.seats[s].state == 2;
  return humans >= settings.machines;
}

void startTableGame() {
  TNetz& t = netTransport;
  started = true;
  setUpWaitingRoomOptions();
  t.rules.players = 0;
  std::string rules;
  buildRulesString(rules);
  const int32_t players = t.rules.players;
  for (int s = 1; s <= 8; s++) {
    if (s > players) t.seats[s].state = 5;
    else if (t.seats[s].state == 3) t.seats[s].state = 0;
  }
  t.sendGameInfo();
  say("start " + std::to_string(players) + " players");
  startNetworkGame();
}

bool tableGameOver() {
  const TNetz& t = netTransport;
  return (lastReported >= 1 && cg.gs.listOver != 0) || t.gameEnded;
}

void markMainLoopFrame(bool inside) {
  inMainLoopFrame = inside;
  mainLoopFrameEvents = 0;
}
