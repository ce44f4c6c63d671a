#!/usr/bin/env bash
# Usage: scripts/bench.sh [bench_program ...]
# Builds the Google Benchmark programs (Release, in ${BENCH_DIR:-build-bench}) and runs them headless.
# With arguments, runs only the named programs, e.g. `scripts/bench.sh bench_persistence`.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup-deps.sh"
build=${BENCH_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLORA_BENCHMARKS=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --target quillora_benchmarks -j "${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for program in "$build"/bench/bench_*; do
    [ -x "$program" ] && [ -f "$program" ] && programs+=("$(basename "$program")")
  done
fi
for program in "${programs[@]}"; do
  echo "== $program"
  # The scene benchmark draws with OpenGL, as the player does: under Xvfb when it is there; the
  # rest benchmark runs the player full screen there, as a kiosk without a graphics card does.
  # The start-up benchmark starts real programs and watches the X server for their windows.
  runner=()
  repetitions=3
  case "$program" in
    bench_scene|bench_editor_startup|bench_player_idle)
      if command -v xvfb-run >/dev/null; then
        runner=(xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1)
      fi ;;
  esac
  # It times five runs of each program itself and reports their medians.
  [ "$program" = bench_editor_startup ] && repetitions=1
  # It measures every page in one player and holds each against the floor measured around them.
  [ "$program" = bench_player_idle ] && repetitions=1
  HOME="$home" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    "${runner[@]}" "$build/bench/$program" --benchmark_repetitions=$repetitions --benchmark_report_aggregates_only=true
done
