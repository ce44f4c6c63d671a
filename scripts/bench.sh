#!/usr/bin/env bash
# Builds the Google Benchmark programs (Release, in ${BENCH_DIR:-build-bench}) and runs them headless.
# With arguments, runs only the named programs, e.g. `scripts/bench.sh bench_persistence`.
set -euo pipefail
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
  # The scene benchmark draws with OpenGL, as the player does: under Xvfb when it is there.
  runner=()
  if [ "$program" = bench_scene ] && command -v xvfb-run >/dev/null; then
    runner=(xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1)
  fi
  HOME="$home" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    "${runner[@]}" "$build/bench/$program" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
done
