#!/usr/bin/env bash
# Builds the Debian package: a release build of the two programs without tests and benchmarks (preset
# "paket"), then cpack. Prints the path of the .deb; install it with `apt install ./build/paket/tavinor_*.deb`.
# JOBS limits the parallel build (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset paket >/dev/null
cmake --build --preset paket --parallel "${JOBS:-$(nproc)}"
ausgabe="$(cd build/paket && cpack -G DEB)"
paket="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$ausgabe")"
if [ -z "$paket" ] || [ ! -f "$paket" ]; then
    echo "$ausgabe" >&2
    echo "cpack hat kein Paket erzeugt." >&2
    exit 1
fi
echo "$paket"
