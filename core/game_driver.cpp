// The game driver: TCG::gameTick advances the running game once per frame, TCG::submitAction
// takes every action of every seat, TCG::cardDone ends the wait for a card move. Elapsed
// times are tick differences, so the wrap of the 32-bit tick never stops the game.
//
// [SECTION] stacks and seat records
// [SECTION] computer and network section
// [SECTION] bubbles and the game step
// [SECTION] gameTick
// [SECTION] submitAction
// [SECTION] cardDone
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/auto_decide.h"
#include "core/card_ai.h"
#include "core/cg.h"
#include "core/decision_panel.h"
#include "engine/engine_switches.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/shell_hooks.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/env_param.h"
#include "engine/frame_times.h"
#include "engine/screen_mode.h"
#include "engine/stopwatch.h"
#include "net/net_glue.h"
#include "net/net_transport.h"
#include "platform/alert.h"
#include "platform/tick.h"
#include "sound/sound_services.h"
#include "table/chips.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"

uint32_t decisionShownTick = 0;

namespace {

// [SECTION] stacks and seat records

// Every stack into its seat record, each followed by refreshing the stack's hand copy. A
// game that keeps what its player did to the stacks is never restored from the records: only
// the hand copies of the stacks that changed since they were last refreshed are.
void snapshotStacks(TCG& c) {
  const TGameCallbacks* t = registeredGameCallbacks(c.gameId);
  const bool restored = !(t && t->keepsStacksAroundAIMove);
  if (!restored) {
    refreshChangedHands(t->stacksReadByAIMove != 0 ? t->stacksReadByAIMove : ~0u);
    return;
  }
  for (int i = 1; i <= stackCount; i++) {
    seatRecordToTCG(c.seatRecords[i], sp[i]);
    syncHandFromSlots(sp[i]);
  }
}

// Undoes what a computer player changed in the stacks while it searched.
void restoreStacks(const TCG& c) {
  for (int i = 1; i <= stackCount; i++) seatRecordFromTCG(c.seatRecords[i], sp[i]);
}

bool seatToActValid(const TCG& c) { return c.gs.akspieler >= 1 && c.gs.akspieler <= seatRecordCount; }

uint8_t seatKindToAct(const TCG& c) { return seatToActValid(c) ? c.seatRecords[c.gs.akspieler].kind : uint8_t(seatKindUser); }

int32_t clampedMs(uint32_t ms) {
  return ms > uint32_t(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max() : int32_t(ms);
}

// [SECTION] computer and network section

// Whether the decision open now takes an action of this kind.
bool actionAccepted(const TDecisionBlock& bl, int kind) {
  switch (kind) {
    case 0: return bl.cardsSelectable != 0;
    case 3: return bl.pilesSelectable != 0;
    case 2:
    case 4:
    case 6: return true;
    default: return false;  // kind 1 only carries cards; other kinds are unknown
  }
}

bool fitsInt16(int32_t v) { return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max(); }

// Replays the oldest received move of a seat played elsewhere, never forwarding it again.
// A move this machine cannot replay as sent is refused whole with a protocol line. True
// when a move was taken.
bool takeNetworkMove(TCG& c) {
  uint8_t kind = seatKindToAct(c);
  bool remoteSeat = (kind == seatKindComputer && (!isGameMaster(netTransport) || netTransport.holdsLoggedMove())) ||
                    (kind == seatKindNetwork && c.gs.akspieler != 1);
  if (!remoteSeat) return false;
  if (!netTransport.hasInput() || netTransport.checker.isWaiting()) return false;
  TNetMove move;
  if (!netTransport.popInput(move)) return false;
  refreshCurrentHand(false);
  int action = fromWireAction(move.wireAction);
  if (!fitsInt16(move.a) || !fitsInt16(move.b)) {
    netTransport.log("Zug verworfen: Wert außerhalb des Bereichs (" + std::to_string(move.a) + ", " +
                     std::to_string(move.b) + ")");
    netTransport.refuseTakenMove();
    return true;
  }
  // Counted but not taken, a move would hold the seat's real move of that number back for good.
  if (action != 1 && !actionAccepted(c.gs.bl, action)) {
    netTransport.log("Zug verworfen: Aktion " + std::to_string(move.wireAction) + " passt nicht zur Entscheidung");
    netTransport.refuseTakenMove();
    return true;
  }
  if (action == 1) {
    THand cards = c.gs.bl.selhand;
    if (!decodeHandText(move.cardText, cards) || !selectionHeldBySeat(cards, c.gs.akspieler)) {
      netTransport.log("Zug verworfen: Karten, die der Platz nicht hält");
      netTransport.refuseTakenMove();
      return true;
    }
    takeOwedDecisionCopy();
    c.gs.bl.selhand = cards;
    if (gameFactsOf(c.gameId).movedCardsClearPileFlag) gameAreas.canastaClearPileFlag();
    gameAreas.rommeSelection() = c.gs.bl.selhand;
    gameAreas.canastaSelection() = c.gs.bl.selhand;
    c.submitAction(1, move.a, move.b, &cards, 0, true, false);
  } else {
    c.submitAction(action, move.a, move.b, nullptr, 0, true, false);
  }
  return true;
}

// A lost poker seat folds at once; the user's expired turn clock decides for the user.
void handleNetworkTimeouts(TCG& c) {
  if (!isNetGame()) return;
  bool reconnecting = netTransport.getReconnectKind() != 0;
  if (gameFactsOf(c.gameId).lostSeatFolds && netTransport.isSeatLost(c.gs.akspieler, false, false) && !reconnecting) {
    c.submitAction(2, 0, c.gs.bl.optionValues[1], nullptr, 0, true);
  } else if (netTransport.clockRunning && netTransport.nextTurnClockWarning(false) == 100 &&
             !reconnecting && c.gs.akspieler == 1) {
    autoDecide(true);
  }
}

bool computerPlaysSeat(const TCG& c, bool net) {
  uint8_t kind = seatKindToAct(c);
  bool lostAndSilent = kind == seatKindNetwork && netTransport.isSeatLost(c.gs.akspieler, false, true) &&
                       netTransport.getReconnectKind() == 0;
  if (kind != seatKindComputer && !lostAndSilent) return false;
  // While the table waits for its seats after a host change their logs may still bring the
  // moves the old host made; the own seat may go on, its moves are logged and resent.
  if (net && netTransport.isReconnecting() && c.gs.akspieler != 1) return false;
  // A new host plays its computer seats on from the moves the old host made for them.
  if (net && netTransport.holdsLoggedMove()) return false;
  return !net || isGameMaster(netTransport) || (engineAutoPlay() && c.gs.akspieler == 1);
}

// The seat to act moves: its card-AI object, or the game's own computer player. Skat keeps
// what its player did to the stacks; every other game gets them back as they were.
void computerMove(TCG& c, bool net) {
  if (!computerPlaysSeat(c, net)) return;
  uint32_t now = getTickCount();
  if (c.gs.akspieler == 1 && tickDiff(now, decisionShownTick) <= uint32_t(2 * envParam.bubbleTime)) return;
  markStopwatch(4, now);
  snapshotStacks(c);
  stopwatchElapsed(4);
  markStopwatch(3);
  {
    TFrameWorkTimer timer(fwComputerMove);
    // Most games have no card-AI object at all: the registry is not searched for one.
    if (TAbstractCardAIImpl* ai = aiRegistry.empty() ? nullptr : getCardAIByType(c.gameId))
      ai->play();
    else
      gameAIMove();
  }
  stopwatchElapsed(3);
  const TGameCallbacks* t = registeredGameCallbacks(c.gameId);
  if (!(t && t->keepsStacksAroundAIMove)) restoreStacks(c);
}

// A learning case memory reads the seat to act's situation from the stacks as they stand.
void noteLearningSituation(TCG& c) {
  const TGameCallbacks* t = registeredGameCallbacks(c.gameId);
  if (!t || !t->situationWanted || !t->noteSituation || !t->situationWanted()) return;
  snapshotStacks(c);
  t->noteSituation();
}

void computerAndNetworkSection(TCG& c) {
  if (c.gs.msSinceStep < envParam.aiDelay || c.gs.awaitingAction != 2 || c.gs.tutorialMode) return;
  // Outside a network game nothing here starts one: the network's checks are skipped.
  const bool net = isNetGame();
  if (net && !netTransport.clockRunning && c.gs.phase >= 2 && c.gs.akspieler == 1)
    netTransport.startTurnClock(0);
  noteLearningSituation(c);
  if (net && !takeNetworkMove(c)) handleNetworkTimeouts(c);
  computerMove(c, net && isNetGame());
}

// [SECTION] bubbles and the game step

void endBubble(TGameState& gs, int i) {
  gs.bubbleState[i] = 0;
  const TBubbleEntry& b = gs.bubbles[i];
  if (b.dialog >= 1 && b.element >= 1 && vtl.diags.valid(b.dialog) && b.element <= kMaxElements)
    setElementVisible(b.dialog, b.element, 0);
}

// The bubble states of seats 0..7 and of seats bubbleSeats - 7..bubbleSeats, as bytes: the
// frame asks them every tick, and the walk seat by seat jumped on every state.
struct TBubbleBytes {
  uint64_t low, high;
};

TBubbleBytes bubbleBytes(const TGameState& gs) {
  static_assert(bubbleSeats >= 7 && bubbleSeats < 16 && sizeof gs.bubbleState == bubbleSeats + 1);
  TBubbleBytes b;
  std::memcpy(&b.low, &gs.bubbleState[0], 8);
  std::memcpy(&b.high, &gs.bubbleState[bubbleSeats - 7], 8);
  return b;
}

// The zero bytes of x, each marked by its top bit. Exact: no carry runs from byte to byte.
constexpr uint64_t zeroBytes(uint64_t x) {
  constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
  return ~(((x & low7) + low7) | x | low7);
}

// The top bits of the eight bytes gathered into bits 0..7 (byte 0 into bit 0).
constexpr uint32_t byteTopBits(uint64_t tops) { return uint32_t(((tops >> 7) * 0x0102040810204080ull) >> 56); }

// The seats whose bubble state is `state`, as bits 0..bubbleSeats.
uint32_t seatsInState(const TBubbleBytes& b, uint8_t state) {
  const uint64_t pattern = state * 0x0101010101010101ull;
  return byteTopBits(zeroBytes(b.low ^ pattern)) | byteTopBits(zeroBytes(b.high ^ pattern)) << (bubbleSeats - 7);
}

constexpr uint32_t allBubbleSeats = (2u << bubbleSeats) - 1;

// A timed bubble ends after its duration, but not while its seat still speaks.
void endTimedBubbles(TGameState& gs, uint32_t now) {
  // Most frames show no bubble: nothing to end or look for.
  if (const TBubbleBytes b = bubbleBytes(gs); (b.low | b.high) == 0) {
    gs.anyBubble = 0;
    return;
  }
  // Seat by seat upwards. Asking a seat's voice may start another bubble: the timed seats
  // above it are read again.
  for (uint32_t timed = seatsInState(bubbleBytes(gs), 3); timed != 0;) {
    const int i = std::countr_zero(timed);
    const TBubbleEntry& b = gs.bubbles[i];
    bool over = engineFastMode() ||
                (tickDiff(now, b.startTick) > uint32_t(std::max(b.duration, 0)) && processVoiceQueue(i) == 0);
    if (over) endBubble(gs, i);
    timed = seatsInState(bubbleBytes(gs), 3) & ~((2u << i) - 1);
  }
  // The state of the highest seat still showing one.
  const uint32_t shown = ~seatsInState(bubbleBytes(gs), 0) & allBubbleSeats;
  gs.anyBubble = shown != 0 ? gs.bubbleState[std::bit_width(shown) - 1] : 0;
}

void updateStepClock(TCG& c, uint32_t now) {
  int32_t ms = clampedMs(tickDiff(now, c.gs.lastStepTick));
  if (const float factor = gameSpeedFactorNow(); factor != 1.0f) ms = int32_t(std::nearbyint(double(ms) * factor));
  c.gs.msSinceStep = ms;
}

bool stepMayRun(const TCG& c) {
  const TGameState& gs = c.gs;
  // Only a chip game has chips to wait for: the others skip the idle check every frame.
  if (screenMode == 2 || enginePaused() || gs.voicePlaying != 0 || (isChipGame() && !chipAnimation.isIdle()))
    return false;
  // The tutorial's driver runs while an action is awaited too: it answers for the seats in
  // the tutorial, where the computer section stands still.
  if (gs.tutorialMode && !coreShellHooks.tutTick()) return false;
  return gs.awaitingAction == 0 && gs.anyBubble == 0 && gs.pendingMove == 0;
}

void runGameStep(TCG& c, uint32_t now) {
  c.gs.lastStepTick = now;
  // The card table may have moved meld cards since the last step.
  if (c.gs.meldTableInUse) meldTableRebuildFromSlots();
  markStopwatch(2, now);
  {
    TFrameWorkTimer timer(fwGameStep);
    gameStepCall(c.gs);
  }
  stopwatchElapsed(2);
  // Cleared by a mask rather than a jump: which seat stepped changes from step to step.
  c.lastPointerCode &= -int32_t(c.gs.akspieler != 1);
}

// The tick leaves alone a variant's own id (its base game runs it) and the ids past the games.
bool tickIgnoresGame(TGameId id) { return id >= gidNone || variantBaseRecord(id) != nullptr; }

}  // namespace

// [SECTION] gameTick

void TCG::gameTick() {
  if (tickIgnoresGame(gameId)) return;
  computerAndNetworkSection(*this);
  processVoiceQueue(0);
  uint32_t now = getTickCount();
  endTimedBubbles(gs, now);
  updateStepClock(*this, now);
  gs.voicePlaying = processVoiceQueue(0) != 0 ? 1 : 0;
  if (stepMayRun(*this)) runGameStep(*this, now);
}

// [SECTION] submitAction

namespace {

// Whether this machine sends the action to the others.
bool forwardsAction(const TCG& c) {
  if (c.gs.akspieler == 1) return true;
  if (!isGameMaster(netTransport)) return false;
  uint8_t kind = seatKindToAct(c);
  if (kind == seatKindComputer) return true;
  return kind == seatKindNetwork && netTransport.isSeatLost(c.gs.akspieler, false, true) &&
         netTransport.getReconnectKind() == 0;
}

}  // namespace

void TCG::submitAction(int kind, int32_t a, int32_t b, const THand* cards, int32_t, bool noForward,
                       bool keepTurnClock) {
  const bool net = isNetGame();
  const int32_t timedMeld = gameFactsOf(gameId).timedMeldDecision;
  bool clockStays = timedMeld != 0 && gs.bl.decisionKind == timedMeld && netTransport.clockRunning;
  if (!keepTurnClock && net && !clockStays) netTransport.clockRunning = false;
  if (kind == 1 && cards) {
    takeOwedDecisionCopy();
    gs.bl.selhand = *cards;
  }
  // A value that does not fit the action record is refused; a received move can carry one.
  if (!fitsInt16(a) || !fitsInt16(b)) {
    showAlert("ACHTUNG! submitAction: Wert außerhalb des Bereichs (" + std::to_string(a) + ", " +
              std::to_string(b) + ")");
    return;
  }
  // Whether and what goes to the others is settled before the game takes the action: the
  // cards are named by their place in the acting seat's hand as every machine sorts it.
  const bool accepted = actionAccepted(gs.bl, kind);
  const bool forward = net && !noForward && forwardsAction(*this);
  int32_t wireB = b;
  THand wireCards;  // read only when the move goes to the others
  TMoveTag tag;     // the move's place in the deal, taken before the game moves on
  if (forward) {
    // The others refuse an action the decision does not take: it takes no number of its own.
    const int32_t seat = localSeatToNet(gs.akspieler);
    tag = accepted || kind == 1 ? netTransport.nextOwnMove(seat) : netTransport.uncountedOwnMove(seat);
    wireCards = gs.bl.selhand;
    if (!moveToWirePositions(kind, a, wireB, wireCards)) netTransport.log("Zug nennt Karten, die der Platz nicht hält");
  }
  if (accepted) {
    gs.awaitingAction = 0;
    gs.getBlender = TGetBlender{int16_t(a), int16_t(b), uint8_t(kind)};
    if (dlgInGame != 0) hideDialog(dlgInGame);
    gameAcceptAction(kind, a, b);
  }
  if (forward) netTransport.sendMove(kind, a, wireB, &wireCards, tag);
}

// [SECTION] cardDone

namespace {

// The move left its source slot empty: close every gap from the first one, looking at the
// same index again. Only closing a gap changes the count. Out of line: most moves leave none.
[[gnu::noinline]] void closeGapsFrom(TSpieler& s, int i) {
  for (int n = stackUsed(s); i <= n;) {
    if (s.slots[i].card.t != 0) {
      i++;
      continue;
    }
    syncHandFromSlots(s);
    deleteCardAt(s.hand, i);
    syncSlotsFromHand(s);
    n = stackUsed(s);
  }
}

}  // namespace

void TCG::cardDone(int32_t stack, int32_t, int32_t slot, int32_t) {
  if (stack != gs.pendingStack || slot != gs.pendingSlot) return;
  constexpr int32_t meldStack = 12;
  if (stack == meldStack && gs.meldTableInUse) {
    // The meld table's slots carry their melds' places: they close up with the melds.
    meldTableCloseGaps();
    markStackTouched(stack);
  } else if (stack >= 1 && stack <= stackCount) {
    TSpieler& s = sp[stack];
    for (int i = 1, n = stackUsed(s); i <= n; i++)
      if (s.slots[i].card.t == 0) {
        closeGapsFrom(s, i);
        break;
      }
    markStackTouched(stack);
  }
  gs.pendingStack = 0;
  gs.pendingSlot = 0;
  gs.pendingMove = 0;
}
