#!/usr/bin/env bash
# Measures each kind of recording against its baseline, on the disk that holds build/benchmark.
# Arguments go to the benchmark, for example: --benchmark_filter=mjpeg
source "$(dirname "$0")/common.sh"
install_test_packages
build dev tolvvideo_benchmark

mkdir -p build/benchmark
cd build/benchmark
run_logged benchmark.log ../dev/bin/tolvvideo_benchmark --benchmark_counters_tabular=true "$@"
