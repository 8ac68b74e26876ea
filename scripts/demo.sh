#!/usr/bin/env bash
# Builds the library and records a moving picture in each kind of recording, into build/demo.
source "$(dirname "$0")/common.sh"
install_library_packages
build release

mkdir -p build/demo
cd build/demo
run_logged demo.log ../release/bin/tolvvideo_demo
echo "The files are in $PWD"
