// The table transport: one machine hosts a table on a listening TCP socket, the others join
// as clients; all exchange TNetMessage records. The host is the hub and relays what the
// others must see. netTransport is the program's one; tests run several in one process, each
// with its own settings and hooks.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cards.h"
#include "net/net_message.h"
#include "net/net_rules_record.h"
#include "platform/net.h"
#include "platform/records.h"

// One received move for the core: the wire action code, the values and the selected cards.
struct TNetMove {
  int32_t wireAction;
  int32_t a;
  int32_t b;
  std::string cardText;
};

// TNetzSpecialChecker: holds back received moves while on; nothing switches it on.
struct TNetzSpecialChecker {
  bool isWaiting() const { return false; }
  bool isErrorTimeout() const { return false; }
};

// Records a connection's moves may hold waiting at the host, and records the table cannot use
// (refused ones, moves already played or beyond the game, chat past a typist's pace) a
// connection may send within a second. An honest peer's whole deal fits many times over, at
// any rate it sends; only a flood reaches them, and a flooding connection is closed.
inline constexpr int kRecordLimit = 1000;
// Records a TNetMessageQueue (the moves for the core, the records kept during a reconnect
// wait) holds; the next one is lost with network error 10.
inline constexpr int kQueueCapacity = 40;
// Chat lines a second a person may type (a pasted burst included) before more count as unusable.
inline constexpr int kTypedChatLines = 20;
inline constexpr int kReceiveBufferSize = 400;
// Characters a chat line shown at a seat keeps.
inline constexpr int kSeatLineSize = 64;

// One TCP connection of the transport with its own receive buffer; at the host also the
// seat it holds and the moves it sent that wait for their seat's turn.
struct TNetLink {
  NetConnectionPtr conn;
  uint8_t buffer[kReceiveBufferSize] = {};
  int32_t fill = 0;           // bytes of an incomplete record held
  int32_t seat = 0;           // host: the seat granted to this connection, 0 none
  uint32_t lastHeard = 0;     // tick of the last bytes received on it
  uint32_t lastSent = 0;      // tick of the last record queued on it
  uint32_t wasteStart = 0;    // host: tick the current second of unusable records began
  int32_t wasteCount = 0;     // host: unusable records received in it
  uint32_t chatStart = 0;     // host: tick the current second of chat lines began
  int32_t chatCount = 0;      // host: chat lines received in it
  std::deque<TNetMessage> moves;  // host: CGINPUT of this seat, taken at its turn and number only
  bool owesDealLog = false;       // host: a seat back after a host change; its state summary comes first
  uint32_t owedSince = 0;         // host: tick it came back; without a summary the log goes after 2 s
};
using TNetLinkPtr = std::shared_ptr<TNetLink>;

// TNetMessageQueue: first in, first out, kQueueCapacity records with the connection each belongs to.
struct TNetMessageQueue {
  std::deque<std::pair<TNetMessage, TNetLinkPtr>> items;
};

struct TNetSeat {
  uint8_t state = 5;               // 0 computer, 1 client, 2 host's, 3 open, 4 lost, 5 not at the table
  ShortString<20> name{};          // the player's name
  ShortString<20> address{};       // dotted IPv4 of the seat's machine, as it reported it
  LArray<ShortString<kSeatLineSize>, 1, 6> messageLines{};  // chat lines at the seat in a game, 1 newest
  LArray<int32_t, 1, 6> messageLife{};
  int32_t messageCount = 0;        // 0..5
  int32_t strength = 2;            // computer strength 1..3
  uint8_t ready = 0;               // from _PLAYERINFO
  int32_t voice = 0;               // the voice 1..6 its player chose, from _PLAYERINFO; 0 not known
  uint8_t substitute = 0;          // 1: this seat's machine hosts when the host is lost
  int32_t syncValue = 0;
  int32_t canastaValue = 0;        // left 0; copied by the computer takeover
  uint8_t allSynced = 0;
  TNetLinkPtr socket;              // host: the connection of a client seat
  ShortString<32> checksum{};
  uint32_t lastTick = 0;           // host: last bytes received; client's own seat: last send
};

