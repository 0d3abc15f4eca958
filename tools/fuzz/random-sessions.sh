#!/usr/bin/env bash
# Runs new seeds of the random main-window sessions (tests/sessions) for a
# given time on several cores and keeps the failing ones.
set -euo pipefail

usage() {
  cat <<'EOF'
usage: tools/fuzz/random-sessions.sh [options]

Runs random sessions of the offscreen main window, one seed per run of the
session test program, for a given time on several cores, and keeps each
failing session's replay (the lines it ran) with its output.

Options:
  --build DIR      the sanitizer test build (default: build/test, built as
                   ./test.sh builds it when the program is missing)
  --time SECONDS   how long to run new seeds (default: 600)
  --jobs N         sessions at once (default: 2)
  --first SEED     the first seed (default: a random one); job j runs
                   SEED+j, SEED+j+N, ...
  --actions N      actions per session (default: 250)
  --keep DIR       where failing sessions go (default: BUILD/sessions-failed):
                   seed-S.txt, the replay, and seed-S.log, the output
  -h, --help       this text

A kept replay runs again with
  TAKEOFF_SESSION_REPLAY=DIR/seed-S.txt BUILD/tests/sessions/session_tests \
    --gtest_filter=RandomSessionTest.ReplaysOfMendedFaults
and becomes a fixed test in tests/data/sessions/ once its fault is mended.
EOF
}

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/test"
seconds=600
jobs=2
first=$(( (RANDOM << 15 | RANDOM) + 1000 ))
actions=250
keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build="$(cd "$2" && pwd)"; shift 2 ;;
    --time) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --first) first="$2"; shift 2 ;;
    --actions) actions="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "unknown option: $1" >&2; usage >&2; exit 2 ;;
  esac
done
keep="${keep:-$build/sessions-failed}"
mkdir -p "$keep"
keep="$(cd "$keep" && pwd)"

program="$build/tests/sessions/session_tests"
if [[ ! -x "$program" ]]; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
    -DTAKEOFF_SANITIZE=ON -DTAKEOFF_WERROR=ON -DTAKEOFF_TESTS=ON
  cmake --build "$build" --target session_tests -j "$jobs"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TAKEOFF_SESSION_ACTIONS="$actions" TAKEOFF_SESSION_KEEP="$keep"

end=$(( SECONDS + seconds ))
stats="$(mktemp -d)"
trap 'rm -rf "$stats"' EXIT

# One loop per job: a seed per run; a failing run leaves its replay in the
# keep folder (the program writes it as it goes) and its output beside it.
run_job() {
  local job=$1 runs=0 failed=0 out
  local seed=$(( first + job ))
  while (( SECONDS < end )); do
    out="$stats/job-$job.log"
    if TAKEOFF_SESSION_SEEDS="$seed" "$program" --gtest_filter='Seed/RandomSessionTest.SeedsRunWithoutFault/*' \
        >"$out" 2>&1; then
      :
    else
      failed=$(( failed + 1 ))
      cp "$out" "$keep/seed-$seed.log"
      echo "seed $seed failed: $keep/seed-$seed.txt" >&2
    fi
    runs=$(( runs + 1 ))
    seed=$(( seed + jobs ))
  done
  echo "$runs $failed" >"$stats/job-$job.count"
}

for (( j = 0; j < jobs; ++j )); do run_job "$j" & done
wait
sessions=0 failures=0
for f in "$stats"/job-*.count; do
  read -r r f2 <"$f"
  sessions=$(( sessions + r )); failures=$(( failures + f2 ))
done
echo "sessions: $sessions ($actions actions each at most), failed: $failures, kept in $keep"
