#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (FUZZ_SECONDS,
# default 60) from the seed corpus in fuzz/corpus; any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DORVANTA_BUILD_FUZZERS=ON -DORVANTA_BUILD_TESTS=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target field_reading_fuzzer calc_contract_fuzzer
for target in field_reading calc_contract; do
    corpus=$(mktemp -d)
    cp fuzz/corpus/"$target"/* "$corpus"/
    echo "fuzzing $target for ${seconds}s"
    build/fuzz/fuzz/"${target}"_fuzzer -max_total_time="$seconds" -max_len=4096 \
        -print_final_stats=1 "$corpus" 2>"$corpus.log" ||
        { tail -n 40 "$corpus.log"; exit 1; }
    grep -E '^(Done|stat::number_of_executed_units)' "$corpus.log" | sed "s/^/  $target: /"
    rm -rf "$corpus" "$corpus.log"
done
