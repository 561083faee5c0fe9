#!/usr/bin/env bash
# Renders each of the four pages of the real window under Xvfb to docs/screenshots/.
# Usage: bash scripts/screenshots.sh [path/to/orvanta]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh xvfb xauth xdotool imagemagick
exe=${1:-build/release/app/orvanta}
[[ -x $exe ]] || { echo "build the calculator first (bash scripts/run.sh) or name it"; exit 1; }
mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 640x480x24" bash -c '
    exe=$1
    "$exe" & pid=$!
    window=$(xdotool search --sync --onlyvisible --name "^Orvanta$" | head -n 1)
    sleep 0.5
    # Tab centres along the row of tabs, in window coordinates.
    for tab in 0 1 2 3; do
        x=$(( 36 + tab * 68 ))
        xdotool mousemove --window "$window" "$x" 20 click 1
        sleep 0.4
        import -window "$window" "docs/screenshots/page-$tab.png"
    done
    kill $pid
' _ "$exe"
ls docs/screenshots
