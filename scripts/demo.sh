#!/usr/bin/env bash
# Builds the library and records a moving picture in each kind of recording, into build/demo.
source "$(dirname "$0")/common.sh"
install_library_packages
build release

mkdir -p build/demo
cd build/demo
# H.264 logs every frame.
../release/bin/tolvvideo_demo 2>demo.log || { tail demo.log >&2; exit 1; }
echo "The files are in $PWD"
