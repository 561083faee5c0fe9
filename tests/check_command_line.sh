#!/usr/bin/env bash
# Checks one command-line case of the calculator: help, version, unknown, notebook, history or
# history_full (standard output on a full disk, /dev/full). Runs it with no display at all,
# so that answering means it never tried to open its window.
# Usage: check_command_line.sh path/to/orvanta CASE VERSION [path/to/notebook_tests]
# The history cases record presses with notebook_tests (its --record role) into a data
# folder of its own, the one the program's history follows through XDG_DATA_HOME.
set -uo pipefail
exe=$1
case_name=$2
version=$3
recorder=${4:-}
out=$(mktemp) err=$(mktemp) data=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$data"' EXIT
export XDG_DATA_HOME=$data
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" "$@" >"$out" 2>"$err"; }
fail() {
    echo "FAIL ($case_name): $*"
    echo "--- stdout"; cat "$out"
    echo "--- stderr"; cat "$err"
    exit 1
}
case $case_name in
help)
    run --help || fail "exit status $?"
    grep -q -- '--help' "$out" || fail "the help does not name --help"
    grep -q -- '--version' "$out" || fail "the help does not name --version"
    grep -q '^用法：.*orvanta \[选项\] \[作业本文件…\]$' "$out" || fail "the help has no usage line in Chinese"
    grep -q '作业本文件（\*\.orvanta-notebook）' "$out" || fail "the help does not say what files it opens"
    grep -q '货币时间价值计算器' "$out" || fail "the help does not say what the program is"
    grep -q -- '--version  显示版本号后退出$' "$out" || fail "the options are not described in Chinese"
    grep -q -- '--history  *按时间先后输出历史记录' "$out" || fail "the help does not describe --history"
    [[ ! -s $err ]] || fail "the help wrote to standard error"
    run -h || fail "-h: exit status $?"
    ;;
version)
    run --version || fail "exit status $?"
    grep -qxF "orvanta $version" "$out" || fail "not 'orvanta $version'"
    [[ ! -s $err ]] || fail "the version wrote to standard error"
    ;;
unknown)
    run --no-such-option && fail "an unknown option exited 0"
    grep -q '未知的选项：--no-such-option' "$err" || fail "the message does not name the option"
    run stray-argument && fail "an argument exited 0"
    grep -q 'stray-argument' "$err" || fail "the message does not name the argument"
    ;;
notebook)
    # A file that is not a notebook is refused, by its name, before any window.
    printf '第 1 题\n' >"$data/notes.txt"
    run "$data/notes.txt" && fail "a text file exited 0"
    grep -q "$data/notes.txt 不是作业本文件，只能打开扩展名为 .orvanta-notebook 的作业本" "$err" ||
        fail "the refusal does not name the file and what it may be"
    # So is a notebook named beside it: nothing opens halfway.
    run "$data/a.orvanta-notebook" "$data/notes.txt" && fail "a text file beside a notebook exited 0"
    grep -q 'notes.txt 不是作业本文件' "$err" || fail "the text file beside a notebook was not refused"
    # A notebook's name is taken, even of a file not there (its window will say so): the
    # program goes on to look for a display.
    run "$data/homework.orvanta-notebook" && fail "without a display, exited 0"
    grep -q 'no display is available' "$err" || fail "a notebook was not taken as one"
    grep -q '不是作业本文件' "$err" && fail "a notebook was refused"
    ;;
history)
    # No history yet: nothing printed, and nothing made.
    run --history || fail "without a history: exit status $?"
    [[ ! -s $out && ! -s $err ]] || fail "without a history, something was printed"
    [[ ! -e $data/orvanta ]] || fail "reading made the data folder"
    "$recorder" --record "$data/orvanta" 3 >/dev/null || fail "could not record presses"
    TZ=Asia/Shanghai run --history || fail "exit status $?"
    [[ ! -s $err ]] || fail "the history wrote to standard error"
    [[ $(wc -l <"$out") == 3 ]] || fail "not one line for each of the 3 presses"
    # Oldest first: the recorder typed 0, 1 and 2 as the amount, in that order.
    expected='{"button":"根据现值求利率","group":"系列收付款项的折现率·等额","inputs":[{"cancelled":false,"label":"每期的金额","typed":"AMOUNT"},{"cancelled":false,"label":"期   数","typed":"10"},{"cancelled":false,"label":"现 值","typed":"1000"}],"message":"","page":"求 利 率","result":" 8.144","time":"2026-12-13T14:05:00.123+08:00"}'
    for amount in 0 1 2; do
        line=$(sed -n "$((amount + 1))p" "$out")
        [[ $line == "${expected/AMOUNT/$amount}" ]] || fail "line $((amount + 1)) is not the press typed $amount"
    done
    ;;
history_full)
    # Standard output that takes nothing: the history says so in Chinese and fails, rather
    # than hand a script part of it as the whole.
    "$recorder" --record "$data/orvanta" 3 >/dev/null || fail "could not record presses"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --history >/dev/full 2>"$err" &&
        fail "writing to a full disk exited 0"
    grep -qx 'orvanta：历史记录未能全部输出：磁盘已满' "$err" || fail "no Chinese word of the full disk"
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "ok ($case_name)"
