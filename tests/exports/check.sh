#!/usr/bin/env bash
# Holds the built libraries, ELF or DLL, to what they promise to export and to depend on.
# Usage: check.sh TOLVVIDEO TOLVCORE OBJDUMP
set -euo pipefail
export LC_ALL=C
video=$1 core=$2 objdump=$3

exports() {
    if [[ $1 == *.dll ]]; then
        "$objdump" -p "$1" | sed -n '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]*\].* //p'
    else
        nm -D --defined-only --format=just-symbols "$1"
    fi | c++filt | sed 's/Tolvaneer:://g' | sort -u
}

fail() {
    echo "$1" >&2
    exit 1
}

# Type information comes and goes with the platform, along with the virtual tables.
diff <(grep -v '^#' "$(dirname "$0")/TolvVideo.txt" | sort) <(exports "$video" | grep -v '^typeinfo') ||
    fail "The exports of TolvVideo (>) differ from the list (<)."

core_headers=$("$objdump" -p "$core")
if grep -E '(NEEDED|DLL Name:).*TolvVideo' <<<"$core_headers"; then
    fail "TolvCore depends on TolvVideo."
fi

# A DLL holds the codecs, which do use threads; on Linux the imports are our own code's.
if [[ $video != *.dll ]]; then
    imports=$(nm -DCu "$video" "$core")
    if grep -E 'pthread_|std::thread|__cxa_guard' <<<"$imports"; then
        fail "The libraries start a thread or take a lock."
    fi
fi
