# Shared by play.sh and test.sh: install what is missing, then configure and build one preset.
set -euo pipefail

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

wanted_packages() {
    grep -vE '^\s*(#|$)' "$repo_root/packages.txt"
}

missing_packages() {
    local pkg
    for pkg in $(wanted_packages); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian-like system. Vantrel needs these libraries and tools:" >&2
        wanted_packages | sed 's/^/  /' >&2
        echo "Install their equivalents, then run cmake --preset release && cmake --build --preset release." >&2
        return 0
    fi
    local missing
    missing=$(missing_packages | tr '\n' ' ')
    [ -n "${missing// /}" ] || return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
        echo "Vantrel needs these Debian packages, installed with sudo: $missing"
    else
        echo "Installing Debian packages: $missing"
    fi
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

# Work trees of one repository share a compiler cache.
setup_compiler_cache() {
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$repo_root")}"
    export CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
}

build_preset() {
    local preset=$1
    shift
    setup_compiler_cache
    cd "$repo_root"
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset" "$@"
}
