#!/usr/bin/env bash
# Usage: scripts/test.sh [--sanitize] [ctest options ...]
# Installs what is missing, builds, and runs every test headless through CTest.
# `--sanitize` builds into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the same suite there; any sanitizer report fails it. Other options go to ctest,
# e.g. `scripts/test.sh -L journey` or `scripts/test.sh -R tst_styles`.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
fi
bash "$root/scripts/setup-deps.sh"
# Line tables are all the debug information a test's failure needs.
export CMAKE_ARGS="${CMAKE_ARGS:-} -DQUILLORA_WERROR=ON -DQUILLORA_LINE_TABLES=ON"
if [ "$sanitize" = 1 ]; then
  export BUILD_DIR=${BUILD_DIR:-$root/build-asan}
  # A build type of its own, so that only these flags apply: -O1 and line tables (-g1) give
  # the sanitizers' reports their files and lines and compile in under half the time of
  # -O2 -g, whose variable tracking crawls through the large generated form setups.
  export BUILD_TYPE=Sanitize
  # Its suite leaves the journeys out (below), so they are not built either.
  export CMAKE_ARGS="$CMAKE_ARGS -DQUILLORA_JOURNEYS=OFF"
  # Read by CMake when build-asan/ is first configured.
  export CFLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -O1 -g1 -DNDEBUG"
  export CXXFLAGS="$CFLAGS"
  export LDFLAGS="$CFLAGS"
  export ASAN_OPTIONS=detect_leaks=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fi
bash "$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
cd "$build"
extra=()
# The journeys drive whole programs for a minute each; under the sanitizers they would take
# several, and the unit tests already run every part there.
if [ "$sanitize" = 1 ]; then
  extra=(-LE journey)
fi
ctest --output-on-failure -j "${JOBS:-$(nproc)}" "${extra[@]}" "$@"
