#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz (or BUILD_DIR) and,
# with "run SECONDS [TARGET...]", fuzzes the named targets (all when none is
# named) one after the other for SECONDS each.
#
#   tools/fuzz/build-fuzz.sh [BUILD_DIR] [run SECONDS [TARGET...]]
#
# Targets: jww jws es1 copybuffer settings palette pennumber saimoku.  The
# seed corpus of target T is tests/data/fuzz/T; new inputs go to
# BUILD_DIR/corpus/T, crashes to BUILD_DIR/crashes/T.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-fuzz"
if [[ $# -gt 0 && "$1" != "run" ]]; then build="$1"; shift; fi
all=(jww jws es1 copybuffer settings palette pennumber saimoku)
"$root/tools/install-deps.sh" clang-14 libclang-rt-14-dev
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DTAKEOFF_SANITIZE=ON -DTAKEOFF_FUZZ=ON -DTAKEOFF_TESTS=OFF -DTAKEOFF_BENCH=OFF
cmake --build "$build" --target fuzz -j "$(nproc)"
if [[ "${1:-}" == "run" ]]; then
  seconds="${2:-120}"
  shift $(( $# < 2 ? $# : 2 ))
  targets=("$@")
  [[ ${#targets[@]} -eq 0 ]] && targets=("${all[@]}")
  export QT_QPA_PLATFORM=offscreen
  for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t" "$build/crashes/$t"
    "$build/tools/fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
      -artifact_prefix="$build/crashes/$t/" "$build/corpus/$t" "$root/tests/data/fuzz/$t"
  done
fi
