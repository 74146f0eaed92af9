#!/usr/bin/env bash
# Shared by ./run and ./test: makes sure the Debian packages the build
# needs are present (installing them when run as root) and configures a
# build folder.
set -euo pipefail

TB_PACKAGES=(
    cmake ninja-build g++ clang libclang-rt-14-dev bzip2 libbz2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev libglx-dev libopengl-dev
    xvfb xauth python3
)

tb_missing_packages() {
    local p missing=()
    for p in "${TB_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    echo "${missing[@]:-}"
}

tb_install_packages() {
    local missing
    missing=$(tb_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: $missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        # shellcheck disable=SC2086
        apt-get install -y -qq --no-install-recommends $missing >/dev/null
    else
        echo "Missing Debian packages: $missing" >&2
        echo "Install them with: sudo apt-get install $missing" >&2
        exit 1
    fi
}

# tb_configure PRESET DIR: configures a preset of CMakePresets.json unless
# DIR, its build folder, is configured already (the build itself re-runs
# CMake when a CMakeLists.txt changes).
tb_configure() {
    local preset=$1 dir=$2
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake --preset "$preset"
    fi
}
