#!/usr/bin/env bash
# Start-up and memory: the game's main screen against the two floors, started the same way
# and taken in turns in one run. Prints, for bare, label and game, the medians of: ms from
# launch to the first frame, ms from main, CPU ms, peak resident KiB, and (game) the KiB of the
# decoded pictures it holds.
# Usage: bench/startup.sh [RUNS]; run it from the project's folder after a build.
set -euo pipefail
runs=${1:-15}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for _ in $(seq "$runs"); do
  for mode in bare label game; do
    ZV_LAUNCH_US=${EPOCHREALTIME/./} ./build/bench/zv-startup-bench "$mode" 2>/dev/null >>"$out/$mode"
  done
done
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
for mode in bare label game; do
  line=$mode
  for col in 1 2 3 4 5; do line="$line $(awk -v c=$col '{print $c}' "$out/$mode" | median)"; done
  echo "$line"
done
