# Sourced by the other scripts: installs the Debian packages they need when they are missing.
# Where there is no dpkg to ask (another distribution), it says so and leaves it to the build,
# whose CMake configure names what it cannot find.

# The narrow face of Liberation Sans, which the program carries, came with fonts-liberation up
# to Debian 12; from Debian 13 on it is a package of its own.
narrow_font_package() {
    local id="" version="" like=""
    if [ -r /etc/os-release ]; then
        id=$(. /etc/os-release && echo "${ID:-}")
        version=$(. /etc/os-release && echo "${VERSION_ID:-}")
        like=$(. /etc/os-release && echo "${ID_LIKE:-}")
    fi
    if [ "$id" = debian ]; then
        # Testing and unstable have no VERSION_ID.
        if [ -z "$version" ] || [ "${version%%.*}" -ge 13 ] 2>/dev/null; then
            echo fonts-liberation-sans-narrow
        fi
    elif [[ " $like " == *" debian "* ]] && apt-cache show fonts-liberation-sans-narrow >/dev/null 2>&1; then
        echo fonts-liberation-sans-narrow
    fi
}

BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev libgl-dev fonts-liberation $(narrow_font_package)
                fonts-dejavu-core libqrencode-dev)
TEST_PACKAGES=(xvfb xauth xdotool imagemagick libx11-dev)

ensure_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "note: no dpkg-query here, so the packages cannot be checked or installed; going on to the build."
        echo "      It needs g++ 12 or newer (C++20), CMake 3.21 or newer, Qt 6.4 or newer (Core, Gui, Widgets,"
        echo "      and Test for the tests), OpenGL headers, the Liberation Sans Narrow and DejaVu fonts; the"
        echo "      tests also need xvfb-run, xauth, xdotool, ImageMagick and the Xlib headers."
        echo "      Debian's names for them: $*"
        return 0
    fi
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "error: these Debian packages are missing and cannot be installed without root: ${missing[*]}" >&2
            echo "       install them with: sudo apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: these packages are missing and there is no apt-get to install them: ${missing[*]}" >&2
        return 1
    fi
    if ! "${sudo[@]}" apt-get update -q || \
       ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        echo "error: could not install the Debian packages: ${missing[*]}" >&2
        return 1
    fi
}

# CMake's own variable for the number of parallel jobs, when set, else every core.
build_jobs() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 4)}"; }
