#!/usr/bin/env bash
# Installs what is missing, builds the calculator in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh g++ cmake make qt6-base-dev qt6-charts-dev libqt6sql6-sqlite libsqlite3-dev \
    fonts-noto-cjk fonts-arphic-ukai libboost-math-dev qt6-translations-l10n
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVANTA_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
    echo "orvanta: no display is available; run it under a virtual display with:" \
        "xvfb-run bash scripts/run.sh" >&2
    exit 1
fi
exec build/release/app/orvanta
