// The table transport's roles, senders, queues and seat questions. Receiving and
// dispatching are in net_receive.cpp.
// [SECTION] creation and hooks
// [SECTION] roles
// [SECTION] sending
// [SECTION] queues
// [SECTION] seats
// [SECTION] reporting
// [SECTION] the core's helpers
#include "net/net_transport.h"

#include <algorithm>
#include <cstdio>

#include "core/cg.h"
#include "engine/engine_services.h"
#include "engine/screen_mode.h"
#include "engine/texts.h"
#include "net/net_discovery.h"
#include "net/net_lobby.h"
#include "net/net_relay_speeds.h"
#include "net/net_events.h"
#include "net/net_glue.h"
#include "net/net_sync.h"
#include "platform/tick.h"
#include "core/program_state.h"

// Holds this machine's part in a network table, as the host with one link per client or as a
// client with one link to the host, and turns the game's actions into TNetMessage records. Each
// sender fills a record, picks its routing and hands it to send, which writes it to the links or
// parks it in resendCache while a join or reconnect is pending. Received moves wait in moveQueue
// or at their seat's link until popInputRecord takes them, and the host passes them on at that
// moment. Seat states steer it all: 1 client, 2 host, 3 open, 4 lost. The free functions at the
// end translate between network seats and local seats, where the own seat is 1.
TNetz netTransport;
uint8_t netContinuePressed = 0;

bool isNetGame() { return netTransport.isHost || netTransport.isClient; }

// [SECTION] creation and hooks

namespace {
// Fills the hooks so that calls made before the game installs its own still land somewhere. Those
// that need the game write a trace line and return a neutral value; others, such as the turn
// clock, the seat to act and the relay questions, already answer from cg, the lobby client or the
// screen mode.
TNetHooks standInHooks() {
  TNetHooks h;
  h.event = [](int, const std::string&) { logNotAvailable("handleNetEvent"); };
  h.showNetError = [](int code) { logNotAvailable("TNetz.showNetError " + std::to_string(code)); };
  h.gameTag = [] {
    logNotAvailable("getGameIdText");
    return std::string();
  };
  h.buildRulesString = [] {
    logNotAvailable("buildRulesString");
    return std::string();
  };
  h.applyRulesString = [](const std::string&, int) { logNotAvailable("applyRulesString"); };
  h.addChatLine = [](const std::string&) { logNotAvailable("addChatLine"); };
  h.seatToAct = [] {
    logNotAvailable("seat to act");
    return 0;
  };
  h.applyReceivedSync = [](const TNetMessage&) { logNotAvailable("applyReceivedSync"); };
  h.turnClockSetting = [] { return cg.netTimeLimit; };
  h.seatToActLocal = [] { return int32_t(cg.gs.akspieler); };
  h.gamePhase = [] { return int32_t(cg.gs.phase); };
  h.showNotice = [](const std::string& text, const std::string&) { trace("Hinweis: " + text); };
  h.protocol = [](const std::string&) {};
  h.isPrivateLobby = [] { return lobbyClient != nullptr && lobbyClient->isPrivateLobby(); };
  // Relay mode needs an internet game whose lobby server is a relay.
  h.isRelayMode = [] { return cg.lobbyGame != 0 && lobbyClient != nullptr && lobbyClient->isRelayServer(); };
  h.gameOnScreen = [] { return screenMode != 0; };
  h.continuePressed = [] { return false; };
  h.countTakenSeats = [] { return ::countTakenSeats(); };  // the constructor binds it
  h.isForcedOptionValue = [](int32_t) {
    logNotAvailable("isForcedOptionValue");
    return false;
  };
  h.pressWaitingRoomAbort = [] { logNotAvailable("waiting room Abbruch"); };
  h.startNetworkGame = [] { logNotAvailable("startNetworkGame"); };
  h.showStartCountdown = [](int32_t) { logNotAvailable("showStartCountdown"); };
  h.drawWaitingRoom = [] { logNotAvailable("drawWaitingRoom"); };
  h.showTableName = [](const std::string&) { logNotAvailable("showTableName"); };
  h.showListNotice = [](const std::string&) { logNotAvailable("showListNotice"); };
  h.resetSeatSyncFlags = [] { logNotAvailable("resetSeatSyncFlags"); };
  h.setFpsSuffix = [](const std::string& text) { setFpsSuffix(text); };
  h.ownVoice = [] { return cg.seatVoice[1]; };
  h.relaySpeeds = [] { return relayCarriesSpeeds(); };
  h.speedSettings = [] { return relaySpeedSettings(); };
  return h;
}
}  // namespace

