#!/usr/bin/env bash
# Builds the Windows programs (zq4m.exe, zq4m-cli.exe), their tests and resources against the Qt
# for Windows of scripts/build-qt-windows.sh, then gathers a folder a Windows user can unzip and
# run (dist/zq4m-windows/) and its zip (dist/zq4m-windows.zip).
#   scripts/build-windows.sh [BUILD_DIR]   (default: build-windows)
# The resources are drawn by the native build's tools (build/bin), built first when missing.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$top/build-windows}"
qt="${ZQ4M_QT_WINDOWS:-$HOME/.cache/zq4m/qt-mingw-6.4.2}"
toolchain="$top/cmake/mingw-w64.cmake"
start=$(date +%s)

"$top/scripts/build-qt-windows.sh" "$qt"
for p in zip; do
  command -v "$p" >/dev/null || { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq zip >/dev/null; }
done

# The resources, from the native build; its simulator and CLI are the Linux side of the Windows
# build's serial test.
native="$top/build"
[ -f "$native/CMakeCache.txt" ] || "$top/scripts/setup.sh" "$native"
cmake --build "$native" --target zq4_resources zq4m-radio-sim zq4m-cli >/dev/null

# GoogleTest for Windows, built once from Debian's source package.
gtest_prefix="$out/googletest-install"
if [[ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]]; then
  cmake -S /usr/src/googletest -B "$out/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$out/googletest-build" >/dev/null
  cmake --install "$out/googletest-build" >/dev/null
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
"$qt/bin/qt-cmake" -S "$top" -B "$out" -G Ninja -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DZQ4M_HOST_RESOURCES="$native/bin" \
    -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" "${launcher[@]}" >/dev/null
cmake --build "$out"

# The DLLs and plugins beside the built programs too, so the tests run from the build folder.
mingw_dlls=()
for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
  f="$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")"
  [[ -f "$f" ]] || f="$(ls /usr/x86_64-w64-mingw32/lib/"$dll" /usr/lib/gcc/x86_64-w64-mingw32/*-posix/"$dll" 2>/dev/null | head -1)"
  [[ -f "$f" ]] && mingw_dlls+=("$f")
done
cp -u "$qt"/bin/Qt6*.dll "${mingw_dlls[@]}" "$out/bin/"
mkdir -p "$out/bin/platforms" "$out/bin/styles"
cp -u "$qt"/plugins/platforms/*.dll "$out/bin/platforms/"
cp -u "$qt"/plugins/styles/*.dll "$out/bin/styles/" 2>/dev/null || true

# The folder: the programs, the Qt and MinGW run-time DLLs, the platform plugins, the resources.
dist="$top/dist/zq4m-windows"
rm -rf "$dist"
mkdir -p "$dist/platforms" "$dist/styles" "$dist/imageformats"
cp "$out/bin/zq4m.exe" "$out/bin/zq4m-cli.exe" "$dist/"
cp "$out/bin/zq432.rcc" "$out/bin/zq4.ttf" "$dist/"
cp -r "$out/bin/help" "$dist/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network Qt6PrintSupport; do cp "$qt/bin/$dll.dll" "$dist/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$dist/platforms/"
cp "$qt/plugins/styles/"*.dll "$dist/styles/" 2>/dev/null || true
cp "$qt/plugins/imageformats/qico.dll" "$dist/imageformats/" 2>/dev/null || true
# MinGW's run-time DLLs that Qt's DLLs need (the programs themselves link them statically).
cp "${mingw_dlls[@]}" "$dist/"
x86_64-w64-mingw32-strip "$dist/zq4m.exe" "$dist/zq4m-cli.exe"
printf '[Paths]\nPlugins = .\n' > "$dist/qt.conf"
(cd "$top/dist" && rm -f zq4m-windows.zip && zip -qr zq4m-windows.zip zq4m-windows)
echo "build-windows: $dist and dist/zq4m-windows.zip ($(du -h "$top/dist/zq4m-windows.zip" | cut -f1)), $(( $(date +%s) - start )) s"
