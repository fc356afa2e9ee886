// The chips of the chip games (poker, Blackjack) as numbers: the sixteen stacks, the chip
// seats' record, the snapshot of a saved game, the money text, and the one chip handler
// through which all money moves. What differs per game (the bank's supply, the currency,
// the seat records, the speed) comes from the game's table of calls (core/game_callbacks.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/records.h"

// The current game plays with chips (its table of calls says so).
bool isChipGame();

// [SECTION] chip seats

// The chip-game seat record: poker's six seats, which Blackjack shares.
struct TChipSeat {
  uint8_t state;   // 0 not at the table, 1 in the hand, 2 folded
  uint8_t action;  // last action code (0 blind posted .. 11 not acted in this round)
  int32_t stake;   // put into the pot in this hand, blinds included
  int32_t lastRaise;
  uint8_t postedSmallBlind;
  uint8_t postedBigBlind;
  ShortString<150> speech;  // "leer" stands for an empty bubble
  ShortString<150> panelText;
  ShortString<150> previousPanelText;
  float speechTimer;
  int32_t available;  // money plus stake when the seat was last asked
  uint8_t canRaise;
  uint8_t canCall;
  uint8_t canAllIn;
  int32_t raisesMade;
  uint8_t allIn;
  uint8_t winner;
  int32_t potRound;  // the side-pot round in which the seat won
  int32_t won;       // what the seat wins in this hand
  int32_t place;     // final place in the match, 0 while playing
  LArray<uint8_t, 1, 7> bestCards;
  float callValue;
  float winChance;
  int32_t outAfterHands;
};

// The current chip game's seat 1..6; a still record outside a chip game.
TChipSeat& chipSeat(int32_t seat);

// [SECTION] chip snapshot

// One chip stack in the snapshot: chips of types 0..6 and the marker kinds of the row-6
// chips in slots 0 and 1 (16 bytes).
struct TChipSnapshotEntry {
  LArray<int16_t, 0, 6> chips;
  int8_t marker0;
  int8_t marker1;
};

// The chip stacks as a saved game keeps them: 16 entries, 256 bytes.
struct TChipSnapshot {
  LArray<TChipSnapshotEntry, 1, 16> stacks;
};

constexpr int chipSnapshotSize = 256;

// The snapshot a loaded game brought; rebuildChipStacks reads it.
extern TChipSnapshot chipSnapshot;

// Fills a snapshot from the current chip stacks (all empty while there are none).
void countChipStacks(TChipSnapshot& snapshot);
// The chip stacks from chipSnapshot, every count whole (a row may then hold more chips than
// a game ever creates in it: no money is lost).
void rebuildChipStacks();
// Why a loaded snapshot cannot be used, "" when it can: a count below 0 or above
// chipSnapshotMaxCount, or a marker kind outside 0..2.
std::string checkChipSnapshot(const TChipSnapshot& snapshot);
constexpr int32_t chipSnapshotMaxCount = 5000;
// After every load: playerCount := seatCount, the table laid out again, the chips rebuilt.
void pokerAfterLoad();

// [SECTION] chip stacks as counts

// Chip types 0..4 are worth 1, 4, 20, 40 and 200 chip units; 5 is no type; 6 a marker.
constexpr int chipTypeCount = 7;
int32_t chipValue(int type);
// 1, 4, 20, 40, 200 give types 0..4, -111 (a marker) type 6, anything else 5.
int chipTypeOfValue(int32_t value);
// Ordinals 1..5 of types 0..4 and 10 of the marker number the chip faces; 0 for type 5.
int32_t chipOrdinal(int type);
int chipTypeFromOrdinal(int32_t ordinal);

// A place in table units (502 make one scene unit): x, y, height, then three angles in degrees,
// the last one the chip's spin about its own axis.
struct TChipPose {
  float x, y, h;
  float a1, a2, a3;
};

enum : uint8_t { chipMoving = 0, chipResting = 1, chipDeparted = 2, chipPlaceholder = 3 };

// One chip or marker piece.
struct TChipRecord {
  uint8_t chipType;
  int32_t slot;
  int16_t value;  // chipValue of the type; a marker piece's markerKind 0..2
  int32_t stack;
  uint8_t homeType;
  float brightness;  // 0.8..1.0
  uint8_t state;     // chipMoving, chipResting, chipDeparted, chipPlaceholder
  int32_t moveIndex; // the chip move carrying it, -1 for none
  int32_t tag;       // 0 or 1 at random at a new game (1: the variant picture), -1 otherwise
  TChipPose pose;    // relative to the stack's basePose
  TChipPose drawPose;
};

