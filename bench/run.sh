#!/usr/bin/env bash
# Builds and runs the benchmarks, and prints every figure beside its goal:
#   start-up to the first frame against a plain window with one label in the game's font,
#   peak resident size after start-up against that window plus the pictures the game holds,
#   the CPU used while the game sits idle on each of its screens,
#   one end of turn of the battle's rules and one full redraw of the battle window,
#   and the cost of one main-screen redraw.
# Everything runs under the offscreen platform. RUNS (default 15) start-ups of each kind are
# taken in turns and their medians shown.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
runs="${RUNS:-15}"

verdict() { awk -v v="$1" -v g="$2" 'BEGIN {print (v <= g) ? "met" : "NOT MET"}'; }

echo "Zarnel Vossa+ benchmarks, offscreen; start-ups: median of $runs, taken in turns"
echo

# Start-up and memory: bare window, one label in the game's font, the game.
startup=$(bench/startup.sh "$runs")
read -r _ bare_launch bare_main _ bare_kb _ < <(grep '^bare ' <<<"$startup")
read -r _ label_launch label_main _ label_kb _ < <(grep '^label ' <<<"$startup")
read -r _ game_launch game_main game_cpu game_kb pictures_kb < <(grep '^game ' <<<"$startup")

ratio=$(awk -v g="$game_launch" -v l="$label_launch" 'BEGIN {printf "%.2f", g / l}')
ratio_main=$(awk -v g="$game_main" -v l="$label_main" 'BEGIN {printf "%.2f", g / l}')
echo "Start-up, launch to first frame: bare ${bare_launch} ms, label ${label_launch} ms, game ${game_launch} ms"
echo "  game / label ${ratio}   goal <= 1.50   $(verdict "$ratio" 1.5)"
echo "  the same from main (without loading the program and its libraries):"
echo "  bare ${bare_main} ms, label ${label_main} ms, game ${game_main} ms, game / label ${ratio_main}"
echo

allowed=$((label_kb + pictures_kb))
mem_ratio=$(awk -v g="$game_kb" -v a="$allowed" 'BEGIN {printf "%.2f", g / a}')
echo "Peak resident size after start-up (2 s after the first frame): label ${label_kb} KiB, game ${game_kb} KiB"
echo "  decoded pictures the game holds: ${pictures_kb} KiB: the space background (1100 x 700), the"
echo "  sector map's card strip (750 x 4420), the stored strips and icons; label + pictures ${allowed} KiB"
echo "  game / (label + pictures) ${mem_ratio}   goal <= 1.00   $(verdict "$mem_ratio" 1)"
echo

echo "Idle, 10 s on each screen, the process's own CPU time (/proc/PID/stat; schedstat to the ns):"
for screen in main map market battle; do
  read -r stat_pct sched_pct wakeups < <(bench/idle.sh "$screen")
  printf "  %-7s %6s %% of a core (schedstat %s %%), %s wake-ups a second   goal < 0.2 %%   %s\n" \
         "$screen" "$stat_pct" "$sched_pct" "$wakeups" "$(awk -v v="$stat_pct" 'BEGIN {print (v < 0.2) ? "met" : "NOT MET"}')"
done
echo

echo "The battle:"
if [ -x build/bench/zv-battle-bench ]; then
  row=$(./build/bench/zv-battle-bench --benchmark_format=csv 2>/dev/null | grep '^"BM_BattleEndOfTurn')
  turn_us=$(cut -d, -f3 <<<"$row")
  turn_ms=$(awk -v u="$turn_us" 'BEGIN {printf "%.4f", u / 1000}')
  echo "  one end of turn of the rules, 4 opponents, an ally, 5 rockets in flight, Pause at once:"
  echo "  ${turn_ms} ms   goal < 1 ms   $(awk -v v="$turn_ms" 'BEGIN {print (v < 1) ? "met" : "NOT MET"}')"
  row=$(./build/bench/zv-battle-redraw-bench --benchmark_format=csv 2>/dev/null | grep '^"BM_BattleRedraw')
  redraw_ms=$(cut -d, -f3 <<<"$row" | awk '{printf "%.2f", $1}')
  echo "  one full redraw of the battle window (its ShowAll and the painting of the whole window):"
  echo "  ${redraw_ms} ms   goal < 16 ms   $(awk -v v="$redraw_ms" 'BEGIN {print (v < 16) ? "met" : "NOT MET"}')"
else
  echo "  (no Google Benchmark library: the battle's benchmarks were not built)"
fi
echo

if [ -x build/bench/zv-showall-bench ]; then
  echo "One redraw of the main screen (ShowAll), for reference:"
  ./build/bench/zv-showall-bench --benchmark_format=console 2>/dev/null | grep '^BM_'
fi