TNetz::TNetz(const NetSettings& s)
    : settings(s), hooks(standInHooks()), discovery(std::make_unique<TNetDiscovery>(*this)), messageAgeMark(getTickCount()) {
  // The program's transport hands lost seats to the game; the tests' other transports
  // only keep their seat states.
  hooks.replaceSeatByComputer = [this](int seat) {
    if (this == &netTransport) {
      ::replaceSeatByComputer(seat);
      return;
    }
    // Only states up to 2 turn into lost; an open seat (3) stays open for a newcomer.
    if (seats.inRange(seat) && seats[seat].state <= 2) seats[seat].state = 4;
  };
  hooks.countTakenSeats = [this] { return ::countTakenSeats(*this); };
  hooks.takeRefresh = [this](const TNetMessage& r, int32_t) {
    if (r.seatFlags[0] != 0 && hooks.relaySpeeds()) applyRelaySpeedSettings(r);
  };
  // The tests' other transports keep a seat's voice in its seat record only.
  hooks.takeSeatVoice = [this](int32_t seat, int32_t voice) {
    if (this == &netTransport) ::takeSeatVoice(seat, voice);
  };
  // Runs after the four hooks above are set, so it may replace them, while markRemoteSeatsLost
  // below is assigned afterwards and overrides whatever was installed under that name.
  if (this == &netTransport) installNetGameHooks(*this);
  hooks.markRemoteSeatsLost = [this] {
    if (this == &netTransport) {
      ::markRemoteSeatsLost();
      return;
    }
    for (int s = 1; s <= 8; ++s)
      if (s != ownSeat && (seats[s].state == 1 || seats[s].state == 2)) seats[s].state = 4;
  };
}

TNetz::~TNetz() {
  *alive_ = false;
  if (listener_) listener_->close();
  for (auto& l : links_) l->conn->close();
  if (client_) client_->conn->close();
}

// [SECTION] roles

void TNetz::resetTimers() {
  const uint32_t now = getTickCount();
  for (auto& s : seats) s.lastTick = now;
  for (auto& l : links_) l->fill = 0;
  // send refuses every record while gameEnded is set, so a new role has to start with it cleared.
  gameEnded = false;
  ownReady = false;
}

// Opens the seats for a new table. Only state, message count and seatCount change; names, sockets
// and ready marks keep their old values.
void TNetz::openAllSeats() {
  for (auto& s : seats) {
    s.state = 3;
    s.messageCount = 0;
  }
  seatCount = 8;
}

// Makes this machine the host and opens its listening port. False when it is the host already or
// the port cannot be opened; in the second case both roles are off afterwards, since isClient was
// cleared before. With keepCache a running game is taken over: the queued moves, the cached
// records and the phase survive.
bool TNetz::createHost(int32_t seat, bool keepCache) {
  if (isHost) return false;
  discovery->startDiscovery(true, true);  // a table without discovery can still be joined by address
  resetTimers();
  isHost = true;
  isClient = false;
  // A substitute keeps the moves it received and has not played yet.
  if (!keepCache) queueClear(moveQueue);
  if (!keepCache) queueClear(resendCache);
  listener_ = netListen(settings.localAddress, settings.tcpPort);
  if (!listener_) {
    discovery->stopDiscovery();
    isHost = false;
    return false;
  }
  // The callback holds only a weak reference, so the connection object does not keep alive_ in
  // existence, and a call that comes after it has expired does nothing.
  std::weak_ptr<bool> alive = alive_;
  listener_->onAccept = [this, alive](NetConnectionPtr c) {
    if (!alive.expired()) onHostClientConnect(c);
  };
  log("h_create.");
  if (!keepCache) phase = 1;
  ownSeat = seat;
  if (seats.inRange(seat)) {
    seats[seat].name = stripNameTag(std::string(ownName.view())).substr(0, 20);
    seats[seat].state = 2;
    seats[seat].substitute = 0;
  }
  return true;
}

// Starts joining a host; an empty host means localhost and port 0 means 1234. True says only that
// the attempt is under way: the seat is not granted yet, and joinPending_ makes send hold back the
// other records until it is. A machine that is already a client gets false, though without
// keepCache its phase still goes back to 1.
bool TNetz::connectAsClient(uint16_t port, const std::string& host, bool keepCache) {
  if (isClient) {
    if (!keepCache) phase = 1;
    return false;
  }
  resetTimers();
  connectedOnce = false;
  isHost = false;
  isClient = true;
  if (!keepCache) queueClear(moveQueue);
  if (!keepCache) queueClear(resendCache);
  auto conn = netConnect(host.empty() ? "localhost" : host, port == 0 ? 1234 : port, settings.localAddress,
                         settings.connectTimeoutMs);
  if (!conn) {
    isClient = false;
    return false;
  }
  client_ = std::make_shared<TNetLink>();
  client_->conn = conn;
  client_->lastHeard = getTickCount();
  joinPending_ = true;
  joinStart_ = getTickCount();
  std::weak_ptr<bool> alive = alive_;
  conn->onConnect = [this, alive] {
    if (!alive.expired()) onClientConnect();
  };
  conn->onRead = [this, alive] {
    if (!alive.expired()) onClientRead();
  };
  conn->onError = [this, alive](int code) {
    if (!alive.expired()) onClientError(code);
  };
  conn->onClose = [this, alive] {
    if (!alive.expired()) onClientDisconnect();
  };
  log("c_create.");
  if (!keepCache) phase = 1;
  return true;
}

