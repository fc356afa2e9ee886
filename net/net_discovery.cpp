// LAN discovery over UDP and the TCP scan. A packet from the network is never trusted: one
// that is short, empty or not a rules string is ignored and changes nothing.
// [SECTION] the listener
// [SECTION] packets
// [SECTION] the UDP search
// [SECTION] the TCP scan
// [SECTION] candidate addresses
#include "net/net_discovery.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>

#include "engine/engine_services.h"
#include "engine/frame_loop.h"
#include "net/net_transport.h"

namespace {
using Clock = std::chrono::steady_clock;

uint32_t msSince(Clock::time_point start) {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}
}  // namespace

TNetDiscovery::TNetDiscovery(TNetz& transport) : t_(transport) {
  // pumpFrames looks up pumpOnce at each call, so replacing pumpOnce changes both.
  pumpOnce = [] {
    frameStep(true);
    processMessages();
  };
  pumpFrames = [this] {
    for (int i = 0; i < 5; ++i) pumpOnce();
  };
  // Until installNetGameHooks sets the real formatter, a table is listed with its raw rules
  // string.
  formatRulesDescription = [](const std::string& rules) {
    logNotAvailable("formatRulesDescription");
    return rules;
  };
}

TNetDiscovery::~TNetDiscovery() { stopDiscovery(); }

// [SECTION] the listener

bool TNetDiscovery::startDiscovery(bool activate, bool fixedPort) {
  // False means either that a listener is already open, which stays as it is, or that the socket
  // could not be opened.
  if (listener_) return false;
  const NetSettings& s = t_.settings;
  // A host listens where queries arrive, a searcher where answers arrive; sendDiscoveryQuery picks
  // the opposite port as its target, so the two choices must change together.
  const uint16_t port = fixedPort || t_.isHost ? s.udpPort : s.udpAnswerPort;
  // Broadcasts reach only sockets bound to any address.
  listener_ = netOpenUdp("0.0.0.0", port);
  if (!listener_) return false;
  // Port 0 lets the system choose a free one. If this socket does not open, answers leave through
  // the listener.
  if (!s.localAddress.empty()) answerer_ = netOpenUdp(s.localAddress, 0);
  port_ = port;
  // Without activate the port is held but no handler is attached, so packets and errors go
  // unnoticed here.
  if (!activate) return true;
  listener_->onPacket = [this](const std::string& from, uint16_t fromPort, const std::vector<uint8_t>& data) {
    try {
      onDiscoveryPacket(data, from, fromPort);
    } catch (const std::exception&) {
      // An exception from packet handling stops here instead of running on into the socket
      // polling, and it sets discoveryFailed.
      onDiscoveryError(kNetErrOther, false);
    }
  };
  listener_->onError = [this](int code) { onDiscoveryError(code, true); };
  return true;
}

void TNetDiscovery::stopDiscovery() {
  if (listener_) listener_->close();
  if (answerer_) answerer_->close();
  listener_.reset();
  answerer_.reset();
  // Together with the empty listener this makes sendDiscoveryQuery do nothing until the next
  // start.
  port_ = 0;
}

void TNetDiscovery::onDiscoveryError(int code, bool socketError) {
  // The socket goes on receiving after its own errors; any other failure ends the UDP search
  // for the rest of the run.
  trace("Suche im Netz: Fehler " + std::to_string(code) + (socketError ? " am Socket" : ""));
  if (!socketError) discoveryFailed = true;
}

void TNetDiscovery::sendDiscoveryQuery(const std::string& host) {
  if (discoveryFailed || !listener_ || port_ == 0) return;
  const std::string tag = t_.hooks.gameTag();
  // A length byte of 5, then the tag cut or padded with blanks to five characters: a tag AB
  // becomes 5, A, B and three blanks.
  std::vector<uint8_t> query{5};
  query.insert(query.end(), tag.begin(), tag.end());
  query.resize(6, ' ');
  const uint16_t to = t_.isHost ? t_.settings.udpAnswerPort : t_.settings.udpPort;
  if (!host.empty()) {
    listener_->sendTo(lookupHost(host), to, query);
    return;
  }
  const std::vector<std::string> targets =
      t_.settings.broadcastTargets.empty() ? broadcastAddresses() : t_.settings.broadcastTargets;
  for (const std::string& b : targets) listener_->sendTo(b, to, query);
}

