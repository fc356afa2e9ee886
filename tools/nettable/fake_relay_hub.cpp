// The fake relay's hub for relay-mode tables.
#include "net/net_discovery.h"
#include "tools/nettable/fake_relay.h"

namespace {
NetSettings hubSettings(const std::string& address, uint16_t port) {
  NetSettings s;
  s.localAddress = address;
  s.tcpPort = port;
  s.udpPort = port;
  s.udpAnswerPort = port;
  return s;
}
}  // namespace

FakeRelayHub::FakeRelayHub(const std::string& address, uint16_t port, const std::string& tag)
    : hub_(hubSettings(address, port)) {
  hub_.hooks.event = [](int, const std::string&) {};
  hub_.hooks.showNetError = [](int) {};
  hub_.hooks.gameTag = [tag] { return tag; };
  hub_.hooks.buildRulesString = [this] { return "11111111" + buildSeatDigits(hub_) + "Relais"; };
  hub_.hooks.applyRulesString = [](const std::string&, int) {};
  hub_.hooks.addChatLine = [](const std::string&) {};
  hub_.hooks.seatToAct = [this] { return toAct_; };
  hub_.hooks.applyReceivedSync = [](const TNetMessage&) {};
  hub_.hooks.setFpsSuffix = [](const std::string&) {};
  hub_.hooks.resetSeatSyncFlags = [] {};
  // A relay passes every seat's moves on as their senders name them.
  hub_.hooks.isRelayMode = [] { return true; };
  hub_.hooks.relaySpeeds = [] { return true; };
  hub_.hooks.takeRefresh = [this](const TNetMessage& r, int32_t seat) {
    if (seat != 0) speedsOf[seat] = {r.seatBytes[3], r.seatBytes[4], r.seatBytes[5], r.seatBytes[6]};
  };
  hub_.openAllSeats();
  hub_.createHost(0, false);  // seats are granted in connection order, from seat 1
  hub_.discovery->stopDiscovery();
}

void FakeRelayHub::askForInfos() {
  TNetMessage r;
  hub_.initNetMessage(r);
  r.kind = INFOPUSH;
  r.subKind = _SPIELINFO;
  r.routing = routeAll;
  r.marker = 4;
  r.seatBytes[0] = 7;
  r.text = hub_.hooks.buildRulesString();
  hub_.send(r, nullptr);
}

void FakeRelayHub::pushSpeeds(const std::array<int8_t, 4>& speeds, bool recompute) {
  TNetMessage r;
  hub_.initNetMessage(r);
  r.kind = REFRESH;
  r.subKind = 1;
  r.text = "REFRESHMSG";
  r.marker = 2;
  r.routing = routeAll;
  r.seatFlags[0] = 1;
  for (size_t i = 0; i < 4; ++i) r.seatBytes[int(3 + i)] = speeds[i];
  r.seatBytes[7] = recompute ? 1 : 0;
  hub_.send(r, nullptr);
}

void FakeRelayHub::pump() {
  // A newcomer learns the table from its machines, as the hub keeps no options of its own.
  int32_t seated = 0;
  for (int s = 1; s <= 8; ++s) seated += hub_.seats[s].state == 1;
  if (seated > seated_) askForInfos();
  seated_ = seated;
  // Every seat's moves are relayed as they come: the hub plays no seat.
  TNetMessage r;
  for (toAct_ = 1; toAct_ <= 8; ++toAct_)
    while (hub_.popInputRecord(r)) {
    }
  toAct_ = 0;
}
