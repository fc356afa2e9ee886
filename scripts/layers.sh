#!/usr/bin/env bash
# The layers' includes: for each folder, how many of its #include lines reach each project
# folder, and every include of a layer above it, which fails the check (status 1).
# The order, each using only what stands below it:
#   platform < engine < core's shared types < table, sound, net < core < games < shell < app
# (tests, tools and bench stand outside and may use every layer).
#   bash scripts/layers.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

# The core's shared types: the records every subsystem reads and writes directly, and the
# small headers they need. These may include only platform/, engine/ and each other.
shared=(
  core/cg.h              # TCG and its instance cg
  core/game_state.h      # gs, the game-state block inside TCG
  core/decision_block.h  # the decision-panel block inside gs
  core/seat_profile.h    # the per-seat profile inside gs
  core/highscores.h      # the highscore table inside TCG
  core/seat_record.h     # TSeatRecord, the seats' copies inside TCG
  core/cards.h           # TCard, THand and their list operations
  core/card_order.h      # cardValues and the value comparisons and sorts every game shares
  core/game_result.h     # TGameResult, what every game hands to the end of a round
  core/game_names.h      # the name, key and code tables indexed by TGameId
  core/game_callbacks.h  # TGameCallbacks, the per-game table of calls and facts
  core/meld_table_calls.h  # the meld table's calls inside that table
  core/game_areas.h      # the games' answers about their own areas of gs
  core/card_ai.h         # TAbstractCardAIImpl, the object-based computer players
  core/program_state.h   # playerCount, the running game's seat count
)

# rank of a file or an included header (folder/name); in awk, one process for the whole tree
rank_awk='
function rank(p) {
  if (p ~ /^platform\//) return 0
  if (p ~ /^engine\//) return 1
  if (p ~ /^(table|sound|net)\//) return 3
  if (p ~ /^core\//) return (p in shared) ? 2 : 4
  if (p ~ /^games\//) return 5
  if (p ~ /^shell\//) return 6
  if (p ~ /^app\//) return 7
  return -1
}'

upward=0
for f in "${shared[@]}"; do
  [ -f "$f" ] || { echo "  missing shared-types header: $f"; upward=$((upward + 1)); }
done
for folder in platform engine table sound net core games shell app; do
  [ -d "$folder" ] || continue
  # file:line:included path of every project include, then the counts by target folder
  # and one line per upward include
  out=$(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/[^"]+"' --include='*.h' --include='*.cpp' "$folder" |
        sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)"$/\1:\2:\3/' |
        awk -F: -v list="${shared[*]}" "$rank_awk"'
          BEGIN { n = split(list, l, " "); for (i = 1; i <= n; i++) shared[l[i]] = 1 }
          NF == 3 {
            split($3, p, "/"); count[p[1]]++
            if (rank($3) > rank($1)) up[++ups] = "  upward: " $1 ":" $2 " includes " $3
          }
          END {
            for (k in count) printf "%s%s %d", (c++ ? ", " : ""), k, count[k]
            printf "\n"
            for (i = 1; i <= ups; i++) print up[i]
          }' || true)
  printf '%-9s %s\n' "$folder" "$out" | sed -n 1p
  ups=$(printf '%s\n' "$out" | sed 1d)
  if [ -n "$ups" ]; then
    printf '%s\n' "$ups"
    upward=$((upward + $(printf '%s\n' "$ups" | wc -l)))
  fi
done
if [ "$upward" -gt 0 ]; then
  echo "FAIL: $upward include(s) of a layer above"
  exit 1
fi
echo "ok: no layer includes one above it"
