#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# Paths in the compiler cache are kept relative to the checkout, so another
# checkout of the project on this machine shares the cached objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd "$(dirname "$0")" && pwd)}"
export CCACHE_NOHASHDIR=1
build=build/test
# Line tables (-g1) are all the sanitizers' reports need, with file and
# line in every frame; full debug information costs a fifth to two fifths
# more compile time.  The libraries are compiled with -Og: a fifth to a
# third less compile time than -O1, for about a quarter more test time,
# which the build more than makes up (the test programs' own code is
# compiled without optimisation).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
  -DTAKEOFF_SANITIZE=ON -DTAKEOFF_WERROR=ON -DTAKEOFF_TESTS=ON -DTAKEOFF_BENCH=ON
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
