# Shared by scripts/run and scripts/test: install what the build needs, then
# configure and build incrementally into build/.
set -euo pipefail

QV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QV_BUILD="${QV_BUILD_DIR:-$QV_ROOT/build}"

QV_PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    libwxgtk3.2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev
    libgdk-pixbuf-2.0-dev libpoppler-glib-dev libarchive-dev libcurl4-openssl-dev
    fonts-dejavu-core xvfb xauth imagemagick xdg-utils desktop-file-utils
)

qv_install_packages() {
    local missing=()
    for p in "${QV_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        apt-get install -y -q --no-install-recommends "${missing[@]}"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo DEBIAN_FRONTEND=noninteractive apt-get update -q
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "These packages are missing. Install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

qv_build() {
    local jobs
    jobs="$(nproc 2>/dev/null || echo 2)"
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
    ccache --max-size=5G >/dev/null 2>&1 || true
    if [ ! -f "$QV_BUILD/build.ninja" ]; then
        cmake -S "$QV_ROOT" -B "$QV_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    elif [ $# -gt 0 ]; then
        cmake "$QV_BUILD" "$@"
    fi
    cmake --build "$QV_BUILD" --parallel "$jobs"
}
