#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 600) at once, one core each, with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
#   tools/fuzz/run-fuzzers.sh [SECONDS] [TARGET...]
# Seeds: fuzz/corpus/<target> and, for the reader, the Access files of ../shared/fixtures.
# New crashes land in fuzz/crashers/<target>/; logs and grown corpora in build-fuzz/runs/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(filter header tsv rowstream reader translation)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCUMLEKUR_FUZZ=ON \
    -DCUMLEKUR_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

for target in "${targets[@]}"; do
    runs=build-fuzz/runs/$target
    mkdir -p "$runs/corpus" "fuzz/crashers/$target"
    cp -n fuzz/corpus/"$target"/* "$runs/corpus/" 2>/dev/null || true
    seeds=()
    if [ "$target" = reader ] && [ -d ../shared/fixtures ]; then
        seeds+=(../shared/fixtures/access)
    fi
    extra=()
    # libmdb itself crashes and loops on some files (the tutor runs it in a helper process):
    # keep going past those, in forked jobs.
    [ "$target" = reader ] && extra=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -timeout=5)
    ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_"$target" "${extra[@]}" -max_total_time="$seconds" \
        -artifact_prefix="fuzz/crashers/$target/" -print_final_stats=1 "$runs/corpus" "${seeds[@]}" \
        >"$runs/log" 2>&1 &
done
wait
for target in "${targets[@]}"; do
    echo "== $target"
    grep -E '^#[0-9]+ *(DONE|INITED)|stat::number_of_executed_units|stat::peak_rss|cov:' "build-fuzz/runs/$target/log" | tail -3
    ls "fuzz/crashers/$target" | grep -v '^\.keep$' || true
done
