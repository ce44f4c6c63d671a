#!/usr/bin/env bash
# Usage: scripts/run.sh [project.vxa]
# Installs what is missing, builds, and starts the editor with the given arguments.
# Without a display it starts under Xvfb.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup-deps.sh"
bash "$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
program="$build/bin/Quillora"
if [ ! -x "$program" ]; then
  program="$build/bin/magazine"
fi
if [ ! -x "$program" ]; then
  echo "run.sh: no program has been built yet" >&2
  exit 1
fi
export QTWEBENGINE_DISABLE_SANDBOX=${QTWEBENGINE_DISABLE_SANDBOX:-$( [ "$(id -u)" -eq 0 ] && echo 1 || echo 0 )}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found, starting $(basename "$program") under Xvfb"
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program" "$@"
fi
exec "$program" "$@"
