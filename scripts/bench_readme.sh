#!/bin/bash
# Runs every self-play bench (plain and --duel) and writes bench/README.md: one table of each
# game's speed, refused answers, stalls and the duel of the computer strengths.
#
#   scripts/bench_readme.sh [--deals N] [--build DIR] [--out FILE]
#
# N deals (games, hands, rounds) per plain run and per duel (200); the benches come from
# DIR/bench (build). The duels of every pair take most of the time: at 200 deals some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
deals=200
build=build
out=bench/README.md
while [ $# -gt 0 ]; do
  case "$1" in
    --deals) deals="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --help|-h) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown argument $1" >&2; sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
bin="$build/bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# game name | bench and its plain arguments ("%N" stands for the deal count) | duel arguments
games=(
  "Skat|skat_selfplay --games %N|--duel"
  "Schafkopf|schafkopf_doppelkopf_selfplay --game schafkopf --games %N|--duel"
  "Doppelkopf|schafkopf_doppelkopf_selfplay --game doppelkopf --games %N|--duel"
  "Canasta|canasta_selfplay --games %N|--duel"
  "Rommé|romme_selfplay --games %N|--duel"
  "Gin Rummy|romme_selfplay --gin --games %N|--duel"
  "Poker No Limit|poker_selfplay --variant nl --hands %N|--duel"
  "Poker Pot Limit|poker_selfplay --variant pl --hands %N|--duel"
  "Poker Split Limit|poker_selfplay --variant sl --hands %N|--duel"
  "Blackjack|blackjack_selfplay --rounds %N|--duel"
  "Mau-Mau|family_selfplay --game maumau --games %N|--duel"
  "Schnapsen|family_selfplay --game schnapsen --untimed --games %N|--duel"
  "Hearts|family_selfplay --game hearts --games %N|--duel"
  "Jass|family_selfplay --game jass --games %N|--duel"
  "Schwimmen|family_selfplay --game schwimmen --games %N|--duel"
  "Go Fish|family_selfplay --game gofish --games %N|--duel"
  "Old Maid|family_selfplay --game oldmaid --games %N|--duel"
  "War|war_selfplay --games %N|--duel"
)

# The first figure of a line matching the pattern, or "?".
figure() {
  local v
  v=$(grep -m1 -E "$1" "$2" | grep -oE '[0-9]+(\.[0-9]+)?' | head -1 || true)
  echo "${v:-?}"
}

# A duel line's cell: "mean (z)", "no difference", or "?" when the pair did not run.
duelCell() {
  local line
  line=$(grep -m1 "^duel $1 " "$2" || true)
  if [ -z "$line" ]; then echo "?"; return; fi
  if [[ "$line" == *"no difference"* ]]; then echo "no difference"; return; fi
  echo "$line" | sed -E 's/.* mean ([-0-9.]+) spread [-0-9.]+ z ([-0-9.]+) unit (.*)/\1 (z \2)/'
}

unitOf() {
  grep -m1 "^duel " "$1" | sed -E 's/.* unit (.*)/\1/' || true
}

rows=()
for entry in "${games[@]}"; do
  IFS='|' read -r name plain duel <<<"$entry"
  cmd="${plain//%N/$deals}"
  echo "$name: $cmd" >&2
  nice "$bin"/$cmd >"$work/plain" 2>&1 || true
  echo "$name: $cmd $duel" >&2
  nice "$bin"/$cmd $duel >"$work/duel" 2>&1 || true
  speed=$(figure '(games|hands|rounds) per second' "$work/plain")
  unit=$(grep -m1 -oE '(games|hands|rounds) per second' "$work/plain" | sed 's/ per second//' || true)
  if [ "$speed" = "?" ]; then  # Skat: "games: N in S s, R games/s"
    speed=$(grep -m1 -oE '[0-9.]+ games/s' "$work/plain" | grep -oE '^[0-9.]+' || echo "?")
    unit=games
  fi
  refused=$(figure '(refused answers|answers refused|answers not taken)' "$work/plain")
  stalls=$(( $(figure '^(stalls|stalled [a-z]+):? ' "$work/plain" | tr -d '?' | sed 's/^$/0/') + \
             $(figure '^(stalls|stalled [a-z]+):? ' "$work/duel" | tr -d '?' | sed 's/^$/0/') ))
  rows+=("| $name | $speed ${unit:-} | $refused | $stalls | $(duelCell Profi:Normal "$work/duel") | \
$(duelCell Normal:Anfaenger "$work/duel") | $(duelCell Profi:Anfaenger "$work/duel") | $(unitOf "$work/duel") |")
done

{
  echo "# Benchmarks"
  echo
  echo "Written by \`scripts/bench_readme.sh --deals $deals\` on $(date -u +%Y-%m-%d): each self-play bench"
  echo "played $deals deals plainly (speed per second, refused answers) and in its duel (\`--duel\`: each"
  echo "deal once per rotation of two strengths over the seats, the same cards; the stronger"
  echo "setting's mean lead per deal and its z, or \"no difference\"). Stalls count both runs."
  echo "A z of 2 or more says the stronger setting is ahead; at $deals deals small leads stay below it."
  echo "Every bench prints its options with \`--help\`."
  echo
  echo "| Game | Speed | Refused | Stalls | Profi:Normal | Normal:Anfänger | Profi:Anfänger | Duel unit |"
  echo "|---|---|---|---|---|---|---|---|"
  for r in "${rows[@]}"; do echo "$r"; done
} >"$out"
echo "wrote $out" >&2
