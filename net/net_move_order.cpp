// The order of moves at a network table. Every machine counts the deals of the game and the
// moves of each deal; a move carries the seat it acts for and its place, so it is played
// once, in order and only for the seat to act, whichever machine relays it and however often
// it arrives. A record of an older peer carries no tag and is taken as it comes.
// [SECTION] deals and own moves
// [SECTION] fitting received moves
// [SECTION] taking moves
// [SECTION] the log after a host change
// [SECTION] the stock after a host change
#include "net/net_transport.h"

// [SECTION] deals and own moves

namespace {
std::string tagText(const TMoveTag& t) {
  return std::to_string(t.seat) + "/" + std::to_string(t.deal) + "." + std::to_string(t.number);
}
}  // namespace

void TNetz::resetMoveOrder() {
  // Summaries of an earlier game say nothing of this one's deals.
  for (auto& s : seats) s.checksum = "";
  dealNumber = 0;
  movesApplied = 0;
  dealLog.clear();
  stockDealer = 0;
  formerLeader = 0;
  hasHeldStock = false;
}

void TNetz::beginDeal(int32_t deal) {
  dealNumber = deal;
  movesApplied = 0;
  dealLog.clear();
}

TMoveTag TNetz::nextOwnMove(int32_t netSeat) {
  if (dealNumber <= 0 || !seats.inRange(netSeat)) return {};
  return TMoveTag{netSeat, dealNumber, ++movesApplied};
}

TMoveTag TNetz::uncountedOwnMove(int32_t netSeat) const {
  if (dealNumber <= 0 || !seats.inRange(netSeat)) return {};
  return TMoveTag{netSeat, dealNumber, movesApplied + 1};
}

void TNetz::refuseTakenMove() {
  if (dealNumber <= 0 || movesApplied <= 0) return;
  --movesApplied;
  if (!dealLog.empty() && dealLog.back().kind == CGINPUT) dealLog.pop_back();
}

bool TNetz::holdsNextMove() const {
  const int32_t toAct = hooks.seatToAct();
  for (const auto& item : moveQueue.items)
    if (fitOf(moveTagOf(item.first), toAct) == MoveFit::next) return true;
  return false;
}

// [SECTION] fitting received moves

TNetz::MoveFit TNetz::fitOf(const TMoveTag& tag, int32_t seatToAct) const {
  if (!tag.tagged() || dealNumber <= 0) return MoveFit::untagged;
  if (tag.deal < dealNumber || (tag.deal == dealNumber && tag.number <= movesApplied)) return MoveFit::stale;
  if (tag.deal == dealNumber && tag.number == movesApplied + 1)
    return tag.seat == seatToAct ? MoveFit::next : MoveFit::wrongSeat;
  // A move of the next deal may overtake its stock; nothing honest lies further ahead.
  if (tag.deal > dealNumber + 1 || !seats.inRange(tag.seat)) return MoveFit::beyond;
  return MoveFit::later;
}

bool TNetz::acceptMoveOnArrival(const TNetMessage& r, int32_t linkSeat) {
  const TMoveTag tag = moveTagOf(r);
  std::string why;
  if (tag.tagged() && linkSeat != 0 && tag.seat != linkSeat && !isRelayMode()) {
    why = "für Platz " + std::to_string(tag.seat) + " von Platz " + std::to_string(linkSeat);
  } else {
    switch (fitOf(tag, tag.seat)) {
      case MoveFit::stale: why = "schon gespielt"; break;
      case MoveFit::beyond: why = "außerhalb des Spiels"; break;
      default: break;
    }
  }
  if (why.empty()) return true;
  log("Zug verworfen (" + why + "): " + tagText(tag));
  return false;
}

bool TNetz::takesLoggedMove(const TMoveTag& tag) const {
  if (!isHost || phase != 2 || !reconnectPending || reconnectKind != 1 || !seats.inRange(tag.seat)) return false;
  const uint8_t st = seats[tag.seat].state;
  return st == 0 || st == 4;
}

// [SECTION] taking moves

bool TNetz::holdsLoggedMove() const { return isHost && dealNumber > 0 && holdsNextMove(); }

void TNetz::noteTaken(const TNetMessage& record, MoveFit fit) {
  if (dealNumber <= 0) return;
  // A move of an older peer counts too, so that this machine's own numbers stay in step.
  if (fit == MoveFit::untagged) ++movesApplied;
  else if (fit == MoveFit::next) ++movesApplied;
  dealLog.push_back(record);
}

bool TNetz::takeNextMove(std::deque<std::pair<TNetMessage, TNetLinkPtr>>& items, TNetMessage& out, TNetLinkPtr* from) {
  const int32_t toAct = hooks.seatToAct();
  for (auto it = items.begin(); it != items.end();) {
    const TMoveTag tag = moveTagOf(it->first);
    const MoveFit fit = fitOf(tag, toAct);
    if (fit == MoveFit::untagged || fit == MoveFit::next) {
      out = it->first;
      if (from) *from = it->second;
      items.erase(it);
      noteTaken(out, fit);
      return true;
    }
    if (fit == MoveFit::later) {
      ++it;
      continue;
    }
    log(std::string("Zug verworfen (") +
        (fit == MoveFit::stale ? "schon gespielt" : fit == MoveFit::wrongSeat ? "Platz nicht am Zug" : "außerhalb des Spiels") +
        "): " + tagText(tag));
    it = items.erase(it);
  }
  return false;
}

