#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [seconds]
# Builds the libFuzzer targets (fuzz/) with clang into build-fuzz/,
# seeds them from the test fixtures and runs each for the given time (60 s by default).
# A habit outside CI: a finding stops its target, leaves the input in
# build-fuzz/findings/<target>/ and makes the script fail. Found inputs belong in a test.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
bash "$root/scripts/setup-deps.sh"
build=${FUZZ_DIR:-$root/build-fuzz}
targets=(fuzz_modelreader fuzz_packagearchive)
if [ ! -f "$build/build.ninja" ]; then
  # The core gets coverage without libFuzzer's main; the targets link it.
  flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
  CC=clang CXX=clang++ CFLAGS="$flags" CXXFLAGS="$flags" LDFLAGS="-fsanitize=address,undefined" \
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORA_FUZZ=ON
fi
cmake --build "$build" --target "${targets[@]}" -j "${JOBS:-$(nproc)}"

# Seeds: every XML-form model of the fixtures, plain and in the file form, and a package of each.
python3 - "$root" "$build/seeds" <<'PY'
import pathlib, struct, sys, zipfile, zlib
root, seeds = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
models = seeds / "fuzz_modelreader"
packages = seeds / "fuzz_packagearchive"
models.mkdir(parents=True, exist_ok=True)
packages.mkdir(parents=True, exist_ok=True)
for i, xml in enumerate(sorted((root / "resources").rglob("*.xml"))):
    data = xml.read_bytes()
    if b"<quillora" not in data:
        continue
    form = b"QLXF\x01" + struct.pack(">I", len(data)) + zlib.compress(data, 6)
    (models / f"{i}-plain.xml").write_bytes(data)
    (models / f"{i}-form.mgp").write_bytes(form)
    with zipfile.ZipFile(packages / f"{i}.vxa", "w", zipfile.ZIP_STORED) as z:
        z.writestr("magazine.mgp", form)
        z.writestr("media/a.txt", b"media")
    with zipfile.ZipFile(packages / f"{i}-deflated.vxa", "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("magazine.mgp", data)
PY

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target for ${seconds} s"
  "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 \
    -artifact_prefix="$findings/" "$corpus" "$build/seeds/$target" || status=1
done
exit $status
