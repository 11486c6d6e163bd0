#!/usr/bin/env bash
# The benchmarks through the window and as whole processes (bench_window), as
# docs/benchmarks.md gives them: clicks and keystrokes at 41,749, 1M and 3M rows; start-up
# of the tutor against an empty window program and mdb-export; opening against mdb-export
# on all cores and on two (taskset -c 0,1).
#   bench/window-benchmarks.sh BUILD_DIR [REPETITIONS]
set -euo pipefail
program="$1/bench/bench_window"
repetitions="${2:-5}"
# Qt's offscreen platform warns about every window it shows; anything else is kept.
quiet() { "$@" 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2 || true); }
echo "== clicks and keystrokes through the window"
quiet "$program" clicks --repetitions "$repetitions"
echo "== start-up as whole processes"
quiet "$program" startup --repetitions $((repetitions * 4 + 1))
echo "== opening, all cores"
quiet "$program" opening --repetitions "$repetitions"
echo "== opening, two cores (taskset -c 0,1)"
quiet taskset -c 0,1 "$program" opening --repetitions "$repetitions"