bool TNetz::takeNextLinkMove(TNetLink& link, TNetMessage& out) {
  for (auto it = link.moves.begin(); it != link.moves.end();) {
    TNetMessage& r = *it;
    // A move of an older client: its connection names the seat, the host its place.
    if (!moveTagOf(r).tagged() && dealNumber > 0) setMoveTag(r, TMoveTag{link.seat, dealNumber, movesApplied + 1});
    const TMoveTag tag = moveTagOf(r);
    const MoveFit fit = fitOf(tag, link.seat);
    if (fit == MoveFit::untagged || fit == MoveFit::next) {
      out = r;
      link.moves.erase(it);
      noteTaken(out, fit);
      return true;
    }
    if (fit == MoveFit::later) {
      ++it;
      continue;
    }
    log("Zug verworfen (schon gespielt): " + tagText(tag));
    it = link.moves.erase(it);
  }
  return false;
}

// [SECTION] the log after a host change

namespace {
// The games played a state summary begins with ("12_..."), -1 for none.
int32_t gamesOfSummary(std::string_view sum) {
  const size_t end = sum.find('_');
  if (end == 0 || end == std::string_view::npos || end > 4) return -1;
  int32_t n = 0;
  for (size_t i = 0; i < end; i++) {
    if (sum[i] < '0' || sum[i] > '9') return -1;
    n = n * 10 + (sum[i] - '0');
  }
  return n;
}
}  // namespace

bool TNetz::seatPlayedDealOut(int32_t seat) const {
  if (!seats.inRange(seat) || seat == ownSeat) return false;
  const int32_t peer = gamesOfSummary(seats[seat].checksum.view());
  const int32_t own = gamesOfSummary(ownChecksum);
  if (peer < 0 || own < 0) return false;
  // Waiting in the barrier for the next stock this machine has played its deal out, and so
  // has a seat that counts as many games; otherwise the deal is still on here, and only a
  // seat that counts more games is past it.
  return inTransfer && !pileTaken ? peer >= own : peer > own;
}

void TNetz::resendDealLog(const TNetLinkPtr& to) {
  if (!to) return;
  const int32_t seat = isHost ? to->seat : getHostSeat();
  if (!dealLog.empty() && seatPlayedDealOut(seat)) {
    log("Züge des Spiels nicht erneut gesendet: Platz " + std::to_string(seat) + " hat es zu Ende gespielt");
    return;
  }
  // The stock goes too: the old host may have died before every machine had it.
  for (TNetMessage r : dealLog) {
    r.routing = isHost ? uint8_t(routeOne) : uint8_t(routeToHost);
    writeTo(to, r);
  }
  log("Züge des Spiels erneut gesendet: " + std::to_string(dealLog.size()));
}

// [SECTION] the stock after a host change

void TNetz::receiveStock(const TNetMessage& r) {
  const TMoveTag tag = moveTagOf(r);
  pileSeat = r.seatFlags[0];
  const std::string from = std::to_string(pileSeat) + "/" + std::to_string(tag.deal);
  // A survivor's log may overtake this machine's own way into the barrier.
  if (tag.tagged() && !inTransfer && tag.deal == dealNumber + 1) {
    heldStock = r;
    hasHeldStock = true;
    log("Stapel gehalten bis zur Verteilung: " + from);
    return;
  }
  // The stock this deal was dealt from, or an older deal's from a log that had no newer.
  const bool thisDeal = tag.deal == dealNumber && pileSeat == stockDealer && (pileTaken || !inTransfer);
  // In the barrier before its stock this machine's deal is played out: that deal's stock
  // (from a survivor's log) would deal it again.
  const bool playedOut = inTransfer && !pileTaken && tag.deal <= dealNumber;
  if (tag.tagged() && (tag.deal < dealNumber || thisDeal || playedOut)) {
    log("Stapel schon da: " + from);
    return;
  }
  const int32_t before = stocksTaken;
  event(11, std::string(r.text.view()));
  if (stocksTaken == before) return;
  beginDeal(tag.deal > 0 ? tag.deal : dealNumber + 1);
  dealLog.push_back(r);
}

bool TNetz::passOnStock() {
  if (!pileTaken || dealLog.empty() || dealLog.front().kind != INFOPUSH || dealLog.front().subKind != _STAPEL) return false;
  TNetMessage r = dealLog.front();
  r.routing = isHost ? uint8_t(routeOthers) : uint8_t(routeToHost);
  log("Stapel weitergegeben: " + std::to_string(r.seatFlags[0]) + "/" + std::to_string(dealNumber));
  return send(r, nullptr);
}
