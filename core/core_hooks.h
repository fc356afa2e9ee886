// The core's and the sound's calls installed into the hook records of the layers below the
// core (engine/engine_hooks.h, table/table_core_hooks.h, net/net_core_hooks.h).
#pragma once

// Installs them. Every program that runs the engine, the card table or the network with a
// game calls it at start-up, beside installShellHooks; again, it changes nothing.
void installCoreHooks();
