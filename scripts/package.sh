#!/usr/bin/env bash
# Builds the Debian package zq4m_VERSION_amd64.deb: an optimised build of its own in build-package/
# (RelWithDebInfo, as the everyday build; CPack strips the programs),
# packed by CPack (dependencies from the shared libraries through dpkg-shlibdeps, the desktop
# entry, file types, metadata, icons, manual pages and the copyright file), then checked with
# lintian. The package goes to OUT_DIR (default: the top of the source tree).
# Usage: scripts/package.sh [OUT_DIR]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(mkdir -p "${1:-$top}" && cd "${1:-$top}" && pwd)"
build="$top/build-package"
ZQ4M_EXTRA_PACKAGES="dpkg-dev lintian" "$top/scripts/setup.sh" "$build"
# Debian's hardening flags (fortified functions, read-only relocations bound at start).
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ4M_SANITIZE=OFF \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  >/dev/null
cmake --build "$build" --target zq4m zq4m-cli zq4m-radio-sim zq4_resources zq4m_desktop_files
rm -f "$build"/zq4m_*.deb
(cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(ls "$build"/zq4m_*_amd64.deb)
cp "$deb" "$out/"
deb="$out/$(basename "$deb")"
echo "$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
echo "== lintian $(basename "$deb")"
lintian "$deb"  # fails on errors
echo "lintian: no errors"