// [SECTION] packets

void TNetDiscovery::onDiscoveryPacket(const std::vector<uint8_t>& data, const std::string& from, uint16_t fromPort) {
  // The first byte announces the payload length: 5 for a query, at least 21 for a rules string.
  // All other lengths are dropped.
  if (data.empty() || (data[0] != 5 && data[0] < 21)) return;
  const size_t n = data[0];
  if (data.size() < n + 1) return;  // shorter than announced: dropped, discovery stays on
  // Bytes beyond the announced length are ignored.
  const std::string payload(data.begin() + 1, data.begin() + 1 + static_cast<std::ptrdiff_t>(n));
  if (payload == t_.hooks.gameTag()) {
    if (!(t_.isHost || t_.isClient) || !isGameMaster(t_)) return;
    // The length must fit in the single leading byte, hence at most 255 characters.
    const std::string rules = t_.hooks.buildRulesString().substr(0, 255);
    std::vector<uint8_t> answer{static_cast<uint8_t>(rules.size())};
    answer.insert(answer.end(), rules.begin(), rules.end());
    (answerer_ ? answerer_ : listener_)->sendTo(from, fromPort, answer);
    return;
  }
  // Answers count only while searchLanTables has its lists attached; later ones, and those beyond
  // kMaxEntries, are dropped.
  if (!descriptions_ || !addresses_ || descriptions_->size() >= kMaxEntries) return;
  if (!isRulesString(payload)) return;
  // Both lists grow together: the same index names a table's line and its address.
  descriptions_->push_back(formatRulesDescription(payload));
  addresses_->push_back(from);
}

// [SECTION] the UDP search

void TNetDiscovery::searchLanTables(std::vector<std::string>& descriptions, std::vector<std::string>& addresses,
                                    const std::string& host, uint32_t timeoutMs) {
  if (t_.isHost || t_.isClient) return;
  startDiscovery(true, false);
  descriptions.clear();
  addresses.clear();
  // The packet handler writes straight into the caller's lists, so these pointers must be cleared
  // before returning.
  descriptions_ = &descriptions;
  addresses_ = &addresses;
  searchRunning = true;
  const auto start = Clock::now();
  sendDiscoveryQuery(host);
  for (;;) {
    pumpFrames();
    const uint32_t elapsed = msSince(start);
    // With a timeout of 2000 ms the search ends after 1000 ms if a table has answered by then,
    // otherwise after the full 2000 ms.
    if (elapsed > timeoutMs || (elapsed > timeoutMs / 2 && !descriptions.empty())) break;
  }
  searchRunning = false;
  descriptions_ = addresses_ = nullptr;
  stopDiscovery();
}

// [SECTION] the TCP scan

bool TNetDiscovery::pingCandidate(const std::string& host) const {
  // addNeighbourAddresses raises scanCounter, so the scans after successive calls alternate
  // between 100 and 50.
  return pingHost(host, t_.settings.tcpPort, scanCounter % 2 == 0 ? 100 : 50);
}

bool TNetDiscovery::scanLanGames(std::vector<std::string>& descriptions, std::vector<std::string>& addresses,
                                 const std::vector<std::string>& candidates, uint32_t timeoutMs) {
  tSimpleConnector connector(*this, t_.settings.localAddress);
  descriptions.clear();
  addresses.clear();
  pumpFrames();
  const std::string ownName = ipToHostName(ownIP());
  searchRunning = true;
  const auto start = Clock::now();
  for (size_t i = 0; i < candidates.size(); ++i) {
    const uint32_t elapsed = msSince(start);
    // The join dialog can clear searchRunning while frames are pumped. Both limits are tested
    // between candidates, so a probe already under way still finishes.
    if (!searchRunning || elapsed > 3 * timeoutMs) break;
    // Once a table is found, only the first eight candidates are still tried, and only within a
    // single timeout.
    if (!descriptions.empty() && (i >= 8 || elapsed > timeoutMs)) break;
    pumpFrames();
    const std::string& c = candidates[i];
    // The ping spares unreachable machines the much longer wait of a connection probe.
    if (c.empty() || c == ownName || !pingCandidate(c)) {
      pumpFrames();
      continue;
    }
    pumpFrames();
    // A leading digit marks an address, which gets a fixed 3000 or 1000 ms; a host name gets the
    // caller's timeout.
    const bool address = std::isdigit(static_cast<unsigned char>(c[0])) != 0;
    const uint32_t probeMs = address ? (scanCounter % 2 == 0 ? 3000 : 1000) : timeoutMs;
    std::string description;
    connector.probe(c, t_.settings.tcpPort, description, probeMs);
    if (!description.empty()) {
      descriptions.push_back(description);
      addresses.push_back(c);
    }
  }
  searchRunning = false;
  return true;
}

