// The table transport's receiving side: connection events, the record reader per connection,
// the checks of what a peer may send, the host's relay and the dispatch by kind.
// A peer must not crash this machine, play another seat or stall the table: every record is
// checked before it is used, and a connection whose stream is out of step is closed.
// [SECTION] connections at the host
// [SECTION] the client's connection
// [SECTION] reading and checks
// [SECTION] relay and dispatch
// [SECTION] joining
#include "core/cg.h"
#include "engine/engine_services.h"
#include "engine/message_box.h"
#include "net/net_glue.h"
#include "net/net_lobby.h"
#include "net/net_transport.h"
#include "platform/tick.h"

// [SECTION] connections at the host

void TNetz::onHostClientConnect(const NetConnectionPtr& conn) {
  auto link = std::make_shared<TNetLink>();
  link->conn = conn;
  links_.push_back(link);
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<TNetLink> weak = link;
  conn->onRead = [this, alive, weak] {
    if (auto l = weak.lock(); l && !alive.expired()) onHostRead(l);
  };
  // A reset, a failure and an orderly close end the seat alike.
  conn->onClose = [this, alive, weak] {
    if (auto l = weak.lock(); l && !alive.expired()) onHostClientDisconnect(l);
  };
  conn->onError = [this, alive, weak](int code) {
    if (code != kNetErrAborted && !alive.expired()) event(14);
    if (auto l = weak.lock(); l && !alive.expired()) onHostClientDisconnect(l);
  };
  log("h_c_connect.");
  sendRulesTo(link);
}

void TNetz::onHostClientDisconnect(const TNetLinkPtr& link) {
  std::erase(links_, link);
  const int32_t s = link->seat;
  link->seat = 0;
  link->moves.clear();
  if (seats.inRange(s) && seats[s].socket == link) {
    seats[s].socket.reset();
    if (phase == 1) {
      seats[s].state = 3;
      seats[s].name = "";
      seats[s].voice = 0;
      seats[s].substitute = 0;
      sendGameInfo();
    } else if (phase == 2) {
      sendDisconnect(s);
      hooks.replaceSeatByComputer(s);
      seats[s].substitute = 0;
      checkSeatOrder();
    }
  }
  log("h_c_disconnect.");
  event(2);
}

void TNetz::dropLink(const TNetLinkPtr& link) {
  link->conn->close();
  onHostClientDisconnect(link);
}

// [SECTION] the client's connection

void TNetz::onClientConnect() {
  connectedOnce = true;
  if (client_) client_->lastHeard = getTickCount();
  closingByUser = false;
  log("c_connect.");
  if (!sendJoinRequest(ownSeat, phase == 2)) showNetError(101);
}

void TNetz::onClientError(int code) {
  if (retrying_) {
    // The substitute is not listening yet: the tick tries again.
    client_.reset();
    isClient = false;
    return;
  }
  // In the waiting room, and so during a join not yet granted, any failure means the table
  // cannot be reached (the join dialog would otherwise say "Verbinden mit .." for good); so
  // does a refusal, or a connect nobody answered, at any time.
  const bool waitingRoom = phase == 1 && !isRelayMode();
  if (phase == 1 && isRelayMode() && connectedOnce) {
    // The relay's table is gone before the game: its players go back to the lobby. A
    // connection that never came up lost no table; the refusal below says so.
    showNetError(1);
    hooks.markRemoteSeatsLost();
    event(7);
    if (this == &netTransport) showLobbyScreen();
  } else if (phase == 1) {
    event(3);
  }
  if (isClient) closeClient();
  if (waitingRoom || code == kNetErrRefused || code == kNetErrTimedOut) showNetError(101);
  event(14);
}

void TNetz::onClientRead() {
  if (!client_) return;
  TNetLinkPtr link = client_;
  TNetMessage r;
  if (receive(r, *link) != 1) return;
  log("c_read " + describeMessage(r));
  if (r.magic < 12342 || r.magic > kMagic || r.endMagic != kEndMagic) {
    // The stream is out of step for good: the host connection counts as failed, no takeover.
    trace("Fehlerhafte Msg empfangen: " + describeMessage(r));
    client_->conn->close();
    onClientError(kNetErrOther);
    return;
  }
  if (r.magic != kMagic) {
    // 12342 titled by its sender, 12343 followed by it, 12344 as its protocol text.
    const std::string text(r.text.view()), sender(r.sender.view());
    if (r.magic == 12342) hooks.showNotice(text, sender);
    else if (r.magic == 12343) hooks.showNotice((text + " " + sender).substr(0, 202), "");
    else hooks.showNotice(describeMessage(r), "");
  }
  if (!acceptReceived(r)) return;
  dispatchMessage(r, link);
}

