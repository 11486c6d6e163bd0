#!/usr/bin/env bash
# The correct-sentence corpus in full (tests/correctcorpus.h) against the sentence check and
# Link Grammar, printed in Markdown: how many sentences, how many our check flags and how
# many Link Grammar does not link, by kind of variant, then the first 50 of each.
#   tools/english/corpus-sweep.sh [SEEDS [EXERCISES]]
# Seeds 1 … SEEDS (default 40) of EXERCISES exercises each (default 255, five rounds over the
# 51 patterns). Builds cumlekur-corpus-sweep in BUILD_DIR (default build) first.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" >&2
cmake --build "$build" --parallel "$(nproc)" --target cumlekur-corpus-sweep >&2
exec "$build/bin/cumlekur-corpus-sweep" "${1:-40}" "${2:-255}"
