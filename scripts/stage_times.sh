# Stage times for the CI scripts, sourced: `stage NAME command...` runs a stage and keeps its
# wall time and its processor time (user + system of every process it waited for, which on a
# machine of N processors is at most N times its wall time); `test_stage NAME folder ctest-args`
# runs ctest (through the command SKAT_TEST_RUNNER names, when set) and keeps, beside, the time
# per label and the slowest test programs. The table prints when the script ends, and warns
# when the run took longer than its limit.
# `stage_beside function` runs stages in the background beside the next ones; `stage_join`
# waits for them.
stage_names=()
stage_walls=()
stage_cpus=()
stage_start=$(date +%s)
stage_limit_minutes=${SKAT_CI_LIMIT_MINUTES:-45}
stage_dir=$(mktemp -d)
stage_load_start=$(cut -d' ' -f1-3 /proc/loadavg)

# The processor seconds of the shell's finished children so far. `times` reports the shell it
# runs in, so it runs here and only its output is read in a subshell.
stage_cpu_file() {
  times >"$stage_dir/times"
}
stage_cpu_read() {
  tail -1 "$stage_dir/times" | awk '{
    t = 0
    for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] }
    printf "%.0f\n", t }'
}

# Seconds as m:ss, or h:mm:ss.
stage_clock() {
  local s=$1
  if [ "$s" -ge 3600 ]; then printf '%d:%02d:%02d' $((s / 3600)) $((s % 3600 / 60)) $((s % 60))
  else printf '%d:%02d' $((s / 60)) $((s % 60)); fi
}

stage() {
  local name=$1 t0 c0 rc=0
  shift
  echo "== $name"
  t0=$(date +%s)
  stage_cpu_file
  c0=$(stage_cpu_read)
  "$@" || rc=$?
  stage_cpu_file
  stage_names+=("$name")
  stage_walls+=($(($(date +%s) - t0)))
  stage_cpus+=($(($(stage_cpu_read) - c0)))
  return $rc
}

# ctest in a folder, its output kept; then the sum of the tests' times per label (ctest's
# own summary: processes' seconds, not wall time) and the ten slowest programs, a program's
# tests summed.
test_stage() {
  local name=$1 dir=$2 rc=0
  shift 2
  local log="$stage_dir/ctest.$((${#stage_names[@]}))"
  stage "$name" bash -c 'set -o pipefail; ${SKAT_TEST_RUNNER:-} ctest --test-dir "$0" "$@" 2>&1 | tee "'"$log"'"' "$dir" "$@" || rc=$?
  ctest --test-dir "$dir" -N -V "$@" 2>/dev/null >"$log.list" || true
  {
    echo "-- $name: seconds per label (summed over tests)"
    sed -n '/^Label Time Summary:/,/^$/p' "$log" | sed '1d;/^$/d'
    echo "-- $name: the ten slowest test programs (seconds summed over their tests)"
    awk -v dir="$(cd "$dir" && pwd)" '
      FILENAME ~ /\.list$/ {
        # "12: Test command: /usr/bin/xvfb-run \"-a\" ... \"/build/tests/x/test_x\" ..."
        if ($0 ~ /Test command:/) {
          prog = ""
          for (i = 1; i <= NF; i++) { w = $i; gsub(/"/, "", w); if (index(w, dir "/") == 1) { prog = w; break } }
          n = prog; sub(/.*\//, "", n); cmd[$1] = n
        } else if (match($0, /Test +#[0-9]+: /)) {
          # The name of a parameterised case is followed by its parameter ("  # GetParam() = ...").
          id = substr($0, RSTART, RLENGTH); gsub(/[^0-9]/, "", id); split(substr($0, RSTART + RLENGTH), q, " ")
          name[q[1]] = cmd[id ":"]
        }
        next }
      /Test +#[0-9]+: / && / sec$/ {
        t = $(NF - 1); line = $0; sub(/.*Test +#[0-9]+: /, "", line); split(line, b, " "); p = name[b[1]]
        if (p == "") p = b[1]
        sum[p] += t; count[p]++ }
      END { for (p in sum) printf "%9.1f  %s (%d tests)\n", sum[p], p, count[p] }
    ' "$log.list" "$log" | sort -rn | head -10
  } >>"$stage_dir/tests"
  return $rc
}

# Stages run in the background at the lowest priority, beside the stages that follow: the
# command (a function of the caller's running its stages) takes the processors they leave idle.
# stage_join waits for it, adds its stages to the table and returns its status.
stage_beside() {
  local first=${#stage_names[@]}
  (
    renice -n 19 "$BASHPID" >/dev/null
    rc=0
    "$@" || rc=$?
    for ((i = first; i < ${#stage_names[@]}; i++)); do
      printf '%s\t%s\t%s\n' "${stage_names[$i]}" "${stage_walls[$i]}" "${stage_cpus[$i]}"
    done >"$stage_dir/beside"
    exit $rc
  ) &
  stage_beside_pid=$!
}
stage_join() {
  local rc=0 name wall cpu
  wait "$stage_beside_pid" || rc=$?
  [ -f "$stage_dir/beside" ] || return $((rc == 0 ? 1 : rc))
  while IFS=$'\t' read -r name wall cpu; do
    stage_names+=("$name (beside)")
    stage_walls+=("$wall")
    stage_cpus+=("$cpu")
  done <"$stage_dir/beside"
  return $rc
}

stage_report() {
  local rc=$? total=$(($(date +%s) - stage_start)) i cpu=0 order
  echo
  echo "== CI stage times ($(nproc) processors; load at start $stage_load_start, at end $(cut -d' ' -f1-3 /proc/loadavg))"
  printf '%-44s %10s %14s\n' stage wall "cpu seconds"
  for i in "${!stage_names[@]}"; do
    printf '%-44s %10s %14s\n' "${stage_names[$i]}" "$(stage_clock "${stage_walls[$i]}")" "${stage_cpus[$i]}"
    cpu=$((cpu + stage_cpus[i]))
  done
  printf '%-44s %10s %14s\n' total "$(stage_clock "$total")" "$cpu"
  [ -f "$stage_dir/tests" ] && cat "$stage_dir/tests"
  if [ "$total" -gt $((stage_limit_minutes * 60)) ]; then
    order=$(for i in "${!stage_names[@]}"; do echo "${stage_walls[$i]} ${stage_names[$i]}"; done | sort -rn | head -3 |
            while read -r s n; do printf '%s (%s), ' "$n" "$(stage_clock "$s")"; done)
    echo "WARNING: the run took $(stage_clock "$total"), more than $stage_limit_minutes minutes; the slowest stages: ${order%, }"
  fi
  rm -rf "$stage_dir"
  return $rc
}
trap stage_report EXIT