// What the transport asks of later parts and of the program. Defaults are loud stand-ins,
// except the seat-state steps of replaceSeatByComputer and markRemoteSeatsLost.
struct TNetHooks {
  std::function<void(int code, const std::string& text)> event;  // handleNetEvent
  std::function<void(int code)> showNetError;        // the error's box or notice
  std::function<void(int netSeat)> replaceSeatByComputer;
  std::function<void()> markRemoteSeatsLost;
  std::function<std::string()> gameTag;               // five letters, "skata"
  std::function<std::string()> buildRulesString;
  std::function<void(const std::string& rules, int senderSeat)> applyRulesString;
  std::function<void(const std::string& line)> addChatLine;
  std::function<int32_t()> seatToAct;                 // network seat of the seat to act, 0 none
  std::function<void(const TNetMessage&)> applyReceivedSync;
  // A server's notice (a record of magic 12342 to 12344) in a box with an OK button.
  std::function<void(const std::string& text, const std::string& caption)> showNotice;
  std::function<void(const std::string& line)> protocol;    // the protocol trace
  std::function<int32_t()> turnClockSetting;  // the table's netTimeLimit; below 2 no clock
  std::function<int32_t()> seatToActLocal;    // akspieler; 1 is this machine's seat
  std::function<int32_t()> gamePhase;         // the game's phase; 5 once it has ended
  std::function<bool()> isPrivateLobby;       // the private-table box checked with a password
  std::function<bool()> isRelayMode;          // an internet game through a relay server
  std::function<bool()> gameOnScreen;         // screenMode: a game has been started on the screen
  std::function<bool()> continuePressed;      // netContinuePressed of the game list
  std::function<int32_t()> countTakenSeats;
  std::function<bool(int32_t)> isForcedOptionValue;  // option 1's player count equals n
  std::function<void()> pressWaitingRoomAbort;       // the waiting room's "Abbruch"
  std::function<void()> startNetworkGame;
  std::function<void(int32_t seconds)> showStartCountdown;
  std::function<void()> drawWaitingRoom;
  std::function<void(const std::string& name)> showTableName;  // the waiting room's title
  std::function<void(const std::string& text)> showListNotice;  // the game list's title line
  std::function<void()> resetSeatSyncFlags;
  std::function<void(const std::string& text)> setFpsSuffix;
  // Relay speeds: a REFRESH carries this machine's four speed settings, and the lobby's
  // REFRESH sets them (relay mode, a lobby server of a variant other than 3 and 7).
  std::function<bool()> relaySpeeds;
  std::function<std::array<int32_t, 4>()> speedSettings;
  // A REFRESH arrived (fromSeat: the sender's seat at a host, else 0). Only one the relay
  // lobby pushed does something: its speed settings are applied.
  std::function<void(const TNetMessage& record, int32_t fromSeat)> takeRefresh;
  std::function<int32_t()> ownVoice;  // this machine's voice, local seat 1's; 0 none
  // A seat's player told its voice (_PLAYERINFO): it is heard with it here.
  std::function<void(int32_t netSeat, int32_t voice)> takeSeatVoice;
};

class TNetDiscovery;

class TNetz {
 public:
  explicit TNetz(const NetSettings& settings = NetSettings());
  ~TNetz();
  TNetz(const TNetz&) = delete;
  TNetz& operator=(const TNetz&) = delete;

  NetSettings settings;
  TNetHooks hooks;
  std::unique_ptr<TNetDiscovery> discovery;  // this machine's LAN discovery

