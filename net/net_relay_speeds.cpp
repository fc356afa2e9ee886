// The speed settings of a relay table: what a REFRESH carries and what a lobby's REFRESH sets.
#include "net/net_relay_speeds.h"

#include <cmath>

#include "core/cg.h"
#include "engine/env_param.h"
#include "engine/game_id.h"
#include "net/net_lobby.h"
#include "net/net_shell_hooks.h"
#include "net/net_transport.h"

namespace {
// The derived values as the lobby has them recomputed, by "Geschwindigkeit" and by
// "Anzeigedauer" 1..6.
constexpr int32_t kCardSpeed[7] = {0, 5, 10, 16, 22, 28, 44};
constexpr int32_t kComputerDelay[7] = {0, 1600, 1200, 800, 500, 140, 20};
constexpr int32_t kBubbleTime[7] = {0, 2800, 1700, 1000, 620, 400, 50};
// Poker plays its slower pace at "Anzeigedauer" 4.
constexpr int32_t kPokerSlowTime = 4;
constexpr double kPokerSlowFactor = 1.45;

// The pushed value of one setting, when it is one the setting can hold.
void take(int8_t pushed, int32_t highest, int32_t& setting) {
  if (pushed >= 1 && pushed <= highest) setting = pushed;
}
}  // namespace

bool relayCarriesSpeeds() {
  if (!netTransport.isRelayMode() || !lobbyClient) return false;
  const int32_t variant = lobbyClient->variantDigit;
  return variant != 3 && variant != 7;
}

std::array<int32_t, 4> relaySpeedSettings() {
  return {envParam.gameSpeed, envParam.displayTime, envParam.dealMode, netShellHooks.pokerSpeedWhenOut()};
}

void applyRelaySpeedSettings(const TNetMessage& r) {
  take(r.seatBytes[3], 6, envParam.gameSpeed);
  take(r.seatBytes[4], 6, envParam.displayTime);
  take(r.seatBytes[5], 2, envParam.dealMode);
  if (r.seatBytes[6] >= 1 && r.seatBytes[6] <= 3) netShellHooks.setPokerSpeedWhenOut(r.seatBytes[6]);
  if (r.seatBytes[7] != 1) return;
  if (envParam.gameSpeed >= 1 && envParam.gameSpeed <= 6) envParam.animSpeed = kCardSpeed[envParam.gameSpeed];
  const int32_t time = envParam.displayTime;
  if (time < 1 || time > 6) return;
  envParam.aiDelay = kComputerDelay[time];
  envParam.bubbleTime = kBubbleTime[time];
  if (cg.gameId == gidPoker && time == kPokerSlowTime) {
    envParam.aiDelay = int32_t(std::lround(envParam.aiDelay * kPokerSlowFactor));
    envParam.bubbleTime = int32_t(std::lround(envParam.bubbleTime * kPokerSlowFactor));
  }
}
