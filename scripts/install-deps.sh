#!/usr/bin/env bash
# Installs the Debian 12 packages TAVINOR needs to build, run and test.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev qt6-svg-dev
    qt6-tools-dev qt6-l10n-tools qt6-image-formats-plugins qt6-translations-l10n
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-dejavu-core xvfb xauth poppler-utils python3 python3-holidays python3-icalendar
    libbenchmark-dev clang libclang-rt-14-dev
    dpkg-dev desktop-file-utils shared-mime-info
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

ALS_ROOT=()
if [ "$(id -u)" -ne 0 ]; then
    ALS_ROOT=(sudo)
fi

# sudo drops the caller's environment, so the frontend is set by env behind it.
echo "Installiere fehlende Pakete: ${missing[*]}"
"${ALS_ROOT[@]}" apt-get update -qq
"${ALS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