// Gives up the host role: discovery and listener stop first, so nobody new arrives while the links
// are closed. Seats drop their sockets but keep their states, and the two queues are left alone.
// The event is raised last, when isHost is already false.
void TNetz::closeHost() {
  phase = 0;
  discovery->stopDiscovery();
  if (listener_) listener_->close();
  listener_.reset();
  for (auto& l : links_) l->conn->close();
  links_.clear();
  for (auto& s : seats) s.socket.reset();
  isHost = false;
  event(3);
}

void TNetz::closeClient() {
  phase = 0;
  if (client_) client_->conn->close();
  client_.reset();
  isClient = false;
  joinPending_ = false;
  event(3);
}

// [SECTION] sending

void TNetz::initNetMessage(TNetMessage& record) const {
  // Sets the own name in angle brackets as the default sender. Senders that use this field for
  // something else, such as the game tag or an address, overwrite it after this call.
  initMessageRecord(record);
  if (seats.inRange(ownSeat)) record.sender = "<" + std::string(seats[ownSeat].name.view()) + ">";
}

bool TNetz::writeTo(const TNetLinkPtr& link, const TNetMessage& record) {
  if (!link) return false;
  link->lastSent = getTickCount();
  return sendMessageRecord(record, *link->conn);
}

// The gate for outgoing records. True can also mean that the record was only cached, so it is no
// proof that anything was written. False comes back without a role, after the game has ended, or
// when a write fails.
bool TNetz::send(TNetMessage& record, const TNetLinkPtr& link) {
  if ((!isHost && !isClient && !retrying_) || gameEnded) return false;
  // Direct records pass before the waiting check and need no seat, so a link that has not been
  // given one can still be answered.
  if (record.routing == routeDirect && link) return writeTo(link, record);
  const bool joinRecord = record.kind == JOINREQ || record.kind == JOINRESP;
  // Until the grant, and during a reconnect wait, records wait in order in the cache.
  const bool waiting = isReconnecting() && (reconnectKind == 1 || reconnectKind == 2);
  // Join records must not wait here: the grant they bring about is what the cached records are
  // waiting for.
  if (!joinRecord && (waiting || (isClient && joinPending_))) {
    queuePush(resendCache, record, link);
    log("cache_msg " + describeMessage(record));
    return true;
  }
  if (isHost) {
    // A record for one receiver goes to the given link alone; without a link writeTo returns
    // false.
    if (record.routing >= routeOne) return writeTo(link, record);
    // Every seat gets every record: one closed connection does not cut the rest off.
    bool ok = true;
    for (int s = 1; s <= 8; ++s) {
      const TNetSeat& seat = seats[s];
      // The loop runs over client seats, not over links_, so a link without a seat gets no
      // broadcast.
      if (seat.state != 1 || !seat.socket) continue;
      // For routeOthers the link is the one the record came from, and it is left out. With a null
      // link, as for the host's own moves, every connected client gets the record.
      if (record.routing == routeOthers && link && seat.socket == link) continue;
      log("send_msg " + describeMessage(record));
      ok = writeTo(seat.socket, record) && ok;
    }
    return ok;
  }
  const bool ok = writeTo(client_, record);
  if (seats.inRange(ownSeat)) seats[ownSeat].lastTick = getTickCount();
  return ok;
}

namespace {
// The given routing counts only at the host. A client has one link, so its records are addressed
// to the host.
uint8_t ownRouting(const TNetz& t, uint8_t atHost) { return t.isHost ? atHost : uint8_t(routeToHost); }
}  // namespace

bool TNetz::sendJoinRequest(int32_t wantedSeat, bool rejoin) {
  TNetMessage r;
  initNetMessage(r);
  r.kind = JOINREQ;
  r.routing = routeToHost;
  // The private key goes to lobby servers only: in relay mode the relay reads it here.
  r.text = isRelayMode() ? std::string(ownName.view()) : untaggedOwnName();
  // In a join request the sender field carries the game tag, and the player's name travels in the
  // text.
  r.sender = hooks.gameTag();
  setSeatByte(r, 0, seats.inRange(wantedSeat) ? wantedSeat : 0);
  setSeatByte(r, 3, textTables.textColumn == 2 ? 2 : 1);  // the language column of the text tables
  r.seatFlags[0] = rejoin ? 1 : 0;
  if (isRelayMode()) {
    r.valueA = relayTable;
    r.valueB = relayRoom;
  }
  return send(r, nullptr);
}