void tSimpleConnector::probe(const std::string& host, uint16_t port, std::string& description, uint32_t timeoutMs) {
  // One connector serves the whole scan, so verdict, text and the partly filled buffer of the
  // previous machine are reset first.
  probeDone = probeFailed = false;
  description.clear();
  text.clear();
  fill_ = 0;
  const auto start = Clock::now();
  conn_ = netConnect(host, port, bindAddress_);
  if (!conn_) return;
  // The handlers only record the outcome; the connection is closed and released after the wait
  // loop, not from inside its own callbacks.
  conn_->onRead = [this] { onRead(); };
  conn_->onClose = [this] { probeFailed = true; };
  conn_->onError = [this](int) { probeFailed = true; };
  while (!probeDone && !probeFailed && msSince(start) <= timeoutMs) discovery_.pumpOnce();
  // A timeout leaves both flags false, and the description stays empty just as after a failure.
  if (probeDone) description = text;
  conn_->close();
  conn_.reset();
}

void tSimpleConnector::onRead() {
  if (probeDone || probeFailed) return;
  TNetMessage r;
  // The record is assembled over as many reads as its 244 bytes take.
  if (readMessageRecord(buffer_, fill_, *conn_, r) <= 0) return;
  // The first complete record decides: anything but a waiting room's information ends the probe at
  // once, without using up the timeout.
  if (r.magic == kMagic && r.kind == INFOPUSH && r.subKind == _UNIINFO && r.seatBytes[0] == 1) {
    text = discovery_.formatRulesDescription(std::string(r.text.view()));
    probeDone = true;
  } else {
    probeFailed = true;
  }
}

// [SECTION] candidate addresses

std::string TNetDiscovery::ownIP() const {
  return t_.settings.localAddress.empty() ? localIP() : t_.settings.localAddress;
}

void TNetDiscovery::namesToIPs(std::vector<std::string>& list) const {
  for (std::string& e : list) {
    if (e.empty() || std::isdigit(static_cast<unsigned char>(e[0]))) continue;
    // A leading double backslash is removed before the lookup; a name that does not resolve stays
    // in the list without it.
    std::string name = e.rfind("\\\\", 0) == 0 ? e.substr(2) : e;
    if (std::string ip = lookupHost(name); !ip.empty()) e = ip;
    else e = name;
  }
  // Compared after the lookup, so this machine also drops out when it was listed by name.
  const std::string own = ownIP();
  std::erase_if(list, [&](const std::string& e) { return e.empty() || e == own; });
}

void TNetDiscovery::addNeighbourAddresses(std::vector<std::string>& list) {
  // Counted even when no neighbours can be derived below, so the probe times alternate regardless.
  ++scanCounter;
  const std::string own = ownIP();
  const size_t dot = own.rfind('.');
  if (dot == std::string::npos || dot == 0) return;
  const std::string prefix = own.substr(0, dot + 1);
  const int n = std::atoi(own.c_str() + dot + 1);
  // Every insertion goes to this same spot, behind the entries already present, and pushes earlier
  // ones back. Running from distance 32 down to 1 thus leaves the nearest first: for a last number
  // of 10 the order is 9, 11, 8, 12 and so on.
  const auto at = static_cast<std::ptrdiff_t>(list.size());
  // Keeps the last number within 1 to 255: 0 becomes 255, -22 becomes 233, 256 becomes 1.
  auto wrap = [](int v) { return v <= 0 ? v + 255 : v > 255 ? v - 255 : v; };
  for (int j = 32; j >= 1; --j)
    for (int v : {n + j, n - j}) {
      const std::string a = prefix + std::to_string(wrap(v));
      if (a != own && std::find(list.begin(), list.end(), a) == list.end()) list.insert(list.begin() + at, a);
    }
}
