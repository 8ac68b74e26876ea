#!/usr/bin/env bash
# Runs the tests under AddressSanitizer and UBSan, and those with threads under ThreadSanitizer.
source "$(dirname "$0")/common.sh"
install_test_packages
for preset in asan tsan; do
    build $preset
    ctest --preset $preset -j "$(nproc)"
done
