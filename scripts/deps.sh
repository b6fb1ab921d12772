#!/usr/bin/env bash
# Installs the Debian packages that Kartolist needs to build and test, only those missing.
# Usage: scripts/deps.sh [extra-package ...]
set -euo pipefail

packages=(
    cmake ninja-build g++ clang clang-format pkg-config ccache
    qt6-base-dev qt6-svg-dev libpugixml-dev
    # The geometry engine that finds the parcels' neighbours.
    libgeos-dev
    # Qt's own texts in Polish (the buttons Tak/Nie/Anuluj, the file dialogs).
    qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    # The update check verifies the maker's server against the system's trust store
    # (Qt's TLS backend comes with qt6-base-dev's libqt6network6 and its libssl3).
    ca-certificates
    libreoffice-writer-nogui poppler-utils fontconfig
    # The addressee list's CSV file is read back by Python's csv module, as a spreadsheet reads it.
    python3
    # The fonts that Word templates name (Arial, Times New Roman, Calibri, Cambria), in their
    # metric-compatible forms: without them LibreOffice breaks the letters' lines elsewhere.
    fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea
    # Windows tested as a desktop shows them: a virtual X display with a window manager.
    xvfb openbox
    # The package test: CPack's dependency lookup (dpkg-shlibdeps), the desktop entry's and the
    # AppStream file's validators, the MIME database and GIO's lookup of the program that opens
    # a double-clicked project.
    dpkg-dev desktop-file-utils appstream shared-mime-info libglib2.0-bin
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
