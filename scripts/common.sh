# shellcheck shell=bash
# Sourced by every script: moves to the repository's root and offers the steps they share.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages PACKAGE...: installs those that are missing, through sudo when not root.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # An unreachable third-party repository is no reason to stop; the install says what it lacks.
    "${as_root[@]}" apt-get -qq update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq install --no-install-recommends "${missing[@]}" >/dev/null
}

install_library_packages() {
    install_packages g++ cmake ninja-build pkgconf libboost-locale-dev libjpeg62-turbo-dev \
        libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
}

install_test_packages() {
    install_library_packages
    install_packages libgtest-dev libgmock-dev libbenchmark-dev gettext
}

# build PRESET [TARGET...]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" --target "${2:-all}" "${@:3}"
}

# run_logged LOG COMMAND...: H.264 logs every frame, so the command's standard error stream goes to
# LOG, whose end is shown only when the command fails.
run_logged() {
    "${@:2}" 2>"$1" || { tail "$1" >&2; exit 1; }
}
