#!/usr/bin/env bash
# run-isolated.sh <offscreen|xvfb> <test program> [args...]
# Runs one test with a fresh HOME and XDG folders that are removed afterwards.
set -u
mode=$1; shift
home=$(mktemp -d "${TMPDIR:-/tmp}/quillora-test.XXXXXX")
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  rm -rf "$home"
}
trap cleanup EXIT
# Runs the test and ends with its status. A failing test's output, with the libraries' chatter
# in it, can run to thousands of lines that a shortened log cuts in the middle: the test writes
# its log to a file, and a failing test's failures (and the signal it died of) come first, right
# under CTest's line for it, before its whole log.
run() {
  # CTest ends a test at its limit with no word from it: the output below is printed once the
  # test ends, and QtTest's own watchdog covers its test functions only. A test still running
  # a few seconds before the limit is aborted, which QtTest reports with the function it was in.
  local limit=()
  if [ -n "${QUILLORA_TEST_SECONDS:-}" ]; then
    limit=(timeout --signal=ABRT --kill-after=3 "$((QUILLORA_TEST_SECONDS - 6))")
  fi
  "${limit[@]}" "$@" -o -,txt -o "$home/log.txt,txt" >"$home/output.txt" 2>&1
  local status=$?
  if [ "${#limit[@]}" -gt 0 ] && [ "$status" = 124 ]; then
    echo "run-isolated.sh: $(basename "$1") was still running $((QUILLORA_TEST_SECONDS - 6)) s after its start, near its limit: aborted"
  fi
  if [ "$status" != 0 ]; then
    echo "run-isolated.sh: $(basename "$1") ended with status $status$( [ "$status" -gt 128 ] && echo " (signal $(kill -l $((status - 128)) 2>/dev/null))")"
    # Each failure with the indented lines that belong to it: values compared, location.
    awk '/^(FAIL!|XPASS|QFATAL)/ { shown = 1; print; next } shown && /^ / { print; next } { shown = 0 }' \
      "$home/log.txt" 2>/dev/null
    echo "run-isolated.sh: the test's whole output follows"
  fi
  # The test's log with what the libraries and programs printed, in order.
  cat "$home/output.txt"
  return "$status"
}
export HOME="$home"
export XDG_CACHE_HOME="$home/.cache"
export XDG_DATA_HOME="$home/.local/share"
export XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$home/.runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QTWEBENGINE_DISABLE_SANDBOX=1
# Editor windows in parallel tests bind and announce nothing on the network.
export QUILLORA_DEVICE_PREVIEW=off
if [ "$mode" = xvfb ]; then
  unset QT_QPA_PLATFORM XAUTHORITY
  # The server picks a free display itself and names it once it takes clients: tests started
  # together never race for one number (xvfb-run -a does, and then one test talks to another's
  # server). It listens on its local socket only, for this test's programs.
  mkfifo "$home/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -ac 3>"$home/display" 2>"$home/xvfb.log" &
  xvfb=$!
  display=
  read -r display < "$home/display"
  if [ -z "$display" ]; then
    echo "run-isolated.sh: Xvfb did not start:" >&2
    cat "$home/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$display"
  run "$@"
  exit $?
fi
export QT_QPA_PLATFORM=offscreen
run "$@"