  // [SECTION] state read and written by the program
  ShortString<32> tableName{};
  tUniRegelStruktur rules;         // the table's current rules
  ShortString<32> ownName{};
  int32_t phase = 0;               // 0 no table, 1 waiting room, 2 game running
  bool connectedOnce = false;
  bool closingByUser = false;      // set by the main window before it closes the connection
  int32_t syncDone = 0;
  int32_t ownSyncValue = 0;        // 3 once the core ended a game, 4 from the message panel
  std::string ownChecksum;         // up to 184 characters
  bool clockRunning = false;       // the turn clock runs; cleared by every submitted action
  bool resultShown = false;        // the list of a network game is over
  bool ownSeatOut = false;         // own seat lost or the game ended: results pass unseen
  bool gameEnded = false;          // the network game ended; nothing is sent any more
  bool inTransfer = false;
  bool pileTaken = false;          // the barrier's deal has its stock
  int32_t pileSeat = 0;            // the dealer's seat a received stock names, 0 an older peer
  int32_t stockDealer = 0;         // the dealer's seat of the stock this barrier's deal took
  int32_t stocksTaken = 0;         // stocks taken so far; the glue counts each one it takes
  int32_t formerLeader = 0;        // the seat that led before the last host change, 0 none
  bool isHost = false;
  bool isClient = false;
  bool ownReady = false;
  bool kickFlag = false;
  int32_t seatCount = 0;
  int32_t clientSeatCount = 0;
  int32_t ownSeat = 0;             // this machine's network seat, 0 none
  int32_t relayTable = 0;          // relay: the first lobby number, the table to join (-1 a new one)
  int32_t relayRoom = 0;           // relay: the second lobby number, the room entered
  int32_t gameCounter = 3;         // kept by the game logic; the transport never touches it
  int32_t reconnectKind = 0;       // the pending reconnect wait, 0 none
  bool reconnectPending = false;
  uint32_t reconnectStart = 0;
  int32_t reconnectTimeout = 0;    // ms
  bool countdownRunning = false;
  int32_t countdownKind = 0;       // kept, not used
  uint32_t countdownStart = 0;
  int32_t countdownDuration = 0;   // ms
  std::string statusText;
  std::string panelText;           // the protocol panel
  TNetzSpecialChecker checker;
  LArray<TNetSeat, 1, 8> seats{};
  LArray<uint8_t, 0, 10> messageShowState{};  // by network seat: 0 new, 2 showing, 3 shown; the table draws
  TNetMessageQueue moveQueue;
  TNetMessageQueue resendCache;

  // [SECTION] roles
  bool createHost(int32_t seat, bool keepCache);
  bool connectAsClient(uint16_t port, const std::string& host, bool keepCache);
  void closeHost();
  void closeClient();
  // The user leaves the table (the waiting room's "Abbruch", the end of the game): hosting or
  // the connection ends without a notice, and so does a wait for a substitute host, which
  // would otherwise reach into the next table this machine joins.
  void leaveByUser();
  void openAllSeats();
  void resetTimers();
  // Every third frame of a network game: countdown, clock warnings, reconnect wait, status
  // line and the watchdogs (REFRESH, silent peers, stalled writes).
  void tick();

  // [SECTION] sending
  void initNetMessage(TNetMessage& record) const;
  bool send(TNetMessage& record, const TNetLinkPtr& link);
  bool sendJoinRequest(int32_t wantedSeat, bool rejoin);
  bool sendSync(bool allSynchronised);
  bool sendTimeLeft(int32_t netSeat, int32_t tenths);
  bool sendDisconnect(int32_t netSeat);
  // Kind 1 carries cards, the core's selection when none are given. A tagged move is kept
  // in the deal's log.
  bool sendMove(int kind, int32_t a, int32_t b, const THand* cards = nullptr, const TMoveTag& tag = {});
  bool sendKick(int32_t netSeat);
  bool sendRefreshRequest();
  bool sendBlock();
  bool sendGameStart(int32_t value);
  bool sendPile(int32_t stack);
  bool sendChat(const std::string& text);
  bool sendRulesTo(const TNetLinkPtr& link);
  bool sendGameInfo();
  bool sendPlayerInfo(bool toNewcomer, int32_t newcomerSeat);

  // [SECTION] receiving
  int receive(TNetMessage& record, TNetLink& link);
  void dispatchMessage(TNetMessage& record, const TNetLinkPtr& link);

