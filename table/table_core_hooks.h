// What the card table asks of the card-game core's services: a seat's name fitted to its
// plate and whether a seat's cards take the user's picks. installCoreHooks
// (core/core_hooks.h) fills them at start-up; a call not installed writes "<name>: not
// available" to the trace and answers an empty name, or seat 1 alone as the pick seat.
#pragma once

#include <cstdint>
#include <string>

struct TTableCoreHooks {
  std::string (*seatNameFit)(int32_t seat);  // TCG::seatNameFit(seat, true): shortened
  bool (*isPickSeat)(int32_t seat);          // TCG::isPickSeat
};

// Written once at start-up by installCoreHooks; read by the card table. Starts with the
// stand-ins.
extern TTableCoreHooks tableCoreHooks;
