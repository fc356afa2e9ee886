// The network state summary: FNV-1a over the game's state in network seat numbers.
#include "net/net_digest.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/cg.h"
#include "net/word_digest.h"
#include "net/net_game_calls.h"
#include "net/net_transport.h"
#include "core/program_state.h"
#include "table/stacks.h"

namespace {
struct TDigest : TWordDigest {
  void addCards(std::vector<int> codes, bool asSet) { netDigestCards(*this, std::move(codes), asSet); }
};

constexpr int32_t kMeldStack = 12;  // Canasta's melds, laid out differently on every machine

// One number for each card as long as the rank stays within 0 to 15: suit 2 with rank 5 gives 37.
int code(const TCard& c) { return c.f * 16 + c.t; }

std::vector<int> stackCodes(int32_t stack) {
  std::vector<int> v;
  const TSpieler& s = sp[stack];
  for (int i = 1; i <= stackUsed(s); i++) v.push_back(code(s.slots[i].card));
  return v;
}

int32_t net(int32_t local) { return netDigestSeat(local); }
}  // namespace

// The count goes in ahead of the codes so that the borders between stacks matter: 1 | 2, 3 and 1,
// 2 | 3 give different word sequences. The codes come by value, so sorting leaves the caller's
// list as it was.
void netDigestCards(TWordDigest& d, std::vector<int> codes, bool asSet) {
  if (asSet) std::sort(codes.begin(), codes.end());
  d.add(int64_t(codes.size()));
  for (int c : codes) d.add(c);
}

std::vector<int> netHandCodes(const THand& h) {
  std::vector<int> v;
  for (int i = 1; i <= handUsed(h); i++) v.push_back(code(h.k[i]));
  return v;
}

int32_t netDigestSeat(int32_t local) { return local >= 1 && local <= playerCount ? localSeatToNet(local) : 0; }

uint64_t netStateDigest() {
  TDigest d;
  d.add(cg.gameId);
  d.add(cg.gs.gamesPlayed);
  d.add(net(cg.gs.akspieler));
  const int32_t seats = std::clamp<int32_t>(playerCount, 0, 6);
  // Runs in network seat order and translates to local stacks, since each machine numbers its
  // seats from its own view; every added word must come in the same order everywhere.
  for (int n = 1; n <= seats; n++) {
    d.addCards(stackCodes(netSeatToLocal(n)), true);
    d.add(cg.gs.listTotals[netSeatToLocal(n)]);
  }
  // Skat keeps each seat's tricks in stack 6 + seat: those go by network seat too.
  const bool trickStacks = cg.gameId == gidSkat;
  for (int n = 1; trickStacks && n <= seats; n++) d.addCards(stackCodes(6 + netSeatToLocal(n)), true);
  // Skat's won piles are already in, so with three seats the rest starts at stack 10; other games
  // start at 7.
  for (int s = trickStacks ? 7 + seats : 7; s <= stackCount; s++)
    if (cg.gameId != gidCanasta || s != kMeldStack) d.addCards(stackCodes(s), false);
  if (const TNetGameCalls* calls = netGameCalls(cg.gameId); calls && calls->addToDigest) calls->addToDigest(d, playerCount);
  return d.value;
}

std::string netDigestText(uint64_t digest) {
  char text[20];
  // Padded with zeros to 16 digits; the buffer also holds the terminator.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}