// Reports the own barrier value and state summary. Refused during a reconnect; runTransferSync
// repeats the report on every fifth pass, so a skipped one is made up for later.
bool TNetz::sendSync(bool allSynchronised) {
  if (isReconnecting() || !seats.inRange(ownSeat)) return false;
  TNetMessage r;
  initNetMessage(r);
  r.kind = SYNCHRONIZE;
  r.subKind = _STATE;
  // Nine marks the seats this record says nothing about. From seat 3 with value 1 the bytes for
  // seats 1 to 8 read 9 9 1 9 9 9 9 9, and applyReceivedSync reads only the byte and flag of the
  // seat named in valueA.
  for (int s = 1; s <= 8; ++s) r.seatBytes[s] = 9;
  if (!setSeatByte(r, ownSeat, ownSyncValue)) return false;
  r.seatFlags[ownSeat] = allSynchronised ? 1 : 0;
  r.valueA = ownSeat;
  r.valueB = clockOverrunSeconds();
  r.text = ownChecksum;
  r.routing = ownRouting(*this, routeAll);
  return send(r, nullptr);
}

bool TNetz::sendTimeLeft(int32_t netSeat, int32_t tenths) {
  TNetMessage r;
  initNetMessage(r);
  r.kind = INFOPUSH;
  r.subKind = _TL;
  setSeatByte(r, 0, netSeat);
  r.valueA = tenths;
  r.routing = ownRouting(*this, routeAll);
  return send(r, nullptr);
}

bool TNetz::sendDisconnect(int32_t netSeat) {
  TNetMessage r;
  initNetMessage(r);
  r.kind = STATUSPUSH;
  r.subKind = _DISCONECT;
  r.valueA = netSeat;
  r.routing = routeAll;
  return send(r, nullptr);
}

bool TNetz::sendMove(int kind, int32_t a, int32_t b, const THand* selection, const TMoveTag& tag) {
  TNetMessage r;
  initNetMessage(r);
  r.kind = CGINPUT;
  r.subKind = static_cast<uint8_t>(toWireAction(kind));
  r.valueA = a;
  r.valueB = b;
  setMoveTag(r, tag);
  // A selection travels as its card text; one that does not fit the record is not sent
  // cut, which would replay other cards elsewhere.
  if (kind == 1) {
    // Without a selection from the caller, the one held in the game state is sent.
    const THand& hand = selection ? *selection : cg.gs.bl.selhand;
    const std::string cards = encodeHandText(hand);
    if (cards.size() > kTextCapacity) {
      trace("Auswahl zu gross für den Zug: " + std::to_string(handUsed(hand)) + " Karten");
      return false;
    }
    r.text = cards;
  }
  r.routing = ownRouting(*this, routeOthers);
  // Logged before sending, so the deal's log holds the move even when the send fails or only
  // caches it. A selection refused above is not logged.
  if (tag.tagged()) dealLog.push_back(r);
  return send(r, nullptr);
}

// Sends a stack as its card text and opens a new deal with it. beginDeal has to come before the
// tag is set, because the tag reads dealNumber; the stock takes number 0 in it.
bool TNetz::sendPile(int32_t stack) {
  TNetMessage r;
  initNetMessage(r);
  r.kind = INFOPUSH;
  r.subKind = _STAPEL;
  r.valueA = stack;
  r.seatFlags[0] = uint8_t(ownSeat);  // the dealer's seat; older peers send 0
  // The leader's stock opens the next deal, everywhere with the same number.
  beginDeal(dealNumber + 1);
  setMoveTag(r, TMoveTag{ownSeat, dealNumber, 0});
  std::string text;
  encodeSeatPile(stack, text);
  r.text = text;
  r.routing = ownRouting(*this, routeOthers);
  dealLog.push_back(r);
  return send(r, nullptr);
}

bool TNetz::sendKick(int32_t netSeat) {
  TNetMessage r;
  initNetMessage(r);
  r.kind = INFOPUSH;
  r.subKind = _KICK;
  r.valueA = netSeat;
  r.marker = 4;
  r.routing = routeOne;
  return send(r, linkOfSeat(netSeat));
}

bool TNetz::sendRefreshRequest() {
  TNetMessage r;
  initNetMessage(r);
  r.kind = REFRESH;
  r.subKind = 1;
  r.text = "REFRESHMSG";
  r.marker = 2;
  r.routing = routeToHost;
  bool carried = true;
  if (hooks.relaySpeeds()) {
    const std::array<int32_t, 4> speeds = hooks.speedSettings();
    // The four speeds go into bytes 3 to 6. The call stands left of && on purpose: the other way
    // round, one failure would keep the remaining bytes from being set.
    for (int i = 0; i < 4; ++i) carried = setSeatByte(r, 3 + i, speeds[size_t(i)]) && carried;
  }
  // A setting the record cannot carry: no REFRESH, which would tell the lobby another pace.
  const bool ok = carried && send(r, nullptr);
  if (seats.inRange(ownSeat)) seats[ownSeat].lastTick = getTickCount();
  return ok;
}

