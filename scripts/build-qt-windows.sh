#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package with Debian's MinGW-w64
# compilers and the host Qt tools, and installs the modules the program needs into a cache folder
# outside the source tree. Does nothing when that cache is already complete.
#   scripts/build-qt-windows.sh [PREFIX]   (default: ~/.cache/zq4m/qt-mingw-6.4.2)
# Needs: g++-mingw-w64-x86-64-posix, qt6-base-dev (the host tools), dpkg-dev, a deb-src entry
# (added here beside the machine's Debian source list when missing, as root).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
version=6.4.2
prefix="${1:-${ZQ4M_QT_WINDOWS:-$HOME/.cache/zq4m/qt-mingw-$version}}"
work="${ZQ4M_QT_WINDOWS_WORK:-$HOME/.cache/zq4m/qt-mingw-$version-build}"
stamp="$prefix/.complete"
if [[ -f "$stamp" ]]; then
  echo "build-qt-windows: $prefix is complete"
  exit 0
fi
start=$(date +%s)

sudo_if() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
need=()
for p in g++-mingw-w64-x86-64-posix qt6-base-dev dpkg-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo_if apt-get update -qq
  sudo_if env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
fi

mkdir -p "$work"
src="$(ls -d "$work"/qt6-base-*/ 2>/dev/null | head -1 || true)"
if [[ -z "$src" ]]; then
  if ! grep -rqs "^Types:.*deb-src" /etc/apt/sources.list.d/ && ! grep -qs "^deb-src" /etc/apt/sources.list; then
    list=/etc/apt/sources.list.d/debian.sources
    if [[ -f "$list" ]]; then
      sed 's/^Types: deb$/Types: deb-src/' "$list" | sudo_if tee /etc/apt/sources.list.d/zq4m-deb-src.sources >/dev/null
    else
      echo "build-qt-windows: no Debian source list to add a deb-src entry beside" >&2
      exit 1
    fi
  fi
  sudo_if apt-get update -qq
  # The same source version as the host Qt whose tools the build uses.
  srcver="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
  (cd "$work" && apt-get source -qq --download-only "qt6-base=$srcver" >/dev/null &&
     dpkg-source -x --no-check qt6-base_*.dsc >/dev/null)
  src="$(ls -d "$work"/qt6-base-*/ | head -1)"
fi

build="$work/build"
rm -rf "$build"
mkdir -p "$build"
(cd "$build" &&
  "$src/configure" -xplatform win32-g++ -qt-host-path /usr -prefix "$prefix" -release \
    -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-feature-sql \
    -qt-zlib -qt-pcre -qt-freetype -qt-harfbuzz -qt-libpng -qt-libjpeg \
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
       -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DFEATURE_tabletevent=OFF \
    >"$work/configure.log" 2>&1) || { tail -40 "$work/configure.log" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$build" >"$work/install.log" 2>&1
touch "$stamp"
echo "build-qt-windows: Qt $version for Windows in $prefix ($(du -sh "$prefix" | cut -f1)), $(( $(date +%s) - start )) s"