  // [SECTION] queues
  void queuePush(TNetMessageQueue& q, const TNetMessage& record, const TNetLinkPtr& link);
  bool queuePop(TNetMessageQueue& q, TNetMessage& record);
  bool queueHasItems(const TNetMessageQueue& q) const { return !q.items.empty(); }
  void queueClear(TNetMessageQueue& q) { q.items.clear(); }
  // Moves for the core: at the host only those of the seat to act, relayed when taken.
  bool hasInput() const;
  // At a host: a move the old host made for the seat to act waits to be taken (received as a
  // client, or from a survivor's log). The own computer must not play that seat meanwhile.
  bool holdsLoggedMove() const;
  bool popInput(TNetMove& move);
  bool popInputRecord(TNetMessage& record);
  void clearInputQueue();
  void resendCached(TNetMessageQueue& q);
  void clearEvents() { clockQueue.clear(); }
  void pushEvent(int32_t localSeat, int32_t tenths);
  bool hasEvents() const { return !clockQueue.empty(); }
  bool popEvent(int32_t& localSeat, int32_t& tenths);

  // [SECTION] move order
  // Every machine numbers the deals of a network game and the moves of each deal alike, so
  // a move reaches the game once, in order and for the seat to act, whoever relays it.
  int32_t dealNumber = 0;     // deals begun; 0: no game here, moves are taken as they come
  int32_t movesApplied = 0;   // moves of the deal this machine played or took, own ones included
  std::vector<TNetMessage> dealLog;  // the deal's stock and moves in order, for a new host
  void resetMoveOrder();
  void beginDeal(int32_t deal);
  // The tag of this machine's next move for the network seat, counted as played; untagged
  // outside a deal.
  TMoveTag nextOwnMove(int32_t netSeat);
  // The same tag, not counted: an action the open decision does not take still goes out,
  // and every machine refuses it, so the seat's next real move keeps that number.
  TMoveTag uncountedOwnMove(int32_t netSeat) const;
  // The game refused the move just taken (cards not held, values out of range, an action the
  // open decision does not take): every
  // machine refuses it alike, so its number stays free for the seat's real move.
  void refuseTakenMove();
  // A received move is queued that is the next one for the seat to act.
  bool holdsNextMove() const;
  // After a host change: the deal's records go to the new host (client) or to a seat that
  // came back (host), the stock first; each drops what it has. None go to a seat whose last
  // state summary shows it has played this machine's deal out: the host waits for the
  // summary a seat sends as it comes back, two seconds at most.
  void resendDealLog(const TNetLinkPtr& to);
  // By the games its last state summary counts, the seat's machine is past this machine's
  // deal: it holds every record of it.
  bool seatPlayedDealOut(int32_t seat) const;
  // A received stock: taken for the barrier's deal (the glue checks it), held when it comes
  // before this machine's barrier, dropped when it is the one this deal was dealt from.
  void receiveStock(const TNetMessage& record);
  // The leader of a barrier whose deal already has its stock (taken before a host change, or
  // from a survivor's log) passes that stock on instead of dealing anew. False without one.
  bool passOnStock();
  // A stock of the next deal that arrived before this machine's barrier.
  bool hasHeldStock = false;
  TNetMessage heldStock{};

  // [SECTION] seats
  int32_t assignSeat(int32_t wanted, bool rejoin);
  bool checkSeatOrder();
  void getSubstituteInfo(bool asNumber, std::string& text) const;
  int32_t getHostSeat() const;
  bool isSeatLost(int32_t seat, bool notSeat1, bool silent) const;
  // This machine's local seat of a network seat: its own seat is local seat 1, the others
  // follow in network order; without a table the seat itself.
  int32_t localSeatOf(int32_t netSeat) const;
  bool allSeatsReady() const;
  bool isReconnecting() const { return (reconnectKind != 0 || retrying_) && (isHost || isClient || retrying_) && !gameEnded; }
  int32_t getReconnectKind() const { return reconnectKind; }
  // [SECTION] host migration
  bool startReconnectWait(int32_t kind, int32_t timeoutMs);
  bool finishReconnect(int32_t kind);
  bool allSeatsBack() const;
  void markSeatsLost();
  bool startStartCountdown(int32_t kind, int32_t durationMs);
  void setStatusText(const std::string& text);
  void buildDebugStatus();
  bool isRelayMode() const { return hooks.isRelayMode(); }
  // [SECTION] seat message lines
  uint32_t messageAgeMark;         // tick the lines were last aged by time
  void addSeatMessage(const std::string& text, int32_t netSeat);
  // Ages every shown line: by the time passed and by moves (x 1.5); a move removes a line
  // whose life falls below 0.
  void ageSeatMessages(int32_t moves);
  // The shown lines, newest first, joined by CR, character 5, CR.
  void getSeatMessages(int32_t netSeat, std::string& text) const;

