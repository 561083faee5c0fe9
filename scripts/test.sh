#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite in a release
# build, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzz targets for a bounded time. ORVANTA_QUICK=1 runs the release suite only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh g++ cmake make qt6-base-dev qt6-charts-dev libqt6sql6-sqlite libsqlite3-dev \
    fonts-noto-cjk fonts-arphic-ukai fonts-noto-mono poppler-utils libboost-math-dev \
    libgtest-dev libbenchmark-dev \
    desktop-file-utils appstream dpkg-dev file clang libclang-rt-14-dev \
    qt6-translations-l10n xvfb xauth dbus at-spi2-core python3-pyatspi
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== release build: every test"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release -DORVANTA_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs"
summary=()
# Runs ctest in a build folder and keeps its count for the closing line.
run_ctest() {
    local folder=$1
    shift
    (cd "$folder" && ctest --output-on-failure -j"$jobs" "$@") | tee "$folder/ctest.log"
    summary+=("$(grep -oE '[0-9]+ tests failed out of [0-9]+' "$folder/ctest.log")")
}
run_ctest build/test

# The closing line: every test run, passed and failed.
close() {
    local failed=0 total=0 f t
    for line in "${summary[@]}"; do
        read -r f _ _ _ _ t <<<"$line"
        failed=$((failed + f)) total=$((total + t))
    done
    echo "ctest: $((total - failed)) passed, $failed failed"
}

if [[ "${ORVANTA_QUICK:-0}" == 1 ]]; then
    close
    exit 0
fi

echo "== sanitized build (ASan, UBSan): every test"
# -O1, as the sanitizers' authors advise: quick to build, and the stack traces stay whole.
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -DNDEBUG" \
    -DORVANTA_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
# The checks labelled release-only (the desktop metadata, the package, the AT-SPI check) and
# the literal worst cases would only repeat the release run, slowly.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_ctest build/sanitize -LE release-only -E WorstCases

echo "== fuzz targets"
bash scripts/fuzz.sh
close
