#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz (or $1) and, with
# "run SECONDS", fuzzes the drawing and figure readers for that long.
#
#   tools/fuzz/build-fuzz.sh [BUILD_DIR] [run SECONDS]
#
# The seed corpus is tests/data/fuzz/jww; new inputs go to BUILD_DIR/corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-fuzz"
if [[ $# -gt 0 && "$1" != "run" ]]; then build="$1"; shift; fi
"$root/tools/install-deps.sh"
need=()
command -v clang++-14 >/dev/null || need+=(clang-14)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed" || need+=(libclang-rt-14-dev)
if [[ ${#need[@]} -gt 0 ]]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DTAKEOFF_SANITIZE=ON -DTAKEOFF_FUZZ=ON -DTAKEOFF_TESTS=OFF -DTAKEOFF_BENCH=OFF
cmake --build "$build" --target jww_fuzz -j "$(nproc)"
if [[ "${1:-}" == "run" ]]; then
  seconds="${2:-120}"
  mkdir -p "$build/corpus"
  cd "$build"
  ./tools/fuzz/jww_fuzz -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
    "$build/corpus" "$root/tests/data/fuzz/jww"
fi
