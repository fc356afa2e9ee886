// Our stand-in for a lobby's relay server, for nettable and the tests: canned answers to
// relay requests, and a hub that seats relay-mode clients in connection order and relays
// their records as a table host does. Polled from the main thread.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/net_transport.h"

// What the relay answers to every request.
struct FakeRelayReply {
  std::vector<std::string> entries;
  int resultCode = 1;
  bool withEnd = true;    // false: the answer never closes
  bool badMagic = false;  // the closing record's magic value is wrong
  size_t pieceSize = 0;   // bytes written per pump; 0: everything at once
};

class FakeRelay {
 public:
  FakeRelay(const std::string& address, uint16_t port, FakeRelayReply reply);
  bool listening() const { return listener_ != nullptr; }
  // Writes the next piece of every answer under way.
  void pump();
  std::vector<TNetMessage> requests;  // every request record read

 private:
  struct Peer {
    NetConnectionPtr conn;
    uint8_t buffer[400] = {};
    int32_t fill = 0;
    std::vector<uint8_t> out;
    size_t sent = 0;
  };
  void onRead(Peer& peer);
  std::vector<uint8_t> answer() const;
  FakeRelayReply reply_;
  std::unique_ptr<NetListener> listener_;
  std::vector<std::shared_ptr<Peer>> peers_;
};

// The hub of relay-mode tables: a host without a seat of its own that takes every client's
// move at once and relays it, and passes the lowest client seat's rules, start, stock and
// kick on as a host would send them.
class FakeRelayHub {
 public:
  // tag: the game's five letters, which a joining machine checks in its answer.
  FakeRelayHub(const std::string& address, uint16_t port, const std::string& tag = "skata");
  bool listening() const { return hub_.isHost; }
  void pump();
  TNetz& transport() { return hub_; }
  // The speed settings each seat's last REFRESH carried (seatBytes 3..6), by seat.
  std::map<int32_t, std::array<int32_t, 4>> speedsOf;
  // Sets every machine's speed settings as a lobby does: a REFRESH with seatFlags[0] set; a
  // negative entry leaves its setting; recompute asks for the derived values anew.
  void pushSpeeds(const std::array<int8_t, 4>& speeds, bool recompute);

 private:
  // A _SPIELINFO asking every machine for its infos: the leader answers with its rules.
  void askForInfos();
  TNetz hub_;
  int32_t toAct_ = 0;
  int32_t seated_ = 0;  // client seats at the last pump
};
