// The card table's calls into the core, loud until installCoreHooks fills them.
#include "table/table_core_hooks.h"

#include "engine/engine_services.h"

TTableCoreHooks tableCoreHooks = {
    [](int32_t) {
      logNotAvailable("seatNameFit");
      return std::string();
    },
    [](int32_t seat) {
      logNotAvailable("isPickSeat");
      return seat == 1;
    },
};
