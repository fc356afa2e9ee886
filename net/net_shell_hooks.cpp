// The network's calls into the main window, loud until the shell installs them.
#include "net/net_shell_hooks.h"

#include "engine/engine_services.h"

TNetShellHooks netShellHooks = {
    [](bool) { logNotAvailable("loadenv"); },
    [] { logNotAvailable("leaveNetGame"); },
    [] { logNotAvailable("pressGameMenuEnd"); },
    [](const std::string& name) { logNotAvailable("showHelpBook " + name); },
    [] {
      logNotAvailable("pokerSpeedWhenOut");
      return int32_t(0);
    },
    [](int32_t) { logNotAvailable("setPokerSpeedWhenOut"); },
};