  // [SECTION] turn clock
  bool clockAuto = false;          // the length came from the table's setting
  int32_t clockStage = 0;          // the warning stage; starts at 1, 0 or -1 by the setting
  int32_t clockStageShown = 0;     // the last stage the screen was told of (event 26)
  uint32_t clockStart = 0;         // tick of the start; Canasta restarts it
  int32_t clockDuration = 0;       // ms
  // Starts the clock of the seat to act; 0 or -1: the length from the setting.
  void startTurnClock(int32_t duration);
  // The warning number: -1 none, 100 the time is up; advance moves the stages on.
  int32_t nextTurnClockWarning(bool advance);
  // Milliseconds left (negative once overrun).
  int64_t clockRemainingMs() const;
  // 0 while time is left, else the overrun in whole seconds as a negative number.
  int32_t clockOverrunSeconds() const;

  // A player's name without the private-table tag it may carry (only at a private table).
  std::string stripNameTag(const std::string& name) const;
  // This machine's name as table records carry it: at a private table without the key's tag
  // (the tag may have been cut short, so everything from its "<" goes).
  std::string untaggedOwnName() const;

  void showNetError(int code);
  // The chat word "error": the connection-error handling with no connection named, so the
  // host touches no seat and a client handles the loss of its host.
  void chatConnectionError();
  void log(const std::string& text);
  // The connections the host serves (tests look at them).
  const std::vector<TNetLinkPtr>& hostLinks() const { return links_; }
  const TNetLinkPtr& hostLink() const { return client_; }

 private:
  void event(int code, const std::string& text = "") { hooks.event(code, text); }
  void onHostClientConnect(const NetConnectionPtr& conn);
  void onHostRead(const TNetLinkPtr& link);
  void onHostClientDisconnect(const TNetLinkPtr& link);
  void onClientConnect();
  void onClientRead();
  void onClientError(int code);
  void onClientDisconnect();
  // A taken record that must not be handled: false with a trace line.
  bool acceptAtHost(const TNetMessage& record, const TNetLink& link);
  // Counts a record the table cannot use; past the flood limit the connection is closed and
  // the answer is false.
  bool countUnusable(const TNetLinkPtr& link);
  // A chat line beyond the pace a person types counts as unusable; false once closed.
  bool countChatLine(const TNetLinkPtr& link);
  bool acceptReceived(const TNetMessage& record);
  void dropLink(const TNetLinkPtr& link);
  void relayAtHost(TNetMessage& record, const TNetLinkPtr& link);
  // A relay host passes the leading client's rules, start, stock and kick on.
  void relayLeaderRecord(TNetMessage& record, const TNetLinkPtr& link);
  void grantSeat(const TNetMessage& request, const TNetLinkPtr& link);
  void joinAnswered(const TNetMessage& answer);
  void handleCommon(TNetMessage& record, const TNetLinkPtr& link);
  void handleAtClient(const TNetMessage& record);
  bool writeTo(const TNetLinkPtr& link, const TNetMessage& record);
  void tickCountdown();
  void tickReconnect();
  void tickWatchdogs();
  void takeOverTable();
  // Every machine left tells who left the table and who hosts it now: the waiting room in its
  // chat list, a game at the new host's seat and in the game list's title. A table named after
  // the host who left takes the new host's name.
  void tellHostLeft(const std::string& leaver);
  void renameTableAfterHost(const std::string& leaver, const std::string& successor);
  void reconnectToSubstitute();
  void leaveTable();
  TNetLinkPtr linkOfSeat(int32_t seat) const;
  // Where a tagged move stands against this machine's deal and count.
  enum class MoveFit { untagged, stale, next, wrongSeat, later, beyond };
  MoveFit fitOf(const TMoveTag& tag, int32_t seatToAct) const;
  // Refuses, with one protocol line, a received move that can never be played here.
  bool acceptMoveOnArrival(const TNetMessage& record, int32_t linkSeat);
  // In the wait after a host change: a logged move of a seat this host plays now.
  bool takesLoggedMove(const TMoveTag& tag) const;
  // The next move for the seat to act from items; drops what was played or is not that
  // seat's. from: the connection it came on.
  bool takeNextMove(std::deque<std::pair<TNetMessage, TNetLinkPtr>>& items, TNetMessage& out, TNetLinkPtr* from);
  bool takeNextLinkMove(TNetLink& link, TNetMessage& out);
  void noteTaken(const TNetMessage& record, MoveFit fit);

