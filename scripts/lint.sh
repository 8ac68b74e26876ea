#!/usr/bin/env bash
# Checks the format of all C++ files, and lints the library, the examples and the scripts.
source "$(dirname "$0")/common.sh"
install_library_packages
install_packages clang-format clang-tidy shellcheck

find include src examples tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
find scripts tests -name '*.sh' -print0 | xargs -0 shellcheck -x -P scripts .ci/run

cmake --preset release >/dev/null
find src examples -name '*.cpp' -print0 |
    xargs -0 -n1 -P"$(nproc)" clang-tidy --quiet -p build/release 2>&1 |
    { grep -v ' generated\.$' || true; }
echo "Format and lint are clean."
