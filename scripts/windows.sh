#!/usr/bin/env bash
# Cross-builds the DLLs for 64-bit Windows with MinGW-w64, runs the tests and the example under
# Wine, and leaves build/TolvVideo-win64 for a Windows user to copy.
source "$(dirname "$0")/common.sh"
install_packages wine wine64 ffmpeg gettext
scripts/windows-dependencies.sh
scripts/demo.sh
build windows

package=$PWD/build/TolvVideo-win64
rm -rf "$package"
cmake --install build/windows --prefix "$package" >/dev/null
cp build/windows/bin/tolvvideo_demo.exe "$package/bin"
cp -r examples "$package"
rm "$package/examples/CMakeLists.txt"

# The C++ runtime must stay shared: a copy in each DLL would keep its own count of exceptions.
runtime=(build/windows-dependencies/prefix/bin/boost_locale.dll)
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    runtime+=("$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")
done
cp "${runtime[@]}" build/windows/bin
cp "${runtime[@]}" "$package/bin"
x86_64-w64-mingw32-strip "$package"/bin/*

export WINEPREFIX=$PWD/build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
mkdir -p "$WINEPREFIX"
# With the server and its services kept running, a program starts in a tenth of a second. They must
# not inherit a test's output, or ctest would wait for them.
wineserver --kill || true
wineserver --persistent
trap 'wineserver --kill' EXIT
wine wineboot --init </dev/null &>build/wine.log

ctest --preset windows -j "$(nproc)"

# From the package, so that a DLL missing there shows; Wine then exits with 53 and no message.
rm -rf build/demo-windows
mkdir build/demo-windows
cd build/demo-windows
run_logged demo.log wine "$package/bin/tolvvideo_demo.exe"
for file in uncompressed-0000.avi mjpeg-0000.avi h264.avi; do
    frames=$(ffprobe -v error -count_frames -show_entries stream=nb_read_frames -of csv=p=0 $file 2>&1)
    echo "$file: $frames frames"
    [[ $frames == 60 ]]
done
cmp uncompressed-0000.avi ../demo/uncompressed-0000.avi
echo "The Windows build is in $package"
