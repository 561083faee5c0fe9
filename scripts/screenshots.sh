#!/usr/bin/env bash
# Renders each of the four pages of the real window under Xvfb to docs/screenshots/, the
# working window of an equal-series rate search with its doubtful answer marked in the main
# window, the factor table opened from a factor's result, the history of those presses and
# a notebook made from it. The history goes to a temporary folder, not the user's own.
# Usage: bash scripts/screenshots.sh [path/to/orvanta]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh xvfb xauth xdotool imagemagick
exe=${1:-build/release/app/orvanta}
[[ -x $exe ]] || { echo "build the calculator first (bash scripts/run.sh) or name it"; exit 1; }
mkdir -p docs/screenshots
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
    exe=$1
    "$exe" & pid=$!
    window=$(xdotool search --sync --onlyvisible --name "^Orvanta$" | head -n 1)
    sleep 0.5
    # Clicks at a point of the window, then types what follows, if anything, in place of
    # what the field held.
    at() {
        xdotool mousemove --window "$window" "$1" "$2" click 1
        [[ -z ${3:-} ]] || xdotool key ctrl+a type "$3"
    }
    # A worked example on each calculator page, typed and computed as a user would.
    example() {
        case $1 in
        1) at 126 97 10; at 126 121 10; at 54 148            # single sum: 10 %, 10 periods
           at 282 121 10; at 282 145 10; at 302 172 ;;       # annuity present value
        2) at 146 225 100; at 146 249 10; at 258 249 700; at 194 276 ;; # equal series rate
        3) at 130 73 200; at 130 97 100; at 130 121 10; at 62 172 ;;    # single sum periods
        esac
    }
    # Tab centres along the row of tabs, in window coordinates.
    for tab in 0 1 2 3; do
        at $(( 36 + tab * 68 )) 20
        sleep 0.3
        example "$tab"
        sleep 0.4
        import -window "$window" "docs/screenshots/page-$tab.png"
    done
    # The working of a rate search: 360 payments of 600 against a present value of 80000.
    at 172 20
    sleep 0.3
    at 146 225 600; at 146 249 360; at 258 249 80000; at 194 276
    xdotool key F2
    working=$(timeout 20 xdotool search --sync --onlyvisible --name "^计算过程" | head -n 1)
    sleep 0.8
    import -window "$working" docs/screenshots/working.png
    # The main window with the doubtful answer framed in amber.
    sleep 0.3
    import -window "$window" docs/screenshots/doubtful.png
    # The factor table at the cell of a press: (P/A, 10 %, 10) from the annuity group,
    # through the item before the last of the result field context menu, "系数表…".
    at 104 20
    sleep 0.3
    xdotool mousemove --window "$window" 362 137 click 3
    sleep 0.4
    xdotool key Up Up Return
    table=$(timeout 20 xdotool search --sync --onlyvisible --name "^系数表" | head -n 1)
    sleep 0.8
    import -window "$table" docs/screenshots/factor-table.png
    # The history (Ctrl+H), newest first; the rate search added to a notebook.
    xdotool key Escape
    sleep 0.3
    xdotool key ctrl+h
    history=$(timeout 20 xdotool search --sync --onlyvisible --name "^历史记录" | head -n 1)
    sleep 0.8
    import -window "$history" docs/screenshots/history.png
    xdotool search --name "^历史记录" windowactivate --sync 2>/dev/null || true
    xdotool mousemove --window "$history" 300 80 click 1
    sleep 0.3
    xdotool key alt+n
    notebook=$(timeout 20 xdotool search --sync --onlyvisible --name "作业本" | head -n 1)
    sleep 0.8
    import -window "$notebook" docs/screenshots/notebook.png
    kill $pid
' _ "$exe"
rm -rf "$XDG_DATA_HOME"
ls docs/screenshots
