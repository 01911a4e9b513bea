# Shared by scripts/run and scripts/test: install what the build needs, then
# configure and build incrementally into build/.
set -euo pipefail

QV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QV_BUILD="${QV_BUILD_DIR:-$QV_ROOT/build}"

QV_PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    libwxgtk3.2-dev libgtk-3-dev libcairo2-dev libpango1.0-dev libfontconfig-dev
    libgdk-pixbuf-2.0-dev libpoppler-glib-dev libarchive-dev libcurl4-openssl-dev
    fonts-dejavu-core xvfb xauth openbox imagemagick xdg-utils desktop-file-utils locales
)

# The locales of a Belgian desktop, whose decimal comma the tests of stored
# numbers are run under (the program itself needs none of them).
QV_TEST_LOCALES=(nl_BE fr_BE)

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

qv_install_test_locales() {
    local missing=()
    for l in "${QV_TEST_LOCALES[@]}"; do
        if ! locale -a 2>/dev/null | grep -qix "$l.utf-\?8"; then
            missing+=("$l")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Making missing locales: ${missing[*]}"
    local prefix=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            prefix=(sudo)
        else
            echo "These locales are missing. Make them with:" >&2
            for l in "${missing[@]}"; do
                echo "  sudo localedef -i $l -c -f UTF-8 $l.UTF-8" >&2
            done
            exit 1
        fi
    fi
    for l in "${missing[@]}"; do
        # localedef warns about details of the locale sources and says so in its
        # exit code; whether the locale was made is checked below.
        "${prefix[@]}" localedef -i "$l" -c -f UTF-8 "$l.UTF-8" || true
        if ! locale -a 2>/dev/null | grep -qix "$l.utf-\?8"; then
            echo "The locale $l.UTF-8 could not be made (the Debian package locales holds its sources)." >&2
            exit 1
        fi
    done
}

# The compiler cache of every build on the machine (the build hands it the
# clone's folder as its base, see CMakeLists.txt).
qv_compiler_cache() {
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
    ccache --max-size=5G >/dev/null 2>&1 || true
}

qv_build() {
    local jobs
    jobs="${QV_JOBS:-$(nproc 2>/dev/null || echo 2)}"
    qv_compiler_cache
    if [ ! -f "$QV_BUILD/build.ninja" ]; then
        cmake -S "$QV_ROOT" -B "$QV_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    elif [ $# -gt 0 ]; then
        cmake "$QV_BUILD" "$@"
    fi
    cmake --build "$QV_BUILD" --parallel "$jobs"
}