// [SECTION] reading and checks

int TNetz::receive(TNetMessage& record, TNetLink& link) {
  const int n = readMessageRecord(link.buffer, link.fill, *link.conn, record);
  link.lastHeard = getTickCount();
  if (isHost && seats.inRange(link.seat)) seats[link.seat].lastTick = getTickCount();
  return n > 0 ? 1 : n;
}

bool TNetz::acceptReceived(const TNetMessage& r) {
  const std::string why = messageMalformed(r);
  if (why.empty()) return true;
  trace("Msg verworfen (" + why + "): " + describeMessage(r));
  log("Msg verworfen (" + why + ")");
  return false;
}

namespace {
// What a client may send the host, by kind and sub-kind.
bool clientMaySend(const TNetMessage& r) {
  switch (r.kind) {
    case JOINREQ:
    case CHATMSG:
    case CGINPUT:
    case REFRESH: return true;
    case INFOPUSH: return r.subKind == _PLAYERINFO || r.subKind == _TL || r.subKind == _BLOCKMSG;
    case SYNCHRONIZE: return r.subKind == _STATE;
    default: return false;
  }
}

// What the machine leading a relay table sends in a host's place: the rules, the start,
// the deal's stock and a kick.
bool leaderRecord(const TNetMessage& r) {
  if (r.kind == STATUSPUSH) return r.subKind == _GAMESTART;
  return r.kind == INFOPUSH && (r.subKind == _SPIELINFO || r.subKind == _STAPEL || r.subKind == _KICK);
}

// The seat a client's record speaks for, 0 when it names none.
int32_t seatSpokenFor(const TNetMessage& r) {
  if (r.kind == INFOPUSH && r.subKind == _PLAYERINFO) return r.seatBytes[0];
  if (r.kind == INFOPUSH && r.subKind == _SPIELINFO) return r.seatBytes[1];
  if (r.kind == INFOPUSH && r.subKind == _STAPEL) return r.seatFlags[0];
  if (r.kind == SYNCHRONIZE) return r.valueA;
  if (r.kind == CHATMSG && r.subKind >= 2) return r.seatBytes[0];
  return 0;
}
}  // namespace

bool TNetz::acceptAtHost(const TNetMessage& r, const TNetLink& link) {
  std::string why;
  if (r.magic != kMagic) why = "Hinweis an den Host";
  else if (isRelayMode() && leaderRecord(r) && link.seat != getHostSeat()) why = "nicht vom Leiter des Tisches";
  else if (!clientMaySend(r) && !(isRelayMode() && leaderRecord(r))) why = "nicht vom Client";
  else if (link.seat == 0 && r.kind != JOINREQ) why = "ohne Platz";
  else if (link.seat != 0 && r.kind == JOINREQ) why = "zweiter Platz";
  else if (int32_t s = seatSpokenFor(r); s != 0 && s != link.seat) why = "fremder Platz";
  if (why.empty()) return acceptReceived(r);
  trace("Msg verworfen (" + why + "): " + describeMessage(r));
  log("Msg verworfen (" + why + ")");
  return false;
}

void TNetz::onHostRead(const TNetLinkPtr& link) {
  TNetMessage r;
  if (receive(r, *link) != 1) return;
  log("h_c_read " + describeMessage(r));
  if (r.magic < 12342 || r.magic > kMagic || r.endMagic != kEndMagic) {
    // Every later record would be read shifted: the connection is closed as a closed one.
    trace("Fehlerhafte Msg empfangen: " + describeMessage(r));
    dropLink(link);
    return;
  }
  // After a host change a survivor passes on the stock of its deal from its log: the host
  // takes one it lacks, named by the seat that dealt it, and relays none.
  if (r.kind == INFOPUSH && r.subKind == _STAPEL && r.magic == kMagic && link->seat != 0 && formerLeader != 0 &&
      r.seatFlags[0] == formerLeader) {
    if (acceptReceived(r)) receiveStock(r);
    return;
  }
  if (!acceptAtHost(r, *link)) {
    countUnusable(link);
    return;
  }
  if (r.kind == CGINPUT) {
    // After a host change a client passes on the moves of the seats this host now plays,
    // which the old host may have sent to it alone.
    if (const TMoveTag tag = moveTagOf(r); tag.tagged() && tag.seat != link->seat && takesLoggedMove(tag)) {
      if (acceptMoveOnArrival(r, 0)) queuePush(moveQueue, r, link);
      else countUnusable(link);
      return;
    }
    if (!acceptMoveOnArrival(r, link->seat)) {
      countUnusable(link);
      return;
    }
    // Kept for its seat's turn; one connection cannot crowd out the others' moves.
    if (link->moves.size() >= size_t(kRecordLimit)) {
      trace("Verbindung geschlossen: zu viele Züge (Platz " + std::to_string(link->seat) + ")");
      dropLink(link);
      return;
    }
    link->moves.push_back(r);
    ageSeatMessages(10);
    return;
  }
  if (r.kind == CHATMSG && !countChatLine(link)) return;
  dispatchMessage(r, link);
}

