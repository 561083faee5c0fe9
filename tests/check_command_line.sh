#!/usr/bin/env bash
# Checks one command-line case of the calculator: help, version or unknown. Runs it with
# no display at all, so that answering means it never tried to open its window.
# Usage: check_command_line.sh path/to/orvanta CASE VERSION
set -uo pipefail
exe=$1
case_name=$2
version=$3
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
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
    grep -q '^用法：.*orvanta \[选项\]$' "$out" || fail "the help has no usage line in Chinese"
    grep -q '货币时间价值计算器' "$out" || fail "the help does not say what the program is"
    grep -q -- '--version  显示版本号后退出$' "$out" || fail "the options are not described in Chinese"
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
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "ok ($case_name)"
