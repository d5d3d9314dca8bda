#!/usr/bin/env bash
# Start-up and memory: the game's main screen against the two floors, a bare window and a plain
# window with one label in the game's font, started the same way and taken in turns in one run.
# Prints one line a kind (bare, label, game) with the medians of: ms from launch to the first
# frame, ms from main to it, CPU ms then, then the peak resident KiB two seconds after the first
# frame (start-up's work beside the first frame done; from 3 separate runs), and the KiB of the
# decoded pictures the game holds (0 for the floors).
# Usage: bench/startup.sh [RUNS]; run it from the project's folder after a build.
set -euo pipefail
runs=${1:-15}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bench=./build/bench/zv-startup-bench
for _ in $(seq "$runs"); do
  for kind in bare label game; do
    ZV_LAUNCH_US=${EPOCHREALTIME/./} "$bench" "$kind" 2>/dev/null >>"$out/$kind"
  done
done
for _ in 1 2 3; do
  for kind in bare label game; do
    ZV_SETTLE_MS=2000 "$bench" "$kind" 2>/dev/null >>"$out/$kind.settled"
  done
done
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
for kind in bare label game; do
  line=$kind
  for col in 1 2 3; do line="$line $(awk -v c=$col '{print $c}' "$out/$kind" | median)"; done
  for col in 4 5; do line="$line $(awk -v c=$col '{print $c}' "$out/$kind.settled" | median)"; done
  echo "$line"
done