// A flood is what closes a connection, not a fast honest sender: only records the table
// cannot use count. The computer plays a closed connection's seat from then on.
bool TNetz::countUnusable(const TNetLinkPtr& link) {
  if (tickDiff(getTickCount(), link->wasteStart) >= 1000) {
    link->wasteStart = getTickCount();
    link->wasteCount = 0;
  }
  if (++link->wasteCount <= kRecordLimit) return true;
  log("Verbindung geschlossen: zu viele Nachrichten (Platz " + std::to_string(link->seat) + ")");
  dropLink(link);
  return false;
}

bool TNetz::countChatLine(const TNetLinkPtr& link) {
  if (tickDiff(getTickCount(), link->chatStart) >= 1000) {
    link->chatStart = getTickCount();
    link->chatCount = 0;
  }
  if (++link->chatCount <= kTypedChatLines) return true;
  return countUnusable(link);
}

// [SECTION] relay and dispatch

void TNetz::relayAtHost(TNetMessage& r, const TNetLinkPtr& link) {
  if (r.kind == SYNCHRONIZE || (r.kind == INFOPUSH && r.subKind == _TL)) {
    r.routing = routeOthers;
    send(r, link);
  } else if (r.kind == CHATMSG || r.kind == INFOPUSH) {
    r.routing = routeAll;
    send(r, link);
  }
}

void TNetz::relayLeaderRecord(TNetMessage& r, const TNetLinkPtr& link) {
  if (r.kind == INFOPUSH && r.subKind == _KICK) {
    r.routing = routeOne;
    if (TNetLinkPtr to = linkOfSeat(r.valueA)) send(r, to);
    return;
  }
  // The leader has these already: its start again would start its game twice.
  if (r.kind == STATUSPUSH && r.valueA == 0) {
    phase = 2;
    resetMoveOrder();
  }
  r.routing = routeOthers;
  send(r, link);
}

void TNetz::dispatchMessage(TNetMessage& r, const TNetLinkPtr& link) {
  // The leader of a relay table sends these with a host's routing.
  if (isHost && isRelayMode() && leaderRecord(r)) relayLeaderRecord(r, link);
  else if (isHost && r.routing == routeToHost) relayAtHost(r, link);
  if (r.routing != routeDirect) handleCommon(r, link);
  if (isHost && r.kind == JOINREQ) grantSeat(r, link);
  if (isClient) handleAtClient(r);
}

void TNetz::handleCommon(TNetMessage& r, const TNetLinkPtr& link) {
  const int32_t s0 = r.seatBytes[0];
  switch (r.kind) {
    case INFOPUSH:
      switch (r.subKind) {
        case _BLOCKMSG:
          if (this == &netTransport) showMessageById(29);
          break;
        case _CHECKSUM: seats[s0].checksum = r.text.view().substr(0, 32); break;
        case _KICK:
          if (isClient && r.valueA == ownSeat) {
            const std::string text(r.text.view());
            if (this != &netTransport) {
              logNotAvailable("kick notice of a second transport");
            } else if (text == "%You have been kicked from the server.") {
              showKickedMessage(r.seatFlags[0] != 0);
              break;
            } else {
              showNetEndMessage(text, r.seatFlags[0] != 0);
            }
            showNetError(7);
          }
          break;
        case _TL:
          // The clock queue speaks of local seats, as the seat to act does.
          pushEvent(localSeatOf(s0), r.valueA);
          event(27);
          break;
        case _PLAYERINFO:
          seats[s0].name = stripNameTag(std::string(r.text.view())).substr(0, 20);
          seats[s0].ready = r.seatFlags[0];
          seats[s0].address = r.sender.view().substr(0, 20);
          if (r.seatBytes[1] >= 1 && r.seatBytes[1] <= 6) {
            seats[s0].voice = r.seatBytes[1];
            hooks.takeSeatVoice(s0, r.seatBytes[1]);
          }
          if (phase == 2 && this == &netTransport) refreshGameScreenIfShown();
          event(2);
          break;
        case _STAPEL: receiveStock(r); break;
        default: break;
      }
      break;
    case SYNCHRONIZE:
      if (r.subKind == _STATE) hooks.applyReceivedSync(r);
      if (isHost && link && link->owesDealLog && r.valueA == link->seat) {
        link->owesDealLog = false;
        resendDealLog(link);
      }
      break;
    case CGINPUT:
      ageSeatMessages(10);
      if (!isHost && acceptMoveOnArrival(r, 0)) queuePush(moveQueue, r, link);
      break;
    case REFRESH: hooks.takeRefresh(r, link ? link->seat : 0); break;
    case CHATMSG:
      if (r.subKind <= 1) {
        std::string line = std::string(r.sender.view().substr(0, 20)) + ": " + std::string(r.text.view());
        hooks.addChatLine(line.substr(0, 204));
      } else {
        addSeatMessage(std::string(r.text.view()), s0);
      }
      break;
    default: break;
  }
}

