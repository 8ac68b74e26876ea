#!/usr/bin/env bash
# Fuzzes the JPEG decoder under AddressSanitizer and UBSan. Usage: fuzz.sh [SECONDS]
source "$(dirname "$0")/common.sh"
install_library_packages
install_packages clang libclang-rt-dev
build fuzz decode_fuzzer

mkdir -p build/fuzz/corpus
cp tests/fixtures/*.jpg build/fuzz/corpus
cd build/fuzz
bin/decode_fuzzer corpus -max_total_time="${1:-600}" -timeout=10 -verbosity=0 -print_final_stats=1