bool TNetz::sendBlock() {
  TNetMessage r;
  initNetMessage(r);
  r.kind = INFOPUSH;
  r.subKind = _BLOCKMSG;
  r.text = "BLOCKMSG";
  r.routing = ownRouting(*this, routeAll);
  return send(r, nullptr);
}

bool TNetz::sendGameStart(int32_t value) {
  // Value 0 begins play. Phase and move order are set on every machine that calls this, also on a
  // client that returns false below without sending. From phase 2 on assignSeat gives out no seats
  // outside a reconnect.
  if (value == 0) phase = 2;
  if (value == 0) resetMoveOrder();
  // Only the machine leading the table starts it for the others: the host drops a client's
  // start, so a client sends none.
  if (!isGameMaster(*this)) return false;
  TNetMessage r;
  initNetMessage(r);
  r.kind = STATUSPUSH;
  r.subKind = _GAMESTART;
  r.valueA = value;
  r.routing = routeAll;
  return send(r, nullptr);
}

// Text that begins with a slash is taken as a command and not sent as chat. Only "/1" has an
// effect: it drops the connections, at a client the one to the host, at the host the listener and
// all links.
bool TNetz::sendChat(const std::string& text) {
  if (!text.empty() && text[0] == '/') {
    if (text != "/1") return false;
    if (isClient) {
      // As a network failure would: the connection goes and the lost host is handled.
      client_->conn->close();
      onClientDisconnect();
    } else if (isHost) {
      if (listener_) listener_->close();
      listener_.reset();
      // Loops over a copy, so that links_ may change while links are being dropped.
      for (auto l : std::vector<TNetLinkPtr>(links_)) dropLink(l);
    }
    return false;
  }
  TNetMessage r;
  initNetMessage(r);
  r.kind = CHATMSG;
  r.subKind = static_cast<uint8_t>(phase);
  r.marker = 5;
  r.routing = ownRouting(*this, routeAll);
  r.sender = untaggedOwnName();
  r.text = text;
  setSeatByte(r, 0, phase >= 2 ? ownSeat : 0);
  // The host shows its own line itself, as a seat message once play has begun and in the chat list
  // before that. A client adds nothing here.
  if (isHost) {
    if (phase >= 2) addSeatMessage(text, ownSeat);
    else hooks.addChatLine(std::string(r.sender.view()) + ": " + text);
  }
  return send(r, nullptr);
}

bool TNetz::sendRulesTo(const TNetLinkPtr& link) {
  TNetMessage r;
  initNetMessage(r);
  r.kind = INFOPUSH;
  r.subKind = _UNIINFO;
  r.routing = routeDirect;
  r.marker = 4;
  setSeatByte(r, 0, phase);
  // valueA starts at 0 from the record's set-up and ends as the number of open seats.
  for (int s = 1; s <= seatCount && s <= 8; ++s)
    if (seats[s].state == 3) ++r.valueA;
  r.text = hooks.buildRulesString();
  if (seats.inRange(ownSeat)) r.sender = seats[ownSeat].name.view();
  return send(r, link);
}

bool TNetz::sendGameInfo() {
  TNetMessage r;
  initNetMessage(r);
  r.kind = INFOPUSH;
  r.subKind = _SPIELINFO;
  r.routing = routeAll;
  r.marker = 4;
  setSeatByte(r, 1, ownSeat);
  r.text = hooks.buildRulesString();
  return send(r, nullptr);
}

// Works in two ways. Without toNewcomer it announces the own seat to the whole table; with it the
// host sends one record per occupied seat to the newcomer. Both bring the own seat record up to
// date first, so the newcomer also gets the host's current name and voice.
bool TNetz::sendPlayerInfo(bool toNewcomer, int32_t newcomerSeat) {
  if (!seats.inRange(ownSeat)) return false;
  TNetSeat& own = seats[ownSeat];
  own.state = isHost ? 2 : 1;
  if (isHost) own.substitute = 0;
  own.name = stripNameTag(std::string(ownName.view())).substr(0, 20);
  const int32_t voice = hooks.ownVoice();
  // A voice outside 1..6 is stored and sent as 0.
  own.voice = voice >= 1 && voice <= 6 ? voice : 0;
  TNetMessage r;
  initNetMessage(r);
  r.kind = INFOPUSH;
  r.subKind = _PLAYERINFO;
  if (!toNewcomer) {
    setSeatByte(r, 0, ownSeat);
    setSeatByte(r, 1, own.voice);
    r.seatFlags[0] = ownReady ? 1 : 0;
    r.text = untaggedOwnName();
    // In player records the sender field carries the seat's address instead of its name.
    if (isHost && listener_) r.sender = listener_->localAddress();
    if (isClient && client_) r.sender = client_->conn->localAddress();
    r.marker = isHost ? 4 : 5;
    r.routing = ownRouting(*this, routeAll);
    return send(r, nullptr);
  }
  if (!isHost) return false;
  TNetLinkPtr to = linkOfSeat(newcomerSeat);
  r.marker = 4;
  r.routing = routeOne;
  bool ok = true;
  for (int s = 1; s <= std::min(8, seatCount); ++s) {
    if (s == newcomerSeat || (seats[s].state != 1 && seats[s].state != 2)) continue;
    // The same record serves every seat, so each field that differs between seats must be set
    // again in each pass.
    setSeatByte(r, 0, s);
    // Each seat's own voice: the host's for every seat would give the newcomer one voice for all.
    setSeatByte(r, 1, seats[s].voice);
    r.seatFlags[0] = seats[s].ready;
    r.text = seats[s].name.view();
    r.sender = seats[s].address.view();
    ok = send(r, to) && ok;
  }
  return ok;
}