constexpr int chipRowSlots = 337;
// Chips created in a row stop here; landing chips and loaded games may pass it.
constexpr int chipCreateLimit = 320;

// A row of one chip type. Slots 0..count-1 are in use, whatever their state; incomingCount
// chips are on their way here with their slots above count reserved.
struct TChipRow {
  std::vector<TChipRecord> chips;  // 337 slots, more when reserved slots need them
  int32_t count;
  int32_t incomingCount;
  TChipPose pilePose[3];
  TChipRecord& at(int32_t slot);
  const TChipRecord* find(int32_t slot) const;
};
// Stacks 1..6 the seats' money, 7 the bank, 8 the poker pot, 9..16 Blackjack's bets.
struct TChipStack {
  LArray<TChipRow, 0, 6> rows;
  uint8_t pileLayout;  // 0 bank, 1 seat or bet stack, 2 pot
  TChipPose basePose;
  TChipPose anchorPose;
  int32_t departedCount;  // chips that arrived elsewhere since the stack was last compacted
};
extern LArray<TChipStack, 1, 16> chipStacks;
constexpr int32_t chipBank = 7;
constexpr int32_t chipPot = 8;

// The main window's chip display bytes: fewer chips in the reflection; regular piles without
// jitter and of even brightness. Both off.
extern uint8_t fewerChips;
extern uint8_t plainChips;

// Chips of a row that are resting (the stack can give them away).
int32_t restingChips(int32_t stack, int type);

// [SECTION] layout (chip_layout.cpp)

// The pile 0..2 of a slot; -1 the row's last slot. Bank and pot switch piles at 33 and 66,
// other stacks at 66 and 132.
int32_t chipPileIndex(int32_t stack, int type, int32_t slot);
// Every pose of the chips: mode 0 the stack's base (firstLayout false answers the stored one),
// modes 1 and 3 the base of pile `pile` of the row of ordinal `index` (3 in the bank), mode 2
// a chip at slot `index` of pile `pile` (3 a marker in the bank, 4 a marker elsewhere).
void placeChips(int mode, int32_t index, int32_t stack, bool firstLayout, int pile, TChipPose& out);
// The stack's anchor from its seat's card-table pose (bet stacks from their seat's).
void setStackAnchor(int32_t stack);
// Anchors, bases and pile bases of stacks 1..seat count + 8.
void initChipStackPositions();
// After a change of view or window size: bases, pile bases and every chip's pose anew.
void relayoutChipStacks();
// Every chip of the bank (and with allSeats of the seats and the pot) gets tag 0 or 1.
void randomizeChipTags(bool allSeats);
// Removes departed slots (a marker row outside the bank keeps them as placeholders); chips
// above move down and the moves still reading or reserving slots of the row follow.
void compactChipStack(int32_t stack);
void compactChipStacks();
// Set once a window draws the chips: from then on only the drawing compacts.
extern bool chipsDrawnByWindow;
// A chip's pose at a slot of its row, cent-mode heights included.
TChipPose chipSlotPose(int32_t stack, int type, int32_t slot, int32_t markerKind);
// Writes n resting chips ending at endSlot (-1: appended); never refused. Slots between the
// row's end and the block become placeholders.
void writeChips(int32_t stack, int type, int32_t n, int32_t endSlot, int32_t tag);

// Empties a stack; the bank gets its supply of every chip type unless keepEmpty.
void resetChipStack(int32_t stack, bool keepEmpty);
// Creates n chips of a type (endSlot -1: appended); refused with a trace line when the row
// holds 320 - n chips or more.
bool addChipsToStack(int32_t stack, int type, int32_t n, int32_t endSlot = -1, int32_t tag = -1);
// Moves an amount at once, never more than the source holds (the bank never runs out);
// the source gives its largest chips and the bank changes what does not fit. Returns the
// amount moved. For setting up tables; the games move money through chipAnimation.
int32_t chipTransferNow(int32_t from, int32_t to, int32_t amount);
// Chips of a type 0..4 the stack can still give away: resting chips less those promised to
// queued single-chip transfers; type 5 the same over all types in chip units.
int32_t stackTypeValue(int32_t stack, int type);
// Some type 0..4 other than `type` can still be given away.
bool otherChipTypesPresent(int32_t stack, int type);

