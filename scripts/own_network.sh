#!/usr/bin/env bash
# Runs a command in a network of its own: a new network namespace with only its loopback, up.
# The network tests listen on fixed ports, so two test runs side by side on one machine
# (build/'s and build-asan/'s in scripts/test.sh) would otherwise take each other's ports and
# packets. Where the machine gives no namespace, runs the command as it is and says so.
set -euo pipefail
inside='ip link set lo up && exec "$@"'
for flags in -n -rn; do
  # The probe makes a namespace and brings its loopback up, as the run will.
  if unshare "$flags" -- ip link set lo up 2>/dev/null; then
    exec unshare "$flags" -- bash -c "$inside" bash "$@"
  fi
done
echo "own_network.sh: no network namespace on this machine; the tests share its ports" >&2
exec "$@"