// [SECTION] queues

void TNetz::queuePush(TNetMessageQueue& q, const TNetMessage& record, const TNetLinkPtr& link) {
  // A full queue refuses the new record and reports error 10; the records already waiting keep
  // their places.
  if (q.items.size() >= size_t(kQueueCapacity)) {
    showNetError(10);
    return;
  }
  q.items.emplace_back(record, link);
}

bool TNetz::queuePop(TNetMessageQueue& q, TNetMessage& record) {
  initNetMessage(record);
  if (q.items.empty()) return false;
  record = q.items.front().first;
  q.items.pop_front();
  return true;
}

TNetLinkPtr TNetz::linkOfSeat(int32_t seat) const {
  return seats.inRange(seat) ? seats[seat].socket : nullptr;
}

// Says whether a move can be taken now. A client looks in moveQueue alone. The host also looks at
// the link of the seat to act, so a move sent early by another seat does not count yet.
bool TNetz::hasInput() const {
  if (queueHasItems(moveQueue) || !isHost) return queueHasItems(moveQueue);
  TNetLinkPtr l = linkOfSeat(hooks.seatToAct());
  return l && !l->moves.empty();
}

bool TNetz::popInputRecord(TNetMessage& record) {
  initNetMessage(record);
  TNetLinkPtr from;
  // At a new host the moves received as a client come first.
  if (takeNextMove(moveQueue.items, record, &from)) {
    // What the old host may not have passed on goes out again; the others drop what they
    // have. A move of an older peer cannot be told from its copy and stays here.
    if (isHost && moveTagOf(record).tagged()) {
      TNetMessage relay = record;
      relay.routing = routeOthers;
      send(relay, from);
    }
    return true;
  }
  if (!isHost) return false;
  // Only the link of the seat to act is asked. Moves from other seats stay in their own link's
  // queue until their turn comes, which keeps the order of play whatever order they arrive in.
  TNetLinkPtr l = linkOfSeat(hooks.seatToAct());
  if (!l || !takeNextLinkMove(*l, record)) return false;
  // Taken at its seat's turn, the move goes to the others now, so nobody answers a move
  // the host has not taken.
  TNetMessage relay = record;
  relay.routing = routeOthers;
  send(relay, l);
  return true;
}

bool TNetz::popInput(TNetMove& move) {
  TNetMessage r;
  if (!popInputRecord(r)) return false;
  // The action is handed over in wire numbering, where sendMove's kinds 0 to 6 appear as 1 to 7.
  move = TNetMove{r.subKind, r.valueA, r.valueB, std::string(r.text.view())};
  return true;
}

void TNetz::clearInputQueue() {
  queueClear(moveQueue);
  for (auto& l : links_) l->moves.clear();
}

void TNetz::resendCached(TNetMessageQueue& q) {
  // The records are taken out first because send may put them back into this same queue while a
  // reconnect is pending; looping over the queue itself would then break.
  auto items = std::move(q.items);
  q.items.clear();
  for (auto& [record, link] : items) {
    // A client writes straight to its link, since send would cache the record again as long as the
    // join is still marked pending.
    if (isClient) writeTo(client_, record);
    else send(record, link);
  }
}

void TNetz::pushEvent(int32_t localSeat, int32_t tenths) {
  // When ten entries are waiting, further ones are dropped without a message.
  if (clockQueue.size() < 10) clockQueue.emplace_back(localSeat, tenths);
}

bool TNetz::popEvent(int32_t& localSeat, int32_t& tenths) {
  if (clockQueue.empty()) return false;
  std::tie(localSeat, tenths) = clockQueue.front();
  clockQueue.pop_front();
  return true;
}

// [SECTION] seats