void TNetz::handleAtClient(const TNetMessage& r) {
  if (r.kind == STATUSPUSH && r.subKind == _DISCONECT) {
    hooks.replaceSeatByComputer(r.valueA);
    seats[r.valueA].substitute = 0;
    checkSeatOrder();
  } else if (r.kind == STATUSPUSH && r.subKind == _GAMESTART) {
    if (r.valueA == 0) {
      resetMoveOrder();
      event(4);
      phase = 2;
    } else {
      event(5, std::to_string(r.valueA));
    }
  } else if (r.kind == INFOPUSH && r.subKind == _SPIELINFO) {
    hooks.applyRulesString(std::string(r.text.view()), r.seatBytes[1]);
    // A relay host asks every machine for its infos: the leader's rules, each one's player.
    if (isRelayMode() && r.seatBytes[0] == 7) {
      if (isGameMaster(*this)) sendGameInfo();
      sendPlayerInfo(false, 0);
    }
  } else if (r.kind == JOINRESP) {
    joinAnswered(r);
  }
}

// [SECTION] joining

void TNetz::grantSeat(const TNetMessage& request, const TNetLinkPtr& link) {
  const bool rejoin = request.seatFlags[0] != 0;
  const bool running = phase == 2 && !isReconnecting();
  const int32_t seat = running ? 0 : assignSeat(request.seatBytes[0], rejoin);
  TNetMessage a;
  initNetMessage(a);
  a.kind = JOINRESP;
  a.routing = routeOne;
  a.marker = 4;
  if (seat) {
    a.subKind = 1;
    setSeatByte(a, 0, seat);
    a.text = "Teilnahme erfolgreich, Spielernr.:" + std::to_string(seat);
    a.sender = hooks.gameTag();
    TNetSeat& st = seats[seat];
    st.name = stripNameTag(std::string(request.text.view())).substr(0, 20);
    st.socket = link;
    st.voice = 0;  // until its player tells it
    link->seat = seat;
    st.lastTick = getTickCount();
    st.substitute = 1;
    for (int s = 1; s <= 8; ++s)
      if (s != seat && seats[s].state == 1 && seats[s].substitute) st.substitute = 0;
  } else if (running) {
    a.subKind = 3;
    a.text = "Teilnahme nicht möglich. Spiel läuft schon.";
  } else if (rejoin) {
    a.subKind = 4;
    a.text = "Verbindung verloren.";
  } else {
    a.subKind = 2;
    a.text = "Teilnahme nicht möglich. Kein Spielerplatz frei.";
  }
  send(a, link);
  if (!seat) return;
  sendGameInfo();
  sendPlayerInfo(true, seat);
  // A seat back after a host change gets this deal's moves, once its state summary says
  // whether it still plays the deal; it drops those it has.
  if (phase == 2 && rejoin) {
    link->owesDealLog = true;
    link->owedSince = getTickCount();
  }
  if (phase == 2 && this == &netTransport) refreshGameScreenIfShown();
}

void TNetz::joinAnswered(const TNetMessage& r) {
  // Over the internet the lobby chose the table, whatever tag its answer carries.
  if (r.subKind == 1 && (r.sender.view() == hooks.gameTag() || cg.lobbyGame != 0)) {
    const bool afterHostChange = retrying_ && phase == 2;
    ownSeat = r.seatBytes[0];
    seats[ownSeat].name = stripNameTag(std::string(ownName.view())).substr(0, 20);
    joinPending_ = false;
    retrying_ = false;
    event(1);
    // The deal's moves first: the old host may have died before passing some on.
    if (afterHostChange) resendDealLog(client_);
    resendCached(resendCache);
    // A machine already playing the deal says so (0): the new host cannot deal it again.
    if (afterHostChange) sendSync(false);
    return;
  }
  const int code = r.subKind == 4 ? 5 : r.subKind == 3 ? 4 : r.subKind == 2 ? 2 : 3;
  retrying_ = false;
  showNetError(code);
  closeClient();
}