  std::unique_ptr<NetListener> listener_;
  std::vector<TNetLinkPtr> links_;   // host: every accepted connection
  TNetLinkPtr client_;               // client: the connection to the host
  bool joinPending_ = false;         // client: records wait for the grant, in order
  uint32_t joinStart_ = 0;           // client: when the join began (connectAsClient)
  uint32_t tickNumber_ = 0;          // calls of tick: every third frame
  // client: connecting to the substitute is retried until substituteWaitMs have passed
  bool retrying_ = false;
  uint32_t retryFirst_ = 0;
  uint32_t retryLast_ = 0;
  std::string retryAddress_;
  std::deque<std::pair<int32_t, int32_t>> clockQueue;  // (local seat, tenths) from _TL
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // socket handlers outlive nothing
};

extern TNetz netTransport;

// True while this machine hosts or has joined a network game.
bool isNetGame();

// Set when the user continues from the game list of a network game; the transport's tick
// raises its clock event while it is set, and the next deal's barrier clears it.
extern uint8_t netContinuePressed;

// This machine leads the table: the host; in relay mode the client whose seat is the lowest
// client seat.
bool isGameMaster(const TNetz& transport);
// Positions 9..32 of the rules string: per seat its kind, strength and substitute digits.
std::string buildSeatDigits(const TNetz& transport);
// Takes the seat digits of a received rules string (positions 9..32); false when the text
// is too short or not digits, and then nothing changes.
bool applySeatDigits(TNetz& transport, const std::string& rules);
// A rules string as senders make it: 32 digits at least, seat kinds 1..6.
bool isRulesString(const std::string& text);
// Action kinds 0..6 travel as wire codes 1..7, kind 7 as 0.
int toWireAction(int kind);
int fromWireAction(int32_t wire);
// A card list as text in a move record: the count in three digits, then per card the
// character suit * 15 + rank and the low byte of its slot number.
std::string encodeHandText(const THand& hand);
// The cards of a card text into hand (count and cards 1..count; the rest of the list
// stays). A malformed text (not three digits, a count above 166, too short for its count,
// a card code outside the suits and ranks) changes nothing and answers false.
bool decodeHandText(const std::string& text, THand& hand);
// In a network game rebuilds the hand copy of the seat to act from its slots and sorts it.
void refreshCurrentHand(bool keepSlots);
// A valid seat 1..playerCount whose network player is not lost.
bool isSeatPlayable(int32_t seat);
bool isSeatLostInGame(int32_t seat);
// Every machine plays its own network seat as local seat 1; outside an active network game
// both give the seat itself.
int32_t netSeatToLocal(int32_t seat);
int32_t localSeatToNet(int32_t seat);
bool hasHumanNetSeat();
// isNetGame, or the transport's game-ended flag still set.
bool isNetActive();
void openChatInput();
