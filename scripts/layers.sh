#!/usr/bin/env bash
# The layers' includes: for each folder, how many of its #include lines reach each project
# folder, and every include of a folder above it, which fails the check (status 1).
# The order, each using only what stands below it:
#   platform < engine < table, sound, net < core < games < shell < app
# (tests, tools and bench stand outside and may use every layer).
#   bash scripts/layers.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
rank() {
  case "$1" in
    platform) echo 0 ;; engine) echo 1 ;; table|sound|net) echo 2 ;; core) echo 3 ;;
    games) echo 4 ;; shell) echo 5 ;; app) echo 6 ;; *) echo -1 ;;
  esac
}
upward=0
for folder in platform engine table sound net core games shell app; do
  [ -d "$folder" ] || continue
  own=$(rank "$folder")
  # file:line:target folder of every project include
  lines=$(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' --include='*.h' --include='*.cpp' "$folder" |
          sed -E 's/^([^:]+):([0-9]+):.*"([a-z_]+)\/$/\1:\2:\3/' || true)
  counts=$(printf '%s\n' "$lines" | awk -F: 'NF == 3 {n[$3]++} END {for (k in n) printf "%s %d, ", k, n[k]}')
  printf '%-9s %s\n' "$folder" "${counts%, }"
  while IFS=: read -r file line target; do
    [ -n "$target" ] || continue
    r=$(rank "$target")
    if [ "$r" -gt "$own" ]; then
      echo "  upward: $file:$line includes $target/"
      upward=$((upward + 1))
    fi
  done <<< "$lines"
done
if [ "$upward" -gt 0 ]; then
  echo "FAIL: $upward include(s) of a layer above"
  exit 1
fi
echo "ok: no layer includes one above it"