int32_t TNetz::assignSeat(int32_t wanted, bool rejoin) {
  // Once play has begun, seats are given out only during a reconnect. The result 0 means no seat.
  if (phase == 2 && !isReconnecting()) return 0;
  int32_t taken = 0;
  if (seats.inRange(wanted)) {
    const uint8_t st = seats[wanted].state;
    // A lost seat goes only to someone who rejoins; an open one goes to anybody.
    if (st == 3 || (st == 4 && rejoin)) taken = wanted;
  }
  // A newcomer whose wish cannot be met gets the lowest open seat: with 3 wanted but taken and 2
  // and 5 open, that is 2. Someone who rejoins gets the wanted seat or none.
  if (!taken && !rejoin)
    for (int s = 1; s <= seatCount && s <= 8 && !taken; ++s)
      if (seats[s].state == 3) taken = s;
  // Marked as taken at once, so that the next request cannot be given the same seat.
  if (taken) seats[taken].state = 1;
  return taken;
}

// Keeps a substitute mark on a client seat. True only when a new mark was set, on the first client
// seat found; false when a client already carries one or when there is no client. Marks on host,
// open or lost seats do not count.
bool TNetz::checkSeatOrder() {
  for (auto& s : seats)
    if (s.state == 1 && s.substitute) return false;
  for (auto& s : seats)
    if (s.state == 1) {
      s.substitute = 1;
      return true;
    }
  return false;
}

void TNetz::getSubstituteInfo(bool asNumber, std::string& text) const {
  for (int s = 1; s <= 8; ++s)
    if (seats[s].state == 1 && seats[s].substitute) {
      text = asNumber ? std::to_string(s) : std::string(seats[s].address.view());
      return;
    }
  text = asNumber ? "0" : "";
}

int32_t TNetz::getHostSeat() const {
  // Through a relay the lowest client seat leads the table.
  if (isRelayMode()) {
    for (int s = 1; s <= 7; ++s)
      if (seats[s].state == 1) return s;
    // Seat 8 is the answer when none of 1 to 7 is a client, without a look at its state. Relay
    // mode therefore does not return 0 here, while leadingSeat does when no client is left.
    return 8;
  }
  for (int s = 1; s <= 8; ++s)
    if (seats[s].state == 2) return s;
  return 0;
}

// Takes a local seat. Numbers above 8 count as lost, those below 1 do not, and notSeat1 exempts
// the own seat. With silent the seat must also have been quiet for more than 5000 ms. gameEnded
// keeps the answers going after the roles are dropped.
bool TNetz::isSeatLost(int32_t seat, bool notSeat1, bool silent) const {
  if (!isHost && !isClient && !gameEnded) return false;
  if (seat > 8) return true;
  if (seat < 1 || (notSeat1 && seat == 1)) return false;
  const int32_t net = localSeatToNet(seat);
  if (!seats.inRange(net) || seats[net].state != 4) return false;
  return !silent || tickDiff(getTickCount(), seats[net].lastTick) > 5000;
}

bool TNetz::allSeatsReady() const {
  // Open and lost seats do not hold up the table, and without an occupied seat the answer is true.
  for (int s = 1; s <= seatCount && s <= 8; ++s)
    if ((seats[s].state == 1 || seats[s].state == 2) && !seats[s].ready) return false;
  return true;
}

std::string TNetz::stripNameTag(const std::string& name) const {
  const size_t open = name.find('<');
  if (open == std::string::npos || !hooks.isPrivateLobby()) return name;
  const size_t close = name.find('>');
  // A complete tag is "<", ten characters and ">", hence the distance of 11. "Anna<abcdefghij>"
  // has them at 4 and 15 and becomes "Anna"; text after the tag is kept.
  if (close != std::string::npos && close == open + 11) return name.substr(0, open) + name.substr(close + 1);
  const size_t colon = name.find(':');
  // Without a complete tag, everything from "<" up to the colon goes: "Anna<abc: hi" becomes
  // "Anna: hi".
  if (colon != std::string::npos && colon > open) return name.substr(0, open) + name.substr(colon);
  return name;
}

// [SECTION] reporting

std::string TNetz::untaggedOwnName() const {
  const std::string name(ownName.view());
  const size_t open = name.find('<');
  return open == std::string::npos || !hooks.isPrivateLobby() ? name : name.substr(0, open);
}

void TNetz::showNetError(int code) {
  trace("Netzwerkfehler " + std::to_string(code));
  hooks.showNetError(code);
}

void TNetz::chatConnectionError() {
  if (isHost) {
    log("Verbindungsfehler ohne Verbindung: kein Platz betroffen");
    return;
  }
  if (isClient) onClientError(0);
}

void TNetz::log(const std::string& text) {
  buildDebugStatus();
  hooks.protocol(text);
}

// [SECTION] the core's helpers

bool isGameMaster(const TNetz& t) {
  if (t.isHost) return true;
  // Without a network role this machine leads itself, so calling code needs no separate case for a
  // local game.
  if (!t.isClient) return true;
  if (!t.isRelayMode()) return false;
  // In relay mode the lowest client seat leads; the search stops at the own seat.
  for (int s = 1; s <= 7 && s != t.ownSeat; ++s)
    if (t.seats[s].state == 1) return false;
  return true;
}

