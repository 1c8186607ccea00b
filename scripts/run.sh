#!/usr/bin/env bash
# Installs what is missing, builds TAVINOR, creates a demo database on first use and starts the program.
# Without a display it renders the main window offscreen and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target tavinor tavinor-cli

DATEN="${XDG_DATA_HOME:-$HOME/.local/share}/TAVINOR"
DEMO="$DATEN/Demo.upd"
mkdir -p "$DATEN"
if [ ! -f "$DEMO" ]; then
    ./build/release/src/cli/tavinor-cli demo "$DEMO" >/dev/null
    echo "Demo-Datenbank erstellt: $DEMO"
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# Start on the database page, which shows what the demo database holds.
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/release/src/app/tavinor --page 1/2 "$DEMO"
fi

BILD="$PWD/build/tavinor.png"
QT_QPA_PLATFORM=offscreen ./build/release/src/app/tavinor --screenshot "$BILD" --page 1/2 "$DEMO" >/dev/null
echo "Kein Bildschirm gefunden: das Hauptfenster wurde unsichtbar dargestellt und gespeichert in $BILD"
