#!/usr/bin/env bash
# The CPU the game uses while nobody plays. Starts the game on one screen (main, market, map, battle) under
# the offscreen platform, lets the start-up and the welcome lines finish, then reads the
# process's own CPU time over a span: utime + stime from /proc/PID/stat (clock ticks), and the
# same to the nanosecond from the threads' /proc/PID/task/*/schedstat, with the threads'
# context switches (each a wake-up).
# Prints: "<percent of one core from stat> <percent from schedstat> <wake-ups a second>".
# Usage: bench/idle.sh SCREEN [SECONDS] [SETTLE_SECONDS]; run it from the project's folder
# after a build.
set -euo pipefail
screen=$1
seconds=${2:-10}
settle=${3:-4}
export QT_QPA_PLATFORM=offscreen
./build/bench/zv-idle-bench "$screen" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }
runtime_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{s += $1} END {printf "%.0f", s}'; }
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ {s += $2} END {print s}'; }

sleep "$settle"
kill -0 "$pid" 2>/dev/null || { echo "the game ended before it could be measured" >&2; exit 1; }
t0=$(ticks); n0=$(runtime_ns); w0=$(switches)
sleep "$seconds"
t1=$(ticks); n1=$(runtime_ns); w1=$(switches)
hz=$(getconf CLK_TCK)
awk -v t="$((t1 - t0))" -v n="$((n1 - n0))" -v w="$((w1 - w0))" -v hz="$hz" -v s="$seconds" \
    'BEGIN {printf "%.3f %.3f %.1f\n", 100 * t / hz / s, 100 * n / 1e9 / s, w / s}'
