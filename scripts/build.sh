#!/usr/bin/env bash
# Usage: scripts/build.sh
# Configures and builds Quillora into ${BUILD_DIR:-build} with Ninja (and ccache when present).
# BUILD_TYPE, CMAKE_ARGS and JOBS change the build type, the CMake options and the parallel jobs.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-}
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}"
