#!/usr/bin/env bash
# Installs the library into a folder of its own, then builds and runs the README's program against
# it as a separate application would: through find_package and through pkg-config.
source "$(dirname "$0")/common.sh"
install_library_packages
build release

root=$PWD
work=$root/build/check-install
rm -rf "$work"
cmake --install build/release --prefix "$work/prefix" >/dev/null

awk '/^```$/ { inside = 0 } inside; /^```cpp$/ { inside = 1 }' README.md | diff - examples/minimal.cpp

cd "$work"
for header in $(cd prefix/include && find Tolvaneer -name '*.h'); do
    g++ -std=c++17 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -Iprefix/include -x c++ - \
        <<<"#include <$header>"
done

cmake -S "$root/tests/consumer" -B consumer -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build consumer
consumer/camera
mv camera-0000.avi through-cmake.avi

PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name tolvvideo.pc)")
export PKG_CONFIG_PATH
# shellcheck disable=SC2162 # pkg-config escapes a space in a path, and read must undo that.
read -a flags < <(pkg-config --cflags --libs tolvvideo)
g++ -std=c++17 "$root/examples/minimal.cpp" "${flags[@]}" -o camera
# shellcheck disable=SC2162
read libdir < <(pkg-config --variable=libdir tolvvideo)
LD_LIBRARY_PATH=$libdir ./camera
cmp camera-0000.avi through-cmake.avi
echo "An application builds and records through find_package and through pkg-config."
