#!/usr/bin/env bash
# Installs what is missing, builds and starts takeoff: ./run.sh [drawing.jww]
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/install-deps.sh"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR=1
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAKEOFF_TESTS=OFF -DTAKEOFF_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
exec "$build/bin/takeoff" "$@"