// Kinds 0 to 6 travel as 1 to 7, leaving 0 for an unknown kind. On the way back anything outside 1
// to 7 becomes 7, which is no valid kind: 9 goes out as 0 and returns as 7.
int toWireAction(int kind) { return kind >= 0 && kind <= 6 ? kind + 1 : 0; }

int fromWireAction(int32_t wire) { return wire >= 1 && wire <= 7 ? wire - 1 : 7; }

// Writes three count digits, then two characters per card: suit * 15 + rank and the low byte of
// hi. One card of suit 4 and rank 14 gives "001", the code 74 and its hi byte, five characters in
// all.
std::string encodeHandText(const THand& hand) {
  const int n = handUsed(hand);
  char count[4];
  std::snprintf(count, sizeof count, "%03d", n);
  std::string text(count);
  for (int i = 1; i <= n; i++) {
    const TCard& c = hand.k[i];
    text += static_cast<char>(c.f * 15 + c.t);
    text += static_cast<char>(c.hi & 0xff);
  }
  return text;
}

bool decodeHandText(const std::string& text, THand& hand) {
  if (text.size() < 3 || !std::all_of(text.begin(), text.begin() + 3, [](char ch) { return ch >= '0' && ch <= '9'; })) {
    trace("Kartentext verworfen: keine Anzahl");
    return false;
  }
  const int n = std::stoi(text.substr(0, 3));
  // Must hold before the loop reads the text: n cards need 3 + 2 * n characters. Longer text is
  // accepted and the rest ignored.
  if (n > handCapacity || text.size() < size_t(3 + 2 * n)) {
    trace("Kartentext verworfen: " + std::to_string(n) + " Karten in " + std::to_string(text.size()) + " Zeichen");
    return false;
  }
  // Decoding works on a copy, so a bad card further on leaves the caller's hand unchanged. Slots
  // beyond n keep their old contents.
  THand cards = hand;
  for (int i = 1; i <= n; i++) {
    // Card 1 sits at positions 3 and 4, card 2 at 5 and 6.
    const int code = static_cast<uint8_t>(text[2 * i + 1]);
    const int suit = code / 15, rank = code % 15;
    // Valid codes split into suit 1..4 and rank 1..14. 74 gives suit 4, rank 14; 75 gives suit 5,
    // rank 0 and is refused, as is 14, which has suit 0.
    if (suit < 1 || suit > 4 || rank < 1) {
      trace("Kartentext verworfen: Kartencode " + std::to_string(code));
      return false;
    }
    cards.k[i] = TCard{int8_t(rank), int8_t(suit), int16_t(static_cast<uint8_t>(text[2 * i + 2]))};
  }
  cards.anz = int16_t(n);
  hand = cards;
  return true;
}

bool isSeatPlayable(int32_t seat) {
  return seat >= 1 && seat <= playerCount && !(isNetGame() && netTransport.isSeatLost(seat, false, false));
}

namespace {
// Network and local seats differ by the own seat, wrapped into 1..playerCount.
int32_t wrapSeat(int32_t seat) {
  // Corrects by one round at most, so the argument may lie no further than playerCount outside the
  // range.
  if (seat < 1) seat += playerCount;
  if (seat > playerCount) seat -= playerCount;
  return seat;
}
}  // namespace

int32_t TNetz::localSeatOf(int32_t netSeat) const {
  // With four players and own seat 3, network seat 3 becomes local 1, and network seat 1 gives -1,
  // wrapped to 3. localSeatToNet undoes it: 3 + 3 - 1 = 5, wrapped to 1.
  return isHost || isClient || gameEnded ? wrapSeat(netSeat - ownSeat + 1) : netSeat;
}

int32_t netSeatToLocal(int32_t seat) { return netTransport.localSeatOf(seat); }

int32_t localSeatToNet(int32_t seat) {
  return isNetActive() ? wrapSeat(seat + netTransport.ownSeat - 1) : seat;
}

bool hasHumanNetSeat() {
  if (!isNetGame()) return false;
  // The own seat counts: a machine whose other players are lost for the moment (a host
  // change under way) still plays the list on.
  for (int s = 1; s <= playerCount; ++s) {
    const int32_t net = localSeatToNet(s);
    // A lost seat does not count as human even if its record still has an occupied state.
    if (!isSeatPlayable(s) || isSeatLostInGame(s) || !netTransport.seats.inRange(net)) continue;
    if (netTransport.seats[net].state == 1 || netTransport.seats[net].state == 2) return true;
  }
  return false;
}

// Also true after the game has ended and the roles are gone, so that localSeatToNet goes on
// converting seats as it did during play.
bool isNetActive() { return isNetGame() || netTransport.gameEnded; }

