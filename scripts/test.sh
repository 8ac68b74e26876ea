#!/usr/bin/env bash
# Builds and runs the tests. Arguments go to ctest, for example: -R MotionJPEG
source "$(dirname "$0")/common.sh"
install_test_packages
build dev
ctest --preset dev -j "$(nproc)" "$@"
