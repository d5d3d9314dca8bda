#!/usr/bin/env bash
# Builds and runs the benchmarks: start-up against a bare Qt window, and the main screen's redraw.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
runs=15
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
bare=$(for i in $(seq $runs); do ./build/bench/zv-startup-bench bare; done | median)
game=$(for i in $(seq $runs); do ./build/bench/zv-startup-bench game; done | median)
echo "first frame, median of $runs: bare window ${bare} ms, main screen ${game} ms"
awk -v b="$bare" -v g="$game" 'BEGIN {printf "ratio %.2f (goal 1.3)\n", g / b}'
./build/bench/zv-showall-bench
