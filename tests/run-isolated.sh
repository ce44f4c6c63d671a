#!/usr/bin/env bash
# run-isolated.sh <offscreen|xvfb> <test program> [args...]
# Runs one test with a fresh HOME and XDG folders that are removed afterwards.
set -u
mode=$1; shift
home=$(mktemp -d "${TMPDIR:-/tmp}/quillora-test.XXXXXX")
trap 'rm -rf "$home"' EXIT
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
  unset QT_QPA_PLATFORM
  xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
  exit $?
fi
export QT_QPA_PLATFORM=offscreen
"$@"
