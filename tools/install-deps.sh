#!/usr/bin/env bash
# Installs the Debian packages listed in tools/packages.txt, and those named
# as arguments, that are missing.  Nothing is installed (and nothing needs
# root) when every one is there.
#
#   tools/install-deps.sh [PACKAGE...]
set -euo pipefail
usage() {
  cat <<'EOF'
usage: tools/install-deps.sh [PACKAGE...]
Installs the Debian packages listed in tools/packages.txt, and the PACKAGEs
named, that are missing (with sudo when not run as root).
EOF
}
# --help prints the usage and installs nothing; an option is no package.
for arg in "$@"; do
  case "$arg" in
    -h | --help) usage; exit 0 ;;
    -*) echo "install-deps.sh: unknown option $arg" >&2; usage >&2; exit 2 ;;
  esac
done
here="$(cd "$(dirname "$0")" && pwd)"
missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < <(grep -v '^[[:space:]]*#' "$here/packages.txt"; printf '%s\n' "$@")
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then SUDO=sudo; else
    echo "Missing packages and not root: ${missing[*]}" >&2; exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
