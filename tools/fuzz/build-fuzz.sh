#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes them; --help lists the
# targets.
#
#   tools/fuzz/build-fuzz.sh [BUILD_DIR] [run SECONDS [TARGET...]]
set -euo pipefail

usage() {
  cat <<'EOF'
usage: tools/fuzz/build-fuzz.sh [BUILD_DIR] [run SECONDS [TARGET...]]

Builds the libFuzzer targets with clang into BUILD_DIR (default: build-fuzz;
JOBS=N sets the build's parallelism, default every core) and, with
"run SECONDS", fuzzes the named targets (all when none is named) one after
the other for SECONDS each.

Targets, one for each reader of outside files:
  jww            drawings (".jww") and figures read as drawings
  jws            figures (".jws")
  es1            wiring attribute files (".es1")
  copybuffer     the copy buffer file
  settings       settings files ("view.txt", "HFText.txt", "JwwAttr.txt")
                 and the settings format's reader and writer
  palette        the palette file, as the palette and its editor read it
  pennumber      pen-number tables (drawing memo and "pipwidno.txt")
  saimoku        the sub-item file "saimoku1.txt"
  ss0 ss2 ss4    the summary files of the length, quantity and duct bars
  et2            the wiring bar's grand totals (".et3" and ".et4" are only
                 written)
  sunattr        "Sunattr.txt", "SunDattr.txt", "SunEattr.txt"
  keisoku        the riser presets "keisoku.txt"
  kikai2         the equipment texts "kikai2.csv"
  namecatalogue  "kikai_i.csv", "denki_i.csv", "kenchiku_i.csv"
  extext         the exceptions of the width conversion "ExText.txt"
  jwf            environment files (".jwf")
  image          pictures (BMP, PNG, JPEG, GIF)
  gzip           the packed pictures of drawings

The seed corpus of target T is tests/data/fuzz/T; new inputs go to
BUILD_DIR/corpus/T, crashes to BUILD_DIR/crashes/T.  Inputs are at most
64 KiB, 1 MiB where a file nests (block definitions, catalogue levels,
brackets of calculation texts): jww jws copybuffer namecatalogue ss0 ss2
ss4 et2.  A crash replays with BUILD_DIR/tools/fuzz/T_fuzz CRASH_FILE.
EOF
}

# --help anywhere prints the usage and builds nothing; any other option is
# refused, where it was taken for the build folder or a target.
for arg in "$@"; do
  case "$arg" in
    -h | --help) usage; exit 0 ;;
    -*) echo "build-fuzz.sh: unknown option $arg" >&2; usage >&2; exit 2 ;;
  esac
done
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-fuzz"
if [[ $# -gt 0 && "$1" != "run" ]]; then build="$1"; shift; fi
all=(jww jws es1 copybuffer settings palette pennumber saimoku ss0 ss2 ss4 et2 sunattr keisoku kikai2
  namecatalogue extext jwf image gzip)
"$root/tools/install-deps.sh" clang-14 libclang-rt-14-dev
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DTAKEOFF_SANITIZE=ON -DTAKEOFF_FUZZ=ON -DTAKEOFF_TESTS=OFF -DTAKEOFF_BENCH=OFF
cmake --build "$build" --target fuzz -j "${JOBS:-$(nproc)}"
if [[ "${1:-}" == "run" ]]; then
  seconds="${2:-120}"
  shift $(( $# < 2 ? $# : 2 ))
  targets=("$@")
  [[ ${#targets[@]} -eq 0 ]] && targets=("${all[@]}")
  export QT_QPA_PLATFORM=offscreen
  # Qt's own caches are no leak of the targets (as in test.sh).
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
  for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t" "$build/crashes/$t"
    case "$t" in
      jww | jws | copybuffer | namecatalogue | ss0 | ss2 | ss4 | et2) max_len=1048576 ;;
      *) max_len=65536 ;;
    esac
    "$build/tools/fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=4096 \
      -artifact_prefix="$build/crashes/$t/" "$build/corpus/$t" "$root/tests/data/fuzz/$t"
  done
fi