// [SECTION] money text

// Cents shown: the chip set of Euro coins.
bool centMoneyMode();
// The money text of an amount in chip units: "100 €", "6 ct", "1,00 €", "$\x1a200", "- 50 €".
std::string formatMoney(int32_t amount);
// The same in chip set 1 coins, 2 euro chips or 3 dollar chips (an options dialog's choice).
std::string formatMoneyIn(int32_t amount, int32_t chipSet);

// [SECTION] chip animation and speed

// Money on its way: an amount (split into chips when planned) or one chip of that value.
struct TChipTransfer {
  int16_t fromStack, toStack;
  int16_t amount;   // chip units; -111 a marker piece
  int16_t divisor;  // strategy 2 only
  uint8_t strategy; // 0 small chips first, 2 a share of each small type, other largest first
  uint8_t single;
};

// One chip in flight.
struct TChipMove {
  uint8_t fromStack, toStack;
  int16_t fromSlot, toSlot;
  uint8_t fromType, toType;
  uint8_t kind;  // 1 between stacks, 5 a marker, 6 a change with the bank
  float speed;   // progress per 6 s before easing
  float progress;
};

constexpr int chipMoveCapacity = 181;
constexpr int chipTransferCapacity = 501;

// A consistency notice of the chip games: the trace, a line in errors.txt and, with a window,
// the engine's notice box; the game goes on.
void chipNotice(const std::string& text);

// Every bet, blind, payout and change travels as chips: the games queue amounts, the idle
// check plans them into chip moves, and the moves land over later ticks.
class TChipAnimationHandler {
 public:
  // Drops every move and transfer; the stacks stay as they are.
  void reset();
  // Queues a transfer; false when the amount is 0 or below (other than a marker) or the
  // transfer stack is full.
  bool queueMove(int32_t from, int32_t to, int32_t amount, bool single, int strategy, int divisor);
  // True when the chips are at rest. Plans queued transfers into moves first; moves no chip.
  bool isIdle();
  // Advances moves and the seats' speech timers by the elapsed milliseconds (at most 300).
  void animate(int32_t elapsedMs);
  // The card table's frame: animate by the milliseconds since the last frame.
  void animateSinceLastTick();
  // The pot or a seat in play holds an untidy set of denominations that a change with the
  // bank can tidy.
  bool needsChipExchange() const;
  // Plans the change of the first stack that needs one; true when something was queued.
  bool exchangeChips();
  // Changes the pot's largest chip into smaller ones through the bank.
  void changeChip();
  // Plans every queued transfer, whatever the caps, so that counting finds all money.
  void planEverything();

  int32_t moveCount() const { return movesUsed; }
  int32_t transferCount() const { return transfersUsed; }
  const TChipMove& move(int i) const { return moves[i]; }
  const TChipTransfer& transfer(int i) const { return transfers[i]; }

  // A row lost a slot (compaction): the moves reading or keeping slots above it follow.
  void rowSlotRemoved(int32_t stack, int type, int32_t slot);
  // Appends n resting chips to a row; the slots kept for chips on their way stay above them.
  void appendChips(int32_t stack, int type, int32_t n);

 private:
  void createBankChips(int type, int32_t k);
  static bool bankSilent(int32_t from, int32_t to);
  void plan(bool capped);
  bool planSingle(const TChipTransfer& t);
  void splitAmount(const TChipTransfer& t);
  void land(int i);
  bool untidy() const;
  int32_t planExchange(int32_t (&diff)[9][5]) const;
  int32_t queuedSingles(int32_t stack, int32_t value) const;
  friend int32_t stackTypeValue(int32_t stack, int type);

  TChipMove moves[chipMoveCapacity]{};
  int32_t movesUsed = 0;
  TChipTransfer transfers[chipTransferCapacity]{};
  int32_t transfersUsed = 0;
  uint32_t lastTick = 0;
};
extern TChipAnimationHandler chipAnimation;

// The seat's spoken text, cut to 150 characters; its timer starts again.
void setSeatSpeech(int32_t seat, const std::string& text);

// [SECTION] stack values

// The value of a chip stack in chip units: every chip of types 0..4.
int32_t chipStackValue(int32_t stack);
