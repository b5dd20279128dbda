#!/usr/bin/env bash
# Installs the Debian packages the project needs when some are missing, then configures the build.
# Usage: scripts/setup.sh [BUILD_DIR]   (default: build)
set -euo pipefail

PACKAGES=(cmake ninja-build g++ clang clang-format libclang-rt-14-dev libgtest-dev
          qt6-base-dev qt6-serialport-dev qt6-svg-dev libgl-dev
          fontconfig fonts-dejavu-core python3-fonttools poppler-utils
          xvfb xdotool
          desktop-file-utils appstream man-db shared-mime-info)
# The last line: what the install-layout tests check the desktop files and manual pages with.
# scripts/package.sh and scripts/check-package.sh add what they need on top.
read -r -a extra <<<"${ZQ4M_EXTRA_PACKAGES:-}"
PACKAGES+=("${extra[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  line="apt-get install -y ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "These Debian packages are missing. Install them as root, then run this again:" >&2
    echo "  $line" >&2
    exit 1
  fi
fi

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$top/build}"
cmake -S "$top" -B "$build" -G Ninja >/dev/null
