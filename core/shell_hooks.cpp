// The core's calls into the main window, loud until the shell installs them.
#include "core/shell_hooks.h"

#include "engine/engine_services.h"

TCoreShellHooks coreShellHooks = {
    [] { logNotAvailable("setksize"); },
    [](bool) { logNotAvailable("loadenv"); },
    [](int) { logNotAvailable("checkupdownmoves"); },
    [] {
      logNotAvailable("tutTick");
      return false;
    },
    [] { logNotAvailable("tutSeatNames"); },
    [] { logNotAvailable("tutApplyGamePresets"); },
    [] { logNotAvailable("showSituationHelp"); },
    [](const std::string& name) { logNotAvailable("loadIngameHelp " + name); },
    [](int32_t, bool) { logNotAvailable("endis"); },
    [] { logNotAvailable("openChatInput"); },
};
